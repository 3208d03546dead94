/*
 * Checks how the simulator answers KAVRO requests, which are chosen by domain, identifier and
 * method, with a JSON body for conditions or settings. The first tests load shipped profiles and
 * pass requests straight to answerKavro, looking at which ones are answered and how searches are
 * cut into pages. The capability wrapper is then tested alone, writing and reading a payload
 * nested under named keys. The last tests send requests through the communication library to a
 * loaded device, where canned answers, the offline state and earlier settings also decide the
 * reply.
 */
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <memory>
#include <string>
#include <vector>

#include "Abilex/KavroCapabilityWrap.h"
#include "Abilex/KavroDeviceRecords.h"
#include "Abilex/KavroSearchRecords.h"
#include "KavroDevice.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "Relvar/PassThroughComm.h"
#include "Relvar/Transport.h"
#include "SimulatorTest.h"
#include "Vantel/Error.h"

using ostrel_test::SimulatorTest;

namespace {

// Leaving out the body gives an empty inBuffer, as the GET requests here do.
protocol::KavroPassThroughReq request(const char* domain, const char* identifier, const char* method,
                                      const std::string& body = std::string())
{
    protocol::KavroPassThroughReq r;
    r.domain = domain;
    r.identifier = identifier;
    r.operType = method;
    r.inBuffer = body;
    return r;
}

simulator::DeviceProfile shipped(const char* file)
{
    simulator::DeviceProfile profile;
    std::string error;
    // ASSERT_TRUE cannot be used in a function that returns a value. If loading fails, the error
    // is reported and the test goes on with whatever the profile then holds.
    EXPECT_TRUE(simulator::DeviceProfile::fromFile(simulator::profilePath(file), profile, &error)) << error;
    return profile;
}

// The extra text goes in just before the closing brace and must bring its own comma: ",
// \"slotNo\": 1" adds a fourth member after maxResults.
std::string search(int position, int maxResults, const char* extra = "")
{
    return "{\"searchID\": \"s\", \"searchResultPosition\": " + std::to_string(position) +
           ", \"maxResults\": " + std::to_string(maxResults) + extra + "}";
}

} // namespace

TEST(KavroDevice, ShippedProfilesAnswerEveryTripleOfTheQueryLayer)
{
    struct Case
    {
        const char* file;
        protocol::KavroPassThroughReq request;
    };
    const std::vector<Case> cases = {
        {"kavro-stack-switch-52.json", request("POE", "POEPowerCfg", "GET")},
        {"kavro-stack-switch-52.json", request("SystemMaintenance", "WorkStatus", "GET")},
        {"kavro-stack-switch-52.json", request("InfoMgr", "DeviceDescription", "GET")},
        {"kavro-stack-switch-52.json", request("PortMgr", "SearchPortStatus", "OPERATE", search(1, 50))},
        {"kavro-stack-switch-52.json", request("PortMgr", "SearchPortStatistics", "OPERATE", search(1, 50))},
        {"kavro-stack-switch-52.json", request("PortMgr", "ResetAllPortStatistics", "OPERATE")},
        {"kavro-stack-switch-52.json",
         request("DynamicCapability", "GetFunctions", "OPERATE", R"({"identifier": "POE"})")},
        {"kavro-stack-switch-52.json", request("POE", "SearchPortPoeInfo", "OPERATE", search(1, 24))},
        {"kavro-stack-switch-52.json", request("PortMgr", "GetSlotInfo", "OPERATE", "{}")},
        {"kavro-stack-switch-52.json",
         request("PortMgr", "SearchSlotPanelStatus", "OPERATE", search(1, 50, ", \"slotNo\": 1"))},
        {"kavro-bridge.json", request("WIFIMgr", "WirelessConfigList", "GET")},
        {"kavro-bridge.json",
         request("WIFIMgr", "GetWiFiTransmissionStatusList", "OPERATE", R"({"networkCardID": 1})")},
        {"kavro-bridge.json", request("DynamicCapability", "GetFunctions", "OPERATE", R"({"identifier": "WIFIMgr"})")},
        {"kavro-bridge.json", request("WIFIMgr", "WiFiRegionParams", "GET")},
        {"kavro-bridge.json", request("WIFIMgr", "WiFiRegionParams", "SET", R"({"region": 2})")},
        {"kavro-bridge.json", request("PortMgr", "GetSlotInfo", "OPERATE", "{}")},
        {"kavro-bridge.json", request("PortMgr", "SearchSlotPanelStatus", "OPERATE", search(1, 50, ", \"slotNo\": 1"))},
    };
    for (const Case& c : cases) {
        // Loaded anew for each case, so the SET among them cannot influence the cases after it.
        simulator::DeviceProfile profile = shipped(c.file);
        std::string body;
        ASSERT_TRUE(simulator::answerKavro(profile, c.request, body))
            << c.file << " " << c.request.domain << "/" << c.request.identifier;
        // Only the outer form is checked here: the body has to be a JSON object, whatever it
        // contains.
        EXPECT_TRUE(Abilex::engine::isJsonObject(body)) << body;
    }

    // Unknown triples and sections the profile lacks are not answered.
    simulator::DeviceProfile bridge = shipped("kavro-bridge.json");
    std::string body;
    // Three kinds of refusal: a search in a section the bridge lacks, a SET on that section, and a
    // GetFunctions call. The last uses the same triple that was answered for WIFIMgr above, so
    // here the identifier inside the body decides.
    EXPECT_FALSE(simulator::answerKavro(bridge, request("POE", "SearchPortPoeInfo", "OPERATE", search(1, 24)), body));
    EXPECT_FALSE(simulator::answerKavro(bridge, request("POE", "POEPowerCfg", "SET"), body));
    EXPECT_FALSE(simulator::answerKavro(
        bridge, request("DynamicCapability", "GetFunctions", "OPERATE", R"({"identifier": "POE"})"), body));
}

