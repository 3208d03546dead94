// Channel, preset, permission, certificate, synchronisation and
// access-control records: where they depart from the common reading rules,
// the command exchanges from request to reply, and round trips.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CatalogueTestUtil.h"
#include "CheckTables.h"
#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"

using namespace cattest;
using namespace protocol;

// Feeds hand-written JSON into records and checks either single fields or the whole object as
// compact text. readFrom starts from a default-built record, while readInto reads again into one
// already filled, which is what tells kept values from reset ones. Plain fields and nested records
// keep what the new text does not name, whereas lists are emptied before each read. Keys match
// without regard to letter case and are written back in the record's own spelling. A value of the
// wrong type reads as a neutral one, such as 0, false or an empty text, and the rest of the object
// is still read.
TEST(ChannelInformation, NestedOrnvueIsReadInPlaceAndTheBatteryDefaultStays)
{
    auto info = readFrom<ChannelInfoData>(R"({"channelInfo":{"name":"gate","ornvue":{"type":1,"axisX":"0.5"}}})");
    EXPECT_EQ(info.channelInfo.ornvue.type, 1);
    EXPECT_EQ(info.channelInfo.ornvue.axisX, "0.5");
    // The key is absent from the input, so this is the default surviving a read and not a value
    // that was parsed.
    EXPECT_EQ(info.channelInfo.batteryPercentage, 101);
    // A nested record is not reset before it reads: an absent "ornvue" keeps it.
    readInto(info, R"({"channelInfo":{"no":3}})");
    EXPECT_EQ(info.channelInfo.ornvue.type, 1);
    EXPECT_EQ(info.channelInfo.name, "gate");
    EXPECT_EQ(info.channelInfo.no, 3);
    // Here the nested object is present but names only value. The merge works key by key at this
    // depth too, so type stays 1 from the first read.
    readInto(info, R"({"channelInfo":{"ornvue":{"value":"v"}}})");
    EXPECT_EQ(info.channelInfo.ornvue.type, 1);
    EXPECT_EQ(info.channelInfo.ornvue.value, "v");
    // "support3" is no key of the record.
    const auto support = readFrom<ChannelInfo>(R"({"support2":2,"support3":3,"support4":4})");
    EXPECT_EQ(support.support2, 2);
    EXPECT_EQ(support.support4, 4);
    // The written text is searched as well, because a key could be ignored on reading and still be
    // written with a default.
    EXPECT_EQ(written(support).find("support3"), std::string::npos);
}

TEST(QrCodesAndPresets, ListsAreEmptiedBeforeEveryReadAndNonTextsReadEmpty)
{
    auto qr = readFrom<QrCodesRsp>(
        R"({"imageData":"iVBOR","deviceFailureList":[{"alias":"a","guid":"g1","code":"3-1"},{"guid":"g2"}]})");
    // A fatal check, because indexing a shorter list below would be undefined behaviour.
    ASSERT_EQ(qr.deviceFailureList.size(), 2u);
    EXPECT_EQ(qr.deviceFailureList[0].code, "3-1");
    EXPECT_EQ(qr.deviceFailureList[1].guid, "g2");
    // One read of an empty object shows both rules at once: the list is cleared although its key
    // is absent, and the plain text field keeps its value.
    readInto(qr, "{}");
    EXPECT_TRUE(qr.deviceFailureList.empty());
    EXPECT_EQ(qr.imageData, "iVBOR");

    // Elements that are not texts become empty texts and are not dropped, so five inputs give five
    // entries and "b" keeps position 4. Positions in the list therefore still match those in the
    // input.
    const auto list = readFrom<PresetList>(R"({"guidList":["a",5,{"x":1},null,"b"]})");
    EXPECT_EQ(list.guidList, (std::vector<std::string>{"a", "", "", "", "b"}));

    // A preset in the reply list and a preset request read alike, and neither
    // writes its wrapping key.
    const char* preset = R"({"guid":"p","name":"Door","no":2,"cloudP2PNo":7})";
    const auto reply = readFrom<PresetInfoListData>(std::string(R"({"presetInfoList":[)") + preset + "]}");
    ASSERT_EQ(reply.presetInfoList.size(), 1u);
    // Comparing with the input works only because preset already lists all four keys in write
    // order without spaces.
    EXPECT_EQ(written(reply.presetInfoList[0]), preset);
    EXPECT_EQ(written(readFrom<PresetInfo>(preset)), preset);
}

