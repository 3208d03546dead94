#pragma once

// Switching the wipers of channels. "channlGuid" lacks the "e" of channel,
// on the wire and in the record's name.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// One channel by its own and its device's identifier; also the element of
// WiperReq's list.
struct ChannlGuid : InboundRecord<ChannlGuid>
{
    std::string guid;
    std::string deviceGuid;

    const char* getRootName() const override { return "channlGuid"; }

    PROTOCOL_RECORD(ChannlGuid) { s.field(&Self::guid, "guid").field(&Self::deviceGuid, "deviceGuid"); }
};

struct WiperReq : InboundRecord<WiperReq>
{
    std::vector<ChannlGuid> channlGuidList;
    bool enable = false;

    const char* getRootName() const override { return "wiperReq"; }

    PROTOCOL_RECORD(WiperReq) { s.field(&Self::channlGuidList, "channlGuidList").field(&Self::enable, "enable"); }
};

struct WiperControlResult : ReturnRecord<WiperControlResult>
{
    std::string guid;
    std::string deviceGuid;
    std::string code;

    PROTOCOL_RECORD(WiperControlResult)
    {
        s.field(&Self::guid, "guid").field(&Self::deviceGuid, "deviceGuid").field(&Self::code, "code");
    }
};

struct WiperControlResultListData : ReturnRecord<WiperControlResultListData>
{
    std::vector<WiperControlResult> wiperControlResultList;

    PROTOCOL_RECORD(WiperControlResultListData) { s.field(&Self::wiperControlResultList, "wiperControlResultList"); }
};

} // namespace protocol

// The records of this header, compiled once in WiperJSONStruct.cpp.
#define PROTOCOL_WIPER_RECORDS(X) \
    X(ChannlGuid) \
    X(WiperReq) \
    X(WiperControlResult) \
    X(WiperControlResultListData)
PROTOCOL_WIPER_RECORDS(PROTOCOL_EXTERN_RECORD)
