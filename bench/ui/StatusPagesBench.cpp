// The switch status pages: opening each on the simulated 52-port switches
// (VEXNA with its paged work state, KAVRO with its searches) until its table
// is filled, with the device requests one opening sends and the rows it
// shows; and filling the statistics, port status, PoE and PPPoE tables on
// the GUI thread for 1,000 to 100,000 ports, with the CPU time per row, each
// beside a plain QStandardItemModel filled with the same rows.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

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
#include "ui/PageSupport.h"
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

class OpenedPPPoE : public ostrel::CPPPoEStatusWidget
{
public:
    using CPPPoEStatusWidget::showRows;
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

// ------------------------------------------------------ the other port tables

// The texts a model shows, row by row, for the plain fill beside it.
std::vector<QStringList> textsOf(const QAbstractItemModel& model)
{
    std::vector<QStringList> rows;
    rows.reserve(static_cast<std::size_t>(model.rowCount()));
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model.columnCount(); ++c)
            row << model.index(r, c).data().toString();
        rows.push_back(row);
    }
    return rows;
}

// What Qt's own classes take for the rows a page shows: the finished texts
// into a QStandardItemModel of as many columns, one appended row each, while
// nothing watches the model; for a sorted page (`sortColumn` 0 or more) a
// QSortFilterProxyModel then takes the model and sorts it once. The
// yardstick of the page fill beside it.
void plainFill(benchmark::State& state, const std::vector<QStringList>& texts, int columns, int sortColumn = -1,
               Qt::SortOrder order = Qt::AscendingOrder)
{
    QStandardItemModel model(0, columns);
    QSortFilterProxyModel proxy;
    proxy.setDynamicSortFilter(false);
    for (auto _ : state) {
        if (sortColumn >= 0)
            proxy.setSourceModel(nullptr);
        model.removeRows(0, model.rowCount());
        for (const QStringList& row : texts) {
            QList<QStandardItem*> cells;
            cells.reserve(row.size());
            for (const QString& text : row)
                cells.append(new QStandardItem(text));
            model.appendRow(cells);
        }
        if (sortColumn >= 0) {
            proxy.setSourceModel(&model);
            proxy.sort(sortColumn, order);
        }
        if (model.rowCount() != static_cast<int>(texts.size()) || texts.empty()) {
            state.SkipWithError("the table lacks rows");
            break;
        }
    }
    state.counters["rows"] = model.rowCount();
    state.counters["per_row"] = bench_ui::perRow(static_cast<double>(texts.size()));
}

// A VEXNA switch of `ports` ports numbered from 1, every third one down,
// named by its basic information in reverse order (a linear search for a
// name walks the whole list for the first ports).
struct SwitchPorts
{
    Abilex::SwitchesWorkState workState;
    Abilex::CSwitchBaseInfo baseInfo;

    explicit SwitchPorts(int ports)
    {
        static const char* const duplex[] = {"duplex", "halfDuplex", "auto"};
        static const char* const speed[] = {"10M", "100M", "1000M", "10G"};
        for (int no = 1; no <= ports; ++no) {
            Abilex::PortState port;
            port.portNo = no;
            port.portType = "electrical";
            port.linkStatus = no % 3 == 0 ? "disconnected" : "connected";
            port.speed = speed[no % 4];
            port.duplex = duplex[no % 3];
            port.flowControl = no % 2 == 0;
            port.poeOutputPower = static_cast<float>(no % 30) + 0.25f;
            workState.portStates.push_back(port);
        }
        for (int no = ports; no >= 1; --no) {
            Abilex::SwitchPortInfo info;
            info.portNo = no;
            info.portName = "GE1/0/" + std::to_string(no);
            baseInfo.portList.push_back(info);
        }
    }
};

// The GUI-thread part of a port status refresh once the fetch is done: the
// rows of the work state, named by the basic information, into the page's
// model on its view.
void BM_FillPortStatusTable(benchmark::State& state)
{
    const int ports = static_cast<int>(state.range(0));
    const SwitchPorts device(ports);
    Opened<ostrel::CPortStatusWidget> page;
    page.resize(900, 500);
    for (auto _ : state) {
        page.model()->setPortList(ostrel::CPortStatusWidget::portRows(device.workState, device.baseInfo, false));
        if (page.model()->rowCount() != ports) {
            state.SkipWithError("the table lacks rows");
            break;
        }
    }
    state.counters["rows"] = page.model()->rowCount();
    state.counters["per_row"] = bench_ui::perRow(ports);
}
BENCHMARK(BM_FillPortStatusTable)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_FillPortStatusPlain(benchmark::State& state)
{
    const SwitchPorts device(static_cast<int>(state.range(0)));
    ostrel::CPortStatusModel model;
    model.setPortList(ostrel::CPortStatusWidget::portRows(device.workState, device.baseInfo, false));
    plainFill(state, textsOf(model), model.columnCount());
}
BENCHMARK(BM_FillPortStatusPlain)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A VEXNA switch whose ports all allow PoE on and off, every fourth one
// switched off, each listed once in the PoE list.
struct PoePorts : SwitchPorts
{
    Abilex::PortPoeInfoList poeList;
    Abilex::PortPoeInfoListCap poeCap;

