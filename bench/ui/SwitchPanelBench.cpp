// The largest fixed-port switch panels: construction with the first read of
// the port states, and one paint, against simulated switches of
// demo/devices (no latency), each panel against its own model's profile.
// CKt140 (52 optical ports and two extra ports), CKt149 (52 ports and one
// extra port with four cages in a row), CKt143 (52 ports, the jacks of two
// combination ports and an extra port), CKt168 (36 positions of combination
// ports with the logo). Counter: the ports drawn with a state picture; a
// panel that read no port state fails the benchmark.

#include <benchmark/benchmark.h>

#include <QPixmap>

#include <memory>
#include <string>

#include "BenchMain.h"
#include "BenchSupport.h"
#include "HostResources/HostResources.h"
#include "JSONStruct/HTTP/SwitchCapabilitiesJSONStruct.h"
#include "Simulator/ProfileDirectory.h"
#include "Simulator/Simulator.h"
#include "Vantel/Log.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"
#include "ui/PanelChooser.h"

namespace {

int portsDrawn(const ostrel::CPanelStatusBase& panel)
{
    int drawn = 0;
    for (const auto& position : panel.portPositions())
        drawn += panel.currentPicture(position.first) ? 1 : 0;
    return drawn;
}

std::shared_ptr<simulator::CSimulator> switchProfile(const char* profile, std::string& guid)
{
    Vantel::details::CLog::instance().setForwardToLog4cxx(false);
    auto sim = simulator::CSimulator::create();
    guid = sim->loadProfile(simulator::profilePath(profile));
    sim->install();
    ostrel::WorkStatusInferface::getInstance()->initMode(guid, protocol::SwitchCapabilities());
    return sim;
}

void BM_SwitchPanelBuildAndRead(benchmark::State& state, const char* cls, const char* profile)
{
    std::string guid;
    auto sim = switchProfile(profile, guid);
    const auto factory = ostrel::CPanelChooser::registry().find(cls);
    if (guid.empty() || !factory) {
        state.SkipWithError("no profile or no class");
        return;
    }
    int drawn = 0;
    for (auto _ : state) {
        sim->clearRequests();
        std::unique_ptr<ostrel::CPanelStatusBase> panel(factory(0, nullptr));
        panel->showPanelStatus();
        state.PauseTiming();
        drawn = portsDrawn(*panel);
        if (sim->requests(guid).empty() || drawn == 0) {
            state.SkipWithError("a build read no port state");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["ports_drawn"] = drawn;
    sim->uninstall();
}
BENCHMARK_CAPTURE(BM_SwitchPanelBuildAndRead, Kt140, "ostrel::CKt140SwitchPanel", "panel-switch-kt140.json")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SwitchPanelBuildAndRead, Kt149, "ostrel::CKt149SwitchPanel", "panel-switch-kt149.json")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SwitchPanelBuildAndRead, Kt143, "ostrel::CKt143SwitchPanel", "panel-switch-kt143.json")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SwitchPanelBuildAndRead, Kt168, "ostrel::CKt168SwitchPanel", "panel-switch-kt167.json")
    ->Unit(benchmark::kMicrosecond);

void BM_SwitchPanelPaint(benchmark::State& state, const char* cls, const char* profile)
{
    std::string guid;
    auto sim = switchProfile(profile, guid);
    const auto factory = ostrel::CPanelChooser::registry().find(cls);
    if (guid.empty() || !factory) {
        state.SkipWithError("no profile or no class");
        return;
    }
    std::unique_ptr<ostrel::CPanelStatusBase> panel(factory(0, nullptr));
    panel->showPanelStatus();
    const int drawn = portsDrawn(*panel);
    if (drawn == 0) {
        state.SkipWithError("the panel read no port state");
        sim->uninstall();
        return;
    }
    state.counters["ports_drawn"] = drawn;
    panel->resize(800, 200);
    QPixmap target(panel->size());
    for (auto _ : state)
        panel->render(&target);
    sim->uninstall();
}
BENCHMARK_CAPTURE(BM_SwitchPanelPaint, Kt140, "ostrel::CKt140SwitchPanel", "panel-switch-kt140.json")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SwitchPanelPaint, Kt149, "ostrel::CKt149SwitchPanel", "panel-switch-kt149.json")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SwitchPanelPaint, Kt143, "ostrel::CKt143SwitchPanel", "panel-switch-kt143.json")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SwitchPanelPaint, Kt168, "ostrel::CKt168SwitchPanel", "panel-switch-kt167.json")
    ->Unit(benchmark::kMicrosecond);

// The host's pictures; the texts stay as the sources write them.
const bool kResources = ostrel_bench::atStart(HostResources::registerResources);

} // namespace
