#pragma once

// The message records that the record fuzz target reads and writes, in a
// fixed order: an input's first byte names its record by position, so new
// records go at the end and kept inputs keep their meaning.

#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"

namespace ostrel_fuzz {

template <class... R>
struct RecordTypes
{
    static constexpr std::size_t count = sizeof...(R);
};

using FuzzedRecords = RecordTypes<
    protocol::DeviceNode,
    protocol::SwitchCapabilities,
    protocol::VexnaPassThroughReq,
    protocol::SwitchAlarmListData,
    protocol::DeviceDescriptionData,
    protocol::VexnaPassThroughRspData,
    protocol::KavroPassThroughReq,
    protocol::KavroPassThroughRspData,
    protocol::GetFunctionsData,
    protocol::DomainsData,
    protocol::DeviceNodeListData,
    protocol::LineListData,
    protocol::ProgressData,
    protocol::TopologyParam,
    protocol::PortSecurity,
    protocol::PortSecurityRsp>;

// The position of a record type in FuzzedRecords.
template <class T, class List>
struct RecordIndex;

template <class T, class... R>
struct RecordIndex<T, RecordTypes<T, R...>>
{
    static constexpr std::size_t value = 0;
};

template <class T, class U, class... R>
struct RecordIndex<T, RecordTypes<U, R...>>
{
    static constexpr std::size_t value = 1 + RecordIndex<T, RecordTypes<R...>>::value;
};

} // namespace ostrel_fuzz
