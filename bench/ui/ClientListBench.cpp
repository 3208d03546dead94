// The GUI-thread work of the client list page.
//
// BM_RefreshClientList/R: one refresh of the client list of an access point
// with 1,500 clients: the simulated query (R = 0 the stand-alone access
// point's BSS list, R = 1 the controller's paged terminal search of 50 per
// page), the cell texts with a vendor look-up each, the per-band SSID maps
// and the tabs' fill on the offscreen platform. The logger does not forward
// to log4cxx, so the per-client log line costs only its formatting.
// BM_FillClientTab/N: one tab's setClients for N clients over 4 SSIDs, N
// from 1,000 to 100,000 (the shown SSID, first in key order, keeps a quarter
// of them), with the CPU time per client of the band and per shown row.
// BM_SwitchSsid: choosing another SSID of 750 clients, sorted by the
// operator's column. BM_VendorLookup: one look-up of a known and one of an
// unknown key.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>

#include <string>
#include <vector>

#include "Abilex/MacCompanyHelper.h"
#include "Abilex/WirelessRecords.h"
#include "BenchMain.h"
#include "BenchSupport.h"
#include "HostResources/HostResources.h"
#include "Simulator/Simulator.h"
#include "Talora/Device.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "TaloraGUIToolkit/TabWidget.h"
#include "ui/ClientListInfoWidget.h"
#include "ui/ClientTab.h"

namespace {

const char* const kVendors[] = {"a4-b1-c2", "B8-2A-E1", "c0-ff-e1", "02-5a-9c", "d4:e5:f6"};
const char* const kSsids[] = {"Office-Staff", "Office-IoT", "Guest", "Lab"};

std::string mac(int n)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s-%02x-%02x-%02x", kVendors[n % 5], (n >> 16) & 0xff, (n >> 8) & 0xff, n & 0xff);
    return text;
}

class Page : public ostrel::CClientListInfoWidget
{
public:
    using CClientListInfoWidget::CClientListInfoWidget;
    using CClientListInfoWidget::showStatus;
};