TEST(PermissionAndRefresh, MinusOneDefaultsAndUpperCamelKeys)
{
    // Two keys come in a different letter case and still match; OperateCode is absent and keeps
    // its -1.
    const auto permission = readFrom<DevicePermissionData>(R"({"operateType":2,"deviceserial":"SN1"})");
    EXPECT_EQ(permission.OperateType, 2);
    EXPECT_EQ(permission.OperateCode, -1);
    EXPECT_EQ(written(permission), R"({"OperateType":2,"OperateCode":-1,"DeviceSerial":"SN1"})");
    // Presence is recorded under the record's own spelling, although the input said operateType.
    EXPECT_TRUE(permission.hasPresentKey("OperateType"));

    auto refresh = readFrom<DeviceAutoRefreshConfigData>(R"({"deviceAutoRefreshConfig":{}})");
    EXPECT_EQ(refresh.deviceAutoRefreshConfig.refreshTime, 3);
    // Negative numbers are stored as given: the read applies no lower bound, and the default of 3
    // returns only in a fresh record.
    readInto(refresh, R"({"deviceAutoRefreshConfig":{"refreshTime":-4}})");
    EXPECT_EQ(refresh.deviceAutoRefreshConfig.refreshTime, -4);
}

TEST(CertificatesAndUpgradeConfig, FlagsAndTexts)
{
    // A flag is true for the literal true or for a number whose integer part is 1. So 1.9 is cut
    // to 1 and counts as true, while 2 does not, although it is not zero. Texts never count, not
    // even "1" or "true".
    const std::pair<const char*, bool> certs[] = {{"true", true},   {"1", true},      {"1.9", true},
                                                  {"2", false},     {"\"1\"", false}, {"\"true\"", false},
                                                  {"false", false}, {"null", false}};
    // Every case reads into a fresh record whose flag is already false, so a false result does not
    // show whether the value was stored or skipped. The RelayInfo test settles that by turning a
    // true flag false.
    for (const auto& c : certs)
        EXPECT_EQ(readFrom<CertVerificationReq>(std::string(R"({"deviceCert":)") + c.first + "}").deviceCert, c.second)
            << c.first;

    // A number where a text belongs marks the key as present but leaves an empty text. A caller
    // that needs a usable time must therefore look at the value and not only at the presence of
    // the key.
    const auto config = readFrom<DeviceUpgradeConfig>(R"({"mode":1,"beginTime":20261227,"endTime":"02:00"})");
    EXPECT_TRUE(config.hasPresentKey("beginTime"));
    EXPECT_EQ(config.beginTime, "");
    EXPECT_EQ(config.endTime, "02:00");

    // The flag stands at the top level and not under certVerificationResult. The wrapper looks
    // only for its own key, so the inner record keeps its default.
    const auto result = readFrom<CertVerificationResultData>(R"({"deviceCert":true})");
    EXPECT_EQ(written(result), R"({"certVerificationResult":{"deviceCert":false}})");
}

