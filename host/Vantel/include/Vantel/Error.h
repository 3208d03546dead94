#pragma once

#include <cstdint>

namespace Vantel {
namespace Error {

// The host's two-number error code. The first number names the module that
// failed, the second the failure within it; 0-0 means no error.
struct ErrorCode
{
    std::int32_t module = 0;
    std::int32_t code = 0;

    friend bool operator==(const ErrorCode& a, const ErrorCode& b) { return a.module == b.module && a.code == b.code; }
    friend bool operator!=(const ErrorCode& a, const ErrorCode& b) { return !(a == b); }
};

// The last error set on the calling thread (0-0 when none was set).
ErrorCode GetLastError();

// Set by the host's communication layer when a request fails; thread-local.
void SetLastError(const ErrorCode& error);
void SetLastError(std::int32_t module, std::int32_t code);

} // namespace Error
} // namespace Vantel
