#pragma once

// The records of the record table (RecordTypes.h) behind one small
// interface, in the table's order. Reading and writing each of some two
// hundred records is a great deal of code; it is built once, here, for the
// fuzz targets, the seed writer and the replay test alike.

#include <memory>
#include <string>
#include <vector>

#include "Protocol/JSONStruct/IJSONStruct.h"

namespace ostrel_fuzz {

struct RecordEntry
{
    // A default-built record.
    std::shared_ptr<protocol::IJSONStruct> (*make)();
    // A default-built record as a reply body; null for a record that is
    // none (a request).
    std::shared_ptr<protocol::IReturnData> (*makeBody)();
    // The record's compact JSON text without its lossy places
    // (RecordRoundTrip.h). Takes a record that this entry made.
    std::string (*comparableText)(const protocol::IJSONStruct& record);
};

const std::vector<RecordEntry>& recordTable();

// The record's compact JSON text.
std::string writtenText(const protocol::IJSONStruct& record);

} // namespace ostrel_fuzz
