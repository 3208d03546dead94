#pragma once

#include <string>

namespace Vantel {
namespace GuidUtil {

// A new random GUID text (RFC 4122 version 4, upper case, with braces:
// "{8-4-4-4-12}") on every call. Safe to call from several threads at once.
std::string CreateGuid();

} // namespace GuidUtil
} // namespace Vantel
