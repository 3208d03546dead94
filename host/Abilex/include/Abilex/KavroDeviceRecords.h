#pragma once

// KAVRO reply and request records of the device queries that are not
// searches: PoE power, work status (CPU, memory, run time), bridge region,
// radio configuration and the devices connected over a radio. They are JSON
// messages of the protocol framework; the keys are this library's.
//
// The framework reads numbers as int (held within the 32-bit range) or
// double. Values that the device sends as unsigned 32-bit numbers (run
// time) are held as double so that the whole unsigned range survives; the
// query layer converts them with a clamp.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace Abilex {

// ---------------------------------------------------------------- "POE" / "POEPowerCfg" / "GET"
namespace POE {
namespace POEPowerCfg {

struct PowerData : protocol::ReturnRecord<PowerData>
{
    double usedPower = 0.0;            // watts in use
    double totalPower = 0.0;           // the device's PoE budget, watts
    double peakPowerInSevenDays = 0.0; // watts

    PROTOCOL_RECORD(PowerData)
    {
        s.field(&Self::usedPower, "usedPower")
            .field(&Self::totalPower, "totalPower")
            .field(&Self::peakPowerInSevenDays, "peakPowerInSevenDays");
    }
};

} // namespace POEPowerCfg
} // namespace POE

// ---------------------------------------------------------------- "SystemMaintenance" / "WorkStatus" / "GET"
namespace SystemMaintenance {
namespace WorkStatus {

struct CPU : protocol::ReturnRecord<CPU>
{
    int cpuUsage = 0; // percent

    PROTOCOL_RECORD(CPU) { s.field(&Self::cpuUsage, "cpuUsage"); }
};

struct Memory : protocol::ReturnRecord<Memory>
{
    double memoryUsed = 0.0; // MB
    double memoryFree = 0.0; // MB

    PROTOCOL_RECORD(Memory) { s.field(&Self::memoryUsed, "memoryUsed").field(&Self::memoryFree, "memoryFree"); }
};

struct CurrentDeviceTimeData : protocol::ReturnRecord<CurrentDeviceTimeData>
{
    double runTime = 0.0; // seconds since the device started (unsigned 32-bit on the device)
    std::vector<CPU> CPUList;
    std::vector<Memory> MemoryList;

    PROTOCOL_RECORD(CurrentDeviceTimeData)
    {
        s.field(&Self::runTime, "runTime").field(&Self::CPUList, "CPUList").field(&Self::MemoryList, "MemoryList");
    }
};

} // namespace WorkStatus
} // namespace SystemMaintenance

// ---------------------------------------------------------------- "WIFIMgr" / "WiFiRegionParams"
namespace DynamicCapability {
namespace BridgeRegion {

// The "props" section of the region operation's capability: the regions the
// bridge offers.
struct BridgeRegionCapabilityData : protocol::ReturnRecord<BridgeRegionCapabilityData>
{
    std::vector<int> regionList;

    PROTOCOL_RECORD(BridgeRegionCapabilityData) { s.field(&Self::regionList, "regionList"); }
};

// The region setting, read ("GET") and written ("SET").
struct BridgeRegionData : protocol::ReturnRecord<BridgeRegionData>
{
    int region = 0;

    PROTOCOL_RECORD(BridgeRegionData) { s.field(&Self::region, "region"); }
};

} // namespace BridgeRegion
} // namespace DynamicCapability

namespace WIFIMgr {

// ---------------------------------------------------------------- "WIFIMgr" / "WirelessConfigList" / "GET"
namespace WirelessConfigList {

struct WirelessConfig : protocol::ReturnRecord<WirelessConfig>
{
    int networkCardID = 0;
    int id = 0;
    std::string role;             // "computerRoom", "monitorTerminal", "centralTerminal"
    std::string wirelessStandard; // "BGN11", "AGN11", "AC11"
    std::string SSID;             // in the local code page
    std::string securityMode;     // "none", "WPA2-personal" ...
    std::string channelWidth;
    std::string channelFrequency;
    int transmitPower = -1; // dBm; all bits set when none

    PROTOCOL_RECORD(WirelessConfig)
    {
        s.field(&Self::networkCardID, "networkCardID")
            .field(&Self::id, "id")
            .field(&Self::role, "role")
            .field(&Self::wirelessStandard, "wirelessStandard")
            .field(&Self::SSID, "SSID")
            .field(&Self::securityMode, "securityMode")
            .field(&Self::channelWidth, "channelWidth")
            .field(&Self::channelFrequency, "channelFrequency")
            .field(&Self::transmitPower, "transmitPower");
    }
};

struct WirelessConfigListData : protocol::ReturnRecord<WirelessConfigListData>
{
    std::vector<WirelessConfig> configList;

    PROTOCOL_RECORD(WirelessConfigListData) { s.field(&Self::configList, "WirelessConfigList"); }
};

} // namespace WirelessConfigList

// ------------------------------------------------------------ "WIFIMgr" / "GetWiFiTransmissionStatusList" / "OPERATE"
namespace GetWiFiTransmissionStatusList {

// The request body: which radio.
struct NetworkCardIDData : protocol::ReturnRecord<NetworkCardIDData>
{
    int networkCardID = 0;

    PROTOCOL_RECORD(NetworkCardIDData) { s.field(&Self::networkCardID, "networkCardID"); }
};

// One device connected over the radio.
struct WiFiTransmissionStatus : protocol::ReturnRecord<WiFiTransmissionStatus>
{
    int id = 0;
    std::string MACAddress;
    std::string ipAddress;
    int signalStrength = 0;   // dBm
    int noise = -1000;        // dBm; -1000 when not measured
    double sendRate = 0.0;    // Mbps
    double receiveRate = 0.0; // Mbps
    double uplinkThroughput = 0.0;
    double downlinkThroughput = 0.0;
    double onlineDuration = 0.0; // seconds
    double distance = -1.0;      // km; negative when not measured

    PROTOCOL_RECORD(WiFiTransmissionStatus)
    {
        s.field(&Self::id, "id")
            .field(&Self::MACAddress, "MACAddress")
            .field(&Self::ipAddress, "ipAddress")
            .field(&Self::signalStrength, "signalStrength")
            .field(&Self::noise, "noise")
            .field(&Self::sendRate, "sendRate")
            .field(&Self::receiveRate, "receiveRate")
            .field(&Self::uplinkThroughput, "uplinkThroughput")
            .field(&Self::downlinkThroughput, "downlinkThroughput")
            .field(&Self::onlineDuration, "onlineDuration")
            .field(&Self::distance, "distance");
    }
};

struct WiFiTransmissionStatusList : protocol::ReturnRecord<WiFiTransmissionStatusList>
{
    std::vector<WiFiTransmissionStatus> statusList;

    PROTOCOL_RECORD(WiFiTransmissionStatusList) { s.field(&Self::statusList, "WiFiTransmissionStatusList"); }
};

} // namespace GetWiFiTransmissionStatusList
} // namespace WIFIMgr

} // namespace Abilex
