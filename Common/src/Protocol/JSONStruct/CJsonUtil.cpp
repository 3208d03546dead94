#include "Protocol/JSONStruct/CJsonUtil.h"

#include <cstring>

namespace protocol {

namespace {

std::string takeText(char* text)
{
    if (!text)
        return std::string();
    std::string out(text);
    cJSON_free(text);
    return out;
}

} // namespace

CJsonPtr parseJson(const char* data, std::size_t size, const char** stop)
{
    const char* end = nullptr;
    if (stop)
        *stop = nullptr;
    if (!data) {
        return nullptr;
    }
    // The length handed to cJSON includes the NUL that ends the text when
    // there is one, so a truncated text fails at its end rather than at its
    // last character, and a NUL inside the text ends it (cJSON would otherwise
    // skip it as white space and read on).
    const void* nul = std::memchr(data, '\0', size);
    const std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - data) + 1 : size;
    CJsonPtr tree(cJSON_ParseWithLengthOpts(data, length, &end, 0));
    if (!tree && stop)
        *stop = end;
    return tree;
}

CJsonPtr parseJson(const std::string& text, const char** stop)
{
    // c_str() is followed by its terminator, so it counts as part of the text.
    return parseJson(text.c_str(), text.size() + 1, stop);
}

std::string printJson(const cJSON* item)
{
    return item ? takeText(cJSON_PrintUnformatted(item)) : std::string();
}

std::string printJsonFormatted(const cJSON* item)
{
    return item ? takeText(cJSON_Print(item)) : std::string();
}

} // namespace protocol
