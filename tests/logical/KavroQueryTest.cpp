/*
 * Runs the KAVRO query interface against a simulated device and checks the requests it sends, the
 * records it fills and the messages it logs. A test files a device from a shipped or inline
 * profile, may script answers or refusals by request line, calls the interface directly or through
 * the static facade, and then reads the simulator's request list and the log. Both lists grow
 * during a test, so longer tests empty them with clearAll between steps or expect the sum.
 * Scripted replies stay in force until clearControls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "SimulatorTest.h"
#include "logical/interface/KAVROParamInterface.h"
#include "logical/interface/ParamInterface.h"

using ostrel_test::refusedText;
using ostrel_test::SimulatorTest;

namespace {

class KavroQueryTest : public SimulatorTest
{
protected:
    // GoogleTest builds a new fixture for each test, so nothing held in this object carries over
    // from one test to the next.
    ostrel::KAVROParamInterface m_kavro;
};

// These stay in format form, placeholders included; refusedText turns them into the log lines
// expected after a refusal.
const char* const kPowerFailed = "Failed To Get POEPowerCfg:[%s].Error code is %d-%d.";
const char* const kWorkFailed = "Failed To Get WorkStatus:[%s].Error code is %d-%d.";

} // namespace

TEST_F(KavroQueryTest, DeviceStatusJoinsPowerAndWorkStatus)
{
    // The figures below come from this shipped profile, so a change to the profile has to be
    // matched here.
    const std::string guid = loadShipped("kavro-stack-switch-52.json");
    Abilex::DeviceStatus status;
    ASSERT_TRUE(m_kavro.getSwitchDeviceStatus(status, guid));

    // The qualifier is needed: the new variable is already in scope in its own initializer, so a
    // plain requests(guid) would name the variable and not the fixture's method.
    const auto requests = SimulatorTest::requests(guid);
    ASSERT_EQ(requests.size(), 2u);
    // The order is part of the check: power is asked first, then the work status.
    EXPECT_EQ(requests[0].requestLine, "POE/POEPowerCfg/GET");
    EXPECT_EQ(requests[1].requestLine, "SystemMaintenance/WorkStatus/GET");
    for (const auto& r : requests) {
        EXPECT_EQ(r.body, "");
        EXPECT_EQ(r.recvTimeOut, 5000);
    }

    ASSERT_EQ(status.poeList.size(), 1u);
    EXPECT_FLOAT_EQ(status.poeList[0].usedPower, 182.5f);
    EXPECT_FLOAT_EQ(status.poeList[0].totalPower, 740.0f);
    // 402.3 has no exact float form, so the power values are compared with a float tolerance.
    EXPECT_FLOAT_EQ(status.poeList[0].peakPower, 402.3f);
    ASSERT_EQ(status.memoryList.size(), 2u);
    EXPECT_FLOAT_EQ(status.memoryList[0].memoryUsed, 412.5f);
    EXPECT_FLOAT_EQ(status.memoryList[1].memoryFree, 626.0f);
    ASSERT_EQ(status.cpuList.size(), 2u);
    EXPECT_EQ(status.cpuList[0].cpuUsage, 23);
    EXPECT_EQ(status.cpuList[1].cpuUsage, 31);
    EXPECT_EQ(status.runTime, 1234567u);
    EXPECT_TRUE(errors().empty());
}

TEST_F(KavroQueryTest, DeviceStatusIsTrueWithDefaultsWhenBothRequestsFail)
{
    const std::string guid = addKavroDevice("{kv-status}");
    refuse(guid, "POE/POEPowerCfg/GET");
    refuse(guid, "SystemMaintenance/WorkStatus/GET");

    Abilex::DeviceStatus status;
    // A value other than zero shows that a failed query resets the run time to 0 and does not just
    // leave it alone.
    status.runTime = 42;
    ASSERT_TRUE(m_kavro.getSwitchDeviceStatus(status, guid));
    // The two halves differ on failure: the power list still gets one entry, filled with zeros,
    // while the processor and memory lists stay empty. A caller can tell neither case from the
    // return value, which is true.
    ASSERT_EQ(status.poeList.size(), 1u);
    EXPECT_EQ(status.poeList[0].usedPower, 0.0f);
    EXPECT_EQ(status.poeList[0].totalPower, 0.0f);
    EXPECT_EQ(status.poeList[0].peakPower, 0.0f);
    EXPECT_TRUE(status.cpuList.empty());
    EXPECT_TRUE(status.memoryList.empty());
    EXPECT_EQ(status.runTime, 0u);
    // Each refusal logs its own error, in the order of the requests, although the call as a whole
    // succeeds.
    EXPECT_EQ(errors(), (std::vector<std::string>{refusedText(kPowerFailed), refusedText(kWorkFailed)}));
}

TEST_F(KavroQueryTest, DeviceStatusClampsRunTimeAndReadsTheReusedReply)
{
    const std::string guid = addKavroDevice("{kv-status-2}");
    // The work status is read from the reply record as the second request
    // left it: a refused request leaves the power body in it.
    answer(guid, "POE/POEPowerCfg/GET", R"({"usedPower": 5, "totalPower": 1e300, "runTime": 9e12})");
    refuse(guid, "SystemMaintenance/WorkStatus/GET");
    Abilex::DeviceStatus status;
    ASSERT_TRUE(m_kavro.getSwitchDeviceStatus(status, guid));
    ASSERT_EQ(status.poeList.size(), 1u);
    EXPECT_EQ(status.poeList[0].usedPower, 5.0f);
    EXPECT_GT(status.poeList[0].totalPower, 3.0e38f); // held at the largest float, not undefined
    // The run time in the power body, 9e12, is above UINT_MAX, 4294967295, and is held there. If
    // the reply record were emptied between the requests, this would read 0, as in the test above.
    EXPECT_EQ(status.runTime, UINT_MAX);
    EXPECT_EQ(errors(), std::vector<std::string>{refusedText(kWorkFailed)});
}

TEST_F(KavroQueryTest, UnansweredOperationsSendNothingAndKeepTheirRecords)
{
    const std::string guid = loadShipped("kavro-stack-switch-52.json");
    // The calls go through the base type, as code that knows only the common interface would make
    // them.
    ostrel::ParamInterfaceCom& api = m_kavro;

    Abilex::PortBasicList basic;
    // The records start with sizes and texts that differ from their defaults, such as one element
    // here and two in the rates, so that a call which cleared or filled them would be noticed
    // below.
    basic.portBasicList.resize(1);
    Abilex::PortRateList rates;
    rates.portRateList.resize(2);
    Abilex::SwitchesWorkStateSearchRes page;
    page.responseStatus = "keep";
    Abilex::SwitchesWorkStateSearchCond cond;
    Abilex::SwitchesBasicInfo basicInfo;
    basicInfo.model = "keep";
    Abilex::FiberConvertSlotList fiber;
    Abilex::SwitchesWorkStateSearchCap cap;
    cap.maxResults = 7;
    Abilex::PortPoeInfoList poeCfg;
    Abilex::PortPoeInfoListCap poeCap;
    Abilex::TerminalInfoList terminals;
    Abilex::BssClientInfoList clients;
    Abilex::RfParaCfgList rf;
    Abilex::BssParaCfg bss;
    Abilex::APGroupBSSList groups;
    Abilex::ApInfoList aps;
    Abilex::AcTerminalInfoList acTerminals;
    Abilex::APGroupInfoList groupInfo;
    Abilex::PPPoEStatusList pppoe;
    Abilex::AcCapabilities ac;
    Abilex::PortPoeConfiguration poeConfig;
    poeConfig.powerMode = "keep";

    // True means here that nothing went wrong, not that the record holds data from the device. The
    // checks after the calls show that no request was sent and no message of any level was logged.
    EXPECT_TRUE(api.getSwitchPortBasicList(basic, guid));
    EXPECT_TRUE(api.getSwitchPortRateList(rates, guid));
    EXPECT_TRUE(api.getSwitchesWorkStateEx(page, cond, guid));
    EXPECT_TRUE(api.getSwitchesBasicInfo(basicInfo, guid));
    EXPECT_TRUE(api.getFiberConvertSlotList(fiber, guid));
    EXPECT_TRUE(api.getSwitchesWorkStateSearchAbility(cap, guid));
    EXPECT_TRUE(api.getPortPoeInfoCfgList(poeCfg, guid));
    EXPECT_TRUE(api.getPortPoeInfoListCap(poeCap, guid));
    EXPECT_TRUE(api.getTerminalInfoInfolList(terminals, guid));
    EXPECT_TRUE(api.getBssClientInfoList(clients, guid));
    EXPECT_TRUE(api.getRfParaCfgList(rf, guid));
    EXPECT_TRUE(api.getBssParaCfg(bss, guid));
    EXPECT_TRUE(api.GetAPGroupBSSList(groups, guid));
    EXPECT_TRUE(api.PostBssParaCfg(bss, guid, "condition"));
    EXPECT_TRUE(api.PostAPGroupBssParaCfg(groups, guid));
    EXPECT_TRUE(api.getApInfoList(aps, guid));
    EXPECT_TRUE(api.getApTerminalInfoList(acTerminals, guid));
    EXPECT_TRUE(api.getApGroupList(groupInfo, guid));
    EXPECT_TRUE(api.getPPPoEStatusList(pppoe, guid));
    EXPECT_TRUE(api.getAcCapabilities(ac, guid));
    EXPECT_TRUE(api.getPortPOEConfiguration(poeConfig, guid));

    EXPECT_TRUE(requests(guid).empty());
    EXPECT_TRUE(m_log->messages().empty());
    EXPECT_EQ(basic.portBasicList.size(), 1u);
    EXPECT_EQ(rates.portRateList.size(), 2u);
    EXPECT_EQ(page.responseStatus, "keep");
    EXPECT_EQ(basicInfo.model, "keep");
    EXPECT_EQ(cap.maxResults, 7);
    EXPECT_TRUE(aps.apInfoList.empty());
    EXPECT_EQ(poeConfig.powerMode, "keep");
}

TEST_F(KavroQueryTest, BasicInfoCopiesOnlyTheModel)
{
    const std::string guid = loadShipped("kavro-stack-switch-52.json");
    Abilex::CSwitchBaseInfo info;
    // The device name is set beforehand to show that the call touches the model and leaves the
    // rest of the record to the caller.
    info.deviceName = "kept";
    ASSERT_TRUE(m_kavro.getSwitchBasicInfoConfig(info, guid));
    EXPECT_EQ(requestLines(guid), std::vector<std::string>{"InfoMgr/DeviceDescription/GET"});
    EXPECT_EQ(info.model, "KV-S52X");
    EXPECT_EQ(info.deviceName, "kept");
    EXPECT_TRUE(m_log->messages().empty()); // nothing on success

    // A body that is no JSON: true, and the model text becomes empty.
    answer(guid, "InfoMgr/DeviceDescription/GET", "<html>busy</html>");
    // An unreadable body is not a failure: the call succeeds and overwrites the model "KV-S52X"
    // with an empty text. Only a refused request, tested next, returns false and keeps the old
    // value.
    ASSERT_TRUE(m_kavro.getSwitchBasicInfoConfig(info, guid));
    EXPECT_EQ(info.model, "");

    // Takes away the scripted HTML answer, so that the refusal is the only rule left for this
    // request.
    m_sim->clearControls();
    refuse(guid, "InfoMgr/DeviceDescription/GET");
    // The step before left the model empty, so it needs a recognisable text again to prove that a
    // refusal does not change it.
    info.model = "before";
    EXPECT_FALSE(m_kavro.getSwitchBasicInfoConfig(info, guid));
    EXPECT_EQ(info.model, "before");
    // The log was not emptied since the start of the test, so the single entry also shows that the
    // HTML body raised no error.
    EXPECT_EQ(errors(), std::vector<std::string>{
                            refusedText("Failed to Get Switch Basic Info Config:[%s].Error code is %d-%d.")});
}

TEST_F(KavroQueryTest, ClearingCountersResetsTheDevice)
{
    const std::string guid = loadShipped("kavro-bridge.json");
    Abilex::SwitchesWorkState before;
    ASSERT_TRUE(m_kavro.getSearchPortStatistics(before, guid));
    ASSERT_EQ(before.portStates.size(), 2u);
    // Byte counters are carried as text. This one exceeds 4294967295, so it would not fit in 32
    // bits.
    EXPECT_EQ(before.portStates[0].sendBytes, "8812093312");
    // Drops the request made by the first reading, so that the list below holds the reset alone.
    clearAll();

    ASSERT_TRUE(m_kavro.setSwitchesPortSumClear(guid));
    const auto requests = SimulatorTest::requests(guid);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine, "PortMgr/ResetAllPortStatistics/OPERATE");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_TRUE(m_log->messages().empty());

    Abilex::SwitchesWorkState after;
    // Reading again goes back to the simulated device, which has to have carried out the reset for
    // the counters to be zero.
    ASSERT_TRUE(m_kavro.getSearchPortStatistics(after, guid));
    ASSERT_EQ(after.portStates.size(), 2u);
    EXPECT_EQ(after.portStates[0].sendBytes, "0");
    // Rates are texts with six decimals, so a zero rate reads "0.000000" where a zero byte counter
    // reads "0".
    EXPECT_EQ(after.portStates[0].sendRate, "0.000000");

    // Whatever the device answers counts; only a refusal fails.
    answer(guid, "PortMgr/ResetAllPortStatistics/OPERATE", "not json at all");
    EXPECT_TRUE(m_kavro.setSwitchesPortSumClear(guid));
    m_sim->clearControls();
    refuse(guid, "PortMgr/ResetAllPortStatistics/OPERATE");
    EXPECT_FALSE(m_kavro.setSwitchesPortSumClear(guid));
    // One entry for three resets: neither the successful one nor the one answered with plain text
    // logs an error.
    EXPECT_EQ(errors(),
              std::vector<std::string>{refusedText("Failed To Reset All Port Statistics:[%s].Error code is %d-%d.")});
}

// ---------------------------------------------------------------- radio ports

TEST_F(KavroQueryTest, WirelessInfoTakesTheLastMatchOfTheCard)
{
    // The reply below has two elements for card 2, with ids 20 and 21, between elements of other
    // cards. This tells taking the last match apart from taking the first match or the last
    // element.
    const std::string guid = addKavroDevice("{kv-radio}");
    const std::string body = R"({"WirelessConfigList": [
        {"networkCardID": 1, "id": 10, "role": "computerRoom", "wirelessStandard": "BGN11", "SSID": "one"},
        {"networkCardID": 2, "id": 20, "role": "monitorTerminal", "wirelessStandard": "AGN11", "SSID": "two-a",
         "securityMode": "none", "channelWidth": "40", "channelFrequency": "5180", "transmitPower": 17},
        {"networkCardID": 2, "id": 21, "role": "centralTerminal", "wirelessStandard": "AC11", "SSID": "two-b",
         "securityMode": "WPA2-personal", "channelWidth": "80", "channelFrequency": "5805", "transmitPower": -1},
        {"networkCardID": 3, "id": 30, "SSID": "three"}]})";
    answer(guid, "WIFIMgr/WirelessConfigList/GET", body);

    Abilex::Wireless wireless;
    ASSERT_TRUE(m_kavro.getNetworkPortWirelessInfo(wireless, guid, "2"));
    // Both elements of card 2 are applied in turn, so the later one, id 21, decides the fields
    // checked here.
    EXPECT_EQ(wireless.id, 21);
    EXPECT_EQ(wireless.workScene, "centralTerminal");
    // The standard is translated, AC11 to 802.11ac, while the role above is passed on unchanged.
    EXPECT_EQ(wireless.wirelessMode, "802.11ac");
    EXPECT_EQ(wireless.ssid, "two-b");
    EXPECT_EQ(wireless.securityMode, "WPA2-personal");
    EXPECT_EQ(wireless.channelWidth, "80");
    // The one channel width of the reply fills two fields of the record.
    EXPECT_EQ(wireless.channelWidthText, "80");
    EXPECT_EQ(wireless.channelFrequency, "5805");
    // A negative power is passed through as it is, not clamped to 0.
    EXPECT_EQ(wireless.transmitPower, -1);
    EXPECT_EQ(requestLines(guid), std::vector<std::string>{"WIFIMgr/WirelessConfigList/GET"});
    // A successful query logs the complete reply body at info level, so the expected text is built
    // from the same string that was scripted.
    EXPECT_EQ(infos(), std::vector<std::string>{"GET WirelessConfigList:[" + body + "]."});

    // No element for the card: true and nothing changes.
    Abilex::Wireless untouched;
    untouched.ssid = "mine";
    // True does not mean that the card was found. A caller has to see from the record itself
    // whether anything was filled in.
    ASSERT_TRUE(m_kavro.getNetworkPortWirelessInfo(untouched, guid, "4"));
    EXPECT_EQ(untouched.ssid, "mine");
    EXPECT_EQ(untouched.id, 0);
}

TEST_F(KavroQueryTest, WirelessStandardCodes)
{
    struct Case
    {
        const char* code;
        const char* text; // the standard text afterwards
    };
    // Codes must match exactly, including case and blanks: "AC11" is translated, but "ac11" and
    // "AC11 " are unknown and leave the earlier text in place.
    const std::vector<Case> cases = {
        {"BGN11", "802.11bgn"}, {"AGN11", "802.11agn"}, {"AC11", "802.11ac"},
        {"ac11", "previous"},   {"AC11 ", "previous"},  {"", "previous"},
    };
    const std::string guid = addKavroDevice("{kv-standards}");
    for (const Case& c : cases) {
        // Removes the answer of the round before, so that each round is served its own code.
        m_sim->clearControls();
        answer(guid, "WIFIMgr/WirelessConfigList/GET",
               std::string(R"({"WirelessConfigList": [{"networkCardID": 1, "wirelessStandard": ")") + c.code + "\"}]}");
        Abilex::Wireless wireless;
        // The preset text makes an unknown code visible: the field keeps "previous" and is not
        // emptied.
        wireless.wirelessMode = "previous";
        ASSERT_TRUE(m_kavro.getNetworkPortWirelessInfo(wireless, guid, "1")) << c.code;
        EXPECT_EQ(wireless.wirelessMode, c.text) << "code [" << c.code << "]";
    }
}

TEST_F(KavroQueryTest, CardIdentifierTexts)
{
    struct Case
    {
        const char* cardId;
        bool valid;
        int cardNo;
    };
    // The text is read as std::stoi reads it: leading blanks and a plus sign are accepted and
    // anything after the digits is ignored, so "2abc" gives 2. Text without leading digits is
    // rejected, and so is a number outside the int range: 2147483647 passes, 2147483648 does not.
    // There is no check for a sensible card number, so -1 passes too.
    const std::vector<Case> cases = {
        {"2", true, 2},           {"  2", true, 2},          {"+2", true, 2},
        {"2abc", true, 2},        {"-1", true, -1},          {"2147483647", true, 2147483647},
        {"", false, 0},           {"abc", false, 0},         {"wlan0", false, 0},
        {"2147483648", false, 0}, {"-2147483649", false, 0}, {"99999999999999999999", false, 0},
    };
    const std::string guid = loadShipped("kavro-bridge.json");
    for (const Case& c : cases) {
        // The counts below, two requests or two errors, hold for one round only, so both lists are
        // emptied first.
        clearAll();
        Abilex::TransmissionList list;
        Abilex::Wireless wireless;
        // Both operations take the same kind of identifier and have to agree on it. This one must
        // run first, because the body check below looks at the first request.
        const bool transmissions = m_kavro.getWirelessTransmissionInfo(list, guid, c.cardId);
        const bool info = m_kavro.getNetworkPortWirelessInfo(wireless, guid, c.cardId);
        EXPECT_EQ(transmissions, c.valid) << c.cardId;
        EXPECT_EQ(info, c.valid) << c.cardId;
        if (c.valid) {
            const auto requests = SimulatorTest::requests(guid);
            ASSERT_EQ(requests.size(), 2u);
            // The body is compared byte for byte, tabs and line breaks included. It carries the
            // parsed number, so both "+2" and "2abc" are sent as 2.
            EXPECT_EQ(requests[0].body, "{\n\t\"networkCardID\":\t" + std::to_string(c.cardNo) + "\n}");
        } else {
            // Rejected before anything is sent.
            EXPECT_TRUE(requests(guid).empty()) << c.cardId;
            const std::string text = std::string("Invalid network card ID:[") + c.cardId + "].";
            // One error from each operation, quoting the identifier as it was given.
            EXPECT_EQ(errors(), (std::vector<std::string>{text, text}));
        }
    }
}

TEST_F(KavroQueryTest, TransmissionsAreConvertedAndAppended)
{
    const std::string guid = loadShipped("kavro-bridge.json");
    Abilex::TransmissionList list;
    // The list starts with one element to show that results are added behind it: one earlier plus
    // one from the device makes the two expected below. A caller that reuses a list has to empty
    // it first.
    list.transmissionList.resize(1);
    list.transmissionList[0].macAddress = "earlier";
    ASSERT_TRUE(m_kavro.getWirelessTransmissionInfo(list, guid, "1"));
    const auto requests = SimulatorTest::requests(guid);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine, "WIFIMgr/GetWiFiTransmissionStatusList/OPERATE");
    EXPECT_EQ(requests[0].body, "{\n\t\"networkCardID\":\t1\n}");
    EXPECT_TRUE(m_log->messages().empty());

    ASSERT_EQ(list.transmissionList.size(), 2u);
    EXPECT_EQ(list.transmissionList[0].macAddress, "earlier");
    const Abilex::Transmission& t = list.transmissionList[1];
    EXPECT_EQ(t.id, 1);
    EXPECT_EQ(t.macAddress, "5c:3e:08:00:01:15");
    EXPECT_EQ(t.ipAddress, "10.10.3.15");
    EXPECT_EQ(t.signalStrength, -48);
    EXPECT_EQ(t.noise, -95);
    EXPECT_FLOAT_EQ(t.sendRate, 866.0f);
    EXPECT_FLOAT_EQ(t.receiveRate, 780.0f);
    EXPECT_FLOAT_EQ(t.uplinkThroughput, 312000000.0f); // not scaled on this side
    EXPECT_FLOAT_EQ(t.downlinkThroughput, 298000000.0f);
    // The duration is in seconds: 93784 is 1 day, 2 hours, 3 minutes and 4 seconds.
    EXPECT_EQ(t.onlineTime, 93784);
    EXPECT_FLOAT_EQ(t.distance, 1.25f);
}

TEST_F(KavroQueryTest, TransmissionDurationsAreTruncatedWithinTheIntRange)
{
    struct Case
    {
        // Put into the reply without added quotes, so "59.9" arrives as a JSON number, while the
        // entry with its own quotes arrives as a JSON string.
        const char* duration;
        int seconds;
    };
    // Fractions are cut towards zero: 59.9 becomes 59, and -3.9 becomes -3, not -4. Values beyond
    // the int range are held at its ends, as converting them directly would be undefined in C++,
    // and a value that is no number counts as 0.
    const std::vector<Case> cases = {
        {"59.9", 59}, {"-3.9", -3}, {"2147483647", INT_MAX}, {"1e12", INT_MAX}, {"-1e12", INT_MIN}, {"\"x\"", 0},
    };
    const std::string guid = addKavroDevice("{kv-durations}");
    for (const Case& c : cases) {
        m_sim->clearControls();
        answer(guid, "WIFIMgr/GetWiFiTransmissionStatusList/OPERATE",
               std::string(R"({"WiFiTransmissionStatusList": [{"onlineDuration": )") + c.duration + "}]}");
        Abilex::TransmissionList list;
        ASSERT_TRUE(m_kavro.getWirelessTransmissionInfo(list, guid, "1"));
        ASSERT_EQ(list.transmissionList.size(), 1u);
        EXPECT_EQ(list.transmissionList[0].onlineTime, c.seconds) << c.duration;
    }
}

TEST_F(KavroQueryTest, RefusedRadioQueriesFailWithTheirTexts)
{
    const std::string guid = loadShipped("kavro-bridge.json");
    refuse(guid, "");
    Abilex::Wireless wireless;
    Abilex::TransmissionList list;
    EXPECT_FALSE(m_kavro.getNetworkPortWirelessInfo(wireless, guid, "1"));
    EXPECT_FALSE(m_kavro.getWirelessTransmissionInfo(list, guid, "1"));
    // A refusal adds no element, not even an empty one, to the list.
    EXPECT_TRUE(list.transmissionList.empty());
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            refusedText("Failed To Get WirelessConfigList:[%s].Error code is %d-%d."),
                            refusedText("Failed To GetWiFiTransmissionStatusList:[%s].Error code is %d-%d.")}));
}

// ---------------------------------------------------------------- region

TEST_F(KavroQueryTest, RegionCapabilitiesGetAndSet)
{
    const std::string guid = loadShipped("kavro-bridge.json");
    Abilex::CBridgeRegionCapabilities caps;
    // The value 99, which is not among those of the device, shows that the capabilities are added
    // to the list and do not replace it.
    caps.regionList = {99};
    ASSERT_TRUE(m_kavro.getBridgeRegionCapabilities(caps, guid));
    EXPECT_EQ(caps.regionList, (std::vector<int>{99, 0, 1, 2, 3, 5}));
    auto requests = SimulatorTest::requests(guid);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine, "DynamicCapability/GetFunctions/OPERATE");
    // The capability query is a general one; the body names the module whose functions are wanted.
    EXPECT_EQ(requests[0].body, "{\n\t\"identifier\":\t\"WIFIMgr\"\n}");
    clearAll();

    Abilex::CBridgeRegion region;
    // Reading the region takes two requests: the capabilities are asked first, and the region
    // follows only if they are usable. RegionFailures covers the case where they are not.
    ASSERT_TRUE(m_kavro.getBridgeRegion(region, guid));
    EXPECT_EQ(region.region, 1);
    EXPECT_EQ(requestLines(guid),
              (std::vector<std::string>{"DynamicCapability/GetFunctions/OPERATE", "WIFIMgr/WiFiRegionParams/GET"}));
    clearAll();

    Abilex::CBridgeRegion wanted;
    wanted.region = 3;
    Abilex::CBridgeRegionRes result;
    // The result record is not filled even on success, so the return value is the only sign of the
    // outcome.
    result.statusString = "untouched";
    ASSERT_TRUE(m_kavro.setBridgeRegion(wanted, result, guid));
    EXPECT_EQ(result.statusString, "untouched");
    requests = SimulatorTest::requests(guid);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine, "WIFIMgr/WiFiRegionParams/SET");
    EXPECT_EQ(requests[0].body, "{\n\t\"region\":\t3\n}");

    // The device remembers the new region: the same reading gave 1 before and gives 3 now.
    ASSERT_TRUE(m_kavro.getBridgeRegion(region, guid));
    EXPECT_EQ(region.region, 3);
    EXPECT_TRUE(m_log->messages().empty());
}

TEST_F(KavroQueryTest, RegionFailures)
{
    const std::string guid = loadShipped("kavro-bridge.json");

    // An empty capability list: false, and the region itself is not asked.
    answer(guid, "DynamicCapability/GetFunctions/OPERATE", R"({"WiFiRegionParams": {"props": {"regionList": []}}})");
    Abilex::CBridgeRegionCapabilities caps;
    EXPECT_FALSE(m_kavro.getBridgeRegionCapabilities(caps, guid));
    Abilex::CBridgeRegion region;
    // This value must outlast each failed reading below, which shows that the record is written
    // only on success.
    region.region = 77;
    EXPECT_FALSE(m_kavro.getBridgeRegion(region, guid));
    EXPECT_EQ(region.region, 77);
    // There is one capability query for each of the two calls and no WiFiRegionParams/GET, so the
    // second call stopped after its first step.
    EXPECT_EQ(requestLines(guid), (std::vector<std::string>{"DynamicCapability/GetFunctions/OPERATE",
                                                            "DynamicCapability/GetFunctions/OPERATE"}));

    // A capability reply that is no JSON, or empty.
    for (const char* body : {"<error/>", ""}) {
        m_sim->clearControls();
        answer(guid, "DynamicCapability/GetFunctions/OPERATE", body);
        EXPECT_FALSE(m_kavro.getBridgeRegionCapabilities(caps, guid)) << body;
    }
    // The same list went through three failed calls, and none of them added to it.
    EXPECT_TRUE(caps.regionList.empty());

    // A region reply that is no JSON.
    m_sim->clearControls();
    // With the controls cleared, the shipped capability answer is back, so this call passes its
    // first step and fails on the region reply itself.
    answer(guid, "WIFIMgr/WiFiRegionParams/GET", "{broken");
    EXPECT_FALSE(m_kavro.getBridgeRegion(region, guid));
    EXPECT_EQ(region.region, 77);

    // Refused requests, each with its text.
    m_sim->clearControls();
    // The expected errors below are those of the three refusals only, so anything logged by the
    // earlier steps is dropped.
    m_log->clear();
    refuse(guid, "WIFIMgr/WiFiRegionParams/GET");
    refuse(guid, "WIFIMgr/WiFiRegionParams/SET");
    Abilex::CBridgeRegionRes result;
    EXPECT_FALSE(m_kavro.getBridgeRegion(region, guid));
    EXPECT_FALSE(m_kavro.setBridgeRegion(region, result, guid));
    // This refusal is set last on purpose. Set earlier, it would stop getBridgeRegion at the
    // capability query, and the refusal of the region request would never be reached.
    refuse(guid, "DynamicCapability/GetFunctions/OPERATE");
    EXPECT_FALSE(m_kavro.getBridgeRegionCapabilities(caps, guid));
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            refusedText("Failed to get Bridge Region:[%s].Error code is %d-%d."),
                            refusedText("Failed to set Bridge Region:[%s].Error code is %d-%d."),
                            refusedText("Failed to get Bridge Region Capabilities:[%s].Error code is %d-%d.")}));
}

// ---------------------------------------------------------------- facade

TEST_F(KavroQueryTest, FacadeRoutesProtocolEightHere)
{
    const std::string kavroGuid = loadShipped("kavro-stack-switch-52.json");
    // The last argument is the protocol number. With 0 in place of 8, the facade routes the same
    // calls for this device to the other side.
    const std::string vexnaGuid = addKavroDevice("{kv-vexna}", "{}", 0);

    Abilex::SwitchesWorkState state;
    ASSERT_TRUE(ostrel::ParamInterface::getSwitchesWorkState(state, kavroGuid));
    EXPECT_EQ(state.portStates.size(), 52u);
    // The number of searches is left open, but each of them must be a KAVRO request with this one
    // triple.
    for (const auto& r : requests(kavroGuid)) {
        EXPECT_EQ(r.kind, simulator::RequestRecord::KAVRO);
        EXPECT_EQ(r.requestLine, "PortMgr/SearchPortStatus/OPERATE");
    }

    Abilex::SwitchesWorkState vexna;
    // The return value is not looked at: the profile holds no port data, and only the route of the
    // request matters here.
    ostrel::ParamInterface::getSwitchesWorkState(vexna, vexnaGuid);
    const auto vexnaRequests = requests(vexnaGuid);
    ASSERT_EQ(vexnaRequests.size(), 1u);
    EXPECT_EQ(vexnaRequests[0].kind, simulator::RequestRecord::VEXNA);

    // The statistics search is answered for the KAVRO device only.
    Abilex::SwitchesWorkState counters;
    EXPECT_TRUE(ostrel::ParamInterface::getSearchPortStatistics(counters, vexnaGuid));
    EXPECT_TRUE(counters.portStates.empty());
    // Still the one request from the work state query above, so the statistics call succeeded
    // without asking the device.
    EXPECT_EQ(requests(vexnaGuid).size(), 1u);
    // The record is used again, which is fine because the call before left it empty: all 52 states
    // come from this call.
    EXPECT_TRUE(ostrel::ParamInterface::getSearchPortStatistics(counters, kavroGuid));
    EXPECT_EQ(counters.portStates.size(), 52u);
}

// The thirteen operations that KAVRO answers, each through the static facade
// on a shipped KAVRO device: each succeeds, fills its record from the device
// and asks the device exactly the triples of its operation, in this order.
TEST_F(KavroQueryTest, TheThirteenAnsweredOperationsThroughTheFacade)
{
    using ostrel::ParamInterface;
    const std::string stack = loadShipped("kavro-stack-switch-52.json");
    const std::string bridge = loadShipped("kavro-bridge.json");
    const char* const functions = "DynamicCapability/GetFunctions/OPERATE";
    struct Operation
    {
        int number;
        // A reference to one of the two guid strings above, which therefore have to outlive the
        // table.
        const std::string& guid;
        std::function<bool(std::string& filled)> call; // sets what the record shows
        std::string filled;
        std::vector<std::string> triples; // distinct, in order of first request
    };
    // The order of the entries matters, because they share two devices that keep their state.
    // Operation 7 clears the counters that operation 32 then reads as 0, and operation 28 has to
    // read region 1 before operation 29 sets it to 3. The numbers only label failures.
    const std::vector<Operation> operations = {
        {1,
         stack,
         [&](std::string& f) {
             Abilex::DeviceStatus s;
             const bool ok = ParamInterface::getSwitchDeviceStatus(s, stack);
             f = std::to_string(s.runTime) + " cpu " + std::to_string(s.cpuList.size());
             return ok;
         },
         "1234567 cpu 2",
         {"POE/POEPowerCfg/GET", "SystemMaintenance/WorkStatus/GET"}},
        {4,
         stack,
         [&](std::string& f) {
             Abilex::SwitchesWorkState s;
             const bool ok = ParamInterface::getSwitchesWorkState(s, stack);
             // at(0) throws on an empty list, which GoogleTest reports as a failure of this test;
             // an index in brackets would be undefined behaviour.
             f = std::to_string(s.portStates.size()) + " " + s.portStates.at(0).portName;
             return ok;
         },
         "52 GE1/0/1",
         {"PortMgr/SearchPortStatus/OPERATE"}},
        {7,
         stack,
         [&](std::string& f) {
             // The operation has no record to fill, so a fixed mark stands for it.
             f = "-";
             return ParamInterface::setSwitchesPortSumClear(stack);
         },
         "-",
         {"PortMgr/ResetAllPortStatistics/OPERATE"}},
        {8,
         bridge,
         [&](std::string& f) {
             Abilex::Wireless w;
             const bool ok = ParamInterface::getNetworkPortWirelessInfo(w, bridge, "1");
             f = w.ssid + " " + w.wirelessMode;
             return ok;
         },
         "KV-Bridge-5G-01 802.11ac",
         {"WIFIMgr/WirelessConfigList/GET"}},
        {9,
         bridge,
         [&](std::string& f) {
             Abilex::TransmissionList t;
             const bool ok = ParamInterface::getWirelessTransmissionInfo(t, bridge, "1");
             f = std::to_string(t.transmissionList.size()) + " " + t.transmissionList.at(0).ipAddress;
             return ok;
         },
         "1 10.10.3.15",
         {"WIFIMgr/GetWiFiTransmissionStatusList/OPERATE"}},
        {13,
         stack,
         [&](std::string& f) {
             Abilex::CSwitchBaseInfo i;
             const bool ok = ParamInterface::getSwitchBasicInfoConfig(i, stack);
             f = i.model;
             return ok;
         },
         "KV-S52X",
         {"InfoMgr/DeviceDescription/GET"}},
        {15,
         stack,
         [&](std::string& f) {
             Abilex::SwitchSlotInfolList l;
             const bool ok = ParamInterface::getSwitchSlotInfolList(l, stack);
             f = std::to_string(l.slotInfos.size()) + " " + l.slotInfos.at(0).role;
             return ok;
         },
         "2 master",
         {"PortMgr/GetSlotInfo/OPERATE"}},
        {16,
         stack,
         [&](std::string& f) {
             Abilex::PanelStatus p;
             const bool ok = ParamInterface::getSwitchSlotPanelInfo(p, stack, 1);
             f = std::to_string(p.panelWidth) + "x" + std::to_string(p.panelHeight);
             return ok;
         },
         "560x90",
         {"PortMgr/SearchSlotPanelStatus/OPERATE"}},
        {28,
         bridge,
         [&](std::string& f) {
             Abilex::CBridgeRegion r;
             const bool ok = ParamInterface::getBridgeRegion(r, bridge);
             f = std::to_string(r.region);
             return ok;
         },
         "1",
         {functions, "WIFIMgr/WiFiRegionParams/GET"}},
        {29,
         bridge,
         [&](std::string& f) {
             Abilex::CBridgeRegion r;
             r.region = 3;
             Abilex::CBridgeRegionRes result;
             f = "-";
             return ParamInterface::setBridgeRegion(r, result, bridge);
         },
         "-",
         {"WIFIMgr/WiFiRegionParams/SET"}},
        {30,
         bridge,
         [&](std::string& f) {
             Abilex::CBridgeRegionCapabilities c;
             const bool ok = ParamInterface::getBridgeRegionCapabilities(c, bridge);
             // The five regions are 0, 1, 2, 3 and 5, as in the capability test above, where 99
             // was already in the list.
             f = std::to_string(c.regionList.size());
             return ok;
         },
         "5",
         {functions}},
        {31,
         stack,
         [&](std::string& f) {
             Abilex::POE::SearchPortPoeInfo::ResponseStatusData d;
             const bool ok = ParamInterface::getSearchPortPoeInfo(d, stack);
             // Reduced to empty or not, so the entry does not depend on how many ports the profile
             // lists.
             f = std::to_string(d.portPoeInfoList.empty() ? 0 : 1);
             return ok;
         },
         "1",
         {functions, "POE/SearchPortPoeInfo/OPERATE"}},
        {32,
         stack,
         [&](std::string& f) {
             // Two triples are expected: the ports are searched first, then their counters.
             Abilex::SwitchesWorkState s;
             const bool ok = ParamInterface::getSearchPortStatistics(s, stack);
             f = std::to_string(s.portStates.size()) + " " + s.portStates.at(0).sendBytes;
             return ok;
         },
         "52 0", // the counters that operation 7 cleared
         {"PortMgr/SearchPortStatus/OPERATE", "PortMgr/SearchPortStatistics/OPERATE"}},
    };
    // Keeps the table complete: a dropped entry would otherwise go unnoticed by the loop.
    ASSERT_EQ(operations.size(), 13u);
    for (const Operation& op : operations) {
        // Each operation is judged by its own requests and errors. The state of the devices
        // themselves is kept, as the order of the table relies on it.
        clearAll();
        std::string filled;
        EXPECT_TRUE(op.call(filled)) << op.number;
        EXPECT_EQ(filled, op.filled) << op.number;
        std::vector<std::string> triples;
        for (const simulator::RequestRecord& r : requests(op.guid)) {
            EXPECT_EQ(r.kind, simulator::RequestRecord::KAVRO) << op.number;
            // Repeated requests count once, at the place of their first appearance: A, A, B
            // becomes A, B. An operation may therefore send the same request several times without
            // failing the comparison.
            if (std::find(triples.begin(), triples.end(), r.requestLine) == triples.end())
                triples.push_back(r.requestLine);
        }
        EXPECT_EQ(triples, op.triples) << op.number;
        EXPECT_TRUE(errors().empty()) << op.number;
    }
}
