// The largest fixed-port switch panels (52 ports and two extra ports; 52
// ports and one extra port with four cages in a row): construction with
// the first read of the port states, and one paint, against the simulated
// 52-port switch of demo/devices (no latency).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include <memory>
#include <string>

#include "HostResources/HostResources.h"
#include "JSONStruct/HTTP/SwitchCapabilitiesJSONStruct.h"
#include "Simulator/Simulator.h"
#include "Vantel/Log.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"
#include "ui/PanelChooser.h"

namespace {

std::shared_ptr<simulator::CSimulator> switch52(std::string& guid)
{
    Vantel::details::CLog::instance().setForwardToLog4cxx(false);
    auto sim = simulator::CSimulator::create();
    guid = sim->loadProfile(std::string(OSTREL_DEVICE_PROFILE_DIR) + "/switch-52.json");
    sim->install();
    ostrel::WorkStatusInferface::getInstance()->initMode(guid, protocol::SwitchCapabilities());
    return sim;
}

void BM_SwitchPanelBuildAndRead(benchmark::State& state, const char* cls)
{
    std::string guid;
    auto sim = switch52(guid);
    const auto factory = ostrel::CPanelChooser::registry().find(cls);
    if (guid.empty() || !factory) {
        state.SkipWithError("no profile or no class");
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<ostrel::CPanelStatusBase> panel(factory(0, nullptr));
        panel->showPanelStatus();
        benchmark::DoNotOptimize(panel->currentPicture(1));
    }
    sim->uninstall();
}
BENCHMARK_CAPTURE(BM_SwitchPanelBuildAndRead, Kt140, "ostrel::CKt140SwitchPanel")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SwitchPanelBuildAndRead, Kt149, "ostrel::CKt149SwitchPanel")->Unit(benchmark::kMicrosecond);

void BM_SwitchPanelPaint(benchmark::State& state, const char* cls)
{
    std::string guid;
    auto sim = switch52(guid);
    const auto factory = ostrel::CPanelChooser::registry().find(cls);
    if (guid.empty() || !factory) {
        state.SkipWithError("no profile or no class");
        return;
    }
    std::unique_ptr<ostrel::CPanelStatusBase> panel(factory(0, nullptr));
    panel->showPanelStatus();
    panel->resize(800, 200);
    QPixmap target(panel->size());
    for (auto _ : state)
        panel->render(&target);
    sim->uninstall();
}
BENCHMARK_CAPTURE(BM_SwitchPanelPaint, Kt140, "ostrel::CKt140SwitchPanel")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SwitchPanelPaint, Kt149, "ostrel::CKt149SwitchPanel")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HostResources::registerResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
