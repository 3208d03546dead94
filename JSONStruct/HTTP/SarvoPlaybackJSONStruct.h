/*
 * Maps the messages of a recording search and of a playback to JSON, one field list per record.
 * SarvoFindRecFileParam carries the search and SarvoRecFindResult the files found;
 * SarvoPlayBackParam then asks for a playback by name or by time, and SarvoPlayBackOperateParam
 * addresses a playback by its session number. The records hold values only, so the caller carries
 * a name or time from a result into the next request. Times travel as plain text and are not
 * parsed here.
 */
#pragma once

// Record search and playback for devices of the Sarvo protocol. Most keys
// are upper camel case; " FileName " and " RecFileInfoList" carry blanks
// that belong to the key, and "stopTime" begins with a small letter except
// in a playback by time.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

struct SarvoFindRecFileParam : InboundRecord<SarvoFindRecFileParam>
{
    int SearchType = 0;
    int Channel = 0;
    int RecordType = 0;
    std::string StartTime;
    // Key and member both begin with a small letter, unlike StartTime beside it. PlayBackbyTime
    // uses "StopTime", so the spelling cannot be made uniform without changing one of the
    // messages.
    std::string stopTime;
    int StartIndex = 0;
    int MaxFileCountPer = 0;
    int TimeType = 0;

    const char* getRootName() const override { return "SarvoFindRecFileParam"; }

    PROTOCOL_RECORD(SarvoFindRecFileParam)
    {
        s.field(&Self::SearchType, "SearchType")
            .field(&Self::Channel, "Channel")
            .field(&Self::RecordType, "RecordType")
            .field(&Self::StartTime, "StartTime")
            .field(&Self::stopTime, "stopTime")
            .field(&Self::StartIndex, "StartIndex")
            .field(&Self::MaxFileCountPer, "MaxFileCountPer")
            .field(&Self::TimeType, "TimeType");
    }
};

// One recorded file. Its name stands under " FileName ", a blank on either
// side.
struct RecFileInfo : ReturnRecord<RecFileInfo>
{
    // PlayBackbyName has the same value under "FileName" without blanks. A name found by a search
    // is therefore passed on by assigning the member, not by reusing the JSON object.
    std::string FileName;
    std::string StartTime;
    std::string stopTime;
    int FileSize = 0;
    int FileMainType = 0;
    int FileSubType = 0;
    int FileIndex = 0;
    int TimeDiffH = 0;
    int TimeDiffM = 0;

    PROTOCOL_RECORD(RecFileInfo)
    {
        s.field(&Self::FileName, " FileName ")
            .field(&Self::StartTime, "StartTime")
            .field(&Self::stopTime, "stopTime")
            .field(&Self::FileSize, "FileSize")
            .field(&Self::FileMainType, "FileMainType")
            .field(&Self::FileSubType, "FileSubType")
            .field(&Self::FileIndex, "FileIndex")
            .field(&Self::TimeDiffH, "TimeDiffH")
            .field(&Self::TimeDiffM, "TimeDiffM");
    }
};

// The list's key begins with a blank.
struct SarvoRecFindResult : ReturnRecord<SarvoRecFindResult>
{
    // An entry is a whole RecFileInfo, so two files found give an array of two objects under the
    // one key.
    std::vector<RecFileInfo> RecFileInfoList;

    PROTOCOL_RECORD(SarvoRecFindResult) { s.field(&Self::RecFileInfoList, " RecFileInfoList"); }
};

// The three requests below also stand in a playback request, under their
// wrapping keys.
struct StreamSever : InboundRecord<StreamSever>
{
    std::string StreamIP;
    int StreamPlayBackPort = 0;

    const char* getRootName() const override { return "StreamSever"; }

    PROTOCOL_RECORD(StreamSever)
    {
        s.field(&Self::StreamIP, "StreamIP").field(&Self::StreamPlayBackPort, "StreamPlayBackPort");
    }
};

