/*
 * Describes the JSON exchanged about partitions: one inbound command record and the return records
 * for partition details, zones, command results and status. Replies are built in layers, where a
 * data record holds a response record, which for commands and status holds a list of elements.
 * Only the command record checks its content, by handing its members to the control command check
 * shared through an included header, so it must be filled before check is called.
 */
#pragma once

// The partitions of an alarm device: one partition, the zones of a
// partition, commands on partitions and their status.

#include <set>
#include <string>
#include <vector>

#include "JSONStruct/HTTP/ControlCommandJSONStruct.h"
#include "JSONStruct/HTTP/ResourceElementJSONStruct.h"
#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// The partition element's keys, as a type of its own.
struct PartitionInfo : ResourceHead<PartitionInfo>
{
    // All keys come from the describeHead of the base; a body without this call would leave the
    // record with no fields.
    PROTOCOL_RECORD(PartitionInfo) { describeHead(s); }
};

struct PartitionInfoData : ReturnRecord<PartitionInfoData>
{
    PartitionInfo partitionInfo;

    PROTOCOL_RECORD(PartitionInfoData) { s.field(&Self::partitionInfo, "partitionInfo"); }
};

// The zones of a partition, as zone elements.
struct PartitionZoneInfo : ReturnRecord<PartitionZoneInfo>
{
    // The zone element comes from an included header, so a change to its keys changes this reply
    // too.
    std::vector<Zone> zoneList;

    PROTOCOL_RECORD(PartitionZoneInfo) { s.field(&Self::zoneList, "zoneList"); }
};

struct PartitionZoneInfoData : ReturnRecord<PartitionZoneInfoData>
{
    PartitionZoneInfo partitionZoneInfo;

    PROTOCOL_RECORD(PartitionZoneInfoData) { s.field(&Self::partitionZoneInfo, "partitionZoneInfo"); }
};

struct PartitionControl : InboundRecord<PartitionControl>
{
    std::string cmd;
    std::vector<std::string> guidList;

    const char* getRootName() const override { return "partitionControl"; }
    // Judges the members as they stand at the call and passes the record itself along, so the
    // shared check can also ask it about the request. The error text is handed on for that check
    // to fill.
    bool check(std::string& error) override
    {
        // Built on the first call and shared by later ones. Matching is exact and case-sensitive:
        // "away" is in the set, "Away" is not. A new command has to be added here to be among the
        // accepted words.
        static const std::set<std::string> commands = {"away",       "instant", "stay",         "disarm",
                                                       "clearAlarm", "bypass",  "bypassRecover"};
        // The literal "guidList" names the list to the shared check; keep it equal to the key in
        // the record below when either is renamed.
        return checkControlCommand(error, *this, cmd, commands, "guidList", guidList);
    }

    PROTOCOL_RECORD(PartitionControl) { s.field(&Self::cmd, "cmd").field(&Self::guidList, "guidList"); }
};

struct PartitionControlResult : ReturnRecord<PartitionControlResult>
{
    std::string guid;
    std::string code;

    PROTOCOL_RECORD(PartitionControlResult) { s.field(&Self::guid, "guid").field(&Self::code, "code"); }
};

struct PartitionControlRsp : ReturnRecord<PartitionControlRsp>
{
    std::vector<PartitionControlResult> partitionControlResultList;

    PROTOCOL_RECORD(PartitionControlRsp) { s.field(&Self::partitionControlResultList, "partitionControlResultList"); }
};

struct PartitionControlRspData : ReturnRecord<PartitionControlRspData>
{
    PartitionControlRsp partitionControlRsp;

    PROTOCOL_RECORD(PartitionControlRspData) { s.field(&Self::partitionControlRsp, "partitionControlRsp"); }
};

// The element names no partition; its values are free text.
struct PartitionStatus : ReturnRecord<PartitionStatus>
{
    std::string arming;
    std::string alarm;
    std::string partitionsGuardStatus;
    std::string partitionsEnableStatus;

    PROTOCOL_RECORD(PartitionStatus)
    {
        s.field(&Self::arming, "arming")
            .field(&Self::alarm, "alarm")
            .field(&Self::partitionsGuardStatus, "partitionsGuardStatus")
            .field(&Self::partitionsEnableStatus, "partitionsEnableStatus");
    }
};

struct PartitionStatusRsp : ReturnRecord<PartitionStatusRsp>
{
    // Since an element carries no guid, its position in this list is all that sets it apart from
    // the others, so sorting or filtering loses that link.
    std::vector<PartitionStatus> partitionStatusList;

    PROTOCOL_RECORD(PartitionStatusRsp) { s.field(&Self::partitionStatusList, "partitionStatusList"); }
};

struct PartitionStatusRspData : ReturnRecord<PartitionStatusRspData>
{
    // The full nesting is {"partitionStatusRsp": {"partitionStatusList": [{"arming": "..."}]}}.
    PartitionStatusRsp partitionStatusRsp;

    PROTOCOL_RECORD(PartitionStatusRspData) { s.field(&Self::partitionStatusRsp, "partitionStatusRsp"); }
};

} // namespace protocol

// The records of this header, compiled once in PartitionJSONStruct.cpp.
#define PROTOCOL_PARTITION_RECORDS(X) \
    X(PartitionInfo) \
    X(PartitionInfoData) \
    X(PartitionZoneInfo) \
    X(PartitionZoneInfoData) \
    X(PartitionControl) \
    X(PartitionControlResult) \
    X(PartitionControlRsp) \
    X(PartitionControlRspData) \
    X(PartitionStatus) \
    X(PartitionStatusRsp) \
    X(PartitionStatusRspData)
PROTOCOL_PARTITION_RECORDS(PROTOCOL_EXTERN_RECORD)
