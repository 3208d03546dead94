// The GUI-thread work of the wireless pages.
//
// BM_FillApList/N: the AP list page's fill of N simulated access points
// (model rows, name colours, re-sort by the operator's column 8 descending
// through the proxy, dynamic sorting off) into a table view on the
// offscreen platform: the work of onUpdateData once the worker has the list,
// for 1,000 to 100,000 access points, with the CPU time per row.
// BM_ResortApList/N: sorting the filled list by another column.
// BM_RefreshSsidTable: one refresh of the controller's SSID page for 3
// groups of 16 SSIDs on 3 bands: the two simulated queries, the combo box
// and the table. BM_FillSsidRows: the table fill alone.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>
#include <unordered_map>
#include <vector>

#include "Abilex/WirelessRecords.h"
#include "BenchMain.h"
#include "BenchSupport.h"
#include "HostResources/HostResources.h"
#include "Simulator/Simulator.h"
#include "Talora/Device.h"
#include "TaloraGUIToolkit/ItemModels.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "ui/AcWirelessStatusWidget.h"
#include "ui/ApInfoListModel.h"
#include "ui/TableModelSupport.h"

namespace {

std::vector<Abilex::ApInfo> accessPoints(int n)
{
    std::vector<Abilex::ApInfo> aps;
    aps.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        Abilex::ApInfo a;
        a.deviceName = "AP-" + std::to_string(i);
        a.model = i % 2 ? "VK-Lp231" : "VK-Lq227";
        a.ipAddress = "10.20." + std::to_string(i / 250) + "." + std::to_string(i % 250);
        a.macAddress = "5c:3e:07:01:" + std::to_string(i / 256) + ":" + std::to_string(i % 256);
        a.serialNumber = "LQ2272026C" + std::to_string(10000 + i);
        a.softwareVersion = "V1.4." + std::to_string(i % 4);
        a.status = i % 10 ? "online" : "offline";
        const int radios = i % 5 == 1 ? 3 : 2;
        for (int b = 0; b < radios; ++b) {
            Abilex::rfInfo r;
            r.band = b;
            r.transmitPower = 20 + b;
            r.channel = b == 0 ? 1 + 5 * (i % 3) : 36 + 8 * ((i + b) % 4);
            r.clientCount = (i * 7 + b) % 30;
            a.rfInfoList.push_back(r);
        }
        aps.push_back(a);
    }
    return aps;
}

struct ApTable
{
    ostrel::CApInfoListModel model{nullptr};
    TaloraGUIToolkit::CMutilColumnFilterProxyModel proxy{nullptr};
    TaloraGUIToolkit::CTableView view{nullptr};

    ApTable()
    {
        ostrel::initSortProxy(&proxy, &model, &view);
        view.resize(900, 500);
        view.sortByColumn(ostrel::CApInfoListModel::ChannelColumn, Qt::DescendingOrder);
    }

    // As the page's onUpdateData on a controller with AP groups.
    void fill(const std::vector<Abilex::ApInfo>& aps)
    {
        ostrel::refillAndResort(&proxy, [this, &aps] {
            model.setApInfoList(aps);
            model.highlightDeviceNames(aps);
        });
    }
};

void BM_FillApList(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::vector<Abilex::ApInfo> aps = accessPoints(count);
    ApTable table;
    for (auto _ : state) {
        table.fill(aps);
        if (table.proxy.rowCount() != count) {
            state.SkipWithError("the table lacks rows");
            break;
        }
    }
    state.counters["rows"] = table.proxy.rowCount();
    state.counters["per_row"] = bench_ui::perRow(count);
}
BENCHMARK(BM_FillApList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ResortApList(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    ApTable table;
    table.fill(accessPoints(count));
    if (table.proxy.rowCount() != count) {
        state.SkipWithError("the table lacks rows");
        return;
    }
    bool flip = false;
    for (auto _ : state) {
        table.view.sortByColumn(flip ? ostrel::CApInfoListModel::DeviceNameColumn
                                     : ostrel::CApInfoListModel::IPAddressColumn,
                                Qt::AscendingOrder);
        flip = !flip;
    }
    state.counters["rows"] = table.proxy.rowCount();
}
BENCHMARK(BM_ResortApList)->Arg(60)->Arg(1000)->Unit(benchmark::kMillisecond);

class SsidPage : public ostrel::CAcWirelessStatusWidget
{
public:
    using CAcWirelessStatusWidget::CAcWirelessStatusWidget;
    using CAcWirelessStatusWidget::onRefreshWirelessPortInfo;
};

Abilex::APGroupBSSList ssidGroups()
{
    Abilex::APGroupBSSList list;
    for (int g = 0; g < 3; ++g) {
        Abilex::APGroupBSS group;
        group.apGroupName = "Group-" + std::to_string(g);
        for (int s = 0; s < 16; ++s) {
            for (int band = 0; band < 3; ++band) {
                Abilex::APGroupBssParaCfg c;
                c.ssidId = g * 100 + s;
                c.band = band;
                c.enabled = (s + band) % 3 != 0;
                c.ssid = "SSID-" + std::to_string(g) + "-" + std::to_string(s);
                c.securityMode = s % 4 ? "WPA2-personal" : "none";
                group.bssParaCfgList.push_back(c);
            }
        }
        list.apGroupList.push_back(group);
    }
    return list;
}

void BM_RefreshSsidTable(benchmark::State& state)
{
    bench_ui::OwnSimulator sim;
    simulator::DeviceProfile profile;
    const std::string guid = "{BENCH-AC}";
    profile.device = talora::CDevice(guid, 0, static_cast<talora::Device::DeviceCategory>(124), "VK-AC", "AC");
    profile.apGroups = ssidGroups();
    Abilex::AcCapabilities caps;
    caps.isSupportAPGroupSearch = state.range(0) != 0;
    profile.acCapabilities = caps;
    sim->addDevice(profile);

    SsidPage page(nullptr);
    page.setDeviceBasicInfo(std::make_shared<talora::CDevice>(profile.device));
    for (auto _ : state) {
        sim->clearRequests();
        page.onRefreshWirelessPortInfo();
        if (page.model()->rowCount() == 0 || sim->requests(guid).empty()) {
            state.SkipWithError("a refresh filled no row");
            break;
        }
    }
    state.counters["rows"] = page.model()->rowCount();
}
// 0: the plain query; 1: the paged search (15 groups a page).
BENCHMARK(BM_RefreshSsidTable)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FillSsidRows(benchmark::State& state)
{
    std::unordered_map<int, ostrel::CAcSSIDStatusModel::SSIDRow> rows;
    for (int s = 0; s < 16; ++s) {
        ostrel::CAcSSIDStatusModel::SSIDRow& row = rows[s];
        row.nSsidId = s;
        row.strSSID = QStringLiteral("SSID-%1").arg(s);
        row.strFirstBand = row.strSecondBand = row.strThirdBand = QStringLiteral("Enabled");
        row.strSecurity = QStringLiteral("WPA2-personal");
    }
    ostrel::CAcSSIDStatusModel model(nullptr);
    for (auto _ : state)
        model.setSSIDRows(rows);
    if (model.rowCount() != static_cast<int>(rows.size()))
        state.SkipWithError("the table lacks rows");
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_FillSsidRows)->Unit(benchmark::kMicrosecond);

// Every benchmark of the program reads English texts.
const bool kEnglish = ostrel_bench::atStart([] { HostResources::installEnglishTranslation(qApp); });

} // namespace
