/*
 * Describes each resource as a flat record, a struct whose members are paired with JSON keys in a
 * fixed order. Records that begin with the same four keys derive from ResourceHead, call
 * describeHead first and then add their own fields to the same schema. Records with another order
 * or other keys derive from ReturnRecord and list everything themselves. The order of the field
 * calls is thus part of each description, and Task replaces it with an explicit one.
 */
#pragma once

// Element records of one resource of a device (zone, partition, relay, lane
// controller, card reader, door, alarm output, radar, switch port, alarm
// input, channel, analysis task, audio input, broadcast). The device record
// holds a list of each; other replies carry one beside the device record.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// "guid", "name", "no" and "online": the head most resource elements begin
// with. describeHead declares the four fields of T in that order.
template <class T>
struct ResourceHead : ReturnRecord<T>
{
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;

protected:
    // Meant to be called from the PROTOCOL_RECORD body of T. T is still incomplete when
    // ResourceHead<T> is instantiated as its base, but the body of a template's member function is
    // instantiated only when it is used, so the casts to members of T can be written here.
    static void describeHead(Schema<T>& s)
    {
        // A pointer to a member has the class that declares the member in its type, so
        // &ResourceHead::guid points into ResourceHead<T>, not T. The casts turn the pointers into
        // ones for T, the type that Schema<T> describes. Fields that a derived record declares
        // itself need no such cast.
        s.field(static_cast<std::string T::*>(&ResourceHead::guid), "guid")
            .field(static_cast<std::string T::*>(&ResourceHead::name), "name")
            .field(static_cast<int T::*>(&ResourceHead::no), "no")
            .field(static_cast<bool T::*>(&ResourceHead::online), "online");
    }
};

// Adds no key to the head, but is still a type of its own, so it cannot be mixed up with the other
// head-only records in a list or an overload.
struct Partition : ResourceHead<Partition>
{
    PROTOCOL_RECORD(Partition) { describeHead(s); }
};

struct LaneController : ResourceHead<LaneController>
{
    PROTOCOL_RECORD(LaneController) { describeHead(s); }
};

struct AlarmOutput : ResourceHead<AlarmOutput>
{
    PROTOCOL_RECORD(AlarmOutput) { describeHead(s); }
};

struct Radar : ResourceHead<Radar>
{
    PROTOCOL_RECORD(Radar) { describeHead(s); }
};

struct AudioInput : ResourceHead<AudioInput>
{
    PROTOCOL_RECORD(AudioInput) { describeHead(s); }
};

struct Zone : ResourceHead<Zone>
{
    int partitionNo = 0;
    // Sent as a number, kept and written as its decimal text.
    std::string detectorType;

    PROTOCOL_RECORD(Zone)
    {
        // The head has to be declared before the record's own fields, otherwise "partitionNo" and
        // "detectorType" would be declared ahead of "guid".
        describeHead(s);
        s.field(&Self::partitionNo, "partitionNo").converted<IntAsText>(&Self::detectorType, "detectorType");
    }
};

// Cannot use ResourceHead: describeHead declares "no" and "online" in one run, and here "type"
// stands between them.
struct Relay : ReturnRecord<Relay>
{
    std::string guid;
    std::string name;
    int no = 0;
    int type = 0;
    bool online = false;
    int distractNo = 0;

    PROTOCOL_RECORD(Relay)
    {
        s.field(&Self::guid, "guid")
            .field(&Self::name, "name")
            .field(&Self::no, "no")
            .field(&Self::type, "type")
            .field(&Self::online, "online")
            .field(&Self::distractNo, "distractNo");
    }
};

struct CardReader : ResourceHead<CardReader>
{
    int doorNo = 0;

    PROTOCOL_RECORD(CardReader)
    {
        describeHead(s);
        s.field(&Self::doorNo, "doorNo");
    }
};

struct Door : ResourceHead<Door>
{
    std::string location;

    PROTOCOL_RECORD(Door)
    {
        describeHead(s);
        s.field(&Self::location, "location");
    }
};

