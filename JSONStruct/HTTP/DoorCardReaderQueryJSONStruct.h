#pragma once

// One door or card reader of an access controller with the device's record,
// the queries for them, and the requests that rename a door or a card
// reader.

#include <string>

#include "JSONStruct/HTTP/ModificationCheckJSONStruct.h"
#include "JSONStruct/HTTP/ResourceWithDeviceJSONStruct.h"
#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

struct DoorQueryReq : DeviceResponseQuery<DoorQueryReq>
{
    const char* getRootName() const override { return "doorQueryReq"; }

    PROTOCOL_RECORD(DoorQueryReq) { describeQuery(s); }
};

struct CardReaderQueryReq : DeviceResponseQuery<CardReaderQueryReq>
{
    const char* getRootName() const override { return "cardReaderQueryReq"; }

    PROTOCOL_RECORD(CardReaderQueryReq) { describeQuery(s); }
};

struct DoorAndDeviceInfoRsp : ResourceWithDevice<DoorAndDeviceInfoRsp>
{
    Door door;

    PROTOCOL_RECORD(DoorAndDeviceInfoRsp) { describeWithDevice(s, &Self::door, "door"); }
};

struct DoorAndDeviceInfoRspData : ReturnRecord<DoorAndDeviceInfoRspData>
{
    DoorAndDeviceInfoRsp doorAndDeviceInfoRsp;

    PROTOCOL_RECORD(DoorAndDeviceInfoRspData) { s.field(&Self::doorAndDeviceInfoRsp, "doorAndDeviceInfoRsp"); }
};

struct CardReaderAndDeviceInfoRsp : ResourceWithDevice<CardReaderAndDeviceInfoRsp>
{
    CardReader cardReader;

    PROTOCOL_RECORD(CardReaderAndDeviceInfoRsp) { describeWithDevice(s, &Self::cardReader, "cardReader"); }
};

struct CardReaderAndDeviceInfoRspData : ReturnRecord<CardReaderAndDeviceInfoRspData>
{
    CardReaderAndDeviceInfoRsp cardReaderAndDeviceInfoRsp;

    PROTOCOL_RECORD(CardReaderAndDeviceInfoRspData)
    {
        s.field(&Self::cardReaderAndDeviceInfoRsp, "cardReaderAndDeviceInfoRsp");
    }
};

// Something was read; a name that was read is 1 to 32 bytes in the local
// code page. The location is never examined.
struct DoorModification : InboundRecord<DoorModification>
{
    std::string name;
    std::string location;

    const char* getRootName() const override { return "doorModification"; }
    bool check(std::string& error) override
    {
        return checkRules(error, *this, {anyFieldRead(), formatIfRead("name", name, "^.{1,32}$")});
    }

    PROTOCOL_RECORD(DoorModification) { s.field(&Self::name, "name").field(&Self::location, "location"); }
};

// The name is required and not empty, of any length.
struct CardReaderModification : InboundRecord<CardReaderModification>
{
    std::string name;

    const char* getRootName() const override { return "cardReaderModification"; }
    bool check(std::string& error) override
    {
        return checkRules(error, *this, {fieldRead("name"), notEmpty("name", name)});
    }

    PROTOCOL_RECORD(CardReaderModification) { s.field(&Self::name, "name"); }
};

} // namespace protocol

// The records of this header, compiled once in DoorCardReaderQueryJSONStruct.cpp.
#define PROTOCOL_DOOR_CARD_READER_QUERY_RECORDS(X) \
    X(DoorQueryReq) \
    X(CardReaderQueryReq) \
    X(DoorAndDeviceInfoRsp) \
    X(DoorAndDeviceInfoRspData) \
    X(CardReaderAndDeviceInfoRsp) \
    X(CardReaderAndDeviceInfoRspData) \
    X(DoorModification) \
    X(CardReaderModification)
PROTOCOL_DOOR_CARD_READER_QUERY_RECORDS(PROTOCOL_EXTERN_RECORD)
