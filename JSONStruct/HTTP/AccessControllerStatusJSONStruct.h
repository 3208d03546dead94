/*
 * Maps the status of an access controller between C++ members and JSON keys. Each record pairs a
 * root name, the key that wraps it when it stands alone, with a PROTOCOL_RECORD body that binds
 * members to key texts on the schema s. The item records come first because DeviceStatusResponse
 * holds them by value in vectors, and the four gate kinds share their two fields through
 * GateState. The closing list feeds both the extern declarations here and the instantiation in the
 * .cpp, so the two stay in step. No record here overrides check, so ranges are left to the code
 * that uses the values.
 */
#pragma once

// The status of one access controller: twelve lists of status items and the
// status kinds it supports. Every record here is a request record with its
// own wrapping key; inside the status record an item is a plain element.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// "name" and "value", both texts: the four kinds of gate state.
template <class T>
struct GateState : InboundRecord<T>
{
    std::string name;
    std::string value;

protected:
    // Called from the PROTOCOL_RECORD body of each gate record, which keeps the four kinds alike:
    // a field added here reaches all of them, but not HostS, which describes its fields itself.
    static void describeGate(Schema<T>& s)
    {
        // The members belong to GateState<T>, so &GateState::name points into the base. The casts
        // turn it into a pointer to a member of T, the class that Schema<T> describes. The
        // conversion needs T to be complete, which holds because the body of a template's member
        // function is instantiated only when it is used.
        s.field(static_cast<std::string T::*>(&GateState::name), "name")
            .field(static_cast<std::string T::*>(&GateState::value), "value");
    }
};

// Passes itself as T, so the schema is built for this type and not for a shared base. The four
// gate types differ in their root names alone.
struct GateDeviceS : GateState<GateDeviceS>
{
    const char* getRootName() const override { return "gateDeviceS"; }
    PROTOCOL_RECORD(GateDeviceS) { describeGate(s); }
};

struct GateRayS : GateState<GateRayS>
{
    const char* getRootName() const override { return "gateRayS"; }
    PROTOCOL_RECORD(GateRayS) { describeGate(s); }
};

struct GateAllS : GateState<GateAllS>
{
    const char* getRootName() const override { return "gateAllS"; }
    PROTOCOL_RECORD(GateAllS) { describeGate(s); }
};

struct GateHostNumberS : GateState<GateHostNumberS>
{
    const char* getRootName() const override { return "gateHostNumberS"; }
    PROTOCOL_RECORD(GateHostNumberS) { describeGate(s); }
};

// As a gate state, but "value" is a number.
struct HostS : InboundRecord<HostS>
{
    std::string name;
    // A number, so this record cannot derive from GateState, where the same key holds a text: a
    // host carries "value": 3 where a gate carries "value": "3".
    int value = 0;

    const char* getRootName() const override { return "hostS"; }
    PROTOCOL_RECORD(HostS) { s.field(&Self::name, "name").field(&Self::value, "value"); }
};

struct DefenceS : InboundRecord<DefenceS>
{
    // The numbers start at 0 so that a fresh record has defined contents. A 0 by itself therefore
    // does not show that the device reported it.
    int index = 0;
    std::string ip;
    int type = 0;

    const char* getRootName() const override { return "defenceS"; }
    PROTOCOL_RECORD(DefenceS) { s.field(&Self::index, "index").field(&Self::ip, "ip").field(&Self::type, "type"); }
};

struct DoorSafeS : InboundRecord<DoorSafeS>
{
    int index = 0;
    int online = 0; // a number, not a flag
    int desmantel = 0;

    const char* getRootName() const override { return "doorSafeS"; }
    PROTOCOL_RECORD(DoorSafeS)
    {
        // The quoted texts are the wire keys, "desmantel" included. Renaming a member leaves the
        // messages as they are, while changing a text changes the message format.
        s.field(&Self::index, "index").field(&Self::online, "online").field(&Self::desmantel, "desmantel");
    }
};

struct EventS : InboundRecord<EventS>
{
    int index = 0;
    int caseIn = 0;

    const char* getRootName() const override { return "eventS"; }
    PROTOCOL_RECORD(EventS) { s.field(&Self::index, "index").field(&Self::caseIn, "caseIn"); }
};

struct AlarmInputS : InboundRecord<AlarmInputS>
{
    int index = 0;
    int setUpStatus = 0;
    int alarmIn = 0;

    const char* getRootName() const override { return "alarmInputS"; }
    PROTOCOL_RECORD(AlarmInputS)
    {
        s.field(&Self::index, "index").field(&Self::setUpStatus, "setUpStatus").field(&Self::alarmIn, "alarmIn");
    }
};

