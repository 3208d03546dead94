/*
 * Holds the acceptance checks of the topology requests, which read the filled members and change
 * none of them.
 */
#include "JSONStruct/HTTP/TopologyJSONStruct.h"

namespace protocol {

bool QueryCondition::check(std::string& /*error*/)
{
    // The comparison is exact: "Local" and an empty method are both refused, and error stays as
    // the caller passed it.
    return method == "local" || method == "refresh";
}

bool RootNode::check(std::string& /*error*/)
{
    return !guid.empty();
}

bool GatewayNode::check(std::string& /*error*/)
{
    return !guid.empty();
}

bool TopologyParam::check(std::string& error)
{
    // Equal thresholds pass: 70 and 70 are accepted, 80 and 60 are refused with the text below.
    if (firstLevelThreshold <= secondLevelThreshold)
        return true;
    error = "the primary threshold cannot greater than the second threshold.";
    return false;
}

} // namespace protocol

PROTOCOL_TOPOLOGY_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