TEST(KavroDevice, SearchesArePagedByPositionMaximumAndPageLimit)
{
    simulator::DeviceProfile profile = shipped("kavro-stack-switch-52.json");
    struct Case
    {
        // Positions count from 1, so 0 is refused, as are maximums of 0 and -3.
        int position;
        int maxResults;
        bool answered;
        // MORE means that matches remain after this page, OK that the page reaches the last one,
        // and NO MATCH that the position lies past the end. That last case is still answered, with
        // an empty list.
        const char* status;
        int matches;
        int firstPort;
    };
    // With 53 matches, position 41 leaves 41 to 53, which is 13 and under the limit of 20, hence
    // OK. Position 6 with a maximum of 5 covers 6 to 10, hence MORE. As the 31st match is not a
    // numbered port, later ports lag by one: match 41 is port 40 and match 53 is port 52.
    const std::vector<Case> cases = {
        {1, 50, true, "MORE", 20, 1}, // the device's own limit of 20
        {1, 5, true, "MORE", 5, 1},   {6, 5, true, "MORE", 5, 6},
        {41, 50, true, "OK", 13, 40}, // 53 matches in all; the management interface is the 31st
        {53, 1, true, "OK", 1, 52},   {54, 50, true, "NO MATCH", 0, 0},
        {0, 50, false, "", 0, 0},     {1, 0, false, "", 0, 0},
        {1, -3, false, "", 0, 0},
    };
    for (const Case& c : cases) {
        std::string body;
        const bool answered = simulator::answerKavro(
            profile, request("PortMgr", "SearchPortStatus", "OPERATE", search(c.position, c.maxResults)), body);
        ASSERT_EQ(answered, c.answered) << c.position << "/" << c.maxResults;
        // A refused search has no page to parse, so the remaining columns of such a case are only
        // fillers.
        if (!answered)
            continue;
        Abilex::PortMgr::SearchPortStatus::ResponseStatusData page;
        ASSERT_TRUE(protocol::TParseJSONStrWithoutRoot(page, body));
        EXPECT_EQ(page.responseStatusStrg, c.status) << c.position << "/" << c.maxResults;
        EXPECT_EQ(page.numOfMatches, c.matches);
        // This must stop the test on a mismatch, because the first entry is read right below.
        ASSERT_EQ(page.MatchList.size(), static_cast<std::size_t>(c.matches));
        if (c.matches > 0) {
            EXPECT_EQ(page.MatchList[0].portNo, c.firstPort);
        }
    }

    // Not a JSON body: refused.
    std::string body;
    EXPECT_FALSE(simulator::answerKavro(profile, request("PortMgr", "SearchPortStatus", "OPERATE", "{"), body));
}