struct AlarmOutputS : InboundRecord<AlarmOutputS>
{
    int index = 0;
    // The capital letter belongs to the key too: JSON names are case-sensitive, so
    // "alarmOutStatus" would be a different key.
    int AlarmOutStatus = 0;

    const char* getRootName() const override { return "alarmOutputS"; }
    PROTOCOL_RECORD(AlarmOutputS) { s.field(&Self::index, "index").field(&Self::AlarmOutStatus, "AlarmOutStatus"); }
};

struct CardReaderS : InboundRecord<CardReaderS>
{
    int index = 0;
    int cardNum = 0;
    int onlineStatus = 0;
    int antiDismantleStatus = 0;
    int verifyMode = 0;
    int netReaderOnlineStatus = 0;

    const char* getRootName() const override { return "cardReaderS"; }
    PROTOCOL_RECORD(CardReaderS)
    {
        s.field(&Self::index, "index")
            .field(&Self::cardNum, "cardNum")
            .field(&Self::onlineStatus, "onlineStatus")
            .field(&Self::antiDismantleStatus, "antiDismantleStatus")
            .field(&Self::verifyMode, "verifyMode")
            .field(&Self::netReaderOnlineStatus, "netReaderOnlineStatus");
    }
};

// "lockStauts" is the wire spelling.
struct DoorS : InboundRecord<DoorS>
{
    int index = 0;
    int doorStatus = 0;
    int lockStauts = 0;
    int magnetic = 0;

    const char* getRootName() const override { return "doorS"; }
    PROTOCOL_RECORD(DoorS)
    {
        s.field(&Self::index, "index")
            .field(&Self::doorStatus, "doorStatus")
            .field(&Self::lockStauts, "lockStauts")
            .field(&Self::magnetic, "magnetic");
    }
};

// A request record, although its name speaks of a response.
struct DeviceStatusResponse : InboundRecord<DeviceStatusResponse>
{
    // A list takes its key from this record and not from the root name of its items: one door
    // appears as "doorState": [{"index": 1, ...}], with no "doorS" around it.
    std::vector<DoorS> doorState;
    std::vector<HostS> hostState;
    std::vector<CardReaderS> cardReaderState;
    std::vector<AlarmOutputS> alarmOutputState;
    std::vector<AlarmInputS> alarmInputState;
    std::vector<EventS> eventState;
    std::vector<DoorSafeS> doorSafeState;
    std::vector<DefenceS> defenceState;
    std::vector<GateHostNumberS> gateHostNumberState;
    std::vector<GateAllS> gateAllState;
    std::vector<GateRayS> gateRayState;
    std::vector<GateDeviceS> gateDeviceState;
    // Plain texts, unlike the twelve lists above, whose elements are records.
    std::vector<std::string> supportStatus;

    const char* getRootName() const override { return "deviceStatusResponse"; }

    PROTOCOL_RECORD(DeviceStatusResponse)
    {
        s.field(&Self::doorState, "doorState")
            .field(&Self::hostState, "hostState")
            .field(&Self::cardReaderState, "cardReaderState")
            .field(&Self::alarmOutputState, "alarmOutputState")
            .field(&Self::alarmInputState, "alarmInputState")
            .field(&Self::eventState, "eventState")
            .field(&Self::doorSafeState, "doorSafeState")
            .field(&Self::defenceState, "defenceState")
            .field(&Self::gateHostNumberState, "gateHostNumberState")
            .field(&Self::gateAllState, "gateAllState")
            .field(&Self::gateRayState, "gateRayState")
            .field(&Self::gateDeviceState, "gateDeviceState")
            .field(&Self::supportStatus, "supportStatus");
    }
};

} // namespace protocol

// The records of this header, compiled once in AccessControllerStatusJSONStruct.cpp.
#define PROTOCOL_ACCESS_CONTROLLER_STATUS_RECORDS(X) \
    X(GateDeviceS) \
    X(GateRayS) \
    X(GateAllS) \
    X(GateHostNumberS) \
    X(HostS) \
    X(DefenceS) \
    X(DoorSafeS) \
    X(EventS) \
    X(AlarmInputS) \
    X(AlarmOutputS) \
    X(CardReaderS) \
    X(DoorS) \
    X(DeviceStatusResponse)
// Stands after the namespace has closed while the list gives bare names, so the macro passed as X
// must reach into protocol itself. A new record needs an entry in the list to be declared here and
// instantiated in the .cpp.
PROTOCOL_ACCESS_CONTROLLER_STATUS_RECORDS(PROTOCOL_EXTERN_RECORD)
