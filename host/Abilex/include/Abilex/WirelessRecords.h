#pragma once

// Reply records and search conditions of the wireless queries (access
// points, controllers, bridges). Same conventions as SwitchRecords.h.

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "Abilex/RecordEngine.h"

namespace Abilex {

// ---------------------------------------------------------------- radio port
// "GET /VEXNA/System/Network/interfaces/<card>/wireless" (XML). The host also
// builds it from an element node of a larger document; a null node gives the
// defaults. Unlike the other records, a read also sets the shown width text:
// the device reports one width, kept as reported and as the text to show.
struct Wireless
{
    int id = 0;
    std::string ssid;
    std::string securityMode;     // "none", "WPA2-personal" ...
    std::string workScene;        // "computerRoom", "monitorTerminal" or "centralTerminal"
    std::string wirelessMode;     // 802.11 mode text, such as "802.11ac"
    std::string channelWidth;     // as reported; empty when not reported
    std::string channelWidthText; // the width text shown (the reported width)
    std::string channelFrequency;
    int transmitPower = -1; // dBm; -1 when not reported
    int noise = -1;         // dBm; -1 when not reported
    bool antennaGainEnabled = false;
    int antennaGain = -1; // dBi; -1 when not reported

    Wireless() = default;
    explicit Wireless(const pugi::xml_node& node)
    {
        engine::readXml(node, *this);
        channelWidthText = channelWidth;
    }
    explicit Wireless(const std::string& body) { Parse(body); }
    explicit Wireless(const char* body)
        : Wireless(std::string(body ? body : ""))
    {
    }

    static const char* rootName() { return "Wireless"; }
    void Parse(const std::string& body)
    {
        engine::replaceFromXml(*this, body);
        channelWidthText = channelWidth;
    }
    std::string render() const { return engine::renderXml(*this); }

    ABILEX_FIELDS(Wireless)
    {
        s.field(&Self::id, "id")
            .field(&Self::ssid, "ssid")
            .field(&Self::securityMode, "securityMode")
            .field(&Self::workScene, "workScene")
            .field(&Self::wirelessMode, "wirelessMode")
            .field(&Self::channelWidth, "channelWidth")
            .field(&Self::channelFrequency, "channelFrequency")
            .field(&Self::transmitPower, "transmitPower")
            .field(&Self::noise, "noise")
            .field(&Self::antennaGainEnabled, "antennaGainEnabled")
            .field(&Self::antennaGain, "antennaGain");
    }
};

// "GET /VEXNA/System/Network/interfaces/<card>/wireless/transmissionList" (XML)
struct Transmission
{
    int id = 0;
    std::string macAddress;
    std::string ipAddress;
    int signalStrength = 0;   // dBm
    int noise = -1000;        // dBm; -1000 when not measured
    float sendRate = 0.0f;    // Mbps, in a reply and after the query
    float receiveRate = 0.0f; // Mbps, in a reply and after the query
    // The link throughput as the device measures it: bit/s in a reply, Mbps
    // once the VEXNA query has scaled it (the KAVRO query copies what its
    // device reports).
    float uplinkThroughput = 0.0f;
    float downlinkThroughput = 0.0f;
    float distance = -1.0f; // km; negative when not measured
    int onlineTime = 0;     // seconds

    ABILEX_FIELDS(Transmission)
    {
        s.field(&Self::id, "id")
            .field(&Self::macAddress, "macAddress")
            .field(&Self::ipAddress, "ipAddress")
            .field(&Self::signalStrength, "signalStrength")
            .field(&Self::noise, "noise")
            .field(&Self::sendRate, "sendRate")
            .field(&Self::receiveRate, "receiveRate")
            .field(&Self::uplinkThroughput, "uplinkThroughput")
            .field(&Self::downlinkThroughput, "downlinkThroughput")
            .field(&Self::distance, "distance")
            .field(&Self::onlineTime, "onlineTime");
    }
};

struct TransmissionList
{
    std::vector<Transmission> transmissionList;

    ABILEX_XML_RECORD(TransmissionList, "TransmissionList")
    {
        s.field(&Self::transmissionList, "transmissionList", "transmission");
    }
};

// ---------------------------------------------------------------- access points
// One radio of an access point.
struct rfInfo
{
    int band = 0;          // 0 the 2.4 GHz radio, 1 the first 5 GHz, 2 the second 5 GHz
    int channelWidth = 0;  // MHz
    int transmitPower = 0; // dBm
    int channel = 0;
    int interferenceLevel = 0;
    int clientCount = 0;  // terminals on the radio
    int sendUsage = 0;    // channel utilisation, percent
    int receiveUsage = 0; // channel utilisation, percent

