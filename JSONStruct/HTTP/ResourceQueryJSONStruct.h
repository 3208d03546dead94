/*
 * Combines the resource element records with device data for replies, and defines the requests
 * that ask for them. A reply for a single resource derives from ResourceWithDevice, which supplies
 * the deviceResponse member and declares it after the resource; an outer record then holds the
 * reply under one key. The four queries for channels, tasks, zones and alarm inputs derive from
 * DeviceResponseQuery, which supplies the needDeviceResponse flag. The remaining requests list
 * their own fields.
 */
#pragma once

// One channel, analysis task, alarm input or zone of a device with the
// device's record; the channels of a device with its name and category; and
// the requests that ask for channels, tasks, alarm inputs, zones, channel
// parameters, analysis channels and a download.

#include <string>
#include <vector>

#include "JSONStruct/HTTP/ResourceWithDeviceJSONStruct.h"
#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// Only the resource member is declared here, since deviceResponse is inherited. The call to
// describeWithDevice declares "channel" first and "deviceResponse" second; leaving it out would
// drop both keys, not just the first.
struct ChannelAndDeviceInfoRsp : ResourceWithDevice<ChannelAndDeviceInfoRsp>
{
    Channel channel;

    PROTOCOL_RECORD(ChannelAndDeviceInfoRsp) { describeWithDevice(s, &Self::channel, "channel"); }
};

// Gives the reply its outer key, so the channel's name is reached through channelAndDeviceInfoRsp,
// channel and then name.
struct ChannelAndDeviceInfoRspData : ReturnRecord<ChannelAndDeviceInfoRspData>
{
    ChannelAndDeviceInfoRsp channelAndDeviceInfoRsp;

    PROTOCOL_RECORD(ChannelAndDeviceInfoRspData) { s.field(&Self::channelAndDeviceInfoRsp, "channelAndDeviceInfoRsp"); }
};

// Differs from the channel reply only in the resource type and its key; the nested task keeps the
// key order that Task sets for itself.
struct TaskAndDeviceInfoRsp : ResourceWithDevice<TaskAndDeviceInfoRsp>
{
    Task task;

    PROTOCOL_RECORD(TaskAndDeviceInfoRsp) { describeWithDevice(s, &Self::task, "task"); }
};

struct TaskAndDeviceInfoRspData : ReturnRecord<TaskAndDeviceInfoRspData>
{
    TaskAndDeviceInfoRsp taskAndDeviceInfoRsp;

    PROTOCOL_RECORD(TaskAndDeviceInfoRspData) { s.field(&Self::taskAndDeviceInfoRsp, "taskAndDeviceInfoRsp"); }
};

// The member pointer needs no cast here because alarmInput is declared by this struct itself,
// unlike the inherited deviceResponse, which the base casts.
struct AlarmInputAndDeviceInfoRsp : ResourceWithDevice<AlarmInputAndDeviceInfoRsp>
{
    AlarmInput alarmInput;

    PROTOCOL_RECORD(AlarmInputAndDeviceInfoRsp) { describeWithDevice(s, &Self::alarmInput, "alarmInput"); }
};

struct AlarmInputAndDeviceInfoRspData : ReturnRecord<AlarmInputAndDeviceInfoRspData>
{
    AlarmInputAndDeviceInfoRsp alarmInputAndDeviceInfoRsp;

    PROTOCOL_RECORD(AlarmInputAndDeviceInfoRspData)
    {
        s.field(&Self::alarmInputAndDeviceInfoRsp, "alarmInputAndDeviceInfoRsp");
    }
};

// The nested zone brings its own number-to-text conversion of "detectorType", so nothing about it
// has to be repeated here.
struct ZoneAndDeviceInfoRsp : ResourceWithDevice<ZoneAndDeviceInfoRsp>
{
    Zone zone;

    PROTOCOL_RECORD(ZoneAndDeviceInfoRsp) { describeWithDevice(s, &Self::zone, "zone"); }
};

struct ZoneAndDeviceInfoRspData : ReturnRecord<ZoneAndDeviceInfoRspData>
{
    ZoneAndDeviceInfoRsp zoneAndDeviceInfoRsp;

    PROTOCOL_RECORD(ZoneAndDeviceInfoRspData) { s.field(&Self::zoneAndDeviceInfoRsp, "zoneAndDeviceInfoRsp"); }
};

struct DeviceNameInfo : ReturnRecord<DeviceNameInfo>
{
    std::string alias;
    int deviceCategory = 0;

    PROTOCOL_RECORD(DeviceNameInfo) { s.field(&Self::alias, "alias").field(&Self::deviceCategory, "deviceCategory"); }
};

