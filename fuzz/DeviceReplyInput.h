#pragma once

// The input form of the device-reply fuzz target: one byte that picks the
// protocol and the query, then the reply body.

#include <cstddef>
#include <cstdint>
#include <string>

#include "DeviceQueries.h"

namespace ostrel_fuzz {

inline constexpr const char* kVexnaGuid = "{F0220000-0000-4000-8000-00000000000A}";
inline constexpr const char* kKavroGuid = "{F0220000-0000-4000-8000-000000000008}";

struct DeviceReplyInput
{
    bool kavro = false;
    std::size_t query = 0;
    std::string body;

    static DeviceReplyInput decode(const std::uint8_t* data, std::size_t size)
    {
        DeviceReplyInput input;
        input.kavro = (data[0] & 0x80) != 0;
        input.query = (data[0] & 0x7f) % deviceQueries().size();
        input.body.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
        return input;
    }

    std::string encode() const
    {
        std::string bytes(1, static_cast<char>((kavro ? 0x80 : 0) | static_cast<int>(query & 0x7f)));
        return bytes + body;
    }
};

} // namespace ostrel_fuzz
