// JSON text -> message record -> JSON -> record: whatever the text, reading
// never crashes, and a record written and read again writes the same JSON
// (its lossy places aside, RecordRoundTrip.h). The input's front names the
// record type by its position in the table (RecordTypes.h, modulo the number
// of types); the rest is the text. New record families join the table.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzTarget.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "RecordTable.h"
#include "RecordTypes.h"
#include "Vantel/Log.h"

namespace {

int fuzzProtocolRecords(const std::uint8_t* data, std::size_t size)
{
    static const auto& table = []() -> const std::vector<ostrel_fuzz::RecordEntry>& {
        Vantel::details::CLog::instance().setForwardToLog4cxx(false);
        return ostrel_fuzz::recordTable();
    }();
    std::size_t position = 0;
    if (!ostrel_fuzz::decodeRecordPosition(data, size, position))
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ostrel_fuzz::RecordEntry& entry = table[position % table.size()];

    const auto first = entry.make();
    if (!protocol::TParseJSONStrWithoutRoot(*first, text))
        return 0;
    const std::string once = ostrel_fuzz::writtenText(*first);
    const auto second = entry.make();
    if (!protocol::TParseJSONStrWithoutRoot(*second, once))
        std::abort();
    if (entry.comparableText(*second) != entry.comparableText(*first))
        std::abort();
    return 0;
}

} // namespace

OSTREL_FUZZ_TARGET(protocol_records, fuzzProtocolRecords)
