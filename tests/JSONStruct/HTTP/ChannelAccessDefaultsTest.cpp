// What the channel, preset, permission, certificate, synchronisation and
// access-control records write when they are default-built: keys in write
// order with their defaults. The expected texts are written out by hand from
// the records' key tables.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "CatalogueTestUtil.h"
#include "DefaultTables.h"
#include "DefaultTexts.h"
#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"

using namespace cattest;
using namespace protocol;

namespace {

// Pairs each record type with the exact JSON text expected of a default-built instance and
// compares the two as whole strings, so a renamed key, a moved key or a changed default fails its
// own row. Texts used by more than one row are macros rather than constants, because adjacent
// string literals join during translation and a wrapper row can splice one between its own pieces.
// Two further tables hold request types with the root name expected of them. Which of the two a
// request sits in decides whether the acceptance test runs over it.
#define ORNVUE R"({"type":0,"axisX":"","axisY":"","value":""})"
// The nested object is spliced in as a value, so the literal before ORNVUE must end at the colon
// and the one after it must start with the comma. Two things are easy to "correct" by mistake: the
// support keys run 0, 1, 2 and 4 with no support3, and batteryPercentage starts at 101 where the
// other numbers start at 0.
#define CHANNEL_INFO \
    R"({"name":"","type":0,"no":0,"enable":false,"online":false,"relatedServer":"","fishEyeType":0,"ornvue":)" ORNVUE \
    R"(,"support":0,"support1":0,"support2":0,"support4":0,"multiStreamProto":0,"enablePicture":false,)" \
    R"("enableAddInfo":false,"relatedDoorGUID":"","relatedDoorGroupGUID":"","streamKey":"","batteryPercentage":101})"
// A list without elements is written as [] and its key is not left out; the other list rows below
// expect the same.
#define QR_CODES R"({"imageData":"","deviceFailureList":[]})"
// Both numbers start at -1, so a default-built record can be told from one in which 0 was set. The
// request and the return record share this text, and a change to one of them alone fails its row.
#define PERMISSION R"({"OperateType":-1,"OperateCode":-1,"DeviceSerial":""})"
// The two times are texts, so their default is an empty string and neither 0 nor null.
#define UPGRADE_CONFIG R"({"mode":0,"beginTime":"","endTime":""})"
// The message key here is strMsgGuid, while the SynchronousReq row writes msgGuid; the two
// spellings are not interchangeable.
#define SYNC_RET R"({"strMsgGuid":"","startTime":"","endTime":"","syncState":0,"deviceSyncList":[]})"
// loginID starts at -1 although logined is false, so 0 here would be a mismatch.
#define EXISTED_RESULT R"({"guid":"","logined":false,"loginID":-1})"
// This object has no guid and starts with type, so it is spelt out in full and not built on HEAD,
// which opens with the guid key.
#define ALARM_INPUT_INFO R"({"type":0,"name":"","no":0,"online":false})"
// The type key stands between no and online, which splits the run of keys that HEAD supplies in
// one piece. That is why HEAD cannot be reused here although all of its keys occur.
#define RELAY_INFO R"({"guid":"","name":"","no":0,"type":0,"online":false,"distractNo":0})"
// The value is a text in all four gate records. HostS has the same two keys but a number as its
// value, so it needs a row text of its own.
#define GATE R"({"name":"","value":""})"
// The last key, roomNo, is a number inside the object, while IntercomControl also uses roomNo as
// the key that holds this whole object. The name therefore appears at two depths of that row with
// two different types.
#define ROOM R"({"period":0,"buildingNo":0,"unitNo":0,"floorNo":0,"roomNo":0})"
// These are the keys of HEAD with guid moved to the end. The comparison is on text, so the
// different order alone rules out using HEAD.
#define ALARM_OUTPUT_ATTR R"({"name":"","no":0,"online":false,"guid":""})"

// The template argument decides which record is built, while the first text only labels a failure.
// A copied row with a stale label still compiles and passes, and misleads only once it fails. In a
// wrapper row the final brace is a separate literal: the key text for qrCodesRsp, then QR_CODES,
// then "}" give {"qrCodesRsp":{"imageData":"","deviceFailureList":[]}}. HEAD comes without braces,
// so its rows add both. Nothing in these tests compares the number of rows with a total, so a new
// record is covered only once its row is added by hand.
const Row kRows[] = {
    // Channel information.
    row<Ornvue>("Ornvue", ORNVUE),
    row<ChannelInfo>("ChannelInfo", CHANNEL_INFO),
    row<ChannelInfoData>("ChannelInfoData", R"({"channelInfo":)" CHANNEL_INFO "}"),
    row<ChannelCapInfo>("ChannelCapInfo", R"({"supportTextSearch":false})"),
    row<ChannelCapData>("ChannelCapData", R"({"channelCapInfo":{"supportTextSearch":false}})"),
    row<OrnvueInfo>("OrnvueInfo", ORNVUE),
    row<ChannelExtra>("ChannelExtra", R"({"relatedServer":"","fishEyeType":0,"ornvueInfo":)" ORNVUE
                                      R"(,"enablePicture":false,"enableAddInfo":false,"relatedDoorGUID":"",)"
                                      R"("relatedDoorGroupGUID":""})"),
    // Device failures, QR codes, presets.
    row<DeviceFailure>("DeviceFailure", R"({"alias":"","guid":"","code":""})"),
    row<QrCodesRsp>("QrCodesRsp", QR_CODES),
    row<QrCodesRspData>("QrCodesRspData", R"({"qrCodesRsp":)" QR_CODES "}"),
    row<PresetInfo>("PresetInfo", R"({"guid":"","name":"","no":0,"cloudP2PNo":0})"),
    row<PresetInfoListData>("PresetInfoListData", R"({"presetInfoList":[]})"),
    row<PresetList>("PresetList", R"({"guidList":[]})"),
    row<PresetResult>("PresetResult", R"({"guid":"","code":""})"),
    row<PresetResultListData>("PresetResultListData", R"({"presetResultList":[]})"),
    // Device permission, file upload, auto refresh.
    row<DevicePermissionData>("DevicePermissionData", PERMISSION),
    row<DevicePermissionDataReturn>("DevicePermissionDataReturn", PERMISSION),
    row<UploadFileToDev>("UploadFileToDev", R"({"path":"","type":0})"),
    row<DeviceAutoRefreshConfig>("DeviceAutoRefreshConfig", R"({"refreshTime":3})"),
    row<DeviceAutoRefreshConfigData>("DeviceAutoRefreshConfigData", R"({"deviceAutoRefreshConfig":{"refreshTime":3}})"),
    // Certificates, upgrade configuration, radar attributes, certification standard.
    row<CertVerificationReq>("CertVerificationReq", R"({"deviceCert":false})"),
    row<CertVerificationResult>("CertVerificationResult", R"({"deviceCert":false})"),
    row<CertVerificationResultData>("CertVerificationResultData", R"({"certVerificationResult":{"deviceCert":false}})"),
    row<DeviceUpgradeConfig>("DeviceUpgradeConfig", UPGRADE_CONFIG),
    row<DeviceUpgradeConfigData>("DeviceUpgradeConfigData", R"({"deviceUpgradeConfig":)" UPGRADE_CONFIG "}"),
    row<RadarAttr>("RadarAttr", R"({"name":"","no":0,"online":false})"),
    row<RadarAttrData>("RadarAttrData", R"({"radarAttr":{"name":"","no":0,"online":false}})"),
    row<CertificationStandard>("CertificationStandard", R"({"standard":""})"),
    row<CertificationStandardData>("CertificationStandardData", R"({"certificationStandard":{"standard":""}})"),
    // Synchronisation, existence, import, pure password.
    row<SyncDevice>("SyncDevice", R"({"guid":""})"),
    row<SynchronousReq>("SynchronousReq",
                        R"({"msgGuid":"","type":0,"startTime":"","endTime":"","serialNo":0,"syncDeviceList":[],)"
                        R"("eventType":0})"),
    row<DeviceSync>("DeviceSync", R"({"state":0,"deviceGuid":"","error":0})"),
    row<SynchronousRet>("SynchronousRet", SYNC_RET),
    row<SynchronousRetData>("SynchronousRetData", R"({"synchronousRet":)" SYNC_RET "}"),
    row<DeviceExisted>("DeviceExisted", R"({"ipAddress":"","loginPort":0,"username":"","password":""})"),
    row<DeviceExistedResult>("DeviceExistedResult", EXISTED_RESULT),
    row<DeviceExistedResultData>("DeviceExistedResultData", R"({"deviceExistedResult":)" EXISTED_RESULT "}"),
    row<ImportFiles>("ImportFiles", R"({"uploadFileGuid":"","password":"","deviceGuid":""})"),
    row<PurePwdDevice>("PurePwdDevice", R"({"DeviceName":"","DeviceIP":""})"),
    row<PurePwdVerityEnableDeviceRsp>("PurePwdVerityEnableDeviceRsp", R"({"purePwdDeviceList":[]})"),
    row<PurePwdVerityEnableDeviceRspData>("PurePwdVerityEnableDeviceRspData",
                                          R"({"purePwdVerityEnableDeviceRsp":{"purePwdDeviceList":[]}})"),
    // Alarm-input info, alarm-output control, door info, manual capture.
    row<AlarmInputInfo>("AlarmInputInfo", ALARM_INPUT_INFO),
    row<AlarmInputInfoData>("AlarmInputInfoData", R"({"alarmInputInfo":)" ALARM_INPUT_INFO "}"),
    row<AlarmOutputControl>("AlarmOutputControl", R"({"enable":false,"alarmOutPort":0})"),
    row<DoorInfo>("DoorInfo", "{" HEAD R"(,"location":""})"),
    row<DoorInfoData>("DoorInfoData", R"({"doorInfo":{)" HEAD R"(,"location":""}})"),
    row<AcsManualCaptureParam>("AcsManualCaptureParam", R"({"pictureSize":0,"pictureQuality":0})"),
    // Door control and status.
    row<DoorControl>("DoorControl", R"({"cmd":"","guidList":[]})"),
    row<DoorControlResult>("DoorControlResult", R"({"guid":"","code":""})"),
    row<DoorControlRsp>("DoorControlRsp", R"({"doorControlResultList":[]})"),
    row<DoorControlRspData>("DoorControlRspData", R"({"doorControlRsp":{"doorControlResultList":[]}})"),
    row<DoorStatusReq>("DoorStatusReq", R"({"guidList":[]})"),
    row<DoorStatus>("DoorStatus", R"({"guid":"","status":""})"),
    row<DoorStatusRsp>("DoorStatusRsp", R"({"doorStatusList":[]})"),
    row<DoorStatusRspData>("DoorStatusRspData", R"({"doorStatusRsp":{"doorStatusList":[]}})"),
    // Card reader, lane controller, relay information.
    row<CardReaderInfo>("CardReaderInfo", "{" HEAD R"(,"doorNo":0})"),
    row<CardReaderInfoData>("CardReaderInfoData", R"({"cardReaderInfo":{)" HEAD R"(,"doorNo":0}})"),
    row<LaneControllerInfo>("LaneControllerInfo", "{" HEAD "}"),
    row<LaneControllerInfoData>("LaneControllerInfoData", R"({"laneControllerInfo":{)" HEAD "}}"),
    row<RelayInfo>("RelayInfo", RELAY_INFO),
    row<RelayInfoData>("RelayInfoData", R"({"relayInfo":)" RELAY_INFO "}"),
    // Partitions.
    row<PartitionInfo>("PartitionInfo", "{" HEAD "}"),
    row<PartitionInfoData>("PartitionInfoData", R"({"partitionInfo":{)" HEAD "}}"),
    row<PartitionZoneInfo>("PartitionZoneInfo", R"({"zoneList":[]})"),
    row<PartitionZoneInfoData>("PartitionZoneInfoData", R"({"partitionZoneInfo":{"zoneList":[]}})"),
    row<PartitionControl>("PartitionControl", R"({"cmd":"","guidList":[]})"),
    row<PartitionControlResult>("PartitionControlResult", R"({"guid":"","code":""})"),
    row<PartitionControlRsp>("PartitionControlRsp", R"({"partitionControlResultList":[]})"),
    row<PartitionControlRspData>("PartitionControlRspData",
                                 R"({"partitionControlRsp":{"partitionControlResultList":[]}})"),
    row<PartitionStatus>("PartitionStatus",
                         R"({"arming":"","alarm":"","partitionsGuardStatus":"","partitionsEnableStatus":""})"),
    row<PartitionStatusRsp>("PartitionStatusRsp", R"({"partitionStatusList":[]})"),
    row<PartitionStatusRspData>("PartitionStatusRspData", R"({"partitionStatusRsp":{"partitionStatusList":[]}})"),
    // Zones.
    row<ZoneInfo>("ZoneInfo", "{" HEAD R"(,"partitionNo":0})"),
    row<ZoneInfoData>("ZoneInfoData", R"({"zoneInfo":{)" HEAD R"(,"partitionNo":0}})"),
    row<ZoneControl>("ZoneControl", R"({"cmd":"","guidList":[]})"),
    row<ZoneControlResult>("ZoneControlResult", R"({"guid":"","code":""})"),
    row<ZoneControlRsp>("ZoneControlRsp", R"({"zoneControlResultList":[]})"),
    row<ZoneControlRspData>("ZoneControlRspData", R"({"zoneControlRsp":{"zoneControlResultList":[]}})"),
    row<ZoneStatus>("ZoneStatus", R"({"status":"","alarm":"","detectorPower":""})"),
    row<ZoneStatusRsp>("ZoneStatusRsp", R"({"zoneStatusList":[]})"),
    row<ZoneStatusRspData>("ZoneStatusRspData", R"({"zoneStatusRsp":{"zoneStatusList":[]}})"),
    // Relay control and status.
    row<RelayControl>("RelayControl", R"({"cmd":"","noList":[]})"),
    row<RelayControlResult>("RelayControlResult", R"({"no":0,"code":""})"),
    row<RelayControlRsp>("RelayControlRsp", R"({"relayControlResultList":[]})"),
    row<RelayControlRspData>("RelayControlRspData", R"({"relayControlRsp":{"relayControlResultList":[]}})"),
    row<RelayStatusReq>("RelayStatusReq", R"({"noList":[]})"),
    row<RelayStatus>("RelayStatus", R"({"no":0,"name":"","status":"","linkageStatus":""})"),
    row<RelayStatusRsp>("RelayStatusRsp", R"({"relayStatusList":[]})"),
    row<RelayStatusRspData>("RelayStatusRspData", R"({"relayStatusRsp":{"relayStatusList":[]}})"),
    // Wiper control.
    row<ChannlGuid>("ChannlGuid", R"({"guid":"","deviceGuid":""})"),
    row<WiperReq>("WiperReq", R"({"channlGuidList":[],"enable":false})"),
    row<WiperControlResult>("WiperControlResult", R"({"guid":"","deviceGuid":"","code":""})"),
    row<WiperControlResultListData>("WiperControlResultListData", R"({"wiperControlResultList":[]})"),
    // Intercom.
    row<RoomNo>("RoomNo", ROOM),
    row<IntercomControl>("IntercomControl", R"({"controlMode":0,"cmdType":0,"sessionID":"","roomNo":)" ROOM "}"),
    row<IntercomStatusRsp>("IntercomStatusRsp", R"({"armStatus":""})"),
    row<IntercomStatusRspData>("IntercomStatusRspData", R"({"IntercomStatusRsp":{"armStatus":""}})"),
    // Access-controller status.
    row<GateDeviceS>("GateDeviceS", GATE),
    row<GateRayS>("GateRayS", GATE),
    row<GateAllS>("GateAllS", GATE),
    row<GateHostNumberS>("GateHostNumberS", GATE),
    row<HostS>("HostS", R"({"name":"","value":0})"),
    row<DefenceS>("DefenceS", R"({"index":0,"ip":"","type":0})"),
    row<DoorSafeS>("DoorSafeS", R"({"index":0,"online":0,"desmantel":0})"),
    row<EventS>("EventS", R"({"index":0,"caseIn":0})"),
    row<AlarmInputS>("AlarmInputS", R"({"index":0,"setUpStatus":0,"alarmIn":0})"),
    row<AlarmOutputS>("AlarmOutputS", R"({"index":0,"AlarmOutStatus":0})"),
    row<CardReaderS>("CardReaderS", R"({"index":0,"cardNum":0,"onlineStatus":0,"antiDismantleStatus":0,"verifyMode":0,)"
                                    R"("netReaderOnlineStatus":0})"),
    row<DoorS>("DoorS", R"({"index":0,"doorStatus":0,"lockStauts":0,"magnetic":0})"),
    row<DeviceStatusResponse>("DeviceStatusResponse",
                              R"({"doorState":[],"hostState":[],"cardReaderState":[],"alarmOutputState":[],)"
                              R"("alarmInputState":[],"eventState":[],"doorSafeState":[],"defenceState":[],)"
                              R"("gateHostNumberState":[],"gateAllState":[],"gateRayState":[],"gateDeviceState":[],)"
                              R"("supportStatus":[]})"),
    // Alarm-output attributes and status.
    row<AlarmOutputAttr>("AlarmOutputAttr", ALARM_OUTPUT_ATTR),
    row<AlarmOutputAttrData>("AlarmOutputAttrData", R"({"alarmOutputAttr":)" ALARM_OUTPUT_ATTR "}"),
    row<AlarmOutputStatusRsp>("AlarmOutputStatusRsp", R"({"status":""})"),
    row<AlarmOutputStatusRspData>("AlarmOutputStatusRspData", R"({"alarmOutputStatusRsp":{"status":""}})"),
};

// Requests without rules of their own.
const Request kPlainRequests[] = {
    request<PresetInfo>("presetInfo"),
    request<PresetList>("presetList"),
    request<DevicePermissionData>("DevicePermissionData"),
    request<UploadFileToDev>("uploadFileToDev"),
    request<DeviceAutoRefreshConfig>("deviceAutoRefreshConfig"),
    request<CertVerificationReq>("certVerificationReq"),
    request<DeviceUpgradeConfig>("deviceUpgradeConfig"),
    request<CertificationStandard>("certificationStandard"),
    request<SyncDevice>("syncDevice"),
    request<SynchronousReq>("synchronousReq"),
    request<DeviceExisted>("deviceExisted"),
    request<ImportFiles>("importFiles"),
    request<AcsManualCaptureParam>("acsManualCaptureParam"),
    request<ZoneControl>("zoneControl"),
    request<RelayStatusReq>("relayStatusReq"),
    request<ChannlGuid>("channlGuid"),
    request<WiperReq>("wiperReq"),
    request<RoomNo>("roomNo"),
    request<IntercomControl>("intercomControl"),
    request<GateDeviceS>("gateDeviceS"),
    request<GateRayS>("gateRayS"),
    request<GateAllS>("gateAllS"),
    request<GateHostNumberS>("gateHostNumberS"),
    request<HostS>("hostS"),
    request<DefenceS>("defenceS"),
    request<DoorSafeS>("doorSafeS"),
    request<EventS>("eventS"),
    request<AlarmInputS>("alarmInputS"),
    request<AlarmOutputS>("alarmOutputS"),
    request<CardReaderS>("cardReaderS"),
    request<DoorS>("doorS"),
    request<DeviceStatusResponse>("deviceStatusResponse"),
};

// Requests with a check of their own.
const Request kCheckedRequests[] = {
    request<OrnvueInfo>("ornvueInfo"),
    request<ChannelExtra>("channelExtra"),
    request<AlarmOutputControl>("alarmOutputControl"),
    request<DoorControl>("doorControl"),
    request<DoorStatusReq>("doorStatusReq"),
    request<PartitionControl>("partitionControl"),
    request<RelayControl>("relayControl"),
};

} // namespace

