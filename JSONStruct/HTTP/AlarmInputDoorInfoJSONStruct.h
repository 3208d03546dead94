#pragma once

// The description of one alarm input and of one door with the records that
// carry them, switching one alarm output, and the picture settings of a
// manual capture.

#include <string>

#include "JSONStruct/HTTP/ResourceElementJSONStruct.h"
#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// The alarm-input element's keys without "guid".
struct AlarmInputInfo : ReturnRecord<AlarmInputInfo>
{
    int type = 0;
    std::string name;
    int no = 0;
    bool online = false;

    PROTOCOL_RECORD(AlarmInputInfo)
    {
        s.field(&Self::type, "type").field(&Self::name, "name").field(&Self::no, "no").field(&Self::online, "online");
    }
};

struct AlarmInputInfoData : ReturnRecord<AlarmInputInfoData>
{
    AlarmInputInfo alarmInputInfo;

    PROTOCOL_RECORD(AlarmInputInfoData) { s.field(&Self::alarmInputInfo, "alarmInputInfo"); }
};

// check: "enable" must have been read; "alarmOutPort" is optional.
struct AlarmOutputControl : InboundRecord<AlarmOutputControl>
{
    bool enable = false;
    int alarmOutPort = 0;

    const char* getRootName() const override { return "alarmOutputControl"; }
    bool check(std::string& error) override;

    PROTOCOL_RECORD(AlarmOutputControl) { s.field(&Self::enable, "enable").field(&Self::alarmOutPort, "alarmOutPort"); }
};

// The door element's keys, as a type of its own.
struct DoorInfo : ResourceHead<DoorInfo>
{
    std::string location;

    PROTOCOL_RECORD(DoorInfo)
    {
        describeHead(s);
        s.field(&Self::location, "location");
    }
};

struct DoorInfoData : ReturnRecord<DoorInfoData>
{
    DoorInfo doorInfo;

    PROTOCOL_RECORD(DoorInfoData) { s.field(&Self::doorInfo, "doorInfo"); }
};

struct AcsManualCaptureParam : InboundRecord<AcsManualCaptureParam>
{
    int pictureSize = 0;
    int pictureQuality = 0;

    const char* getRootName() const override { return "acsManualCaptureParam"; }

    PROTOCOL_RECORD(AcsManualCaptureParam)
    {
        s.field(&Self::pictureSize, "pictureSize").field(&Self::pictureQuality, "pictureQuality");
    }
};

} // namespace protocol

// The records of this header, compiled once in AlarmInputDoorInfoJSONStruct.cpp.
#define PROTOCOL_ALARM_INPUT_DOOR_INFO_RECORDS(X) \
    X(AlarmInputInfo) \
    X(AlarmInputInfoData) \
    X(AlarmOutputControl) \
    X(DoorInfo) \
    X(DoorInfoData) \
    X(AcsManualCaptureParam)
PROTOCOL_ALARM_INPUT_DOOR_INFO_RECORDS(PROTOCOL_EXTERN_RECORD)
