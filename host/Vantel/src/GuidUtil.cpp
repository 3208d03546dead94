/*
 * Builds GUID text from two 64-bit draws of a random engine that each thread seeds once and then
 * reuses, without a lock.
 */
#include "Vantel/GuidUtil.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <thread>

namespace Vantel {
namespace GuidUtil {

namespace {

std::mt19937_64& threadEngine()
{
    static std::atomic<std::uint64_t> s_streams{0};
    thread_local std::mt19937_64 engine([] {
        std::random_device device;
        // The counter keeps two threads' seed inputs different even if their device and clock
        // values coincide.
        std::seed_seq seq{static_cast<std::uint64_t>(device()), static_cast<std::uint64_t>(device()),
                          static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
                          s_streams.fetch_add(1) + 1};
        return std::mt19937_64(seq);
    }());
    return engine;
}

} // namespace

std::string CreateGuid()
{
    std::mt19937_64& engine = threadEngine();
    // Bits 12 to 15 are cleared, then set to 4, so the third group reads 4XXX.
    const std::uint64_t hi = (engine() & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull; // version 4
    // The top two bits become 10, so the fourth group starts with 8, 9, A or B.
    const std::uint64_t lo = (engine() & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull; // variant 1
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%04X-%012llX}", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                  static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    return text;
}

} // namespace GuidUtil
} // namespace Vantel
