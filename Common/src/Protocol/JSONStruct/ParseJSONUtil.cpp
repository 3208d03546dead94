#include "Protocol/JSONStruct/ParseJSONUtil.h"

#include <exception>
#include <map>

#include <boost/regex.hpp>

namespace protocol {

using Vantel::StringUtil::FormatString;

const char* const kInvalidCharMessage = "%s contain invalid char [/:*?\xA1\xB0<>|].";

namespace {

// The pattern as the matching engine takes it. The patterns are ECMAScript;
// the engine reads that grammar too, except that its "." also refuses a form
// feed, where ECMAScript's refuses only line feed and carriage return. So a
// "." outside a bracket expression is spelt out as ECMAScript means it.
std::string enginePattern(const std::string& pattern)
{
    std::string out;
    out.reserve(pattern.size() + 16);
    bool inClass = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\\' && i + 1 < pattern.size()) {
            out += c;
            out += pattern[++i];
        } else if (inClass) {
            out += c;
            if (c == ']')
                inClass = false;
        } else if (c == '[') {
            out += c;
            inClass = true;
        } else if (c == '.') {
            out += "[^\\n\\r]";
        } else {
            out += c;
        }
    }
    return out;
}

// Compiled patterns, per thread: the patterns that hooks pass are constants.
// The engine keeps its backtracking state on the heap, so a long value needs
// no stack in proportion to its length.
const boost::regex* compiledPattern(const std::string& pattern)
{
    thread_local std::map<std::string, boost::regex> t_cache;
    auto it = t_cache.find(pattern);
    if (it == t_cache.end()) {
        try {
            // ^ and $ stand for the ends of the value, never for line ends.
            const boost::regex::flag_type flags = boost::regex::ECMAScript | boost::regex::no_mod_m;
            it = t_cache.emplace(pattern, boost::regex(enginePattern(pattern), flags)).first;
        } catch (const std::exception& e) {
            VANTEL_LOG_ERROR("Invalid format pattern [%s]: %s.", pattern.c_str(), e.what());
            return nullptr;
        }
    }
    return &it->second;
}

// Whether the whole value matches. A match that the engine gives up on (it
// bounds the work and the memory one match may take) counts as no match.
bool matchesWhole(const std::string& value, const boost::regex& re, const std::string& pattern)
{
    try {
        return boost::regex_match(value, re);
    } catch (const std::exception& e) {
        VANTEL_LOG_ERROR("Format pattern [%s] not decided for a value of %zu bytes: %s.", pattern.c_str(), value.size(),
                         e.what());
        return false;
    }
}

} // namespace

bool checkEnumValue(std::string& error, const std::string& name, const int& value, const std::set<int>& allowed)
{
    error.clear();
    if (allowed.count(value))
        return true;
    error = FormatString("Unknown %s value.", name.c_str());
    return false;
}

bool checkEnumValue(std::string& error, const std::string& name, const std::string& value,
                    const std::set<std::string>& allowed)
{
    error.clear();
    if (allowed.count(value))
        return true;
    error = FormatString("Unknown %s value.", name.c_str());
    return false;
}

bool checkStringNotEmpty(std::string& error, const std::string& name, const std::string& value)
{
    error.clear();
    if (!value.empty())
        return true;
    error = FormatString("%s can't be empty!", name.c_str());
    return false;
}

bool checkIntRange(std::string& error, const std::string& name, const int& value, const int& min, const int& max)
{
    if (value < min) {
        error = FormatString("%s is lesser than %d.", name.c_str(), min);
        return false;
    }
    if (value > max) {
        error = FormatString("%s is greater than %d.", name.c_str(), max);
        return false;
    }
    return true;
}

bool checkIntRange(std::string& error, const std::string& name, const std::int8_t& value, const std::int8_t& min,
                   const std::int8_t& max)
{
    const int v = value, lo = min, hi = max;
    return checkIntRange(error, name, v, lo, hi);
}

bool checkFieldExist(std::string& error, const IJSONStruct& record, const std::string& key, bool report)
{
    error.clear();
    if (record.hasPresentKey(key))
        return true;
    if (report)
        error = FormatString("%s field not exist!", key.c_str());
    return false;
}

bool checkFieldsExist(std::string& error, const IJSONStruct& record, const std::vector<std::string>& keys)
{
    error.clear();
    for (const std::string& key : keys) {
        if (!record.hasPresentKey(key)) {
            error = FormatString("%s field not exist!", key.c_str());
            return false;
        }
    }
    return true;
}

bool checkAnyFieldExist(std::string& error, const IJSONStruct& record)
{
    error.clear();
    if (!record.presentKeys().empty())
        return true;
    error = "no field exist!";
    return false;
}

bool checkFormat(std::string& error, const std::string& name, const std::string& value, const std::string& pattern)
{
    if (!checkStringNotEmpty(error, name, value))
        return false;
    error.clear();
    const boost::regex* re = compiledPattern(pattern);
    const std::string local = Vantel::UTF8ToLocal(value);
    if (re && matchesWhole(local, *re, pattern))
        return true;
    error = FormatString("%s not match format!", name.c_str());
    return false;
}

bool checkInvalidChar(std::string& error, const std::string& name, const std::string& value)
{
    if (Vantel::StringUtil::StringEraseInvalidChar(value) == value)
        return true;
    error = FormatString(kInvalidCharMessage, name.c_str());
    return false;
}

bool checkMaxLength(std::string& error, const std::string& name, const std::string& value)
{
    if (!checkStringNotEmpty(error, name, value))
        return false;
    if (!checkInvalidChar(error, name, value))
        return false;
    if (Vantel::UTF8ToLocal(value).size() <= static_cast<size_t>(kMaxNameLength))
        return true;
    error = FormatString("%s length is greater than %d.", name.c_str(), kMaxNameLength);
    return false;
}

} // namespace protocol
