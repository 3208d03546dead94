/*
 * Describes the status of one device as a tree of records held by value: the outer wrapper holds
 * one status, the status holds a video part and a panel part, and those hold vectors of channels,
 * detectors, sirens and zones. A record ties its members to their JSON keys in its PROTOCOL_RECORD
 * body, and that one description serves reading and writing. The list macro at the end is expanded
 * twice, here to declare the records and in the source file to instantiate them, so a new record
 * has to join the list to be compiled there.
 */
#pragma once

// The current state of one device: the video part (disk, channels,
// detectors) and the security-control-panel part (links, power, sirens,
// zones).

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// Passes itself to its base as the template argument, so ReturnRecord can name the concrete type
// at compile time.
struct Siren : ReturnRecord<Siren>
{
    std::string name;
    std::string status;
    std::string tamperEvident;
    std::string charge;

    PROTOCOL_RECORD(Siren)
    {
        s.field(&Self::name, "name")
            .field(&Self::status, "status")
            .field(&Self::tamperEvident, "tamperEvident")
            .field(&Self::charge, "charge");
    }
};

struct SecurityCPZoneStatus : ReturnRecord<SecurityCPZoneStatus>
{
    int id = 0;
    std::string name;
    std::string status;
    // A plain assignment to this flag does not touch isAlarmingText; the text changes only when
    // the derive step below runs.
    bool isAlarming = false;
    // "true" or "false" as isAlarming was last read; no key of its own.
    std::string isAlarmingText;

    PROTOCOL_RECORD(SecurityCPZoneStatus)
    {
        // The lambda reads isAlarming from the record, so that member must hold its value before
        // the text is derived; this is why derive follows the field. With "isAlarming" read as
        // true the text becomes "true", otherwise "false".
        s.field(&Self::id, "id")
            .field(&Self::name, "name")
            .field(&Self::status, "status")
            .field(&Self::isAlarming, "isAlarming")
            .derive(&Self::isAlarmingText, [](const Self& r) { return std::string(r.isAlarming ? "true" : "false"); });
    }
};

struct SecurityCPStatus : ReturnRecord<SecurityCPStatus>
{
    std::string wired;
    std::string wifi;
    int wifiSignal = 0;
    std::string mobile;
    int mobileSignal = 0;
    // Kept as a double, so a fractional flow survives, while the limit beside it takes whole
    // numbers only.
    double flow = 0.0;
    int monFlowLimit = 0;
    std::string cloud;
    std::vector<Siren> sirenList;
    std::string wired2;
    std::string tamperEvident;
    std::string ACConnect;
    std::vector<SecurityCPZoneStatus> ZoneList;

    PROTOCOL_RECORD(SecurityCPStatus)
    {
        // The chain follows the order of the members, which puts wired2 tenth; the list below, not
        // this chain, gives the order of the keys.
        s.field(&Self::wired, "wired")
            .field(&Self::wifi, "wifi")
            .field(&Self::wifiSignal, "wifiSignal")
            .field(&Self::mobile, "mobile")
            .field(&Self::mobileSignal, "mobileSignal")
            .field(&Self::flow, "flow")
            .field(&Self::monFlowLimit, "monFlowLimit")
            .field(&Self::cloud, "cloud")
            .field(&Self::sirenList, "sirenList")
            .field(&Self::wired2, "wired2")
            .field(&Self::tamperEvident, "tamperEvident")
            .field(&Self::ACConnect, "ACConnect")
            .field(&Self::ZoneList, "ZoneList");
        // Holds the same thirteen keys as the chain above, with "wired2" moved from tenth place to
        // second and the rest in unchanged sequence. A field added above needs its key here too,
        // spelled alike down to the capitals of "ACConnect" and "ZoneList".
        const std::initializer_list<const char*> order = {
            "wired",        "wired2", "wifi",      "wifiSignal",    "mobile",    "mobileSignal", "flow",
            "monFlowLimit", "cloud",  "sirenList", "tamperEvident", "ACConnect", "ZoneList"};
        // One list serves both directions, so reading and writing cannot drift apart. Its array
        // lives only until this body ends, while the literals it points to last as long as the
        // program.
        s.readOrder(order).writeOrder(order);
    }
};

struct ChannelStatus : ReturnRecord<ChannelStatus>
{
    std::string name;
    bool isRecording = false;
    int signalStatus = 0;
    int hardwareStatus = 0;
    int connectionStatus = 0;
    int ipcConnectionStatus = 0;
    int brokenRecordStatus = 0;
    // A percentage ends at 100, so 101 cannot be a real charge. It lets a channel whose battery
    // was never set be told from an empty one, which a default of 0 would not.
    int batteryPercentage = 101;