TEST(Synchronisation, ReplyKeysAndListElements)
{
    const auto existed = readFrom<DeviceExistedResult>(R"({"guid":"g","logined":true})");
    EXPECT_EQ(existed.loginID, -1);
    EXPECT_EQ(written(existed), R"({"guid":"g","logined":true,"loginID":-1})");

    // The reply carries the message under "strMsgGuid" only.
    EXPECT_EQ(readFrom<SynchronousRet>(R"({"msgGuid":"m1","syncState":2})").strMsgGuid, "");
    // A different letter case still matches, unlike the shorter msgGuid above, which is another
    // key altogether.
    EXPECT_EQ(readFrom<SynchronousRet>(R"({"strmsgguid":"m1"})").strMsgGuid, "m1");

    // Only the first of the four elements carries a guid. The number, the text and the empty
    // object each still produce a default-built element, so the list has as many entries as the
    // input.
    const auto request = readFrom<SynchronousReq>(R"({"syncDeviceList":[{"guid":"a"},7,"b",{}],"eventType":5})");
    ASSERT_EQ(request.syncDeviceList.size(), 4u);
    EXPECT_EQ(request.syncDeviceList[0].guid, "a");
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(request.syncDeviceList[i].guid, "") << i;
    EXPECT_EQ(request.eventType, 5);
    // Without the list before it, eventType reads just the same, so it does not depend on the keys
    // written ahead of it.
    EXPECT_EQ(readFrom<SynchronousReq>(R"({"eventType":6})").eventType, 6);

    const auto pure =
        readFrom<PurePwdVerityEnableDeviceRsp>(R"({"purePwdDeviceList":[{"devicename":"NVR","DEVICEIP":"10.0.0.2"}]})");
    ASSERT_EQ(pure.purePwdDeviceList.size(), 1u);
    EXPECT_EQ(written(pure), R"({"purePwdDeviceList":[{"DeviceName":"NVR","DeviceIP":"10.0.0.2"}]})");

    // The input gives the keys in reverse. The written order follows the record, so it does not
    // depend on how a client arranged them.
    EXPECT_EQ(writtenKeys(readFrom<ImportFiles>(R"({"deviceGuid":"d","password":"p","uploadFileGuid":"u"})")),
              (std::vector<std::string>{"uploadFileGuid", "password", "deviceGuid"}));
}

TEST(AccessControlInfo, WrappersKeepDefaultsAndDescriptionsKeepEarlierValues)
{
    // The input key is door and not doorInfo, so nothing matches. The wrapper still writes its
    // full inner object with defaults, not null or an empty object.
    EXPECT_EQ(written(readFrom<DoorInfoData>(R"({"door":{"name":"x"}})")),
              R"({"doorInfo":{"guid":"","name":"","no":0,"online":false,"location":""}})");
    EXPECT_EQ(written(readFrom<RelayInfoData>("{}")),
              R"({"relayInfo":{"guid":"","name":"","no":0,"type":0,"online":false,"distractNo":0}})");

    auto relay = readFrom<RelayInfo>(R"({"guid":"r1","DistractNo":4,"online":1})");
    EXPECT_EQ(relay.distractNo, 4);
    EXPECT_TRUE(relay.online);
    // This read names online with a value that counts as false, so the true from the first read is
    // overwritten. Keeping earlier values applies only to absent keys such as guid and distractNo,
    // not to present ones with an odd value.
    readInto(relay, R"({"name":"siren","online":2})");
    EXPECT_EQ(relay.guid, "r1");
    EXPECT_EQ(relay.distractNo, 4);
    EXPECT_FALSE(relay.online);
    EXPECT_EQ(written(relay), R"({"guid":"r1","name":"siren","no":0,"type":0,"online":false,"distractNo":4})");
}

TEST(PartitionsAndZones, ZoneListsHoldZoneElementsAndZoneInfoHasNoDetectorType)
{
    // detectorType is a text filled through the integer rule. The number 5 becomes "5", while the
    // text "5" is no number, counts as 0 and becomes "0". The third element is not an object, so
    // none of its keys are read and the field stays empty.
    const auto zones = readFrom<PartitionZoneInfoData>(
        R"({"partitionZoneInfo":{"zoneList":[{"guid":"z1","detectorType":5,"partitionNo":1},{"detectorType":"5"},3]}})");
    const auto& list = zones.partitionZoneInfo.zoneList;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].detectorType, "5");
    EXPECT_EQ(list[1].detectorType, "0");
    EXPECT_EQ(list[2].detectorType, "");
    EXPECT_EQ(written(list[0]), R"({"guid":"z1","name":"","no":0,"online":false,"partitionNo":1,"detectorType":"5"})");

    // ZoneInfo has no such key: it is neither recorded as present nor written, in contrast to the
    // zone elements above.
    const auto info = readFrom<ZoneInfo>(R"({"guid":"z","detectorType":4,"partitionNo":2})");
    EXPECT_FALSE(info.hasPresentKey("detectorType"));
    EXPECT_EQ(written(info), R"({"guid":"z","name":"","no":0,"online":false,"partitionNo":2})");

    // A text in place of the list gives an empty list, yet the key counts as present. An empty
    // guidList alone therefore does not mean that the key was missing.
    const auto control = readFrom<ZoneControl>(R"({"cmd":"whatever","guidList":"z1"})");
    EXPECT_TRUE(control.guidList.empty());
    EXPECT_TRUE(control.hasPresentKey("guidList"));

    // partitionStatus is not partitionStatusList. The element in it is lost, and the reply still
    // writes an empty list.
    EXPECT_EQ(written(readFrom<PartitionStatusRsp>(R"({"partitionStatus":[{}]})")), R"({"partitionStatusList":[]})");
    EXPECT_EQ(written(readFrom<ZoneStatusRsp>("{}")), R"({"zoneStatusList":[]})");
}

