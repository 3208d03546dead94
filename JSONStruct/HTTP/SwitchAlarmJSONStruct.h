#pragma once

// The unconfirmed port alarms of a switch, filled by the host, and the
// port-security records of the same family. SwitchAlarmListData crosses to
// the host by reference: field order and types bind.

#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

struct SwitchAlarm : ReturnRecord<SwitchAlarm>
{
    int port = 0;
    bool isAlarm = false;

    PROTOCOL_RECORD(SwitchAlarm) { s.field(&Self::port, "port").field(&Self::isAlarm, "isAlarm"); }
};

struct SwitchAlarmListData : ReturnRecord<SwitchAlarmListData>
{
    std::vector<SwitchAlarm> switchAlarmList;

    PROTOCOL_RECORD(SwitchAlarmListData) { s.field(&Self::switchAlarmList, "switchAlarmList"); }
};

struct PortSecurity : InboundRecord<PortSecurity>
{
    bool enabled = false;

    const char* getRootName() const override { return "portSecurity"; }

    PROTOCOL_RECORD(PortSecurity) { s.field(&Self::enabled, "enabled"); }
};

struct PortSecurityRsp : ReturnRecord<PortSecurityRsp>
{
    bool enabled = false;
    bool isFirstCreate = true;

    PROTOCOL_RECORD(PortSecurityRsp)
    {
        s.field(&Self::enabled, "enabled").field(&Self::isFirstCreate, "isFirstCreate");
    }
};

} // namespace protocol

// The records of this header, compiled once in SwitchAlarmJSONStruct.cpp.
#define PROTOCOL_SWITCH_ALARM_RECORDS(X) \
    X(SwitchAlarm) \
    X(SwitchAlarmListData) \
    X(PortSecurity) \
    X(PortSecurityRsp)
PROTOCOL_SWITCH_ALARM_RECORDS(PROTOCOL_EXTERN_RECORD)
