#pragma once

// KAVRO records of the port, statistics, PoE and panel searches and of the
// board-slot list: the search conditions that are sent, one page of each
// search's reply and its matches. JSON messages of the protocol framework;
// the keys are this library's. The PoE search's reply and match records are
// in KavroRecords.h.
//
// A condition starts at position 1; a reply says "MORE" in its status text
// while more pages follow, and its match count is the number of matches in
// that page.

#include <string>
#include <vector>

#include "Abilex/KavroRecords.h"
#include "Protocol/JSONStruct/JSONField.h"

namespace Abilex {

// One page of a search whose results stand under "MatchList".
template <class Match>
struct MatchListPage : protocol::ReturnRecord<MatchListPage<Match>>
{
    std::string responseStatusStrg; // "MORE" while more pages follow
    int numOfMatches = 0;
    std::vector<Match> MatchList;

    PROTOCOL_RECORD(MatchListPage)
    {
        s.field(&Self::responseStatusStrg, "responseStatusStrg")
            .field(&Self::numOfMatches, "numOfMatches")
            .field(&Self::MatchList, "MatchList");
    }
};

// ---------------------------------------------------------------- "PortMgr" / "SearchPortStatus" / "OPERATE"
namespace PortMgr {
namespace SearchPortStatus {

struct SearchIDData : protocol::ReturnRecord<SearchIDData>
{
    std::string searchID;
    int maxResults = 0;
    int searchResultPosition = 0;

    PROTOCOL_RECORD(SearchIDData)
    {
        s.field(&Self::searchID, "searchID")
            .field(&Self::maxResults, "maxResults")
            .field(&Self::searchResultPosition, "searchResultPosition");
    }
};

// The work state of one port, in codes.
struct MatchRes : protocol::ReturnRecord<MatchRes>
{
    int portNo = 0;
    std::string portName;
    int portKind = 0; // 1: an interface that is no front port
    int portFlag = 0;
    int linkStatus = 0;          // non-zero: link up
    int mediaType = 0;           // 0, 3 electrical; 1, 4, 5 optical; 2 wireless
    int internetStatus = 0;      // non-zero: carries the device's internet link
    int speed = 0;               // 0 auto, 1 10M, 2 40M, 3 100M, 4 1000M, 5 10G, 6 25G, 7 40G, 8 100G
    int duplex = 0;              // 0 half, 1 full, 3 auto
    int flowControl = 0;         // 1: on
    double poeOutputPower = 0.0; // watts
    int poeStatus = 0;
    int stackLinkState = -1;       // negative: no stack port; 1: stack link up
    double stackNo = 4294967295.0; // unsigned 32-bit on the device; all ones: no stack

    PROTOCOL_RECORD(MatchRes)
    {
        s.field(&Self::portNo, "portNo")
            .field(&Self::portName, "portName")
            .field(&Self::portKind, "portKind")
            .field(&Self::portFlag, "portFlag")
            .field(&Self::linkStatus, "linkStatus")
            .field(&Self::mediaType, "mediaType")
            .field(&Self::internetStatus, "internetStatus")
            .field(&Self::speed, "speed")
            .field(&Self::duplex, "duplex")
            .field(&Self::flowControl, "flowControl")
            .field(&Self::poeOutputPower, "poeOutputPower")
            .field(&Self::poeStatus, "poeStatus")
            .field(&Self::stackLinkState, "stackLinkState")
            .field(&Self::stackNo, "stackNo");
    }
};

using ResponseStatusData = MatchListPage<MatchRes>;

} // namespace SearchPortStatus

// ---------------------------------------------------------------- "PortMgr" / "SearchPortStatistics" / "OPERATE"
namespace SearchPortStatistics {

struct SearchIDData : protocol::ReturnRecord<SearchIDData>
{
    std::string searchID;
    int searchResultPosition = 0;
    int maxResults = 0;

    PROTOCOL_RECORD(SearchIDData)
    {
        s.field(&Self::searchID, "searchID")
            .field(&Self::searchResultPosition, "searchResultPosition")
            .field(&Self::maxResults, "maxResults");
    }
};

// The counters of one port; counts as decimal texts, rates in bits per second.
struct MatchRes : protocol::ReturnRecord<MatchRes>
{
    int linkStatus = 0; // non-zero: link up
    int portNo = 0;
    std::string portName;
    std::string sendBytes;
    double sendRate = 0.0;
    std::string sendPackets;
    double peakSendRate = 0.0; // peak of the last seven days
    std::string receiveBytes;
    double receiveRate = 0.0;
    std::string receivePackets;
    double peakReceiveRate = 0.0; // peak of the last seven days

