/*
 * Describes two independent return payloads: a list of user sessions and one set of network
 * figures. In both, an outer data record holds the inner record under a named key, and the inner
 * record maps its plain members to keys of the same name.
 */
#pragma once

// The users logged in to a device, and a device's network parameters.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

struct OnlineUser : ReturnRecord<OnlineUser>
{
    int id = 0;
    std::string username;
    int userType = 0;
    std::string ip;
    // Carried as text as it stands; no time format is checked or converted here.
    std::string loginTime;

    PROTOCOL_RECORD(OnlineUser)
    {
        s.field(&Self::id, "id")
            .field(&Self::username, "username")
            .field(&Self::userType, "userType")
            .field(&Self::ip, "ip")
            .field(&Self::loginTime, "loginTime");
    }
};

struct OnlineUserListData : ReturnRecord<OnlineUserListData>
{
    std::vector<OnlineUser> onlineUserList;

    PROTOCOL_RECORD(OnlineUserListData) { s.field(&Self::onlineUserList, "onlineUserList"); }
};

struct NetworkParam : ReturnRecord<NetworkParam>
{
    bool bondingEnable = false;
    // The sizes start at 0, so the member alone cannot tell a reported 0 from a value never set.
    int flow1SendSize = 0;
    int flow1RecvSize = 0;
    int flow2SendSize = 0;
    int flow2RecvSize = 0;

    PROTOCOL_RECORD(NetworkParam)
    {
        s.field(&Self::bondingEnable, "bondingEnable")
            .field(&Self::flow1SendSize, "flow1SendSize")
            .field(&Self::flow1RecvSize, "flow1RecvSize")
            .field(&Self::flow2SendSize, "flow2SendSize")
            .field(&Self::flow2RecvSize, "flow2RecvSize");
    }
};

struct NetworkParamData : ReturnRecord<NetworkParamData>
{
    // Adds one level of nesting, as in {"networkParam": {"bondingEnable": true, "flow1SendSize":
    // 0}}.
    NetworkParam networkParam;

    PROTOCOL_RECORD(NetworkParamData) { s.field(&Self::networkParam, "networkParam"); }
};

} // namespace protocol

// The records of this header, compiled once in OnlineUserNetworkParamJSONStruct.cpp.
#define PROTOCOL_ONLINE_USER_NETWORK_PARAM_RECORDS(X) \
    X(OnlineUser) \
    X(OnlineUserListData) \
    X(NetworkParam) \
    X(NetworkParamData)
PROTOCOL_ONLINE_USER_NETWORK_PARAM_RECORDS(PROTOCOL_EXTERN_RECORD)
