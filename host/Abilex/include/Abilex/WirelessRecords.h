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
// defaults.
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
    int transmitPower = -1;       // dBm; -1 when not reported
    int noise = -1;               // dBm; -1 when not reported
    bool antennaGainEnabled = false;
    int antennaGain = -1;         // dBi; -1 when not reported

    Wireless() = default;
    explicit Wireless(const pugi::xml_node& node);
    explicit Wireless(const std::string& body) { Parse(body); }
    explicit Wireless(const char* body) : Wireless(std::string(body ? body : "")) {}

    static const char* rootName();
    void Parse(const std::string& body);
    std::string render() const;
    ABILEX_ELEMENT(Wireless);
};

// "GET /VEXNA/System/Network/interfaces/<card>/wireless/transmissionList" (XML)
struct Transmission
{
    int id = 0;
    std::string macAddress;
    std::string ipAddress;
    int signalStrength = 0;  // dBm
    int noise = -1000;       // dBm; -1000 when not measured
    float sendRate = 0.0f;   // Mbps
    float receiveRate = 0.0f; // Mbps
    // The link throughput as the device measures it: bit/s in a reply, Mbps
    // once the query layer has scaled it.
    float uplinkThroughput = 0.0f;
    float downlinkThroughput = 0.0f;
    float distance = -1.0f;  // km; negative when not measured
    int onlineTime = 0;      // seconds

    ABILEX_ELEMENT(Transmission);
};

struct TransmissionList
{
    std::vector<Transmission> transmissionList;

    ABILEX_XML_RECORD(TransmissionList);
};

// ---------------------------------------------------------------- access points
// One radio of an access point.
struct rfInfo
{
    int band = 0;              // 0 the 2.4 GHz radio, 1 the first 5 GHz, 2 the second 5 GHz
    int channelWidth = 0;      // MHz
    int transmitPower = 0;     // dBm
    int channel = 0;
    int interferenceLevel = 0;
    int clientCount = 0;       // terminals on the radio
    int sendUsage = 0;         // channel utilisation, percent
    int receiveUsage = 0;      // channel utilisation, percent

    ABILEX_ELEMENT(rfInfo);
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
    int runTime = 0;       // seconds since the access point started
    int clientCount = 0;
    int cpuUsage = 0;      // percent
    int memoryUsage = 0;   // percent
    std::vector<rfInfo> rfInfoList;

    ABILEX_ELEMENT(ApInfo);
};

// The result of the access point search: every page's entries.
struct ApInfoList
{
    std::vector<ApInfo> apInfoList;

    ABILEX_JSON_RECORD(ApInfoList);
};

// Condition of one page of "POST /VEXNA/Transfers/AP/basicInfo?format=json".
struct ApInfoSearchCond
{
    std::string searchID;
    int maxResults = 0;
    int searchResultPosition = 0;

    ABILEX_JSON_RECORD(ApInfoSearchCond);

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

    ABILEX_JSON_RECORD(ApInfoSearchResult);
};

// ---------------------------------------------------------------- controller terminals
struct AcTerminalInfo
{
    std::string deviceName;
    std::string apName;
    std::string ipAddress;
    std::string macAddress;
    std::string apMac;         // the access point the terminal is associated with
    int rssi = 0;              // dBm
    double receiveRate = 0.0;  // Kbps
    double sendRate = 0.0;     // Kbps
    int onlineTime = 0;        // seconds
    int band = 0;              // 0 to 2
    std::string ssid;

    ABILEX_ELEMENT(AcTerminalInfo);
};

struct AcTerminalInfoList
{
    std::vector<AcTerminalInfo> terminalList;

    ABILEX_JSON_RECORD(AcTerminalInfoList);
};

// Condition of one page of "POST /VEXNA/Transfers/AC/terminalInfo?format=json".
struct TerminalInfoSearchCond
{
    std::string searchID;
    int maxResults = 0;
    int searchResultPosition = 0;

    ABILEX_JSON_RECORD(TerminalInfoSearchCond);

    std::string Make() const { return render(); }
};

struct TerminalInfoSearchResult
{
    std::string searchID;
    std::string responseStatus;
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<AcTerminalInfo> terminalList;

