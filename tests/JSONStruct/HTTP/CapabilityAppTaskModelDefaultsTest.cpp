// What the capability, app-platform, analysis-task and AI-model records
// write when they are default-built: keys in write order with their
// defaults. The expected texts are written out by hand from the records' key
// tables.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CatalogueTestUtil.h"
#include "DefaultTables.h"
#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"

using namespace cattest;
using namespace protocol;

namespace {

// The expected texts are macros rather than constants because adjacent string literals join at
// compile time, which lets one record's text be pasted into the middle of another's. The commas
// between keys sit inside the raw strings, so a piece moved or added must bring its own. An empty
// list is still written, as [], and the text length starts at -1, not 0.
#define VIDEO_CAPS \
    R"({"clickToThermometry":false,"SensorCapabilities":false,"PELVOPlatform":false,"Ornvue":false,)" \
    R"("PELVOPictureTask":false,"PELVOPictureUpload":false,"AnalysisFace":false,"FalseAlarmLibMgr":false,)" \
    R"("SmartSearch":false,"ZimSearch":false,"Is2DP":false,"WhiteLightAlarm":false,"AudioAlarm":false,)" \
    R"("IsOrnvuePTZChannel":[],"TextSearch":false,"TextSearchTextLength":-1,"ZimDevReleaseDate":"",)" \
    R"("SupportSearchExampleKeyword":false,"IsSupportDevDeclaration":false})"
// Serves twice: as the expected text of its own row and as the nested object in SECURITY_CP_CAPS.
#define PANIC_CAPS \
    R"({"supportCallsWaiting":false,"supportRefuse":false,"supportElecLocker":false,"supportSiren":false,)" \
    R"("supportAudioIn":false,"supportAudioOut":false,"supportAlarmLamp":false})"
// The raw string stops right after a key and its colon; PANIC_CAPS supplies the value and the last
// "}" closes the outer object.
#define SECURITY_CP_CAPS \
    R"({"sdkAlarmHostAbility":"","vexnaCapabilities":"","vexnaControlCapabilities":"",)" \
    R"("vexnaStatusCapabilities":"","panicAlarmCapabilities":)" PANIC_CAPS "}"
// Two flags here default to true, supportIEBrowser and showClientRemote. The count appears as
// videoInNum, the key it is written under, although the member is iVideoInNum.
#define SOFT_HARDWARE_CAPS \
    R"({"supportIEBrowser":true,"supportClientProxyWeb":false,"webLocation":"","deviceId":"",)" \
    R"("supportClientProxyInsert":false,"supportGetFigure":false,"videoInNum":0,"videoOutNum":0,)" \
    R"("showClientRemote":true,"analyzeSupportNewTask":false})"
// The list is a map in the record; an empty map is written as an empty array.
#define DETECTOR_CAPS R"({"supportSilence":false,"channelDetectorCapList":[]})"
// This text has no row of its own in the table and is checked only as the last member of
// CAPABILITIES. The priority defaults to -1 while the flags are false.
#define SWITCH_CAPS \
    R"({"supportBasicInfo":false,"supportWorkStatusBatch":false,"supportCrateSlotStatus":false,)" \
    R"("wirelessCardID":"","supportPortStatistic":false,"isLayer3Switch":false,"isDiscoveryMode":false,)" \
    R"("bIsChassisDevice":false,"bIsSupportPanelStatus":false,"deviceTypeName":"","switchPriority":-1,)" \
    R"("supportRegion":false,"isSupportAPGroup":false,"isSupportAutoSecurityEntry":false,)" \
    R"("isSupportLinkNeighbors":false,"isSupportPOEConfiguration":false})"
// Joins the five nested texts in write order. A changed default in one nested record therefore
// shows up in up to three rows: its own, Capabilities and CapabilitiesData. The last key begins
// with a capital letter, unlike the four before it.
#define CAPABILITIES \
    R"({"softHardwareCapabilities":)" SOFT_HARDWARE_CAPS R"(,"securityCPCapabilities":)" SECURITY_CP_CAPS \
    R"(,"videoCapabilities":)" VIDEO_CAPS R"(,"detectorCapabilities":)" DETECTOR_CAPS \
    R"(,"SwitchCapabilities":)" SWITCH_CAPS "}"
// The commodityAppId of this record can hold a fraction, yet its default prints as 0, with no
// decimal point.
#define APP_VERSION \
    R"({"commodityAppPackageId":0,"appPackageUuid":"","merchantId":0,"commodityAppId":0,"version":"",)" \
    R"("zundaLowestVersion":"","ossFileUrl":"","appId":""})"
#define RULE_INFO R"({"guid":"","id":"","name":"","eventType":""})"
// The key is "ID" here but "id" in RULE_INFO. Of the numbers only taskType starts at -1.
#define TASK_INFO \
    R"({"guid":"","name":"","ID":"","relatedServer":"","monitorPointIndex":"","channelNo":0,"relateChannelNo":0,)" \
    R"("TaskChannelInfoList":[],"algorithmType":"","taskType":-1})"
// Has no opening brace on purpose of use: PELVODescription puts just "{" before it, while
// SinglePELVODescription puts "{" and five keys of its own. The two rows thus hold the shared keys
// to the same order and place them last.
#define DESCRIPTION_TAIL R"("model":"","type":0,"mutiProOld":false,"mapLabel":[],"mapLabelChild":[]})"

// The type argument picks the record to build, the first string is only the label shown on
// failure, and the second is the exact text expected. Nothing ties the label to the type, so a
// copied row needs both changed. KivoaApp shows "" for commodityId because the "0" that stands for
// an unusable value arises only when a read finds the key.
const Row kRows[] = {
    // Device capabilities.
    row<VideoCapabilities>("VideoCapabilities", VIDEO_CAPS),
    row<PanicAlarmCapabilities>("PanicAlarmCapabilities", PANIC_CAPS),
    row<SecurityCPCapabilities>("SecurityCPCapabilities", SECURITY_CP_CAPS),
    row<SoftHardwareCapabilities>("SoftHardwareCapabilities", SOFT_HARDWARE_CAPS),
    row<ChannelDetectorCap>("ChannelDetectorCap", R"({"channelSupportSilence":false,"channelNo":-1})"),
    row<DetectorCapability>("DetectorCapability", DETECTOR_CAPS),
    row<Capabilities>("Capabilities", CAPABILITIES),
    row<CapabilitiesData>("CapabilitiesData", R"({"capabilities":)" CAPABILITIES "}"),
    // App platform.
    row<KivoaApp>("KivoaApp", R"({"appName":"","commodityId":""})"),
    row<KivoaAppListData>("KivoaAppListData", R"({"appList":[]})"),
    row<CommodityAppIdData>("CommodityAppIdData", R"({"commodityAppId":0,"enableFlag":""})"),
    row<AppVersion>("AppVersion", APP_VERSION),
    row<AppVersionListData>("AppVersionListData", R"({"AppVersionList":[]})"),
    row<ZUNDADevice>("ZUNDADevice", R"({"deviceModel":"","deviceName":"","deviceSerial":""})"),
    row<CommodityIdData>("CommodityIdData", R"({"commodityId":"","deviceList":[]})"),
    // Analysis tasks.
    row<TaskRuleInfo>("TaskRuleInfo", RULE_INFO),
    row<TaskRuleInfoData>("TaskRuleInfoData", R"({"ruleInfo":)" RULE_INFO "}"),
    row<TaskChannelInfo>("TaskChannelInfo",
                         R"({"channelGuid":"","channelName":"","channelNo":0,"recordID":0,"taskChannelType":0,)"
                         R"("streamID":"","ruleInfoList":[]})"),
    row<TaskInfo>("TaskInfo", TASK_INFO),
    row<TaskInfoData>("TaskInfoData", R"({"taskInfo":)" TASK_INFO "}"),
    row<TaskInfoReq>("TaskInfoReq", R"({"relatedServer":"","relateChannelNo":0})"),
    // AI-platform models.
    row<PELVODescriptionLabel>("PELVODescriptionLabel", R"({"strKey":"","strValue":""})"),
    row<PELVODescriptionChildLabel>("PELVODescriptionChildLabel", R"({"strKey":"","mapValueChild":[]})"),
    row<PELVODescription>("PELVODescription", "{" DESCRIPTION_TAIL),
    row<SinglePELVODescription>("SinglePELVODescription",
                                R"({"deviceGUID":"","MPID":"","CoordinationModelMPID":"","algorithmID":"",)"
                                R"("MPName":"",)" DESCRIPTION_TAIL),
    row<PELVOModelParam>("PELVOModelParam",
                         R"({"deviceGuid":"","MPID":"","MPName":"","status":0,"engineList":[],"descriptionList":[],)"
                         R"("algorithmID":"","name":"","targetType":"","descriptionUrl":"","modelType":"",)"
                         R"("analysisSourceType":"","packageType":"","version":"","enumType":0,"algSorting":false})"),
    row<PELVOCoordinationModelParam>("PELVOCoordinationModelParam",
                                     R"({"MPID":"","MPName":"","MPVersion":"","PerformanceMPID":"",)"
                                     R"("strSuperPrecisionMPID":"","ApplicationMode":-1})"),
    row<DevicePELVOModelData>("DevicePELVOModelData",
                              R"({"PELVOModelParamList":[],"PELVOCoordinationModelParamList":[]})"),
    row<ModelIDReq>("ModelIDReq", R"({"modelID":""})"),
    row<ModelIDDescReq>("ModelIDDescReq", R"({"MPID":"","modelID":""})"),
};

// The string is the name that getRootName() must return, which need not follow the type's name, as
// taskInfoRequery shows. These records also have rows above, where the written text does not
// contain this name.
const Request kRequests[] = {
    request<TaskInfoReq>("taskInfoRequery"),
    request<ModelIDReq>("modelIDReq"),
    request<ModelIDDescReq>("modelIDDescReq"),
};

} // namespace

// Whole texts are compared, so a key that is missing, renamed, moved or given another default
// fails its row. EXPECT rather than ASSERT lets the remaining rows run after a failure.
TEST(CapabilityAppTaskModelDefaults, EveryRecordWritesItsKeysInOrderWithTheirDefaults)
{
    for (const Row& r : kRows)
        EXPECT_EQ(r.write(), r.expected) << r.record;
}

TEST(CapabilityAppTaskModelDefaults, RequestsNameTheirWrappingKeyAndAcceptAnything)
{
    // The second text gives the known keys values of the wrong kind: a number and a list for
    // texts, a string for a number, and null. It serves the three requests alike, so each also
    // meets keys that it does not have.
    const char* contents[] = {"{}", R"({"relatedServer":5,"relateChannelNo":"x","modelID":[],"MPID":null})"};
    for (const Request& r : kRequests) {
        // Compares the characters, not the pointers, since getRootName() returns a C string.
        EXPECT_STREQ(r.make()->getRootName(), r.root);
        for (const char* text : contents)
            expectAcceptedAsIs(r, text);
    }
}
