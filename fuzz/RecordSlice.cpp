// One slice of the record table; OSTREL_FUZZ_RECORD_SLICE names it.

#include "RecordSlice.h"

namespace ostrel_fuzz {

template <>
std::vector<RecordEntry> recordSlice<OSTREL_FUZZ_RECORD_SLICE>()
{
    return sliceEntries<OSTREL_FUZZ_RECORD_SLICE>();
}

} // namespace ostrel_fuzz
