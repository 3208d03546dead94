#include "JSONStruct/HTTP/ChannelInfoJSONStruct.h"

#include "Protocol/JSONStruct/ParseJSONUtil.h"

namespace protocol {

// Only values that a read found are tested; a field set by hand is taken as
// it stands.
bool OrnvueInfo::check(std::string& error)
{
    error.clear();
    if (!hasPresentKey("type"))
        return true;
    return checkEnumValue(error, "type", type, {0, 1});
}

bool ChannelExtra::check(std::string& error)
{
    error.clear();
    if (hasPresentKey("fishEyeType") && !checkEnumValue(error, "fishEyeType", fishEyeType, {1, 2, 3}))
        return false;
    return ornvueInfo.check(error);
}

} // namespace protocol

PROTOCOL_CHANNEL_INFO_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
