#pragma once

// One audio input or broadcast resource of a device, with or without the
// device's record. The broadcast keys begin with a capital letter; the audio
// input stands under "audioIn" beside its device and under "audioInputInfo"
// alone.

#include "JSONStruct/HTTP/ResourceWithDeviceJSONStruct.h"
#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

struct AudioInAndDeviceInfoRsp : ResourceWithDevice<AudioInAndDeviceInfoRsp>
{
    AudioInput audioIn;

    PROTOCOL_RECORD(AudioInAndDeviceInfoRsp) { describeWithDevice(s, &Self::audioIn, "audioIn"); }
};

struct AudioInAndDeviceInfoRspData : ReturnRecord<AudioInAndDeviceInfoRspData>
{
    AudioInAndDeviceInfoRsp audioInAndDeviceInfoRsp;

    PROTOCOL_RECORD(AudioInAndDeviceInfoRspData) { s.field(&Self::audioInAndDeviceInfoRsp, "audioInAndDeviceInfoRsp"); }
};

struct BroadcastAndDeviceInfoRsp : ResourceWithDevice<BroadcastAndDeviceInfoRsp>
{
    Broadcast broadcast;

    PROTOCOL_RECORD(BroadcastAndDeviceInfoRsp) { describeWithDevice(s, &Self::broadcast, "Broadcast"); }
};

struct BroadcastAndDeviceInfoRspData : ReturnRecord<BroadcastAndDeviceInfoRspData>
{
    BroadcastAndDeviceInfoRsp broadcastAndDeviceInfoRsp;

    PROTOCOL_RECORD(BroadcastAndDeviceInfoRspData)
    {
        s.field(&Self::broadcastAndDeviceInfoRsp, "BroadcastAndDeviceInfoRsp");
    }
};

struct AudioInputData : ReturnRecord<AudioInputData>
{
    AudioInput audioInputInfo;

    PROTOCOL_RECORD(AudioInputData) { s.field(&Self::audioInputInfo, "audioInputInfo"); }
};

struct BroadcastData : ReturnRecord<BroadcastData>
{
    Broadcast broadcastInfo;

    PROTOCOL_RECORD(BroadcastData) { s.field(&Self::broadcastInfo, "BroadcastInfo"); }
};

} // namespace protocol

// The records of this header, compiled once in AudioBroadcastJSONStruct.cpp.
#define PROTOCOL_AUDIO_BROADCAST_RECORDS(X) \
    X(AudioInAndDeviceInfoRsp) \
    X(AudioInAndDeviceInfoRspData) \
    X(BroadcastAndDeviceInfoRsp) \
    X(BroadcastAndDeviceInfoRspData) \
    X(AudioInputData) \
    X(BroadcastData)
PROTOCOL_AUDIO_BROADCAST_RECORDS(PROTOCOL_EXTERN_RECORD)
