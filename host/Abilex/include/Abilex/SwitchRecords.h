#pragma once

// Reply records of the switch, router, fiber and bridge queries. Plain
// VEXNA paths carry XML bodies (ABILEX_XML_RECORD), paths ending in
// "?format=json" JSON bodies (ABILEX_JSON_RECORD). Every record is a value:
// copyable, with the defaults below; built from an empty text it holds
// exactly those defaults. Texts are UTF-8.

#include <string>
#include <vector>

#include "Abilex/RecordEngine.h"

namespace Abilex {

// ---------------------------------------------------------------- device status
// "GET /VEXNA/System/status": CPU, memory and PoE power use, run time.

struct CPU
{
    int cpuUsage = 0; // percent

    ABILEX_FIELDS(CPU) { s.field(&Self::cpuUsage, "cpuUsage"); }
};

struct Memory
{
    float memoryUsed = 0.0f; // in use (MB)
    float memoryFree = 0.0f; // free (MB)

    ABILEX_FIELDS(Memory) { s.field(&Self::memoryUsed, "memoryUsed").field(&Self::memoryFree, "memoryFree"); }
};

struct POEPower
{
    float usedPower = 0.0f;  // watts in use
    float totalPower = 0.0f; // the device's PoE budget, watts
    float peakPower = -1.0f; // peak of the last seven days, watts; negative when not reported

    ABILEX_FIELDS(POEPower)
    {
        s.field(&Self::usedPower, "usedPower")
            .field(&Self::totalPower, "totalPower")
            .field(&Self::peakPower, "peakPower");
    }
};

struct DeviceStatus
{
    unsigned int runTime = 0; // seconds since the device started
    std::vector<CPU> cpuList;
    std::vector<Memory> memoryList;
    std::vector<POEPower> poeList;

    ABILEX_XML_RECORD(DeviceStatus, "DeviceStatus")
    {
        s.field(&Self::runTime, "runTime")
            .field(&Self::cpuList, "cpuList", "cpu")
            .field(&Self::memoryList, "memoryList", "memory")
            .field(&Self::poeList, "poeList", "poe");
    }
};

// ---------------------------------------------------------------- port settings
// "GET /VEXNA/Transfers/Switches/portCfg/portBasic"

struct PortBasic
{
    int portNo = 0;
    std::string portName;
    bool enabled = false;
    std::string portType; // "electrical", "optical", "multiplex"
    std::string speed;    // "auto", "10M", "100M", "1000M", "10G" ...
    std::string duplex;   // "auto", "duplex", "halfDuplex"
    bool flowControl = false;
    std::string description;

    ABILEX_FIELDS(PortBasic)
    {
        s.field(&Self::portNo, "portNo")
            .field(&Self::portName, "portName")
            .field(&Self::enabled, "enabled")
            .field(&Self::portType, "portType")
            .field(&Self::speed, "speed")
            .field(&Self::duplex, "duplex")
            .field(&Self::flowControl, "flowControl")
            .field(&Self::description, "description");
    }
};

struct PortBasicList
{
    std::vector<PortBasic> portBasicList;

    ABILEX_XML_RECORD(PortBasicList, "PortBasicList") { s.field(&Self::portBasicList, "portBasicList", "portBasic"); }
};

// "GET /VEXNA/Transfers/Switches/portCfg/portRate"
struct PortRate
{
    int portNo = 0;
    std::string portName;
    double sendRate = 0.0;    // bits per second
    double receiveRate = 0.0; // bits per second

    ABILEX_FIELDS(PortRate)
    {
        s.field(&Self::portNo, "portNo")
            .field(&Self::portName, "portName")
            .field(&Self::sendRate, "sendRate")
            .field(&Self::receiveRate, "receiveRate");
    }
};

struct PortRateList
{
    std::vector<PortRate> portRateList;

