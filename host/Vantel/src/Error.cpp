/*
 * Keeps one error code per thread: either setter overwrites it whole, and reading returns a copy
 * without clearing it.
 */
#include "Vantel/Error.h"

namespace Vantel {
namespace Error {

namespace {
thread_local ErrorCode t_lastError;
}

ErrorCode GetLastError()
{
    return t_lastError;
}

void SetLastError(const ErrorCode& error)
{
    t_lastError = error;
}

void SetLastError(std::int32_t module, std::int32_t code)
{
    t_lastError = ErrorCode{module, code};
}

} // namespace Error
} // namespace Vantel
