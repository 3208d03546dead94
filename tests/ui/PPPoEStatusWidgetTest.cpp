/*
 * Drives the PPPoE status page against a simulated device and compares the resulting table texts.
 * A row joins two replies: the PPPoE status entry gives state, addresses and rates, while the
 * basic information's port list gives the name for the entry's id. kSections is what the device
 * reports and kRows is what it must turn into, so a change to one needs the matching change in the
 * other. The tests read the rows straight after showStatus without waiting, so they rely on it
 * finishing its queries before it returns.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include <climits>

#include "PageTestSupport.h"
#include "TaloraGUIToolkit/ItemModels.h"
#include "ui/PPPoEStatusModel.h"
#include "ui/PPPoEStatusWidget.h"

namespace {

using ostrel::CPPPoEStatusWidget;
using ostrel_test::Rows;

const char* const kPPPoELine = "GET /VEXNA/System/Network/PPPoE/status";
const char* const kBasicLine = "GET /VEXNA/Transfers/Switches/basicInfo\r\n";

// The id goes in as a quoted string, so odd texts such as " 2" or "x" arrive unchanged, while both
// rates go in bare and must be valid JSON numbers. The address is "ip" plus the id, which lets a
// test tell from the IP column which entry a row came from.
std::string wan(const char* id, const char* state, const char* mode, const char* up, const char* down)
{
    return std::string("{\"id\":\"") + id + "\",\"connectStatus\":\"" + state + "\",\"networkingMode\":\"" + mode +
           "\",\"ipAddress\":\"ip" + id +
           "\",\"subnetMask\":\"255.255.255.0\",\"gateway\":\"gw\",\"primaryDNS\":\"d1\","
           "\"secondaryDNS\":\"d2\",\"upRate\":" +
           up + ",\"downRate\":" + down + "}";
}

// Ids 1 and " 2" find their names in the port list, "x" reads as 0 and takes "port zero", and 3 is
// well formed but not listed, so its name stays empty. The mode "pppoe" likewise yields an empty
// text.
const std::string kSections =
    "\"basicInfo\":{\"portList\":[{\"portNo\":0,\"portName\":\"port zero\"},{\"portNo\":1,\"portName\":\"WAN1\"},"
    "{\"portNo\":2,\"portName\":\"WAN2\"}]},"
    "\"pppoe\":{\"pppoeStatusList\":[" +
    wan("1", "connected", "DialUpInternet", "1500.9", "512.5") + "," + wan(" 2", "Connected", "dynamicIP", "0", "-3") +
    "," + wan("x", "", "staticIP", "1e12", "999.99") + "," +
    wan("99999999999", "disconnected", "bridgeMode", "1", "1") + "," + wan("3", "connected", "pppoe", "1000", "1000") +
    "]}";

// Columns: name, state, networking way, IP, mask, gateway, DNS 1, DNS 2, up, down.
const Rows kRows = {
    {"WAN1", "Connected", "PPPoE dial-up", "ip1", "255.255.255.0", "gw", "d1", "d2", "1.500Mbps", "512.000Kbps"},
    // Only exactly "connected" is online; a negative rate counts as 0.
    {"WAN2", "Not connected", "Dynamic IP", "ip 2", "255.255.255.0", "gw", "d1", "d2", "0.000Kbps", "0.000Kbps"},
    // Not a number: port 0. A rate beyond 32 bits is clamped, not wrapped.
    {"port zero", "Not connected", "Static IP", "ipx", "255.255.255.0", "gw", "d1", "d2", "4294.967Gbps",
     "999.000Kbps"},
    // Beyond int: clamped, matching no port.
    {"", "Not connected", "Bridge mode", "ip99999999999", "255.255.255.0", "gw", "d1", "d2", "1.000Kbps", "1.000Kbps"},
    {"", "Connected", "", "ip3", "255.255.255.0", "gw", "d1", "d2", "1.000Mbps", "1.000Mbps"},
};

class PPPoEStatusTest : public ostrel_test::SimulatorTest
{
};

TEST_F(PPPoEStatusTest, BuildsOneRowPerWanPort)
{
    const std::string guid = load(ostrel_test::Profile("{PP-1}", 126, 0, kSections));
    auto page = ostrel_test::openPage<CPPPoEStatusWidget>(guid, 126, 0);
    // In Warning mode the tester logs a breach of the item model rules and lets the test go on.
    QAbstractItemModelTester tester(page->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_TRUE(page->refreshTimer()->isActive()); // from the moment the page exists
    EXPECT_EQ(page->refreshTimer()->interval(), 10000);
    page->showStatus();
    EXPECT_EQ(ostrel_test::rowsOf(*page->model()), kRows);
    EXPECT_EQ(ostrel_test::headersOf(*page->model()),
              (std::vector<std::string>{"WAN Port", "Connection Status", "Networking Mode", "IP Address", "Subnet Mask",
                                        "Gateway", "Primary DNS", "Secondary DNS", "Uplink Rate", "Downlink Rate"}));
}

TEST_F(PPPoEStatusTest, IdentifiersAndRatesConvertWithoutOverflow)
{
    const struct
    {
        const char* text;
        int value;
    } ids[] = {{"7", 7},
               {" 12", 12},
               {"+3", 3},
               {"-4", -4},
               {"5abc", 5},
               {"abc", 0},
               {"", 0},
               {"99999999999", INT_MAX},
               {"-99999999999", INT_MIN},
               {"999999999999999999999999", INT_MAX}};
    // The longest id does not fit 64 bits either, so the clamp must also hold when the parse
    // itself overflows.
    for (const auto& c : ids)
        EXPECT_EQ(CPPPoEStatusWidget::portIdentifier(c.text), c.value) << c.text;

    // 4294967040 is the largest float below 2^32. UINT_MAX has no exact float and rounds up to
    // 2^32, so a limit check done in float must not let that value through. Converting NaN or an
    // out-of-range float to unsigned is undefined in C++, so those are handled before the cast.
    const struct
    {
        float rate;
        unsigned int value;
    } rates[] = {{1500.9f, 1500u},
                 {0.99f, 0u},
                 {-1.5f, 0u},
                 {4294967040.0f, 4294967040u},
                 {1e12f, UINT_MAX},
                 {std::numeric_limits<float>::quiet_NaN(), 0u},
                 {std::numeric_limits<float>::infinity(), UINT_MAX}};
    for (const auto& c : rates)
        EXPECT_EQ(CPPPoEStatusWidget::rateValue(c.rate), c.value) << c.rate;
}

TEST_F(PPPoEStatusTest, ARefreshKeepsTheOperatorsSort)
{
    const std::string guid = load(ostrel_test::Profile("{PP-2}", 126, 0, kSections));
    auto page = ostrel_test::openPage<CPPPoEStatusWidget>(guid, 126, 0);
    page->showStatus();
    page->proxy()->sort(3, Qt::DescendingOrder); // the operator sorts by IP address
    auto ipColumn = [&] {
        std::vector<std::string> ips;
        for (int r = 0; r < page->proxy()->rowCount(); ++r)
            ips.push_back(page->proxy()->index(r, 3).data().toString().toStdString());
        return ips;
    };
    // Text order, descending: after the shared "ip" the next characters run x, 9, 3, 1, space.
    const std::vector<std::string> sorted = {"ipx", "ip99999999999", "ip3", "ip1", "ip 2"};
    EXPECT_EQ(ipColumn(), sorted);
    // The device reports the ports in another order now.
    m_sim->updateProfile(guid, [](simulator::DeviceProfile& p) {
        std::reverse(p.pppoe->pppoeStatusList.begin(), p.pppoe->pppoeStatusList.end());
    });
    page->showStatus();
    EXPECT_EQ(ostrel_test::rowsOf(*page->model())[0][3], "ip3"); // the source follows the device
    EXPECT_EQ(ipColumn(), sorted);
    EXPECT_EQ(page->proxy()->sortColumn(), 3);
}

TEST_F(PPPoEStatusTest, FailuresKeepTheRowsAndHidingStopsTheRefresh)
{
    const std::string guid = load(ostrel_test::Profile("{PP-3}", 126, 0, kSections));
    auto page = ostrel_test::openPage<CPPPoEStatusWidget>(guid, 126, 0);
    page->showStatus();
    for (const char* line : {kPPPoELine, kBasicLine}) {
        // One request fails at a time, and the control is removed before the next round, so each
        // of the two queries is shown to keep the old rows by itself.
        const int id = m_sim->failRequest(guid, line, 17, 5);
        page->showStatus();
        EXPECT_EQ(ostrel_test::rowsOf(*page->model()), kRows) << line;
        m_sim->removeControl(id);
    }

    page->show();
    page->hide();
    EXPECT_FALSE(page->refreshTimer()->isActive());
    // A hidden page starts its timer again through showStatus, without another show().
    page->showStatus();
    EXPECT_TRUE(page->refreshTimer()->isActive());
}

} // namespace