    ABILEX_FIELDS(rfInfo)
    {
        s.field(&Self::band, "band")
            .field(&Self::channelWidth, "channelWidth")
            .field(&Self::transmitPower, "transmitPower")
            .field(&Self::channel, "channel")
            .field(&Self::interferenceLevel, "interferenceLevel")
            .field(&Self::clientCount, "clientCount")
            .field(&Self::sendUsage, "sendUsage")
            .field(&Self::receiveUsage, "receiveUsage");
    }
};

struct ApInfo
{
    std::string deviceName;
    std::string apGroupName;
    std::string model;
    std::string macAddress;
    std::string ipAddress;
    std::string serialNumber;
    std::string hardwareVersion;
    std::string softwareVersion;
    // "online", "offline", "waitUpgrade", "receiveFirmwar", "updating", "success" or "failed"
    std::string status;
    int runTime = 0; // seconds since the access point started
    int clientCount = 0;
    int cpuUsage = 0;    // percent
    int memoryUsage = 0; // percent
    std::vector<rfInfo> rfInfoList;

    ABILEX_FIELDS(ApInfo)
    {
        s.field(&Self::deviceName, "deviceName")
            .field(&Self::apGroupName, "apGroupName")
            .field(&Self::model, "model")
            .field(&Self::macAddress, "macAddress")
            .field(&Self::ipAddress, "ipAddress")
            .field(&Self::serialNumber, "serialNumber")
            .field(&Self::hardwareVersion, "hardwareVersion")
            .field(&Self::softwareVersion, "softwareVersion")
            .field(&Self::status, "status")
            .field(&Self::runTime, "runTime")
            .field(&Self::clientCount, "clientCount")
            .field(&Self::cpuUsage, "cpuUsage")
            .field(&Self::memoryUsage, "memoryUsage")
            .field(&Self::rfInfoList, "rfInfoList", "rfInfo");
    }
};

// The result of the access point search: every page's entries.
struct ApInfoList
{
    std::vector<ApInfo> apInfoList;

    ABILEX_JSON_RECORD(ApInfoList) { s.field(&Self::apInfoList, "apInfoList", "apInfo"); }
};

// Condition of one page of "POST /VEXNA/Transfers/AP/basicInfo?format=json".
struct ApInfoSearchCond
{
    std::string searchID;
    int maxResults = 0;
    int searchResultPosition = 0;

    ABILEX_JSON_RECORD(ApInfoSearchCond)
    {
        s.field(&Self::searchID, "searchID")
            .field(&Self::maxResults, "maxResults")
            .field(&Self::searchResultPosition, "searchResultPosition");
    }

    // The JSON request body of this condition.
    std::string Make() const { return render(); }
};

struct ApInfoSearchResult
{
    std::string searchID;
    std::string responseStatus; // "MORE" while more pages follow
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<ApInfo> apInfoList;

    ABILEX_JSON_RECORD(ApInfoSearchResult)
    {
        s.field(&Self::searchID, "searchID")
            .field(&Self::responseStatus, "responseStatus")
            .field(&Self::numOfMatches, "numOfMatches")
            .field(&Self::totalMatches, "totalMatches")
            .field(&Self::apInfoList, "apInfoList", "apInfo");
    }
};

// ---------------------------------------------------------------- controller terminals
struct AcTerminalInfo
{
    std::string deviceName;
    std::string apName;
    std::string ipAddress;
    std::string macAddress;
    std::string apMac;        // the access point the terminal is associated with
    int rssi = 0;             // dBm
    double receiveRate = 0.0; // Kbps
    double sendRate = 0.0;    // Kbps
    int onlineTime = 0;       // seconds
    int band = 0;             // 0 to 2
    std::string ssid;

    ABILEX_FIELDS(AcTerminalInfo)
    {
        s.field(&Self::deviceName, "deviceName")
            .field(&Self::apName, "apName")
            .field(&Self::ipAddress, "ipAddress")
            .field(&Self::macAddress, "macAddress")
            .field(&Self::apMac, "apMac")
            .field(&Self::rssi, "rssi")
            .field(&Self::receiveRate, "receiveRate")
            .field(&Self::sendRate, "sendRate")
            .field(&Self::onlineTime, "onlineTime")
            .field(&Self::band, "band")
            .field(&Self::ssid, "ssid");
    }
};

struct AcTerminalInfoList
{
    std::vector<AcTerminalInfo> terminalList;