    ABILEX_XML_RECORD(PortRateList, "PortRateList") { s.field(&Self::portRateList, "portRateList", "portRate"); }
};

// ---------------------------------------------------------------- work state
// The state of one port. A fresh record is no stack port (stack link state
// -1, stack number all ones) and has no link.
struct PortState
{
    int portNo = 0; // the device's port number, from 1
    std::string portName;
    bool flag = false;
    std::string linkStatus; // "connected" when the link is up, else "disconnected"
    std::string speed;      // as the device reports it: "10M", "100M", "1000M", "10G", "auto" ...
    bool flowControl = false;
    std::string duplex;   // "duplex", "halfDuplex" or "auto"
    std::string portType; // "electrical", "optical", "multiplex" or "wireless"
    // Counters and rates as decimal texts; rates in bits per second.
    std::string sendBytes;
    std::string sendRate;
    std::string sendPackets;
    std::string receiveBytes;
    std::string receiveRate;
    std::string receivePackets;
    std::string peakSendRate;       // peak of the last seven days
    std::string peakReceiveRate;    // peak of the last seven days
    float poeOutputPower = 0.0f;    // watts
    std::string internetConnection; // "connected" when the port carries the device's internet link
    int poeStatus = 0;
    int stackLinkState = -1;            // negative: no stack port; 1: stack link up
    unsigned int stackNo = 0xFFFFFFFFu; // all ones: no stack

    ABILEX_FIELDS(PortState)
    {
        s.field(&Self::portNo, "portNo")
            .field(&Self::portName, "portName")
            .field(&Self::flag, "flag")
            .field(&Self::linkStatus, "linkStatus")
            .field(&Self::speed, "speed")
            .field(&Self::flowControl, "flowControl")
            .field(&Self::duplex, "duplex")
            .field(&Self::portType, "portType")
            .field(&Self::sendBytes, "sendBytes")
            .field(&Self::sendRate, "sendRate")
            .field(&Self::sendPackets, "sendPackets")
            .field(&Self::receiveBytes, "receiveBytes")
            .field(&Self::receiveRate, "receiveRate")
            .field(&Self::receivePackets, "receivePackets")
            .field(&Self::peakSendRate, "peakSendRate")
            .field(&Self::peakReceiveRate, "peakReceiveRate")
            .field(&Self::poeOutputPower, "poeOutputPower")
            .field(&Self::internetConnection, "internetConnection")
            .field(&Self::poeStatus, "poeStatus")
            .field(&Self::stackLinkState, "stackLinkState")
            .field(&Self::stackNo, "stackNo");
    }
};

// "GET /VEXNA/Transfers/Switches/workState"
struct SwitchesWorkState
{
    std::vector<PortState> portStates; // in the order the device reports them
    std::string topLeftPort;           // "portNO1" when port 1 heads the upper row

    ABILEX_XML_RECORD(SwitchesWorkState, "WorkState")
    {
        s.field(&Self::portStates, "portStates", "portState").field(&Self::topLeftPort, "topLeftPort");
    }
};

// "GET /VEXNA/Transfers/Switches/workState/search/capabilities"
struct SwitchesWorkStateSearchCap
{
    int maxResults = 0; // ports per search page

    ABILEX_XML_RECORD(SwitchesWorkStateSearchCap, "WorkStateSearchCapabilities")
    {
        s.field(&Self::maxResults, "maxResults");
    }
};

// Body of "POST /VEXNA/Transfers/Switches/workState/search".
struct SwitchesWorkStateSearchCond
{
    std::string searchID;
    int maxResults = 0;
    int searchResultPosition = 0;

    ABILEX_XML_RECORD(SwitchesWorkStateSearchCond, "WorkStateSearchCond")
    {
        s.field(&Self::searchID, "searchID")
            .field(&Self::maxResults, "maxResults")
            .field(&Self::searchResultPosition, "searchResultPosition");
    }

    // The XML request body of this condition.
    std::string createXml() const { return render(); }
};

// One page of the work-state search.
struct SwitchesWorkStateSearchRes
{
    std::string searchID;
    std::string responseStatus; // "MORE" while more pages follow, else "OK" or "NO MATCH"
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<PortState> portStates;

