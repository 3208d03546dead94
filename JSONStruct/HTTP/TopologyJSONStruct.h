/*
 * Describes a network topology as nested records and maps them to JSON. A DeviceNode holds its
 * ports and its lines; a PortNode holds the neighbours seen on it, and a Line holds the ports at
 * its ends, so one field list pulls in the lists below it. Ports and lines refer to each other by
 * GUID text rather than by pointer. The ListData and ProgressData records put such data under a
 * key for a reply, and the requests at the end name their root key and, in four cases, test their
 * values in check.
 */
#pragma once

// Topology node records that the host fills for a device, their list and
// progress records, and the small topology requests. DeviceNode and the
// records it holds cross to the host by reference: field order and types
// bind.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// A neighbour seen on a port.
struct PeerNode : ReturnRecord<PeerNode>
{
    // These four members have the same names, types and keys as the first four of PortNode, but
    // the two records are separate types and a change to one does not reach the other.
    std::string guid;
    int linkPort = 0;
    std::string portName;
    int portType = 0;

    PROTOCOL_RECORD(PeerNode)
    {
        s.field(&Self::guid, "guid")
            .field(&Self::linkPort, "linkPort")
            .field(&Self::portName, "portName")
            .field(&Self::portType, "portType");
    }
};

// One port of a device with the devices seen on it.
struct PortNode : ReturnRecord<PortNode>
{
    std::string guid;
    int linkPort = 0;
    std::string portName;
    int portType = 0;
    int nodePosType = 0;
    // Has the same key as the lineGuid of Line and is the text to match a port with its line.
    // Nothing here ensures that such a line is in the list, so a search for it has to allow for no
    // match.
    std::string lineGuid;
    // A list, because several devices can be seen on one port; it is empty when none is.
    std::vector<PeerNode> peerNodeList;

    PROTOCOL_RECORD(PortNode)
    {
        s.field(&Self::guid, "guid")
            .field(&Self::linkPort, "linkPort")
            .field(&Self::portName, "portName")
            .field(&Self::portType, "portType")
            .field(&Self::nodePosType, "nodePosType")
            .field(&Self::lineGuid, "lineGuid")
            .field(&Self::peerNodeList, "peerNodeList");
    }
};

// A port at one end of a line.
struct PortDevice : ReturnRecord<PortDevice>
{
    // Tells the kind of device at this end as a plain number, which the record neither interprets
    // nor limits.
    int portDeviceType = 0;
    std::string guid;
    std::string ip;
    int linkPort = 0;
    std::string portName;
    int portType = 0;
    // Text, unlike the int speeds of Line, so it cannot be compared with them as a number without
    // conversion.
    std::string portBandWidth;
    std::string portMode;

    PROTOCOL_RECORD(PortDevice)
    {
        s.field(&Self::portDeviceType, "portDeviceType")
            .field(&Self::guid, "guid")
            .field(&Self::ip, "ip")
            .field(&Self::linkPort, "linkPort")
            .field(&Self::portName, "portName")
            .field(&Self::portType, "portType")
            .field(&Self::portBandWidth, "portBandWidth")
            .field(&Self::portMode, "portMode");
    }
};

// A line (link) between devices; every number is an int, enable and online
// included.
struct Line : ReturnRecord<Line>
{
    std::string lineGuid;
    // An int here, while DeviceNode::online is a bool. Giving this member or the next one the type
    // bool would alter the layout shared with the host as well as the JSON value.
    int enable = 0;
    int online = 0;
    int lineType = 0;
    int uploadSpeed = 0;
    int downSpeed = 0;
    int sendUseRatio = 0;
    int recvUseRatio = 0;
    // The ends are a list and not a fixed pair, so code that wants both must check the size before
    // it takes the second.
    std::vector<PortDevice> portDeviceList;

    PROTOCOL_RECORD(Line)
    {
        s.field(&Self::lineGuid, "lineGuid")
            .field(&Self::enable, "enable")
            .field(&Self::online, "online")
            .field(&Self::lineType, "lineType")
            .field(&Self::uploadSpeed, "uploadSpeed")
            .field(&Self::downSpeed, "downSpeed")
            .field(&Self::sendUseRatio, "sendUseRatio")
            .field(&Self::recvUseRatio, "recvUseRatio")
            .field(&Self::portDeviceList, "portDeviceList");
    }
};

// The topology node of one device.
struct DeviceNode : ReturnRecord<DeviceNode>
{
    // Both sides reach the members by their place in the object. Inserting one in the middle, say
    // before online, moves those after it, and a host built with the former layout would then read
    // the wrong memory.
    std::string guid;
    std::string name;
    std::string ip;
    int deviceCategory = 0;
    int sdkDeviceType = 0;
    int deviceClassType = 0;
    int bridgeWorkType = 0;
    int dataSource = 0;
    bool online = false;
    int wifiStrength = 0;
    std::string serialNo;
    std::string longSerialNo;
    bool isRoot = false;
    // Held by value, as is lineList: copying a node copies its ports, their neighbours and its
    // lines, which is worth avoiding for large topologies.
    std::vector<PortNode> portNodeList;
    std::vector<Line> lineList;
    // The counts are separate members, and the record neither adds them up nor checks one against
    // another.
    int clientCount2_4 = 0;
    int clientCount5 = 0;
    int aPclientCount = 0;
    bool isSupportSafe = false;
    bool isSafe = false;
    int safeMode = 0;

