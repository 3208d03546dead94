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

#define OSTREL_FUZZ_LOSSY(Record, ...)                                                                       \
    template <>                                                                                              \
    struct LossyRoundTrip<protocol::Record>                                                                  \
    {                                                                                                        \
        static std::vector<const char*> paths() { return {__VA_ARGS__}; }                                    \
    };

// A zone's "detectorType" is read as a number and written as its text,
// which reads back as "0".
OSTREL_FUZZ_LOSSY(Zone, "detectorType")
OSTREL_FUZZ_LOSSY(DeviceResponse, "zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(DeviceResponseData, "deviceResponse/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(DeviceResponseListData, "deviceResponseList/*/zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(PartitionZoneInfo, "zoneList/*/detectorType")
OSTREL_FUZZ_LOSSY(PartitionZoneInfoData, "partitionZoneInfo/zoneList/*/detectorType")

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
