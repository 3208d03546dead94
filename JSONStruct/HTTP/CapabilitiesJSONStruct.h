/*
 * Describes the capability answer as a tree of return records, from CapabilitiesData at the top
 * through Capabilities to its five parts. Each PROTOCOL_RECORD body binds members to wire keys,
 * and where the order of keys matters it also fixes the order of reading and of writing. The parts
 * are held by value, so they exist with their defaults even before anything is read. Three
 * bindings are not plain: a list that grows on each read, a count with two keys, and a map that
 * travels as a list of small records.
 */
#pragma once

// The capabilities of one device as the HTTP interface returns them: software
// and hardware features, the security control panel with its panic-alarm
// features, video features, the detectors' silence per channel, and the
// switch capability record.

#include <map>
#include <string>
#include <vector>

#include "JSONStruct/HTTP/SwitchCapabilitiesJSONStruct.h"
#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// "IsOrnvuePTZChannel" is not emptied before it is read: a second read adds
// its channels to those already held. "WhiteLightAlarm" is read after
// "AudioAlarm" but written before it.
struct VideoCapabilities : ReturnRecord<VideoCapabilities>
{
    // The flags in this record start as false, so a feature counts as unsupported until something
    // sets it.
    bool clickToThermometry = false;
    bool PELVOPlatform = false;
    bool PELVOPictureTask = false;
    bool PELVOPictureUpload = false;
    bool AnalysisFace = false;
    bool FalseAlarmLibMgr = false;
    bool Ornvue = false;
    bool SmartSearch = false;
    bool ZimSearch = false;
    bool Is2DP = false;
    // Channels are kept as texts. Reading ["1", "2"] and then ["3"] into the same record leaves
    // "1", "2", "3", and reading one answer twice leaves its channels twice. Use a fresh record
    // for each answer unless the lists are meant to be joined.
    std::vector<std::string> IsOrnvuePTZChannel;
    bool WhiteLightAlarm = false;
    bool AudioAlarm = false;
    bool SensorCapabilities = false;
    bool TextSearch = false;
    // Starts at -1 and not at 0, so that a length nobody has set stays distinct from a length of
    // 0.
    int TextSearchTextLength = -1;
    std::string ZimDevReleaseDate;
    bool SupportSearchExampleKeyword = false;
    bool IsSupportDevDeclaration = false;

    PROTOCOL_RECORD(VideoCapabilities)
    {
        // These lines bind keys to members; the sequence on the wire comes from the two order
        // lists below. "SensorCapabilities", for example, is bound fourteenth but is both read and
        // written second.
        s.field(&Self::clickToThermometry, "clickToThermometry")
            .field(&Self::PELVOPlatform, "PELVOPlatform")
            .field(&Self::PELVOPictureTask, "PELVOPictureTask")
            .field(&Self::PELVOPictureUpload, "PELVOPictureUpload")
            .field(&Self::AnalysisFace, "AnalysisFace")
            .field(&Self::FalseAlarmLibMgr, "FalseAlarmLibMgr")
            .field(&Self::Ornvue, "Ornvue")
            .field(&Self::SmartSearch, "SmartSearch")
            .field(&Self::ZimSearch, "ZimSearch")
            .field(&Self::Is2DP, "Is2DP")
            .appending(&Self::IsOrnvuePTZChannel, "IsOrnvuePTZChannel")
            .field(&Self::WhiteLightAlarm, "WhiteLightAlarm")
            .field(&Self::AudioAlarm, "AudioAlarm")
            .field(&Self::SensorCapabilities, "SensorCapabilities")
            .field(&Self::TextSearch, "TextSearch")
            .field(&Self::TextSearchTextLength, "TextSearchTextLength")
            .field(&Self::ZimDevReleaseDate, "ZimDevReleaseDate")
            .field(&Self::SupportSearchExampleKeyword, "SupportSearchExampleKeyword")
            .field(&Self::IsSupportDevDeclaration, "IsSupportDevDeclaration");
        // Names all 19 keys bound above. The keys are repeated as texts, so the compiler cannot
        // notice a misspelt or forgotten one: when a field is added or renamed, change the binding
        // and both lists together.
        s.readOrder({"clickToThermometry", "SensorCapabilities", "PELVOPlatform", "Ornvue", "PELVOPictureTask",
                     "PELVOPictureUpload", "AnalysisFace", "FalseAlarmLibMgr", "SmartSearch", "ZimSearch", "Is2DP",
                     "AudioAlarm", "WhiteLightAlarm", "IsOrnvuePTZChannel", "TextSearch", "TextSearchTextLength",
                     "ZimDevReleaseDate", "SupportSearchExampleKeyword", "IsSupportDevDeclaration"});
        // Differs from the reading order in the twelfth and thirteenth places alone, which is why
        // one shared list, as in ChannelDetectorCap, would not do here.
        s.writeOrder({"clickToThermometry", "SensorCapabilities", "PELVOPlatform", "Ornvue", "PELVOPictureTask",
                      "PELVOPictureUpload", "AnalysisFace", "FalseAlarmLibMgr", "SmartSearch", "ZimSearch", "Is2DP",
                      "WhiteLightAlarm", "AudioAlarm", "IsOrnvuePTZChannel", "TextSearch", "TextSearchTextLength",
                      "ZimDevReleaseDate", "SupportSearchExampleKeyword", "IsSupportDevDeclaration"});
    }
};

