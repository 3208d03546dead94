// Arming, the SDK, batch and Dag pass-through messages, device status,
// online users and network parameters.

#include <gtest/gtest.h>

#include "CatalogueTestUtil.h"
#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"

using namespace cattest;

TEST(Arming, GuardListsAndFlags)
{
    // The second element is an empty object; it still takes a place in the list, with its fields
    // at their defaults.
    const auto request = readFrom<protocol::DeviceGuard>(R"({"guardList":[{"deviceGuid":"a","autoGuard":1},{}]})");
    ASSERT_EQ(request.guardList.size(), 2u);
    EXPECT_TRUE(request.guardList[0].autoGuard);
    EXPECT_FALSE(request.guardList[1].autoGuard);
    // The flag that came in as the number 1 goes out as true, and the fields that were missing are
    // written with their defaults.
    EXPECT_EQ(written(request),
              R"({"guardList":[{"deviceGuid":"a","autoGuard":true},{"deviceGuid":"","autoGuard":false}]})");
    std::string error;
    // The helper puts the name it is given into the message. It tests the list alone, so a record
    // that was never read fails just like one that read an empty list.
    EXPECT_FALSE(protocol::checkVectorNotEmpty(error, "guardList", protocol::DeviceGuard().guardList));
    EXPECT_EQ(error, "guardList can't be empty!");
    EXPECT_TRUE(protocol::checkVectorNotEmpty(error, "guardList", request.guardList));

    // A flag reads as true from the JSON true or the number 1; another number such as 2 gives
    // false, not the usual C++ "non-zero is true".
    EXPECT_FALSE(readFrom<protocol::GuardResult>(R"({"guard":2})").guard);
    EXPECT_TRUE(readFrom<protocol::GuardResult>(R"({"guard":true})").guard);
    EXPECT_FALSE(readFrom<protocol::DeviceGuardState>(R"({"guard":2})").guard);
    // A number is not converted for a text field, so 17 becomes the empty text and not "17".
    EXPECT_EQ(readFrom<protocol::GuardResult>(R"({"errorCode":17})").errorCode, "");

    auto results = readFrom<protocol::GuardResultListData>(R"({"guardResultList":[{"deviceGuid":"x"}]})");
    // Reading again into the same record empties a list whose key is missing, so results of an
    // earlier message do not linger.
    readInto(results, "{}");
    EXPECT_TRUE(results.guardResultList.empty());
    EXPECT_EQ(written(results), R"({"guardResultList":[]})");
}

TEST(PassThrough, EncodingsCodesAndTexts)
{
    // The same flag rule gives cancel true from 1 and hasNext false from 2. The two elements
    // differ in which keys they carry, to show that defaults apply to each element separately.
    const auto batch = readFrom<protocol::BatchPassThroughReq>(
        R"({"cancel":1,"hasNext":2,"batchSendDataList":[{"id":"1","inBufferEncoding":"base64"},{"id":"2","inBuffer":"AA"}]})");
    EXPECT_TRUE(batch.cancel);
    EXPECT_FALSE(batch.hasNext);
    ASSERT_EQ(batch.batchSendDataList.size(), 2u);
    EXPECT_EQ(batch.batchSendDataList[0].inBufferEncoding, "base64");
    // The element did not name an encoding, so it keeps the default "raw".
    EXPECT_EQ(batch.batchSendDataList[1].inBufferEncoding, "raw");
    EXPECT_EQ(batch.batchSendDataList[1].inBuffer, "AA");
    EXPECT_FALSE(readFrom<protocol::BatchPassThroughReq>(R"({"cancel":false})").cancel);

    // A buffer is kept as it came, whatever its encoding name says.
    const auto drenix = readFrom<protocol::DrenixPassThroughRspData>(
        R"({"drenixPassThroughRsp":{"outBuffer":"not base64 %%","outBufferEncoding":"base64"}})");
    EXPECT_EQ(drenix.drenixPassThroughRsp.outBuffer, "not base64 %%");
    // No default encoding name here: a missing status encoding stays empty, unlike the "raw" of
    // the batch elements.
    EXPECT_EQ(drenix.drenixPassThroughRsp.statusBufferEncoding, "");

    // The code starts as "0-0" and is replaced when its key is found. The three reads go into one
    // record, so each starts from what the last one left.
    auto item = readFrom<protocol::BatchReturnData>(R"({"id":"7"})");
    EXPECT_EQ(item.code, "0-0");
    readInto(item, R"({"code":"12-4"})");
    EXPECT_EQ(item.code, "12-4");
    readInto(item, R"({"code":5})");
    EXPECT_EQ(item.code, ""); // no text: empty, never parsed into numbers

    auto rsp = readFrom<protocol::BatchPassThroughRspData>(
        R"({"batchPassThroughRsp":{"isFinish":true,"batchReturnDataList":[{"id":"1"},{"id":"2"}]}})");
    EXPECT_TRUE(rsp.batchPassThroughRsp.isFinish);
    EXPECT_EQ(rsp.batchPassThroughRsp.batchReturnDataList.size(), 2u);
    // Reads straight into the nested record, whose own list key is missing this time, so the two
    // earlier elements are dropped.
    readInto(rsp.batchPassThroughRsp, R"({"guid":"g"})");
    EXPECT_TRUE(rsp.batchPassThroughRsp.batchReturnDataList.empty());

    // This field is text although its name sounds like a flag: true reads as empty, while the
    // string "1" is kept.
    EXPECT_EQ(readFrom<protocol::CredCfgCond>(R"({"enableCardReader":true})").enableCardReader, "");
    EXPECT_EQ(readFrom<protocol::CredCfgCond>(R"({"enableCardReader":"1"})").enableCardReader, "1");

    // The record has no "inBufferEncoding" key, so that member is neither recorded as found nor
    // written back.
    const auto dag = readFrom<protocol::DagPassThroughReq>(R"({"command":3,"condBuffer":"c","inBufferEncoding":"x"})");
    EXPECT_EQ(written(dag), R"({"command":3,"condBuffer":"c","inBuffer":""})");
    EXPECT_FALSE(dag.hasPresentKey("inBufferEncoding"));
}

