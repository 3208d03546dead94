/*
 * Runs the basic wireless page against a simulated device and checks its labels, its link table
 * and its refresh timer. A test puts a record into the device profile with setWireless or
 * setLinks, calls showStatus so that the page queries the simulator, and reads the result back
 * from the labels or the model. The page builds its request paths from the wireless card ID in its
 * capabilities, so this ID and the key of the profile entries have to agree. SetUp registers the
 * device first and then gives the page its identity and capabilities.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QtTest/QAbstractItemModelTester>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SimulatorTest.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "Waiting.h"
#include "Widgets.h"
#include "WirelessTestSupport.h"
#include "ui/BasicWirelessInfoWidget.h"
#include "ui/ConnectedDeviceInfoModel.h"

namespace {

using ostrel::CBasicWirelessInfoWidget;
using ostrel::CConnectedDeviceInfoModel;
using ostrel_test::child;
using namespace ostrel_test;

class Page : public Open<CBasicWirelessInfoWidget>
{
public:
    using Open<CBasicWirelessInfoWidget>::Open;
    using CBasicWirelessInfoWidget::onRefreshWirelessPortInfo;
};

// The 2 in both paths is the wirelessCardID given in SetUp. Tests use these lines to count
// requests or to make one fail, so they have to follow the path the page asks for.
const char* const kWirelessLine = "GET /VEXNA/System/Network/interfaces/2/wireless";
const char* const kLinkLine = "GET /VEXNA/System/Network/interfaces/2/wireless/transmissionList";

// Caption and value label of each parameter.
struct Field
{
    // Both are object names by which child finds the labels in the page, so a spelling changed
    // here alone breaks the lookup.
    const char* caption;
    const char* value;
};
const Field kSsid{"label_1", "m_pSSIDLabel"};
const Field kWidth{"label_8", "m_pChannelWidthLabel"};
const Field kSecurity{"label_7", "m_pSafetyMddeLabel"};
const Field kChannel{"label_9", "m_pChannelFreqlabel"};
const Field kNoise{"label_5", "m_pBottomNoiseLabel"};
const Field kMode{"label_6", "m_pWirelessModeLabel"};
const Field kScene{"label_2", "m_pWorkingModeLabel"};
const Field kPower{"label_4", "m_pTransmitPowerLabel"};
const Field kGain{"label_3", "m_pAntennaGainLabel"};
// Tests that check the whole page walk this array. A field added here also needs an entry in the
// expected map of the full record test, where at() throws for a missing key.
const Field kAllFields[] = {kSsid, kWidth, kSecurity, kChannel, kNoise, kMode, kScene, kPower, kGain};

Abilex::Wireless fullRecord()
{
    Abilex::Wireless w;
    w.ssid = "link-01";
    w.securityMode = "WPA2-personal";
    w.workScene = "monitorTerminal";
    w.wirelessMode = "802.11an";
    w.channelWidth = "40";
    w.channelFrequency = "5745";
    w.transmitPower = 21;
    w.noise = -95;
    w.antennaGainEnabled = true;
    w.antennaGain = 14;
    return w;
}

// A connected device as the bridge reports it: rates in Mbps, throughputs
// in bit/s.
Abilex::Transmission link(const std::string& mac, float sendMbps, float receiveMbps, int noise, float distance,
                          int online)
{
    Abilex::Transmission t;
    t.macAddress = mac;
    t.ipAddress = "10.1.1.2";
    t.signalStrength = -54;
    t.noise = noise;
    t.sendRate = sendMbps;
    t.receiveRate = receiveMbps;
    // Fixed at 54 and 86 Mbit/s so they stand apart from the rates: with rates of 150.2 and 300.7
    // the cell must read 300/150, which these values cannot give.
    t.uplinkThroughput = 54000000.0f;
    t.downlinkThroughput = 86000000.0f;
    t.distance = distance;
    t.onlineTime = online;
    return t;
}

class BasicWirelessPageTest : public ostrel_test::SimulatorTest
{
protected:
    void SetUp() override
    {
        ostrel_test::SimulatorTest::SetUp();
        simulator::DeviceProfile p;
        p.device = talora::CDevice(kGuid, 0, static_cast<talora::Device::DeviceCategory>(121), "VK-BR", "Bridge");
        // Stored under the same 2 that the page gets as wirelessCardID below; under another key
        // the page's queries would not reach this record.
        p.wirelessInterfaces["2"] = fullRecord();
        m_sim->addDevice(p);
        page.setDeviceBasicInfo(ostrel_test::makeDevice(kGuid, 121, 0));
        protocol::SwitchCapabilities caps;
        caps.wirelessCardID = "2";
        page.setDeviceCapbility(caps);
    }

    void setWireless(const Abilex::Wireless& w)
    {
        m_sim->updateProfile(kGuid, [&](simulator::DeviceProfile& p) { p.wirelessInterfaces["2"] = w; });
    }

    void setLinks(std::vector<Abilex::Transmission> links)
    {
        m_sim->updateProfile(kGuid, [&](simulator::DeviceProfile& p) {
            Abilex::TransmissionList list;
            list.transmissionList = links;
            p.transmissions["2"] = list;
        });
    }

    // The value text of a shown field, or "hidden" when caption and value are
    // both hidden; "mixed" when only one of them is.
    QString field(const Field& f)
    {
        QLabel* caption = child<QLabel>(&page, f.caption);
        QLabel* value = child<QLabel>(&page, f.value);
        // isHidden reports an explicit hide, whereas isVisible would be false for both labels as
        // long as the page itself has not been shown.
        if (caption->isHidden() != value->isHidden())
            return QStringLiteral("mixed");
        return value->isHidden() ? QStringLiteral("hidden") : value->text();
    }

    bool frameShown() { return !child<QFrame>(&page, "basicItemFrame")->isHidden(); }

    std::vector<QString> row(int r) const
    {
        std::vector<QString> texts;
        for (int c = 0; c < page.model()->columnCount(); ++c)
            texts.push_back(page.model()->index(r, c).data().toString());
        return texts;
    }

    static constexpr const char* kGuid = "{BASIC-WIRELESS}";
    Page page{nullptr};
};

TEST_F(BasicWirelessPageTest, FullRecordShowsEveryFieldWithItsUnit)
{
    page.showStatus();
    // The keys are pointers and compare by address, not by text. The lookup works because
    // kAllFields holds copies of the same constants and so the same pointers.
    const std::map<const char*, QString> expected = {
        {kSsid.value, "link-01"},      {kWidth.value, "40MHz"},  {kSecurity.value, "WPA2-PSK"},
        {kChannel.value, "5745"},      {kNoise.value, "-95dBm"}, {kMode.value, "802.11an"},
        {kScene.value, "Camera Side"}, {kPower.value, "21dBm"},  {kGain.value, "14dBi"},
    };
    for (const Field& f : kAllFields)
        EXPECT_EQ(field(f), expected.at(f.value)) << f.value;
    EXPECT_TRUE(frameShown());
    EXPECT_EQ(child<QLabel>(&page, kSsid.value)->width(), 130);
    EXPECT_EQ(child<QLabel>(&page, kNoise.value)->maximumWidth(), 120);
}

// One page serves all cases, so a pair hidden by one case has to come back in the next: noise -1
// hides the noise pair, and noise 0 must then show 0dBm.
TEST_F(BasicWirelessPageTest, PresenceRulesAndTexts)
{
    struct Case
    {
        const char* what;
        std::function<void(Abilex::Wireless&)> change;
        Field field;
        QString shown; // "hidden" for an absent pair
    };
    // Empty text and -1 mean that a parameter is absent, while 0 is a real value. A security mode
    // that is present but not recognised shows --, and the comparison is case-sensitive:
    // WPA2-personal gives WPA2-PSK, WPA2-Personal gives --.
    const std::vector<Case> cases = {
        {"empty SSID", [](Abilex::Wireless& w) { w.ssid.clear(); }, kSsid, "hidden"},
        {"UTF-8 SSID", [](Abilex::Wireless& w) { w.ssid = "Caf\xc3\xa9"; }, kSsid, QString::fromUtf8("Caf\xc3\xa9")},
        {"noise -1", [](Abilex::Wireless& w) { w.noise = -1; }, kNoise, "hidden"},
        {"noise 0", [](Abilex::Wireless& w) { w.noise = 0; }, kNoise, "0dBm"},
        {"no width", [](Abilex::Wireless& w) { w.channelWidth.clear(); }, kWidth, "hidden"},
        {"security disable", [](Abilex::Wireless& w) { w.securityMode = "disable"; }, kSecurity, "Not Encrypted"},
        {"security other", [](Abilex::Wireless& w) { w.securityMode = "WPA3-personal"; }, kSecurity, "--"},
        {"security case", [](Abilex::Wireless& w) { w.securityMode = "WPA2-Personal"; }, kSecurity, "--"},
        {"no security", [](Abilex::Wireless& w) { w.securityMode.clear(); }, kSecurity, "hidden"},
        {"no channel", [](Abilex::Wireless& w) { w.channelFrequency.clear(); }, kChannel, "hidden"},
        {"no mode", [](Abilex::Wireless& w) { w.wirelessMode.clear(); }, kMode, "hidden"},
        {"machine room", [](Abilex::Wireless& w) { w.workScene = "computerRoom"; }, kScene, "Equipment Room"},
        {"centre", [](Abilex::Wireless& w) { w.workScene = "centralTerminal"; }, kScene, "Center Side"},
        {"no scene", [](Abilex::Wireless& w) { w.workScene.clear(); }, kScene, "hidden"},
        {"power 0", [](Abilex::Wireless& w) { w.transmitPower = 0; }, kPower, "0dBm"},
        {"power -1", [](Abilex::Wireless& w) { w.transmitPower = -1; }, kPower, "hidden"},
        {"gain 5", [](Abilex::Wireless& w) { w.antennaGain = 5; }, kGain, "5dBi"},
        {"gain disabled", [](Abilex::Wireless& w) { w.antennaGainEnabled = false; }, kGain, "hidden"},
        {"gain -1", [](Abilex::Wireless& w) { w.antennaGain = -1; }, kGain, "hidden"},
    };
    for (const Case& c : cases) {
        Abilex::Wireless w = fullRecord();
        c.change(w);
        setWireless(w);
        page.showStatus();
        EXPECT_EQ(field(c.field), c.shown) << c.what;
        EXPECT_TRUE(frameShown()) << c.what;
    }
}

TEST_F(BasicWirelessPageTest, UnknownSceneKeepsItsTextAndFieldsComeBack)
{
    // This first query puts Camera Side into the label. Without it there would be no earlier text
    // for the unknown scene to leave in place.
    page.showStatus();
    Abilex::Wireless w = fullRecord();
    w.workScene = "rooftop";
    setWireless(w);
    page.showStatus();
    EXPECT_EQ(field(kScene), QStringLiteral("Camera Side"));

    // Nothing reported: every pair and the frame hidden.
    setWireless(Abilex::Wireless());
    page.showStatus();
    for (const Field& f : kAllFields)
        EXPECT_EQ(field(f), QStringLiteral("hidden")) << f.value;
    EXPECT_FALSE(frameShown());

    // The first field reported again brings the frame back with it.
    Abilex::Wireless one;
    one.transmitPower = 18;
    setWireless(one);
    page.showStatus();
    EXPECT_TRUE(frameShown());
    EXPECT_EQ(field(kPower), QStringLiteral("18dBm"));
    EXPECT_EQ(field(kSsid), QStringLiteral("hidden"));

    // A failed query leaves the record empty.
    m_sim->failRequest(kGuid, kWirelessLine, 3, 9);
    // The profile still holds power 18, so the hidden pair shows that the page does not fall back
    // on the values of its last good query.
    page.showStatus();
    EXPECT_EQ(field(kPower), QStringLiteral("hidden"));
    EXPECT_FALSE(frameShown());
}

TEST_F(BasicWirelessPageTest, LinkTableRows)
{
    // Checks the model's signals and indexes through the refreshes below; in Warning mode a
    // finding is logged and does not fail the test.
    QAbstractItemModelTester tester(page.model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    // The rates are shown as the device reports them (each link also
    // reports its throughputs, which the query scales).
    setLinks({link("5c:3e:08:00:02:21", 150.2f, 300.7f, -1000, -1.0f, 59),
              link("5c:3e:08:00:03:21", 26.2f, 54.9f, -91, 1.5f, 3600),
              link("5c:3e:08:00:04:21", 0.0f, 0.0f, -1, 0.0f, 0)});
    page.showStatus();
    ASSERT_EQ(page.model()->rowCount(), 3);
    using Row = std::vector<QString>;
    // Rates are cut to whole numbers with the received one first: 300.7 and 150.2 give 300/150.
    // Noise -1000 and distance -1 stand for no value and show --, whereas in row 2 noise -1 is
    // printed as it is, unlike the noise label of the page, which is hidden for -1.
    EXPECT_EQ(row(0), (Row{"5c:3e:08:00:02:21", "10.1.1.2", "-54", "300/150", "--", "--", "59 s"}));
    EXPECT_EQ(row(1), (Row{"5c:3e:08:00:03:21", "10.1.1.2", "-54", "54/26", "1.50", "-91", "1 h 0 min 0 s"}));
    EXPECT_EQ(row(2), (Row{"5c:3e:08:00:04:21", "10.1.1.2", "-54", "0/0", "0.00", "-1", "0 s"}));

    const QStringList headers = {"MAC Address", "IPv4",       "Signal(dBm)",  "Rx/Tx Rate(Mbps)",
                                 "Dist.(km)",   "Noise(dBm)", "Connected For"};
    auto* view = child<TaloraGUIToolkit::CTableView>(&page, "m_pConnectedDeviceTreeView");
    const int widths[] = {140, 100, 100, 140, 100, 100, 170};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(page.model()->headerData(c, Qt::Horizontal).toString(), headers.at(c));
        // 129 is Qt::AlignLeft (1) plus Qt::AlignVCenter (128).
        EXPECT_EQ(page.model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
        EXPECT_EQ(view->header()->sectionSize(c), widths[c]) << c;
    }
    // The view works on the model itself with no sorting proxy between, so view rows and model
    // rows are the same.
    EXPECT_EQ(view->model(), page.model());

    // An empty list and a failed query both empty the table.
    setLinks({link("a", 0, 0, 0, 0, 0)});
    page.onRefreshWirelessPortInfo();
    EXPECT_EQ(page.model()->rowCount(), 1);
    setLinks({});
    page.onRefreshWirelessPortInfo();
    EXPECT_EQ(page.model()->rowCount(), 0);
    // Puts a row back first, so that the count of 0 at the end comes from the failed query and not
    // from the empty list before it.
    setLinks({link("a", 0, 0, 0, 0, 0)});
    page.onRefreshWirelessPortInfo();
    m_sim->failRequest(kGuid, kLinkLine, 3, 9);
    page.onRefreshWirelessPortInfo();
    EXPECT_EQ(page.model()->rowCount(), 0);
}

TEST_F(BasicWirelessPageTest, WithoutAPortTheTableIsLeftAlone)
{
    setLinks({link("a", 0, 0, 0, 0, 0)});
    page.showStatus();
    ASSERT_EQ(page.model()->rowCount(), 1);
    // Default capabilities carry no card ID. The page then skips the link query and keeps the old
    // row, rather than emptying the table as it does when a query fails.
    page.setDeviceCapbility(protocol::SwitchCapabilities());
    m_sim->clearRequests();
    page.showStatus();
    EXPECT_EQ(page.model()->rowCount(), 1);
    // The parameter query is still made, with an empty port name.
    EXPECT_EQ(count(kGuid, "GET /VEXNA/System/Network/interfaces//wireless"), 1);
    EXPECT_EQ(m_sim->requests(kGuid).size(), 1u);
}

TEST_F(BasicWirelessPageTest, TimerStartsWithTheFirstShowAndRefreshesOnlyTheTable)
{
    EXPECT_FALSE(page.timer()->isActive());
    page.show();
    page.showStatus();
    EXPECT_TRUE(page.timer()->isActive());
    EXPECT_EQ(page.timer()->interval(), 5000);
    // A tick (made quick here) rereads only the link table.
    m_sim->clearRequests();
    // start(1) replaces the 5000 ms interval. The requests are cleared before it, so the counts
    // below leave out those of showStatus.
    page.timer()->start(1);
    EXPECT_TRUE(ostrel_test::waitUntil([&] { return count(kGuid, kLinkLine) >= 1; }, "a tick that rereads the links"));
    EXPECT_EQ(count(kGuid, kWirelessLine), 0);
    page.hide();
    EXPECT_FALSE(page.timer()->isActive());
}

} // namespace
