#pragma once

// The intercom of a building: a room address, a control request aimed at a
// room, and the arming status it reports.

#include <string>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// A request of its own and the "roomNo" member of IntercomControl; inside
// it, "roomNo" is the room number.
struct RoomNo : InboundRecord<RoomNo>
{
    int period = 0;
    int buildingNo = 0;
    int unitNo = 0;
    int floorNo = 0;
    int roomNo = 0;

    const char* getRootName() const override { return "roomNo"; }

    PROTOCOL_RECORD(RoomNo)
    {
        s.field(&Self::period, "period")
            .field(&Self::buildingNo, "buildingNo")
            .field(&Self::unitNo, "unitNo")
            .field(&Self::floorNo, "floorNo")
            .field(&Self::roomNo, "roomNo");
    }
};

struct IntercomControl : InboundRecord<IntercomControl>
{
    int controlMode = 0;
    int cmdType = 0;
    std::string sessionID;
    RoomNo roomNo;

    const char* getRootName() const override { return "intercomControl"; }

    PROTOCOL_RECORD(IntercomControl)
    {
        s.field(&Self::controlMode, "controlMode")
            .field(&Self::cmdType, "cmdType")
            .field(&Self::sessionID, "sessionID")
            .field(&Self::roomNo, "roomNo");
    }
};

struct IntercomStatusRsp : ReturnRecord<IntercomStatusRsp>
{
    std::string armStatus;

    PROTOCOL_RECORD(IntercomStatusRsp) { s.field(&Self::armStatus, "armStatus"); }
};

// The key begins with a capital letter.
struct IntercomStatusRspData : ReturnRecord<IntercomStatusRspData>
{
    IntercomStatusRsp intercomStatusRsp;

    PROTOCOL_RECORD(IntercomStatusRspData) { s.field(&Self::intercomStatusRsp, "IntercomStatusRsp"); }
};

} // namespace protocol

// The records of this header, compiled once in IntercomJSONStruct.cpp.
#define PROTOCOL_INTERCOM_RECORDS(X) \
    X(RoomNo) \
    X(IntercomControl) \
    X(IntercomStatusRsp) \
    X(IntercomStatusRspData)
PROTOCOL_INTERCOM_RECORDS(PROTOCOL_EXTERN_RECORD)
