/*
 * Joins the slices into one table on first use and prints records as compact JSON.
 */
#include "RecordTable.h"

#include <cjson/cJSON.h>

#include "RecordSlice.h"

namespace ostrel_fuzz {

namespace {

template <std::size_t... S>
std::vector<RecordEntry> allSlices(std::index_sequence<S...>)
{
    std::vector<RecordEntry> table;
    // The comma fold below runs left to right, so an entry's index is its record's position in
    // FuzzedRecords.
    const auto append = [&table](const std::vector<RecordEntry>& slice) {
        table.insert(table.end(), slice.begin(), slice.end());
    };
    (append(recordSlice<S>()), ...);
    return table;
}

} // namespace

const std::vector<RecordEntry>& recordTable()
{
    static const std::vector<RecordEntry> table = allSlices(std::make_index_sequence<kRecordSlices>());
    return table;
}

std::string writtenText(const protocol::IJSONStruct& record)
{
    cJSON* json = record.CJSONPtr();
    char* printed = cJSON_PrintUnformatted(json);
    // A failed print returns null, which becomes empty text.
    std::string text = printed ? printed : "";
    cJSON_free(printed);
    cJSON_Delete(json);
    return text;
}

} // namespace ostrel_fuzz
