/*
 * Pins down how message records turn into JSON and back, and how some of them check themselves.
 * Texts are read into a record, and the tests then look at its fields, its recorded keys and the
 * text it writes. Whole written strings are compared, so key order, key spelling and defaults are
 * all part of the contract. Reading again into the same record keeps plain fields whose keys are
 * missing but empties missing lists. The last test compares the default text of a table of
 * records, so a changed default or a new key has to be entered there as well.
 */
#include <gtest/gtest.h>

#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"
#include "TestRecords.h"

using namespace ostrel_test;

namespace {

// The keys of a written object, in order.
std::vector<std::string> keyOrder(const protocol::IJSONStruct& r)
{
    // The smart pointer takes over the tree that the record hands out and frees it on return, so
    // the keys are copied into strings first.
    protocol::CJsonPtr json(r.CJSONPtr());
    std::vector<std::string> keys;
    // cJSON links the members of an object through next in the order they were added, so this walk
    // sees them in write order. An empty object has a null child and gives an empty list.
    for (const cJSON* c = json->child; c; c = c->next)
        keys.push_back(c->string);
    return keys;
}

} // namespace

TEST(PassThrough, VexnaRequestDefaultsAndWriteOrder)
{
    // Nothing is read here, so the expected text shows the record's own starting values, among
    // them "raw" for both encodings and 15000 for the receive timeout.
    const protocol::VexnaPassThroughReq req;
    EXPECT_STREQ(req.getRootName(), "vexnaPassThroughReq");
    EXPECT_EQ(written(req), R"({"requestUrl":"","FileName":"","FilePath":"","inBuffer":"","picBuffer":"",)"
                            R"("jsonBuffer":"","inBufferEncoding":"raw","outBufferEncoding":"raw","recvTimeOut":15000,)"
                            R"("numOfMultiPart":0,"forceEncrypt":false,"operateType":"","contentType":""})");
    // A text that is already there shows whether the check writes to it. This one accepts a
    // request with no field set and leaves the text alone, so an unchanged message says nothing
    // about the result by itself.
    std::string error = "untouched";
    protocol::VexnaPassThroughReq copy = req;
    EXPECT_TRUE(copy.check(error));
    EXPECT_EQ(error, "untouched");
}

TEST(PassThrough, KavroRequestKeepsHostOnlyFieldsOutOfJson)
{
    // The kind is a field of the record but has no JSON key: it is missing from the written text,
    // and a value for it in the input is ignored.
    protocol::KavroPassThroughReq req;
    EXPECT_STREQ(req.getRootName(), "kavroPassThroughReq");
    EXPECT_EQ(req.passThroughKind, "dcmPassThrough");
    EXPECT_EQ(written(req), R"({"requestUrl":"","inBuffer":"","recvTimeOut":5000,"operType":"","childID":"global",)"
                            R"("localIndex":"0","resType":"global","domain":"","identifier":""})");
    // Offers one key the record does not read next to one it does, so the unchanged kind cannot be
    // put down to a read that did nothing.
    protocol::CJsonPtr json = protocol::parseJson(R"({"passThroughKind":"other","domain":"POE"})");
    req.Parse(json.get());
    EXPECT_EQ(req.passThroughKind, "dcmPassThrough");
    EXPECT_EQ(req.domain, "POE");
}

TEST(PassThrough, ReplyDataReadsTheNestedBody)
{
    // Each level records its own keys. The outer record knows just the wrapper key, and
    // "outBuffer" is recorded in the nested record alone.
    const auto vexna = readFrom<protocol::VexnaPassThroughRspData>(
        R"({"vexnaPassThroughRsp":{"outBuffer":"<xml/>","statusBuffer":"ok"}})");
    EXPECT_EQ(vexna.vexnaPassThroughRsp.outBuffer, "<xml/>");
    EXPECT_TRUE(vexna.hasPresentKey("vexnaPassThroughRsp"));
    EXPECT_TRUE(vexna.vexnaPassThroughRsp.hasPresentKey("outBuffer"));
    EXPECT_FALSE(vexna.hasPresentKey("outBuffer"));

    // The wrapper key matches in capitals, and writing restores the record's spelling. The text
    // "{}" inside the buffer stays a string and is not parsed as JSON.
    const auto kavro = readFrom<protocol::KavroPassThroughRspData>(R"({"KAVROPASSTHROUGHRSP":{"outBuffer":"{}"}})");
    EXPECT_EQ(kavro.kavroPassThroughRsp.outBuffer, "{}");
    EXPECT_EQ(written(kavro), R"({"kavroPassThroughRsp":{"outBuffer":"{}"}})");
}

