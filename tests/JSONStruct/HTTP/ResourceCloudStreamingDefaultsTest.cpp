// What the resource-with-device replies and resource queries, the door and
// card-reader queries, the audio-input and broadcast replies, partner-cloud
// feedback, stream media servers, capability query and cloud P2P, device
// apps, and Sarvo live and playback records write when they are
// default-built: keys in write order with their defaults. The expected texts
// are written out by hand from the records' key tables.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "CatalogueTestUtil.h"
#include "DefaultTables.h"
#include "DefaultTexts.h"
#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"

using namespace cattest;
using namespace protocol;

namespace {

// Finishes a reply whose resource has just been written: it starts with the comma between the two
// members and ends with the brace that the row opened. A plain reply is complete after it, while a
// row that wraps the reply needs one more "}". The macros must stay string literals, because the
// compiler joins neighbouring pieces into one text. Keep the space between a closing quote and a
// macro name: without it the name is read as a literal suffix.
#define WITH_DEVICE R"(,"deviceResponse":)" DEVICE_RESPONSE "}"
// Spelled out instead of built on HEAD, because "type" comes first and "enable" sits between "no"
// and "online", and the comparison depends on the order.
#define CHANNEL R"({"type":0,"guid":"","name":"","no":0,"enable":false,"online":false,"enablePicture":false})"
// A task has "channelNo" where the other resources have "no", so HEAD does not fit here either.
#define TASK R"({"guid":"","name":"","ID":"","monitorPointIndex":"","channelNo":0,"enable":false,"online":false})"
#define ALARM_INPUT R"({"type":0,"guid":"","name":"","no":0,"online":false})"
// HEAD stands for guid, name, no and online, without braces or a trailing comma. A record built on
// it therefore adds its own "{" and starts its further members with a comma. "detectorType"
// defaults to an empty text, not to 0, although a number can be read into it.
#define ZONE "{" HEAD R"(,"partitionNo":0,"detectorType":""})"
#define DOOR "{" HEAD R"(,"location":""})"
#define CARD_READER "{" HEAD R"(,"doorNo":0})"
// Nothing follows HEAD here, so the closing brace comes directly after it.
#define AUDIO_INPUT "{" HEAD "}"
#define BROADCAST "{" HEAD R"(,"childDevID":"","childDevIndex":0})"
// Carries the short name record in place of a whole device, so WITH_DEVICE does not apply. The
// text closes itself, and the wrapped row adds a single brace.
#define CHANNELS_RSP R"({"channelList":[],"deviceNameInfo":{"alias":"","deviceCategory":0}})"
#define SMS_RESPONSE R"({"guid":"","alias":"","ip":"","port":0})"
// Among the "support" members only "supportVoiceTalk" is a flag. The other two are numbers and
// write 0, which is a different text from false.
#define P2P_CAPS \
    R"({"supportVideoLevel":0,"supportVoiceTalk":false,"supportPTZ":0,"videoLev":0,"shared":"","sptExtShort":""})"
// The two pieces join with nothing in between, so the first has to end with the comma that
// precedes "QzjLoginAuthAddr".
#define P2P_CONFIGS \
    R"({"authAddr":"","openAddr":"","appKey":"","appSecret":"","pushSecret":"","loginVersion":"",)" \
    R"("QzjLoginAuthAddr":""})"
#define P2P_ACCOUNT R"({"name":"","accessToken":"","areaDomain":"","userToken":"","online":false})"
#define SMS_PORT R"({"strIP":"","videoPort":0,"videoPortVIC":0,"audioPort":0,"playbackPort":0})"
// Used by the record's own row and again inside SarvoPlayBackParam, as are BY_TIME and
// STREAM_SEVER. A new key in one of these records is thus added once and changes both expected
// texts.
#define BY_NAME R"({"FileName":"","SeekType":0,"FileOffset":0,"FileSpan":0})"
// "LocalOrUTC" and "DuplicateSegment" are numbers, so their default is 0 and not false.
#define BY_TIME R"({"StartTime":"","StopTime":"","LocalOrUTC":0,"DuplicateSegment":0})"
#define STREAM_SEVER R"({"StreamIP":"","StreamPlayBackPort":0})"

// A default-built record leaves nothing out: empty lists appear as [], nested records in full. For
// ZoneAndDeviceInfoRspData the pieces join as the wrapper and "zone" keys, the ZONE object,
// WITH_DEVICE closing the reply, and a last "}" closing the wrapper. Key spelling is part of the
// expectation: " FileName " has a blank on both sides, " RecFileInfoList" has one in front,
// "stopTime" starts in lower case beside "StartTime", and "Broadcast" is capitalised where
// "audioIn" is not.
const Row kRows[] = {
    // Resource-with-device replies and resource queries.
    row<ChannelAndDeviceInfoRsp>("ChannelAndDeviceInfoRsp", R"({"channel":)" CHANNEL WITH_DEVICE),
    row<ChannelAndDeviceInfoRspData>("ChannelAndDeviceInfoRspData",
                                     R"({"channelAndDeviceInfoRsp":{"channel":)" CHANNEL WITH_DEVICE "}"),
    row<TaskAndDeviceInfoRsp>("TaskAndDeviceInfoRsp", R"({"task":)" TASK WITH_DEVICE),
    row<TaskAndDeviceInfoRspData>("TaskAndDeviceInfoRspData",
                                  R"({"taskAndDeviceInfoRsp":{"task":)" TASK WITH_DEVICE "}"),
    row<AlarmInputAndDeviceInfoRsp>("AlarmInputAndDeviceInfoRsp", R"({"alarmInput":)" ALARM_INPUT WITH_DEVICE),
    row<AlarmInputAndDeviceInfoRspData>("AlarmInputAndDeviceInfoRspData",
                                        R"({"alarmInputAndDeviceInfoRsp":{"alarmInput":)" ALARM_INPUT WITH_DEVICE "}"),
    row<ZoneAndDeviceInfoRsp>("ZoneAndDeviceInfoRsp", R"({"zone":)" ZONE WITH_DEVICE),
    row<ZoneAndDeviceInfoRspData>("ZoneAndDeviceInfoRspData",
                                  R"({"zoneAndDeviceInfoRsp":{"zone":)" ZONE WITH_DEVICE "}"),
    row<DeviceNameInfo>("DeviceNameInfo", R"({"alias":"","deviceCategory":0})"),
    row<ChannelsAndDeviceInfoRsp>("ChannelsAndDeviceInfoRsp", CHANNELS_RSP),
    row<ChannelsAndDeviceInfoRspData>("ChannelsAndDeviceInfoRspData",
                                      R"({"channelsAndDeviceInfoRsp":)" CHANNELS_RSP "}"),
    row<ChannelQueryReq>("ChannelQueryReq", R"({"needDeviceResponse":false})"),
    row<TaskQueryReq>("TaskQueryReq", R"({"needDeviceResponse":false})"),
    row<ZoneQueryReq>("ZoneQueryReq", R"({"needDeviceResponse":false})"),
    row<AlarmInputQueryReq>("AlarmInputQueryReq", R"({"needDeviceResponse":false,"type":0})"),
    row<ChannelParamReq>("ChannelParamReq", R"({"needZeroChennel":false,"channelIdxList":[]})"),
    row<AnalyzeChannelQueryReq>("AnalyzeChannelQueryReq", R"({"subObjectID":""})"),
    row<DownloadReq>("DownloadReq", R"({"url":""})"),
    // Door and card-reader queries and modification.
    row<DoorQueryReq>("DoorQueryReq", R"({"needDeviceResponse":false})"),
    row<CardReaderQueryReq>("CardReaderQueryReq", R"({"needDeviceResponse":false})"),
    row<DoorAndDeviceInfoRsp>("DoorAndDeviceInfoRsp", R"({"door":)" DOOR WITH_DEVICE),
    row<DoorAndDeviceInfoRspData>("DoorAndDeviceInfoRspData",
                                  R"({"doorAndDeviceInfoRsp":{"door":)" DOOR WITH_DEVICE "}"),
    row<CardReaderAndDeviceInfoRsp>("CardReaderAndDeviceInfoRsp", R"({"cardReader":)" CARD_READER WITH_DEVICE),
    row<CardReaderAndDeviceInfoRspData>("CardReaderAndDeviceInfoRspData",
                                        R"({"cardReaderAndDeviceInfoRsp":{"cardReader":)" CARD_READER WITH_DEVICE "}"),
    row<DoorModification>("DoorModification", R"({"name":"","location":""})"),
    row<CardReaderModification>("CardReaderModification", R"({"name":""})"),
    // Audio-input and broadcast replies.
    row<AudioInAndDeviceInfoRsp>("AudioInAndDeviceInfoRsp", R"({"audioIn":)" AUDIO_INPUT WITH_DEVICE),
    row<AudioInAndDeviceInfoRspData>("AudioInAndDeviceInfoRspData",
                                     R"({"audioInAndDeviceInfoRsp":{"audioIn":)" AUDIO_INPUT WITH_DEVICE "}"),
    row<BroadcastAndDeviceInfoRsp>("BroadcastAndDeviceInfoRsp", R"({"Broadcast":)" BROADCAST WITH_DEVICE),
    row<BroadcastAndDeviceInfoRspData>("BroadcastAndDeviceInfoRspData",
                                       R"({"BroadcastAndDeviceInfoRsp":{"Broadcast":)" BROADCAST WITH_DEVICE "}"),
    row<AudioInputData>("AudioInputData", R"({"audioInputInfo":)" AUDIO_INPUT "}"),
    row<BroadcastData>("BroadcastData", R"({"BroadcastInfo":)" BROADCAST "}"),
    // Partner-cloud feedback.
    row<MekraAttachmentInfo>("MekraAttachmentInfo", R"({"FilePath":"","FileSuffix":"","FileSize":0})"),
    row<MekraFeedbackInfo>("MekraFeedbackInfo", R"({"Title":"","ClientVersion":"","QuestionType":"","QuestionDes":"",)"
                                                R"("AttachmentInfoList":[],"DevInfo":"","EmailAddr":""})"),
    row<MekraFeedbackInfoResponseData>("MekraFeedbackInfoResponseData", R"({"ErrorCode":0,"ErrorMsg":""})"),
    // Stream media servers.
    row<SmsAddInfo>("SmsAddInfo", R"({"alias":"","ipList":[],"port":0})"),
    row<SmsResult>("SmsResult", R"({"alias":"","guid":"","code":""})"),
    row<SmsResultListData>("SmsResultListData", R"({"smsResultList":[]})"),
    row<SmsResponse>("SmsResponse", SMS_RESPONSE),
    row<SmsResponseListData>("SmsResponseListData", R"({"smsResponseList":[]})"),
    row<SmsResponseData>("SmsResponseData", R"({"smsResponse":)" SMS_RESPONSE "}"),
    row<SmsGuidList>("SmsGuidList", R"({"guidList":[]})"),
    row<SmsModificationReq>("SmsModificationReq", R"({"alias":"","ip":"","port":0})"),
    // Capability query and cloud P2P.
    row<CapabilitiesQueryCondition>("CapabilitiesQueryCondition", R"({"capabilitiesFieldFilterList":[]})"),
    row<CloudP2PCapabilities>("CloudP2PCapabilities", P2P_CAPS),
    row<CloudP2PCapabilitiesData>("CloudP2PCapabilitiesData", R"({"cloudP2PCapabilities":)" P2P_CAPS "}"),
    row<CloudP2PConfigs>("CloudP2PConfigs", P2P_CONFIGS),
    row<CloudP2PConfigsData>("CloudP2PConfigsData", R"({"cloudP2PConfigs":)" P2P_CONFIGS "}"),
    row<CloudP2PAccountResult>("CloudP2PAccountResult", P2P_ACCOUNT),
    row<CloudP2PAccountResultData>("CloudP2PAccountResultData", R"({"CloudP2PAccountResult":)" P2P_ACCOUNT "}"),
    row<CloudP2PAccountInfo>("CloudP2PAccountInfo",
                             R"({"accessToken":"","areaDomain":"","tokenFileName":"","tokenFileContent":"",)"
                             R"("userToken":""})"),
    // Device apps.
    row<AppTask>("AppTask", R"({"appPath":"","GUIDlist":[]})"),
    row<AppInfo>("AppInfo", R"({"id":0,"name":"","softVersion":""})"),
    row<AppList>("AppList", R"({"AppInfoList":[]})"),
    row<AppListData>("AppListData", R"({"AppList":{"AppInfoList":[]}})"),
    row<AppManage>("AppManage", R"({"id":0,"manualCmd":""})"),
    // Sarvo live streaming.
    row<SarvoSMSPort>("SarvoSMSPort", SMS_PORT),
    row<SarvoSMSPortData>("SarvoSMSPortData", R"({"sarvoSMSPort":)" SMS_PORT "}"),
    row<SarvoPreview>("SarvoPreview",
                      R"({"channel":0,"linkMode":0,"streamType":0,"strIP":"","videoPort":0,"isDailPreview":false})"),
    row<SessionIDData>("SessionIDData", R"({"sessionID":0,"deviceID":""})"),
    row<PushStream>("PushStream", R"({"streamSessionID":0,"streamType":0})"),
    row<SarvoVoice>("SarvoVoice", R"({"channel":0,"strIP":"","audioPort":0})"),
    // Sarvo record search and playback.
    row<SarvoFindRecFileParam>("SarvoFindRecFileParam",
                               R"({"SearchType":0,"Channel":0,"RecordType":0,"StartTime":"","stopTime":"",)"
                               R"("StartIndex":0,"MaxFileCountPer":0,"TimeType":0})"),
    row<RecFileInfo>("RecFileInfo", R"({" FileName ":"","StartTime":"","stopTime":"","FileSize":0,"FileMainType":0,)"
                                    R"("FileSubType":0,"FileIndex":0,"TimeDiffH":0,"TimeDiffM":0})"),
    row<SarvoRecFindResult>("SarvoRecFindResult", R"({" RecFileInfoList":[]})"),
    row<StreamSever>("StreamSever", STREAM_SEVER),
    row<PlayBackbyTime>("PlayBackbyTime", BY_TIME),
    row<PlayBackbyName>("PlayBackbyName", BY_NAME),
    row<SarvoPlayBackParam>("SarvoPlayBackParam",
                            R"({"Channel":0,"PlayBackMode":0,"StreamPackage":0,"PlayBackbyName":)" BY_NAME
                            R"(,"PlayBackbyTime":)" BY_TIME R"(,"StreamSever":)" STREAM_SEVER "}"),
    row<SarvoPlayBackOperateParam>("SarvoPlayBackOperateParam", R"({"OperateMode":0,"SessionID":0})"),
};

// Requests without rules of their own.
const Request kPlainRequests[] = {
    request<ChannelQueryReq>("channelQueryReq"),
    request<TaskQueryReq>("taskQueryReq"),
    request<ZoneQueryReq>("zoneQueryReq"),
    request<AlarmInputQueryReq>("alarmInputQueryReq"),
    request<ChannelParamReq>("channelParamReq"),
    request<AnalyzeChannelQueryReq>("analyzeChannelQueryReq"),
    request<DownloadReq>("downloadReq"),
    request<DoorQueryReq>("doorQueryReq"),
    request<CardReaderQueryReq>("cardReaderQueryReq"),
    request<MekraAttachmentInfo>(" MekraAttachmentInfo"),
    request<MekraFeedbackInfo>("MekraFeedbackInfo"),
    request<SmsAddInfo>("smsAddInfo"),
    request<CapabilitiesQueryCondition>("capabilitiesQueryCondition"),
    request<CloudP2PAccountInfo>(" CloudP2PAccountInfo"),
    request<AppTask>("appTask"),
    request<AppManage>("AppManage"),
    request<SarvoPreview>("sarvoPreview"),
    request<PushStream>("pushStream"),
    request<SarvoVoice>("sarvoVoice"),
    request<SarvoFindRecFileParam>("SarvoFindRecFileParam"),
    request<StreamSever>("StreamSever"),
    request<PlayBackbyTime>("PlayBackbyTime"),
    request<PlayBackbyName>("PlayBackbyName"),
    request<SarvoPlayBackParam>("SarvoPlayBackParam"),
    request<SarvoPlayBackOperateParam>("SarvoPlayBackOperateParam"),
};

// Requests with a check of their own.
const Request kCheckedRequests[] = {
    request<DoorModification>("doorModification"),
    request<CardReaderModification>("cardReaderModification"),
    request<SmsGuidList>("smsGuidList"),
    request<SmsModificationReq>("smsModificationReq"),
};

} // namespace

