#pragma once

// What a simulated device's port counters do between two reads: once a read
// of all ports is answered, every port with link carries one more second of
// traffic at its current rates, so that a refresh shows the counters grow.

#include <algorithm>
#include <cstdlib>
#include <string>

namespace simulator {

// Bytes of one second at a rate in bits per second.
inline unsigned long long bytesPerSecond(double bitsPerSecond)
{
    if (!(bitsPerSecond > 0.0) || bitsPerSecond > 1e15)
        return 0;
    return static_cast<unsigned long long>(bitsPerSecond / 8.0);
}

// Adds one second of traffic to a byte counter and its packet counter (of
// 700 bytes on average). Counters that are not plain decimal texts of at
// most 18 digits are left as they are.
inline void addTrafficSecond(std::string& bytes, std::string& packets, double bitsPerSecond)
{
    auto isCounter = [](const std::string& s) {
        return !s.empty() && s.size() <= 18 &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const unsigned long long added = bytesPerSecond(bitsPerSecond);
    if (added == 0 || !isCounter(bytes) || !isCounter(packets))
        return;
    bytes = std::to_string(std::strtoull(bytes.c_str(), nullptr, 10) + added);
    packets = std::to_string(std::strtoull(packets.c_str(), nullptr, 10) + std::max(1ULL, added / 700));
}

} // namespace simulator