// Its two times have to be filled from the StartTime and stopTime of a RecFileInfo by hand when a
// found file is played by time, since the end time's key differs in case.
struct PlayBackbyTime : InboundRecord<PlayBackbyTime>
{
    std::string StartTime;
    std::string StopTime;
    int LocalOrUTC = 0;
    int DuplicateSegment = 0;

    const char* getRootName() const override { return "PlayBackbyTime"; }

    PROTOCOL_RECORD(PlayBackbyTime)
    {
        s.field(&Self::StartTime, "StartTime")
            .field(&Self::StopTime, "StopTime")
            .field(&Self::LocalOrUTC, "LocalOrUTC")
            .field(&Self::DuplicateSegment, "DuplicateSegment");
    }
};

// Selects the recording by its file name; the three numbers keep their 0 defaults unless they are
// set or read.
struct PlayBackbyName : InboundRecord<PlayBackbyName>
{
    std::string FileName;
    int SeekType = 0;
    int FileOffset = 0;
    int FileSpan = 0;

    const char* getRootName() const override { return "PlayBackbyName"; }

    PROTOCOL_RECORD(PlayBackbyName)
    {
        s.field(&Self::FileName, "FileName")
            .field(&Self::SeekType, "SeekType")
            .field(&Self::FileOffset, "FileOffset")
            .field(&Self::FileSpan, "FileSpan");
    }
};

// Gathers the mode, the source selection and the stream server in one request. The nested records
// are held by value, so both selections exist in each request, the unused one with its defaults.
struct SarvoPlayBackParam : InboundRecord<SarvoPlayBackParam>
{
    int Channel = 0;
    // Nothing in this record ties the mode to playBackbyName or playBackbyTime: whoever fills the
    // request has to set the number and the matching selection together.
    int PlayBackMode = 0;
    int StreamPackage = 0;
    // The member begins with a small letter but its key is "PlayBackbyName", the same text as that
    // record's own root name. The two members below follow the same pattern, so a change of key
    // has to be made in both places.
    PlayBackbyName playBackbyName;
    PlayBackbyTime playBackbyTime;
    StreamSever streamSever;

    const char* getRootName() const override { return "SarvoPlayBackParam"; }

    PROTOCOL_RECORD(SarvoPlayBackParam)
    {
        s.field(&Self::Channel, "Channel")
            .field(&Self::PlayBackMode, "PlayBackMode")
            .field(&Self::StreamPackage, "StreamPackage")
            .field(&Self::playBackbyName, "PlayBackbyName")
            .field(&Self::playBackbyTime, "PlayBackbyTime")
            .field(&Self::streamSever, "StreamSever");
    }
};

struct SarvoPlayBackOperateParam : InboundRecord<SarvoPlayBackOperateParam>
{
    int OperateMode = 0;
    // The key begins with a capital, whereas SessionIDData in the live records writes "sessionID".
    int SessionID = 0;

    const char* getRootName() const override { return "SarvoPlayBackOperateParam"; }

    PROTOCOL_RECORD(SarvoPlayBackOperateParam)
    {
        s.field(&Self::OperateMode, "OperateMode").field(&Self::SessionID, "SessionID");
    }
};

} // namespace protocol

// The records of this header, compiled once in SarvoPlaybackJSONStruct.cpp.
#define PROTOCOL_SARVO_PLAYBACK_RECORDS(X) \
    X(SarvoFindRecFileParam) \
    X(RecFileInfo) \
    X(SarvoRecFindResult) \
    X(StreamSever) \
    X(PlayBackbyTime) \
    X(PlayBackbyName) \
    X(SarvoPlayBackParam) \
    X(SarvoPlayBackOperateParam)
// Works from the same list as the .cpp, so a new record is entered there once and both places
// follow.
PROTOCOL_SARVO_PLAYBACK_RECORDS(PROTOCOL_EXTERN_RECORD)