// Used as a part of SecurityCPCapabilities, where it stands under "panicAlarmCapabilities".
struct PanicAlarmCapabilities : ReturnRecord<PanicAlarmCapabilities>
{
    bool supportCallsWaiting = false;
    bool supportRefuse = false;
    bool supportElecLocker = false;
    bool supportSiren = false;
    bool supportAudioIn = false;
    bool supportAudioOut = false;
    bool supportAlarmLamp = false;

    PROTOCOL_RECORD(PanicAlarmCapabilities)
    {
        s.field(&Self::supportCallsWaiting, "supportCallsWaiting")
            .field(&Self::supportRefuse, "supportRefuse")
            .field(&Self::supportElecLocker, "supportElecLocker")
            .field(&Self::supportSiren, "supportSiren")
            .field(&Self::supportAudioIn, "supportAudioIn")
            .field(&Self::supportAudioOut, "supportAudioOut")
            .field(&Self::supportAlarmLamp, "supportAlarmLamp");
    }
};

// The abilities of a security control panel, each carried as text.
struct SecurityCPCapabilities : ReturnRecord<SecurityCPCapabilities>
{
    // The four texts are handed on whole. This record does not look inside them, so a caller who
    // needs a single ability has to interpret the text.
    std::string sdkAlarmHostAbility;
    std::string vexnaCapabilities;
    std::string vexnaControlCapabilities;
    std::string vexnaStatusCapabilities;
    // A record and not a text, unlike its neighbours, so its flags can be tested directly.
    PanicAlarmCapabilities panicAlarmCapabilities;

    PROTOCOL_RECORD(SecurityCPCapabilities)
    {
        s.field(&Self::sdkAlarmHostAbility, "sdkAlarmHostAbility")
            .field(&Self::vexnaCapabilities, "vexnaCapabilities")
            .field(&Self::vexnaControlCapabilities, "vexnaControlCapabilities")
            .field(&Self::vexnaStatusCapabilities, "vexnaStatusCapabilities")
            .field(&Self::panicAlarmCapabilities, "panicAlarmCapabilities");
    }
};

// The video-input count is read under "iVideoInNum" and written under
// "videoInNum", so a record read from its own output loses it.
struct SoftHardwareCapabilities : ReturnRecord<SoftHardwareCapabilities>
{
    // This flag and showClientRemote start as true, while the other flags here start as false.
    // Code that fills the record by hand must set these two to false where the feature is to be
    // withheld.
    bool supportIEBrowser = true;
    bool supportClientProxyWeb = false;
    std::string webLocation;
    std::string deviceId;
    bool supportClientProxyInsert = false;
    bool supportGetFigure = false;
    int iVideoInNum = 0;
    int videoOutNum = 0;
    bool showClientRemote = true;
    bool analyzeSupportNewTask = false;

    PROTOCOL_RECORD(SoftHardwareCapabilities)
    {
        // In writtenAs the first text is the key for reading and the second the key for writing:
        // an incoming "iVideoInNum": 4 goes out as "videoInNum": 4. The neighbouring videoOutNum
        // uses one key in both directions.
        s.field(&Self::supportIEBrowser, "supportIEBrowser")
            .field(&Self::supportClientProxyWeb, "supportClientProxyWeb")
            .field(&Self::webLocation, "webLocation")
            .field(&Self::deviceId, "deviceId")
            .field(&Self::supportClientProxyInsert, "supportClientProxyInsert")
            .field(&Self::supportGetFigure, "supportGetFigure")
            .writtenAs(&Self::iVideoInNum, "iVideoInNum", "videoInNum")
            .field(&Self::videoOutNum, "videoOutNum")
            .field(&Self::showClientRemote, "showClientRemote")
            .field(&Self::analyzeSupportNewTask, "analyzeSupportNewTask");
    }
};