    ABILEX_XML_RECORD(SwitchesWorkStateSearchRes, "WorkStateSearchResult")
    {
        s.field(&Self::searchID, "searchID")
            .field(&Self::responseStatus, "responseStatus")
            .field(&Self::numOfMatches, "numOfMatches")
            .field(&Self::totalMatches, "totalMatches")
            .field(&Self::portStates, "portStates", "portState");
    }
};

// ---------------------------------------------------------------- basic information
// "GET /VEXNA/Transfers/Switches/basicInfo" (without CR LF).
struct SwitchesBasicInfo
{
    std::string deviceName;
    std::string model;
    std::string serialNumber;
    std::string macAddress;
    std::string firmwareVersion;
    std::string hardwareVersion;
    int portNum = 0;

    ABILEX_XML_RECORD(SwitchesBasicInfo, "BasicInfo")
    {
        s.field(&Self::deviceName, "deviceName")
            .field(&Self::model, "model")
            .field(&Self::serialNumber, "serialNumber")
            .field(&Self::macAddress, "macAddress")
            .field(&Self::firmwareVersion, "firmwareVersion")
            .field(&Self::hardwareVersion, "hardwareVersion")
            .field(&Self::portNum, "portNum");
    }
};

struct SwitchPortInfo
{
    int portNo = 0;
    std::string portName;

    ABILEX_FIELDS(SwitchPortInfo) { s.field(&Self::portNo, "portNo").field(&Self::portName, "portName"); }
};

// "GET /VEXNA/Transfers/Switches/basicInfo" + CR LF: the same resource, also
// read for the model text and the port names.
struct CSwitchBaseInfo
{
    std::string deviceName;
    std::string model;
    std::string serialNumber;
    std::string macAddress;
    std::string firmwareVersion;
    std::string hardwareVersion;
    int portNum = 0;
    std::vector<SwitchPortInfo> portList;

    ABILEX_XML_RECORD(CSwitchBaseInfo, "BasicInfo")
    {
        s.field(&Self::deviceName, "deviceName")
            .field(&Self::model, "model")
            .field(&Self::serialNumber, "serialNumber")
            .field(&Self::macAddress, "macAddress")
            .field(&Self::firmwareVersion, "firmwareVersion")
            .field(&Self::hardwareVersion, "hardwareVersion")
            .field(&Self::portNum, "portNum")
            .field(&Self::portList, "portList", "port");
    }
};

// ---------------------------------------------------------------- fiber converter
// "GET /VEXNA/Transfers/FiberConvert/slot?format=json"
struct FiberConvertSlot
{
    int slotNo = 0;
    std::string receiverIpAddress;
    std::string receiverSerialNumber;
    std::string transmitterIpAddress;
    std::string transmitterSerialNumber;
    std::string senderName;

    ABILEX_FIELDS(FiberConvertSlot)
    {
        s.field(&Self::slotNo, "slotNo")
            .field(&Self::receiverIpAddress, "receiverIpAddress")
            .field(&Self::receiverSerialNumber, "receiverSerialNumber")
            .field(&Self::transmitterIpAddress, "transmitterIpAddress")
            .field(&Self::transmitterSerialNumber, "transmitterSerialNumber")
            .field(&Self::senderName, "senderName");
    }
};

struct FiberConvertSlotList
{
    std::vector<FiberConvertSlot> slotList;

    ABILEX_JSON_RECORD(FiberConvertSlotList) { s.field(&Self::slotList, "slotList", "slot"); }
};

// ---------------------------------------------------------------- PoE
// "GET /VEXNA/Transfers/Switches/portCfg/portPOEInfo?format=json"
struct PortPoeInfo
{
    int portNo = 0;
    bool enabled = false;
    std::string poePriority; // "low", "high", "critical"
    float maxPower = 0.0f;   // watts allowed on the port

    ABILEX_FIELDS(PortPoeInfo)
    {
        s.field(&Self::portNo, "portNo")
            .field(&Self::enabled, "enabled")
            .field(&Self::poePriority, "poePriority")
            .field(&Self::maxPower, "maxPower");
    }
};

struct PortPoeInfoList
{
    std::vector<PortPoeInfo> portList;

