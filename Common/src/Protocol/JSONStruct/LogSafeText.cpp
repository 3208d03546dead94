#include "Protocol/JSONStruct/LogSafeText.h"

#include <cstring>

namespace protocol {

namespace {

const char kMask[] = "***";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The end of a scalar token (number or bare word) that starts at i.
std::size_t scalarEnd(const std::string& text, std::size_t i)
{
    while (i < text.size()) {
        const char c = text[i];
        if (isBlank(c) || c == ',' || c == '}' || c == ']' || c == ':' || c == '"' || c == '{' || c == '[')
            break;
        ++i;
    }
    return i;
}

// The end of a string token that opens at i (one past its closing quote, or
// the end of the text when it is never closed).
std::size_t stringEnd(const std::string& text, std::size_t i)
{
    for (++i; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

// Masks the whole text and tells where the byte at offset from went.
std::string masked(const std::string& text, std::size_t from, std::size_t& mappedFrom)
{
    std::string out;
    out.reserve(text.size());
    mappedFrom = std::string::npos;
    bool secretValueNext = false; // a secret key and its colon were seen
    bool lastWasSecretKey = false;
    std::size_t i = 0;
    auto copy = [&](std::size_t end) {
        if (mappedFrom == std::string::npos && from >= i && from < end)
            mappedFrom = out.size() + (from - i);
        out.append(text, i, end - i);
        i = end;
    };
    auto hide = [&](std::size_t end, bool quoted) {
        if (mappedFrom == std::string::npos && from >= i && from < end)
            mappedFrom = out.size();
        if (quoted)
            out += '"';
        out += kMask;
        if (quoted)
            out += '"';
        i = end;
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t end = stringEnd(text, i);
            if (secretValueNext) {
                secretValueNext = false;
                hide(end, true);
                continue;
            }
            // A string followed by a colon is a key.
            std::size_t next = end;
            while (next < text.size() && isBlank(text[next]))
                ++next;
            const bool isKey = next < text.size() && text[next] == ':';
            const std::size_t contentEnd = (end > i + 1 && text[end - 1] == '"') ? end - 1 : end;
            lastWasSecretKey = isKey && keyNamesSecret(text.substr(i + 1, contentEnd - (i + 1)));
            copy(end);
        } else if (c == ':') {
            secretValueNext = lastWasSecretKey;
            lastWasSecretKey = false;
            copy(i + 1);
        } else if (isBlank(c)) {
            copy(i + 1);
        } else if (c == ',' || c == '{' || c == '}' || c == '[' || c == ']') {
            secretValueNext = false;
            lastWasSecretKey = false;
            copy(i + 1);
        } else {
            const std::size_t end = scalarEnd(text, i);
            const std::string word = text.substr(i, end - i);
            const bool literal = word == "true" || word == "false" || word == "null";
            if (secretValueNext && !literal)
                hide(end, false);
            else
                copy(end);
            secretValueNext = false;
            lastWasSecretKey = false;
        }
    }
    if (mappedFrom == std::string::npos)
        mappedFrom = out.size();
    return out;
}

} // namespace

bool keyNamesSecret(const std::string& key)
{
    std::string lower = key;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    static const char* const kParts[] = {"pass", "pwd", "secret", "token", "auth", "credential", "verificationcode"};
    for (const char* part : kParts)
        if (lower.find(part) != std::string::npos)
            return true;
    return lower.size() >= 3 && lower.compare(lower.size() - 3, 3, "key") == 0;
}

std::string logSafeText(const std::string& text, std::size_t from)
{
    if (from > text.size())
        from = text.size();
    std::size_t mappedFrom = 0;
    std::string out = masked(text, from, mappedFrom);
    out.erase(0, mappedFrom);
    if (out.size() <= kLogTextLimit)
        return out;
    std::size_t cut = kLogTextLimit;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80)
        --cut;
    out.resize(cut);
    out += "...[cut, " + std::to_string(text.size() - from) + " bytes in all]";
    return out;
}

} // namespace protocol
