/*
 * Describes the JSON form of a device's guard switch, with inbound records for the settings to
 * apply and return records for outcomes and current states. Each record pairs its members with
 * their keys once, in its PROTOCOL_RECORD body, and the list records hold vectors of the single
 * ones. The macro at the end names every record, so that the source file can instantiate what this
 * header declares extern.
 */
#pragma once

// The guard (arming) state of devices: the settings to apply, the outcome
// per device and the current states.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// The guard setting for one device; an element of DeviceGuard's list.
struct Guard : InboundRecord<Guard>
{
    std::string deviceGuid;
    bool autoGuard = false;

    const char* getRootName() const override { return "guard"; }

    PROTOCOL_RECORD(Guard) { s.field(&Self::deviceGuid, "deviceGuid").field(&Self::autoGuard, "autoGuard"); }
};

struct DeviceGuard : InboundRecord<DeviceGuard>
{
    std::vector<Guard> guardList;

    const char* getRootName() const override { return "deviceGuard"; }

    PROTOCOL_RECORD(DeviceGuard) { s.field(&Self::guardList, "guardList"); }
};

struct GuardResult : ReturnRecord<GuardResult>
{
    std::string deviceGuid;
    // The request sets "autoGuard" while the result carries "guard", so the two keys cannot be
    // swapped.
    bool guard = false;
    // Empty by default, so an unset code stays distinct from the text "0".
    std::string errorCode;

    PROTOCOL_RECORD(GuardResult)
    {
        s.field(&Self::deviceGuid, "deviceGuid").field(&Self::guard, "guard").field(&Self::errorCode, "errorCode");
    }
};

struct GuardResultListData : ReturnRecord<GuardResultListData>
{
    std::vector<GuardResult> guardResultList;

    PROTOCOL_RECORD(GuardResultListData) { s.field(&Self::guardResultList, "guardResultList"); }
};

struct DeviceGuardState : ReturnRecord<DeviceGuardState>
{
    std::string guid;
    std::string name;
    int deviceCategory = 0;
    // Two separate flags under separate keys: autoGuard may be true while guard is false, and
    // neither is derived from the other here.
    bool autoGuard = false;
    bool guard = false;
    std::string code;

    PROTOCOL_RECORD(DeviceGuardState)
    {
        s.field(&Self::guid, "guid")
            .field(&Self::name, "name")
            .field(&Self::deviceCategory, "deviceCategory")
            .field(&Self::autoGuard, "autoGuard")
            .field(&Self::guard, "guard")
            .field(&Self::code, "code");
    }
};

struct DeviceGuardStateListData : ReturnRecord<DeviceGuardStateListData>
{
    std::vector<DeviceGuardState> deviceGuardStateList;

    PROTOCOL_RECORD(DeviceGuardStateListData) { s.field(&Self::deviceGuardStateList, "deviceGuardStateList"); }
};

} // namespace protocol

// The records of this header, compiled once in GuardJSONStruct.cpp.
#define PROTOCOL_GUARD_RECORDS(X) \
    X(Guard) \
    X(DeviceGuard) \
    X(GuardResult) \
    X(GuardResultListData) \
    X(DeviceGuardState) \
    X(DeviceGuardStateListData)
// A record left out of the list gets neither this declaration nor its instantiation in the source
// file.
PROTOCOL_GUARD_RECORDS(PROTOCOL_EXTERN_RECORD)