// One entry of DetectorCapability's channel map on the wire.
struct ChannelDetectorCap : ReturnRecord<ChannelDetectorCap>
{
    // Starts at -1, which keeps an entry without a number distinct from channel 0.
    int channelNo = -1;
    bool channelSupportSilence = false;

    PROTOCOL_RECORD(ChannelDetectorCap)
    {
        s.field(&Self::channelNo, "channelNo").field(&Self::channelSupportSilence, "channelSupportSilence");
        // One list serves both directions and puts the flag before the number, the reverse of the
        // bindings above.
        const std::initializer_list<const char*> order = {"channelSupportSilence", "channelNo"};
        s.readOrder(order).writeOrder(order);
    }
};

// Channel number to "the channel's detector can be silenced", in ascending
// channel order; a later element of the same channel replaces an earlier one.
struct DetectorCapability : ReturnRecord<DetectorCapability>
{
    // Held independently of the channel map: nothing in this record derives the flag from the
    // entries or the entries from the flag, so whoever fills the record sets both.
    bool supportSilence = false;
    // For the elements (3, true), (3, false), (1, true), read in that order, the map ends as 1 to
    // true and 3 to false. The original order and the repeated element are gone when the map is
    // written again.
    std::map<int, bool> channelDetectorCapList;

    PROTOCOL_RECORD(DetectorCapability)
    {
        // mapThrough goes by way of ChannelDetectorCap: the first member pointer after the key
        // text supplies the map's key, the second its value. A further member added to
        // ChannelDetectorCap would have no place in a map of int to bool.
        s.field(&Self::supportSilence, "supportSilence")
            .mapThrough(&Self::channelDetectorCapList, "channelDetectorCapList", &ChannelDetectorCap::channelNo,
                        &ChannelDetectorCap::channelSupportSilence);
    }
};

// The switch record's key begins with a capital letter, unlike its
// neighbours.
struct Capabilities : ReturnRecord<Capabilities>
{
    // An unfilled part cannot be told from a filled one by its presence. It shows its defaults
    // instead, such as supportIEBrowser true and a TextSearchTextLength of -1.
    SoftHardwareCapabilities softHardwareCapabilities;
    SecurityCPCapabilities securityCPCapabilities;
    VideoCapabilities videoCapabilities;
    DetectorCapability detectorCapabilities;
    SwitchCapabilities switchCapabilities;

    PROTOCOL_RECORD(Capabilities)
    {
        s.field(&Self::softHardwareCapabilities, "softHardwareCapabilities")
            .field(&Self::securityCPCapabilities, "securityCPCapabilities")
            .field(&Self::videoCapabilities, "videoCapabilities")
            .field(&Self::detectorCapabilities, "detectorCapabilities")
            .field(&Self::switchCapabilities, "SwitchCapabilities");
    }
};

// Adds the outer level of the answer, as in {"capabilities": {"softHardwareCapabilities": {...},
// ...}}. The return records here define no root name, so the key has to come from a wrapping
// record like this one.
struct CapabilitiesData : ReturnRecord<CapabilitiesData>
{
    Capabilities capabilities;

    PROTOCOL_RECORD(CapabilitiesData) { s.field(&Self::capabilities, "capabilities"); }
};

} // namespace protocol

// The records of this header, compiled once in CapabilitiesJSONStruct.cpp.
#define PROTOCOL_CAPABILITIES_RECORDS(X) \
    X(VideoCapabilities) \
    X(PanicAlarmCapabilities) \
    X(SecurityCPCapabilities) \
    X(SoftHardwareCapabilities) \
    X(ChannelDetectorCap) \
    X(DetectorCapability) \
    X(Capabilities) \
    X(CapabilitiesData)
// Expanded here for the extern declarations and in the .cpp for the instantiation.
// ChannelDetectorCap is listed as well, although no record has it as a member, because the channel
// map is carried through it.
PROTOCOL_CAPABILITIES_RECORDS(PROTOCOL_EXTERN_RECORD)