TEST(Relays, NumberListsFollowTheIntegerRule)
{
    // Fractions are cut towards zero, so 3.9 gives 3 and -2.5 gives -2. true counts as 1, while
    // texts, null and arrays give 0. Numbers beyond the int range stop at its ends, so 1e12
    // becomes 2147483647. The lowest value is written as a subtraction because 2147483648 itself
    // does not fit an int before the minus sign is applied.
    const auto status = readFrom<RelayStatusReq>(R"({"noList":[3.9,true,"4",null,-2.5,1e12,-1e12,[1]]})");
    EXPECT_EQ(status.noList, (std::vector<int>{3, 1, 0, 0, -2, 2147483647, -2147483647 - 1, 0}));
    EXPECT_EQ(written(status), R"({"noList":[3,1,0,0,-2,2147483647,-2147483648,0]})");
}

TEST(Wipers, ChannelReferencesInTheList)
{
    // Both the list key and the keys inside its element match regardless of case. The text "c2" is
    // not taken as a guid: like null, it leaves a default-built element.
    const auto req = readFrom<WiperReq>(R"({"CHANNLGUIDLIST":[{"GUID":"c1","deviceguid":"d1"},"c2",null],"enable":1})");
    ASSERT_EQ(req.channlGuidList.size(), 3u);
    EXPECT_EQ(req.channlGuidList[0].guid, "c1");
    EXPECT_EQ(req.channlGuidList[0].deviceGuid, "d1");
    EXPECT_EQ(written(req.channlGuidList[1]), R"({"guid":"","deviceGuid":""})");
    EXPECT_TRUE(req.enable);
    EXPECT_EQ(written(req), R"({"channlGuidList":[{"guid":"c1","deviceGuid":"d1"},{"guid":"","deviceGuid":""},)"
                            R"({"guid":"","deviceGuid":""}],"enable":true})");
    // The list key spelt with "channel" in full is another key.
    const auto full = readFrom<WiperReq>(R"({"channelGuidList":[{"guid":"c1"}],"enable":2})");
    EXPECT_TRUE(full.channlGuidList.empty());
    EXPECT_FALSE(full.enable);
}

TEST(Intercom, RoomAddressNestedUnderItsOwnKey)
{
    // A numeric session does not turn into the text "42" but reads as empty. The absent roomNo is
    // still written as a full object of zeros.
    const auto control = readFrom<IntercomControl>(R"({"controlMode":1,"sessionID":42})");
    EXPECT_EQ(control.sessionID, "");
    EXPECT_EQ(written(control), R"({"controlMode":1,"cmdType":0,"sessionID":"",)"
                                R"("roomNo":{"period":0,"buildingNo":0,"unitNo":0,"floorNo":0,"roomNo":0}})");
    // The outer roomNo is the object and the inner one a number, and each is read at its own
    // depth. unitNo is a quoted 2, so it reads as 0.
    const auto aimed = readFrom<IntercomControl>(R"({"roomNo":{"buildingNo":3.9,"unitNo":"2","roomNo":1201}})");
    EXPECT_EQ(aimed.roomNo.buildingNo, 3);
    EXPECT_EQ(aimed.roomNo.unitNo, 0);
    EXPECT_EQ(aimed.roomNo.roomNo, 1201);

    const auto status = readFrom<IntercomStatusRspData>(R"({"intercomStatusRsp":{"armStatus":"armed"}})");
    EXPECT_EQ(written(status), R"({"IntercomStatusRsp":{"armStatus":"armed"}})");
}