// Compares complete texts, so a renamed, reordered, added or dropped key fails, as does a default
// that changes its type, such as 0 turning into false.
TEST(ResourceCloudStreamingDefaults, EveryRecordWritesItsKeysInOrderWithTheirDefaults)
{
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all the differing rows.
    // The record name in the message is what tells them apart.
    for (const Row& r : kRows)
        EXPECT_EQ(r.write(), r.expected) << r.record;
}

// The root name is checked apart from the written text because the rows above do not contain it:
// ChannelQueryReq writes {"needDeviceResponse":false}, without "channelQueryReq".
TEST(ResourceCloudStreamingDefaults, RequestsNameTheirWrappingKey)
{
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
    // addresses. A failure prints both names, which is enough to find the entry.
    for (const Request& r : kPlainRequests)
        EXPECT_STREQ(r.make()->getRootName(), r.root);
    // The checked requests take part in this test only. They are kept out of the acceptance test
    // below because they refuse some of its contents.
    for (const Request& r : kCheckedRequests)
        EXPECT_STREQ(r.make()->getRootName(), r.root);
    // The leading blank belongs to the key.
    EXPECT_EQ(std::string(MekraAttachmentInfo().getRootName()).size(), 20u);
    // One blank and the 19 letters and digits of the name make 20. Trimming the key would give 19
    // and fail here, even if the table entry were trimmed along with it.
    EXPECT_EQ(std::string(CloudP2PAccountInfo().getRootName()).size(), 20u);
}