    explicit PoePorts(int ports)
        : SwitchPorts(ports)
    {
        poeCap.isSupportPoe = true;
        for (int no = 1; no <= ports; ++no) {
            Abilex::PortPoeInfo entry;
            entry.portNo = no;
            entry.enabled = no % 4 != 0;
            poeList.portList.push_back(entry);
            Abilex::PortPoeInfoCap cap;
            cap.portNo = no;
            cap.enabledOptions = {"true", "false"};
            poeCap.portList.push_back(cap);
        }
    }
};

// The PoE page's fill once its four queries have answered: the PoE ports
// from the PoE list and the capabilities, their rows named by the basic
// information, into the page's model on its view.
void BM_FillPOEPortTable(benchmark::State& state)
{
    const int ports = static_cast<int>(state.range(0));
    const PoePorts device(ports);
    Opened<ostrel::CPOEPortStatusWidget> page;
    page.resize(900, 500);
    for (auto _ : state) {
        page.model()->setPortList(
            ostrel::CPOEPortStatusWidget::vexnaRows(device.poeList, device.poeCap, device.baseInfo, device.workState));
        if (page.model()->rowCount() != ports) {
            state.SkipWithError("the table lacks rows");
            break;
        }
    }
    state.counters["rows"] = page.model()->rowCount();
    state.counters["per_row"] = bench_ui::perRow(ports);
}
BENCHMARK(BM_FillPOEPortTable)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_FillPOEPortPlain(benchmark::State& state)
{
    const PoePorts device(static_cast<int>(state.range(0)));
    ostrel::CPOEPortStatusModel model;
    model.setPortList(
        ostrel::CPOEPortStatusWidget::vexnaRows(device.poeList, device.poeCap, device.baseInfo, device.workState));
    plainFill(state, textsOf(model), model.columnCount());
}
BENCHMARK(BM_FillPOEPortPlain)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A router's WAN ports, with every state and networking way, named by the
// basic information in reverse order.
struct WanPorts
{
    Abilex::PPPoEStatusList statusList;
    Abilex::CSwitchBaseInfo baseInfo;

    explicit WanPorts(int ports)
    {
        static const char* const modes[] = {"DialUpInternet", "dynamicIP", "staticIP", "bridgeMode", "other"};
        for (int no = 1; no <= ports; ++no) {
            Abilex::PPPoEStatus wan;
            wan.id = std::to_string(no);
            wan.connectStatus = no % 3 == 0 ? "disconnected" : "connected";
            wan.networkingMode = modes[no % 5];
            wan.ipAddress = "10." + std::to_string(no / 65536) + "." + std::to_string(no / 256 % 256) + "." +
                            std::to_string(no % 256);
            wan.subnetMask = "255.255.255.0";
            wan.gateway = "10.0.0.1";
            wan.primaryDNS = "10.0.0.53";
            wan.secondaryDNS = "10.0.1.53";
            wan.upRate = static_cast<float>(no % 5000) * 1.5f;
            wan.downRate = static_cast<float>(no % 7000) * 12.25f;
            statusList.pppoeStatusList.push_back(wan);
        }
        for (int no = ports; no >= 1; --no) {
            Abilex::SwitchPortInfo info;
            info.portNo = no;
            info.portName = "WAN" + std::to_string(no);
            baseInfo.portList.push_back(info);
        }
    }
};

// The PPPoE page's refresh once its two queries have answered: the rows,
// the model behind the page's sort proxy and view, sorted again as the
// operator sorted (by IP address, descending).
constexpr int kPPPoESortColumn = 3;

void BM_FillPPPoETable(benchmark::State& state)
{
    const int ports = static_cast<int>(state.range(0));
    const WanPorts router(ports);
    OpenedPPPoE page;
    page.resize(900, 500);
    page.form()->m_pPortStatisticsTreeView->sortByColumn(kPPPoESortColumn, Qt::DescendingOrder);
    for (auto _ : state) {
        page.showRows(ostrel::CPPPoEStatusWidget::wanRows(router.statusList, router.baseInfo));
        if (page.model()->rowCount() != ports) {
            state.SkipWithError("the table lacks rows");
            break;
        }
    }
    state.counters["rows"] = page.model()->rowCount();
    state.counters["per_row"] = bench_ui::perRow(ports);
}
BENCHMARK(BM_FillPPPoETable)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_FillPPPoEPlain(benchmark::State& state)
{
    const WanPorts router(static_cast<int>(state.range(0)));
    ostrel::CPPPoEStatusModel model;
    model.setPortList(ostrel::CPPPoEStatusWidget::wanRows(router.statusList, router.baseInfo));
    plainFill(state, textsOf(model), model.columnCount(), kPPPoESortColumn, Qt::DescendingOrder);
}
BENCHMARK(BM_FillPPPoEPlain)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