TEST(AccessControllerStatus, TwelveListsAndTheSupportedKinds)
{
    // Both spellings are sent with different values to show which one is read: lockStauts supplies
    // the 2, and lockStatus is ignored as an unknown key.
    auto status = readFrom<DeviceStatusResponse>(R"({"doorState":[{"index":1,"lockStauts":2,"lockStatus":3}]})");
    ASSERT_EQ(status.doorState.size(), 1u);
    EXPECT_EQ(status.doorState[0].lockStauts, 2);
    EXPECT_EQ(written(status),
              R"({"doorState":[{"index":1,"doorStatus":0,"lockStauts":2,"magnetic":0}],"hostState":[],)"
              R"("cardReaderState":[],"alarmOutputState":[],"alarmInputState":[],"eventState":[],"doorSafeState":[],)"
              R"("defenceState":[],"gateHostNumberState":[],"gateAllState":[],"gateRayState":[],"gateDeviceState":[],)"
              R"("supportStatus":[]})");

    // The new doorState element is a number, so its record is default-built and does not inherit
    // index 1 from the element that stood there before. Elements are built anew and not merged by
    // position.
    readInto(status,
             R"({"doorState":[7],"alarmOutputState":[{"alarmOutStatus":1}],"doorSafeState":[{"online":true}],)"
             R"("hostState":[{"name":5,"value":"12"}],"supportStatus":[5,"door"],"gateRayState":[{"value":1}]})");
    ASSERT_EQ(status.doorState.size(), 1u);
    EXPECT_EQ(written(status.doorState[0]), R"({"index":0,"doorStatus":0,"lockStauts":0,"magnetic":0})");
    // The at() calls throw on an empty list, which the test framework reports as a failure, where
    // plain indexing would be undefined behaviour.
    EXPECT_EQ(written(status.alarmOutputState.at(0)), R"({"index":0,"AlarmOutStatus":1})");
    // online is a number in this record and not a flag, so true is written as 1.
    EXPECT_EQ(written(status.doorSafeState.at(0)), R"({"index":0,"online":1,"desmantel":0})");
    // The two types are swapped in the input. The number given as a name reads as an empty text,
    // and the text "12" given as a value reads as 0, since digits in quotes are not converted.
    EXPECT_EQ(written(status.hostState.at(0)), R"({"name":"","value":0})");
    EXPECT_EQ(status.supportStatus, (std::vector<std::string>{"", "door"}));
    EXPECT_EQ(status.gateRayState.at(0).value, "");

    // A read replaces every list: keys absent from the new object empty theirs.
    readInto(status, R"({"eventState":[{"caseIn":1}]})");
    // doorState held one element after the previous read and is not named by this one, so it is
    // the clearing before the read that empties it.
    EXPECT_TRUE(status.doorState.empty());
    EXPECT_TRUE(status.supportStatus.empty());
    EXPECT_EQ(status.eventState.size(), 1u);
}

TEST(AlarmOutputAttributes, GuidLastAndWrappersUnderTheFilter)
{
    // guid comes first in the input and last in the output. The 1.5 is cut to 1 and therefore
    // counts as true.
    auto attr = readFrom<AlarmOutputAttrData>(R"({"alarmOutputAttr":{"guid":"o1","online":1.5,"no":2}})");
    EXPECT_EQ(written(attr), R"({"alarmOutputAttr":{"name":"","no":2,"online":true,"guid":"o1"}})");
    // The only key of the wrapper is filtered out, which leaves an empty object and not null or an
    // empty text.
    attr.setSerializationFilter(SerializationIgnoreItemFeatures::IgnoreListed, {"alarmOutputAttr"});
    EXPECT_EQ(written(attr), "{}");

    auto status = readFrom<AlarmOutputStatusRspData>(R"({"alarmOutputStatusRsp":{"status":3}})");
    EXPECT_EQ(written(status), R"({"alarmOutputStatusRsp":{"status":""}})");
    // The wrapper's filter governs its own keys only.
    status.setSerializationFilter(SerializationIgnoreItemFeatures::WriteOnlyListed, {"alarmOutputStatusRsp"});
    // The inner key status is not on the wrapper's list. If the filter reached into the nested
    // record, this value would be missing from the output.
    status.alarmOutputStatusRsp.status = "closed";
    EXPECT_EQ(written(status), R"({"alarmOutputStatusRsp":{"status":"closed"}})");
}