TEST(KavroDevice, PanelSearchFindsTheLayoutsOfTheSlot)
{
    simulator::DeviceProfile profile = shipped("kavro-stack-switch-52.json");
    for (double slot : {1.0, 2.0}) {
        std::string body;
        // The cast matters: to_string on the double 1.0 would give "1.000000" instead of "1". The
        // temporary string behind c_str() lives until the end of this statement, and search has
        // copied the text by then.
        const std::string cond = search(1, 50, (", \"slotNo\": " + std::to_string(static_cast<int>(slot))).c_str());
        ASSERT_TRUE(
            simulator::answerKavro(profile, request("PortMgr", "SearchSlotPanelStatus", "OPERATE", cond), body));
        Abilex::PortMgr::SearchSlotPanelStatus::ResponseStatusData page;
        ASSERT_TRUE(protocol::TParseJSONStrWithoutRoot(page, body));
        // Slot 1 has two layouts. Slot 2 has none, yet the search is still answered, with an empty
        // list instead of a refusal.
        EXPECT_EQ(page.MatchList.size(), slot == 1.0 ? 2u : 0u);
    }
}

TEST(KavroCapabilityWrap, ReadsAndWritesTheNestedPayload)
{
    auto written = std::make_shared<Abilex::Ability::POE::SearchPortPoeInfo::TypeData>();
    written->maxResults = 33;
    Abilex::CKAVROCapabilityWrap writer("SearchPortPoeInfo", "actions", "input", written);
    // The caller owns the tree and has to delete it, and the printed text is a separate allocation
    // that is freed on its own.
    cJSON* tree = writer.CJSONPtr();
    char* text = cJSON_PrintUnformatted(tree);
    EXPECT_STREQ(text, R"({"SearchPortPoeInfo":{"actions":{"input":{"maxResults":33}}}})");
    cJSON_free(text);
    cJSON_Delete(tree);

    struct Case
    {
        const char* body;
        bool found;
        int maxResults;
    };
    // Keys match whatever their case. An empty input object still counts as found but leaves the
    // payload alone. A wrong last key, an array or string where an object is needed, or an array
    // at the top all mean not found.
    const std::vector<Case> cases = {
        {R"({"SearchPortPoeInfo":{"actions":{"input":{"maxResults":33}}}})", true, 33},
        {R"({"searchportpoeinfo":{"ACTIONS":{"Input":{"MAXRESULTS":8}}}})", true, 8},
        {R"({"Other":{}, "SearchPortPoeInfo":{"actions":{"input":{}}}})", true, -1},
        {R"({"SearchPortPoeInfo":{"actions":{"output":{"maxResults":5}}}})", false, -1},
        {R"({"SearchPortPoeInfo":{"actions":[{"input":{"maxResults":5}}]}})", false, -1},
        {R"({"SearchPortPoeInfo":"none"})", false, -1},
        {R"([1, 2])", false, -1},
    };
    for (const Case& c : cases) {
        auto payload = std::make_shared<Abilex::Ability::POE::SearchPortPoeInfo::TypeData>();
        // The marker -1 shows whether parsing wrote to the payload: it must survive both a missing
        // section and an empty one.
        payload->maxResults = -1;
        Abilex::CKAVROCapabilityWrap wrap("SearchPortPoeInfo", "actions", "input", payload);
        // Parsing succeeds even when the path is missing, so its result does not tell whether the
        // payload was filled. Only found() does.
        ASSERT_TRUE(protocol::TParseJSONStrWithoutRoot(wrap, c.body));
        EXPECT_EQ(wrap.found(), c.found) << c.body;
        EXPECT_EQ(payload->maxResults, c.maxResults) << c.body;
    }

    // Without a sub-section the section itself is the payload.
    auto regions = std::make_shared<Abilex::DynamicCapability::BridgeRegion::BridgeRegionCapabilityData>();
    // The empty third key means that the path ends at props, so regionList is read directly from
    // there.
    Abilex::CKAVROCapabilityWrap wrap("WiFiRegionParams", "props", "", regions);
    ASSERT_TRUE(protocol::TParseJSONStrWithoutRoot(wrap, R"({"WiFiRegionParams": {"props": {"regionList": [4, 5]}}})"));
    EXPECT_EQ(regions->regionList, (std::vector<int>{4, 5}));
}

