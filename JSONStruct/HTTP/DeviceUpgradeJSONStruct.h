#pragma once

// Relative-channel states, the login-failure state and the upgrade state of
// a device (the last two are members of the device record).

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

struct RelativeChannel : ReturnRecord<RelativeChannel>
{
    std::vector<int> RelativeChannelStatus;

    PROTOCOL_RECORD(RelativeChannel) { s.field(&Self::RelativeChannelStatus, "RelativeChannelStatus"); }
};

struct LoginFailParam : ReturnRecord<LoginFailParam>
{
    bool lock = false;
    int retryTimes = 0;
    int lockTime = 0;

    PROTOCOL_RECORD(LoginFailParam)
    {
        s.field(&Self::lock, "lock").field(&Self::retryTimes, "retryTimes").field(&Self::lockTime, "lockTime");
    }
};

// Also a request of its own; nested, it is a plain object.
struct DeviceUpgrade : InboundRecord<DeviceUpgrade>
{
    int state = 0;
    int progress = 0;
    std::string code = "0-0"; // the text of the zero error code
    std::string version;
    std::string newVersion;
    std::string content;

    const char* getRootName() const override { return "deviceUpgrade"; }

    PROTOCOL_RECORD(DeviceUpgrade)
    {
        s.field(&Self::state, "state")
            .field(&Self::progress, "progress")
            .field(&Self::code, "code")
            .field(&Self::version, "version")
            .field(&Self::newVersion, "newVersion")
            .field(&Self::content, "content");
    }
};

} // namespace protocol

// The records of this header, compiled once in DeviceUpgradeJSONStruct.cpp.
#define PROTOCOL_DEVICE_UPGRADE_RECORDS(X) \
    X(RelativeChannel) \
    X(LoginFailParam) \
    X(DeviceUpgrade)
PROTOCOL_DEVICE_UPGRADE_RECORDS(PROTOCOL_EXTERN_RECORD)