// A command from its request to its reply: read, check, answer per target,
// write the reply as the HTTP layer would.
TEST(CommandExchanges, EachCommandShapeReadsChecksAndAnswers)
{
    std::string error;

    // A number under the request's own root name does not disturb the read, and the command passes
    // its check in capitals.
    auto door = readFrom<DoorControl>(R"({"doorControl":0,"cmd":"ALWAYSOPEN","guidList":["d1","d2"]})");
    // Fatal, because the reply below would otherwise be built from a refused command. The error
    // text is streamed to show the reason.
    ASSERT_TRUE(door.check(error)) << error;
    DoorControlRspData doorReply;
    // Each target gets its own result in request order, with a different code for d2, so one reply
    // can carry success and failure side by side. The result is declared inside the loop, so no
    // field carries over from the previous target.
    for (const std::string& guid : door.guidList) {
        DoorControlResult result;
        result.guid = guid;
        result.code = guid == "d1" ? "0-0" : "2-7";
        doorReply.doorControlRsp.doorControlResultList.push_back(result);
    }
    EXPECT_EQ(written(doorReply), R"({"doorControlRsp":{"doorControlResultList":[{"guid":"d1","code":"0-0"},)"
                                  R"({"guid":"d2","code":"2-7"}]}})");

    auto partition = readFrom<PartitionControl>(R"({"cmd":"disarm","guidList":["p1"]})");
    ASSERT_TRUE(partition.check(error)) << error;
    PartitionControlRspData partitionReply;
    // resize adds a default-built result that must exist before the indexed assignments below.
    partitionReply.partitionControlRsp.partitionControlResultList.resize(1);
    partitionReply.partitionControlRsp.partitionControlResultList[0].guid = partition.guidList[0];
    partitionReply.partitionControlRsp.partitionControlResultList[0].code = "0-0";
    EXPECT_EQ(written(partitionReply),
              R"({"partitionControlRsp":{"partitionControlResultList":[{"guid":"p1","code":"0-0"}]}})");

    auto relay = readFrom<RelayControl>(R"({"cmd":"close","noList":[2,5]})");
    ASSERT_TRUE(relay.check(error)) << error;
    RelayControlRspData relayReply;
    // Relays are addressed by number, so the result echoes no where the door result echoes a guid.
    for (int no : relay.noList) {
        RelayControlResult result;
        result.no = no;
        result.code = "0-0";
        relayReply.relayControlRsp.relayControlResultList.push_back(result);
    }
    EXPECT_EQ(written(relayReply), R"({"relayControlRsp":{"relayControlResultList":[{"no":2,"code":"0-0"},)"
                                   R"({"no":5,"code":"0-0"}]}})");

    auto zone = readFrom<ZoneControl>(R"({"cmd":"bypass","guidList":["z1"]})");
    // The marker text shows that a passing check leaves the error alone; with an empty string, a
    // check that cleared it would go unnoticed.
    error = "as passed";
    ASSERT_TRUE(zone.check(error));
    EXPECT_EQ(error, "as passed");
    ZoneControlRspData zoneReply;
    zoneReply.zoneControlRsp.zoneControlResultList.resize(1);
    // Only the guid is set, so the reply shows that an unset code is written as an empty text and
    // not left out.
    zoneReply.zoneControlRsp.zoneControlResultList[0].guid = zone.guidList[0];
    EXPECT_EQ(written(zoneReply), R"({"zoneControlRsp":{"zoneControlResultList":[{"guid":"z1","code":""}]}})");

    // A status query carries targets but no command, and it still goes through a check before it
    // is answered.
    auto doorStatus = readFrom<DoorStatusReq>(R"({"guidList":["d1"]})");
    ASSERT_TRUE(doorStatus.check(error)) << error;
    DoorStatusRspData statusReply;
    statusReply.doorStatusRsp.doorStatusList.resize(1);
    statusReply.doorStatusRsp.doorStatusList[0].guid = doorStatus.guidList[0];
    statusReply.doorStatusRsp.doorStatusList[0].status = "open";
    EXPECT_EQ(written(statusReply), R"({"doorStatusRsp":{"doorStatusList":[{"guid":"d1","status":"open"}]}})");
}

