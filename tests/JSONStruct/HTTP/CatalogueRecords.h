/*
 * Groups the record types into compile-time lists, so that one generic callable can be run over
 * the whole catalogue. Each family is a RecordList alias, Concat joins the aliases into
 * CatalogueRecords, and RecordList::forEach then visits the joined types in that order. No record
 * object is created on the way. A new record must be added to its family's list, and a new family
 * must also be named in the Concat arguments, or a walk over CatalogueRecords will pass it by.
 */
#pragma once

// Every record of the message catalogue, one list per family (per header
// under JSONStruct/HTTP), reached through the umbrella header only: a family
// whose header the umbrella does not include does not compile here. The
// envelopes (ReturnData, RJReturnData) are no records, and the switch
// capability record belongs to the device queries.

#include <cstddef>

#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"

namespace cattest {

// Carries its content purely in the template arguments; there is no data, and both members are
// static, so it is used as a type and needs no object. An empty list is allowed.
template <class... R>
struct RecordList
{
    // Counts the entries as listed, so a type named twice counts twice. It is a constant
    // expression and can be checked in a static_assert.
    static constexpr std::size_t count = sizeof...(R);

    // Calls f(R*) once per record type, in list order. A braced list rather
    // than a fold: clang nests a comma fold once per record and stops at 256.
    template <class F>
    static void forEach(F&& f)
    {
        // Each entry calls f and then yields 0 through the comma, which drops the result and lets
        // f return void. For RecordList<A, B> the array is 0, f(A*), f(B*): three zeros and two
        // calls, made left to right as the language guarantees for braced lists. The leading 0
        // keeps the array from having no elements when the list is empty. The pointers are null
        // and only tell f the type, so f must not dereference them. The name f is used as an
        // lvalue, so one callable object serves all the calls and can gather state between them.
        const int calls[] = {0, (f(static_cast<R*>(nullptr)), 0)...};
        (void)calls;
    }
};

// Declared but not defined, so Concat with no arguments, or with something other than a RecordList
// in a place it reaches, stops the compilation instead of giving a wrong list.
template <class... L>
struct Concat;

// Ends the recursion: a single list is already the result. It is also the answer when Concat is
// given just one family.
template <class... R>
struct Concat<RecordList<R...>>
{
    using type = RecordList<R...>;
};

// Merges the first two lists and goes on with the rest, so each step leaves one list fewer and
// keeps the order. Lists of <P, Q>, <S> and <T> become <P, Q, S> and <T>, then <P, Q, S, T>, which
// matches the specialisation above. The template depth grows with the number of families and not
// with the number of records, which keeps it well below the record count. Duplicates are not
// removed: a record listed in two families would be visited twice.
template <class... A, class... B, class... L>
struct Concat<RecordList<A...>, RecordList<B...>, L...>
{
    using type = typename Concat<RecordList<A..., B...>, L...>::type;
};

namespace families {
using namespace protocol;

using SdkPassThroughRecords = RecordList<SdkPassThrough, SdkPassThroughResponse, SdkPassThroughResponseData>;
using DeviceAddRecords = RecordList<DeviceAddReq, DeviceResult, DeviceResultListData, DeviceList, DeviceQueryCondition>;
using ResourceElementRecords = RecordList<Zone, Partition, Relay, LaneController, CardReader, Door, AlarmOutput, Radar,
                                          Broadcast, SwitchPort, PortListData, AlarmInput, Channel, Task, AudioInput>;
using DeviceUpgradeRecords = RecordList<RelativeChannel, LoginFailParam, DeviceUpgrade>;
using DeviceResponseRecords = RecordList<DeviceResponse, DeviceResponseListData>;
using GuardRecords =
    RecordList<Guard, DeviceGuard, GuardResult, GuardResultListData, DeviceGuardState, DeviceGuardStateListData>;
using DeviceModificationRecords = RecordList<AlarmOutputParam, AlarmOutputInfo, AlarmOutputInfoData, DeviceResponseData,
                                             DeviceBasicInfo, DeviceExtInfo, DeviceModificationReq>;
using DrenixBatchDagRecords =
    RecordList<DrenixPassThroughReq, DrenixPassThroughRsp, DrenixPassThroughRspData, BatchSendData, BatchPassThroughReq,
               BatchReturnData, BatchPassThroughRsp, BatchPassThroughRspData, CredCfgCond, DagPassThroughReq,
               DagPassThroughRsp, DagPassThroughRspData>;
using DeviceStatusRecords = RecordList<Siren, SecurityCPZoneStatus, SecurityCPStatus, ChannelStatus, DetectorStatus,
                                       VideoDeviceStatus, DeviceStatus, DeviceStatusData>;
using OnlineUserNetworkParamRecords = RecordList<OnlineUser, OnlineUserListData, NetworkParam, NetworkParamData>;
using ChannelInfoRecords =
    RecordList<Ornvue, ChannelInfo, ChannelInfoData, ChannelCapInfo, ChannelCapData, OrnvueInfo, ChannelExtra>;
using QrCodePresetRecords = RecordList<DeviceFailure, QrCodesRsp, QrCodesRspData, PresetInfo, PresetInfoListData,
                                       PresetList, PresetResult, PresetResultListData>;
using DevicePermissionRecords = RecordList<DevicePermissionData, DevicePermissionDataReturn, UploadFileToDev,
                                           DeviceAutoRefreshConfig, DeviceAutoRefreshConfigData>;
using CertificateRecords =
    RecordList<CertVerificationReq, CertVerificationResult, CertVerificationResultData, DeviceUpgradeConfig,
               DeviceUpgradeConfigData, RadarAttr, RadarAttrData, CertificationStandard, CertificationStandardData>;
using DeviceSyncRecords = RecordList<SyncDevice, SynchronousReq, DeviceSync, SynchronousRet, SynchronousRetData,
                                     DeviceExisted, DeviceExistedResult, DeviceExistedResultData, ImportFiles,
                                     PurePwdDevice, PurePwdVerityEnableDeviceRsp, PurePwdVerityEnableDeviceRspData>;
using AlarmInputDoorInfoRecords =
    RecordList<AlarmInputInfo, AlarmInputInfoData, AlarmOutputControl, DoorInfo, DoorInfoData, AcsManualCaptureParam>;
using DoorControlRecords = RecordList<DoorControl, DoorControlResult, DoorControlRsp, DoorControlRspData, DoorStatusReq,
                                      DoorStatus, DoorStatusRsp, DoorStatusRspData>;
using ResourceInfoRecords = RecordList<CardReaderInfo, CardReaderInfoData, LaneControllerInfo, LaneControllerInfoData,
                                       RelayInfo, RelayInfoData>;
using PartitionRecords =
    RecordList<PartitionInfo, PartitionInfoData, PartitionZoneInfo, PartitionZoneInfoData, PartitionControl,
               PartitionControlResult, PartitionControlRsp, PartitionControlRspData, PartitionStatus,
               PartitionStatusRsp, PartitionStatusRspData>;
using ZoneRecords = RecordList<ZoneInfo, ZoneInfoData, ZoneControl, ZoneControlResult, ZoneControlRsp,
                               ZoneControlRspData, ZoneStatus, ZoneStatusRsp, ZoneStatusRspData>;
using RelayControlRecords = RecordList<RelayControl, RelayControlResult, RelayControlRsp, RelayControlRspData,
                                       RelayStatusReq, RelayStatus, RelayStatusRsp, RelayStatusRspData>;
using WiperRecords = RecordList<ChannlGuid, WiperReq, WiperControlResult, WiperControlResultListData>;
using IntercomRecords = RecordList<RoomNo, IntercomControl, IntercomStatusRsp, IntercomStatusRspData>;
using AccessControllerStatusRecords =
    RecordList<GateDeviceS, GateRayS, GateAllS, GateHostNumberS, HostS, DefenceS, DoorSafeS, EventS, AlarmInputS,
               AlarmOutputS, CardReaderS, DoorS, DeviceStatusResponse>;
using AlarmOutputAttrRecords =
    RecordList<AlarmOutputAttr, AlarmOutputAttrData, AlarmOutputStatusRsp, AlarmOutputStatusRspData>;
using CapabilitiesRecords =
    RecordList<VideoCapabilities, PanicAlarmCapabilities, SecurityCPCapabilities, SoftHardwareCapabilities,
               ChannelDetectorCap, DetectorCapability, Capabilities, CapabilitiesData>;
using KivoaAppRecords = RecordList<KivoaApp, KivoaAppListData, CommodityAppIdData, AppVersion, AppVersionListData,
                                   ZUNDADevice, CommodityIdData>;
using TaskInfoRecords =
    RecordList<TaskRuleInfo, TaskRuleInfoData, TaskChannelInfo, TaskInfo, TaskInfoData, TaskInfoReq>;
using PELVOModelRecords =
    RecordList<PELVODescriptionLabel, PELVODescriptionChildLabel, PELVODescription, SinglePELVODescription,
               PELVOModelParam, PELVOCoordinationModelParam, DevicePELVOModelData, ModelIDReq, ModelIDDescReq>;

using ResourceQueryRecords =
    RecordList<ChannelAndDeviceInfoRsp, ChannelAndDeviceInfoRspData, TaskAndDeviceInfoRsp, TaskAndDeviceInfoRspData,
               AlarmInputAndDeviceInfoRsp, AlarmInputAndDeviceInfoRspData, ZoneAndDeviceInfoRsp,
               ZoneAndDeviceInfoRspData, DeviceNameInfo, ChannelsAndDeviceInfoRsp, ChannelsAndDeviceInfoRspData,
               ChannelQueryReq, TaskQueryReq, ZoneQueryReq, AlarmInputQueryReq, ChannelParamReq, AnalyzeChannelQueryReq,
               DownloadReq>;
using DoorCardReaderQueryRecords =
    RecordList<DoorQueryReq, CardReaderQueryReq, DoorAndDeviceInfoRsp, DoorAndDeviceInfoRspData,
               CardReaderAndDeviceInfoRsp, CardReaderAndDeviceInfoRspData, DoorModification, CardReaderModification>;
using AudioBroadcastRecords =
    RecordList<AudioInAndDeviceInfoRsp, AudioInAndDeviceInfoRspData, BroadcastAndDeviceInfoRsp,
               BroadcastAndDeviceInfoRspData, AudioInputData, BroadcastData>;
using MekraFeedbackRecords = RecordList<MekraAttachmentInfo, MekraFeedbackInfo, MekraFeedbackInfoResponseData>;
using StreamMediaServerRecords = RecordList<SmsAddInfo, SmsResult, SmsResultListData, SmsResponse, SmsResponseListData,
                                            SmsResponseData, SmsGuidList, SmsModificationReq>;
using CapabilityQueryCloudP2PRecords =
    RecordList<CapabilitiesQueryCondition, CloudP2PCapabilities, CloudP2PCapabilitiesData, CloudP2PConfigs,
               CloudP2PConfigsData, CloudP2PAccountResult, CloudP2PAccountResultData, CloudP2PAccountInfo>;
using DeviceAppRecords = RecordList<AppTask, AppInfo, AppList, AppListData, AppManage>;
using SarvoLiveRecords =
    RecordList<SarvoSMSPort, SarvoSMSPortData, SarvoPreview, SessionIDData, PushStream, SarvoVoice>;
using SarvoPlaybackRecords = RecordList<SarvoFindRecFileParam, RecFileInfo, SarvoRecFindResult, StreamSever,
                                        PlayBackbyTime, PlayBackbyName, SarvoPlayBackParam, SarvoPlayBackOperateParam>;

} // namespace families

using namespace families;
using CatalogueRecords =
    Concat<SdkPassThroughRecords, DeviceAddRecords, ResourceElementRecords, DeviceUpgradeRecords, DeviceResponseRecords,
           GuardRecords, DeviceModificationRecords, DrenixBatchDagRecords, DeviceStatusRecords,
           OnlineUserNetworkParamRecords, ChannelInfoRecords, QrCodePresetRecords, DevicePermissionRecords,
           CertificateRecords, DeviceSyncRecords, AlarmInputDoorInfoRecords, DoorControlRecords, ResourceInfoRecords,
           PartitionRecords, ZoneRecords, RelayControlRecords, WiperRecords, IntercomRecords,
           AccessControllerStatusRecords, AlarmOutputAttrRecords, CapabilitiesRecords, KivoaAppRecords, TaskInfoRecords,
           PELVOModelRecords, ResourceQueryRecords, DoorCardReaderQueryRecords, AudioBroadcastRecords,
           MekraFeedbackRecords, StreamMediaServerRecords, CapabilityQueryCloudP2PRecords, DeviceAppRecords,
           SarvoLiveRecords, SarvoPlaybackRecords>::type;

} // namespace cattest
