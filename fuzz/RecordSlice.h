#pragma once

// The record table is built in slices, one translation unit each
// (RecordSlice.cpp, compiled once per slice), so that its three hundred
// entries compile side by side. Slice s holds the records from s * count / kRecordSlices up to
// (s + 1) * count / kRecordSlices, so records appended to the table spread
// over the slices by themselves.

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "RecordRoundTrip.h"
#include "RecordTable.h"
#include "RecordTypes.h"

namespace ostrel_fuzz {

// Keep in step with the slice loop in fuzz/CMakeLists.txt.
constexpr std::size_t kRecordSlices = 8;

template <std::size_t Slice>
std::vector<RecordEntry> recordSlice();
template <>
std::vector<RecordEntry> recordSlice<0>();
template <>
std::vector<RecordEntry> recordSlice<1>();
template <>
std::vector<RecordEntry> recordSlice<2>();
template <>
std::vector<RecordEntry> recordSlice<3>();
template <>
std::vector<RecordEntry> recordSlice<4>();
template <>
std::vector<RecordEntry> recordSlice<5>();
template <>
std::vector<RecordEntry> recordSlice<6>();
template <>
std::vector<RecordEntry> recordSlice<7>();

template <class R>
RecordEntry entryOf()
{
    RecordEntry entry;
    entry.make = []() -> std::shared_ptr<protocol::IJSONStruct> { return std::make_shared<R>(); };
    if constexpr (std::is_base_of<protocol::IReturnData, R>::value)
        entry.makeBody = []() -> std::shared_ptr<protocol::IReturnData> { return std::make_shared<R>(); };
    else
        entry.makeBody = []() -> std::shared_ptr<protocol::IReturnData> { return nullptr; };
    entry.comparableText = [](const protocol::IJSONStruct& record) {
        return ostrel_fuzz::comparableText(static_cast<const R&>(record));
    };
    return entry;
}

template <class List>
struct RecordTuple;

template <class... R>
struct RecordTuple<RecordTypes<R...>>
{
    using type = std::tuple<R...>;
};

template <std::size_t Begin, std::size_t... I>
std::vector<RecordEntry> entriesFrom(std::index_sequence<I...>)
{
    using All = typename RecordTuple<FuzzedRecords>::type;
    return {entryOf<std::tuple_element_t<Begin + I, All>>()...};
}

template <std::size_t Slice>
std::vector<RecordEntry> sliceEntries()
{
    constexpr std::size_t begin = Slice * FuzzedRecords::count / kRecordSlices;
    constexpr std::size_t end = (Slice + 1) * FuzzedRecords::count / kRecordSlices;
    return entriesFrom<begin>(std::make_index_sequence<end - begin>());
}

} // namespace ostrel_fuzz