// Runs 25 requests against 3 contents, 75 combinations. A request that gains a check of its own
// belongs in kCheckedRequests; left in the plain table, it would fail here as soon as it refuses
// one of the contents.
TEST(ResourceCloudStreamingDefaults, RequestsWithoutRulesAcceptAnythingAndKeepTheErrorText)
{
    // Contents that the checked requests refuse: nothing at all, empty and
    // over-long names, empty lists, wrong types.
    const char* contents[] = {
        "{}",
        R"({"name":"","guidList":[],"alias":"0123456789012345678901234567890123","ip":""})",
        R"({"needDeviceResponse":"yes","channelIdxList":"1","GUIDlist":7,"port":-1,"Channel":[1]})",
    };
    // The contents are not matched to the request, so most keys are foreign to a given one. Each
    // wrong type still meets a request that has the key: "channelIdxList" as text meets
    // ChannelParamReq, "GUIDlist" as a number meets AppTask, "port" of -1 meets SmsAddInfo, and
    // "Channel" as a list meets SarvoPlayBackParam.
    for (const Request& r : kPlainRequests) {
        // The empty object covers missing keys, the second text covers empty values and a
        // 34-character alias, and the third covers wrong types.
        for (const char* text : contents)
            expectAcceptedAsIs(r, text);
    }
}