void BM_RefreshClientList(benchmark::State& state)
{
    const bool controller = state.range(0) != 0;
    bench_ui::OwnSimulator sim;
    simulator::DeviceProfile profile;
    const std::string guid = controller ? "{BENCH-CLIENTS-AC}" : "{BENCH-CLIENTS-AP}";
    profile.device =
        talora::CDevice(guid, 0, static_cast<talora::Device::DeviceCategory>(controller ? 124 : 125), "VK", "bench");
    const int clients = 1500;
    if (controller) {
        Abilex::AcTerminalInfoList list;
        for (int n = 0; n < clients; ++n) {
            Abilex::AcTerminalInfo t;
            t.apMac = "5c:3e:07:01:00:01";
            t.macAddress = mac(n);
            t.ipAddress = "10.30." + std::to_string(n / 250) + "." + std::to_string(n % 250);
            t.rssi = -40 - n % 40;
            t.receiveRate = 6500 + n;
            t.sendRate = 866700;
            t.onlineTime = 37 * n;
            t.band = n % 3;
            t.ssid = kSsids[n % 4];
            list.terminalList.push_back(t);
        }
        profile.terminals = list;
    } else {
        Abilex::BssClientInfoList list;
        for (int b = 0; b < 8; ++b) {
            Abilex::BssClientInfo bss;
            bss.ssid = kSsids[b % 4];
            bss.band = b / 4;
            for (int n = b; n < clients; n += 8) {
                Abilex::BssClient c;
                c.macAddress = mac(n);
                c.ipAddress = "10.40.0.1";
                c.rssi = -50;
                c.receiveRate = 54000;
                c.sendRate = 144400;
                c.onlineTime = 401 * n;
                bss.clientList.push_back(c);
            }
            list.bssClientList.push_back(bss);
        }
        profile.bssClients = list;
    }
    sim->addDevice(profile);

    Page page(nullptr);
    page.setDeviceBasicInfo(std::make_shared<talora::CDevice>(profile.device));
    protocol::SwitchCapabilities caps;
    caps.isSupportAPGroup = controller;
    page.setDeviceCapbility(caps);
    page.setApInfo(QStringLiteral("5c:3e:07:01:00:01"), QString());
    page.resize(900, 500);
    int rows = 0;
    for (auto _ : state) {
        sim->clearRequests();
        page.showStatus();
        rows = 0;
        for (int t = 0; t < page.tabWidget()->count(); ++t)
            if (auto* tab = qobject_cast<ostrel::CClientTab*>(page.tabWidget()->widget(t)))
                rows += tab->model()->rowCount();
        if (rows == 0 || sim->requests(guid).empty()) {
            state.SkipWithError("a refresh filled no row");
            break;
        }
    }
    state.counters["tabs"] = page.tabWidget()->count();
    state.counters["rows"] = rows;
}
BENCHMARK(BM_RefreshClientList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

ostrel::CClientTab::ClientMap clientMap(int clients, int ssids)
{
    ostrel::CClientTab::ClientMap map;
    for (int n = 0; n < clients; ++n) {
        ostrel::CClientModel::ClientStruct c;
        c.strMac = QString::fromStdString(mac(n));
        c.strIp = QStringLiteral("10.30.0.%1").arg(n % 250);
        c.strType = n % 5 == 3 ? QString() : QStringLiteral("Orvane Mobile");
        c.strRssi = QStringLiteral("%1dBm").arg(-40 - n % 40);
        c.strSendRate = QStringLiteral("866.700Mbps");
        c.strReceiveRate = QStringLiteral("%1.500Mbps").arg(n % 300);
        c.strConnectTime = QStringLiteral("%1:00:00").arg(n);
        map[kSsids[n % ssids]].push_back(c);
    }
    return map;
}

void BM_FillClientTab(benchmark::State& state)
{
    const int clients = static_cast<int>(state.range(0));
    const ostrel::CClientTab::ClientMap map = clientMap(clients, 4);
    const int shown = static_cast<int>(map.begin()->second.size());
    ostrel::CClientTab tab;
    tab.resize(900, 500);
    for (auto _ : state) {
        tab.setClients(map);
        if (tab.model()->rowCount() != shown) {
            state.SkipWithError("the table lacks rows");
            break;
        }
    }
    state.counters["rows"] = tab.model()->rowCount();
    state.counters["per_client"] = bench_ui::perRow(clients);
    state.counters["per_row"] = bench_ui::perRow(shown);
}
BENCHMARK(BM_FillClientTab)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SwitchSsid(benchmark::State& state)
{
    ostrel::CClientTab tab;
    tab.resize(900, 500);
    tab.setClients(clientMap(1500, 2));
    auto* view = tab.findChild<TaloraGUIToolkit::CTableView*>(QStringLiteral("treeView"));
    view->sortByColumn(ostrel::CClientModel::MacColumn, Qt::DescendingOrder);
    auto* combo = tab.findChild<QComboBox*>(QStringLiteral("comboBox"));
    int index = 0;
    for (auto _ : state) {
        index = 1 - index;
        combo->setCurrentIndex(index);
    }
    if (tab.model()->rowCount() != 750)
        state.SkipWithError("the table lacks rows");
    state.counters["rows"] = tab.model()->rowCount();
}
BENCHMARK(BM_SwitchSsid)->Unit(benchmark::kMillisecond);

void BM_VendorLookup(benchmark::State& state)
{
    const Abilex::CMacCompanyHelper helper;
    const std::string known = "a4b1c2";
    const std::string unknown = "025a9c";
    if (helper.getCompanyNameByMAc(known).empty() || !helper.getCompanyNameByMAc(unknown).empty()) {
        state.SkipWithError("the vendor table does not hold the known key alone");
        return;
    }
    bool flip = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(helper.getCompanyNameByMAc(flip ? known : unknown));
        flip = !flip;
    }
}
BENCHMARK(BM_VendorLookup)->Unit(benchmark::kNanosecond);

// Every benchmark of the program reads English texts.
const bool kEnglish = ostrel_bench::atStart([] { HostResources::installEnglishTranslation(qApp); });

} // namespace
