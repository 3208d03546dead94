/*
 * Runs VEXNA queries of ParamInterface against a simulated device and checks what goes out, what
 * comes back and what is logged. singleQueries() is the shared table: one test answers each of its
 * queries and compares the request and the log line, another refuses each and compares the error
 * line. The other tests pin down single points: arguments in paths, values adjusted after a reply
 * is read, records filled from a device profile, and broken bodies of up to about 10 MB. The
 * simulator and the log keep their state within a test, so the loops clear what they compare and
 * remove each answer they planted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Protocol/JSONStruct/LogSafeText.h"
#include "SimulatorTest.h"
#include "Vantel/StringUtil.h"
#include "logical/interface/ParamInterface.h"

using ostrel::ParamInterface;
using Vantel::StringUtil::FormatString;

namespace {

// One single-request query as the device sees it and as the log shows it.
struct Query
{
    // Also the exact name of the ParamInterface method, as the log check looks for it in the
    // function recorded with the line.
    const char* name;
    // Returns what the query returned. The lambdas in the table fill a local record and drop it,
    // as the tests that use the table look at the result, the requests and the log alone.
    std::function<bool(const std::string& guid)> call;
    // Compared byte for byte and also used to plant the answer. getSwitchesBasicInfo and
    // getSwitchBasicInfoConfig ask for the same path and differ only in the closing CR LF, so it
    // must stay on the rows that have it.
    std::string line;
    const char* success; // null: nothing logged on success
    // Takes the request line and then the two error numbers, so it needs one %s and two %d in that
    // order.
    const char* failure;
    std::string body; // the request body expected
};

// Builds the same condition on each call. The table calls it for the query and again to render the
// expected body, so the searchID has to be fixed for the two to agree.
Abilex::SwitchesWorkStateSearchCond workStateCond()
{
    Abilex::SwitchesWorkStateSearchCond cond;
    cond.searchID = "{11111111-2222-3333-4444-555555555555}";
    cond.maxResults = 24;
    cond.searchResultPosition = 48;
    return cond;
}

// Serves both sides of setBridgeRegion in the same way: the region that is sent and, through
// createXml(), the body that is expected.
Abilex::CBridgeRegion bridgeRegion()
{
    Abilex::CBridgeRegion region;
    region.region = 7;
    return region;
}

// Holds queries that send one request and read one reply. The texts must match those of the query
// to the letter, down to capitals such as Failed To and Failed to. A new entry also changes the
// count asserted in EachQuerySendsItsLineAndLogsTheReplyBody.
std::vector<Query> singleQueries()
{
    // clang-format off
    return {
        {"getSwitchDeviceStatus",
         [](const std::string& g) { Abilex::DeviceStatus r; return ParamInterface::getSwitchDeviceStatus(r, g); },
         "GET /VEXNA/System/status\r\n", "Get Switch Device Status:[%s].",
         "Failed To Get Switch Device Status:[%s].Error code is %d-%d.", ""},
        {"getSwitchPortBasicList",
         [](const std::string& g) { Abilex::PortBasicList r; return ParamInterface::getSwitchPortBasicList(r, g); },
         "GET /VEXNA/Transfers/Switches/portCfg/portBasic", "Get Switch Port Basic List:[%s].",
         "Failed To Get Switch Port Basic List:[%s].Error code is %d-%d.", ""},
        {"getSwitchPortRateList",
         [](const std::string& g) { Abilex::PortRateList r; return ParamInterface::getSwitchPortRateList(r, g); },
         "GET /VEXNA/Transfers/Switches/portCfg/portRate", "Get Switch Port Rate List:[%s].",
         "Failed to Get Switch Port Rate List:[%s].Error code is %d-%d.", ""},
        {"getSwitchesWorkState",
         [](const std::string& g) { Abilex::SwitchesWorkState r; return ParamInterface::getSwitchesWorkState(r, g); },
         "GET /VEXNA/Transfers/Switches/workState", "Get Switch Work State:[%s].",
         "Failed to Get Switch Work State:[%s].Error code is %d-%d.", ""},
        {"getSwitchesWorkStateEx",
         [](const std::string& g) {
             Abilex::SwitchesWorkStateSearchRes r;
             Abilex::SwitchesWorkStateSearchCond cond = workStateCond();
             return ParamInterface::getSwitchesWorkStateEx(r, cond, g);
         },
         "POST /VEXNA/Transfers/Switches/workState/search", "Get Switch Work StateEx:[%s].",
         "Failed to Get Switch Work StateEx:[%s].Error code is %d-%d.", workStateCond().createXml()},
        {"getSwitchesBasicInfo",
         [](const std::string& g) { Abilex::SwitchesBasicInfo r; return ParamInterface::getSwitchesBasicInfo(r, g); },
         "GET /VEXNA/Transfers/Switches/basicInfo", "Get Switch Basic Info:[%s].",
         "Failed to Get Switch Basic Info:[%s].Error code is %d-%d.", ""},
        {"setSwitchesPortSumClear", [](const std::string& g) { return ParamInterface::setSwitchesPortSumClear(g); },
         "PUT /VEXNA/Transfers/Switches/portSumClear", nullptr,
         "Failed to Get Switch Port Sum Clear:[%s].Error code is %d-%d.", ""},
        {"getNetworkPortWirelessInfo",
         [](const std::string& g) { Abilex::Wireless r; return ParamInterface::getNetworkPortWirelessInfo(r, g, "2"); },
         "GET /VEXNA/System/Network/interfaces/2/wireless", "Get Network Wireless Info:[%s].",
         "Failed to Get Network Wireless Info:[%s].Error code is %d-%d.", ""},
        {"getWirelessTransmissionInfo",
         [](const std::string& g) {
             // The interface is named by a text and not by a number, so wlan0 must turn up in the
             // path as given.
             Abilex::TransmissionList r;
             return ParamInterface::getWirelessTransmissionInfo(r, g, "wlan0");
         },
         "GET /VEXNA/System/Network/interfaces/wlan0/wireless/transmissionList", "Get Wireless Transmission:[%s].",
         "Failed to Get Wireless Transmission:[%s].Error code is %d-%d.", ""},
        {"getFiberConvertSlotList",
         [](const std::string& g) { Abilex::FiberConvertSlotList r; return ParamInterface::getFiberConvertSlotList(r, g); },
         "GET /VEXNA/Transfers/FiberConvert/slot?format=json", "Get Fiber Convert Slot:[%s].",
         "Failed to Get Fiber Convert Slot:[%s].Error code is %d-%d.", ""},
        {"getSwitchesWorkStateSearchAbility",
         [](const std::string& g) {
             Abilex::SwitchesWorkStateSearchCap r;
             return ParamInterface::getSwitchesWorkStateSearchAbility(r, g);
         },
         "GET /VEXNA/Transfers/Switches/workState/search/capabilities\r\n", "Get Switch Workstate Search Ability:[%s].",
         "Failed to Get Switch Workstate Search Ability:[%s].Error code is %d-%d.", ""},
        {"getPortPoeInfoCfgList",
         [](const std::string& g) { Abilex::PortPoeInfoList r; return ParamInterface::getPortPoeInfoCfgList(r, g); },
         "GET /VEXNA/Transfers/Switches/portCfg/portPOEInfo?format=json\r\n", "Get Port Poe InfoCfg List:[%s].",
         "Failed to Get Port Poe InfoCfg List:[%s].Error code is %d-%d.", ""},
        {"getSwitchBasicInfoConfig",
         [](const std::string& g) { Abilex::CSwitchBaseInfo r; return ParamInterface::getSwitchBasicInfoConfig(r, g); },
         "GET /VEXNA/Transfers/Switches/basicInfo\r\n", "Get Switch Basic Info Config:[%s].",
         "Failed to Get Switch Basic Info Config:[%s].Error code is %d-%d.", ""},
        {"getPortPoeInfoListCap",
         [](const std::string& g) { Abilex::PortPoeInfoListCap r; return ParamInterface::getPortPoeInfoListCap(r, g); },
         "GET /VEXNA/Transfers/Switches/portCfg/portPOEInfo/capabilities?format=json\r\n", "Get Poe Info List:[%s].",
         "Failed to Get Poe Info List:[%s].Error code is %d-%d.", ""},
        {"getSwitchSlotInfolList",
         [](const std::string& g) { Abilex::SwitchSlotInfolList r; return ParamInterface::getSwitchSlotInfolList(r, g); },
         "GET /VEXNA/Transfers/Switches/slotInfo?format=json\r\n", "Get Switch Slot Info List:[%s].",
         "Failed to Get Switch Slot Info List:[%s].Error code is %d-%d.", ""},
        {"getSwitchSlotPanelInfo",
         [](const std::string& g) { Abilex::PanelStatus r; return ParamInterface::getSwitchSlotPanelInfo(r, g, 1); },
         "GET /VEXNA/Transfers/Switches/slotInfo/1/panelStatus?format=json", "Get Switch Panel Info List:[%s].",
         "Failed to Get Switch Panel Info List:[%s].Error code is %d-%d.", ""},
        {"getTerminalInfoInfolList",
         [](const std::string& g) { Abilex::TerminalInfoList r; return ParamInterface::getTerminalInfoInfolList(r, g); },
         "GET /VEXNA/Transfers/Routers/deviceInfo?format=json\r\n", "Get Terminal Info List:[%s].",
         "Failed to Get Terminal Info List:[%s].Error code is %d-%d.", ""},
        {"getBssClientInfoList",
         [](const std::string& g) { Abilex::BssClientInfoList r; return ParamInterface::getBssClientInfoList(r, g); },
         "GET /VEXNA/Transfers/AP/bssClientInfo?format=json", "Get Basic Client Info List:[%s].",
         "Failed to Get Basic Client Info List:[%s].Error code is %d-%d.", ""},
        {"getRfParaCfgList",
         [](const std::string& g) { Abilex::RfParaCfgList r; return ParamInterface::getRfParaCfgList(r, g); },
         "GET /VEXNA/System/Network/interfaces/rfParaCfg?format=json", "Get Rf ParamCfg List:[%s].",
         "Failed to Get Rf ParamCfg List:[%s].Error code is %d-%d.", ""},
        {"getBssParaCfg", [](const std::string& g) { Abilex::BssParaCfg r; return ParamInterface::getBssParaCfg(r, g); },
         "GET /VEXNA/System/Network/interfaces/bssParaCfg?format=json", "Get Bss Param Config:[%s].",
         "Failed to Get Bss Param Config:[%s].Error code is %d-%d.", ""},
        {"GetAPGroupBSSList",
         [](const std::string& g) { Abilex::APGroupBSSList r; return ParamInterface::GetAPGroupBSSList(r, g); },
         "GET /VEXNA/System/Network/interfaces/bssParaCfg/APGroup?format=json", "Get Bss Param Config:[%s].",
         "Failed to Get Bss Param Config:[%s].Error code is %d-%d.", ""},
        {"getApGroupList",
         [](const std::string& g) { Abilex::APGroupInfoList r; return ParamInterface::getApGroupList(r, g); },
         "GET /VEXNA/Transfers/AC/APGroup?format=json", "Get Ap Group List:[%s].",
         "Failed to Get Ap Group List:[%s].Error code is %d-%d.", ""},
        {"getPPPoEStatusList",
         [](const std::string& g) { Abilex::PPPoEStatusList r; return ParamInterface::getPPPoEStatusList(r, g); },
         "GET /VEXNA/System/Network/PPPoE/status", "Get Poe Status List:[%s].",
         "Failed to Get Poe Status List:[%s].Error code is %d-%d.", ""},
        {"getBridgeRegion",
         [](const std::string& g) { Abilex::CBridgeRegion r; return ParamInterface::getBridgeRegion(r, g); },
         "GET /VEXNA/System/Network/wirelessServer/Region", "get Bridge Region:[%s].",
         "Failed to get Bridge Region:[%s].Error code is %d-%d.", ""},
        {"setBridgeRegion",
         [](const std::string& g) {
             Abilex::CBridgeRegion region = bridgeRegion();
             Abilex::CBridgeRegionRes r;
             return ParamInterface::setBridgeRegion(region, r, g);
         },
         "PUT /VEXNA/System/Network/wirelessServer/Region", "set Bridge Region:[%s].",
         "Failed to set Bridge Region:[%s].Error code is %d-%d.", bridgeRegion().createXml()},
        {"getBridgeRegionCapabilities",
         [](const std::string& g) {
             Abilex::CBridgeRegionCapabilities r;
             return ParamInterface::getBridgeRegionCapabilities(r, g);
         },
         "GET /VEXNA/System/Network/wirelessServer/RegionCapabilities", "get Bridge Region Capabilities:[%s].",
         "Failed to get Bridge Region Capabilities:[%s].Error code is %d-%d.", ""},
        {"getAcCapabilities",
         [](const std::string& g) { Abilex::AcCapabilities r; return ParamInterface::getAcCapabilities(r, g); },
         "GET /VEXNA/Transfers/AC/capabilities?format=json", "get Ac Capabilities:[%s].",
         "Failed to get Ac Capabilities:[%s].Error code is %d-%d.", ""},
        {"getPortPOEConfiguration",
         [](const std::string& g) {
             // Both log texts of this query equal those of getPortPoeInfoCfgList. On success only
             // the recorded function tells the two apart, on failure the request line does too.
             Abilex::PortPoeConfiguration r;
             return ParamInterface::getPortPOEConfiguration(r, g);
         },
         "GET /VEXNA/System/Network/POE/server?format=json\r\n", "Get Port Poe InfoCfg List:[%s].",
         "Failed to Get Port Poe InfoCfg List:[%s].Error code is %d-%d.", ""},
    };
    // clang-format on
}

// Gives each test a device of its own, added without a profile callback. Tests that need
// particular data in the replies add a second device with one.
class VexnaQueryTest : public ostrel_test::SimulatorTest
{
protected:
    void SetUp() override
    {
        // addDevice comes from the base fixture, so the base is set up first.
        SimulatorTest::SetUp();
        m_guid = addDevice("{vexna-device}");
    }

    std::string m_guid;
};

} // namespace

TEST_F(VexnaQueryTest, EachQuerySendsItsLineAndLogsTheReplyBody)
{
    const std::vector<Query> queries = singleQueries();
    // Keeps a row from being lost unnoticed, as the loop below would pass just as well with fewer
    // rows.
    ASSERT_EQ(queries.size(), 28u);
    for (const Query& q : queries) {
        SCOPED_TRACE(q.name);
        m_sim->clearRequests();
        clearLog();
        // Neither XML nor JSON, yet the query has to return true: success means that the host
        // carried the request, not that the body could be read. The name makes each reply unique,
        // so a line from another query can't match.
        const std::string reply = std::string("reply of ") + q.name;
        const int control = m_sim->answerWith(m_guid, q.line, reply);

        EXPECT_TRUE(q.call(m_guid));

        const std::vector<simulator::RequestRecord> sent = requests(m_guid);
        // Exactly one request may go out, and sent[0] below relies on it.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].kind, simulator::RequestRecord::VEXNA);
        EXPECT_EQ(sent[0].requestLine, q.line); // byte for byte, a closing CR LF included
        EXPECT_EQ(sent[0].body, q.body);
        EXPECT_EQ(sent[0].recvTimeOut, 15000);
        EXPECT_TRUE(errors().empty());
        if (q.success) {
            // Comparing whole vectors checks the number of lines along with their text.
            EXPECT_EQ(infos(), std::vector<std::string>{FormatString(q.success, reply.c_str())});
            // infos() gives message texts only, so the category, file and function come from the
            // full records. Their count also shows that no other level logged anything.
            const std::vector<Vantel::details::LogRecord> lines = records();
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].category, "");
            EXPECT_NE(lines[0].file.find("logical/interface/VEXNAParamInterface"), std::string::npos);
            // The bracket ends the name, so a line from getSwitchesWorkStateEx can't pass for one
            // from getSwitchesWorkState.
            EXPECT_NE(lines[0].function.find(std::string("VEXNAParamInterface::") + q.name + "("), std::string::npos)
                << lines[0].function;
        } else {
            // setSwitchesPortSumClear is the one row that comes here.
            EXPECT_TRUE(infos().empty());
        }
        // A planted answer ends with its round, so it can't reply to a later query.
        m_sim->removeControl(control);
    }
}

// Each row is refused with 17 and a second number of its own, from 101 for the first row to 128
// for the last, so an error line that carries another query's number is noticed. The request line
// is logged with its CR LF where it has one.
TEST_F(VexnaQueryTest, EachRefusedQueryLogsItsLineAndTheHostErrorAndFails)
{
    int code = 100;
    for (const Query& q : singleQueries()) {
        SCOPED_TRACE(q.name);
        clearLog();
        ++code;
        const int control = m_sim->failRequest(m_guid, q.line, 17, code);

        EXPECT_FALSE(q.call(m_guid));

        EXPECT_TRUE(infos().empty());
        EXPECT_EQ(errors(), std::vector<std::string>{FormatString(q.failure, q.line.c_str(), 17, code)});
        m_sim->removeControl(control);
    }
}

TEST_F(VexnaQueryTest, NegativeErrorNumbersAreLoggedWithTheirSign)
{
    // The hyphen between the numbers belongs to the text and the second number brings its own
    // minus sign, so -3 and -40 read as -3--40.
    m_sim->failRequest(m_guid, "GET /VEXNA/Transfers/Switches/workState", -3, -40);
    Abilex::SwitchesWorkState state;
    EXPECT_FALSE(ParamInterface::getSwitchesWorkState(state, m_guid));
    EXPECT_EQ(errors(), std::vector<std::string>{"Failed to Get Switch Work State:[GET "
                                                 "/VEXNA/Transfers/Switches/workState].Error code is -3--40."});
}

TEST_F(VexnaQueryTest, RefusedQueryLeavesTheRecordAndSkipsTheAdjustments)
{
    // Only the device is named, so the match covers each request to it, and this one control
    // refuses the three different queries below.
    simulator::RequestMatch everything;
    everything.deviceGuid = m_guid;
    m_sim->failRequest(everything, 17, 5);

    Abilex::DeviceStatus status;
    // Filled beforehand, so a query that cleared its record before sending would be caught.
    status.runTime = 99;
    status.cpuList.resize(2);
    EXPECT_FALSE(ParamInterface::getSwitchDeviceStatus(status, m_guid));
    EXPECT_EQ(status.runTime, 99u);
    EXPECT_EQ(status.cpuList.size(), 2u);

    Abilex::Wireless wireless;
    // With the unit appended this would turn into 40MHz.
    wireless.channelWidthText = "40";
    EXPECT_FALSE(ParamInterface::getNetworkPortWirelessInfo(wireless, m_guid, "1"));
    EXPECT_EQ(wireless.channelWidthText, "40");

    Abilex::TransmissionList list;
    list.transmissionList.resize(1);
    // Scaled to megabits this would be 8, so the unchanged value shows that a refused query skips
    // the division too.
    list.transmissionList[0].uplinkThroughput = 8e6f;
    EXPECT_FALSE(ParamInterface::getWirelessTransmissionInfo(list, m_guid, "1"));
    EXPECT_EQ(list.transmissionList[0].uplinkThroughput, 8e6f);
}

// Arguments go into the path without escaping: an empty interface name leaves two slashes in a
// row, and blanks and question marks stay as they are. 4294967295 is the largest 32-bit unsigned
// value and would come out as -1 if it were formatted as signed.
TEST_F(VexnaQueryTest, PathsCarryTheirArgumentsVerbatim)
{
    struct Case
    {
        std::function<bool()> call;
        std::string line;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {[&] { Abilex::PanelStatus r; return ParamInterface::getSwitchSlotPanelInfo(r, m_guid, 0); },
         "GET /VEXNA/Transfers/Switches/slotInfo/0/panelStatus?format=json"},
        {[&] { Abilex::PanelStatus r; return ParamInterface::getSwitchSlotPanelInfo(r, m_guid, 12); },
         "GET /VEXNA/Transfers/Switches/slotInfo/12/panelStatus?format=json"},
        {[&] { Abilex::PanelStatus r; return ParamInterface::getSwitchSlotPanelInfo(r, m_guid, 4294967295u); },
         "GET /VEXNA/Transfers/Switches/slotInfo/4294967295/panelStatus?format=json"},
        {[&] { Abilex::Wireless r; return ParamInterface::getNetworkPortWirelessInfo(r, m_guid, ""); },
         "GET /VEXNA/System/Network/interfaces//wireless"},
        {[&] { Abilex::Wireless r; return ParamInterface::getNetworkPortWirelessInfo(r, m_guid, "a b/c?"); },
         "GET /VEXNA/System/Network/interfaces/a b/c?/wireless"},
        {[&] { Abilex::TransmissionList r; return ParamInterface::getWirelessTransmissionInfo(r, m_guid, ""); },
         "GET /VEXNA/System/Network/interfaces//wireless/transmissionList"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each case compares with a single line, so the requests of the case before have to go
        // first.
        m_sim->clearRequests();
        // No answer is planted here; the simulated device replies by itself, and that is enough
        // for the query to succeed.
        EXPECT_TRUE(c.call()) << c.line;
        EXPECT_EQ(requestLines(m_guid), std::vector<std::string>{c.line});
    }
}

// channelWidth keeps the device's own text, and channelWidthText is that text with MHz added: 20
// gives 20MHz, and a missing width gives MHz alone.
TEST_F(VexnaQueryTest, ChannelWidthGetsItsUnit)
{
    // The callback fills the device's profile. The keys of wirelessInterfaces are the interface
    // names that the queries below pass in.
    const std::string guid = addDevice("{bridge}", 0, [](simulator::DeviceProfile& p) {
        Abilex::Wireless reported;
        reported.ssid = "link";
        reported.channelWidth = "20";
        p.wirelessInterfaces["2"] = reported;
        Abilex::Wireless silent; // reports no width
        silent.ssid = "quiet";
        p.wirelessInterfaces["3"] = silent;
    });

    Abilex::Wireless wireless;
    ASSERT_TRUE(ParamInterface::getNetworkPortWirelessInfo(wireless, guid, "2"));
    EXPECT_EQ(wireless.ssid, "link");
    EXPECT_EQ(wireless.channelWidth, "20");
    EXPECT_EQ(wireless.channelWidthText, "20MHz");

    // The record still holds 20MHz at this point, so the result also shows that a new reply
    // replaces the old text and doesn't add to it.
    ASSERT_TRUE(ParamInterface::getNetworkPortWirelessInfo(wireless, guid, "3"));
    EXPECT_EQ(wireless.ssid, "quiet");
    EXPECT_EQ(wireless.channelWidthText, "MHz");

    // Whatever the body holds, the unit is appended once per query.
    m_sim->answerWith(guid, "GET /VEXNA/System/Network/interfaces/9/wireless", "not a document");
    // An unreadable body doesn't keep the old text either: the result is MHz and not staleMHz.
    wireless.channelWidthText = "stale";
    ASSERT_TRUE(ParamInterface::getNetworkPortWirelessInfo(wireless, guid, "9"));
    EXPECT_EQ(wireless.channelWidthText, "MHz");
}

// Both throughputs are divided by 1000000, so 54000000 becomes 54 and 1500000 becomes 1.5. These
// numbers are exact in a float, which lets EXPECT_EQ compare them directly.
TEST_F(VexnaQueryTest, ThroughputsAreScaledToMegabitsAndNothingElse)
{
    const std::string guid = addDevice("{bridge-links}", 0, [](simulator::DeviceProfile& p) {
        Abilex::TransmissionList list;
        Abilex::Transmission a;
        a.id = 7;
        a.macAddress = "00:11:22:33:44:55";
        a.ipAddress = "10.1.1.9";
        a.signalStrength = -61;
        a.noise = -93;
        a.sendRate = 54.0f;
        // The same number as downlinkThroughput below, so scaling one field too many would show.
        a.receiveRate = 1500000.0f;
        a.uplinkThroughput = 54000000.0f;
        a.downlinkThroughput = 1500000.0f;
        a.distance = 2.5f;
        a.onlineTime = 3600;
        // The second entry covers zero and a value below one megabit, and shows that the scaling
        // goes on past the first entry.
        Abilex::Transmission b;
        b.uplinkThroughput = 0.0f;
        b.downlinkThroughput = 999.0f;
        list.transmissionList = {a, b};
        p.transmissions["1"] = list;
    });

    Abilex::TransmissionList list;
    ASSERT_TRUE(ParamInterface::getWirelessTransmissionInfo(list, guid, "1"));
    ASSERT_EQ(list.transmissionList.size(), 2u);
    const Abilex::Transmission& a = list.transmissionList[0];
    EXPECT_EQ(a.uplinkThroughput, 54.0f);
    EXPECT_EQ(a.downlinkThroughput, 1.5f);
    // The rates, the distance and every other field stay as the device sent them.
    EXPECT_EQ(a.sendRate, 54.0f);
    EXPECT_EQ(a.receiveRate, 1500000.0f);
    EXPECT_EQ(a.id, 7);
    EXPECT_EQ(a.macAddress, "00:11:22:33:44:55");
    EXPECT_EQ(a.ipAddress, "10.1.1.9");
    EXPECT_EQ(a.signalStrength, -61);
    EXPECT_EQ(a.noise, -93);
    EXPECT_EQ(a.distance, 2.5f);
    EXPECT_EQ(a.onlineTime, 3600);
    EXPECT_EQ(list.transmissionList[1].uplinkThroughput, 0.0f);
    // 0.000999 has no exact float. The expected value comes from a single-precision division,
    // which a product with 0.000001 need not match to the last bit.
    EXPECT_EQ(list.transmissionList[1].downlinkThroughput, 999.0f / 1000000.0f);
}

// Takes both body formats the whole way round, from a record in the profile through the reply to
// the record that the query fills.
TEST_F(VexnaQueryTest, RepliesFillTheRecordsFromTheProfile)
{
    const std::string guid = addDevice("{switch-with-data}", 0, [](simulator::DeviceProfile& p) {
        Abilex::DeviceStatus status;
        status.runTime = 86461;
        status.cpuList.resize(1);
        status.cpuList[0].cpuUsage = 37;
        p.status = status;
        Abilex::SwitchSlotInfolList slots;
        slots.slotInfos.resize(2);
        slots.slotInfos[0].slotNo = 1;
        slots.slotInfos[0].boardType = "mainBoard";
        slots.slotInfos[0].boardInserted = true;
        // boardInserted is not set for this slot and is expected to come back false.
        slots.slotInfos[1].slotNo = 2;
        slots.slotInfos[1].boardType = "interfaceBoard";
        p.slotInfo = slots;
    });

    Abilex::DeviceStatus status;
    ASSERT_TRUE(ParamInterface::getSwitchDeviceStatus(status, guid)); // XML body
    EXPECT_EQ(status.runTime, 86461u);
    ASSERT_EQ(status.cpuList.size(), 1u);
    EXPECT_EQ(status.cpuList[0].cpuUsage, 37);

    Abilex::SwitchSlotInfolList slots;
    ASSERT_TRUE(ParamInterface::getSwitchSlotInfolList(slots, guid)); // JSON body
    ASSERT_EQ(slots.slotInfos.size(), 2u);
    EXPECT_EQ(slots.slotInfos[0].boardType, "mainBoard");
    EXPECT_TRUE(slots.slotInfos[0].boardInserted);
    EXPECT_EQ(slots.slotInfos[1].slotNo, 2u);
    EXPECT_FALSE(slots.slotInfos[1].boardInserted);
}

TEST_F(VexnaQueryTest, ClearingCountersLogsNothingOnSuccess)
{
    EXPECT_TRUE(ParamInterface::setSwitchesPortSumClear(m_guid));
    EXPECT_EQ(requestLines(m_guid), std::vector<std::string>{"PUT /VEXNA/Transfers/Switches/portSumClear"});
    // Looks at the records of the whole log and not at one level, so a line at another level would
    // fail the test too.
    EXPECT_TRUE(m_log->records().empty());
}

namespace {

// Changes the first match alone, and returns the text as it was when there is none. A missed match
// would leave a body intact that should be broken, so the tests look for the port number, the root
// and the slot fields with ASSERT_NE first.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Builds balanced nesting of at most the given size. With the XML pair, 7 characters a level,
// 10485760 bytes give 1497965 levels and a text of 10485755 bytes; with square brackets they give
// 5242880 levels. open and close must not both be empty, as their joint length is the divisor.
std::string nested(const std::string& open, const std::string& close, std::size_t bytes)
{
    std::string text;
    const std::size_t depth = bytes / (open.size() + close.size());
    // Reserved up front, as the text grows through millions of small appends.
    text.reserve(bytes);
    for (std::size_t i = 0; i < depth; ++i)
        text += open;
    for (std::size_t i = 0; i < depth; ++i)
        text += close;
    return text;
}

constexpr std::size_t kTenMegabytes = 10u * 1024u * 1024u;

} // namespace

// Whatever a device answers, a query the host carried succeeds, logs the body
// and leaves a record that holds only what could be read: never a crash, a
// hang or stale content.
TEST_F(VexnaQueryTest, BrokenXmlBodies)
{
    // Several cases below are edits of this record's rendered body. The first port has number 3,
    // so a number that was read can't be mistaken for the 0 expected of an unreadable one.
    Abilex::SwitchesWorkState good;
    good.portStates.resize(2);
    good.portStates[0].portNo = 3;
    good.portStates[0].linkStatus = "connected";
    good.portStates[1].portNo = 4;
    good.topLeftPort = "portNO1";
    const std::string body = good.render();
    ASSERT_NE(body.find("<portNo>3</portNo>"), std::string::npos) << body;

    // Left without its closing angle bracket, so the match holds even if attributes follow the
    // name.
    const std::string root = std::string("<") + Abilex::SwitchesWorkState::rootName();
    ASSERT_NE(body.find(root), std::string::npos) << body;

    // One text of 10 MB in an otherwise good document. Size alone must not keep a body from being
    // read, so both ports are still expected.
    Abilex::SwitchesWorkState huge = good;
    huge.portStates[0].portName = std::string(kTenMegabytes, 'n');

    struct Case
    {
        const char* name;
        std::string body;
        std::size_t ports;
        // Compared only if ports is not 0, as there is no first entry otherwise.
        int firstPortNo;
    };
    // Damage to the document as a whole, such as a cut in the middle or another root name, gives
    // no ports at all. Damage to one value costs that value alone: for three, or for 99999999999,
    // which is beyond a 32-bit int, portNo reads 0 and both ports stay. In the wrong root case,
    // root.substr(1) drops the opening bracket so that the end tag can be renamed too.
    const std::vector<Case> cases = {
        {"well formed", body, 2, 3},
        {"empty", "", 0, 0},
        {"not xml", "this is not a document", 0, 0},
        {"json instead of xml", "{\"portStates\":[{\"portNo\":3}]}", 0, 0},
        {"truncated", body.substr(0, body.size() / 2), 0, 0},
        {"wrong root", replaced(replaced(body, root, "<Other"), "</" + root.substr(1) + ">", "</Other>"), 0, 0},
        {"wrong types", replaced(body, "<portNo>3</portNo>", "<portNo>three</portNo>"), 2, 0},
        {"number out of range", replaced(body, "<portNo>3</portNo>", "<portNo>99999999999</portNo>"), 2, 0},
        {"10 MB text", huge.render(), 2, 3},
        {"10 MB of nesting", nested("<a>", "</a>", kTenMegabytes), 0, 0},
        {"10 MB of garbage", std::string(kTenMegabytes, '<'), 0, 0},
    };
    const std::string line = "GET /VEXNA/Transfers/Switches/workState";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLog();
        const int control = m_sim->answerWith(m_guid, line, c.body);
        Abilex::SwitchesWorkState state;
        state.portStates.resize(5); // stale content must not survive
        state.topLeftPort = "stale";
        EXPECT_TRUE(ParamInterface::getSwitchesWorkState(state, m_guid));
        // Ends the test on a mismatch, as the first entry is read next.
        ASSERT_EQ(state.portStates.size(), c.ports);
        if (c.ports) {
            EXPECT_EQ(state.portStates[0].portNo, c.firstPortNo);
        }
        // A good body brings portNO1 and a broken one need not bring a text at all, so the check
        // asks only that the old one is gone.
        EXPECT_NE(state.topLeftPort, "stale");
        // The body is logged whole up to the log bound, and cut there with its length.
        const std::vector<std::string> logged = infos();
        ASSERT_EQ(logged.size(), 1u);
        if (c.body.size() <= protocol::kLogTextLimit) {
            EXPECT_EQ(logged[0], "Get Switch Work State:[" + c.body + "].");
        } else {
            // The 100 leaves room for what surrounds the body: 23 characters before it, 31 for a
            // cut mark with an eight-digit length, and 2 at the end make 56.
            EXPECT_LT(logged[0].size(), protocol::kLogTextLimit + 100);
            EXPECT_EQ(logged[0].find("Get Switch Work State:[" + c.body.substr(0, 100)), 0u);
            // The number is the length of the whole body and not of the part kept, 10485760 for
            // the garbage case. The first closing bracket ends the cut mark, the second the one
            // opened before the body.
            EXPECT_NE(logged[0].find("...[cut, " + std::to_string(c.body.size()) + " bytes in all]]."),
                      std::string::npos);
        }
        // The cases share one request line, so each body has to go before the next is planted.
        m_sim->removeControl(control);
    }
}

// The JSON counterpart of the test above. Each body, readable or not, must make the query return
// true, replace the old slots and log one line at Info.
TEST_F(VexnaQueryTest, BrokenJsonBodies)
{
    Abilex::SwitchSlotInfolList good;
    good.slotInfos.resize(2);
    good.slotInfos[0].slotNo = 1;
    good.slotInfos[0].boardInserted = true;
    good.slotInfos[1].slotNo = 2;
    const std::string body = good.render();
    // This piece and the next are replaced below, so they must match the rendered text exactly,
    // with no blank after the colon. Slot 1 comes first and is the only one marked as inserted, so
    // both replacements hit the same slot.
    const std::string slotOne = "\"slotNo\":1";
    const std::string inserted = "\"boardInserted\":true";
    ASSERT_NE(body.find(slotOne), std::string::npos) << body;
    ASSERT_NE(body.find(inserted), std::string::npos) << body;

    // As in the XML test, a single very long text must not cost the slots around it.
    Abilex::SwitchSlotInfolList huge = good;
    huge.slotInfos[0].info = std::string(kTenMegabytes, 'i');

    struct Case
    {
        const char* name;
        std::string body;
        std::size_t slots;
        unsigned int firstSlotNo;
        bool firstInserted;
    };
    // A value of the wrong type falls back alone: one gives slotNo 0 and yes gives boardInserted
    // false, with both slots kept. -1 gives 0 and not 4294967295, and the flag beside it is still
    // read. A body wrapped in an array, or slotInfos holding an object instead of a list, gives no
    // slots.
    const std::vector<Case> cases = {
        {"well formed", body, 2, 1, true},
        {"empty", "", 0, 0, false},
        {"not json", "slotInfos: none", 0, 0, false},
        {"xml instead of json", "<SwitchSlotInfolList><slotInfos/></SwitchSlotInfolList>", 0, 0, false},
        {"truncated", body.substr(0, body.size() / 2), 0, 0, false},
        {"array instead of object", "[" + body + "]", 0, 0, false},
        {"wrong types", replaced(replaced(body, slotOne, "\"slotNo\":\"one\""), inserted, "\"boardInserted\":\"yes\""),
         2, 0, false},
        {"negative for unsigned", replaced(body, slotOne, "\"slotNo\":-1"), 2, 0, true},
        {"list of the wrong type", "{\"slotInfos\":{\"slotNo\":1}}", 0, 0, false},
        {"10 MB text", huge.render(), 2, 1, true},
        {"10 MB of nesting", nested("[", "]", kTenMegabytes), 0, 0, false},
        {"10 MB of garbage", std::string(kTenMegabytes, '{'), 0, 0, false},
    };
    const std::string line = "GET /VEXNA/Transfers/Switches/slotInfo?format=json\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLog();
        const int control = m_sim->answerWith(m_guid, line, c.body);
        Abilex::SwitchSlotInfolList slots;
        // Seven is more than the cases expect, so leftover entries would show in the size.
        slots.slotInfos.resize(7);
        EXPECT_TRUE(ParamInterface::getSwitchSlotInfolList(slots, m_guid));
        ASSERT_EQ(slots.slotInfos.size(), c.slots);
        if (c.slots) {
            EXPECT_EQ(slots.slotInfos[0].slotNo, c.firstSlotNo);
            EXPECT_EQ(slots.slotInfos[0].boardInserted, c.firstInserted);
        }
        // The text and its cut are compared in BrokenXmlBodies. The count is enough here to show
        // that each body, the empty one too, is logged once.
        ASSERT_EQ(infos().size(), 1u);
        m_sim->removeControl(control);
    }
}