// Texts in write order that read into a record and write back unchanged.
TEST(ChannelAccessRoundTrips, FilledRecordsWriteBackWhatTheyRead)
{
    // Each entry must list every key of its record in write order. An omitted key would come back
    // with its default and make the output longer than the input. Values mostly differ from the
    // defaults, such as 55 for batteryPercentage in place of 101, so a field lost on reading shows
    // up. The doubled backslashes in the upload path are JSON escapes, since a raw literal does
    // not process them, and the writer has to escape them again.
    runRoundTrips({
        {"ChannelInfoData", &roundTrip<ChannelInfoData>,
         R"({"channelInfo":{"name":"Gate 1","type":2,"no":7,"enable":true,"online":true,"relatedServer":"srv",)"
         R"("fishEyeType":3,"ornvue":{"type":1,"axisX":"0.25","axisY":"-1","value":"v"},"support":-1,"support1":2,)"
         R"("support2":3,"support4":4,"multiStreamProto":1,"enablePicture":true,"enableAddInfo":true,)"
         R"("relatedDoorGUID":"d","relatedDoorGroupGUID":"g","streamKey":"k","batteryPercentage":55}})"},
        {"ChannelExtra", &roundTrip<ChannelExtra>,
         R"({"relatedServer":"s","fishEyeType":2,"ornvueInfo":{"type":1,"axisX":"1","axisY":"2","value":"3"},)"
         R"("enablePicture":true,"enableAddInfo":false,"relatedDoorGUID":"d","relatedDoorGroupGUID":"g"})"},
        {"QrCodesRspData", &roundTrip<QrCodesRspData>,
         R"({"qrCodesRsp":{"imageData":"iVBOR==","deviceFailureList":[{"alias":"a","guid":"g","code":"1-2"}]}})"},
        {"PresetResultListData", &roundTrip<PresetResultListData>,
         R"({"presetResultList":[{"guid":"p1","code":"0-0"},{"guid":"p2","code":"-1-5"}]})"},
        {"DevicePermissionDataReturn", &roundTrip<DevicePermissionDataReturn>,
         R"({"OperateType":0,"OperateCode":9,"DeviceSerial":"SN"})"},
        {"UploadFileToDev", &roundTrip<UploadFileToDev>, R"({"path":"C:\\up\\a.bin","type":2})"},
        {"DeviceUpgradeConfigData", &roundTrip<DeviceUpgradeConfigData>,
         R"({"deviceUpgradeConfig":{"mode":2,"beginTime":"01:00","endTime":"05:00"}})"},
        {"RadarAttrData", &roundTrip<RadarAttrData>, R"({"radarAttr":{"name":"R","no":1,"online":true}})"},
        {"CertificationStandardData", &roundTrip<CertificationStandardData>,
         R"({"certificationStandard":{"standard":"EN"}})"},
        {"SynchronousReq", &roundTrip<SynchronousReq>,
         R"({"msgGuid":"m","type":1,"startTime":"a","endTime":"b","serialNo":3,"syncDeviceList":[{"guid":"x"}],)"
         R"("eventType":4})"},
        {"SynchronousRetData", &roundTrip<SynchronousRetData>,
         R"({"synchronousRet":{"strMsgGuid":"m","startTime":"a","endTime":"b","syncState":1,)"
         R"("deviceSyncList":[{"state":2,"deviceGuid":"d","error":-3}]}})"},
        {"DeviceExisted", &roundTrip<DeviceExisted>,
         R"({"ipAddress":"10.0.0.1","loginPort":8000,"username":"u","password":"p"})"},
        {"DeviceExistedResultData", &roundTrip<DeviceExistedResultData>,
         R"({"deviceExistedResult":{"guid":"g","logined":true,"loginID":12}})"},
        {"AlarmInputInfoData", &roundTrip<AlarmInputInfoData>,
         R"({"alarmInputInfo":{"type":1,"name":"in","no":2,"online":true}})"},
        {"AcsManualCaptureParam", &roundTrip<AcsManualCaptureParam>, R"({"pictureSize":3,"pictureQuality":1})"},
        {"CardReaderInfoData", &roundTrip<CardReaderInfoData>,
         R"({"cardReaderInfo":{"guid":"c","name":"n","no":1,"online":true,"doorNo":4}})"},
        {"LaneControllerInfoData", &roundTrip<LaneControllerInfoData>,
         R"({"laneControllerInfo":{"guid":"l","name":"n","no":1,"online":false}})"},
        {"PartitionInfoData", &roundTrip<PartitionInfoData>,
         R"({"partitionInfo":{"guid":"p","name":"n","no":1,"online":true}})"},
        {"PartitionStatusRspData", &roundTrip<PartitionStatusRspData>,
         R"({"partitionStatusRsp":{"partitionStatusList":[{"arming":"away","alarm":"no",)"
         R"("partitionsGuardStatus":"g","partitionsEnableStatus":"e"}]}})"},
        {"ZoneInfoData", &roundTrip<ZoneInfoData>,
         R"({"zoneInfo":{"guid":"z","name":"n","no":1,"online":true,"partitionNo":2}})"},
        {"ZoneStatusRspData", &roundTrip<ZoneStatusRspData>,
         R"({"zoneStatusRsp":{"zoneStatusList":[{"status":"s","alarm":"a","detectorPower":"low"}]}})"},
        {"RelayStatusRspData", &roundTrip<RelayStatusRspData>,
         R"({"relayStatusRsp":{"relayStatusList":[{"no":1,"name":"n","status":"on","linkageStatus":"l"}]}})"},
        {"WiperControlResultListData", &roundTrip<WiperControlResultListData>,
         R"({"wiperControlResultList":[{"guid":"c","deviceGuid":"d","code":"0-0"}]})"},
        {"IntercomControl", &roundTrip<IntercomControl>,
         R"({"controlMode":1,"cmdType":2,"sessionID":"s","roomNo":{"period":1,"buildingNo":2,"unitNo":3,)"
         R"("floorNo":12,"roomNo":1201}})"},
        {"DeviceStatusResponse", &roundTrip<DeviceStatusResponse>,
         R"({"doorState":[{"index":1,"doorStatus":1,"lockStauts":0,"magnetic":1}],"hostState":[{"name":"h","value":3}],)"
         R"("cardReaderState":[{"index":1,"cardNum":2,"onlineStatus":1,"antiDismantleStatus":0,"verifyMode":4,)"
         R"("netReaderOnlineStatus":1}],"alarmOutputState":[{"index":1,"AlarmOutStatus":1}],)"
         R"("alarmInputState":[{"index":2,"setUpStatus":1,"alarmIn":0}],"eventState":[{"index":3,"caseIn":1}],)"
         R"("doorSafeState":[{"index":4,"online":1,"desmantel":0}],"defenceState":[{"index":5,"ip":"10.0.0.9","type":2}],)"
         R"("gateHostNumberState":[{"name":"a","value":"1"}],"gateAllState":[{"name":"b","value":"2"}],)"
         R"("gateRayState":[{"name":"c","value":"3"}],"gateDeviceState":[{"name":"d","value":"4"}],)"
         R"("supportStatus":["door","host"]})"},
        {"AlarmOutputStatusRspData", &roundTrip<AlarmOutputStatusRspData>,
         R"({"alarmOutputStatusRsp":{"status":"open"}})"},
    });
}
