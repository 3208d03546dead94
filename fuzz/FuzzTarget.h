#pragma once

// One fuzz target is one function over an input. Built for libFuzzer
// (OSTREL_FUZZ_LIBFUZZER defined) the function becomes libFuzzer's entry
// point; otherwise it registers itself by name, so that the normal test run
// replays the seed corpus and every kept finding through the same code.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ostrel_fuzz {

using TargetFunction = int (*)(const std::uint8_t* data, std::size_t size);

// Every target linked into the program, in the order their files were linked.
std::vector<std::pair<std::string, TargetFunction>>& registeredTargets();

struct TargetRegistration
{
    TargetRegistration(const char* name, TargetFunction function) { registeredTargets().emplace_back(name, function); }
};

} // namespace ostrel_fuzz

#ifdef OSTREL_FUZZ_LIBFUZZER
#define OSTREL_FUZZ_TARGET(name, function) \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) \
    { \
        return function(data, size); \
    }
#else
#define OSTREL_FUZZ_TARGET(name, function) \
    static const ::ostrel_fuzz::TargetRegistration ostrel_fuzz_registration_##name(#name, function);
#endif
