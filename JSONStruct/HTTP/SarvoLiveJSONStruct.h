/*
 * Pairs the members of live stream messages with their JSON keys, one field list per record
 * serving both reading and writing. The request records name a root key through getRootName; the
 * reply records name none, and SarvoSMSPortData adds a key by holding SarvoSMSPort as a member.
 * The strIP, videoPort and audioPort of SarvoSMSPort recur under the same keys in SarvoPreview and
 * SarvoVoice, but copying them across is left to the caller.
 */
#pragma once

// Live video and voice for devices of the Sarvo protocol: the stream media
// server's address and ports, the preview, push-stream and voice requests,
// and the session a stream runs in.

#include <string>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

struct SarvoSMSPort : ReturnRecord<SarvoSMSPort>
{
    std::string strIP;
    int videoPort = 0;
    int videoPortVIC = 0;
    int audioPort = 0;
    int playbackPort = 0;

    PROTOCOL_RECORD(SarvoSMSPort)
    {
        s.field(&Self::strIP, "strIP")
            .field(&Self::videoPort, "videoPort")
            .field(&Self::videoPortVIC, "videoPortVIC")
            .field(&Self::audioPort, "audioPort")
            .field(&Self::playbackPort, "playbackPort");
    }
};

// Puts the ports one level down: as a reply body it has the form {"sarvoSMSPort": {"strIP": ...,
// "videoPort": ...}}.
struct SarvoSMSPortData : ReturnRecord<SarvoSMSPortData>
{
    SarvoSMSPort sarvoSMSPort;

    PROTOCOL_RECORD(SarvoSMSPortData) { s.field(&Self::sarvoSMSPort, "sarvoSMSPort"); }
};

struct SarvoPreview : InboundRecord<SarvoPreview>
{
    int channel = 0;
    int linkMode = 0;
    int streamType = 0;
    std::string strIP;
    int videoPort = 0;
    // The key repeats this spelling. Renaming the member leaves the JSON unchanged, while changing
    // the key's text breaks the exchange with a peer that uses the present one.
    bool isDailPreview = false;

    const char* getRootName() const override { return "sarvoPreview"; }

    PROTOCOL_RECORD(SarvoPreview)
    {
        s.field(&Self::channel, "channel")
            .field(&Self::linkMode, "linkMode")
            .field(&Self::streamType, "streamType")
            .field(&Self::strIP, "strIP")
            .field(&Self::videoPort, "videoPort")
            .field(&Self::isDailPreview, "isDailPreview");
    }
};

struct SessionIDData : ReturnRecord<SessionIDData>
{
    int sessionID = 0;
    std::string deviceID;

    PROTOCOL_RECORD(SessionIDData) { s.field(&Self::sessionID, "sessionID").field(&Self::deviceID, "deviceID"); }
};

struct PushStream : InboundRecord<PushStream>
{
    // The key is "streamSessionID", not the "sessionID" of SessionIDData, so a number held there
    // has to be assigned member to member.
    int streamSessionID = 0;
    int streamType = 0;

    const char* getRootName() const override { return "pushStream"; }

    PROTOCOL_RECORD(PushStream)
    {
        s.field(&Self::streamSessionID, "streamSessionID").field(&Self::streamType, "streamType");
    }
};

struct SarvoVoice : InboundRecord<SarvoVoice>
{
    int channel = 0;
    std::string strIP;
    int audioPort = 0;

    const char* getRootName() const override { return "sarvoVoice"; }

    PROTOCOL_RECORD(SarvoVoice)
    {
        s.field(&Self::channel, "channel").field(&Self::strIP, "strIP").field(&Self::audioPort, "audioPort");
    }
};

} // namespace protocol

// The records of this header, compiled once in SarvoLiveJSONStruct.cpp.
#define PROTOCOL_SARVO_LIVE_RECORDS(X) \
    X(SarvoSMSPort) \
    X(SarvoSMSPortData) \
    X(SarvoPreview) \
    X(SessionIDData) \
    X(PushStream) \
    X(SarvoVoice)
PROTOCOL_SARVO_LIVE_RECORDS(PROTOCOL_EXTERN_RECORD)