// Adds two keys after the head: childDevID is text, while childDevIndex is a number that starts at
// 0.
struct Broadcast : ResourceHead<Broadcast>
{
    std::string childDevID;
    int childDevIndex = 0;

    PROTOCOL_RECORD(Broadcast)
    {
        describeHead(s);
        s.field(&Self::childDevID, "childDevID").field(&Self::childDevIndex, "childDevIndex");
    }
};

// A switch port has no "online".
struct SwitchPort : ReturnRecord<SwitchPort>
{
    std::string guid;
    std::string name;
    int no = 0;
    int type = 0;

    PROTOCOL_RECORD(SwitchPort)
    {
        s.field(&Self::guid, "guid").field(&Self::name, "name").field(&Self::no, "no").field(&Self::type, "type");
    }
};

struct PortListData : ReturnRecord<PortListData>
{
    std::vector<SwitchPort> portList;

    PROTOCOL_RECORD(PortListData) { s.field(&Self::portList, "portList"); }
};

// Here "type" comes before "guid", so the shared head, which starts the declaration at "guid",
// does not fit unless the order changes.
struct AlarmInput : ReturnRecord<AlarmInput>
{
    int type = 0;
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;

    PROTOCOL_RECORD(AlarmInput)
    {
        s.field(&Self::type, "type")
            .field(&Self::guid, "guid")
            .field(&Self::name, "name")
            .field(&Self::no, "no")
            .field(&Self::online, "online");
    }
};

// Begins like AlarmInput, but puts "enable" between "no" and "online", so the two records share no
// common description.
struct Channel : ReturnRecord<Channel>
{
    int type = 0;
    std::string guid;
    std::string name;
    int no = 0;
    bool enable = false;
    bool online = false;
    bool enablePicture = false;

    PROTOCOL_RECORD(Channel)
    {
        s.field(&Self::type, "type")
            .field(&Self::guid, "guid")
            .field(&Self::name, "name")
            .field(&Self::no, "no")
            .field(&Self::enable, "enable")
            .field(&Self::online, "online")
            .field(&Self::enablePicture, "enablePicture");
    }
};

// An analysis task.
struct Task : ReturnRecord<Task>
{
    std::string guid;
    std::string name;
    // A task is identified by this text and has no "no" key; channelNo is a separate number.
    std::string ID;
    bool online = false;
    bool enable = false;
    std::string monitorPointIndex;
    int channelNo = 0;

    PROTOCOL_RECORD(Task)
    {
        s.field(&Self::guid, "guid")
            .field(&Self::name, "name")
            .field(&Self::ID, "ID")
            .field(&Self::online, "online")
            .field(&Self::enable, "enable")
            .field(&Self::monitorPointIndex, "monitorPointIndex")
            .field(&Self::channelNo, "channelNo");
        // The field calls above put "online" fourth and "enable" fifth, whereas this list moves
        // them to seventh and sixth, behind "monitorPointIndex" and "channelNo". One list serves
        // both reading and writing, which keeps the two directions alike. It names all seven keys,
        // so a field added above needs its key here as well.
        const std::initializer_list<const char*> order = {"guid",      "name",   "ID",    "monitorPointIndex",
                                                          "channelNo", "enable", "online"};
        s.readOrder(order).writeOrder(order);
    }
};

} // namespace protocol

// The records of this header, compiled once in ResourceElementJSONStruct.cpp.
#define PROTOCOL_RESOURCE_ELEMENT_RECORDS(X) \
    X(Partition) \
    X(LaneController) \
    X(AlarmOutput) \
    X(Radar) \
    X(AudioInput) \
    X(Zone) \
    X(Relay) \
    X(CardReader) \
    X(Door) \
    X(Broadcast) \
    X(SwitchPort) \
    X(PortListData) \
    X(AlarmInput) \
    X(Channel) \
    X(Task)
// Uses the same list as the .cpp file, so the set of records declared here and the set
// instantiated there stay equal.
PROTOCOL_RESOURCE_ELEMENT_RECORDS(PROTOCOL_EXTERN_RECORD)