    ABILEX_JSON_RECORD(AcTerminalInfoList) { s.field(&Self::terminalList, "terminalList", "terminal"); }
};

// Condition of one page of "POST /VEXNA/Transfers/AC/terminalInfo?format=json".
struct TerminalInfoSearchCond
{
    std::string searchID;
    int maxResults = 0;
    int searchResultPosition = 0;

    ABILEX_JSON_RECORD(TerminalInfoSearchCond)
    {
        s.field(&Self::searchID, "searchID")
            .field(&Self::maxResults, "maxResults")
            .field(&Self::searchResultPosition, "searchResultPosition");
    }

    std::string Make() const { return render(); }
};

struct TerminalInfoSearchResult
{
    std::string searchID;
    std::string responseStatus;
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<AcTerminalInfo> terminalList;

    ABILEX_JSON_RECORD(TerminalInfoSearchResult)
    {
        s.field(&Self::searchID, "searchID")
            .field(&Self::responseStatus, "responseStatus")
            .field(&Self::numOfMatches, "numOfMatches")
            .field(&Self::totalMatches, "totalMatches")
            .field(&Self::terminalList, "terminalList", "terminal");
    }
};

// ---------------------------------------------------------------- AP groups
// One SSID of an AP group on one band.
struct APGroupBssParaCfg
{
    int ssidId = 0; // the same number on every band of one SSID
    int band = 0;   // 0 the 2.4 GHz band, 1 the first 5 GHz, 2 the second
    bool enabled = false;
    std::string ssid;
    std::string securityMode; // "none" for an open SSID

    ABILEX_FIELDS(APGroupBssParaCfg)
    {
        s.field(&Self::ssidId, "ssidId")
            .field(&Self::band, "band")
            .field(&Self::enabled, "enabled")
            .field(&Self::ssid, "ssid")
            .field(&Self::securityMode, "securityMode");
    }
};

struct APGroupBSS
{
    int apGroupId = 0;
    std::string apGroupName;
    std::vector<APGroupBssParaCfg> bssParaCfgList;

    ABILEX_FIELDS(APGroupBSS)
    {
        s.field(&Self::apGroupId, "apGroupId")
            .field(&Self::apGroupName, "apGroupName")
            .field(&Self::bssParaCfgList, "bssParaCfgList", "bssParaCfg");
    }
};

// "GET /VEXNA/System/Network/interfaces/bssParaCfg/APGroup?format=json", and
// the result of the AP group search.
struct APGroupBSSList
{
    std::vector<APGroupBSS> apGroupList;

    ABILEX_JSON_RECORD(APGroupBSSList) { s.field(&Self::apGroupList, "apGroupList", "apGroup"); }
};

// Condition of one page of
// "POST /VEXNA/System/Network/interfaces/bssParaCfg/SearchAPGroup?format=json".
struct APGroupBssSearchCond
{
    std::string searchID;
    int maxResults = 0;
    int searchResultPosition = 0;

    ABILEX_JSON_RECORD(APGroupBssSearchCond)
    {
        s.field(&Self::searchID, "searchID")
            .field(&Self::maxResults, "maxResults")
            .field(&Self::searchResultPosition, "searchResultPosition");
    }

    std::string Make() const { return render(); }
};

struct APGroupBssSearchResult
{
    std::string searchID;
    std::string responseStatus;
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<APGroupBSS> apGroupList;

    ABILEX_JSON_RECORD(APGroupBssSearchResult)
    {
        s.field(&Self::searchID, "searchID")
            .field(&Self::responseStatus, "responseStatus")
            .field(&Self::numOfMatches, "numOfMatches")
            .field(&Self::totalMatches, "totalMatches")
            .field(&Self::apGroupList, "apGroupList", "apGroup");
    }
};

// "GET /VEXNA/Transfers/AC/APGroup?format=json"
struct APGroupInfo
{
    int apGroupId = 0;
    std::string apGroupName;
    int apCount = 0;
    std::string description;

    ABILEX_FIELDS(APGroupInfo)
    {
        s.field(&Self::apGroupId, "apGroupId")
            .field(&Self::apGroupName, "apGroupName")
            .field(&Self::apCount, "apCount")
            .field(&Self::description, "description");
    }
};

struct APGroupInfoList
{
    std::vector<APGroupInfo> apGroupList;

    ABILEX_JSON_RECORD(APGroupInfoList) { s.field(&Self::apGroupList, "apGroupList", "apGroup"); }
};

// "GET /VEXNA/Transfers/AC/capabilities?format=json"
struct AcCapabilities
{
    bool isSupportAPGroupSearch = false; // the controller answers the paged AP group search
    bool isSupportTerminalSearch = false;
    int maxAPNum = 0;