    ABILEX_JSON_RECORD(TerminalInfoSearchResult);
};

// ---------------------------------------------------------------- AP groups
// One SSID of an AP group on one band.
struct APGroupBssParaCfg
{
    int ssidId = 0;          // the same number on every band of one SSID
    int band = 0;            // 0 the 2.4 GHz band, 1 the first 5 GHz, 2 the second
    bool enabled = false;
    std::string ssid;
    std::string securityMode; // "none" for an open SSID

    ABILEX_ELEMENT(APGroupBssParaCfg);
};

struct APGroupBSS
{
    int apGroupId = 0;
    std::string apGroupName;
    std::vector<APGroupBssParaCfg> bssParaCfgList;

    ABILEX_ELEMENT(APGroupBSS);
};

// "GET /VEXNA/System/Network/interfaces/bssParaCfg/APGroup?format=json", and
// the result of the AP group search.
struct APGroupBSSList
{
    std::vector<APGroupBSS> apGroupList;

    ABILEX_JSON_RECORD(APGroupBSSList);
};

// Condition of one page of
// "POST /VEXNA/System/Network/interfaces/bssParaCfg/SearchAPGroup?format=json".
struct APGroupBssSearchCond
{
    std::string searchID;
    int maxResults = 0;
    int searchResultPosition = 0;

    ABILEX_JSON_RECORD(APGroupBssSearchCond);

    std::string Make() const { return render(); }
};

struct APGroupBssSearchResult
{
    std::string searchID;
    std::string responseStatus;
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<APGroupBSS> apGroupList;

    ABILEX_JSON_RECORD(APGroupBssSearchResult);
};

// "GET /VEXNA/Transfers/AC/APGroup?format=json"
struct APGroupInfo
{
    int apGroupId = 0;
    std::string apGroupName;
    int apCount = 0;
    std::string description;

    ABILEX_ELEMENT(APGroupInfo);
};

struct APGroupInfoList
{
    std::vector<APGroupInfo> apGroupList;

    ABILEX_JSON_RECORD(APGroupInfoList);
};

// "GET /VEXNA/Transfers/AC/capabilities?format=json"
struct AcCapabilities
{
    bool isSupportAPGroupSearch = false; // the controller answers the paged AP group search
    bool isSupportTerminalSearch = false;
    int maxAPNum = 0;

    ABILEX_JSON_RECORD(AcCapabilities);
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

    ABILEX_ELEMENT(BssClient);
};

struct BssClientInfo
{
    int bssId = 0;
    std::string ssid;
    int band = 0; // 0 or 1
    std::string bssid;
    std::vector<BssClient> clientList;

    ABILEX_ELEMENT(BssClientInfo);
};

struct BssClientInfoList
{
    std::vector<BssClientInfo> bssClientList;

    ABILEX_JSON_RECORD(BssClientInfoList);
};

// "GET /VEXNA/System/Network/interfaces/rfParaCfg?format=json"
struct RfParaCfg
{
    int band = 0;             // 0 = 2.4 GHz, 1 = 5 GHz
    bool enabled = false;
    std::string wirelessMode; // 802.11 mode code "0" to "3"
    std::string channelWidth;
    int transmitPower = 0;    // dBm
    int channel = 0;          // 0 when none

    ABILEX_ELEMENT(RfParaCfg);
};

struct RfParaCfgList
{
    std::vector<RfParaCfg> rfParaCfgList;

    ABILEX_JSON_RECORD(RfParaCfgList);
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

    ABILEX_ELEMENT(BssParaCfgInfo);
};

struct BssParaCfg
{
    int bssNum = 0;
    std::vector<BssParaCfgInfo> bssParaCfgInfoList;

    ABILEX_JSON_RECORD(BssParaCfg);
};

// Condition of "POST /VEXNA/System/Network/interfaces/bssParaCfg?format=json":
// the caller's condition text, carried whole.
struct BssParaCfgSearchCond
{
    std::string condition;

    ABILEX_JSON_RECORD(BssParaCfgSearchCond);

    std::string Make() const { return render(); }
};

} // namespace Abilex
