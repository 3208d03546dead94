/*
 * Covers two exchanges, a command sent to a list of doors and a question about their status. Both
 * requests carry the doors as guids and check themselves through shared helpers from the
 * control-command header. Both replies have three layers: a wrapper that gives the outer key, a
 * response that holds a list, and one element per door.
 */
#pragma once

// Commands on doors and the status of doors.

#include <set>
#include <string>
#include <vector>

#include "JSONStruct/HTTP/ControlCommandJSONStruct.h"
#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

struct DoorControl : InboundRecord<DoorControl>
{
    std::string cmd;
    std::vector<std::string> guidList;

    const char* getRootName() const override { return "doorControl"; }
    bool check(std::string& error) override
    {
        // Built once, on the first call, and shared by later calls. The set compares texts
        // exactly, so "OPEN" is a member and "open" is not.
        static const std::set<std::string> commands = {"CLOSE", "OPEN", "ALWAYSOPEN", "ALWAYSCLOSE"};
        // The key is passed as text next to the vector, so it must stay equal to the key given in
        // the description below.
        return checkControlCommand(error, *this, cmd, commands, "guidList", guidList);
    }

    PROTOCOL_RECORD(DoorControl) { s.field(&Self::cmd, "cmd").field(&Self::guidList, "guidList"); }
};

// Carries the guid beside the code, so a result can be matched to its door without relying on its
// place in the list.
struct DoorControlResult : ReturnRecord<DoorControlResult>
{
    std::string guid;
    std::string code;

    PROTOCOL_RECORD(DoorControlResult) { s.field(&Self::guid, "guid").field(&Self::code, "code"); }
};

struct DoorControlRsp : ReturnRecord<DoorControlRsp>
{
    std::vector<DoorControlResult> doorControlResultList;

    PROTOCOL_RECORD(DoorControlRsp) { s.field(&Self::doorControlResultList, "doorControlResultList"); }
};

struct DoorControlRspData : ReturnRecord<DoorControlRspData>
{
    DoorControlRsp doorControlRsp;

    PROTOCOL_RECORD(DoorControlRspData) { s.field(&Self::doorControlRsp, "doorControlRsp"); }
};

struct DoorStatusReq : InboundRecord<DoorStatusReq>
{
    std::vector<std::string> guidList;

    const char* getRootName() const override { return "doorStatusReq"; }
    // There is no command to look up here, so only the target list goes to the helper.
    bool check(std::string& error) override { return checkControlTargets(error, *this, "guidList", guidList); }

    PROTOCOL_RECORD(DoorStatusReq) { s.field(&Self::guidList, "guidList"); }
};

struct DoorStatus : ReturnRecord<DoorStatus>
{
    std::string guid;
    // A free text: this record sets no list of permitted values, unlike the commands above.
    std::string status;

    PROTOCOL_RECORD(DoorStatus) { s.field(&Self::guid, "guid").field(&Self::status, "status"); }
};

struct DoorStatusRsp : ReturnRecord<DoorStatusRsp>
{
    std::vector<DoorStatus> doorStatusList;

    PROTOCOL_RECORD(DoorStatusRsp) { s.field(&Self::doorStatusList, "doorStatusList"); }
};

struct DoorStatusRspData : ReturnRecord<DoorStatusRspData>
{
    DoorStatusRsp doorStatusRsp;

    PROTOCOL_RECORD(DoorStatusRspData) { s.field(&Self::doorStatusRsp, "doorStatusRsp"); }
};

} // namespace protocol

// The records of this header, compiled once in DoorControlJSONStruct.cpp.
#define PROTOCOL_DOOR_CONTROL_RECORDS(X) \
    X(DoorControl) \
    X(DoorControlResult) \
    X(DoorControlRsp) \
    X(DoorControlRspData) \
    X(DoorStatusReq) \
    X(DoorStatus) \
    X(DoorStatusRsp) \
    X(DoorStatusRspData)
// Follows the eight records because it names them.
PROTOCOL_DOOR_CONTROL_RECORDS(PROTOCOL_EXTERN_RECORD)