    ABILEX_JSON_RECORD(PortPoeInfoList) { s.field(&Self::portList, "portList", "port"); }
};

// "GET /VEXNA/Transfers/Switches/portCfg/portPOEInfo/capabilities?format=json"
struct PortPoeInfoCap
{
    int portNo = 0;
    std::vector<std::string> enabledOptions; // allowed values of the PoE switch, such as "true", "false"

    ABILEX_FIELDS(PortPoeInfoCap)
    {
        s.field(&Self::portNo, "portNo").field(&Self::enabledOptions, "enabledOptions", "option");
    }
};

struct PortPoeInfoListCap
{
    bool isSupportPoe = false; // leading flag: the device supplies PoE
    std::vector<PortPoeInfoCap> portList;

    ABILEX_JSON_RECORD(PortPoeInfoListCap)
    {
        s.field(&Self::isSupportPoe, "isSupportPoe").field(&Self::portList, "portList", "port");
    }
};

// "GET /VEXNA/System/Network/POE/server?format=json" + CR LF
struct PortPoeConfiguration
{
    bool enabled = false;
    std::string powerMode;    // "auto", "manual"
    float powerBudget = 0.0f; // watts
    float usedPower = 0.0f;   // watts
    float reservedPower = 0.0f;

    ABILEX_JSON_RECORD(PortPoeConfiguration)
    {
        s.field(&Self::enabled, "enabled")
            .field(&Self::powerMode, "powerMode")
            .field(&Self::powerBudget, "powerBudget")
            .field(&Self::usedPower, "usedPower")
            .field(&Self::reservedPower, "reservedPower");
    }
};

// ---------------------------------------------------------------- chassis slots
// "GET /VEXNA/Transfers/Switches/slotInfo?format=json" + CR LF
struct SwitchSlotInfo
{
    unsigned int slotNo = 0;
    unsigned int groupNo = 0; // stack member number
    std::string boardType;    // "mainBoard" or "interfaceBoard"
    bool boardInserted = false;
    std::string state; // "on", "off", "conflict", "suspend"
    std::string info;  // descriptive text
    std::string remark;
    std::string role; // "master" or empty

    ABILEX_FIELDS(SwitchSlotInfo)
    {
        s.field(&Self::slotNo, "slotNo")
            .field(&Self::groupNo, "groupNo")
            .field(&Self::boardType, "boardType")
            .field(&Self::boardInserted, "boardInserted")
            .field(&Self::state, "state")
            .field(&Self::info, "info")
            .field(&Self::remark, "remark")
            .field(&Self::role, "role");
    }
};

struct SwitchSlotInfolList
{
    std::vector<SwitchSlotInfo> slotInfos; // in reply order

    ABILEX_JSON_RECORD(SwitchSlotInfolList) { s.field(&Self::slotInfos, "slotInfos", "slotInfo"); }
};

// ---------------------------------------------------------------- front-panel layout
// "GET /VEXNA/Transfers/Switches/slotInfo/<slot>/panelStatus?format=json"
struct Element
{
    std::string type;      // "none", "port", "border" or "septalSpace"
    std::string mediaType; // "electrical", "optical" or empty
    int portNo = 0;
    std::string label;     // the port's caption
    std::string direction; // "up" or "down"

    ABILEX_FIELDS(Element)
    {
        s.field(&Self::type, "type")
            .field(&Self::mediaType, "mediaType")
            .field(&Self::portNo, "portNo")
            .field(&Self::label, "label")
            .field(&Self::direction, "direction");
    }
};

// One slot's (or stack member's) layout: elements run column after column,
// element i in column i / rowNum and row i % rowNum.
struct Panel
{
    int slotNo = 0;
    int groupNo = 0;
    int rowNum = 0;
    int colNum = 0;
    std::vector<Element> elements;
    int portInset = 0; // pixels

    ABILEX_FIELDS(Panel)
    {
        s.field(&Self::slotNo, "slotNo")
            .field(&Self::groupNo, "groupNo")
            .field(&Self::rowNum, "rowNum")
            .field(&Self::colNum, "colNum")
            .field(&Self::elements, "elements", "element")
            .field(&Self::portInset, "portInset");
    }
};

struct PanelStatus
{
    int panelWidth = 0;
    int panelHeight = 0;
    std::vector<Panel> panelList;

