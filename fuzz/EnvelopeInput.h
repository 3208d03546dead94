#pragma once

// The input form of the reply-envelope fuzz target: one byte that picks the
// envelope (even: the cJSON one, odd: the RapidJSON one), the position of
// the body record in the record table (RecordTypes.h; a record that is no
// reply body leaves the envelope without one), then the reply text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "RecordTypes.h"

namespace ostrel_fuzz {

struct EnvelopeInput
{
    bool rapid = false;
    std::size_t body = 0;
    std::string text;

    // False when the input ends before its text.
    static bool decode(const std::uint8_t* data, std::size_t size, EnvelopeInput& input)
    {
        if (size == 0)
            return false;
        input.rapid = (data[0] & 1) != 0;
        ++data;
        --size;
        if (!decodeRecordPosition(data, size, input.body))
            return false;
        input.text.assign(reinterpret_cast<const char*>(data), size);
        return true;
    }

    std::string encode() const { return std::string(1, rapid ? '\x01' : '\x00') + encodeRecordPosition(body) + text; }
};

} // namespace ostrel_fuzz
