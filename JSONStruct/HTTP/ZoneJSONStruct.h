#pragma once

// The zones of an alarm device: one zone, commands on zones and their
// status.

#include <string>
#include <vector>

#include "JSONStruct/HTTP/ResourceElementJSONStruct.h"
#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// The zone element's keys without "detectorType".
struct ZoneInfo : ResourceHead<ZoneInfo>
{
    int partitionNo = 0;

    PROTOCOL_RECORD(ZoneInfo)
    {
        describeHead(s);
        s.field(&Self::partitionNo, "partitionNo");
    }
};

struct ZoneInfoData : ReturnRecord<ZoneInfoData>
{
    ZoneInfo zoneInfo;

    PROTOCOL_RECORD(ZoneInfoData) { s.field(&Self::zoneInfo, "zoneInfo"); }
};

// The command shape of partitions, but any command is accepted: no check of
// its own.
struct ZoneControl : InboundRecord<ZoneControl>
{
    std::string cmd;
    std::vector<std::string> guidList;

    const char* getRootName() const override { return "zoneControl"; }

    PROTOCOL_RECORD(ZoneControl) { s.field(&Self::cmd, "cmd").field(&Self::guidList, "guidList"); }
};

struct ZoneControlResult : ReturnRecord<ZoneControlResult>
{
    std::string guid;
    std::string code;

    PROTOCOL_RECORD(ZoneControlResult) { s.field(&Self::guid, "guid").field(&Self::code, "code"); }
};

struct ZoneControlRsp : ReturnRecord<ZoneControlRsp>
{
    std::vector<ZoneControlResult> zoneControlResultList;

    PROTOCOL_RECORD(ZoneControlRsp) { s.field(&Self::zoneControlResultList, "zoneControlResultList"); }
};

struct ZoneControlRspData : ReturnRecord<ZoneControlRspData>
{
    ZoneControlRsp zoneControlRsp;

    PROTOCOL_RECORD(ZoneControlRspData) { s.field(&Self::zoneControlRsp, "zoneControlRsp"); }
};

// The element names no zone; its values are free text.
struct ZoneStatus : ReturnRecord<ZoneStatus>
{
    std::string status;
    std::string alarm;
    std::string detectorPower;

    PROTOCOL_RECORD(ZoneStatus)
    {
        s.field(&Self::status, "status").field(&Self::alarm, "alarm").field(&Self::detectorPower, "detectorPower");
    }
};

struct ZoneStatusRsp : ReturnRecord<ZoneStatusRsp>
{
    std::vector<ZoneStatus> zoneStatusList;

    PROTOCOL_RECORD(ZoneStatusRsp) { s.field(&Self::zoneStatusList, "zoneStatusList"); }
};

struct ZoneStatusRspData : ReturnRecord<ZoneStatusRspData>
{
    ZoneStatusRsp zoneStatusRsp;

    PROTOCOL_RECORD(ZoneStatusRspData) { s.field(&Self::zoneStatusRsp, "zoneStatusRsp"); }
};

} // namespace protocol

// The records of this header, compiled once in ZoneJSONStruct.cpp.
#define PROTOCOL_ZONE_RECORDS(X) \
    X(ZoneInfo) \
    X(ZoneInfoData) \
    X(ZoneControl) \
    X(ZoneControlResult) \
    X(ZoneControlRsp) \
    X(ZoneControlRspData) \
    X(ZoneStatus) \
    X(ZoneStatusRsp) \
    X(ZoneStatusRspData)
PROTOCOL_ZONE_RECORDS(PROTOCOL_EXTERN_RECORD)
