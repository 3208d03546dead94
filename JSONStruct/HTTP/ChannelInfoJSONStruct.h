#pragma once

// One video channel of a device: its information (with the Ornvue values),
// its capabilities, and the request that sets its extra settings.

#include <string>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// The Ornvue values of a channel as the device reports them.
struct Ornvue : ReturnRecord<Ornvue>
{
    int type = 0;
    std::string axisX;
    std::string axisY;
    std::string value;

    PROTOCOL_RECORD(Ornvue)
    {
        s.field(&Self::type, "type")
            .field(&Self::axisX, "axisX")
            .field(&Self::axisY, "axisY")
            .field(&Self::value, "value");
    }
};

struct ChannelInfo : ReturnRecord<ChannelInfo>
{
    std::string name;
    int type = 0;
    int no = 0;
    bool enable = false;
    bool online = false;
    std::string relatedServer;
    int fishEyeType = 0;
    Ornvue ornvue;
    int support = 0;
    int support1 = 0;
    int support2 = 0;
    int support4 = 0; // there is no "support3"
    int multiStreamProto = 0;
    bool enablePicture = false;
    bool enableAddInfo = false;
    std::string relatedDoorGUID;
    std::string relatedDoorGroupGUID;
    std::string streamKey;
    int batteryPercentage = 101; // 101: no battery level known

    PROTOCOL_RECORD(ChannelInfo)
    {
        s.field(&Self::name, "name")
            .field(&Self::type, "type")
            .field(&Self::no, "no")
            .field(&Self::enable, "enable")
            .field(&Self::online, "online")
            .field(&Self::relatedServer, "relatedServer")
            .field(&Self::fishEyeType, "fishEyeType")
            .field(&Self::ornvue, "ornvue")
            .field(&Self::support, "support")
            .field(&Self::support1, "support1")
            .field(&Self::support2, "support2")
            .field(&Self::support4, "support4")
            .field(&Self::multiStreamProto, "multiStreamProto")
            .field(&Self::enablePicture, "enablePicture")
            .field(&Self::enableAddInfo, "enableAddInfo")
            .field(&Self::relatedDoorGUID, "relatedDoorGUID")
            .field(&Self::relatedDoorGroupGUID, "relatedDoorGroupGUID")
            .field(&Self::streamKey, "streamKey")
            .field(&Self::batteryPercentage, "batteryPercentage");
    }
};

struct ChannelInfoData : ReturnRecord<ChannelInfoData>
{
    ChannelInfo channelInfo;

    PROTOCOL_RECORD(ChannelInfoData) { s.field(&Self::channelInfo, "channelInfo"); }
};

struct ChannelCapInfo : ReturnRecord<ChannelCapInfo>
{
    bool supportTextSearch = false;

    PROTOCOL_RECORD(ChannelCapInfo) { s.field(&Self::supportTextSearch, "supportTextSearch"); }
};

struct ChannelCapData : ReturnRecord<ChannelCapData>
{
    ChannelCapInfo channelCapInfo;

    PROTOCOL_RECORD(ChannelCapData) { s.field(&Self::channelCapInfo, "channelCapInfo"); }
};

// The Ornvue values to set. check: a "type" that was read must be 0 or 1.
struct OrnvueInfo : InboundRecord<OrnvueInfo>
{
    int type = 0;
    std::string axisX;
    std::string axisY;
    std::string value;

    const char* getRootName() const override { return "ornvueInfo"; }
    bool check(std::string& error) override;

    PROTOCOL_RECORD(OrnvueInfo)
    {
        s.field(&Self::type, "type")
            .field(&Self::axisX, "axisX")
            .field(&Self::axisY, "axisY")
            .field(&Self::value, "value");
    }
};

// The extra settings of one channel. check: a "fishEyeType" that was read
// must be 1, 2 or 3; then the nested Ornvue values are checked.
struct ChannelExtra : InboundRecord<ChannelExtra>
{
    std::string relatedServer;
    int fishEyeType = 0;
    OrnvueInfo ornvueInfo;
    bool enablePicture = false;
    bool enableAddInfo = false;
    std::string relatedDoorGUID;
    std::string relatedDoorGroupGUID;

    const char* getRootName() const override { return "channelExtra"; }
    bool check(std::string& error) override;

    PROTOCOL_RECORD(ChannelExtra)
    {
        s.field(&Self::relatedServer, "relatedServer")
            .field(&Self::fishEyeType, "fishEyeType")
            .field(&Self::ornvueInfo, "ornvueInfo")
            .field(&Self::enablePicture, "enablePicture")
            .field(&Self::enableAddInfo, "enableAddInfo")
            .field(&Self::relatedDoorGUID, "relatedDoorGUID")
            .field(&Self::relatedDoorGroupGUID, "relatedDoorGroupGUID");
    }
};

} // namespace protocol

// The records of this header, compiled once in ChannelInfoJSONStruct.cpp.
#define PROTOCOL_CHANNEL_INFO_RECORDS(X) \
    X(Ornvue) \
    X(ChannelInfo) \
    X(ChannelInfoData) \
    X(ChannelCapInfo) \
    X(ChannelCapData) \
    X(OrnvueInfo) \
    X(ChannelExtra)
PROTOCOL_CHANNEL_INFO_RECORDS(PROTOCOL_EXTERN_RECORD)