    PROTOCOL_RECORD(MatchRes)
    {
        s.field(&Self::linkStatus, "linkStatus")
            .field(&Self::portNo, "portNo")
            .field(&Self::portName, "portName")
            .field(&Self::sendBytes, "sendBytes")
            .field(&Self::sendRate, "sendRate")
            .field(&Self::sendPackets, "sendPackets")
            .field(&Self::peakSendRate, "peakSendRate")
            .field(&Self::receiveBytes, "receiveBytes")
            .field(&Self::receiveRate, "receiveRate")
            .field(&Self::receivePackets, "receivePackets")
            .field(&Self::peakReceiveRate, "peakReceiveRate");
    }
};

using ResponseStatusData = MatchListPage<MatchRes>;

} // namespace SearchPortStatistics

// ---------------------------------------------------------------- "PortMgr" / "SearchSlotPanelStatus" / "OPERATE"
namespace SearchSlotPanelStatus {

struct SearchIDData : protocol::ReturnRecord<SearchIDData>
{
    std::string searchID;
    int searchResultPosition = 0;
    int maxResults = 0;
    double slotNo = 0.0; // unsigned 32-bit on the device

    PROTOCOL_RECORD(SearchIDData)
    {
        s.field(&Self::searchID, "searchID")
            .field(&Self::searchResultPosition, "searchResultPosition")
            .field(&Self::maxResults, "maxResults")
            .field(&Self::slotNo, "slotNo");
    }
};

// One cell of a layout grid.
struct Ele : protocol::ReturnRecord<Ele>
{
    int type = 0;      // 0 none, 1 border, 2 septal space, 3 port
    int mediaType = 0; // 0 electrical, 1 optical
    int portNo = 0;
    std::string label;
    std::string direction; // "up" or "down"

    PROTOCOL_RECORD(Ele)
    {
        s.field(&Self::type, "type")
            .field(&Self::mediaType, "mediaType")
            .field(&Self::portNo, "portNo")
            .field(&Self::label, "label")
            .field(&Self::direction, "direction");
    }
};

// A grid of cells, column after column.
struct Grid : protocol::ReturnRecord<Grid>
{
    int rowNum = 0;
    int colNum = 0;
    std::vector<Ele> EleList;
    int portInset = 0;

    PROTOCOL_RECORD(Grid)
    {
        s.field(&Self::rowNum, "rowNum")
            .field(&Self::colNum, "colNum")
            .field(&Self::EleList, "EleList")
            .field(&Self::portInset, "portInset");
    }
};

// The layouts of one slot of one stack member.
struct MatchRes : protocol::ReturnRecord<MatchRes>
{
    int slotNo = 0;
    int groupNo = 0;
    int panelWidth = 0;
    int panelHeight = 0;
    std::vector<Grid> GridList;

    PROTOCOL_RECORD(MatchRes)
    {
        s.field(&Self::slotNo, "slotNo")
            .field(&Self::groupNo, "groupNo")
            .field(&Self::panelWidth, "panelWidth")
            .field(&Self::panelHeight, "panelHeight")
            .field(&Self::GridList, "GridList");
    }
};

using ResponseStatusData = MatchListPage<MatchRes>;

// ---------------------------------------------------------------- "PortMgr" / "GetSlotInfo" / "OPERATE"
// One board slot (of one stack member).
struct SwitchSlotInfo : protocol::ReturnRecord<SwitchSlotInfo>
{
    int slotNo = 0;
    int groupNo = 0;
    std::string state; // "on", "off", "conflict", "suspend"
    std::string info;
    std::string remark;
    std::string role; // "master" or empty

    PROTOCOL_RECORD(SwitchSlotInfo)
    {
        s.field(&Self::slotNo, "slotNo")
            .field(&Self::groupNo, "groupNo")
            .field(&Self::state, "state")
            .field(&Self::info, "info")
            .field(&Self::remark, "remark")
            .field(&Self::role, "role");
    }
};

struct SwitchSlotInfolList : protocol::ReturnRecord<SwitchSlotInfolList>
{
    std::string responseStatusStrg; // "MORE" when the device has more to tell
    std::vector<SwitchSlotInfo> SlotInfoList;

    PROTOCOL_RECORD(SwitchSlotInfolList)
    {
        s.field(&Self::responseStatusStrg, "responseStatusStrg").field(&Self::SlotInfoList, "SlotInfoList");
    }
};

} // namespace SearchSlotPanelStatus
} // namespace PortMgr

// ---------------------------------------------------------------- "POE" / "SearchPortPoeInfo" / "OPERATE"
namespace POE {
namespace SearchPortPoeInfo {

struct SearchIDData : protocol::ReturnRecord<SearchIDData>
{
    std::string searchID;
    int maxResults = 0;
    int searchResultPosition = 0;

    PROTOCOL_RECORD(SearchIDData)
    {
        s.field(&Self::searchID, "searchID")
            .field(&Self::maxResults, "maxResults")
            .field(&Self::searchResultPosition, "searchResultPosition");
    }
};

} // namespace SearchPortPoeInfo
} // namespace POE

// The "input" of the PoE search's capability: how many results one page
// may ask for.
namespace Ability {
namespace POE {
namespace SearchPortPoeInfo {

struct TypeData : protocol::ReturnRecord<TypeData>
{
    int maxResults = 0;

    PROTOCOL_RECORD(TypeData) { s.field(&Self::maxResults, "maxResults"); }
};

} // namespace SearchPortPoeInfo
} // namespace POE
} // namespace Ability

} // namespace Abilex
