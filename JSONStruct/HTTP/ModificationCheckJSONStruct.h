#pragma once

// The validation of the requests that name or rename a resource (a door, a
// card reader, a stream media server) or list the servers a request applies
// to. Each check is a list of rules tried in order; the error text is
// emptied before every rule, the first rule that fails ends the check with
// its message, and a check whose rules all pass ends with an empty text.
//
//     return checkRules(error, *this, {anyFieldRead(), formatIfRead("name", name, "^.{1,32}$")});

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Protocol/JSONStruct/IJSONStruct.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"

namespace protocol {

// One rule: true when the request passes it, else false with the message in
// error. Rules refer to the request's members; they live only while the
// check that builds them runs.
using RequestRule = std::function<bool(std::string& error, const IJSONStruct& request)>;

inline bool checkRules(std::string& error, const IJSONStruct& request, std::initializer_list<RequestRule> rules)
{
    for (const RequestRule& rule : rules) {
        error.clear();
        if (!rule(error, request))
            return false;
    }
    error.clear();
    return true;
}

// Some key was read: "no field exist!" otherwise.
inline RequestRule anyFieldRead()
{
    return [](std::string& error, const IJSONStruct& request) { return checkAnyFieldExist(error, request); };
}

// key was read: "<key> field not exist!" otherwise.
inline RequestRule fieldRead(const char* key)
{
    return [key](std::string& error, const IJSONStruct& request) { return checkFieldExist(error, request, key, true); };
}

// The text or list is not empty: "<name> can't be empty!" otherwise.
inline RequestRule notEmpty(const char* name, const std::string& value)
{
    return [name, &value](std::string& error, const IJSONStruct&) { return checkStringNotEmpty(error, name, value); };
}

template <class E>
RequestRule notEmpty(const char* name, const std::vector<E>& list)
{
    return [name, &list](std::string& error, const IJSONStruct&) { return checkVectorNotEmpty(error, name, list); };
}

// When key was read, its text is not empty and matches pattern (checkFormat);
// a key that was not read passes whatever the member holds.
inline RequestRule formatIfRead(const char* key, const std::string& value, const char* pattern)
{
    return [key, &value, pattern](std::string& error, const IJSONStruct& request) {
        return !request.hasPresentKey(key) || checkFormat(error, key, value, pattern);
    };
}

} // namespace protocol