    ABILEX_JSON_RECORD(PanelStatus)
    {
        s.field(&Self::panelWidth, "panelWidth")
            .field(&Self::panelHeight, "panelHeight")
            .field(&Self::panelList, "panelList", "panel");
    }
};

// ---------------------------------------------------------------- routers
// "GET /VEXNA/Transfers/Routers/deviceInfo?format=json" + CR LF
struct TerminalInfo
{
    std::string deviceName;
    std::string ipAddress;
    std::string macAddress;
    std::string interfaceName;
    int onlineTime = 0; // seconds

    ABILEX_FIELDS(TerminalInfo)
    {
        s.field(&Self::deviceName, "deviceName")
            .field(&Self::ipAddress, "ipAddress")
            .field(&Self::macAddress, "macAddress")
            .field(&Self::interfaceName, "interfaceName")
            .field(&Self::onlineTime, "onlineTime");
    }
};

struct TerminalInfoList
{
    std::vector<TerminalInfo> terminalInfoList;

    ABILEX_JSON_RECORD(TerminalInfoList) { s.field(&Self::terminalInfoList, "terminalInfoList", "terminalInfo"); }
};

// "GET /VEXNA/System/Network/PPPoE/status"
struct PPPoEStatus
{
    std::string id;             // WAN port number as decimal text
    std::string connectStatus;  // "connected" when online
    std::string networkingMode; // "DialUpInternet", "dynamicIP", "staticIP", "bridgeMode"
    std::string ipAddress;
    std::string subnetMask;
    std::string gateway;
    std::string primaryDNS;
    std::string secondaryDNS;
    float upRate = 0.0f;   // kilobits per second
    float downRate = 0.0f; // kilobits per second

    ABILEX_FIELDS(PPPoEStatus)
    {
        s.field(&Self::id, "id")
            .field(&Self::connectStatus, "connectStatus")
            .field(&Self::networkingMode, "networkingMode")
            .field(&Self::ipAddress, "ipAddress")
            .field(&Self::subnetMask, "subnetMask")
            .field(&Self::gateway, "gateway")
            .field(&Self::primaryDNS, "primaryDNS")
            .field(&Self::secondaryDNS, "secondaryDNS")
            .field(&Self::upRate, "upRate")
            .field(&Self::downRate, "downRate");
    }
};

struct PPPoEStatusList
{
    std::vector<PPPoEStatus> pppoeStatusList;

    ABILEX_XML_RECORD(PPPoEStatusList, "PPPoEStatusList")
    {
        s.field(&Self::pppoeStatusList, "pppoeStatusList", "pppoeStatus");
    }
};

// ---------------------------------------------------------------- bridge region
// "GET|PUT /VEXNA/System/Network/wirelessServer/Region"
struct CBridgeRegion
{
    int region = 0; // region code

    ABILEX_XML_RECORD(CBridgeRegion, "Region") { s.field(&Self::region, "region"); }

    // The XML request body that sets this region.
    std::string createXml() const { return render(); }
};

// The device's answer to a setting: a status document.
struct CBridgeRegionRes
{
    std::string requestURL;
    int statusCode = 0;        // 1 OK
    std::string statusString;  // "OK" or an error word
    std::string subStatusCode; // "ok" or an error word

    ABILEX_XML_RECORD(CBridgeRegionRes, "ResponseStatus")
    {
        s.field(&Self::requestURL, "requestURL")
            .field(&Self::statusCode, "statusCode")
            .field(&Self::statusString, "statusString")
            .field(&Self::subStatusCode, "subStatusCode");
    }
};

// "GET /VEXNA/System/Network/wirelessServer/RegionCapabilities"
struct CBridgeRegionCapabilities
{
    std::vector<int> regionList; // region codes the bridge offers

    ABILEX_XML_RECORD(CBridgeRegionCapabilities, "RegionCapabilities")
    {
        s.field(&Self::regionList, "regionList", "region");
    }
};

} // namespace Abilex