TEST(DeviceFunctions, FunctionsBodyDescriptionAndDomains)
{
    // The field is set in code without a read and is still written: writing does not depend on
    // recorded keys, although several of the checks do.
    protocol::GetFunctionsData functions;
    functions.identifier = "WIFIMgr";
    EXPECT_EQ(written(functions), R"({"identifier":"WIFIMgr"})");

    // Three keys arrive in a different case from the record's own "model", "deviceName" and
    // "ARCID", and all three are found.
    const auto description =
        readFrom<protocol::DeviceDescriptionData>(R"({"MODEL":"KS-5200","DeviceName":"core","arcid":"7"})");
    EXPECT_EQ(description.model, "KS-5200");
    EXPECT_EQ(description.deviceName, "core");
    EXPECT_EQ(description.ARCID, "7");
    // All 16 keys are written although three were read; the others go out as empty texts.
    EXPECT_EQ(keyOrder(description).size(), 16u);
    EXPECT_EQ(readFrom<protocol::DeviceDescriptionData>(R"({"deviceName":"x"})").model, "");

    protocol::DomainsData domains = readFrom<protocol::DomainsData>(R"({"domains":["POE","PortMgr"]})");
    EXPECT_EQ(domains.domains, (std::vector<std::string>{"POE", "PortMgr"}));
    // Holds a valid object without the "domains" key. Reading it into the filled record empties
    // the list and does not keep POE and PortMgr.
    protocol::CJsonPtr other = protocol::parseJson(R"({"other":1})");
    domains.Parse(other.get());
    EXPECT_TRUE(domains.domains.empty());
}

TEST(SwitchCapabilities, DefaultsOrderAndReading)
{
    // The switch priority starts at -1 and not 0, so a priority that was never given can be told
    // from a given 0.
    const protocol::SwitchCapabilities defaults;
    EXPECT_EQ(written(defaults),
              R"({"supportBasicInfo":false,"supportWorkStatusBatch":false,"supportCrateSlotStatus":false,)"
              R"("wirelessCardID":"","supportPortStatistic":false,"isLayer3Switch":false,"isDiscoveryMode":false,)"
              R"("bIsChassisDevice":false,"bIsSupportPanelStatus":false,"deviceTypeName":"","switchPriority":-1,)"
              R"("supportRegion":false,"isSupportAPGroup":false,"isSupportAutoSecurityEntry":false,)"
              R"("isSupportLinkNeighbors":false,"isSupportPOEConfiguration":false})");

    // Covers a key in capitals, a flag given as 1, a flag given as true and one given as 2, which
    // reads as false.
    const auto caps = readFrom<protocol::SwitchCapabilities>(R"({"ISLAYER3SWITCH":1,"supportWorkStatusBatch":true,)"
                                                             R"("isSupportAPGroup":2,"wirelessCardID":"wlan0"})");
    EXPECT_TRUE(caps.isLayer3Switch);
    EXPECT_FALSE(caps.isDiscoveryMode);
    EXPECT_TRUE(caps.supportWorkStatusBatch);
    EXPECT_FALSE(caps.isSupportAPGroup);
    EXPECT_EQ(caps.wirelessCardID, "wlan0");
    // The key was not in the text, so the default survives the read.
    EXPECT_EQ(caps.switchPriority, -1);

    // Copying a record carries its recorded keys along with its fields. Four are expected:
    // "isSupportAPGroup" counts as found even though its value of 2 read as false.
    const protocol::SwitchCapabilities copy = caps;
    EXPECT_EQ(copy.presentKeys(), caps.presentKeys());
    EXPECT_EQ(copy.presentKeys().size(), 4u);
}

