/*
 * Checks the client list page on its two data roads: a controller that reports terminals of its
 * access points in one list, and a stand-alone access point that reports clients grouped by BSS. A
 * test fills the simulator profile, sets up the page with useController or useAccessPoint, and
 * calls showStatus; the page then sorts the records into tabs by band. Inside a tab a combo box
 * picks the SSID, and a proxy sorts its clients for the view. Later tests drive the tab alone,
 * then the page inside the status dialog, where a signal chooses the access point.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTimer>
#include <QtTest/QAbstractItemModelTester>

#include <string>
#include <vector>

#include "SimulatorTest.h"
#include "TaloraGUIToolkit/Buttons.h"
#include "TaloraGUIToolkit/ComboBox.h"
#include "TaloraGUIToolkit/ItemModels.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "TaloraGUIToolkit/TabWidget.h"
#include "Vantel/LogCapture.h"
#include "Widgets.h"
#include "WirelessTestSupport.h"
#include "ui/ApInfoListWidget.h"
#include "ui/ClientListInfoWidget.h"
#include "ui/ClientModel.h"
#include "ui/ClientTab.h"
#include "ui/DeviceStatusItemModel.h"
#include "ui/SwitchDeviceStatusWidget.h"

namespace {

using ostrel::CClientListInfoWidget;
using ostrel::CClientModel;
using ostrel::CClientTab;
using ostrel_test::child;
using namespace ostrel_test;

class Page : public Open<CClientListInfoWidget>
{
public:
    using Open<CClientListInfoWidget>::Open;
    using CClientListInfoWidget::onRefresh;
};

const char* const kTerminalLine = "POST /VEXNA/Transfers/AC/terminalInfo?format=json";
const char* const kBssClientLine = "GET /VEXNA/Transfers/AP/bssClientInfo?format=json";

// A band without data has no tab. The second band is titled k51 when the access point has three
// radios, and k5 for two, four or an unknown number; k52 belongs to the third band.
const QString k24 = QStringLiteral("2.4 GHz Band");
const QString k5 = QStringLiteral("5 GHz Band");
const QString k51 = QStringLiteral("5 GHz Band (1)");
const QString k52 = QStringLiteral("5 GHz Band (2)");

Abilex::AcTerminalInfo terminal(const std::string& apMac, int band, const std::string& ssid, const std::string& mac,
                                int online = 60)
{
    Abilex::AcTerminalInfo t;
    t.apMac = apMac;
    t.band = band;
    t.ssid = ssid;
    t.macAddress = mac;
    // Keeps the last part of the address within 0 to 249: online 60 gives 10.9.0.60.
    t.ipAddress = "10.9.0." + std::to_string(online % 250);
    t.rssi = -50;
    t.receiveRate = 6500;
    t.sendRate = 54000;
    t.onlineTime = online;
    return t;
}

// Rates are in Kbps and given as double, so that a test can pass fractions, negative values and
// values beyond 32 bits. The default online time of 3725 seconds is 1 h 2 min 5 s and shows as
// 01:02:05.
Abilex::BssClient client(const std::string& mac, double send = 54000, double receive = 500, int online = 3725,
                         int rssi = -45)
{
    Abilex::BssClient c;
    c.macAddress = mac;
    c.ipAddress = "10.8.0.1";
    c.rssi = rssi;
    c.sendRate = send;
    c.receiveRate = receive;
    c.onlineTime = online;
    return c;
}

Abilex::BssClientInfo bss(const std::string& ssid, int band, std::vector<Abilex::BssClient> clients)
{
    Abilex::BssClientInfo b;
    b.ssid = ssid;
    b.band = band;
    b.clientList = std::move(clients);
    return b;
}

// The texts of one table row (source order), from column 1 on.
std::vector<QString> rowTexts(const CClientModel* model, int row)
{
    std::vector<QString> texts;
    for (int column = 1; column < model->columnCount(); ++column)
        texts.push_back(model->index(row, column).data().toString());
    return texts;
}

QComboBox* combo(CClientTab* tab)
{
    return child<QComboBox>(tab, "comboBox");
}

TaloraGUIToolkit::CTableView* view(CClientTab* tab)
{
    return child<TaloraGUIToolkit::CTableView>(tab, "treeView");
}

std::vector<QString> comboTexts(CClientTab* tab)
{
    std::vector<QString> texts;
    for (int i = 0; i < combo(tab)->count(); ++i)
        texts.push_back(combo(tab)->itemText(i));
    return texts;
}

// The MAC column of the table as the view shows it (through the proxy).
std::vector<QString> shownMacs(CClientTab* tab)
{
    std::vector<QString> macs;
    // This is the sorting proxy, so its row order can differ from tab->model(), which keeps the
    // order of the records.
    const QAbstractItemModel* model = view(tab)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        macs.push_back(model->index(row, CClientModel::MacColumn).data().toString());
    return macs;
}

class ClientListPageTest : public ostrel_test::SimulatorTest
{
protected:
    void SetUp() override
    {
        ostrel_test::SimulatorTest::SetUp();
        simulator::DeviceProfile ac = controller(kAc);
        // The access points have two, three and four radios in turn, because the radio count
        // decides the title of the second band and the answer of support5_2G.
        setAccessPoints(ac, {ap("ap-1", "10.0.1.1", "aa:01", "online", {radio(0), radio(1)}),
                             ap("ap-2", "10.0.1.2", "aa:02", "online", {radio(0), radio(1), radio(2)}),
                             ap("ap-4", "10.0.1.4", "aa:04", "online", {radio(0), radio(1), radio(2), radio(2)})});
        m_sim->addDevice(ac);

        simulator::DeviceProfile standalone;
        standalone.device =
            talora::CDevice(kAp, 0, static_cast<talora::Device::DeviceCategory>(125), "VK-AP", "Stand-alone AP");
        m_sim->addDevice(standalone);
    }

    // The page looks up the access point's radios during this call, not in showStatus: support5_2G
    // is settled on return, and a failure of that search has to be set before the call. The
    // address selects the access point for the radio count, the MAC selects the terminals.
    void useController(Page& page, const QString& apMac, const QString& apIp)
    {
        page.setDeviceBasicInfo(ostrel_test::makeDevice(kAc, 124, 0));
        protocol::SwitchCapabilities caps;
        caps.isSupportAPGroup = true;
        page.setDeviceCapbility(caps);
        page.setApInfo(apMac, apIp);
    }

    // Default capabilities and an empty access point MAC and address put the page on the road of
    // the stand-alone device, which is asked for its own BSS clients.
    void useAccessPoint(Page& page)
    {
        page.setDeviceBasicInfo(ostrel_test::makeDevice(kAp, 125, 0));
        page.setDeviceCapbility(protocol::SwitchCapabilities());
        page.setApInfo(QString(), QString());
    }

    void setTerminals(std::vector<Abilex::AcTerminalInfo> terminals)
    {
        m_sim->updateProfile(kAc, [&](simulator::DeviceProfile& p) {
            Abilex::AcTerminalInfoList list;
            list.terminalList = terminals;
            p.terminals = list;
        });
    }

    void setBssClients(std::vector<Abilex::BssClientInfo> bsss)
    {
        m_sim->updateProfile(kAp, [&](simulator::DeviceProfile& p) {
            Abilex::BssClientInfoList list;
            list.bssClientList = bsss;
            p.bssClients = list;
        });
    }

    // Tabs exist only for bands with data, so a tab's position is not its band number: with
    // terminals in band 1 alone, its tab is at position 0. Use bandTab to reach a tab by band.
    static std::vector<QString> titles(const Page& page)
    {
        std::vector<QString> out;
        for (int i = 0; i < page.tabWidget()->count(); ++i)
            out.push_back(page.tabWidget()->tabText(i));
        return out;
    }

    static constexpr const char* kAc = "{CLIENT-AC}";
    static constexpr const char* kAp = "{CLIENT-AP}";
};

// ---------------------------------------------------------------- cell texts

TEST(ClientVendorKey, HyphensGoOtherSeparatorsStay)
{
    struct Case
    {
        const char* mac;
        const char* key;
    };
    // The key is the first six characters left once the hyphens are out, in lower case.
    // 00-1A-2B-3C-4D-5E becomes 001a2b, while in 00:1A:2B:3C:4D:5E the colons count as characters
    // and leave 00:1a:. Shorter input gives what is left of it, down to an empty key.
    const Case cases[] = {
        {"00-1A-2B-3C-4D-5E", "001a2b"},
        {"00:1A:2B:3C:4D:5E", "00:1a:"},
        {"A4B1C2D3E4F5", "a4b1c2"},
        {"a4-b1", "a4b1"},
        {"-----", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CClientListInfoWidget::getLittleMac(c.mac), c.key) << c.mac;
}

TEST_F(ClientListPageTest, ClientTextsOfTheAccessPointRoad)
{
    setBssClients(
        {bss("Office", 0,
             {client("A4-B1-C2-00-00-01", 54000, 500, 3725, -45), client("a4:b1:c2:00:00:02", 999.9, 1000, 0, 0),
              client("02-5A-9C-00-00-03", 1500000, 0, 59, -90), client("b8-2a-e1-00-00-04", -20, 4.2e12, 400000, -7),
              client("c0-ff-e1-00-00-05", 0, 0, 3600, -1)})});
    Page page(nullptr);
    useAccessPoint(page);
    page.showStatus();
    CClientTab* tab = page.bandTab(0);
    ASSERT_NE(tab, nullptr);
    QAbstractItemModelTester tester(tab->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(tab->model()->rowCount(), 5);

    using Row = std::vector<QString>;
    // Rates change unit at 1000 and carry three decimals: 54000 becomes 54.000Mbps and 1500000
    // becomes 1.500Gbps, while 999.9 loses its fraction and stays at 999.000Kbps. -20 is held at
    // 0, and 4.2e12 at 4294967295, which shows as 4294.967Gbps. 400000 seconds are 111 h, 6 min
    // and 40 s.
    const Row expected[] = {
        // Upper-case hyphenated MAC: the key is lower case, the vendor known.
        {"A4-B1-C2-00-00-01", "10.8.0.1", "Orvane Mobile", "-45dBm", "54.000Mbps", "500.000Kbps", "01:02:05"},
        // A colon MAC keeps its colons in the key: no vendor. Rates truncate.
        {"a4:b1:c2:00:00:02", "10.8.0.1", "--", "0dBm", "999.000Kbps", "1.000Mbps", "00:00:00"},
        {"02-5A-9C-00-00-03", "10.8.0.1", "--", "-90dBm", "1.500Gbps", "0.000Kbps", "00:00:59"},
        // Rates outside the unsigned range are held at its ends; hours are unbounded.
        {"b8-2a-e1-00-00-04", "10.8.0.1", "Quillet Devices", "-7dBm", "0.000Kbps", "4294.967Gbps", "111:06:40"},
        {"c0-ff-e1-00-00-05", "10.8.0.1", "Taramid Computing", "-1dBm", "0.000Kbps", "0.000Kbps", "01:00:00"},
    };
    for (int row = 0; row < 5; ++row) {
        Row want;
        for (const QString& text : expected[row])
            want.push_back(text);
        EXPECT_EQ(rowTexts(tab->model(), row), want) << row;
        // The index counts from 1 in record order and belongs to the source row, so it travels
        // with its client when the view is sorted.
        EXPECT_EQ(tab->model()->index(row, 0).data(), QVariant(row + 1));
    }
}

TEST_F(ClientListPageTest, EachClientIsLoggedWithItsKeyAndVendor)
{
    setBssClients({bss("Office", 0, {client("A4-B1-C2-00-00-01")})});
    setTerminals({terminal("aa:01", 0, "Staff", "02:5a:9c:00:00:01")});
    Vantel::details::CLogCapture log;
    Page ap(nullptr);
    useAccessPoint(ap);
    ap.showStatus();
    Page ac(nullptr);
    useController(ac, QStringLiteral("aa:01"), QStringLiteral("10.0.1.1"));
    ac.showStatus();
    EXPECT_TRUE(log.contains("CClientListInfoWidget::getApTerminalInfoFromAp(): "
                             "strDeviceMac[A4-B1-C2-00-00-01];strLittleMac[a4b1c2];strType[Orvane Mobile]"));
    // An unknown vendor is logged as an empty strType, where the table of the access point road
    // prints --. The colon MAC gives the six-character key 02:5a:.
    EXPECT_TRUE(log.contains("CClientListInfoWidget::getApTerminalInfoFromAc(): "
                             "strDeviceMac[02:5a:9c:00:00:01];strLittleMac[02:5a:];strType[]"));
}

// ---------------------------------------------------------------- controller road

TEST_F(ClientListPageTest, ControllerRoadKeepsOnlyTheChosenAccessPointsTerminals)
{
    // Four of the eight records are kept. other-ap, case-differs and no-ap fall out because the
    // MAC has to equal aa:02 exactly, letter case included, and band-3 because there is no tab for
    // band 3.
    setTerminals({terminal("aa:02", 2, "Staff", "m-1"), terminal("aa:01", 0, "Staff", "other-ap"),
                  terminal("aa:02", 0, "Staff", "m-2"), terminal("aa:02", 1, "Guest", "m-3"),
                  terminal("aa:02", 0, "Staff", "m-4"), terminal("aa:02", 3, "Staff", "band-3"),
                  terminal("AA:02", 0, "Staff", "case-differs"), terminal("", 0, "Staff", "no-ap")});
    Page page(nullptr);
    useController(page, QStringLiteral("aa:02"), QStringLiteral("10.0.1.2"));
    EXPECT_TRUE(page.support5_2G());
    page.showStatus();

    // Bands in order 0, 1, 2 whatever order the terminals came in; three
    // radios give the second band the first-5 GHz title.
    EXPECT_EQ(titles(page), (std::vector<QString>{k24, k51, k52}));
    EXPECT_TRUE(page.noDataFrame()->isHidden());
    EXPECT_FALSE(page.tabWidget()->isHidden());
    // Two terminals of one SSID and band share a vector, in record order.
    EXPECT_EQ(shownMacs(page.bandTab(0)), (std::vector<QString>{"m-2", "m-4"}));
    EXPECT_EQ(shownMacs(page.bandTab(1)), (std::vector<QString>{"m-3"}));
    EXPECT_EQ(shownMacs(page.bandTab(2)), (std::vector<QString>{"m-1"}));
    EXPECT_EQ(count(kAc, kTerminalLine), 1);

    // Outside the AP view the MAC is empty: only terminals without an AP MAC.
    page.setApInfo(QString(), QString());
    EXPECT_FALSE(page.support5_2G());
    page.showStatus();
    EXPECT_EQ(titles(page), (std::vector<QString>{k24}));
    EXPECT_EQ(shownMacs(page.bandTab(0)), (std::vector<QString>{"no-ap"}));
}

TEST_F(ClientListPageTest, SecondBandTitleFollowsTheRadioCountOfTheAccessPoint)
{
    setTerminals({terminal("aa:01", 1, "S", "x"), terminal("aa:04", 1, "S", "y")});
    struct Case
    {
        const char* mac;
        const char* ip;
        QString title;
    };
    const Case cases[] = {
        {"aa:01", "10.0.1.1", k5},  // two radios
        {"aa:04", "10.0.1.4", k5},  // four radios
        {"aa:01", "10.0.1.2", k51}, // found by address: three radios
    };
    for (const Case& c : cases) {
        Page page(nullptr);
        useController(page, QString::fromLatin1(c.mac), QString::fromLatin1(c.ip));
        page.showStatus();
        EXPECT_EQ(titles(page), (std::vector<QString>{c.title})) << c.ip;
    }

    Vantel::details::CLogCapture log;
    // Has to come before useController, during which the search is made. With no radio count the
    // page falls back to the plain title, although the same MAC and address gave k51 in the loop
    // above.
    m_sim->failRequest(kAc, apSearchLine(), 3, 9);
    Page page(nullptr);
    useController(page, QStringLiteral("aa:01"), QStringLiteral("10.0.1.2"));
    EXPECT_TRUE(log.contains("Failed to get Ap Info List."));
    page.showStatus();
    EXPECT_EQ(titles(page), (std::vector<QString>{k5}));
}

// ---------------------------------------------------------------- access point road

TEST_F(ClientListPageTest, AccessPointRoadFirstVectorPerSsidWins)
{
    // The first record for a band and SSID is kept and a later one is dropped, not merged, so the
    // client named second does not appear. The same SSID in band 0 is a separate entry. A BSS
    // without clients still adds its SSID to the combo box.
    setBssClients({bss("Staff", 1, {client("first-1"), client("first-2")}), bss("Empty", 1, {}),
                   bss("Staff", 1, {client("second")}), bss("Staff", 0, {client("band-0")}),
                   bss("Far", 2, {client("band-2")})});
    Page page(nullptr);
    useAccessPoint(page);
    page.showStatus();
    // Two bands at most on this road; a BSS of band 2 is dropped.
    EXPECT_EQ(titles(page), (std::vector<QString>{k24, k5}));
    EXPECT_EQ(page.bandTab(2), nullptr);
    CClientTab* second = page.bandTab(1);
    EXPECT_EQ(comboTexts(second), (std::vector<QString>{"Empty", "Staff"}));
    EXPECT_EQ(combo(second)->currentText(), QStringLiteral("Empty"));
    EXPECT_EQ(second->model()->rowCount(), 0);
    // Changing the selection refills the table from the data already held; no new showStatus is
    // needed.
    combo(second)->setCurrentIndex(1);
    EXPECT_EQ(shownMacs(second), (std::vector<QString>{"first-1", "first-2"}));
    EXPECT_EQ(shownMacs(page.bandTab(0)), (std::vector<QString>{"band-0"}));
}

TEST_F(ClientListPageTest, NoDataFrameAndFailures)
{
    Page page(nullptr);
    useAccessPoint(page);
    // A fresh page shows the frame until its first refresh.
    EXPECT_FALSE(page.noDataFrame()->isHidden());
    EXPECT_TRUE(page.tabWidget()->isHidden());
    auto* picture = page.noDataFrame()->findChildren<QLabel*>().value(0);
    ASSERT_NE(picture, nullptr);
    ASSERT_FALSE(picture->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(picture->pixmap(Qt::ReturnByValue).size(), QSize(121, 120));
    bool hasText = false;
    for (QLabel* label : page.noDataFrame()->findChildren<QLabel*>())
        hasText = hasText || label->text() == QStringLiteral("No data");
    EXPECT_TRUE(hasText);

    setBssClients({bss("Staff", 0, {client("m")})});
    page.showStatus();
    ASSERT_EQ(page.tabWidget()->count(), 1);
    // Kept to compare later: the page takes the tab out of the tab widget when there is no data
    // but does not destroy it, and puts the same object back.
    CClientTab* tab = page.bandTab(0);

    Vantel::details::CLogCapture log;
    m_sim->failRequest(kAp, kBssClientLine, 3, 9);
    page.showStatus();
    EXPECT_EQ(log.messages(Vantel::details::LogLevel::Error).back(), "call getBssClientInfoList failed.");
    EXPECT_FALSE(page.noDataFrame()->isHidden());
    EXPECT_TRUE(page.tabWidget()->isHidden());
    EXPECT_EQ(page.tabWidget()->count(), 0);

    // Data again: the same tab object comes back.
    m_sim->clearControls();
    page.showStatus();
    EXPECT_EQ(page.bandTab(0), tab);
    EXPECT_EQ(page.tabWidget()->widget(0), tab);
    EXPECT_TRUE(page.noDataFrame()->isHidden());

    // A device reporting only BSSs of other bands has no data.
    setBssClients({bss("Far", 2, {client("m")}), bss("Neg", -1, {})});
    page.showStatus();
    EXPECT_FALSE(page.noDataFrame()->isHidden());

    Page ac(nullptr);
    useController(ac, QStringLiteral("aa:01"), QStringLiteral("10.0.1.1"));
    // Can be set after useController, because it fails the terminal query sent by showStatus and
    // not the access point search, which has already been made.
    m_sim->failRequest(kAc, kTerminalLine, 3, 9);
    ac.showStatus();
    EXPECT_EQ(log.messages(Vantel::details::LogLevel::Error).back(), "call getApTerminalInfoList failed.");
    EXPECT_FALSE(ac.noDataFrame()->isHidden());
}

// ---------------------------------------------------------------- refresh and timer

TEST_F(ClientListPageTest, RefreshKeepsTheCurrentBandWhileItHasData)
{
    setTerminals({terminal("aa:02", 0, "S", "a"), terminal("aa:02", 1, "S", "b"), terminal("aa:02", 2, "S", "c")});
    Page page(nullptr);
    useController(page, QStringLiteral("aa:02"), QStringLiteral("10.0.1.2"));
    page.showStatus();
    page.tabWidget()->setCurrentWidget(page.bandTab(2));
    page.onRefresh();
    EXPECT_EQ(page.tabWidget()->currentWidget(), page.bandTab(2));

    // Band 2 now has no terminals, so its tab goes and the page falls back to the first one. Band
    // 0 is still the first tab although its record comes second.
    setTerminals({terminal("aa:02", 1, "S", "b"), terminal("aa:02", 0, "S", "a")});
    page.onRefresh();
    EXPECT_EQ(page.tabWidget()->count(), 2);
    EXPECT_EQ(page.tabWidget()->currentIndex(), 0);
    EXPECT_EQ(page.tabWidget()->currentWidget(), page.bandTab(0));
}

TEST_F(ClientListPageTest, TimerRunsFromConstructionUntilHidden)
{
    Page page(nullptr);
    EXPECT_TRUE(page.timer()->isActive());
    EXPECT_EQ(page.timer()->interval(), 10000);
    useAccessPoint(page);
    page.show();
    page.hide();
    EXPECT_FALSE(page.timer()->isActive());
    // A hidden page stays still until showStatus starts its timer again.
    page.showStatus();
    EXPECT_TRUE(page.timer()->isActive());
    EXPECT_EQ(page.timer()->interval(), 10000);
}

// ---------------------------------------------------------------- the band tab

std::vector<CClientModel::ClientStruct> clients(std::initializer_list<const char*> macs)
{
    std::vector<CClientModel::ClientStruct> out;
    for (const char* mac : macs) {
        CClientModel::ClientStruct c;
        c.strMac = QString::fromLatin1(mac);
        out.push_back(c);
    }
    return out;
}

TEST(ClientTab, SsidOrderAndReselectionByExactText)
{
    CClientTab tab;
    QAbstractItemModelTester tester(tab.model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    tab.setClients({});
    EXPECT_EQ(combo(&tab)->count(), 0);
    EXPECT_EQ(tab.model()->rowCount(), 0);

    // Byte order of the UTF-8 text: upper case before lower case.
    tab.setClients({{"guest", clients({"g-1"})}, {"Guest", clients({"G-1", "G-2"})}, {"Office", clients({"O-1"})}});
    EXPECT_EQ(comboTexts(&tab), (std::vector<QString>{"Guest", "Office", "guest"}));
    EXPECT_EQ(shownMacs(&tab), (std::vector<QString>{"G-1", "G-2"}));

    // The second SSID stays chosen across a refresh, with its new clients.
    combo(&tab)->setCurrentIndex(1);
    tab.setClients({{"Guest", clients({"G-1"})}, {"Office", clients({"O-1", "O-2"})}, {"guest", {}}});
    EXPECT_EQ(combo(&tab)->currentText(), QStringLiteral("Office"));
    EXPECT_EQ(shownMacs(&tab), (std::vector<QString>{"O-1", "O-2"}));

    // Gone: the first SSID. Differing only in case is not the same SSID.
    tab.setClients({{"Guest", clients({"G-1"})}, {"office", clients({"o-1"})}});
    // Keeping index 1 or ignoring case would both have chosen office. Falling back to Guest shows
    // that the old choice is looked up by its exact text.
    EXPECT_EQ(combo(&tab)->currentText(), QStringLiteral("Guest"));
    EXPECT_EQ(shownMacs(&tab), (std::vector<QString>{"G-1"}));

    // A non-ASCII SSID round-trips through the combo box.
    tab.setClients({{"Caf\xc3\xa9", clients({"c-1"})}});
    EXPECT_EQ(combo(&tab)->currentText(), QString::fromUtf8("Caf\xc3\xa9"));
    // The clients are found by the SSID text of the combo box, so that text has to lead back to
    // the same UTF-8 key in the map.
    EXPECT_EQ(shownMacs(&tab), (std::vector<QString>{"c-1"}));
}

TEST(ClientTab, IndexSortsNumericallyAndTheSortSurvivesRefreshes)
{
    CClientTab tab;
    auto* table = view(&tab);
    EXPECT_EQ(table->header()->sortIndicatorSection(), 0);
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    // More than nine clients are needed to tell the two orders apart: sorted as text, 10, 11 and
    // 12 would come right after 1, and row 1 would show 10 instead of 2.
    const auto twelve = clients({"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10", "c11", "c12"});
    tab.setClients({{"S", twelve}, {"T", clients({"t1", "t2"})}});
    const QAbstractItemModel* shown = table->model();
    EXPECT_EQ(shown->index(1, 0).data().toInt(), 2);
    EXPECT_EQ(shown->index(9, 0).data().toInt(), 10);

    table->sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(shown->index(0, 0).data().toInt(), 12);
    EXPECT_EQ(shown->index(2, 0).data().toInt(), 10);
    EXPECT_EQ(shown->index(11, 0).data().toInt(), 1);
    tab.setClients({{"S", twelve}});
    EXPECT_EQ(shown->index(0, 0).data().toInt(), 12);
    combo(&tab)->setCurrentIndex(0);
    // Index 0 is already current, so the combo box signals no change; the direct call makes the
    // tab refill its table once more.
    tab.onSSIDChanged(QStringLiteral("S"));
    EXPECT_EQ(shownMacs(&tab).front(), QStringLiteral("c12"));

    // Headers: left and vertically centred; an SSID not in the map empties the table.
    EXPECT_EQ(tab.model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("RSSI"));
    EXPECT_EQ(tab.model()->headerData(7, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    tab.onSSIDChanged(QStringLiteral("nowhere"));
    EXPECT_EQ(tab.model()->rowCount(), 0);
}

// ---------------------------------------------------------------- in the dialog

class ClientListDialogTest : public ClientListPageTest
{
protected:
    // The dialog goes first, before the base class tears down what it works with. The pool is then
    // drained, so that no task is still running on it when the base tear-down starts.
    void TearDown() override
    {
        dialog.reset();
        QThreadPool::globalInstance()->waitForDone();
        ClientListPageTest::TearDown();
    }

    // Setting the current index alone is not a click, so the signal is emitted by hand. Rows are
    // those of the top level: 3 opens the access point list and 1 the client list.
    void select(int row)
    {
        auto* tree = child<TaloraGUIToolkit::CTreeView>(dialog.get(), "m_pItemTreeView");
        const QModelIndex index = dialog->itemModel()->index(row, 0);
        tree->setCurrentIndex(index);
        emit tree->SignalClicked(index);
    }

    // Null until a test makes it, which happens after SetUp has registered the controller.
    std::unique_ptr<ostrel::CSwitchDeviceStatusWidget> dialog;
};

TEST_F(ClientListDialogTest, TheChosenAccessPointReachesTheClientList)
{
    setTerminals({terminal("aa:01", 0, "S", "of-1"), terminal("aa:02", 1, "S", "of-2")});
    protocol::SwitchCapabilities caps;
    caps.isSupportAPGroup = true;
    dialog = std::make_unique<ostrel::CSwitchDeviceStatusWidget>(kAc, caps);
    select(3);
    auto* list = qobject_cast<ostrel::CApInfoListWidget*>(dialog->currentPage());
    ASSERT_NE(list, nullptr);
    // Lets the list finish its fetches before the test goes on to another page.
    list->waitForFetches();

    // The signal passes the address first and the MAC second, the reverse of setApInfo.
    emit list->signalUpdateToApStatus(QStringLiteral("10.0.1.2"), QStringLiteral("aa:02"));
    select(1);
    auto* page = qobject_cast<CClientListInfoWidget*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->apMac(), QStringLiteral("aa:02"));
    EXPECT_TRUE(page->support5_2G());
    // Of the two terminals, of-2 alone belongs to aa:02. It is in band 1, so the single tab is at
    // position 0 but is reached by bandTab(1).
    ASSERT_EQ(page->tabWidget()->count(), 1);
    EXPECT_EQ(page->tabWidget()->tabText(0), k51);
    EXPECT_EQ(shownMacs(page->bandTab(1)), (std::vector<QString>{"of-2"}));

    // Back, then the other access point: the page follows it.
    child<TaloraGUIToolkit::CToolPushButton>(dialog.get(), "m_pBackButton")->click();
    emit list->signalUpdateToApStatus(QStringLiteral("10.0.1.1"), QStringLiteral("aa:01"));
    select(1);
    // The dialog reuses the page object, so the MAC, the radio count and the clients of the first
    // access point all have to be replaced.
    EXPECT_EQ(dialog->currentPage(), page);
    EXPECT_EQ(page->apMac(), QStringLiteral("aa:01"));
    EXPECT_FALSE(page->support5_2G());
    EXPECT_EQ(shownMacs(page->bandTab(0)), (std::vector<QString>{"of-1"}));
}

} // namespace