// Does not derive from ResourceWithDevice, because that base always declares "deviceResponse", and
// this reply carries "deviceNameInfo" in its place. The device data appears once, after the list,
// and is not repeated per channel.
struct ChannelsAndDeviceInfoRsp : ReturnRecord<ChannelsAndDeviceInfoRsp>
{
    std::vector<Channel> channelList;
    DeviceNameInfo deviceNameInfo;

    PROTOCOL_RECORD(ChannelsAndDeviceInfoRsp)
    {
        s.field(&Self::channelList, "channelList").field(&Self::deviceNameInfo, "deviceNameInfo");
    }
};

struct ChannelsAndDeviceInfoRspData : ReturnRecord<ChannelsAndDeviceInfoRspData>
{
    ChannelsAndDeviceInfoRsp channelsAndDeviceInfoRsp;

    PROTOCOL_RECORD(ChannelsAndDeviceInfoRspData)
    {
        s.field(&Self::channelsAndDeviceInfoRsp, "channelsAndDeviceInfoRsp");
    }
};

// Has no member of its own: the single flag comes from the base and starts as false, so the device
// record is not asked for unless the flag is set.
struct ChannelQueryReq : DeviceResponseQuery<ChannelQueryReq>
{
    const char* getRootName() const override { return "channelQueryReq"; }

    PROTOCOL_RECORD(ChannelQueryReq) { describeQuery(s); }
};

struct TaskQueryReq : DeviceResponseQuery<TaskQueryReq>
{
    const char* getRootName() const override { return "taskQueryReq"; }

    PROTOCOL_RECORD(TaskQueryReq) { describeQuery(s); }
};

// Same content as the channel and task queries; what tells them apart is the root name and the
// type.
struct ZoneQueryReq : DeviceResponseQuery<ZoneQueryReq>
{
    const char* getRootName() const override { return "zoneQueryReq"; }

    PROTOCOL_RECORD(ZoneQueryReq) { describeQuery(s); }
};

// "type" is the alarm input's own "type".
struct AlarmInputQueryReq : DeviceResponseQuery<AlarmInputQueryReq>
{
    int type = 0;

    const char* getRootName() const override { return "alarmInputQueryReq"; }

    PROTOCOL_RECORD(AlarmInputQueryReq)
    {
        // The inherited flag is declared first and "type" follows it. Without this call the
        // request would have only the "type" key.
        describeQuery(s);
        s.field(&Self::type, "type");
    }
};

// The flag's key is spelt "needZeroChennel" on the wire.
struct ChannelParamReq : InboundRecord<ChannelParamReq>
{
    // The member name and the key string are independent: renaming the member leaves the JSON
    // unchanged, whereas correcting the spelling in the string would change the key the other side
    // has to use.
    bool needZeroChennel = false;
    std::vector<int> channelIdxList;

    const char* getRootName() const override { return "channelParamReq"; }

    PROTOCOL_RECORD(ChannelParamReq)
    {
        s.field(&Self::needZeroChennel, "needZeroChennel").field(&Self::channelIdxList, "channelIdxList");
    }
};

// Selects by one text identifier and has no needDeviceResponse flag, hence the plain InboundRecord
// base.
struct AnalyzeChannelQueryReq : InboundRecord<AnalyzeChannelQueryReq>
{
    std::string subObjectID;

    const char* getRootName() const override { return "analyzeChannelQueryReq"; }

    PROTOCOL_RECORD(AnalyzeChannelQueryReq) { s.field(&Self::subObjectID, "subObjectID"); }
};

struct DownloadReq : InboundRecord<DownloadReq>
{
    std::string url;

    const char* getRootName() const override { return "downloadReq"; }

    PROTOCOL_RECORD(DownloadReq) { s.field(&Self::url, "url"); }
};

} // namespace protocol

// The records of this header, compiled once in ResourceQueryJSONStruct.cpp.
#define PROTOCOL_RESOURCE_QUERY_RECORDS(X) \
    X(ChannelAndDeviceInfoRsp) \
    X(ChannelAndDeviceInfoRspData) \
    X(TaskAndDeviceInfoRsp) \
    X(TaskAndDeviceInfoRspData) \
    X(AlarmInputAndDeviceInfoRsp) \
    X(AlarmInputAndDeviceInfoRspData) \
    X(ZoneAndDeviceInfoRsp) \
    X(ZoneAndDeviceInfoRspData) \
    X(DeviceNameInfo) \
    X(ChannelsAndDeviceInfoRsp) \
    X(ChannelsAndDeviceInfoRspData) \
    X(ChannelQueryReq) \
    X(TaskQueryReq) \
    X(ZoneQueryReq) \
    X(AlarmInputQueryReq) \
    X(ChannelParamReq) \
    X(AnalyzeChannelQueryReq) \
    X(DownloadReq)
// Inner and outer reply records both appear in the list; an entry for the outer one does not stand
// in for the record it holds.
PROTOCOL_RESOURCE_QUERY_RECORDS(PROTOCOL_EXTERN_RECORD)