TEST(Topology, NodeReadsItsPortsPeersAndLines)
{
    // Nests three levels deep: the node holds ports and lines, a port holds peers and a line holds
    // devices. Each level is read by its own record, so one text exercises them all.
    protocol::DeviceNode node = readFrom<protocol::DeviceNode>(R"({
        "guid":"{G}","name":"sw","ip":"10.0.0.2","deviceCategory":120,"online":true,"aPclientCount":4,
        "portNodeList":[{"linkPort":3,"portName":"GE3","portType":1,
                         "peerNodeList":[{"guid":"{P}","linkPort":1},{"guid":"{Q}"}]}],
        "lineList":[{"lineGuid":"L","enable":true,"online":1,"portDeviceList":[{"ip":"1.2.3.4"},{"ip":"5.6.7.8"}]}]})");
    EXPECT_EQ(node.deviceCategory, 120);
    EXPECT_TRUE(node.online);
    EXPECT_EQ(node.aPclientCount, 4);
    ASSERT_EQ(node.portNodeList.size(), 1u);
    EXPECT_EQ(node.portNodeList[0].portName, "GE3");
    ASSERT_EQ(node.portNodeList[0].peerNodeList.size(), 2u);
    EXPECT_EQ(node.portNodeList[0].peerNodeList[0].guid, "{P}");
    ASSERT_EQ(node.lineList.size(), 1u);
    // The line's enable is a number, not a flag, so the JSON true is stored as 1. The node's
    // online, by contrast, is a flag.
    EXPECT_EQ(node.lineList[0].enable, 1);
    EXPECT_EQ(node.lineList[0].portDeviceList.size(), 2u);

    // What came in as true goes out as 1, so a line that is read and written again does not repeat
    // its input letter for letter.
    const std::string line = written(node.lineList[0]);
    EXPECT_NE(line.find(R"("enable":1,"online":1,)"), std::string::npos) << line;

    // A second text with just a name empties both lists but leaves the guid from the first. A
    // partial update therefore loses ports and lines unless it sends them again.
    protocol::CJsonPtr noPorts = protocol::parseJson(R"({"name":"renamed"})");
    node.Parse(noPorts.get());
    EXPECT_TRUE(node.portNodeList.empty());
    EXPECT_TRUE(node.lineList.empty());
    EXPECT_EQ(node.guid, "{G}");
}

TEST(Topology, RequestHooks)
{
    // Pairs a method text with the result the check should give.
    struct Case
    {
        const char* method;
        bool ok;
    };
    // The comparison is exact: "Local" fails on its capital, "refresh " on its trailing space, and
    // an empty method is refused too.
    for (const Case& c :
         {Case{"local", true}, Case{"refresh", true}, Case{"Local", false}, Case{"refresh ", false}, Case{"", false}}) {
        protocol::QueryCondition q;
        q.method = c.method;
        std::string error = "as it was";
        EXPECT_EQ(q.check(error), c.ok) << c.method;
        // The check fails without giving a reason, so the text is the same for good and bad
        // methods, and a caller has to go by the returned value.
        EXPECT_EQ(error, "as it was");
    }

    // A root node needs a guid, but its refusal leaves the message empty. Any non-empty text is
    // enough in this case; the gateway node below refuses an empty guid in the same way.
    protocol::RootNode root;
    std::string error;
    EXPECT_FALSE(root.check(error));
    EXPECT_EQ(error, "");
    root.guid = "{G}";
    EXPECT_TRUE(root.check(error));
    protocol::GatewayNode gateway;
    EXPECT_FALSE(gateway.check(error));

    // Equal thresholds are allowed: 10 and 10 pass, while 11 over 10 fails. The values are set in
    // code and still tested, so this check does not depend on recorded keys.
    protocol::TopologyParam param;
    param.firstLevelThreshold = 10;
    param.secondLevelThreshold = 10;
    error = "untouched";
    EXPECT_TRUE(param.check(error));
    EXPECT_EQ(error, "untouched");
    param.firstLevelThreshold = 11;
    EXPECT_FALSE(param.check(error));
    EXPECT_EQ(error, "the primary threshold cannot greater than the second threshold.");
    // Keys are compared character by character, so the spelling of "defalutLevel" and the space at
    // the end of the last key are part of what must be written.
    EXPECT_EQ(keyOrder(param),
              (std::vector<std::string>{"enable", "defalutLevel", "firstLevelThreshold", "secondLevelThreshold "}));

    // The reference member lets one table hold records of different types. Each temporary is bound
    // directly in the braces, which makes it live as long as the array; handed through a function
    // or constructor first, it would be gone before the loop.
    const struct
    {
        const protocol::IInboundData& r;
        const char* root;
    } roots[] = {{protocol::QueryCondition(), "queryCondition"},
                 {protocol::RefreshCondition(), "refreshCondition"},
                 {protocol::RootNode(), "rootNode"},
                 {protocol::GatewayNode(), "gatewayNode"},
                 {protocol::TopologyParam(), "param"},
                 {protocol::ResetPercent(), "resetPercent"},
                 {protocol::PortSecurity(), "portSecurity"}};
    for (const auto& r : roots)
        EXPECT_STREQ(r.r.getRootName(), r.root);
}

