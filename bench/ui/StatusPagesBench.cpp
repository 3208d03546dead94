// The switch status pages: opening each on the simulated 52-port switches
// (VEXNA with its paged work state, KAVRO with its searches) until its table
// is filled, with the device requests one opening sends and the rows it
// shows; and filling the statistics table on the GUI thread for 1,000 to
// 100,000 ports, with the CPU time per row.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "Simulator/ProfileDirectory.h"
#include "Simulator/Simulator.h"
#include "Talora/Device.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "Vantel/Log.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui/FiberPanelStatusWidget.h"
#include "ui/POEPortStatusModel.h"
#include "ui/POEPortStatusWidget.h"
#include "ui/PPPoEStatusModel.h"
#include "ui/PPPoEStatusWidget.h"
#include "ui/PanelSlotInfoModel.h"
#include "ui/PortStatisticModel.h"
#include "ui/PortStatisticWidget.h"
#include "ui/PortStatusModel.h"
#include "ui/PortStatusWidget.h"

namespace {

template <class Page>
class Opened : public Page
{
public:
    using Page::showStatus;
};

// A device of the shipped profiles, in a simulator of the benchmark's own;
// `change` edits the profile before the simulator takes it.
struct Device
{
    bench_ui::OwnSimulator sim;
    std::string guid;
    protocol::SwitchCapabilities caps;
    std::shared_ptr<talora::IAbstractDevice> record;

    explicit Device(const char* file, void (*change)(simulator::DeviceProfile&) = nullptr)
    {
        simulator::DeviceProfile profile;
        if (!simulator::DeviceProfile::fromFile(simulator::profilePath(file), profile))
            return;
        if (change)
            change(profile);
        guid = sim->addDevice(profile);
        caps.supportWorkStatusBatch = profile.workStateSearch.has_value();
        if (!guid.empty())
            record = std::make_shared<talora::CDevice>(profile.device);
    }
};

// Each opening builds the page, hands it the device and fills its table. An
// opening that sent no request or filled no row fails the benchmark, so that
// no figure times an empty page.
template <class Page>
void openPage(benchmark::State& state, const char* file, void (*change)(simulator::DeviceProfile&) = nullptr)
{
    const Device d(file, change);
    if (!d.record) {
        state.SkipWithError("profile did not load");
        return;
    }
    std::size_t requests = 0, opened = 0;
    int rows = 0;
    for (auto _ : state) {
        d.sim->clearRequests();
        Opened<Page> page;
        page.setDeviceBasicInfo(d.record);
        page.setDeviceCapbility(d.caps);
        ostrel::WorkStatusInferface::getInstance()->initMode(d.guid, d.caps);
        page.showStatus();
        state.PauseTiming();
        const std::size_t sent = d.sim->requests(d.guid).size();
        rows = page.model()->rowCount();
        if (sent == 0 || rows == 0) {
            state.SkipWithError(sent == 0 ? "an opening sent no request" : "an opening filled no row");
            break;
        }
        requests += sent;
        ++opened;
        state.ResumeTiming();
    }
    state.counters["requests_per_open"] = benchmark::Counter(opened ? double(requests) / double(opened) : 0.0);
    state.counters["rows"] = rows;
}

// The 52-port switch supplies no PoE; this copy of it does, on its 48 copper
// ports (every fourth one switched off), as the KAVRO stack does.
void withPoeOnCopperPorts(simulator::DeviceProfile& profile)
{
    Abilex::PortPoeInfoList poe;
    Abilex::PortPoeInfoListCap caps;
    caps.isSupportPoe = true;
    for (int no = 1; no <= 48; ++no) {
        Abilex::PortPoeInfo port;
        port.portNo = no;
        port.enabled = no % 4 != 0;
        port.poePriority = "low";
        port.maxPower = 30.0f;
        poe.portList.push_back(port);
        Abilex::PortPoeInfoCap cap;
        cap.portNo = no;
        cap.enabledOptions = {"true", "false"};
        caps.portList.push_back(cap);
    }
    profile.poeInfo = poe;
    profile.poeCapabilities = caps;
}

void BM_OpenPortStatus_Vexna52(benchmark::State& s)
{
    openPage<ostrel::CPortStatusWidget>(s, "switch-52.json");
}
void BM_OpenPortStatus_Kavro52(benchmark::State& s)
{
    openPage<ostrel::CPortStatusWidget>(s, "kavro-stack-switch-52.json");
}
void BM_OpenPortStatistic_Vexna52(benchmark::State& s)
{
    openPage<ostrel::CPortStatisticWidget>(s, "switch-52.json");
}
void BM_OpenPortStatistic_Kavro52(benchmark::State& s)
{
    openPage<ostrel::CPortStatisticWidget>(s, "kavro-stack-switch-52.json");
}
void BM_OpenPOEPortStatus_Vexna52(benchmark::State& s)
{
    openPage<ostrel::CPOEPortStatusWidget>(s, "switch-52.json", &withPoeOnCopperPorts);
}
void BM_OpenPOEPortStatus_Kavro52(benchmark::State& s)
{
    openPage<ostrel::CPOEPortStatusWidget>(s, "kavro-stack-switch-52.json");
}
void BM_OpenFiberPanel_FiberChassis(benchmark::State& s)
{
    openPage<ostrel::CFiberPanelStatusWidget>(s, "fiber-converter.json");
}
void BM_OpenPPPoEStatus_Router(benchmark::State& s)
{
    openPage<ostrel::CPPPoEStatusWidget>(s, "router.json");
}

BENCHMARK(BM_OpenPortStatus_Vexna52)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenPortStatus_Kavro52)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenPortStatistic_Vexna52)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenPortStatistic_Kavro52)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenPOEPortStatus_Vexna52)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenPOEPortStatus_Kavro52)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenFiberPanel_FiberChassis)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenPPPoEStatus_Router)->Unit(benchmark::kMillisecond)->UseRealTime();