    PROTOCOL_RECORD(ChannelStatus)
    {
        s.field(&Self::name, "name")
            .field(&Self::isRecording, "isRecording")
            .field(&Self::signalStatus, "signalStatus")
            .field(&Self::hardwareStatus, "hardwareStatus")
            .field(&Self::connectionStatus, "connectionStatus")
            .field(&Self::ipcConnectionStatus, "ipcConnectionStatus")
            .field(&Self::brokenRecordStatus, "brokenRecordStatus")
            .field(&Self::batteryPercentage, "batteryPercentage");
    }
};

struct DetectorStatus : ReturnRecord<DetectorStatus>
{
    // Starts at -1, so an untouched record is not taken for zone 0.
    int zoneID = -1;
    // The six states start at 0, so a state that was never filled looks the same as one reported
    // as 0.
    int gasDetectorStates = 0;
    int temperatureDetectorStates = 0;
    int mazeDetectorStates = 0;
    int shelterDetectorStates = 0;
    int motionDetectorStates = 0;
    int tamperDetectorStates = 0;

    PROTOCOL_RECORD(DetectorStatus)
    {
        s.field(&Self::zoneID, "zoneID")
            .field(&Self::gasDetectorStates, "gasDetectorStates")
            .field(&Self::temperatureDetectorStates, "temperatureDetectorStates")
            .field(&Self::mazeDetectorStates, "mazeDetectorStates")
            .field(&Self::shelterDetectorStates, "shelterDetectorStates")
            .field(&Self::motionDetectorStates, "motionDetectorStates")
            .field(&Self::tamperDetectorStates, "tamperDetectorStates");
    }
};

struct VideoDeviceStatus : ReturnRecord<VideoDeviceStatus>
{
    std::string alias;
    std::string deviceGuid;
    // Starts as false: until someone fills the record, the disk does not count as normal.
    bool hdIsNormal = false;
    int hdFreeSpace = 0;
    int hdAllSpace = 0;
    bool isCVR = false;
    bool isSupportDetectorCameraStates = false;
    std::vector<ChannelStatus> channelStatusList;
    std::vector<DetectorStatus> detectorStatusList;

    PROTOCOL_RECORD(VideoDeviceStatus)
    {
        s.field(&Self::alias, "alias")
            .field(&Self::deviceGuid, "deviceGuid")
            .field(&Self::hdIsNormal, "hdIsNormal")
            .field(&Self::hdFreeSpace, "hdFreeSpace")
            .field(&Self::hdAllSpace, "hdAllSpace")
            .field(&Self::isCVR, "isCVR")
            .field(&Self::isSupportDetectorCameraStates, "isSupportDetectorCameraStates")
            .field(&Self::channelStatusList, "channelStatusList")
            .field(&Self::detectorStatusList, "detectorStatusList");
    }
};

// Both parts are members, not pointers, so they exist even for a device that has only one of them;
// the other then simply keeps its defaults.
struct DeviceStatus : ReturnRecord<DeviceStatus>
{
    VideoDeviceStatus videoDeviceStatus;
    SecurityCPStatus securityCPStatus;

    PROTOCOL_RECORD(DeviceStatus)
    {
        s.field(&Self::videoDeviceStatus, "videoDeviceStatus").field(&Self::securityCPStatus, "securityCPStatus");
    }
};

// Adds one level of nesting: its single member puts the whole status under the key "deviceStatus".
struct DeviceStatusData : ReturnRecord<DeviceStatusData>
{
    DeviceStatus deviceStatus;

    PROTOCOL_RECORD(DeviceStatusData) { s.field(&Self::deviceStatus, "deviceStatus"); }
};

} // namespace protocol

// The records of this header, compiled once in DeviceStatusJSONStruct.cpp.
#define PROTOCOL_DEVICE_STATUS_RECORDS(X) \
    X(Siren) \
    X(SecurityCPZoneStatus) \
    X(SecurityCPStatus) \
    X(ChannelStatus) \
    X(DetectorStatus) \
    X(VideoDeviceStatus) \
    X(DeviceStatus) \
    X(DeviceStatusData)
// Stands after the namespace because the eight records it names must be declared by this point.
PROTOCOL_DEVICE_STATUS_RECORDS(PROTOCOL_EXTERN_RECORD)