TEST(Topology, ListAndProgressRecords)
{
    // Elements keep the order of the input, which the second guid confirms.
    const auto nodes = readFrom<protocol::DeviceNodeListData>(R"({"deviceNodeList":[{"guid":"a"},{"guid":"b"}]})");
    ASSERT_EQ(nodes.deviceNodeList.size(), 2u);
    EXPECT_EQ(nodes.deviceNodeList[1].guid, "b");
    // An empty object in the list still makes one line, filled with defaults.
    EXPECT_EQ(readFrom<protocol::LineListData>(R"({"lineList":[{}]})").lineList.size(), 1u);
    // A fraction is cut off and not rounded: 42.9 becomes 42.
    EXPECT_EQ(readFrom<protocol::ProgressData>(R"({"progress":{"percent":42.9}})").progress.percent, 42);
}

TEST(SwitchAlarms, ListInOrderAndFlags)
{
    // The three entries carry the flag as 1, not at all and as 2. Only the first sets the alarm;
    // the ports come back in input order and are not sorted.
    const auto list = readFrom<protocol::SwitchAlarmListData>(
        R"({"switchAlarmList":[{"port":7,"isAlarm":1},{"port":3},{"port":9,"isAlarm":2}]})");
    ASSERT_EQ(list.switchAlarmList.size(), 3u);
    EXPECT_EQ(list.switchAlarmList[0].port, 7);
    EXPECT_TRUE(list.switchAlarmList[0].isAlarm);
    EXPECT_EQ(list.switchAlarmList[1].port, 3);
    EXPECT_FALSE(list.switchAlarmList[1].isAlarm);
    EXPECT_FALSE(list.switchAlarmList[2].isAlarm);

    // The reply writes one key more than the request, and that flag starts as true where the other
    // starts as false.
    EXPECT_EQ(written(protocol::PortSecurityRsp()), R"({"enabled":false,"isFirstCreate":true})");
    EXPECT_EQ(written(protocol::PortSecurity()), R"({"enabled":false})");
}

