#pragma once

// What a record's round trip must keep. A record read from any text and
// written, then read from that and written again, writes the same JSON,
// except where its reading and writing differ by design. Those places are
// listed per record below as paths into the written JSON: keys joined by
// '/', "*" for every element of a list. A record that holds a lossy record
// lists the path through its own keys too.

#include <cstring>
#include <string>
#include <vector>

#include <cjson/cJSON.h>

#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"

namespace ostrel_fuzz {

template <class R>
struct LossyRoundTrip
{
    static std::vector<const char*> paths() { return {}; }
};

#define OSTREL_FUZZ_LOSSY(Record, ...) \
    template <> \
    struct LossyRoundTrip<protocol::Record> \
    { \
        static std::vector<const char*> paths() { return {__VA_ARGS__}; } \
    };

// A zone's "detectorType" is read as a number and written as its text,
// which reads back as "0".
OSTREL_FUZZ_LOSSY(Zone, "detectorType")
OSTREL_FUZZ_LOSSY(DeviceResponse, "zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(DeviceResponseData, "deviceResponse/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(DeviceResponseListData, "deviceResponseList/*/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(PartitionZoneInfo, "zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(PartitionZoneInfoData, "partitionZoneInfo/zoneList/*/detectorType")

// The replies that pair a resource with its device carry the device's zones.
OSTREL_FUZZ_LOSSY(ZoneAndDeviceInfoRsp, "zone/detectorType", "deviceResponse/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(ZoneAndDeviceInfoRspData, "zoneAndDeviceInfoRsp/zone/detectorType",
                  "zoneAndDeviceInfoRsp/deviceResponse/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(ChannelAndDeviceInfoRsp, "deviceResponse/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(ChannelAndDeviceInfoRspData, "channelAndDeviceInfoRsp/deviceResponse/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(TaskAndDeviceInfoRsp, "deviceResponse/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(TaskAndDeviceInfoRspData, "taskAndDeviceInfoRsp/deviceResponse/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(AlarmInputAndDeviceInfoRsp, "deviceResponse/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(AlarmInputAndDeviceInfoRspData, "alarmInputAndDeviceInfoRsp/deviceResponse/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(DoorAndDeviceInfoRsp, "deviceResponse/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(DoorAndDeviceInfoRspData, "doorAndDeviceInfoRsp/deviceResponse/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(CardReaderAndDeviceInfoRsp, "deviceResponse/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(CardReaderAndDeviceInfoRspData, "cardReaderAndDeviceInfoRsp/deviceResponse/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(AudioInAndDeviceInfoRsp, "deviceResponse/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(AudioInAndDeviceInfoRspData, "audioInAndDeviceInfoRsp/deviceResponse/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(BroadcastAndDeviceInfoRsp, "deviceResponse/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(BroadcastAndDeviceInfoRspData, "BroadcastAndDeviceInfoRsp/deviceResponse/zoneList/*/detectorType")

// The video-input count is read under "iVideoInNum" and written under
// "videoInNum", which is never read.
OSTREL_FUZZ_LOSSY(SoftHardwareCapabilities, "videoInNum")
OSTREL_FUZZ_LOSSY(Capabilities, "softHardwareCapabilities/videoInNum")
OSTREL_FUZZ_LOSSY(CapabilitiesData, "capabilities/softHardwareCapabilities/videoInNum")

// An app's "commodityId" is read as a number and written as its text, which
// reads back as "0".
OSTREL_FUZZ_LOSSY(KivoaApp, "commodityId")

// These lists are read from a bare array and written inside an object, which
// a second read does not take as their array.
OSTREL_FUZZ_LOSSY(KivoaAppListData, "appList")
OSTREL_FUZZ_LOSSY(AppVersionListData, "AppVersionList")

// A coordination model's "SuperPrecisionMPID" is written under
// "strSuperPrecisionMPID", which is never read.
OSTREL_FUZZ_LOSSY(PELVOCoordinationModelParam, "strSuperPrecisionMPID")
OSTREL_FUZZ_LOSSY(DevicePELVOModelData, "PELVOCoordinationModelParamList/*/strSuperPrecisionMPID")

#undef OSTREL_FUZZ_LOSSY

namespace detail {

inline void dropPath(cJSON* item, const char* path)
{
    if (!item || !*path)
        return;
    const char* slash = std::strchr(path, '/');
    const std::string key = slash ? std::string(path, slash) : std::string(path);
    if (key == "*") {
        if (!cJSON_IsArray(item))
            return;
        for (cJSON* element = item->child; element; element = element->next)
            dropPath(element, slash ? slash + 1 : "");
        return;
    }
    if (!cJSON_IsObject(item))
        return;
    if (!slash) {
        cJSON_DeleteItemFromObjectCaseSensitive(item, key.c_str());
        return;
    }
    dropPath(cJSON_GetObjectItemCaseSensitive(item, key.c_str()), slash + 1);
}

} // namespace detail

// The record's compact JSON text without its lossy places.
template <class R>
std::string comparableText(const R& record)
{
    cJSON* json = record.CJSONPtr();
    for (const char* path : LossyRoundTrip<R>::paths())
        detail::dropPath(json, path);
    char* printed = cJSON_PrintUnformatted(json);
    std::string text = printed ? printed : "";
    cJSON_free(printed);
    cJSON_Delete(json);
    return text;
}

} // namespace ostrel_fuzz
