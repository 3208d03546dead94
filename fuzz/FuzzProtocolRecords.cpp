// text -> record -> JSON -> text -> record: whatever the text, reading never
// crashes, and a record written and read again writes the same JSON.

#include <cstdint>
#include <cstdlib>
#include <string>

#include <Vantel/Log.h>

#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"

namespace {

template <class R>
std::string writtenText(const R& record)
{
    cJSON* json = record.CJSONPtr();
    char* printed = cJSON_PrintUnformatted(json);
    std::string text = printed ? printed : "";
    cJSON_free(printed);
    cJSON_Delete(json);
    return text;
}

template <class R>
void roundTrip(const std::string& text)
{
    R first;
    if (!protocol::TParseJSONStrWithoutRoot(first, text))
        return;
    const std::string once = writtenText(first);
    R second;
    if (!protocol::TParseJSONStrWithoutRoot(second, once))
        std::abort();
    if (writtenText(second) != once)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        Vantel::details::CLog::instance().setForwardToLog4cxx(false);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    roundTrip<protocol::DeviceNode>(text);
    roundTrip<protocol::SwitchCapabilities>(text);
    roundTrip<protocol::VexnaPassThroughReq>(text);
    roundTrip<protocol::SwitchAlarmListData>(text);
    roundTrip<protocol::DeviceDescriptionData>(text);
    return 0;
}
