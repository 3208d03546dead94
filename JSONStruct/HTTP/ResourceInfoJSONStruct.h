#pragma once

// The description of one card reader, lane controller or relay, each with
// the record that carries it. Each has the keys of the matching resource
// element but is a type of its own.

#include <string>

#include "JSONStruct/HTTP/ResourceElementJSONStruct.h"
#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

struct CardReaderInfo : ResourceHead<CardReaderInfo>
{
    int doorNo = 0;

    PROTOCOL_RECORD(CardReaderInfo)
    {
        describeHead(s);
        s.field(&Self::doorNo, "doorNo");
    }
};

struct CardReaderInfoData : ReturnRecord<CardReaderInfoData>
{
    CardReaderInfo cardReaderInfo;

    PROTOCOL_RECORD(CardReaderInfoData) { s.field(&Self::cardReaderInfo, "cardReaderInfo"); }
};

struct LaneControllerInfo : ResourceHead<LaneControllerInfo>
{
    PROTOCOL_RECORD(LaneControllerInfo) { describeHead(s); }
};

struct LaneControllerInfoData : ReturnRecord<LaneControllerInfoData>
{
    LaneControllerInfo laneControllerInfo;

    PROTOCOL_RECORD(LaneControllerInfoData) { s.field(&Self::laneControllerInfo, "laneControllerInfo"); }
};

// "type" stands between "no" and "online", as in the relay element.
struct RelayInfo : ReturnRecord<RelayInfo>
{
    std::string guid;
    std::string name;
    int no = 0;
    int type = 0;
    bool online = false;
    int distractNo = 0;

    PROTOCOL_RECORD(RelayInfo)
    {
        s.field(&Self::guid, "guid")
            .field(&Self::name, "name")
            .field(&Self::no, "no")
            .field(&Self::type, "type")
            .field(&Self::online, "online")
            .field(&Self::distractNo, "distractNo");
    }
};

struct RelayInfoData : ReturnRecord<RelayInfoData>
{
    RelayInfo relayInfo;

    PROTOCOL_RECORD(RelayInfoData) { s.field(&Self::relayInfo, "relayInfo"); }
};

} // namespace protocol

// The records of this header, compiled once in ResourceInfoJSONStruct.cpp.
#define PROTOCOL_RESOURCE_INFO_RECORDS(X) \
    X(CardReaderInfo) \
    X(CardReaderInfoData) \
    X(LaneControllerInfo) \
    X(LaneControllerInfoData) \
    X(RelayInfo) \
    X(RelayInfoData)
PROTOCOL_RESOURCE_INFO_RECORDS(PROTOCOL_EXTERN_RECORD)
