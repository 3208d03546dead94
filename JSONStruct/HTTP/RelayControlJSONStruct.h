/*
 * Describes relay commands and status queries as JSON records, the requests built on InboundRecord
 * with a root name and the replies on ReturnRecord. RelayControl also overrides check to have its
 * command word and its numbers examined. Each reply is built in three layers: an entry per relay,
 * a record holding the entries as a list, and an outer record holding that one under its key.
 */
#pragma once

// Commands on relays and the status of relays; relays are named by their
// numbers.

#include <set>
#include <string>
#include <vector>

#include "JSONStruct/HTTP/ControlCommandJSONStruct.h"
#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

struct RelayControl : InboundRecord<RelayControl>
{
    std::string cmd;
    std::vector<int> noList;

    const char* getRootName() const override { return "relayControl"; }
    bool check(std::string& error) override
    {
        // Built once, on the first call, and reused by later ones. Members of the set are matched
        // exactly, so "Open" is not one of them.
        static const std::set<std::string> commands = {"open", "close"};
        // The key "noList" is passed beside the vector because the vector itself does not know its
        // key. A message can come back to the caller through error, which is a reference.
        return checkControlCommand(error, *this, cmd, commands, "noList", noList);
    }

    PROTOCOL_RECORD(RelayControl) { s.field(&Self::cmd, "cmd").field(&Self::noList, "noList"); }
};

struct RelayControlResult : ReturnRecord<RelayControlResult>
{
    int no = 0;
    std::string code;

    PROTOCOL_RECORD(RelayControlResult) { s.field(&Self::no, "no").field(&Self::code, "code"); }
};

struct RelayControlRsp : ReturnRecord<RelayControlRsp>
{
    std::vector<RelayControlResult> relayControlResultList;

    PROTOCOL_RECORD(RelayControlRsp) { s.field(&Self::relayControlResultList, "relayControlResultList"); }
};

// A result for relay 3 therefore lies at relayControlRsp, relayControlResultList, and then in the
// element whose "no" is 3.
struct RelayControlRspData : ReturnRecord<RelayControlRspData>
{
    RelayControlRsp relayControlRsp;

    PROTOCOL_RECORD(RelayControlRspData) { s.field(&Self::relayControlRsp, "relayControlRsp"); }
};

// No check of its own: an empty list is accepted.
struct RelayStatusReq : InboundRecord<RelayStatusReq>
{
    std::vector<int> noList;

    const char* getRootName() const override { return "relayStatusReq"; }

    PROTOCOL_RECORD(RelayStatusReq) { s.field(&Self::noList, "noList"); }
};

// Both states are free text; the record itself sets no limit on their words.
struct RelayStatus : ReturnRecord<RelayStatus>
{
    int no = 0;
    std::string name;
    std::string status;
    std::string linkageStatus;

    PROTOCOL_RECORD(RelayStatus)
    {
        s.field(&Self::no, "no")
            .field(&Self::name, "name")
            .field(&Self::status, "status")
            .field(&Self::linkageStatus, "linkageStatus");
    }
};

struct RelayStatusRsp : ReturnRecord<RelayStatusRsp>
{
    std::vector<RelayStatus> relayStatusList;

    PROTOCOL_RECORD(RelayStatusRsp) { s.field(&Self::relayStatusList, "relayStatusList"); }
};

struct RelayStatusRspData : ReturnRecord<RelayStatusRspData>
{
    RelayStatusRsp relayStatusRsp;

    PROTOCOL_RECORD(RelayStatusRspData) { s.field(&Self::relayStatusRsp, "relayStatusRsp"); }
};

} // namespace protocol

// The records of this header, compiled once in RelayControlJSONStruct.cpp.
#define PROTOCOL_RELAY_CONTROL_RECORDS(X) \
    X(RelayControl) \
    X(RelayControlResult) \
    X(RelayControlRsp) \
    X(RelayControlRspData) \
    X(RelayStatusReq) \
    X(RelayStatus) \
    X(RelayStatusRsp) \
    X(RelayStatusRspData)
PROTOCOL_RELAY_CONTROL_RECORDS(PROTOCOL_EXTERN_RECORD)
