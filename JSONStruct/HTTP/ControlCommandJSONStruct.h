#pragma once

// The shape shared by commands on doors, partitions, zones and relays: the
// request names a command under "cmd" and its targets under a list key
// ("guidList", for relays "noList"); a status request names only targets.
// The checks below are the validation of every such request that has one.

#include <set>
#include <string>
#include <vector>

#include "Protocol/JSONStruct/IJSONStruct.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"

namespace protocol {

// The targets: their key was read and the list holds at least one element.
// The elements themselves are not examined.
template <class E>
bool checkControlTargets(std::string& error, const IJSONStruct& request, const char* key, const std::vector<E>& targets)
{
    error.clear();
    return checkFieldExist(error, request, key, true) && checkVectorNotEmpty(error, key, targets);
}

// "cmd" was read, is not empty and is one of commands (compared exactly,
// case included); then the targets as above. The first failing rule leaves
// its message in error.
template <class E>
bool checkControlCommand(std::string& error, const IJSONStruct& request, const std::string& cmd,
                         const std::set<std::string>& commands, const char* targetsKey, const std::vector<E>& targets)
{
    error.clear();
    return checkFieldExist(error, request, "cmd", true) && checkStringNotEmpty(error, "cmd", cmd) &&
           checkEnumValue(error, "cmd", cmd, commands) && checkControlTargets(error, request, targetsKey, targets);
}

} // namespace protocol