// The comparison is between strings and not between parsed objects, so order and spacing count as
// much as values. For example, {"no":0,"name":""} would fail against {"name":"","no":0} although
// both describe the same object.
TEST(ChannelAccessDefaults, EveryRecordWritesItsKeysInOrderWithTheirDefaults)
{
    // EXPECT lets the loop go on after a mismatch, so one run reports every wrong row. All rows
    // fail at the same source line, and the streamed record name is what tells them apart.
    for (const Row& r : kRows)
        EXPECT_EQ(r.write(), r.expected) << r.record;
}

// The root is the type name with its first letter lowered, as in presetInfo for PresetInfo.
// DevicePermissionData is the exception and keeps its capital, so the names cannot simply be
// generated from the types.
TEST(ChannelAccessDefaults, RequestsNameTheirWrappingKey)
{
    // EXPECT_STREQ compares characters, where EXPECT_EQ on two C strings would compare addresses.
    // Calling make() inside the macro also keeps any temporary it returns alive until the
    // comparison is done; a name pointer saved in a variable first would not have that guarantee.
    for (const Request& r : kPlainRequests)
        EXPECT_STREQ(r.make()->getRootName(), r.root);
    // A check of its own does not change how a request names its root, so both tables go through
    // the same comparison. A failure prints both strings, and the expected root shows which
    // request it was, so no label is streamed.
    for (const Request& r : kCheckedRequests)
        EXPECT_STREQ(r.make()->getRootName(), r.root);
}