// Requests in these tests name the device by the GUID that loading returned and go through the
// communication library, so its last errors can be checked too.
class KavroDeviceControlTest : public SimulatorTest
{
};

TEST_F(KavroDeviceControlTest, ControlsAndOfflineDevicesApplyToKavroRequests)
{
    const std::string guid = loadShipped("kavro-bridge.json");
    protocol::KavroPassThroughRspData reply;
    ASSERT_TRUE(relvar::CKAVROPassThroughComm::request(reply, request("WIFIMgr", "WiFiRegionParams", "GET"), guid));
    // The shipped region is 1, so the 5 read back in the settings test below can only come from
    // its SET.
    EXPECT_EQ(reply.kavroPassThroughRsp.outBuffer, R"({"region":1})");

    // A section the profile lacks fails as not supported; so does a device
    // without any KAVRO section.
    EXPECT_FALSE(relvar::CKAVROPassThroughComm::request(
        reply, request("POE", "SearchPortPoeInfo", "OPERATE", search(1, 24)), guid));
    EXPECT_EQ(Vantel::Error::GetLastError(),
              (Vantel::Error::ErrorCode{relvar::ErrorModule, relvar::ErrorNotSupported}));
    // This profile has only a device section, so even a request that the bridge answers must fail
    // here.
    const std::string plain = m_sim->loadProfileText(R"({"device": {"guid": "{kv-plain}", "protocol": 8}})");
    EXPECT_FALSE(relvar::CKAVROPassThroughComm::request(reply, request("WIFIMgr", "WiFiRegionParams", "GET"), plain));

    // The canned answer is filed under domain, identifier and method joined by slashes. It takes
    // the place of the profile's own reply, and since "custom" is not JSON, it shows that the text
    // is passed on as it stands.
    answer(guid, "WIFIMgr/WiFiRegionParams/GET", "custom");
    ASSERT_TRUE(relvar::CKAVROPassThroughComm::request(reply, request("WIFIMgr", "WiFiRegionParams", "GET"), guid));
    EXPECT_EQ(reply.kavroPassThroughRsp.outBuffer, "custom");

    // The canned answer is still in place, so the failure below shows that being offline comes
    // before it.
    m_sim->updateProfile(guid, [](simulator::DeviceProfile& p) { p.device.online = false; });
    EXPECT_FALSE(relvar::CKAVROPassThroughComm::request(reply, request("WIFIMgr", "WiFiRegionParams", "GET"), guid));
    EXPECT_EQ(Vantel::Error::GetLastError(),
              (Vantel::Error::ErrorCode{relvar::ErrorModule, relvar::ErrorDeviceOffline}));
}

TEST_F(KavroDeviceControlTest, SettingsChangeTheSimulatedDevice)
{
    const std::string guid = loadShipped("kavro-bridge.json");
    protocol::KavroPassThroughRspData reply;
    ASSERT_TRUE(relvar::CKAVROPassThroughComm::request(
        reply, request("WIFIMgr", "WiFiRegionParams", "SET", R"({"region": 5})"), guid));
    ASSERT_TRUE(relvar::CKAVROPassThroughComm::request(reply, request("WIFIMgr", "WiFiRegionParams", "GET"), guid));
    EXPECT_EQ(reply.kavroPassThroughRsp.outBuffer, R"({"region":5})");
    // The rest of the profile is as it was.
    ASSERT_TRUE(relvar::CKAVROPassThroughComm::request(reply, request("WIFIMgr", "WirelessConfigList", "GET"), guid));
    // Looking up one known name from the shipped profile is enough to see that the SET did not
    // wipe the wireless list.
    EXPECT_NE(reply.kavroPassThroughRsp.outBuffer.find("KV-Bridge-5G-01"), std::string::npos);
}