// The object that each message record writes when nothing was set: every key
// in write order with its default, nested records and lists included. The
// texts are written out from the records' descriptions, not taken from a run.
TEST(Records, EveryDefaultObjectAsWritten)
{
    // The written text is a std::string because each call returns a temporary that the row has to
    // own, while the record name and the expected text are literals that can stay pointers.
    struct Case
    {
        const char* record;
        std::string written;
        const char* expected;
    };
    // A new key belongs in its row at the place where the record writes it, since the texts are
    // compared whole. Records that hold others repeat the inner defaults, so a change to one reply
    // body also touches the row of its data wrapper.
    const Case cases[] = {
        {"VexnaPassThroughReq", written(protocol::VexnaPassThroughReq()),
         R"({"requestUrl":"","FileName":"","FilePath":"","inBuffer":"","picBuffer":"","jsonBuffer":"",)"
         R"("inBufferEncoding":"raw","outBufferEncoding":"raw","recvTimeOut":15000,"numOfMultiPart":0,)"
         R"("forceEncrypt":false,"operateType":"","contentType":""})"},
        {"VexnaPassThroughRsp", written(protocol::VexnaPassThroughRsp()), R"({"outBuffer":"","statusBuffer":""})"},
        {"VexnaPassThroughRspData", written(protocol::VexnaPassThroughRspData()),
         R"({"vexnaPassThroughRsp":{"outBuffer":"","statusBuffer":""}})"},
        {"KavroPassThroughReq", written(protocol::KavroPassThroughReq()),
         R"({"requestUrl":"","inBuffer":"","recvTimeOut":5000,"operType":"","childID":"global",)"
         R"("localIndex":"0","resType":"global","domain":"","identifier":""})"},
        {"KavroPassThroughRsp", written(protocol::KavroPassThroughRsp()), R"({"outBuffer":""})"},
        {"KavroPassThroughRspData", written(protocol::KavroPassThroughRspData()),
         R"({"kavroPassThroughRsp":{"outBuffer":""}})"},
        {"GetFunctionsData", written(protocol::GetFunctionsData()), R"({"identifier":""})"},
        {"DeviceDescriptionData", written(protocol::DeviceDescriptionData()),
         R"({"deviceName":"","deviceDescription":"","deviceLocation":"","model":"","serialNumber":"",)"
         R"("subSerialNumber":"","macAddress":"","ARCID":"","boardModel":"","mainboardModel":"",)"
         R"("chipPlatform":"","deviceType":"","series":"","contactInformation":"","bootTime":"","supportUrl":""})"},
        {"DomainsData", written(protocol::DomainsData()), R"({"domains":[]})"},
        {"SwitchCapabilities", written(protocol::SwitchCapabilities()),
         R"({"supportBasicInfo":false,"supportWorkStatusBatch":false,"supportCrateSlotStatus":false,)"
         R"("wirelessCardID":"","supportPortStatistic":false,"isLayer3Switch":false,"isDiscoveryMode":false,)"
         R"("bIsChassisDevice":false,"bIsSupportPanelStatus":false,"deviceTypeName":"","switchPriority":-1,)"
         R"("supportRegion":false,"isSupportAPGroup":false,"isSupportAutoSecurityEntry":false,)"
         R"("isSupportLinkNeighbors":false,"isSupportPOEConfiguration":false})"},
        {"DeviceNode", written(protocol::DeviceNode()),
         R"({"guid":"","name":"","ip":"","deviceCategory":0,"sdkDeviceType":0,"deviceClassType":0,)"
         R"("bridgeWorkType":0,"dataSource":0,"online":false,"wifiStrength":0,"serialNo":"","longSerialNo":"",)"
         R"("isRoot":false,"portNodeList":[],"lineList":[],"clientCount2_4":0,"clientCount5":0,)"
         R"("aPclientCount":0,"isSupportSafe":false,"isSafe":false,"safeMode":0})"},
        {"PortNode", written(protocol::PortNode()),
         R"({"guid":"","linkPort":0,"portName":"","portType":0,"nodePosType":0,"lineGuid":"","peerNodeList":[]})"},
        {"PeerNode", written(protocol::PeerNode()), R"({"guid":"","linkPort":0,"portName":"","portType":0})"},
        {"Line", written(protocol::Line()),
         R"({"lineGuid":"","enable":0,"online":0,"lineType":0,"uploadSpeed":0,"downSpeed":0,)"
         R"("sendUseRatio":0,"recvUseRatio":0,"portDeviceList":[]})"},
        {"PortDevice", written(protocol::PortDevice()),
         R"({"portDeviceType":0,"guid":"","ip":"","linkPort":0,"portName":"","portType":0,)"
         R"("portBandWidth":"","portMode":""})"},
        {"DeviceNodeListData", written(protocol::DeviceNodeListData()), R"({"deviceNodeList":[]})"},
        {"LineListData", written(protocol::LineListData()), R"({"lineList":[]})"},
        {"Progress", written(protocol::Progress()), R"({"percent":0})"},
        {"ProgressData", written(protocol::ProgressData()), R"({"progress":{"percent":0}})"},
        {"QueryCondition", written(protocol::QueryCondition()), R"({"method":""})"},
        {"RefreshCondition", written(protocol::RefreshCondition()), R"({"enable":false})"},
        {"RootNode", written(protocol::RootNode()), R"({"guid":""})"},
        {"GatewayNode", written(protocol::GatewayNode()), R"({"guid":""})"},
        {"TopologyParam", written(protocol::TopologyParam()),
         R"({"enable":false,"defalutLevel":0,"firstLevelThreshold":0,"secondLevelThreshold ":0})"},
        {"ResetPercent", written(protocol::ResetPercent()), R"({"enable":false})"},
        {"SwitchAlarm", written(protocol::SwitchAlarm()), R"({"port":0,"isAlarm":false})"},
        {"SwitchAlarmListData", written(protocol::SwitchAlarmListData()), R"({"switchAlarmList":[]})"},
        {"PortSecurity", written(protocol::PortSecurity()), R"({"enabled":false})"},
        {"PortSecurityRsp", written(protocol::PortSecurityRsp()), R"({"enabled":false,"isFirstCreate":true})"},
    };
    // The record name is added to a failure, because the two texts alone do not always tell which
    // row it was: several records write the same default object, such as {"guid":""}.
    for (const Case& c : cases)
        EXPECT_EQ(c.written, c.expected) << c.record;
}