TEST(DeviceStatus, ZoneAlarmTextFlowAndPanelLists)
{
    struct Case
    {
        const char* json;
        bool alarming;
        const char* text;
    };
    // The text field tells three states apart where the flag has two: "true", "false" for a value
    // that was present but did not count as true, and empty when the key was missing.
    const Case cases[] = {
        {R"({"isAlarming":1})", true, "true"},
        {R"({"isAlarming":true})", true, "true"},
        {R"({"isAlarming":2})", false, "false"},
        {R"({"isAlarming":"true"})", false, "false"},
        {R"({})", false, ""},
    };
    for (const Case& c : cases) {
        const auto zone = readFrom<protocol::SecurityCPZoneStatus>(c.json);
        EXPECT_EQ(zone.isAlarming, c.alarming) << c.json;
        EXPECT_EQ(zone.isAlarmingText, c.text) << c.json;
        // Four keys, id, name, status and isAlarming, are written in each case; the text companion
        // stays out of the JSON.
        EXPECT_EQ(writtenKeys(zone).size(), 4u) << c.json;
    }

    // The input says "zoneList" while the record's key is "ZoneList". Keys match whatever their
    // case, and both the recorded and the written key take the record's spelling.
    auto panel = readFrom<protocol::SecurityCPStatus>(
        R"({"flow":12.75,"zoneList":[{"id":3,"isAlarming":1}],"sirenList":[{"name":"s1"}],"wired2":"up"})");
    EXPECT_DOUBLE_EQ(panel.flow, 12.75);
    ASSERT_EQ(panel.ZoneList.size(), 1u);
    EXPECT_EQ(panel.ZoneList[0].isAlarmingText, "true");
    EXPECT_TRUE(panel.hasPresentKey("ZoneList"));
    const std::string out = written(panel);
    EXPECT_NE(out.find(R"("flow":12.75)"), std::string::npos) << out;
    EXPECT_NE(out.find(R"("ZoneList":[{"id":3,"name":"","status":"","isAlarming":true}])"), std::string::npos) << out;
    EXPECT_EQ(writtenKeys(panel)[1], "wired2");
    // The new text names neither list, so both are emptied even though it only brings a wifi
    // value.
    readInto(panel, R"({"wifi":"off"})");
    EXPECT_TRUE(panel.sirenList.empty());
    EXPECT_TRUE(panel.ZoneList.empty());

    protocol::VideoDeviceStatus video;
    // An empty list still counts as a found key, which is how a caller can tell it from a missing
    // one.
    readInto(video, R"({"detectorStatusList":[]})");
    EXPECT_EQ(video.presentKeys(), (std::unordered_set<std::string>{"detectorStatusList"}));
    EXPECT_TRUE(video.detectorStatusList.empty());

    auto status = readFrom<protocol::DeviceStatusData>(
        R"({"deviceStatus":{"videoDeviceStatus":{"alias":"nvr","channelStatusList":[{"batteryPercentage":40},{}]}}})");
    // A reference into status, not a copy, so it is used before the next read changes the record.
    const auto& channels = status.deviceStatus.videoDeviceStatus.channelStatusList;
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[0].batteryPercentage, 40);
    // A channel that reports no battery gets 101, which lies outside the range of a percentage and
    // so cannot be mistaken for a reading.
    EXPECT_EQ(channels[1].batteryPercentage, 101);
    readInto(status.deviceStatus, R"({"securityCPStatus":{"wired":"up"}})");
    EXPECT_EQ(status.deviceStatus.videoDeviceStatus.alias, "nvr"); // absent nested record stays
    EXPECT_EQ(status.deviceStatus.securityCPStatus.wired, "up");
}

TEST(OnlineUsersAndNetwork, ListsAndFlags)
{
    auto users = readFrom<protocol::OnlineUserListData>(R"({"onlineUserList":[{"id":3}]})");
    ASSERT_EQ(users.onlineUserList.size(), 1u);
    EXPECT_EQ(written(users), R"({"onlineUserList":[{"id":3,"username":"","userType":0,"ip":"","loginTime":""}]})");
    readInto(users, "{}");
    EXPECT_TRUE(users.onlineUserList.empty());
    // A value that is no list gives an empty list, yet its key is still recorded as found.
    const auto notAList = readFrom<protocol::OnlineUserListData>(R"({"onlineUserList":5})");
    EXPECT_TRUE(notAList.onlineUserList.empty());
    EXPECT_TRUE(notAList.hasPresentKey("onlineUserList"));

    // The first member is pasted into the JSON as it stands, so the last entry, with its own
    // quotes, arrives as the string "1" and not as a number; a string does not set the flag.
    const std::pair<const char*, bool> flags[] = {{"true", true}, {"1", true}, {"2", false}, {"\"1\"", false}};
    for (const auto& f : flags)
        EXPECT_EQ(
            readFrom<protocol::NetworkParamData>(std::string(R"({"networkParam":{"bondingEnable":)") + f.first + "}}")
                .networkParam.bondingEnable,
            f.second)
            << f.first;
}
