#include "Vantel/StringUtil.h"

#include <cstdio>
#include <cstdlib>

namespace Vantel {
namespace StringUtil {

std::string FormatStringV(const char* format, va_list args)
{
    if (!format)
        return std::string();

    // One pass into a growing buffer: whole reply bodies go through "%s", and
    // a measuring pass over them costs more than the formatting itself.
    char* text = nullptr;
    va_list copy;
    va_copy(copy, args);
    const int written = vasprintf(&text, format, copy);
    va_end(copy);
    if (written < 0)
        return std::string();
    std::string out(text, static_cast<size_t>(written));
    std::free(text);
    return out;
}

std::string FormatString(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string out = FormatStringV(format, args);
    va_end(args);
    return out;
}

std::string StringEraseInvalidChar(const std::string& text)
{
    static const char kLeftQuote[] = "\xE2\x80\x9C"; // U+201C in UTF-8
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '/':
        case ':':
        case '*':
        case '?':
        case '<':
        case '>':
        case '|': continue;
        default: break;
        }
        if (text.compare(i, 3, kLeftQuote) == 0) {
            i += 2;
            continue;
        }
        out.push_back(c);
    }
    return out;
}

} // namespace StringUtil

std::string UTF8ToLocal(const std::string& utf8)
{
    return utf8; // the local code page is UTF-8
}

std::string LocalToUTF8(const std::string& local)
{
    return local; // the local code page is UTF-8
}

} // namespace Vantel
