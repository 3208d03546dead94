#pragma once

// The attributes and the status of one alarm output, each with the record
// that carries it.

#include <string>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// The alarm-output element's keys, but "guid" comes last.
struct AlarmOutputAttr : ReturnRecord<AlarmOutputAttr>
{
    std::string name;
    int no = 0;
    bool online = false;
    std::string guid;

    PROTOCOL_RECORD(AlarmOutputAttr)
    {
        s.field(&Self::name, "name").field(&Self::no, "no").field(&Self::online, "online").field(&Self::guid, "guid");
    }
};

struct AlarmOutputAttrData : ReturnRecord<AlarmOutputAttrData>
{
    AlarmOutputAttr alarmOutputAttr;

    PROTOCOL_RECORD(AlarmOutputAttrData) { s.field(&Self::alarmOutputAttr, "alarmOutputAttr"); }
};

struct AlarmOutputStatusRsp : ReturnRecord<AlarmOutputStatusRsp>
{
    std::string status;

    PROTOCOL_RECORD(AlarmOutputStatusRsp) { s.field(&Self::status, "status"); }
};

struct AlarmOutputStatusRspData : ReturnRecord<AlarmOutputStatusRspData>
{
    AlarmOutputStatusRsp alarmOutputStatusRsp;

    PROTOCOL_RECORD(AlarmOutputStatusRspData) { s.field(&Self::alarmOutputStatusRsp, "alarmOutputStatusRsp"); }
};

} // namespace protocol

// The records of this header, compiled once in AlarmOutputAttrJSONStruct.cpp.
#define PROTOCOL_ALARM_OUTPUT_ATTR_RECORDS(X) \
    X(AlarmOutputAttr) \
    X(AlarmOutputAttrData) \
    X(AlarmOutputStatusRsp) \
    X(AlarmOutputStatusRspData)
PROTOCOL_ALARM_OUTPUT_ATTR_RECORDS(PROTOCOL_EXTERN_RECORD)
