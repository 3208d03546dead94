/*
 * Runs a fixed series of hand-written JSON texts past a callable, each paired with the record type
 * it belongs to. The type travels as an empty tag argument, so one generic callable can handle a
 * case with the record chosen at compile time. The cases hold no expected results; a caller that
 * checks values has to bring its own. Nothing is kept between calls and the order is that of the
 * source. Several records occur more than once, so a case is identified by its position or its
 * text, not by its record alone.
 */
#pragma once

// Texts the catalogue records are read from in their tests: odd value types,
// missing keys, keys in other cases and lists of mixed elements, each read
// by its record's own rules. The seed writer makes record seeds of them and,
// for reply bodies, the "data" of envelope seeds.

#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"

namespace ostrel_fuzz {

// Turns a record type into a function argument, so that a generic lambda can deduce it and read it
// back with typename decltype(tag)::type. The tag is empty and constructs no R. Whatever the
// callable does with R must compile for each record listed below, because the calls instantiate it
// once per tag type.
template <class R>
struct RecordTag
{
    using type = R;
};

// Calls each(RecordTag<R>(), text) once per case.
template <class F>
void catalogueReadCases(F&& each)
{
    // clang-format off
    each(RecordTag<protocol::ChannelInfoData>(), R"({"channelInfo":{"name":"gate","ornvue":{"type":1,"axisX":"0.5"}}})");
    each(RecordTag<protocol::ChannelInfo>(), R"({"support2":2,"support3":3,"support4":4})");
    // The second element has only a guid. A reader that reused one element object across the loop
    // would carry the alias "a" and the code "3-1" over into it.
    each(RecordTag<protocol::QrCodesRsp>(), R"({"imageData":"iVBOR","deviceFailureList":[{"alias":"a","guid":"g1","code":"3-1"},{"guid":"g2"}]})");
    // Strings stand at both ends of the mixed list: stopping at the first wrong element gives one
    // entry, while skipping wrong elements gives "a" and "b".
    each(RecordTag<protocol::PresetList>(), R"({"guidList":["a",5,{"x":1},null,"b"]})");
    each(RecordTag<protocol::DevicePermissionData>(), R"({"operateType":2,"deviceserial":"SN1"})");
    each(RecordTag<protocol::DeviceAutoRefreshConfigData>(), R"({"deviceAutoRefreshConfig":{}})");
    each(RecordTag<protocol::DeviceUpgradeConfig>(), R"({"mode":1,"beginTime":20261227,"endTime":"02:00"})");
    each(RecordTag<protocol::CertVerificationResultData>(), R"({"deviceCert":true})");
    each(RecordTag<protocol::DeviceExistedResult>(), R"({"guid":"g","logined":true})");
    each(RecordTag<protocol::SynchronousRet>(), R"({"msgGuid":"m1","syncState":2})");
    // This key differs from msgGuid in the case before by its prefix as well as its case, so
    // ignoring case alone does not make the two equal.
    each(RecordTag<protocol::SynchronousRet>(), R"({"strmsgguid":"m1"})");
    each(RecordTag<protocol::SynchronousReq>(), R"({"syncDeviceList":[{"guid":"a"},7,"b",{}],"eventType":5})");
    each(RecordTag<protocol::SynchronousReq>(), R"({"eventType":6})");
    each(RecordTag<protocol::PurePwdVerityEnableDeviceRsp>(), R"({"purePwdDeviceList":[{"devicename":"NVR","DEVICEIP":"10.0.0.2"}]})");
    each(RecordTag<protocol::ImportFiles>(), R"({"deviceGuid":"d","password":"p","uploadFileGuid":"u"})");
    each(RecordTag<protocol::DoorInfoData>(), R"({"door":{"name":"x"}})");
    each(RecordTag<protocol::RelayInfo>(), R"({"guid":"r1","DistractNo":4,"online":1})");
    each(RecordTag<protocol::PartitionZoneInfoData>(), R"({"partitionZoneInfo":{"zoneList":[{"guid":"z1","detectorType":5,"partitionNo":1},{"detectorType":"5"},3]}})");
    each(RecordTag<protocol::ZoneInfo>(), R"({"guid":"z","detectorType":4,"partitionNo":2})");
    each(RecordTag<protocol::ZoneControl>(), R"({"cmd":"whatever","guidList":"z1"})");
    each(RecordTag<protocol::PartitionStatusRsp>(), R"({"partitionStatus":[{}]})");
    // Truncation makes 3 of 3.9 and -2 of -2.5. The values 1e12 and -1e12 lie outside a 32-bit
    // int, which ends at 2147483647, and converting such a double to int is undefined in C++, so a
    // range check has to come before any cast.
    each(RecordTag<protocol::RelayStatusReq>(), R"({"noList":[3.9,true,"4",null,-2.5,1e12,-1e12,[1]]})");
    // Besides being in upper case, the list key lacks the E of channelGuidList, the spelling in
    // the next case. The elements are an object, a bare string and null.
    each(RecordTag<protocol::WiperReq>(), R"({"CHANNLGUIDLIST":[{"GUID":"c1","deviceguid":"d1"},"c2",null],"enable":1})");
    each(RecordTag<protocol::WiperReq>(), R"({"channelGuidList":[{"guid":"c1"}],"enable":2})");
    each(RecordTag<protocol::IntercomControl>(), R"({"controlMode":1,"sessionID":42})");
    // The outer roomNo is an object with a member of the same name, so the lookup must stay on its
    // own level. The three numbers inside come as a fraction, a text and an integer.
    each(RecordTag<protocol::IntercomControl>(), R"({"roomNo":{"buildingNo":3.9,"unitNo":"2","roomNo":1201}})");
    each(RecordTag<protocol::IntercomStatusRspData>(), R"({"intercomStatusRsp":{"armStatus":"armed"}})");
    // Both spellings are present with different values, 2 and 3, so the value read shows which key
    // was used.
    each(RecordTag<protocol::DeviceStatusResponse>(), R"({"doorState":[{"index":1,"lockStauts":2,"lockStatus":3}]})");
    each(RecordTag<protocol::AlarmOutputAttrData>(), R"({"alarmOutputAttr":{"guid":"o1","online":1.5,"no":2}})");
    each(RecordTag<protocol::AlarmOutputStatusRspData>(), R"({"alarmOutputStatusRsp":{"status":3}})");
    each(RecordTag<protocol::DoorControl>(), R"({"doorControl":0,"cmd":"ALWAYSOPEN","guidList":["d1","d2"]})");
    each(RecordTag<protocol::PartitionControl>(), R"({"cmd":"disarm","guidList":["p1"]})");
    each(RecordTag<protocol::RelayControl>(), R"({"cmd":"close","noList":[2,5]})");
    each(RecordTag<protocol::ZoneControl>(), R"({"cmd":"bypass","guidList":["z1"]})");
    each(RecordTag<protocol::DoorStatusReq>(), R"({"guidList":["d1"]})");
    each(RecordTag<protocol::DeviceGuard>(), R"({"guardList":[{"deviceGuid":""}]})");
    each(RecordTag<protocol::DeviceAddReq>(), R"({"alias":"x","port":1})");
    each(RecordTag<protocol::DeviceAddReq>(), R"({"alias":"gate","ADDMODE":6})");
    // An object stands where a list is expected. In cJSON both kinds keep their members in the
    // same child chain, so a loop written for arrays would also walk over "g1" and "g2".
    each(RecordTag<protocol::DeviceList>(), R"({"password":"p","guidList":{"a":"g1","b":"g2"}})");
    each(RecordTag<protocol::DeviceQueryCondition>(), R"({"queryType":2,"deviceCategoryFilterList":[120,"121",1.9,true],"deviceFieldFilterList":["alias",3]})");
    each(RecordTag<protocol::DeviceResultListData>(), R"({"deviceResultList":[{"alias":"a","deviceCategory":120},{"code":"1-2"},7]})");
    each(RecordTag<protocol::Zone>(), R"({"detectorType":7,"partitionNo":2})");
    each(RecordTag<protocol::Door>(), R"({"GUID":"d1","Name":"east","no":4.9,"online":1.5,"location":"L1"})");
    each(RecordTag<protocol::SwitchPort>(), R"({"guid":"p","online":true,"type":2})");
    each(RecordTag<protocol::PortListData>(), R"({"portList":[{"no":3},"x",null,{"name":"uplink"}]})");
    each(RecordTag<protocol::DeviceUpgrade>(), R"({"state":2,"code":"5-6"})");
    each(RecordTag<protocol::DeviceUpgrade>(), R"({"state":1})");
    // Eight elements of mixed types. Dropping one moves the later ones forward, so both the length
    // and the position of the last value, -7.5, show which elements were kept.
    each(RecordTag<protocol::RelativeChannel>(), R"({"relativechannelstatus":[3,true,"4",null,false,[1],{"a":1},-7.5]})");
    each(RecordTag<protocol::DeviceResponse>(), R"({"remark":"lobby","isAuthenticationSuccess":1})");
    each(RecordTag<protocol::DeviceResponse>(), R"({"audiocompliance":true,"useTls":1,"textSearchMaxNum":64,"failTimes":3,"loginFailParam":{"lock":true,"retryTimes":2},"deviceUpgrade":{"progress":50,"code":"1-1"},"taskList":[{"ID":"t1","monitorPointIndex":"7"}],"zoneList":[{"detectorType":9}],"SHOWCLIENTREMOTE":false})");
    // With two empty objects, the number of entries is all that the text itself supplies.
    each(RecordTag<protocol::DeviceResponseListData>(), R"({"deviceResponseList":[{}, {}]})");
    each(RecordTag<protocol::DeviceModificationReq>(), R"({"deviceBasicInfo":{"alias":"a","enableDDNS":1,"useTls":1,"remark":"r"}})");
    each(RecordTag<protocol::DeviceBasicInfo>(), R"({"enableDDNS":2})");
    each(RecordTag<protocol::AlarmOutputInfoData>(), R"({"alarmOutputInfo":{"alarmOutputParamList":[{"id":4,"state":1,"deviceIp":"10.1.1.1"}]}})");
    each(RecordTag<protocol::DeviceGuard>(), R"({"guardList":[{"deviceGuid":"a","autoGuard":1},{}]})");
    each(RecordTag<protocol::GuardResult>(), R"({"guard":2})");
    each(RecordTag<protocol::GuardResult>(), R"({"guard":true})");
    each(RecordTag<protocol::DeviceGuardState>(), R"({"guard":2})");
    each(RecordTag<protocol::GuardResult>(), R"({"errorCode":17})");
    each(RecordTag<protocol::GuardResultListData>(), R"({"guardResultList":[{"deviceGuid":"x"}]})");
    // The elements complement each other: the first names an encoding without a buffer, the second
    // has a buffer without an encoding. The flags are the numbers 1 and 2 instead of booleans, and
    // 2 is nonzero without being equal to 1.
    each(RecordTag<protocol::BatchPassThroughReq>(), R"({"cancel":1,"hasNext":2,"batchSendDataList":[{"id":"1","inBufferEncoding":"base64"},{"id":"2","inBuffer":"AA"}]})");
    each(RecordTag<protocol::BatchPassThroughReq>(), R"({"cancel":false})");
    // The encoding says base64, but blanks and percent signs are outside that alphabet, so a
    // reader that decodes the buffer meets input that fails.
    each(RecordTag<protocol::DrenixPassThroughRspData>(), R"({"drenixPassThroughRsp":{"outBuffer":"not base64 %%","outBufferEncoding":"base64"}})");
    each(RecordTag<protocol::BatchReturnData>(), R"({"id":"7"})");
    each(RecordTag<protocol::BatchPassThroughRspData>(), R"({"batchPassThroughRsp":{"isFinish":true,"batchReturnDataList":[{"id":"1"},{"id":"2"}]}})");
    each(RecordTag<protocol::CredCfgCond>(), R"({"enableCardReader":true})");
    each(RecordTag<protocol::CredCfgCond>(), R"({"enableCardReader":"1"})");
    each(RecordTag<protocol::DagPassThroughReq>(), R"({"command":3,"condBuffer":"c","inBufferEncoding":"x"})");
    each(RecordTag<protocol::SecurityCPStatus>(), R"({"flow":12.75,"zoneList":[{"id":3,"isAlarming":1}],"sirenList":[{"name":"s1"}],"wired2":"up"})");
    each(RecordTag<protocol::DeviceStatusData>(), R"({"deviceStatus":{"videoDeviceStatus":{"alias":"nvr","channelStatusList":[{"batteryPercentage":40},{}]}}})");
    each(RecordTag<protocol::OnlineUserListData>(), R"({"onlineUserList":[{"id":3}]})");
    each(RecordTag<protocol::OnlineUserListData>(), R"({"onlineUserList":5})");
    each(RecordTag<protocol::ChannelExtra>(), R"({"FISHEYETYPE":2})");
    each(RecordTag<protocol::AlarmOutputControl>(), R"({"enable":"true"})");
    each(RecordTag<protocol::AlarmOutputControl>(), R"({"enable":1})");
    each(RecordTag<protocol::AlarmOutputControl>(), R"({"enable":true})");
    each(RecordTag<protocol::SdkPassThrough>(), R"({"func":"NET_GET","commandType":3.9,"channelNo":true,"inBufferBase64":123})");
    each(RecordTag<protocol::SdkPassThroughResponseData>(), R"({"sdkPassThroughResponse":{"outBufferBase64":["x"]}})");
    each(RecordTag<protocol::SdkPassThroughResponseData>(), R"({"SDKPASSTHROUGHRESPONSE":{"outBufferBase64":"QUJD"}})");
    each(RecordTag<protocol::ZoneAndDeviceInfoRspData>(), R"({"zoneAndDeviceInfoRsp":{"zone":{"detectorType":3},"deviceResponse":{"alias":"panel","zoneList":[{"detectorType":"2"},{}]}}})");
    each(RecordTag<protocol::DoorAndDeviceInfoRsp>(), R"({"door":{"name":"east","no":2},"deviceResponse":5})");
    each(RecordTag<protocol::BroadcastAndDeviceInfoRspData>(), R"({"BroadcastAndDeviceInfoRsp":{"Broadcast":{"guid":"b"},"deviceResponse":{"zoneList":[{"detectorType":1}]}}})");
    // The name is 43 bytes long, so a 32-byte field cannot hold it uncut.
    each(RecordTag<protocol::DoorModification>(), R"({"name":"a name that is longer than thirty-two bytes","location":"hall"})");
    each(RecordTag<protocol::SoftHardwareCapabilities>(), R"({"iVideoInNum":8,"videoInNum":3,"videoOutNum":2})");
    // Channel 2 is listed twice, first with true and then with false. Inserting into a std::map
    // keeps the first value, assigning through operator[] keeps the last, and a plain list keeps
    // both. The order 2, 1, 2 also tells a list from a sorted map.
    each(RecordTag<protocol::CapabilitiesData>(), R"({"capabilities":{"softHardwareCapabilities":{"iVideoInNum":4},"detectorCapabilities":{"channelDetectorCapList":[{"channelNo":2,"channelSupportSilence":true},{"channelNo":1},{"channelNo":2,"channelSupportSilence":false},5]},"SwitchCapabilities":{"bIsSupportPanelStatus":true}}})");
    // This is 2^53 + 1, the smallest positive integer a double cannot hold. A number that passes
    // through a double comes out as 9007199254740992.
    each(RecordTag<protocol::KivoaApp>(), R"({"appName":"x","commodityId":9007199254740993})");
    // The list is the root of the text, without a key around it. 1e30 exceeds even a 64-bit
    // integer, while -12345678901 fits in 64 bits but not in 32.
    each(RecordTag<protocol::KivoaAppListData>(), R"([{"appName":"a","commodityId":1e30},{"commodityId":-12345678901},{"commodityId":"7"},3])");
    each(RecordTag<protocol::KivoaAppListData>(), R"({"appList":[{"appName":"a"}]})");
    each(RecordTag<protocol::AppVersionListData>(), R"([{"version":"1.0","commodityAppId":12.5},null])");
    // The strKey "k" appears twice in mapLabel with the values "v" and "w", so a map has to settle
    // on one of them. mapLabelChild nests a second list of pairs below its own key.
    each(RecordTag<protocol::DevicePELVOModelData>(), R"({"PELVOModelParamList":[{"MPID":"m","engineList":[1,"2",3.5],"descriptionList":[{"model":"x","mapLabel":[{"strKey":"k","strValue":"v"},{"strKey":"k","strValue":"w"}],"mapLabelChild":[{"strKey":"c","mapValueChild":[{"strKey":"a","strValue":"b"}]}]}]}],"PELVOCoordinationModelParamList":[{"MPID":"c1","SuperPrecisionMPID":"s1","strSuperPrecisionMPID":"s2"}]})");
    // JSON does not trim key names, so " RecFileInfoList" and " FileName " with their blanks are
    // different keys from the plain spellings. The second element has FileName without blanks,
    // which puts both forms into one list.
    each(RecordTag<protocol::SarvoRecFindResult>(), R"({" RecFileInfoList":[{" FileName ":"a.mp4","StartTime":"1"},{"FileName":"b.mp4"}]})");
    each(RecordTag<protocol::AppListData>(), R"({"AppList":{"AppInfoList":[{},7]}})");
    // clang-format on
}

} // namespace ostrel_fuzz