    PROTOCOL_RECORD(DeviceNode)
    {
        s.field(&Self::guid, "guid")
            .field(&Self::name, "name")
            .field(&Self::ip, "ip")
            .field(&Self::deviceCategory, "deviceCategory")
            .field(&Self::sdkDeviceType, "sdkDeviceType")
            .field(&Self::deviceClassType, "deviceClassType")
            .field(&Self::bridgeWorkType, "bridgeWorkType")
            .field(&Self::dataSource, "dataSource")
            .field(&Self::online, "online")
            .field(&Self::wifiStrength, "wifiStrength")
            .field(&Self::serialNo, "serialNo")
            .field(&Self::longSerialNo, "longSerialNo")
            .field(&Self::isRoot, "isRoot")
            .field(&Self::portNodeList, "portNodeList")
            .field(&Self::lineList, "lineList")
            .field(&Self::clientCount2_4, "clientCount2_4")
            .field(&Self::clientCount5, "clientCount5")
            .field(&Self::aPclientCount, "aPclientCount")
            .field(&Self::isSupportSafe, "isSupportSafe")
            .field(&Self::isSafe, "isSafe")
            .field(&Self::safeMode, "safeMode");
    }
};

// Wraps whole device nodes, each with its own ports and lines, in an array under one key.
struct DeviceNodeListData : ReturnRecord<DeviceNodeListData>
{
    std::vector<DeviceNode> deviceNodeList;

    PROTOCOL_RECORD(DeviceNodeListData) { s.field(&Self::deviceNodeList, "deviceNodeList"); }
};

// Uses the key "lineList" that DeviceNode also has, but carries the lines alone, without a device
// around them.
struct LineListData : ReturnRecord<LineListData>
{
    std::vector<Line> lineList;

    PROTOCOL_RECORD(LineListData) { s.field(&Self::lineList, "lineList"); }
};

struct Progress : ReturnRecord<Progress>
{
    // The record sets no bounds, so a reader that needs 0 to 100 has to limit the value itself.
    int percent = 0;

    PROTOCOL_RECORD(Progress) { s.field(&Self::percent, "percent"); }
};

// Adds one level around the number: 40 percent has the form {"progress": {"percent": 40}}.
struct ProgressData : ReturnRecord<ProgressData>
{
    Progress progress;

    PROTOCOL_RECORD(ProgressData) { s.field(&Self::progress, "progress"); }
};

// How the topology is to be read: "local" or "refresh".
struct QueryCondition : InboundRecord<QueryCondition>
{
    // Starts empty, which check refuses, so a request that leaves the method out is not taken as
    // either of the two.
    std::string method;

    const char* getRootName() const override { return "queryCondition"; }
    bool check(std::string& error) override;

    PROTOCOL_RECORD(QueryCondition) { s.field(&Self::method, "method"); }
};

// Carries a single switch that is off unless it is set, and declares no check of its own.
struct RefreshCondition : InboundRecord<RefreshCondition>
{
    bool enable = false;

    const char* getRootName() const override { return "refreshCondition"; }

    PROTOCOL_RECORD(RefreshCondition) { s.field(&Self::enable, "enable"); }
};

// Names a device by GUID as the root. The check asks only that the text is not empty; its form and
// whether such a device exists are left to the code that uses it.
struct RootNode : InboundRecord<RootNode>
{
    std::string guid;

    const char* getRootName() const override { return "rootNode"; }
    bool check(std::string& error) override;

    PROTOCOL_RECORD(RootNode) { s.field(&Self::guid, "guid"); }
};

// Has the same shape and the same check as RootNode, but a root key of its own, which keeps the
// two requests apart.
struct GatewayNode : InboundRecord<GatewayNode>
{
    std::string guid;

    const char* getRootName() const override { return "gatewayNode"; }
    bool check(std::string& error) override;

    PROTOCOL_RECORD(GatewayNode) { s.field(&Self::guid, "guid"); }
};

// Carries topology settings under the root key "param", which does not follow the type's name. The
// first threshold may not exceed the second; both start at 0, so an unfilled record passes, while
// a first threshold of 1 with the second still at 0 does not.
struct TopologyParam : InboundRecord<TopologyParam>
{
    bool enable = false;
    // The key is spelled like the member, and a peer has to use the same letters; check does not
    // look at this value.
    int defalutLevel = 0;
    int firstLevelThreshold = 0;
    int secondLevelThreshold = 0;

    const char* getRootName() const override { return "param"; }
    bool check(std::string& error) override;

    PROTOCOL_RECORD(TopologyParam)
    {
        s.field(&Self::enable, "enable")
            .field(&Self::defalutLevel, "defalutLevel")
            .field(&Self::firstLevelThreshold, "firstLevelThreshold")
            .field(&Self::secondLevelThreshold, "secondLevelThreshold "); // the trailing blank is part of the key
    }
};

// Has the same single switch as RefreshCondition and differs from it in the root key.
struct ResetPercent : InboundRecord<ResetPercent>
{
    bool enable = false;

    const char* getRootName() const override { return "resetPercent"; }

    PROTOCOL_RECORD(ResetPercent) { s.field(&Self::enable, "enable"); }
};

} // namespace protocol

// The records of this header, compiled once in TopologyJSONStruct.cpp.
#define PROTOCOL_TOPOLOGY_RECORDS(X) \
    X(PeerNode) \
    X(PortNode) \
    X(PortDevice) \
    X(Line) \
    X(DeviceNode) \
    X(DeviceNodeListData) \
    X(LineListData) \
    X(Progress) \
    X(ProgressData) \
    X(QueryCondition) \
    X(RefreshCondition) \
    X(RootNode) \
    X(GatewayNode) \
    X(TopologyParam) \
    X(ResetPercent)
// Reads the list that the .cpp also uses, so a record left out of it is missing from both places.
PROTOCOL_TOPOLOGY_RECORDS(PROTOCOL_EXTERN_RECORD)