    ABILEX_JSON_RECORD(AcCapabilities)
    {
        s.field(&Self::isSupportAPGroupSearch, "isSupportAPGroupSearch")
            .field(&Self::isSupportTerminalSearch, "isSupportTerminalSearch")
            .field(&Self::maxAPNum, "maxAPNum");
    }
};

// ---------------------------------------------------------------- stand-alone access point
// "GET /VEXNA/Transfers/AP/bssClientInfo?format=json"
struct BssClient
{
    std::string deviceName;
    std::string hostName;
    std::string ipAddress;
    std::string macAddress;
    int rssi = 0;             // dBm
    double receiveRate = 0.0; // Kbps
    double sendRate = 0.0;    // Kbps
    int onlineTime = 0;       // seconds

    ABILEX_FIELDS(BssClient)
    {
        s.field(&Self::deviceName, "deviceName")
            .field(&Self::hostName, "hostName")
            .field(&Self::ipAddress, "ipAddress")
            .field(&Self::macAddress, "macAddress")
            .field(&Self::rssi, "rssi")
            .field(&Self::receiveRate, "receiveRate")
            .field(&Self::sendRate, "sendRate")
            .field(&Self::onlineTime, "onlineTime");
    }
};

struct BssClientInfo
{
    int bssId = 0;
    std::string ssid;
    int band = 0; // 0 or 1
    std::string bssid;
    std::vector<BssClient> clientList;

    ABILEX_FIELDS(BssClientInfo)
    {
        s.field(&Self::bssId, "bssId")
            .field(&Self::ssid, "ssid")
            .field(&Self::band, "band")
            .field(&Self::bssid, "bssid")
            .field(&Self::clientList, "clientList", "client");
    }
};

struct BssClientInfoList
{
    std::vector<BssClientInfo> bssClientList;

    ABILEX_JSON_RECORD(BssClientInfoList) { s.field(&Self::bssClientList, "bssClientList", "bssClientInfo"); }
};

// "GET /VEXNA/System/Network/interfaces/rfParaCfg?format=json"
struct RfParaCfg
{
    int band = 0; // 0 = 2.4 GHz, 1 = 5 GHz
    bool enabled = false;
    std::string wirelessMode; // 802.11 mode code "0" to "3"
    std::string channelWidth;
    int transmitPower = 0; // dBm
    int channel = 0;       // 0 when none

    ABILEX_FIELDS(RfParaCfg)
    {
        s.field(&Self::band, "band")
            .field(&Self::enabled, "enabled")
            .field(&Self::wirelessMode, "wirelessMode")
            .field(&Self::channelWidth, "channelWidth")
            .field(&Self::transmitPower, "transmitPower")
            .field(&Self::channel, "channel");
    }
};

struct RfParaCfgList
{
    std::vector<RfParaCfg> rfParaCfgList;

    ABILEX_JSON_RECORD(RfParaCfgList) { s.field(&Self::rfParaCfgList, "rfParaCfgList", "rfParaCfg"); }
};

// "GET /VEXNA/System/Network/interfaces/bssParaCfg?format=json" and the answer
// of "POST /VEXNA/System/Network/interfaces/bssParaCfg?format=json".
struct BssParaCfgInfo
{
    int bssId = 0;
    std::string macAddress;
    int band = 0; // 0 or 1
    bool enabled = false;
    std::string ssid;
    bool ssidHidden = false;
    int maxClients = 0;
    std::string securityMode; // "none" for an open SSID

    ABILEX_FIELDS(BssParaCfgInfo)
    {
        s.field(&Self::bssId, "bssId")
            .field(&Self::macAddress, "macAddress")
            .field(&Self::band, "band")
            .field(&Self::enabled, "enabled")
            .field(&Self::ssid, "ssid")
            .field(&Self::ssidHidden, "ssidHidden")
            .field(&Self::maxClients, "maxClients")
            .field(&Self::securityMode, "securityMode");
    }
};

struct BssParaCfg
{
    int bssNum = 0;
    std::vector<BssParaCfgInfo> bssParaCfgInfoList;

    ABILEX_JSON_RECORD(BssParaCfg)
    {
        s.field(&Self::bssNum, "bssNum").field(&Self::bssParaCfgInfoList, "bssParaCfgInfoList", "bssParaCfgInfo");
    }
};

// Condition of "POST /VEXNA/System/Network/interfaces/bssParaCfg?format=json":
// the caller's condition text, carried whole.
struct BssParaCfgSearchCond
{
    std::string condition;

    ABILEX_JSON_RECORD(BssParaCfgSearchCond) { s.field(&Self::condition, "condition"); }

    std::string Make() const { return render(); }
};

} // namespace Abilex