// A request that gains a rule belongs in kCheckedRequests. If it stays in the plain table, it
// fails here as soon as one of the three texts breaks that rule. ZoneControl shows the difference
// best: it has the same cmd and guidList keys as DoorControl, yet an unknown command with no
// targets is accepted.
TEST(ChannelAccessDefaults, RequestsWithoutRulesAcceptAnythingAndKeepTheErrorText)
{
    // Contents that the checked requests refuse: a bad command, empty targets,
    // wrong types, and nothing at all.
    const char* contents[] = {
        "{}",
        R"({"cmd":"nonsense","guidList":[],"noList":"x"})",
        R"({"refreshTime":-5,"deviceCert":"yes","OperateType":"2","type":9})",
    };
    // Every plain request meets every text, 32 types by 3 texts or 96 pairs, although most texts
    // hold few keys that a given type knows. Unknown keys are thus part of what must be accepted.
    for (const Request& r : kPlainRequests) {
        // Each text strikes different types. The empty object leaves every key absent. The second
        // gives ZoneControl an unknown command and RelayStatusReq a text where a list belongs. The
        // third gives DeviceAutoRefreshConfig a negative time, and CertVerificationReq and
        // DevicePermissionData texts in place of a flag and a number.
        for (const char* text : contents)
            expectAcceptedAsIs(r, text);
    }
}
