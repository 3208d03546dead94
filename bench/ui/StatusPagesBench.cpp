// The switch status pages: opening each on the simulated 52-port switches
// (VEXNA with its paged work state, KAVRO with its searches) until its table
// is filled, with the device requests one opening sends; and filling the
// statistics table on the GUI thread for 52 and 1,000 ports.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <string>

#include "Simulator/ProfileDirectory.h"
#include "Simulator/Simulator.h"
#include "Talora/Device.h"
#include "Vantel/Log.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui/FiberPanelStatusWidget.h"
#include "ui/POEPortStatusModel.h"
#include "ui/PPPoEStatusModel.h"
#include "ui/PanelSlotInfoModel.h"
#include "ui/PortStatusModel.h"
#include "ui/POEPortStatusWidget.h"
#include "ui/PPPoEStatusWidget.h"
#include "ui/PortStatisticModel.h"
#include "ui/PortStatisticWidget.h"
#include "ui/PortStatusWidget.h"

namespace {

template <class Page>
class Opened : public Page
{
public:
    using Page::showStatus;
};

struct Device
{
    std::string guid;
    protocol::SwitchCapabilities caps;
    std::shared_ptr<talora::IAbstractDevice> record;
};

// One simulator for the whole program, with the shipped profiles.
simulator::CSimulator& sim()
{
    static std::shared_ptr<simulator::CSimulator> instance = [] {
        auto s = simulator::CSimulator::create();
        s->loadProfileDirectory(simulator::profileDirectory());
        s->install();
        return s;
    }();
    return *instance;
}

Device device(const char* file)
{
    Device d;
    simulator::DeviceProfile profile;
    if (!simulator::DeviceProfile::fromFile(simulator::profilePath(file), profile))
        return d;
    d.guid = profile.device.guid;
    d.caps.supportWorkStatusBatch = profile.workStateSearch.has_value();
    d.record = std::make_shared<talora::CDevice>(profile.device);
    return d;
}

template <class Page>
void openPage(benchmark::State& state, const char* file)
{
    Vantel::details::CLog::instance().setForwardToLog4cxx(false);
    sim();
    const Device d = device(file);
    if (!d.record) {
        state.SkipWithError("profile did not load");
        return;
    }
    std::size_t requests = 0, opened = 0;
    int rows = 0;
    for (auto _ : state) {
        sim().clearRequests();
        Opened<Page> page;
        page.setDeviceBasicInfo(d.record);
        page.setDeviceCapbility(d.caps);
        ostrel::WorkStatusInferface::getInstance()->initMode(d.guid, d.caps);
        page.showStatus();
        state.PauseTiming();
        requests += sim().requests(d.guid).size();
        ++opened;
        rows = page.model()->rowCount();
        state.ResumeTiming();
    }
    state.counters["requests_per_open"] = benchmark::Counter(opened ? double(requests) / double(opened) : 0.0);
    state.counters["rows"] = rows;
}

void BM_OpenPortStatus_Vexna52(benchmark::State& s) { openPage<ostrel::CPortStatusWidget>(s, "switch-52.json"); }
void BM_OpenPortStatus_Kavro52(benchmark::State& s) { openPage<ostrel::CPortStatusWidget>(s, "kavro-stack-switch-52.json"); }
void BM_OpenPortStatistic_Vexna52(benchmark::State& s) { openPage<ostrel::CPortStatisticWidget>(s, "switch-52.json"); }
void BM_OpenPortStatistic_Kavro52(benchmark::State& s)
{
    openPage<ostrel::CPortStatisticWidget>(s, "kavro-stack-switch-52.json");
}
void BM_OpenPOEPortStatus_Vexna52(benchmark::State& s) { openPage<ostrel::CPOEPortStatusWidget>(s, "switch-52.json"); }
void BM_OpenPOEPortStatus_Kavro52(benchmark::State& s)
{
    openPage<ostrel::CPOEPortStatusWidget>(s, "kavro-stack-switch-52.json");
}
void BM_OpenFiberPanel_FiberChassis(benchmark::State& s)
{
    openPage<ostrel::CFiberPanelStatusWidget>(s, "fiber-converter.json");
}
void BM_OpenPPPoEStatus_Router(benchmark::State& s) { openPage<ostrel::CPPPoEStatusWidget>(s, "router.json"); }

BENCHMARK(BM_OpenPortStatus_Vexna52)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenPortStatus_Kavro52)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenPortStatistic_Vexna52)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenPortStatistic_Kavro52)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenPOEPortStatus_Vexna52)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenPOEPortStatus_Kavro52)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenFiberPanel_FiberChassis)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenPPPoEStatus_Router)->Unit(benchmark::kMillisecond)->UseRealTime();

// The GUI-thread part of a statistics refresh: rows from the fetched work
// state and the model filled with them. Every third port is down.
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
    ostrel::CPortStatisticModel model;
    for (auto _ : state) {
        model.setPortList(ostrel::CPortStatisticWidget::portRows(workState, baseInfo, false));
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * ports);
}
BENCHMARK(BM_FillStatisticsTable)->Arg(52)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
