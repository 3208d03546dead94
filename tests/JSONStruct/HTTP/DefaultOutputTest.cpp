// What every record of the device-management catalogue writes when it is
// default-built: keys in write order with their defaults. The expected texts
// are written out by hand from the records' key tables.

#include <gtest/gtest.h>

#include <functional>

#include "CatalogueTestUtil.h"
#include "DefaultTables.h"
#include "DefaultTexts.h"
#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"

using namespace cattest;

namespace {

// A macro rather than a constant, because the compiler joins adjacent string literals and the
// DeviceModificationReq row needs this text in the middle of its own. The DeviceBasicInfo row uses
// it too, so a change to a key, default or position here changes what both rows expect.
#define BASIC_INFO \
    R"({"alias":"","addMode":0,"address":"","port":0,"deviceInfo":"","username":"","password":"",)" \
    R"("enableDDNS":false,"upnpMappingMode":0,"useTls":0,"remark":"","access_key":"","secret_key":""})"
// Both encoding keys default to an empty text here, whereas the request rows below default theirs
// to "raw". The text is expected alone and again as the value inside the Data wrapper.
#define DRENIX_RSP R"({"outBuffer":"","outBufferEncoding":"","statusBuffer":"","statusBufferEncoding":""})"
#define BATCH_RSP R"({"guid":"","isFinish":false,"batchReturnDataList":[]})"
// Expected at three depths: as the record itself, as the first value in DEVICE_STATUS, and through
// that in the DeviceStatusData row. The two lists write as [] when empty instead of being left
// out.
#define VIDEO_STATUS \
    R"({"alias":"","deviceGuid":"","hdIsNormal":false,"hdFreeSpace":0,"hdAllSpace":0,"isCVR":false,)" \
    R"("isSupportDetectorCameraStates":false,"channelStatusList":[],"detectorStatusList":[]})"
// The letter case of each key counts, since the comparison is on exact text: "sirenList" starts
// small while "ACConnect" and "ZoneList" start with capitals.
#define CP_STATUS \
    R"({"wired":"","wired2":"","wifi":"","wifiSignal":0,"mobile":"","mobileSignal":0,"flow":0,"monFlowLimit":0,)" \
    R"("cloud":"","sirenList":[],"tamperEvident":"","ACConnect":"","ZoneList":[]})"
// Joined from five pieces: the opening literal ends in a colon, VIDEO_STATUS fills in the first
// value, the next literal starts with the comma and ends in a colon, CP_STATUS fills in the
// second, and "}" closes the outer object. Nothing here parses the result, so a lost comma or
// brace shows up only as a text mismatch.
#define DEVICE_STATUS R"({"videoDeviceStatus":)" VIDEO_STATUS R"(,"securityCPStatus":)" CP_STATUS "}"
#define NETWORK_PARAM \
    R"({"bondingEnable":false,"flow1SendSize":0,"flow1RecvSize":0,"flow2SendSize":0,"flow2RecvSize":0})"

using namespace protocol;

// A record is built only when its row's write is called. HEAD has no braces, so rows add them: the
// Door row gives {"guid":"","name":"","no":0,"online":false,"location":""}. Relay, SwitchPort,
// AlarmInput, Channel and Task spell the head keys out because their order or set differs; Relay,
// for instance, puts "type" before "online". Some defaults are neither zero nor empty: -1 for
// zoneID and for deviceCategory in DeviceResult, "raw" for request encodings, "0-0" for the code
// in BatchReturnData, and 101 for batteryPercentage.
const Row kRows[] = {
    // Reply envelope family: the SDK pass-through.
    row<SdkPassThrough>("SdkPassThrough", R"({"func":"","commandType":0,"channelNo":0,"inBufferBase64":""})"),
    row<SdkPassThroughResponse>("SdkPassThroughResponse", R"({"outBufferBase64":""})"),
    row<SdkPassThroughResponseData>("SdkPassThroughResponseData",
                                    R"({"sdkPassThroughResponse":{"outBufferBase64":""}})"),
    // Device add, result, list and query.
    row<DeviceAddReq>("DeviceAddReq",
                      R"({"alias":"","addMode":0,"addressList":[],"port":0,"deviceInfo":"","username":"",)"
                      R"("password":"","isOffline":false,"importGroup":false,"offlineCameras":0,)"
                      R"("offlineAlarmInputs":0,"timeSynchronization":false,"shortSerialNo":"",)"
                      R"("verificationCode":"","enableDDNS":false,"upnpMappingMode":0,"useTls":0,"remark":"",)"
                      R"("orbiskAddType":0})"),
    row<DeviceResult>("DeviceResult", R"({"alias":"","guid":"","deviceCategory":-1,"code":""})"),
    row<DeviceResultListData>("DeviceResultListData", R"({"deviceResultList":[]})"),
    row<DeviceList>("DeviceList", R"({"guidList":[],"password":"","filepath":""})"),
    row<DeviceQueryCondition>("DeviceQueryCondition",
                              R"({"queryType":0,"deviceCategoryFilterList":[],"deviceFieldFilterList":[],)"
                              R"("resourceFieldFilterList":[]})"),
    // Resource elements.
    row<Zone>("Zone", "{" HEAD R"(,"partitionNo":0,"detectorType":""})"),
    row<Partition>("Partition", "{" HEAD "}"),
    row<Relay>("Relay", R"({"guid":"","name":"","no":0,"type":0,"online":false,"distractNo":0})"),
    row<LaneController>("LaneController", "{" HEAD "}"),
    row<CardReader>("CardReader", "{" HEAD R"(,"doorNo":0})"),
    row<Door>("Door", "{" HEAD R"(,"location":""})"),
    row<AlarmOutput>("AlarmOutput", "{" HEAD "}"),
    row<Radar>("Radar", "{" HEAD "}"),
    row<Broadcast>("Broadcast", "{" HEAD R"(,"childDevID":"","childDevIndex":0})"),
    row<SwitchPort>("SwitchPort", R"({"guid":"","name":"","no":0,"type":0})"),
    row<PortListData>("PortListData", R"({"portList":[]})"),
    row<AlarmInput>("AlarmInput", R"({"type":0,"guid":"","name":"","no":0,"online":false})"),
    row<Channel>("Channel",
                 R"({"type":0,"guid":"","name":"","no":0,"enable":false,"online":false,"enablePicture":false})"),
    row<Task>("Task",
              R"({"guid":"","name":"","ID":"","monitorPointIndex":"","channelNo":0,"enable":false,"online":false})"),
    row<AudioInput>("AudioInput", "{" HEAD "}"),
    // Relative channel, login failure, upgrade.
    row<RelativeChannel>("RelativeChannel", R"({"RelativeChannelStatus":[]})"),
    row<LoginFailParam>("LoginFailParam", LOGIN_FAIL),
    row<DeviceUpgrade>("DeviceUpgrade", UPGRADE),
    // The device record.
    row<DeviceResponse>("DeviceResponse", DEVICE_RESPONSE),
    row<DeviceResponseListData>("DeviceResponseListData", R"({"deviceResponseList":[]})"),
    // Arming.
    row<Guard>("Guard", R"({"deviceGuid":"","autoGuard":false})"),
    row<DeviceGuard>("DeviceGuard", R"({"guardList":[]})"),
    row<GuardResult>("GuardResult", R"({"deviceGuid":"","guard":false,"errorCode":""})"),
    row<GuardResultListData>("GuardResultListData", R"({"guardResultList":[]})"),
    row<DeviceGuardState>("DeviceGuardState",
                          R"({"guid":"","name":"","deviceCategory":0,"autoGuard":false,"guard":false,"code":""})"),
    row<DeviceGuardStateListData>("DeviceGuardStateListData", R"({"deviceGuardStateList":[]})"),
    // Alarm-output info, device wrapper, modification.
    row<AlarmOutputParam>("AlarmOutputParam",
                          R"({"id":0,"guid":"","name":"","state":false,"deviceGuid":"","deviceIp":""})"),
    row<AlarmOutputInfo>("AlarmOutputInfo", R"({"alarmOutputParamList":[]})"),
    row<AlarmOutputInfoData>("AlarmOutputInfoData", R"({"alarmOutputInfo":{"alarmOutputParamList":[]}})"),
    row<DeviceResponseData>("DeviceResponseData", R"({"deviceResponse":)" DEVICE_RESPONSE "}"),
    row<DeviceBasicInfo>("DeviceBasicInfo", BASIC_INFO),
    row<DeviceExtInfo>("DeviceExtInfo", R"({"streamKey":""})"),
    row<DeviceModificationReq>("DeviceModificationReq",
                               R"({"deviceBasicInfo":)" BASIC_INFO R"(,"deviceExtInfo":{"streamKey":""}})"),
    // Device-SDK, batch and Dag pass-through.
    row<DrenixPassThroughReq>("DrenixPassThroughReq",
                              R"({"func":"","command":0,"resourceNo":0,"count":0,"outBufferLen":0,"condBuffer":"",)"
                              R"("condBufferEncoding":"raw","inBuffer":"","inBufferEncoding":"raw"})"),
    row<DrenixPassThroughRsp>("DrenixPassThroughRsp", DRENIX_RSP),
    row<DrenixPassThroughRspData>("DrenixPassThroughRspData", R"({"drenixPassThroughRsp":)" DRENIX_RSP "}"),
    row<BatchSendData>("BatchSendData", R"({"id":"","inBuffer":"","inBufferEncoding":"raw"})"),
    row<BatchPassThroughReq>("BatchPassThroughReq",
                             R"({"guid":"","flagGuid":"","cancel":false,"getPreviousData":false,"command":0,)"
                             R"("hasNext":false,"condBuffer":"","condBufferEncoding":"raw","maxResultNum":0,)"
                             R"("batchSendDataList":[]})"),
    row<BatchReturnData>("BatchReturnData",
                         R"({"id":"","code":"0-0","outBuffer":"","outBufferEncoding":"","statusBuffer":"",)"
                         R"("statusBufferEncoding":""})"),
    row<BatchPassThroughRsp>("BatchPassThroughRsp", BATCH_RSP),
    row<BatchPassThroughRspData>("BatchPassThroughRspData", R"({"batchPassThroughRsp":)" BATCH_RSP "}"),
    row<CredCfgCond>("CredCfgCond", R"({"totalNum":0,"enableCardReader":""})"),
    row<DagPassThroughReq>("DagPassThroughReq", R"({"command":0,"condBuffer":"","inBuffer":""})"),
    row<DagPassThroughRsp>("DagPassThroughRsp", R"({"outBuffer":"","statusBuffer":""})"),
    row<DagPassThroughRspData>("DagPassThroughRspData", R"({"dagPassThroughRsp":{"outBuffer":"","statusBuffer":""}})"),
    // Device status.
    row<Siren>("Siren", R"({"name":"","status":"","tamperEvident":"","charge":""})"),
    row<SecurityCPZoneStatus>("SecurityCPZoneStatus", R"({"id":0,"name":"","status":"","isAlarming":false})"),
    row<SecurityCPStatus>("SecurityCPStatus", CP_STATUS),
    row<ChannelStatus>("ChannelStatus",
                       R"({"name":"","isRecording":false,"signalStatus":0,"hardwareStatus":0,"connectionStatus":0,)"
                       R"("ipcConnectionStatus":0,"brokenRecordStatus":0,"batteryPercentage":101})"),
    row<DetectorStatus>("DetectorStatus",
                        R"({"zoneID":-1,"gasDetectorStates":0,"temperatureDetectorStates":0,"mazeDetectorStates":0,)"
                        R"("shelterDetectorStates":0,"motionDetectorStates":0,"tamperDetectorStates":0})"),
    row<VideoDeviceStatus>("VideoDeviceStatus", VIDEO_STATUS),
    row<DeviceStatus>("DeviceStatus", DEVICE_STATUS),
    row<DeviceStatusData>("DeviceStatusData", R"({"deviceStatus":)" DEVICE_STATUS "}"),
    // Online users and network parameters.
    row<OnlineUser>("OnlineUser", R"({"id":0,"username":"","userType":0,"ip":"","loginTime":""})"),
    row<OnlineUserListData>("OnlineUserListData", R"({"onlineUserList":[]})"),
    row<NetworkParam>("NetworkParam", NETWORK_PARAM),
    row<NetworkParamData>("NetworkParamData", R"({"networkParam":)" NETWORK_PARAM "}"),
};

// Pairs a request type's root name with the text it should have. The name is fetched through a
// function, so one plain array can hold rows for unrelated request types.
struct RootRow
{
    std::function<const char*()> root;
    const char* expected;
};

// R appears only in the body and can't be deduced from the argument, so each call has to name it.
template <class R>
RootRow root(const char* expected)
{
    // The request is a temporary that is gone before the caller sees the pointer, so the name must
    // live outside the record, as a literal does.
    return {[] { return R().getRootName(); }, expected};
}

} // namespace

