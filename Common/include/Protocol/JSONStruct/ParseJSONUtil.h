#pragma once

// Reading a record from a JSON text, and the field checks that request
// records build their validation hooks from.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <Vantel/Log.h>
#include <Vantel/StringUtil.h>

#include "Protocol/JSONStruct/CJsonUtil.h"
#include "Protocol/JSONStruct/IJSONStruct.h"
#include "Protocol/JSONStruct/LogSafeText.h"

namespace protocol {

// Parses the text and reads its top-level value into out (the value is the
// record's own object, not wrapped under a root key). An empty text returns
// false without a log; a text that is no JSON logs the failure at Error level
// (the text in its log-safe form, see LogSafeText.h) and returns false. out
// changes only on success. The text ends at its first NUL byte, as a C string
// does.
template <class T>
bool TParseJSONStrWithoutRoot(T& out, const std::string& text)
{
    if (text.empty())
        return false;
    const char* stop = nullptr;
    const CJsonPtr root = parseJson(text, &stop);
    if (!root) {
        // Bodies carry passwords and keys: the text is logged in its safe form.
        const std::size_t at = stop ? static_cast<std::size_t>(stop - text.c_str()) : text.size();
        VANTEL_LOG_ERROR("Failed to cJSON_Parse( [%s] ). Error info: [%s].", logSafeText(text).c_str(),
                         logSafeText(text, at).c_str());
        return false;
    }
    out.Parse(root.get());
    return true;
}

// The message of checkInvalidChar. The text is a narrow string in the
// Chinese GBK code page: the curly quote is the two bytes A1 B0.
extern const char* const kInvalidCharMessage;

// The longest name checkMaxLength accepts, in bytes of the local code page.
constexpr int kMaxNameLength = 32;

bool checkEnumValue(std::string& error, const std::string& name, const int& value, const std::set<int>& allowed);
bool checkEnumValue(std::string& error, const std::string& name, const std::string& value,
                    const std::set<std::string>& allowed);

template <class E>
bool checkVectorNotEmpty(std::string& error, const std::string& name, const std::vector<E>& list)
{
    error.clear();
    if (!list.empty())
        return true;
    error = Vantel::StringUtil::FormatString("%s can't be empty!", name.c_str());
    return false;
}

bool checkStringNotEmpty(std::string& error, const std::string& name, const std::string& value);

bool checkIntRange(std::string& error, const std::string& name, const int& value, const int& min, const int& max);
bool checkIntRange(std::string& error, const std::string& name, const std::int8_t& value, const std::int8_t& min,
                   const std::int8_t& max);

bool checkFieldExist(std::string& error, const IJSONStruct& record, const std::string& key, bool report);
bool checkFieldsExist(std::string& error, const IJSONStruct& record, const std::vector<std::string>& keys);
bool checkAnyFieldExist(std::string& error, const IJSONStruct& record);

// Non-empty, and the whole value (in the local code page) matches the
// ECMAScript pattern.
bool checkFormat(std::string& error, const std::string& name, const std::string& value, const std::string& pattern);

// The value holds none of the characters / : * ? \u201C < > |.
bool checkInvalidChar(std::string& error, const std::string& name, const std::string& value);

// Non-empty, no invalid character, at most kMaxNameLength bytes.
bool checkMaxLength(std::string& error, const std::string& name, const std::string& value);

} // namespace protocol
