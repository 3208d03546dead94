// The device page's front panel: one rebuild of the panel area for an access
// point, a bridge and a fiber card against the simulated devices of
// demo/devices (no latency), and one paint of a model panel.
// Counters: the device requests one rebuild sends (the layout, the basic
// information, the port states and the unconfirmed alarms, and on routers a
// read per alarm).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include <memory>
#include <string>

#include "BenchMain.h"
#include "BenchSupport.h"
#include "HostResources/HostResources.h"
#include "Quellon/DeviceManagerDelegate.h"
#include "Simulator/Simulator.h"
#include "Talora/Device.h"
#include "Vantel/Log.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"
#include "ui/DeviceStatusWidget.h"
#include "ui/PanelChooser.h"

namespace ostrel {

// Reaches the page's panel step alone.
class DeviceStatusWidgetTestAccess
{
public:
    static void rebuildPanel(CDeviceStatusWidget& page)
    {
        page.showPanelStatus();
        page.refreshUnConfirmedPortAlarmByDeviceGuid();
    }
};

} // namespace ostrel

namespace {

std::shared_ptr<simulator::CSimulator> simulatorWith(const char* profile, std::string& guid)
{
    Vantel::details::CLog::instance().setForwardToLog4cxx(false);
    auto sim = simulator::CSimulator::create();
    guid = sim->loadProfile(simulator::profilePath(std::string(profile) + ".json"));
    sim->install();
    return sim;
}

void BM_RebuildPanel(benchmark::State& state, const char* profile)
{
    std::string guid;
    auto sim = simulatorWith(profile, guid);
    if (guid.empty()) {
        state.SkipWithError("the profile did not load");
        return;
    }
    auto device = quellon::CDeviceManagerDelegate().createDeviceCopy(guid);
    ostrel::CDeviceStatusWidget page;
    page.setDeviceBasicInfo(device);
    ostrel::WorkStatusInferface::getInstance()->initMode(guid, protocol::SwitchCapabilities());

    std::size_t requests = 0;
    std::size_t rebuilds = 0;
    for (auto _ : state) {
        sim->clearRequests();
        ostrel::DeviceStatusWidgetTestAccess::rebuildPanel(page);
        state.PauseTiming();
        const std::size_t sent = sim->requests().size();
        if (sent == 0) {
            state.SkipWithError("a rebuild sent no request");
            break;
        }
        requests += sent;
        ++rebuilds;
        state.ResumeTiming();
    }
    if (!page.mainPanel())
        state.SkipWithError("no panel was chosen");
    state.counters["requests_per_rebuild"] = benchmark::Counter(rebuilds ? double(requests) / double(rebuilds) : 0.0);
    sim->uninstall();
}
BENCHMARK_CAPTURE(BM_RebuildPanel, access_point, "panel-ap-dual-port")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RebuildPanel, gateway_router, "panel-gateway")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RebuildPanel, bridge, "panel-bridge")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RebuildPanel, fiber_card, "panel-fiber-receiver")->Unit(benchmark::kMicrosecond);

// The panel's own paint (frame, ports), without its legend widgets.
void BM_PaintPanel(benchmark::State& state, const char* profile)
{
    std::string guid;
    auto sim = simulatorWith(profile, guid);
    ostrel::CDeviceStatusWidget page;
    page.setDeviceBasicInfo(quellon::CDeviceManagerDelegate().createDeviceCopy(guid));
    page.resize(1100, 760);
    page.show();
    page.showStatusPublic();
    QApplication::processEvents();
    ostrel::CPanelStatusBase* panel = page.mainPanel();
    if (!panel) {
        state.SkipWithError("no panel was chosen");
        return;
    }
    QPixmap target(panel->size());
    for (auto _ : state) {
        panel->render(&target, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        benchmark::ClobberMemory();
    }
    sim->uninstall();
}
BENCHMARK_CAPTURE(BM_PaintPanel, access_point, "panel-ap-dual-port")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PaintPanel, gateway_router, "panel-gateway")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PaintPanel, bridge, "panel-bridge")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PaintPanel, multi_port_bridge, "panel-bridge-multiport")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PaintPanel, fiber_card, "panel-fiber-receiver")->Unit(benchmark::kMicrosecond);

// Every benchmark of the program reads English texts.
const bool kEnglish = ostrel_bench::atStart([] { HostResources::installEnglishTranslation(qApp); });

} // namespace