// Compares whole texts, so a moved key, a changed default or different spacing each fail. EXPECT
// lets the loop go on after a mismatch, and the record name in the message tells which row it was.
TEST(CatalogueDefaults, EveryRecordWritesItsKeysInOrderWithTheirDefaults)
{
    for (const Row& r : kRows)
        EXPECT_EQ(r.write(), r.expected) << r.record;
}

// Counts top-level keys only: loginFailParam and deviceUpgrade count as one each, without their
// three and six inner keys. The number has to agree with DEVICE_RESPONSE, so a key added to the
// record means changing both. The keys remark and isAuthenticationSuccess don't count, since the
// record reads them but doesn't write them.
TEST(CatalogueDefaults, ADefaultDeviceRecordWritesSeventyKeys)
{
    EXPECT_EQ(writtenKeys(DeviceResponse()).size(), 70u);
}

// Looks at the wrapping keys first and then runs the check of some of the same requests.
// DeviceAddReq, DeviceBasicInfo, DeviceExtInfo and BatchSendData appear only in the first part; a
// default DeviceAddReq would be refused, because its addMode was never read.
TEST(CatalogueDefaults, RequestsNameTheirWrappingKeyAndAcceptEverythingByDefault)
{
    // CredCfgCond is the one name here that starts with a capital, and the comparison is
    // case-sensitive.
    const RootRow rows[] = {
        root<SdkPassThrough>("sdkPassThrough"),
        root<DeviceAddReq>("deviceAddReq"),
        root<DeviceList>("deviceList"),
        root<DeviceQueryCondition>("deviceQueryCondition"),
        root<DeviceUpgrade>("deviceUpgrade"),
        root<Guard>("guard"),
        root<DeviceGuard>("deviceGuard"),
        root<DeviceBasicInfo>("deviceBasicInfo"),
        root<DeviceExtInfo>("deviceExtInfo"),
        root<DeviceModificationReq>("deviceModificationReq"),
        root<DrenixPassThroughReq>("drenixPassThroughReq"),
        root<BatchSendData>("batchSendData"),
        root<BatchPassThroughReq>("batchPassThroughReq"),
        root<CredCfgCond>("CredCfgCond"),
        root<DagPassThroughReq>("dagPassThroughReq"),
    };
    // Both sides are char pointers, so STREQ is needed to compare the characters; EXPECT_EQ would
    // compare addresses.
    for (const RootRow& r : rows)
        EXPECT_STREQ(r.root(), r.expected);

    // Requests without rules of their own keep the base check, whatever they hold.
    std::vector<std::unique_ptr<IInboundData>> plain;
    // The vector owns each request and deletes it through IInboundData, which relies on a virtual
    // destructor there.
    plain.emplace_back(new DeviceList);
    plain.emplace_back(new DeviceQueryCondition);
    plain.emplace_back(new DeviceUpgrade);
    plain.emplace_back(new Guard);
    // The only request here filled from text: its entry has an empty deviceGuid and the list is
    // still accepted, so code that uses a checked list must cope with empty identifiers.
    plain.emplace_back(new DeviceGuard(readFrom<DeviceGuard>(R"({"guardList":[{"deviceGuid":""}]})")));
    // Accepted although its nested deviceBasicInfo holds an empty alias, an empty address and port
    // 0.
    plain.emplace_back(new DeviceModificationReq);
    plain.emplace_back(new DrenixPassThroughReq);
    plain.emplace_back(new BatchPassThroughReq);
    plain.emplace_back(new CredCfgCond);
    plain.emplace_back(new DagPassThroughReq);
    plain.emplace_back(new SdkPassThrough);
    for (const auto& request : plain) {
        // Set anew for each request, this marker proves that check neither clears nor fills the
        // text. DeviceAddReq differs: its check empties old text even when it passes. A caller
        // therefore can't count on every check to reset the error.
        std::string error = "kept";
        EXPECT_TRUE(request->check(error)) << request->getRootName();
        EXPECT_EQ(error, "kept") << request->getRootName();
    }
}
