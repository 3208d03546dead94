#pragma once

#include <cstdarg>
#include <string>

namespace Vantel {
namespace StringUtil {

// printf-style formatting into a new string of any length.
std::string FormatString(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

std::string FormatStringV(const char* format, va_list args);

// Returns the text without the characters that may not stand in a name:
// / : * ? \u201C < > |  (the curly quote as its UTF-8 sequence).
// The text comes back unchanged when it holds none of them.
std::string StringEraseInvalidChar(const std::string& text);

} // namespace StringUtil

// Conversions between UTF-8 and the local code page. The local code page of
// this host is UTF-8, so both conversions return their argument unchanged.
std::string UTF8ToLocal(const std::string& utf8);
std::string LocalToUTF8(const std::string& local);

} // namespace Vantel
