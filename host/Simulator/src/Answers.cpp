// What a simulated device answers each VEXNA request line with.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "Simulator/Simulator.h"
#include "Traffic.h"

namespace simulator {

namespace {

const char kCrLf[] = "\r\n";

bool endsWith(const std::string& s, const char* suffix)
{
    // The length test comes first because s.size() - n would wrap around for a text shorter than
    // the suffix.
    const std::size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

bool startsWith(const std::string& s, const char* prefix)
{
    const std::size_t n = std::strlen(prefix);
    return s.size() >= n && s.compare(0, n, prefix) == 0;
}

bool isJsonPath(const std::string& line)
{
    // The closing CR LF is cut off first, so a path ending in "?format=json" counts as JSON with
    // or without it.
    const std::string path = endsWith(line, kCrLf) ? line.substr(0, line.size() - 2) : line;
    return endsWith(path, "?format=json");
}

// The status document a device answers with when it refuses or lacks a
// resource, or confirms a setting.
std::string statusDocument(const std::string& line, int code, const char* status, const char* subStatus)
{
    Abilex::CBridgeRegionRes doc;
    // The URL is what follows the first blank: "GET /VEXNA/System/status" gives
    // "/VEXNA/System/status". A line without a blank is used whole.
    const std::size_t blank = line.find(' ');
    std::string url = blank == std::string::npos ? line : line.substr(blank + 1);
    if (endsWith(url, kCrLf))
        url.resize(url.size() - 2);
    doc.requestURL = url;
    doc.statusCode = code;
    doc.statusString = status;
    doc.subStatusCode = subStatus;
    if (isJsonPath(line))
        return Abilex::engine::renderJson(doc);
    return doc.render();
}

std::string notSupported(const std::string& line)
{
    return statusDocument(line, 4, "Invalid Operation", "notSupport");
}

// The handlers that check their request body answer with this before parsing it, so a malformed
// body changes nothing in the profile.
std::string badBody(const std::string& line)
{
    return statusDocument(line, 5, "Invalid Format", "badParameters");
}

// One page of a search over `all`. `base` is the position of the first
// entry (0 or 1); a page size outside 1..`cap` is taken as `cap`.
template <class Item, class Result>
void fillPage(const std::vector<Item>& all, int position, int maxResults, int base, int cap,
              const std::string& searchID, Result& page, std::vector<Item>& pageItems)
{
    page.searchID = searchID;
    // With a cap of 100, asking for 0, -1 or 500 entries gives a page of 100, while asking for 30
    // gives 30.
    const int size = (maxResults <= 0 || maxResults > cap) ? cap : maxResults;
    // Widening to long long keeps the subtraction from overflowing at the smallest int. A position
    // below the base is moved to the first entry, so with base 1 the positions 0 and 1 give the
    // same page.
    long long start = static_cast<long long>(position) - base;
    if (start < 0)
        start = 0;
    page.totalMatches = static_cast<int>(all.size());
    // Covers an empty list as well as a position past the end. The total is already set, so the
    // client still learns how many entries exist.
    if (start >= static_cast<long long>(all.size())) {
        page.responseStatus = "NO MATCH";
        page.numOfMatches = 0;
        return;
    }
    const std::size_t first = static_cast<std::size_t>(start);
    // Example: 120 entries, position 51, base 1 and a page size of 50 give first 50 and end 100,
    // so 50 entries are copied and the status is MORE. Position 101 then gives first 100 and end
    // 120: 20 entries and OK.
    const std::size_t end = std::min(all.size(), first + static_cast<std::size_t>(size));
    pageItems.assign(all.begin() + static_cast<std::ptrdiff_t>(first), all.begin() + static_cast<std::ptrdiff_t>(end));
    page.numOfMatches = static_cast<int>(end - first);
    page.responseStatus = end < all.size() ? "MORE" : "OK";
}

template <class T>
std::string renderJsonOf(const T& record)
{
    return Abilex::engine::renderJson(record);
}

// Lines built from a fixed beginning, an argument and a fixed end.
bool splitPath(const std::string& line, const char* head, const char* tail, std::string& argument)
{
    if (!startsWith(line, head) || !endsWith(line, tail))
        return false;
    const std::size_t h = std::strlen(head), t = std::strlen(tail);
    // Head and tail can match through the same character: "/interfaces/wireless" satisfies both
    // "/interfaces/" and "/wireless" with one slash. Without this test the length passed to
    // substr() would wrap around to a huge number.
    if (line.size() < h + t)
        return false;
    argument = line.substr(h, line.size() - h - t);
    return true;
}

bool isDecimal(const std::string& s)
{
    // Nine digits are at most 999999999, which fits a 32-bit int, so the atoi() in answerVexna()
    // cannot overflow. Signs, blanks and the empty text are refused.
    return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// After a complete read the ports with link have carried another second of
// traffic.
void addTraffic(Abilex::SwitchesWorkState& state)
{
    for (Abilex::PortState& port : state.portStates) {
        if (port.linkStatus != "connected")
            continue;
        addTrafficSecond(port.sendBytes, port.sendPackets, std::strtod(port.sendRate.c_str(), nullptr));
        addTrafficSecond(port.receiveBytes, port.receivePackets, std::strtod(port.receiveRate.c_str(), nullptr));
    }
}

} // namespace

// Looks for the whole request line among the fixed lines first, then tries the forms that carry a
// card identifier or a slot number. The result tells whether the line is known, not whether the
// device has the data: a known line with an absent section still returns true, with the notSupport
// document as its body. Even reads can write to p, because reading the work state advances its
// counters, so no other thread may use the profile during the call.
bool answerVexna(DeviceProfile& p, const std::string& line, const std::string& requestBody, std::string& body)
{
    using Handler =
        std::function<bool(DeviceProfile&, const std::string& line, const std::string& in, std::string& out)>;

    // Answers a fixed line from one section, in the line's format.
    auto xmlSection = [](auto member) {
        // The member pointer is captured by value because the handler is kept in a static map that
        // outlives this call.
        return Handler([member](DeviceProfile& d, const std::string& l, const std::string&, std::string& out) {
            auto& section = d.*member;
            out = section ? section->render() : notSupported(l);
            return true;
        });
    };
    auto jsonSection = xmlSection; // JSON records render JSON themselves

    // Built once, on the first call, and shared by later calls for whatever device. This works
    // because the handlers receive the profile as a parameter instead of capturing it.
    static const std::map<std::string, Handler> fixedLines = [&] {
        std::map<std::string, Handler> m;
        // Keys must equal the request line byte for byte, including whether it ends in CR LF. This
        // one matches only with the ending, portBasic below only without it, and basicInfo is
        // entered in both spellings.
        m["GET /VEXNA/System/status\r\n"] = xmlSection(&DeviceProfile::status);
        m["GET /VEXNA/Transfers/Switches/portCfg/portBasic"] = xmlSection(&DeviceProfile::portBasic);
        m["GET /VEXNA/Transfers/Switches/portCfg/portRate"] = xmlSection(&DeviceProfile::portRate);
        m["GET /VEXNA/Transfers/Switches/workState"] = [](DeviceProfile& d, const std::string& l, const std::string&,
                                                          std::string& out) {
            if (!d.workState) {
                out = notSupported(l);
                return true;
            }
            // Rendering comes before the traffic is added, so the reply shows the counters as they
            // stood and the next read shows the increase.
            out = d.workState->render();
            addTraffic(*d.workState);
            return true;
        };
        m["GET /VEXNA/Transfers/Switches/basicInfo"] = xmlSection(&DeviceProfile::basicInfo);
        m["GET /VEXNA/Transfers/Switches/basicInfo\r\n"] = xmlSection(&DeviceProfile::basicInfo);
        m["GET /VEXNA/Transfers/Switches/workState/search/capabilities\r\n"] =
            xmlSection(&DeviceProfile::workStateSearch);
        m["GET /VEXNA/Transfers/FiberConvert/slot?format=json"] = jsonSection(&DeviceProfile::fiberSlots);
        m["GET /VEXNA/Transfers/Switches/portCfg/portPOEInfo?format=json\r\n"] = jsonSection(&DeviceProfile::poeInfo);
        m["GET /VEXNA/Transfers/Switches/portCfg/portPOEInfo/capabilities?format=json\r\n"] =
            jsonSection(&DeviceProfile::poeCapabilities);
        m["GET /VEXNA/Transfers/Switches/slotInfo?format=json\r\n"] = jsonSection(&DeviceProfile::slotInfo);
        m["GET /VEXNA/Transfers/Routers/deviceInfo?format=json\r\n"] = jsonSection(&DeviceProfile::routerTerminals);
        m["GET /VEXNA/Transfers/AP/bssClientInfo?format=json"] = jsonSection(&DeviceProfile::bssClients);
        m["GET /VEXNA/System/Network/interfaces/rfParaCfg?format=json"] = jsonSection(&DeviceProfile::rfParaCfg);
        m["GET /VEXNA/System/Network/interfaces/bssParaCfg?format=json"] = jsonSection(&DeviceProfile::bssParaCfg);
        m["GET /VEXNA/System/Network/interfaces/bssParaCfg/APGroup?format=json"] =
            jsonSection(&DeviceProfile::apGroups);
        m["GET /VEXNA/Transfers/AC/APGroup?format=json"] = jsonSection(&DeviceProfile::apGroupInfo);
        m["GET /VEXNA/System/Network/PPPoE/status"] = xmlSection(&DeviceProfile::pppoe);
        m["GET /VEXNA/System/Network/wirelessServer/Region"] = xmlSection(&DeviceProfile::region);
        m["GET /VEXNA/System/Network/wirelessServer/RegionCapabilities"] =
            xmlSection(&DeviceProfile::regionCapabilities);
        m["GET /VEXNA/Transfers/AC/capabilities?format=json"] = jsonSection(&DeviceProfile::acCapabilities);
        m["GET /VEXNA/System/Network/POE/server?format=json\r\n"] = jsonSection(&DeviceProfile::poeConfiguration);

        // Clearing the port counters: the counters restart from zero.
        m["PUT /VEXNA/Transfers/Switches/portSumClear"] = [](DeviceProfile& d, const std::string& l, const std::string&,
                                                             std::string& out) {
            if (!d.workState) {
                out = notSupported(l);
                return true;
            }
            for (Abilex::PortState& s : d.workState->portStates)
                s.sendBytes = s.sendPackets = s.receiveBytes = s.receivePackets = "0";
            out = statusDocument(l, 1, "OK", "ok");
            return true;
        };

        // Setting the region: the code must be one the bridge offers.
        m["PUT /VEXNA/System/Network/wirelessServer/Region"] = [](DeviceProfile& d, const std::string& l,
                                                                  const std::string& in, std::string& out) {
            if (!d.region) {
                out = notSupported(l);
                return true;
            }
            if (!Abilex::engine::isXmlDocument(in, Abilex::CBridgeRegion::rootName())) {
                out = badBody(l);
                return true;
            }
            const Abilex::CBridgeRegion wanted(in);
            // A profile without regionCapabilities accepts whatever region code is sent. With
            // them, a code outside the list is refused and the old region stays.
            if (d.regionCapabilities) {
                const std::vector<int>& offered = d.regionCapabilities->regionList;
                if (std::find(offered.begin(), offered.end(), wanted.region) == offered.end()) {
                    out = statusDocument(l, 4, "Invalid Content", "badParameters");
                    return true;
                }
            }
            // The parsed record replaces the whole region section, not just the code.
            d.region = wanted;
            out = statusDocument(l, 1, "OK", "ok");
            return true;
        };

        // The paged work-state search: positions from 0.
        m["POST /VEXNA/Transfers/Switches/workState/search"] = [](DeviceProfile& d, const std::string& l,
                                                                  const std::string& in, std::string& out) {
            if (!d.workState || !d.workStateSearch) {
                out = notSupported(l);
                return true;
            }
            if (!Abilex::engine::isXmlDocument(in, Abilex::SwitchesWorkStateSearchCond::rootName())) {
                out = badBody(l);
                return true;
            }
            const Abilex::SwitchesWorkStateSearchCond cond(in);
            Abilex::SwitchesWorkStateSearchRes page;
            // A zero or negative page size in the profile becomes 1. With a cap of 0, fillPage()
            // would return empty pages marked MORE, and a client following them would never
            // finish.
            const int cap = d.workStateSearch->maxResults > 0 ? d.workStateSearch->maxResults : 1;
            fillPage(d.workState->portStates, cond.searchResultPosition, cond.maxResults, 0, cap, cond.searchID, page,
                     page.portStates);
            out = page.render();
            // Pages marked MORE add no traffic, so paging through the ports does not itself move
            // the counters midway. With 28 ports and pages of 10, positions 0 and 10 give MORE and
            // position 20 gives OK with 8 ports. A NO MATCH page adds nothing either.
            if (page.responseStatus == "OK") // the last page of a read
                addTraffic(*d.workState);
            return true;
        };

        // The access point search: positions from 0.
        m["POST /VEXNA/Transfers/AP/basicInfo?format=json"] = [](DeviceProfile& d, const std::string& l,
                                                                 const std::string& in, std::string& out) {
            if (!d.accessPoints) {
                out = notSupported(l);
                return true;
            }
            if (!Abilex::engine::isJsonObject(in)) {
                out = badBody(l);
                return true;
            }
            const Abilex::ApInfoSearchCond cond(in);
            Abilex::ApInfoSearchResult page;
            fillPage(d.accessPoints->apInfoList, cond.searchResultPosition, cond.maxResults, 0, 100, cond.searchID,
                     page, page.apInfoList);
            out = page.render();
            return true;
        };

        // The terminal search of a controller: positions from 1.
        m["POST /VEXNA/Transfers/AC/terminalInfo?format=json"] = [](DeviceProfile& d, const std::string& l,
                                                                    const std::string& in, std::string& out) {
            if (!d.terminals) {
                out = notSupported(l);
                return true;
            }
            if (!Abilex::engine::isJsonObject(in)) {
                out = badBody(l);
                return true;
            }
            const Abilex::TerminalInfoSearchCond cond(in);
            Abilex::TerminalInfoSearchResult page;
            // The base of 1 makes position 1 the first terminal, so after a full page of 100 the
            // next position is 101.
            fillPage(d.terminals->terminalList, cond.searchResultPosition, cond.maxResults, 1, 100, cond.searchID, page,
                     page.terminalList);
            out = page.render();
            return true;
        };

        // The AP group search: positions from 1.
        m["POST /VEXNA/System/Network/interfaces/bssParaCfg/SearchAPGroup?format=json"] =
            [](DeviceProfile& d, const std::string& l, const std::string& in, std::string& out) {
                if (!d.apGroups) {
                    out = notSupported(l);
                    return true;
                }
                if (!Abilex::engine::isJsonObject(in)) {
                    out = badBody(l);
                    return true;
                }
                const Abilex::APGroupBssSearchCond cond(in);
                Abilex::APGroupBssSearchResult page;
                fillPage(d.apGroups->apGroupList, cond.searchResultPosition, cond.maxResults, 1, 50, cond.searchID,
                         page, page.apGroupList);
                out = page.render();
                return true;
            };

        // The SSID settings selected by a condition: this device ignores the
        // condition text and answers all of them.
        m["POST /VEXNA/System/Network/interfaces/bssParaCfg?format=json"] =
            [](DeviceProfile& d, const std::string& l, const std::string& in, std::string& out) {
                if (!d.bssParaCfg) {
                    out = notSupported(l);
                    return true;
                }
                // The body still has to be a JSON object, although nothing is read from it.
                if (!Abilex::engine::isJsonObject(in)) {
                    out = badBody(l);
                    return true;
                }
                out = d.bssParaCfg->render();
                return true;
            };
        return m;
    }();

    auto fixed = fixedLines.find(line);
    if (fixed != fixedLines.end())
        return fixed->second(p, line, requestBody, body);

    std::string argument;
    // Longer tails first: ".../wireless/transmissionList" also ends a card
    // identifier of ".../wireless" otherwise.
    if (splitPath(line, "GET /VEXNA/System/Network/interfaces/", "/wireless/transmissionList", argument)) {
        // The text between the two fixed ends is the card identifier and the map key. An unknown
        // card gets the notSupport document but returns true, since the form of the line is known.
        auto it = p.transmissions.find(argument);
        body = it != p.transmissions.end() ? it->second.render() : notSupported(line);
        return true;
    }
    if (splitPath(line, "GET /VEXNA/System/Network/interfaces/", "/wireless", argument)) {
        auto it = p.wirelessInterfaces.find(argument);
        body = it != p.wirelessInterfaces.end() ? it->second.render() : notSupported(line);
        return true;
    }
    // A slot that is not a plain number fails here and falls through to the unknown-line answer at
    // the end.
    if (splitPath(line, "GET /VEXNA/Transfers/Switches/slotInfo/", "/panelStatus?format=json", argument) &&
        isDecimal(argument)) {
        if (!p.panelStatus) {
            body = notSupported(line);
            return true;
        }
        const int slot = std::atoi(argument.c_str());
        // The answer is a new record, so filtering leaves the profile's own panel list intact. A
        // slot with no layouts gets the panel size and an empty list, not the notSupport document.
        Abilex::PanelStatus answer;
        answer.panelWidth = p.panelStatus->panelWidth;
        answer.panelHeight = p.panelStatus->panelHeight;
        // The main board of a chassis reports the front of the whole chassis.
        bool mainBoard = false;
        // Without slotInfo no slot counts as the main board, and only layouts with the requested
        // slot number are returned.
        if (p.slotInfo) {
            for (const Abilex::SwitchSlotInfo& board : p.slotInfo->slotInfos)
                mainBoard =
                    mainBoard || (board.slotNo == static_cast<unsigned int>(slot) && board.boardType == "mainBoard");
        }
        // Example: layouts exist for slots 1, 2 and 3, and slot 1 holds the mainBoard. A query for
        // slot 1 returns all three, a query for slot 2 just its own.
        for (const Abilex::Panel& panel : p.panelStatus->panelList)
            if (mainBoard || panel.slotNo == slot)
                answer.panelList.push_back(panel);
        body = answer.render();
        return true;
    }

    // The body is filled even though the result is false, so a caller can still send it as the
    // device's reply.
    body = notSupported(line);
    return false;
}

} // namespace simulator
