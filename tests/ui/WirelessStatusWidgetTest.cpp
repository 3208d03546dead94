/*
 * Runs the wireless status page against a simulated device and reads back the labels and SSID rows
 * of its two band tabs. The fixture registers the device with radios and SSIDs; showStatus() then
 * queries the radios first and the SSIDs second, and spreads the answers over the tabs by band
 * number. Tests change the device with set() and call showStatus() again, so many checks are about
 * what stays on screen when an answer is missing, incomplete or failed. One test skips the page
 * and fills a tab directly through setBandInfo.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QtTest/QAbstractItemModelTester>

#include <string>
#include <vector>

#include "SimulatorTest.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "TaloraGUIToolkit/TabWidget.h"
#include "Vantel/LogCapture.h"
#include "Widgets.h"
#include "WirelessTestSupport.h"
#include "ui/SSIDStatusModel.h"
#include "ui/WirelessStatusTab.h"
#include "ui/WirelessStatusWidget.h"

namespace {

using ostrel::CSSIDStatusModel;
using ostrel::CWirelessStatusTab;
using ostrel::CWirelessStatusWidget;
using ostrel_test::child;
using namespace ostrel_test;

using Page = Open<CWirelessStatusWidget>;

// These texts select the requests to fail or count, so they have to match what the page sends. A
// mismatch in the SSID line would make the check for zero requests pass for nothing, but the later
// SSID failure would then have no effect and expose it.
const char* const kRadioLine = "GET /VEXNA/System/Network/interfaces/rfParaCfg?format=json";
const char* const kSsidLine = "GET /VEXNA/System/Network/interfaces/bssParaCfg?format=json";

Abilex::RfParaCfg rf(int band, const std::string& mode, int channel, int power, bool enabled = true)
{
    Abilex::RfParaCfg r;
    r.band = band;
    r.wirelessMode = mode;
    r.channel = channel;
    r.transmitPower = power;
    r.enabled = enabled;
    return r;
}

// The address ends in the band number, so band 1 gives 5c:3e:07:ff:00:01 and a row shows which
// band it came from. SSIDs of one band share an address.
Abilex::BssParaCfgInfo bss(int band, const std::string& ssid, const std::string& security, bool enabled = true)
{
    Abilex::BssParaCfgInfo b;
    b.band = band;
    b.ssid = ssid;
    b.macAddress = "5c:3e:07:ff:00:0" + std::to_string(band);
    b.securityMode = security;
    b.enabled = enabled;
    return b;
}

// Switch, mode, channel and power of a tab.
std::vector<QString> radioTexts(CWirelessStatusTab* tab)
{
    std::vector<QString> texts;
    // This order fixes the order of the expected lists. The channel number is read from
    // labelChanWidth, whatever its name suggests.
    for (const char* name : {"labelRfSwitch", "labelNetworkMode", "labelChanWidth", "labelPowerValue"})
        texts.push_back(child<QLabel>(tab, name)->text());
    return texts;
}

// Reads every cell's display text, so comparing the result also checks the number of rows and
// columns.
std::vector<std::vector<QString>> ssidRows(CWirelessStatusTab* tab)
{
    std::vector<std::vector<QString>> rows;
    const CSSIDStatusModel* model = tab->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        std::vector<QString> row;
        for (int c = 0; c < model->columnCount(); ++c)
            row.push_back(model->index(r, c).data().toString());
        rows.push_back(row);
    }
    return rows;
}

class WirelessStatusPageTest : public ostrel_test::SimulatorTest
{
protected:
    void SetUp() override
    {
        ostrel_test::SimulatorTest::SetUp();
        simulator::DeviceProfile p;
        p.device = talora::CDevice(kGuid, 0, static_cast<talora::Device::DeviceCategory>(125), "VK-AP", "AP");
        // The device has to exist before set(), which edits the profile stored under its guid. The
        // SSID "Far" on band 2 belongs to neither tab and must not turn up in any row.
        m_sim->addDevice(p);
        set({rf(0, "3", 6, 20), rf(1, "1", 0, 23)}, {bss(0, "Staff", "WPA2-personal"), bss(1, "Staff", "none"),
                                                     bss(1, "Guest", "NONE", false), bss(2, "Far", "none")});
        // Handing over the device does not fill the tabs: their labels stay empty until a test
        // calls showStatus().
        page.setDeviceBasicInfo(ostrel_test::makeDevice(kGuid, 125, 0));
    }

    // Replaces both lists as a whole; entries not passed again are gone from the device. The page
    // sees the change only at its next query.
    void set(std::vector<Abilex::RfParaCfg> radios, std::vector<Abilex::BssParaCfgInfo> ssids)
    {
        m_sim->updateProfile(kGuid, [&](simulator::DeviceProfile& p) {
            Abilex::RfParaCfgList r;
            r.rfParaCfgList = radios;
            p.rfParaCfg = r;
            Abilex::BssParaCfg b;
            b.bssParaCfgInfoList = ssids;
            p.bssParaCfg = b;
        });
    }

    static constexpr const char* kGuid = "{WIRELESS-STATUS}";
    // Built with the fixture object, before SetUp() has registered the device, so construction
    // cannot rely on it.
    Page page{nullptr};
};

TEST_F(WirelessStatusPageTest, TwoFixedTabsAndATimerFromConstruction)
{
    auto* tabs = child<TaloraGUIToolkit::CTabWidget>(&page, "tabWidget");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->widget(0), page.bandTab(0));
    EXPECT_EQ(tabs->widget(1), page.bandTab(1));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("2.4 GHz Band"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("5 GHz Band"));
    for (int band : {0, 1})
        EXPECT_EQ(radioTexts(page.bandTab(band)), (std::vector<QString>{"", "", "", ""}));
    EXPECT_TRUE(page.timer()->isActive());
    EXPECT_EQ(page.timer()->interval(), 10000);
    // Hiding the page stops its timer, and showStatus() starts it again even though the page is
    // still hidden.
    page.show();
    page.hide();
    EXPECT_FALSE(page.timer()->isActive());
    page.showStatus();
    EXPECT_TRUE(page.timer()->isActive());
}

TEST_F(WirelessStatusPageTest, RadiosAndSsidsPerBand)
{
    // Attached before the first fill so that it watches the rows arrive. In Warning mode a broken
    // model rule is logged and does not fail the test.
    QAbstractItemModelTester tester(page.bandTab(1)->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    page.showStatus();
    EXPECT_EQ(radioTexts(page.bandTab(0)), (std::vector<QString>{"On", "802.11b/g/n", "6", "20dBm"}));
    // Mode "1" reads 802.11ac here but would be 802.11b on band 0. Channel 0 is shown as N/A.
    EXPECT_EQ(radioTexts(page.bandTab(1)), (std::vector<QString>{"On", "802.11ac", "N/A", "23dBm"}));

    using Rows = std::vector<std::vector<QString>>;
    // Columns: SSID, MAC, security, state. Only "none" exactly is translated.
    EXPECT_EQ(ssidRows(page.bandTab(0)), (Rows{{"Staff", "5c:3e:07:ff:00:00", "WPA2-personal", "Enabled"}}));
    // A disabled SSID is still listed, and rows keep the order of the device's answer.
    EXPECT_EQ(ssidRows(page.bandTab(1)), (Rows{{"Staff", "5c:3e:07:ff:00:01", "None", "Enabled"},
                                               {"Guest", "5c:3e:07:ff:00:01", "NONE", "Disabled"}}));
    const QStringList headers = {"SSID", "MAC", "Security", "State"};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(page.bandTab(1)->model()->headerData(c, Qt::Horizontal).toString(), headers.at(c));
        // 129 is Qt::AlignLeft (1) combined with Qt::AlignVCenter (128).
        EXPECT_EQ(page.bandTab(1)->model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    }
    auto* view = child<TaloraGUIToolkit::CTableView>(page.bandTab(0), "treeView");
    EXPECT_EQ(view->header()->sectionSize(0), 200);
    EXPECT_EQ(view->header()->sectionSize(2), 100);
}

TEST_F(WirelessStatusPageTest, ModeCodesPerBand)
{
    struct Case
    {
        int band;
        const char* code;
        const char* shown; // after a first radio of mode "0"
    };
    // Codes are compared as text: "01" read as a number would give 802.11b, yet the earlier
    // 802.11b/g stays.
    const Case cases[] = {
        {0, "0", "802.11b/g"},
        {0, "1", "802.11b"},
        {0, "2", "802.11g"},
        {0, "3", "802.11b/g/n"},
        {1, "0", "802.11a"},
        {1, "1", "802.11ac"},
        {1, "2", "802.11a/n"},
        // Codes without an entry keep the text shown before.
        {1, "3", "802.11a"},
        {0, "4", "802.11b/g"},
        {0, "", "802.11b/g"},
        {0, "01", "802.11b/g"},
    };
    for (const Case& c : cases) {
        // A new tab for each case, so text kept from one case cannot satisfy the next.
        CWirelessStatusTab tab;
        Abilex::RfParaCfgList radios;
        // The first radio puts a known text in the label and the second, of the same band,
        // overwrites it or not. With band 1 and code "3" the label goes to 802.11a and stays
        // there.
        radios.rfParaCfgList = {rf(c.band, "0", 1, 1), rf(c.band, c.code, 1, 1)};
        tab.setBandInfo(c.band, radios, Abilex::BssParaCfg());
        EXPECT_EQ(child<QLabel>(&tab, "labelNetworkMode")->text(), QString::fromLatin1(c.shown))
            << c.band << " " << c.code;
    }
}

TEST_F(WirelessStatusPageTest, LaterRadioWinsAndEmptyBandsKeepWhatTheyShowed)
{
    page.showStatus();
    set({rf(1, "2", 36, 17), rf(1, "0", 149, 22, false), rf(7, "0", 1, 1)}, {bss(0, "Staff", "none")});
    page.showStatus();
    // Both band 1 radios are applied in turn, so the values of the second remain: off, channel
    // 149, 22dBm. The radio of band 7 is ignored.
    EXPECT_EQ(radioTexts(page.bandTab(1)), (std::vector<QString>{"Off", "802.11a", "149", "22dBm"}));
    // No radio of band 0: its labels stay; no SSID of band 1: its rows stay.
    EXPECT_EQ(radioTexts(page.bandTab(0)), (std::vector<QString>{"On", "802.11b/g/n", "6", "20dBm"}));
    EXPECT_EQ(page.bandTab(1)->model()->rowCount(), 2);
    // Band 0 did take its new SSID, whose security was WPA2-personal before, although its radio
    // labels were left alone. Radios and SSIDs are updated independently.
    EXPECT_EQ(page.bandTab(0)->model()->index(0, 2).data().toString(), QStringLiteral("None"));

    // A band other than 0 and 1 changes nothing.
    Abilex::RfParaCfgList radios;
    // The radio's band equals the band passed in, so it is the band number itself that is refused
    // and not a mismatch between the two.
    radios.rfParaCfgList = {rf(2, "0", 5, 5)};
    page.bandTab(0)->setBandInfo(2, radios, Abilex::BssParaCfg());
    EXPECT_EQ(radioTexts(page.bandTab(0)), (std::vector<QString>{"On", "802.11b/g/n", "6", "20dBm"}));
}

TEST_F(WirelessStatusPageTest, FailedQueriesLeaveBothTabs)
{
    page.showStatus();
    set({rf(0, "0", 11, 5)}, {bss(0, "Other", "none")});

    m_sim->failRequest(kGuid, kRadioLine, 3, 9);
    // Drops the requests of the first fill, so the count below covers only the failing round.
    m_sim->clearRequests();
    page.showStatus();
    EXPECT_EQ(count(kGuid, kSsidLine), 0) << "a failed radio query skips the SSID query";
    EXPECT_EQ(radioTexts(page.bandTab(0)), (std::vector<QString>{"On", "802.11b/g/n", "6", "20dBm"}));

    // Lifts the radio failure, so this round the radio query succeeds with channel 11 and only the
    // SSID query fails. The labels must still show channel 6: nothing is applied until both
    // answers are in.
    m_sim->clearControls();
    m_sim->failRequest(kGuid, kSsidLine, 3, 9);
    page.showStatus();
    EXPECT_EQ(radioTexts(page.bandTab(0)), (std::vector<QString>{"On", "802.11b/g/n", "6", "20dBm"}));
    EXPECT_EQ(page.bandTab(0)->model()->index(0, 0).data().toString(), QStringLiteral("Staff"));

    // With both queries answered, the values set before the failures appear at last, which shows
    // that the old ones were kept only because of the failures.
    m_sim->clearControls();
    page.showStatus();
    EXPECT_EQ(radioTexts(page.bandTab(0)), (std::vector<QString>{"On", "802.11b/g", "11", "5dBm"}));
    EXPECT_EQ(page.bandTab(0)->model()->index(0, 0).data().toString(), QStringLiteral("Other"));
}

} // namespace
