/*
 * Fixes a position for each record type at compile time and converts between that position and the
 * bytes that open a fuzz input. The list lives purely in template arguments: RecordIndex searches
 * it for a type, recordPosition encodes the result, and decodeRecordPosition undoes
 * encodeRecordPosition on the reading side. The slices of the record table walk the same list, so
 * a position found here also indexes recordTable(). No state is shared at run time; what ties the
 * parts together is the order of the list. Removing or moving a line therefore shifts later
 * positions just as an insertion in the middle would.
 */
#pragma once

// The message records that the record fuzz target reads and writes, in a
// fixed order: an input names its record by position, so new records go at
// the end (one line each, the comma in front) and kept inputs keep their
// meaning.

#include <cstddef>
#include <cstdint>
#include <string>

#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"

namespace ostrel_fuzz {

// Carries a list of types without creating an object of any of them. Code that needs the list
// matches it by partial specialization on RecordTypes<R...>: RecordIndex below peels it from the
// front, and RecordTuple in RecordSlice.h turns it into a std::tuple type to pick an element by
// number. Both depend on the types being plain template arguments in list order, so a change to
// this template's shape must be carried through to those specializations.
template <class... R>
struct RecordTypes
{
    // Follows the list by itself, so appending a record needs no second edit here. The slice
    // bounds are computed from it with integer division: with 10 records and 8 slices, slice 3
    // would run from 3 * 10 / 8 = 3 up to 4 * 10 / 8 = 5 and hold positions 3 and 4. It also moves
    // the wrap-around of positions taken modulo the record count: position 12 names record 2 of
    // 10, but record 1 of 11.
    static constexpr std::size_t count = sizeof...(R);
};

// clang-format off
using FuzzedRecords = RecordTypes<
    protocol::DeviceNode
    , protocol::SwitchCapabilities
    , protocol::VexnaPassThroughReq
    , protocol::SwitchAlarmListData
    , protocol::DeviceDescriptionData
    , protocol::VexnaPassThroughRspData
    , protocol::KavroPassThroughReq
    , protocol::KavroPassThroughRspData
    , protocol::GetFunctionsData
    , protocol::DomainsData
    , protocol::DeviceNodeListData
    , protocol::LineListData
    , protocol::ProgressData
    , protocol::TopologyParam
    , protocol::PortSecurity
    , protocol::PortSecurityRsp
    // The catalogue of the host's HTTP interface, header by header.
    // AccessControllerStatusJSONStruct.h
    , protocol::GateDeviceS
    , protocol::GateRayS
    , protocol::GateAllS
    , protocol::GateHostNumberS
    , protocol::HostS
    , protocol::DefenceS
    , protocol::DoorSafeS
    , protocol::EventS
    , protocol::AlarmInputS
    , protocol::AlarmOutputS
    , protocol::CardReaderS
    , protocol::DoorS
    , protocol::DeviceStatusResponse
    // AlarmInputDoorInfoJSONStruct.h
    , protocol::AlarmInputInfo
    , protocol::AlarmInputInfoData
    , protocol::AlarmOutputControl
    , protocol::DoorInfo
    , protocol::DoorInfoData
    , protocol::AcsManualCaptureParam
    // AlarmOutputAttrJSONStruct.h
    , protocol::AlarmOutputAttr
    , protocol::AlarmOutputAttrData
    , protocol::AlarmOutputStatusRsp
    , protocol::AlarmOutputStatusRspData
    // CertificateJSONStruct.h
    , protocol::CertVerificationReq
    , protocol::CertVerificationResult
    , protocol::CertVerificationResultData
    , protocol::DeviceUpgradeConfig
    , protocol::DeviceUpgradeConfigData
    , protocol::RadarAttr
    , protocol::RadarAttrData
    , protocol::CertificationStandard
    , protocol::CertificationStandardData
    // ChannelInfoJSONStruct.h
    , protocol::Ornvue
    , protocol::ChannelInfo
    , protocol::ChannelInfoData
    , protocol::ChannelCapInfo
    , protocol::ChannelCapData
    , protocol::OrnvueInfo
    , protocol::ChannelExtra
    // DeviceAddJSONStruct.h
    , protocol::DeviceAddReq
    , protocol::DeviceResult
    , protocol::DeviceResultListData
    , protocol::DeviceList
    , protocol::DeviceQueryCondition
    // DeviceModificationJSONStruct.h
    , protocol::AlarmOutputParam
    , protocol::AlarmOutputInfo
    , protocol::AlarmOutputInfoData
    , protocol::DeviceResponseData
    , protocol::DeviceBasicInfo
    , protocol::DeviceExtInfo
    , protocol::DeviceModificationReq
    // DevicePermissionJSONStruct.h
    , protocol::DevicePermissionData
    , protocol::DevicePermissionDataReturn
    , protocol::UploadFileToDev
    , protocol::DeviceAutoRefreshConfig
    , protocol::DeviceAutoRefreshConfigData
    // DeviceResponseJSONStruct.h
    , protocol::DeviceResponse
    , protocol::DeviceResponseListData
    // DeviceStatusJSONStruct.h
    , protocol::Siren
    , protocol::SecurityCPZoneStatus
    , protocol::SecurityCPStatus
    , protocol::ChannelStatus
    , protocol::DetectorStatus
    , protocol::VideoDeviceStatus
    , protocol::DeviceStatus
    , protocol::DeviceStatusData
    // DeviceSyncJSONStruct.h
    , protocol::SyncDevice
    , protocol::SynchronousReq
    , protocol::DeviceSync
    , protocol::SynchronousRet
    , protocol::SynchronousRetData
    , protocol::DeviceExisted
    , protocol::DeviceExistedResult
    , protocol::DeviceExistedResultData
    , protocol::ImportFiles
    , protocol::PurePwdDevice
    , protocol::PurePwdVerityEnableDeviceRsp
    , protocol::PurePwdVerityEnableDeviceRspData
    // DeviceUpgradeJSONStruct.h
    , protocol::RelativeChannel
    , protocol::LoginFailParam
    , protocol::DeviceUpgrade
    // DoorControlJSONStruct.h
    , protocol::DoorControl
    , protocol::DoorControlResult
    , protocol::DoorControlRsp
    , protocol::DoorControlRspData
    , protocol::DoorStatusReq
    , protocol::DoorStatus
    , protocol::DoorStatusRsp
    , protocol::DoorStatusRspData
    // DrenixBatchDagJSONStruct.h
    , protocol::DrenixPassThroughReq
    , protocol::DrenixPassThroughRsp
    , protocol::DrenixPassThroughRspData
    , protocol::BatchSendData
    , protocol::BatchPassThroughReq
    , protocol::BatchReturnData
    , protocol::BatchPassThroughRsp
    , protocol::BatchPassThroughRspData
    , protocol::CredCfgCond
    , protocol::DagPassThroughReq
    , protocol::DagPassThroughRsp
    , protocol::DagPassThroughRspData
    // GuardJSONStruct.h
    , protocol::Guard
    , protocol::DeviceGuard
    , protocol::GuardResult
    , protocol::GuardResultListData
    , protocol::DeviceGuardState
    , protocol::DeviceGuardStateListData
    // IntercomJSONStruct.h
    , protocol::RoomNo
    , protocol::IntercomControl
    , protocol::IntercomStatusRsp
    , protocol::IntercomStatusRspData
    // OnlineUserNetworkParamJSONStruct.h
    , protocol::OnlineUser
    , protocol::OnlineUserListData
    , protocol::NetworkParam
    , protocol::NetworkParamData
    // PartitionJSONStruct.h
    , protocol::PartitionInfo
    , protocol::PartitionInfoData
    , protocol::PartitionZoneInfo
    , protocol::PartitionZoneInfoData
    , protocol::PartitionControl
    , protocol::PartitionControlResult
    , protocol::PartitionControlRsp
    , protocol::PartitionControlRspData
    , protocol::PartitionStatus
    , protocol::PartitionStatusRsp
    , protocol::PartitionStatusRspData
    // PassThroughJSONStruct.h
    , protocol::VexnaPassThroughRsp
    , protocol::KavroPassThroughRsp
    // QrCodePresetJSONStruct.h
    , protocol::DeviceFailure
    , protocol::QrCodesRsp
    , protocol::QrCodesRspData
    , protocol::PresetInfo
    , protocol::PresetInfoListData
    , protocol::PresetList
    , protocol::PresetResult
    , protocol::PresetResultListData
    // RelayControlJSONStruct.h
    , protocol::RelayControl
    , protocol::RelayControlResult
    , protocol::RelayControlRsp
    , protocol::RelayControlRspData
    , protocol::RelayStatusReq
    , protocol::RelayStatus
    , protocol::RelayStatusRsp
    , protocol::RelayStatusRspData
    // ResourceElementJSONStruct.h
    , protocol::Partition
    , protocol::LaneController
    , protocol::AlarmOutput
    , protocol::Radar
    , protocol::AudioInput
    , protocol::Zone
    , protocol::Relay
    , protocol::CardReader
    , protocol::Door
    , protocol::Broadcast
    , protocol::SwitchPort
    , protocol::PortListData
    , protocol::AlarmInput
    , protocol::Channel
    , protocol::Task
    // ResourceInfoJSONStruct.h
    , protocol::CardReaderInfo
    , protocol::CardReaderInfoData
    , protocol::LaneControllerInfo
    , protocol::LaneControllerInfoData
    , protocol::RelayInfo
    , protocol::RelayInfoData
    // SdkPassThroughJSONStruct.h
    , protocol::SdkPassThrough
    , protocol::SdkPassThroughResponse
    , protocol::SdkPassThroughResponseData
    // SwitchAlarmJSONStruct.h
    , protocol::SwitchAlarm
    // TopologyJSONStruct.h
    , protocol::PeerNode
    , protocol::PortNode
    , protocol::PortDevice
    , protocol::Line
    , protocol::Progress
    , protocol::QueryCondition
    , protocol::RefreshCondition
    , protocol::RootNode
    , protocol::GatewayNode
    , protocol::ResetPercent
    // WiperJSONStruct.h
    , protocol::ChannlGuid
    , protocol::WiperReq
    , protocol::WiperControlResult
    , protocol::WiperControlResultListData
    // ZoneJSONStruct.h
    , protocol::ZoneInfo
    , protocol::ZoneInfoData
    , protocol::ZoneControl
    , protocol::ZoneControlResult
    , protocol::ZoneControlRsp
    , protocol::ZoneControlRspData
    , protocol::ZoneStatus
    , protocol::ZoneStatusRsp
    , protocol::ZoneStatusRspData
    // ResourceQueryJSONStruct.h
    , protocol::ChannelAndDeviceInfoRsp
    , protocol::ChannelAndDeviceInfoRspData
    , protocol::TaskAndDeviceInfoRsp
    , protocol::TaskAndDeviceInfoRspData
    , protocol::AlarmInputAndDeviceInfoRsp
    , protocol::AlarmInputAndDeviceInfoRspData
    , protocol::ZoneAndDeviceInfoRsp
    , protocol::ZoneAndDeviceInfoRspData
    , protocol::DeviceNameInfo
    , protocol::ChannelsAndDeviceInfoRsp
    , protocol::ChannelsAndDeviceInfoRspData
    , protocol::ChannelQueryReq
    , protocol::TaskQueryReq
    , protocol::ZoneQueryReq
    , protocol::AlarmInputQueryReq
    , protocol::ChannelParamReq
    , protocol::AnalyzeChannelQueryReq
    , protocol::DownloadReq
    // DoorCardReaderQueryJSONStruct.h
    , protocol::DoorQueryReq
    , protocol::CardReaderQueryReq
    , protocol::DoorAndDeviceInfoRsp
    , protocol::DoorAndDeviceInfoRspData
    , protocol::CardReaderAndDeviceInfoRsp
    , protocol::CardReaderAndDeviceInfoRspData
    , protocol::DoorModification
    , protocol::CardReaderModification
    // AudioBroadcastJSONStruct.h
    , protocol::AudioInAndDeviceInfoRsp
    , protocol::AudioInAndDeviceInfoRspData
    , protocol::BroadcastAndDeviceInfoRsp
    , protocol::BroadcastAndDeviceInfoRspData
    , protocol::AudioInputData
    , protocol::BroadcastData
    // MekraFeedbackJSONStruct.h
    , protocol::MekraAttachmentInfo
    , protocol::MekraFeedbackInfo
    , protocol::MekraFeedbackInfoResponseData
    // StreamMediaServerJSONStruct.h
    , protocol::SmsAddInfo
    , protocol::SmsResult
    , protocol::SmsResultListData
    , protocol::SmsResponse
    , protocol::SmsResponseListData
    , protocol::SmsResponseData
    , protocol::SmsGuidList
    , protocol::SmsModificationReq
    // CapabilityQueryCloudP2PJSONStruct.h
    , protocol::CapabilitiesQueryCondition
    , protocol::CloudP2PCapabilities
    , protocol::CloudP2PCapabilitiesData
    , protocol::CloudP2PConfigs
    , protocol::CloudP2PConfigsData
    , protocol::CloudP2PAccountResult
    , protocol::CloudP2PAccountResultData
    , protocol::CloudP2PAccountInfo
    // DeviceAppJSONStruct.h
    , protocol::AppTask
    , protocol::AppInfo
    , protocol::AppList
    , protocol::AppListData
    , protocol::AppManage
    // SarvoLiveJSONStruct.h
    , protocol::SarvoSMSPort
    , protocol::SarvoSMSPortData
    , protocol::SarvoPreview
    , protocol::SessionIDData
    , protocol::PushStream
    , protocol::SarvoVoice
    // SarvoPlaybackJSONStruct.h
    , protocol::SarvoFindRecFileParam
    , protocol::RecFileInfo
    , protocol::SarvoRecFindResult
    , protocol::StreamSever
    , protocol::PlayBackbyTime
    , protocol::PlayBackbyName
    , protocol::SarvoPlayBackParam
    , protocol::SarvoPlayBackOperateParam
    // CapabilitiesJSONStruct.h
    , protocol::VideoCapabilities
    , protocol::PanicAlarmCapabilities
    , protocol::SecurityCPCapabilities
    , protocol::SoftHardwareCapabilities
    , protocol::ChannelDetectorCap
    , protocol::DetectorCapability
    , protocol::Capabilities
    , protocol::CapabilitiesData
    // KivoaAppJSONStruct.h
    , protocol::KivoaApp
    , protocol::KivoaAppListData
    , protocol::CommodityAppIdData
    , protocol::AppVersion
    , protocol::AppVersionListData
    , protocol::ZUNDADevice
    , protocol::CommodityIdData
    // TaskInfoJSONStruct.h
    , protocol::TaskRuleInfo
    , protocol::TaskRuleInfoData
    , protocol::TaskChannelInfo
    , protocol::TaskInfo
    , protocol::TaskInfoData
    , protocol::TaskInfoReq
    // PELVOModelJSONStruct.h
    , protocol::PELVODescriptionLabel
    , protocol::PELVODescriptionChildLabel
    , protocol::PELVODescription
    , protocol::SinglePELVODescription
    , protocol::PELVOModelParam
    , protocol::PELVOCoordinationModelParam
    , protocol::DevicePELVOModelData
    , protocol::ModelIDReq
    , protocol::ModelIDDescReq
    >;
// clang-format on

// The position of a record type in FuzzedRecords.
template <class T, class List>
struct RecordIndex;

// Ends the search: the wanted type stands at the front of what is left of the list. When the front
// type is T, the general step below matches as well, but this specialization is the more
// specialized one and wins, which stops the recursion at the first match. A type listed twice
// would thus always report its earlier position, and its later entry could not be reached through
// RecordIndex.
template <class T, class... R>
struct RecordIndex<T, RecordTypes<T, R...>>
{
    // Zero is relative to the remaining list; the steps that led here add the entries already
    // passed.
    static constexpr std::size_t value = 0;
};

// The search step: drops the front type U and looks for T in the rest. The match is on the exact
// type, so a base class or a similar record does not count. If T is not in the list, the recursion
// arrives at RecordTypes<>, which fits neither specialization and leaves the undefined primary
// template, so using an unlisted record is a compile error and not a wrong position.
template <class T, class U, class... R>
struct RecordIndex<T, RecordTypes<U, R...>>
{
    // Adds one for the dropped type. For SwitchAlarmListData the search passes DeviceNode,
    // SwitchCapabilities and VexnaPassThroughReq, giving 1 + 1 + 1 + 0 = 3. Each entry passed
    // nests one more instantiation, so the depth grows with the list and counts toward the
    // compiler's template depth limit.
    static constexpr std::size_t value = 1 + RecordIndex<T, RecordTypes<R...>>::value;
};

// How an input names its record: every leading byte 255 adds 255 and the
// first other byte adds its value (position 3 is the byte 3, position 300
// the bytes 255 45). The reader takes the position modulo the number of
// records; an input that ends inside its position names none.
inline std::string encodeRecordPosition(std::size_t position)
{
    // One byte 255 for each full 255 in the position, and none below 255. The count comes first
    // and the fill character second in this constructor.
    std::string bytes(position / 255, static_cast<char>(255));
    // The remainder is at most 254, so this byte can't be mistaken for a continuation. It is
    // appended even when it is zero: position 255 becomes the bytes 255 0, and without the 0 the
    // decoder would keep adding bytes of the text that follows. Position 0 is likewise a single
    // zero byte, so the result has to be handled by its length and not as a C string.
    bytes += static_cast<char>(position % 255);
    return bytes;
}

// Reads the position from the front of the input and steps over it; false
// when the input ends first.
inline bool decodeRecordPosition(const std::uint8_t*& data, std::size_t& size, std::size_t& position)
{
    // Clears whatever the caller passed in, since the loop only adds.
    position = 0;
    while (size > 0) {
        // Read only after the size check, so an empty input is never dereferenced. Pointer and
        // size move together, which keeps them describing the unread rest at every step. The byte
        // has to stay unsigned: as a signed char, 255 would become -1 and break both the sum and
        // the comparison below.
        const std::uint8_t byte = *data++;
        --size;
        position += byte;
        // A byte other than 255 is the last of the position and has already been added. For the
        // bytes 255 45 123 the sum goes 255, then 300, and the function returns with data at the
        // byte 123 and size 1. The rest may also be empty, which still counts as success.
        if (byte != 255)
            return true;
    }
    // Reached on an empty input or one made up entirely of 255 bytes. By then size is 0 and
    // position holds just a partial sum, so the caller must not use it.
    return false;
}

// The encoded position of a record type known at compile time, ready to be put in front of the
// record's text, as the seed writer does in recordSeed. DeviceNode, the first entry, yields one
// zero byte. R must be named exactly as it is listed.
template <class R>
std::string recordPosition()
{
    // The index is a compile-time constant; only the byte string is built at run time, anew on
    // each call.
    return encodeRecordPosition(RecordIndex<R, FuzzedRecords>::value);
}

} // namespace ostrel_fuzz
