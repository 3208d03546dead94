// JSON text -> message record -> JSON -> record: whatever the text, reading
// never crashes, and a record written and read again writes the same JSON.
// The first input byte picks the record type (modulo the number of types in
// the table); the rest is the text. New record families join the table.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "RecordTypes.h"
#include "Vantel/Log.h"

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

struct RoundTrips
{
    std::vector<void (*)(const std::string&)> functions;

    template <class... R>
    static RoundTrips of(ostrel_fuzz::RecordTypes<R...>)
    {
        return RoundTrips{{&roundTrip<R>...}};
    }
};

int fuzzProtocolRecords(const std::uint8_t* data, std::size_t size)
{
    static const RoundTrips table = [] {
        Vantel::details::CLog::instance().setForwardToLog4cxx(false);
        return RoundTrips::of(ostrel_fuzz::FuzzedRecords{});
    }();
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    table.functions[data[0] % table.functions.size()](text);
    return 0;
}

} // namespace

OSTREL_FUZZ_TARGET(protocol_records, fuzzProtocolRecords)