// The GUI-thread part of a statistics refresh: rows from the fetched work
// state (names from the basic information) and the model filled with them,
// for 1,000 to 100,000 ports. Every third port is down.
void BM_FillStatisticsTable(benchmark::State& state)
{
    const int ports = static_cast<int>(state.range(0));
    Abilex::SwitchesWorkState workState;
    Abilex::CSwitchBaseInfo baseInfo;
    for (int no = 1; no <= ports; ++no) {
        Abilex::PortState port;
        port.portNo = no;
        port.portType = "electrical";
        port.linkStatus = no % 3 == 0 ? "disconnected" : "connected";
        port.sendBytes = std::to_string(123456789ull * no);
        port.receiveBytes = std::to_string(98765432ull * no);
        port.sendPackets = std::to_string(176366ull * no);
        port.receivePackets = std::to_string(141093ull * no);
        port.sendRate = std::to_string(1000003ull * no);
        port.receiveRate = std::to_string(700001ull * no);
        port.peakSendRate = std::to_string(90000000ull + no);
        port.peakReceiveRate = no % 5 == 0 ? "0" : std::to_string(80000000ull + no);
        workState.portStates.push_back(port);
        Abilex::SwitchPortInfo info;
        info.portNo = no;
        info.portName = "GE1/0/" + std::to_string(no);
        baseInfo.portList.push_back(info);
    }
    // The model sits on a table view, as on the page.
    ostrel::CPortStatisticModel model;
    TaloraGUIToolkit::CTableView view;
    view.setModel(&model);
    view.resize(900, 500);
    const int expected = ports;
    for (auto _ : state) {
        model.setPortList(ostrel::CPortStatisticWidget::portRows(workState, baseInfo, false));
        if (model.rowCount() != expected) {
            state.SkipWithError("the table lacks rows");
            break;
        }
    }
    state.counters["rows"] = model.rowCount();
    state.counters["per_row"] = bench_ui::perRow(ports);
}
BENCHMARK(BM_FillStatisticsTable)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
