/*
 * Turns parameter queries into pass-through requests to one device, named by its GUID, and fills
 * the caller's records from the replies. Plain queries go through queryOne, which sends with
 * sendOne and gives the body to the record's Parse; the counter reset calls sendOne directly
 * because it has no record to fill. Paged searches go through pagedSearch, which lets pageThrough
 * drive a callback that sends one page request and stores its elements. Return values tell whether
 * the requests were carried, not whether a reply made sense. No state is shared between calls
 * apart from constant search descriptions.
 */
#include "logical/interface/VEXNAParamInterface.h"

#include <iterator>
#include <utility>
#include <vector>

#include "JSONStruct/HTTP/PassThroughJSONStruct.h"
#include "Protocol/JSONStruct/LogSafeText.h"
#include "Relvar/PassThroughComm.h"
#include "Vantel/Error.h"
#include "Vantel/GuidUtil.h"
#include "Vantel/Log.h"
#include "Vantel/StringUtil.h"
#include "logical/interface/PagedSearch.h"

namespace ostrel {

namespace {

using Vantel::details::LogLocation;
using Vantel::StringUtil::FormatString;

// The log texts of one single-request query: the success text takes the reply
// body, the failure text the request line and the two error numbers. A null
// success text logs nothing on success.
struct QueryTexts
{
    const char* success;
    const char* failure;
};

// Sends one request. On success logs the reply body (in its log form, see
// LogSafeText.h) and hands it back; on failure logs the request line with
// the host's last error. The location is
// the calling operation's, so that every line names the query it belongs to.
bool sendOne(const std::string& deviceGuid, const std::string& requestLine, const std::string* body,
             const QueryTexts& texts, const LogLocation& where, std::string& replyBody)
{
    // Only the URL and, when given, the body are set here. The receive timeout keeps the default
    // of the request type, so a query that needs its own timeout has to build its request itself,
    // as PostBssParaCfg and pagedSearch do.
    protocol::VexnaPassThroughReq request;
    protocol::VexnaPassThroughRspData reply;
    request.requestUrl = requestLine;
    // A null body leaves inBuffer as constructed, which is how the GET queries are sent.
    if (body)
        request.inBuffer = *body;

    if (!relvar::CVEXNAPassThroughComm::request(reply, request, deviceGuid)) {
        // The error is fetched straight after the failed request, before any other call gets a
        // chance to replace the host's last error.
        const Vantel::Error::ErrorCode error = Vantel::Error::GetLastError();
        VANTEL_LOG_ERROR_AT(where, texts.failure, requestLine.c_str(), error.module, error.code);
        // The failure text must hold one %s followed by two %d, because the request line, module
        // and code are passed in that order. replyBody is left untouched on this path.
        return false;
    }
    // Swapping takes the body out of the local reply without copying it, which matters for large
    // replies. Whatever replyBody held before goes away with the reply.
    replyBody.swap(reply.vexnaPassThroughRsp.outBuffer);
    if (texts.success)
        VANTEL_LOG_INFO_AT(where, texts.success, protocol::logSafeText(replyBody).c_str());
    return true;
}

// A single-request query: one request, the reply body into the record.
template <typename Record>
bool queryOne(Record& out, const std::string& deviceGuid, const std::string& requestLine, const QueryTexts& texts,
              const LogLocation& where, const std::string* body = nullptr)
{
    std::string replyBody;
    // A failed request returns before Parse, so the caller's record keeps the content it had.
    if (!sendOne(deviceGuid, requestLine, body, texts, where, replyBody))
        return false;
    // Nothing is concluded from the parse: the result is true once a reply has arrived, and a
    // caller that depends on certain fields has to check them in the record.
    out.Parse(replyBody);
    return true;
}

// How one paged search is asked and where its pages go.
struct SearchSpec
{
    const char* requestLine;
    // Serves both as the page size asked for and as the step between positions, so the two cannot
    // drift apart.
    int maxResults;
    // Searches differ in whether they count from 0 or 1. With a page size of 50, a start of 0 asks
    // for positions 0, 50, 100, while a start of 1 asks for 1, 51, 101.
    int firstPosition;
    int recvTimeOut;
    bool newPagesInFront;    // true: each page's elements go in front of those already gathered
    const char* pageText;    // Info, device GUID and page body
    const char* failureText; // Error, device GUID
    const char* name;        // names the search in the Error line of the page bound
};

// Pages through a search with one search identifier, advancing the position by
// the page size while the device answers exactly "MORE". Every element type
// of the searches keeps its page's order wherever the page goes. With
// newPagesInFront the list ends up as: last page, ..., first page, then what
// the list held before; it is put together once at the end (also when a page
// fails), so the work grows with the number of elements, not its square.
template <typename Cond, typename Page, typename Out, typename Element>
bool pagedSearch(Out& out, std::vector<Element> Out::*outList, std::vector<Element> Page::*pageList,
                 const std::string& deviceGuid, const SearchSpec& searchSpec, const LogLocation& where)
{
    // The braces are needed: with round brackets this line would declare a function instead of an
    // object. The same holds for the page result in the callback.
    Cond cond{std::string()};
    // The identifier is created once, outside the callback, so that all page requests carry the
    // same one and only the position changes between them.
    cond.searchID = Vantel::GuidUtil::CreateGuid();
    cond.maxResults = searchSpec.maxResults;

    // Refers directly to the caller's list. Elements already in it are kept, so a caller that
    // wants only the new ones must pass an empty list.
    std::vector<Element>& gathered = out.*outList;
    // Pages are parked here whole, because inserting each one at the front of the list would shift
    // all earlier elements again.
    std::vector<std::vector<Element>> frontPages; // in arrival order
    // Request and reply are reused for all pages. The callback sets the URL, body and timeout
    // again each time, and it must finish with a reply body before the next request writes into
    // the same object.
    protocol::VexnaPassThroughReq request;
    protocol::VexnaPassThroughRspData reply;
    // The callback holds references to the locals above, which stay valid because pageThrough runs
    // it to the end before returning. The outcome is kept in done rather than returned at once,
    // since parked pages must still be put into the list.
    const bool done = pageThrough(
        searchSpec.firstPosition,
        [&](int position) {
            cond.searchResultPosition = position;
            request.requestUrl = searchSpec.requestLine;
            request.inBuffer = cond.Make();
            request.recvTimeOut = searchSpec.recvTimeOut;
            SearchPage answer;
            if (!relvar::CVEXNAPassThroughComm::request(reply, request, deviceGuid)) {
                VANTEL_LOG_ERROR_AT(where, searchSpec.failureText, deviceGuid.c_str());
                // The answer goes back as constructed, without received being set, which is how
                // pageThrough learns that this page failed. Elements of earlier pages are kept.
                return answer;
            }
            const std::string& body = reply.vexnaPassThroughRsp.outBuffer;
            // A new result for each page keeps elements and status of the previous page out of
            // this one.
            Page result{std::string()};
            result.Parse(body);
            VANTEL_LOG_INFO_AT(where, searchSpec.pageText, deviceGuid.c_str(), protocol::logSafeText(body).c_str());

            std::vector<Element>& elements = result.*pageList;
            // Moving the elements out empties only the list in result; responseStatus is a
            // separate member and can still be read below.
            if (searchSpec.newPagesInFront)
                frontPages.push_back(std::move(elements));
            else
                gathered.insert(gathered.end(), std::make_move_iterator(elements.begin()),
                                std::make_move_iterator(elements.end()));
            answer.received = true;
            // The comparison is exact and case-sensitive, so an absent status or any other text
            // ends the search as complete.
            answer.more = result.responseStatus == "MORE";
            // The step is the size asked for, not the number of elements received. If 15 were
            // asked for from position 1 and 9 came with "MORE", the next request still starts at
            // 16.
            answer.step = searchSpec.maxResults;
            return answer;
        },
        searchSpec.name, deviceGuid, where);

    // Stays empty when pages are appended or when the first request failed; the caller's list then
    // needs no reordering.
    if (!frontPages.empty()) {
        // Counts the earlier content of the list too, so that the single reserve below covers
        // everything and no insert has to reallocate.
        std::size_t total = gathered.size();
        for (const std::vector<Element>& page : frontPages)
            total += page.size();
        std::vector<Element> ordered;
        ordered.reserve(total);
        // Walks the pages backwards but copies each one forwards. If the list held [z] and the
        // pages were [a,b] and then [c], this loop yields [c,a,b] and the insert after it makes
        // [c,a,b,z].
        for (auto page = frontPages.rbegin(); page != frontPages.rend(); ++page)
            ordered.insert(ordered.end(), std::make_move_iterator(page->begin()), std::make_move_iterator(page->end()));
        ordered.insert(ordered.end(), std::make_move_iterator(gathered.begin()),
                       std::make_move_iterator(gathered.end()));
        gathered.swap(ordered);
    }
    // False can therefore come with a partly filled list: the pages received before the failure
    // are already in place.
    return done;
}

} // namespace

bool VEXNAParamInterface::getSwitchDeviceStatus(Abilex::DeviceStatus& status, const std::string& deviceGuid)
{
    // The line break at the end of this request line is part of the string and is passed on
    // unchanged, as in the other queries whose literals end that way.
    return queryOne(status, deviceGuid, "GET /VEXNA/System/status\r\n",
                    {"Get Switch Device Status:[%s].", "Failed To Get Switch Device Status:[%s].Error code is %d-%d."},
                    VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getSwitchPortBasicList(Abilex::PortBasicList& list, const std::string& deviceGuid)
{
    return queryOne(
        list, deviceGuid, "GET /VEXNA/Transfers/Switches/portCfg/portBasic",
        {"Get Switch Port Basic List:[%s].", "Failed To Get Switch Port Basic List:[%s].Error code is %d-%d."},
        VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getSwitchPortRateList(Abilex::PortRateList& list, const std::string& deviceGuid)
{
    return queryOne(
        list, deviceGuid, "GET /VEXNA/Transfers/Switches/portCfg/portRate",
        {"Get Switch Port Rate List:[%s].", "Failed to Get Switch Port Rate List:[%s].Error code is %d-%d."},
        VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getSwitchesWorkState(Abilex::SwitchesWorkState& state, const std::string& deviceGuid)
{
    return queryOne(state, deviceGuid, "GET /VEXNA/Transfers/Switches/workState",
                    {"Get Switch Work State:[%s].", "Failed to Get Switch Work State:[%s].Error code is %d-%d."},
                    VANTEL_LOG_LOCATION);
}

// Fetches a single page of the work-state search. Position, page size and search identifier come
// from the caller's cond, and the caller has to read responseStatus and ask again;
// WorkStatusInferface::readPages does so.
bool VEXNAParamInterface::getSwitchesWorkStateEx(Abilex::SwitchesWorkStateSearchRes& page,
                                                 Abilex::SwitchesWorkStateSearchCond& cond,
                                                 const std::string& deviceGuid)
{
    // The body is held in a named local because queryOne takes its address; it has to live until
    // that call returns.
    const std::string body = cond.createXml();
    return queryOne(page, deviceGuid, "POST /VEXNA/Transfers/Switches/workState/search",
                    {"Get Switch Work StateEx:[%s].", "Failed to Get Switch Work StateEx:[%s].Error code is %d-%d."},
                    VANTEL_LOG_LOCATION, &body);
}

bool VEXNAParamInterface::getSwitchesBasicInfo(Abilex::SwitchesBasicInfo& info, const std::string& deviceGuid)
{
    return queryOne(info, deviceGuid, "GET /VEXNA/Transfers/Switches/basicInfo",
                    {"Get Switch Basic Info:[%s].", "Failed to Get Switch Basic Info:[%s].Error code is %d-%d."},
                    VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::setSwitchesPortSumClear(const std::string& deviceGuid)
{
    // sendOne requires a place for the reply body even where the caller has no use for it.
    std::string replyBody; // not read
    // With a null success text only a failure leaves a log line. The true result means the request
    // was carried; the device's reply is not examined.
    return sendOne(deviceGuid, "PUT /VEXNA/Transfers/Switches/portSumClear", nullptr,
                   {nullptr, "Failed to Get Switch Port Sum Clear:[%s].Error code is %d-%d."}, VANTEL_LOG_LOCATION,
                   replyBody);
}

bool VEXNAParamInterface::getNetworkPortWirelessInfo(Abilex::Wireless& wireless, const std::string& deviceGuid,
                                                     const std::string& cardId)
{
    // The card id becomes one path segment: "2" gives /VEXNA/System/Network/interfaces/2/wireless.
    const std::string line = "GET /VEXNA/System/Network/interfaces/" + cardId + "/wireless";
    if (!queryOne(wireless, deviceGuid, line,
                  {"Get Network Wireless Info:[%s].", "Failed to Get Network Wireless Info:[%s].Error code is %d-%d."},
                  VANTEL_LOG_LOCATION))
        return false;
    // The unit is added after the reply has been parsed, so a text of "40" reaches the caller as
    // "40MHz". It must stay behind the early return, otherwise a failed query would alter the
    // caller's record.
    wireless.channelWidthText += "MHz";
    return true;
}

bool VEXNAParamInterface::getWirelessTransmissionInfo(Abilex::TransmissionList& list, const std::string& deviceGuid,
                                                      const std::string& cardId)
{
    const std::string line = "GET /VEXNA/System/Network/interfaces/" + cardId + "/wireless/transmissionList";
    // The conversion below must run only on freshly parsed values, hence the return on failure:
    // dividing figures left from an earlier call would scale them a second time.
    if (!queryOne(list, deviceGuid, line,
                  {"Get Wireless Transmission:[%s].", "Failed to Get Wireless Transmission:[%s].Error code is %d-%d."},
                  VANTEL_LOG_LOCATION))
        return false;
    // The device reports the link throughputs in bit/s; they are kept in
    // Mbps. The send and receive rates arrive in Mbps and stay as reported.
    for (Abilex::Transmission& transmission : list.transmissionList) {
        // Converted in place, so 300000000 bit/s becomes 300. Code that reads the list afterwards
        // must not divide again.
        transmission.uplinkThroughput = transmission.uplinkThroughput / 1000000.0f;
        transmission.downlinkThroughput = transmission.downlinkThroughput / 1000000.0f;
    }
    return true;
}

bool VEXNAParamInterface::getFiberConvertSlotList(Abilex::FiberConvertSlotList& list, const std::string& deviceGuid)
{
    return queryOne(list, deviceGuid, "GET /VEXNA/Transfers/FiberConvert/slot?format=json",
                    {"Get Fiber Convert Slot:[%s].", "Failed to Get Fiber Convert Slot:[%s].Error code is %d-%d."},
                    VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getSwitchesWorkStateSearchAbility(Abilex::SwitchesWorkStateSearchCap& cap,
                                                            const std::string& deviceGuid)
{
    return queryOne(cap, deviceGuid, "GET /VEXNA/Transfers/Switches/workState/search/capabilities\r\n",
                    {"Get Switch Workstate Search Ability:[%s].",
                     "Failed to Get Switch Workstate Search Ability:[%s].Error code is %d-%d."},
                    VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getPortPoeInfoCfgList(Abilex::PortPoeInfoList& list, const std::string& deviceGuid)
{
    return queryOne(
        list, deviceGuid, "GET /VEXNA/Transfers/Switches/portCfg/portPOEInfo?format=json\r\n",
        {"Get Port Poe InfoCfg List:[%s].", "Failed to Get Port Poe InfoCfg List:[%s].Error code is %d-%d."},
        VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getSwitchBasicInfoConfig(Abilex::CSwitchBaseInfo& info, const std::string& deviceGuid)
{
    // Asks for the same resource as getSwitchesBasicInfo but parses the reply into a different
    // record type, so a change of the path concerns both methods.
    return queryOne(
        info, deviceGuid, "GET /VEXNA/Transfers/Switches/basicInfo\r\n",
        {"Get Switch Basic Info Config:[%s].", "Failed to Get Switch Basic Info Config:[%s].Error code is %d-%d."},
        VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getPortPoeInfoListCap(Abilex::PortPoeInfoListCap& cap, const std::string& deviceGuid)
{
    return queryOne(cap, deviceGuid, "GET /VEXNA/Transfers/Switches/portCfg/portPOEInfo/capabilities?format=json\r\n",
                    {"Get Poe Info List:[%s].", "Failed to Get Poe Info List:[%s].Error code is %d-%d."},
                    VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getSwitchSlotInfolList(Abilex::SwitchSlotInfolList& list, const std::string& deviceGuid)
{
    return queryOne(
        list, deviceGuid, "GET /VEXNA/Transfers/Switches/slotInfo?format=json\r\n",
        {"Get Switch Slot Info List:[%s].", "Failed to Get Switch Slot Info List:[%s].Error code is %d-%d."},
        VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getSwitchSlotPanelInfo(Abilex::PanelStatus& panel, const std::string& deviceGuid,
                                                 unsigned int slotNo)
{
    // The slot number is written in decimal into the path: slot 3 asks for slotInfo/3/panelStatus.
    const std::string line =
        "GET /VEXNA/Transfers/Switches/slotInfo/" + std::to_string(slotNo) + "/panelStatus?format=json";
    return queryOne(
        panel, deviceGuid, line,
        {"Get Switch Panel Info List:[%s].", "Failed to Get Switch Panel Info List:[%s].Error code is %d-%d."},
        VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getTerminalInfoInfolList(Abilex::TerminalInfoList& list, const std::string& deviceGuid)
{
    return queryOne(list, deviceGuid, "GET /VEXNA/Transfers/Routers/deviceInfo?format=json\r\n",
                    {"Get Terminal Info List:[%s].", "Failed to Get Terminal Info List:[%s].Error code is %d-%d."},
                    VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getBssClientInfoList(Abilex::BssClientInfoList& list, const std::string& deviceGuid)
{
    return queryOne(
        list, deviceGuid, "GET /VEXNA/Transfers/AP/bssClientInfo?format=json",
        {"Get Basic Client Info List:[%s].", "Failed to Get Basic Client Info List:[%s].Error code is %d-%d."},
        VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getRfParaCfgList(Abilex::RfParaCfgList& list, const std::string& deviceGuid)
{
    return queryOne(list, deviceGuid, "GET /VEXNA/System/Network/interfaces/rfParaCfg?format=json",
                    {"Get Rf ParamCfg List:[%s].", "Failed to Get Rf ParamCfg List:[%s].Error code is %d-%d."},
                    VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getBssParaCfg(Abilex::BssParaCfg& cfg, const std::string& deviceGuid)
{
    return queryOne(cfg, deviceGuid, "GET /VEXNA/System/Network/interfaces/bssParaCfg?format=json",
                    {"Get Bss Param Config:[%s].", "Failed to Get Bss Param Config:[%s].Error code is %d-%d."},
                    VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::GetAPGroupBSSList(Abilex::APGroupBSSList& list, const std::string& deviceGuid)
{
    // The log texts are the same as those of getBssParaCfg. Only the location passed along and, on
    // failure, the request line tell the two queries apart in the log.
    return queryOne(list, deviceGuid, "GET /VEXNA/System/Network/interfaces/bssParaCfg/APGroup?format=json",
                    {"Get Bss Param Config:[%s].", "Failed to Get Bss Param Config:[%s].Error code is %d-%d."},
                    VANTEL_LOG_LOCATION);
}

// Builds its own request instead of using queryOne, because sendOne has no way to set a receive
// timeout. Its logging differs as well: a failure names the device rather than the request line,
// and a success writes nothing.
bool VEXNAParamInterface::PostBssParaCfg(Abilex::BssParaCfg& cfg, const std::string& deviceGuid,
                                         const std::string& condition)
{
    Abilex::BssParaCfgSearchCond cond{std::string()};
    // The caller's condition is the only search criterion set here; one request is sent and there
    // is no paging.
    cond.condition = condition;

    protocol::VexnaPassThroughReq request;
    protocol::VexnaPassThroughRspData reply;
    request.requestUrl = "POST /VEXNA/System/Network/interfaces/bssParaCfg?format=json";
    request.inBuffer = cond.Make();
    request.recvTimeOut = 5000;
    if (!relvar::CVEXNAPassThroughComm::request(reply, request, deviceGuid)) {
        VANTEL_LOG_ERROR("Failed to Post Bss ParaCfg:[%s]", deviceGuid.c_str());
        return false;
    }
    // Reached only after a reply has arrived, so cfg keeps its old content when the request fails.
    cfg.Parse(reply.vexnaPassThroughRsp.outBuffer);
    return true;
}

bool VEXNAParamInterface::PostAPGroupBssParaCfg(Abilex::APGroupBSSList& list, const std::string& deviceGuid)
{
    // Built on the first call and shared by later ones, which is fine for simultaneous calls
    // because it is only read. Pages of 15 are counted from 1, giving positions 1, 16, 31, and are
    // appended, so the list keeps the order in which the device sent them.
    static const SearchSpec searchSpec{"POST /VEXNA/System/Network/interfaces/bssParaCfg/SearchAPGroup?format=json",
                                       15,
                                       1,
                                       20000,
                                       false,
                                       "Get device %s apGroup BSS List %s.",
                                       "Failed to Get APGroup Bss List:[%s]",
                                       "AP group BSS search"};
    // Only the condition and page types are named; the list and element types follow from the two
    // member pointers. Both lists must therefore hold the same element type, or the call does not
    // compile.
    return pagedSearch<Abilex::APGroupBssSearchCond, Abilex::APGroupBssSearchResult>(
        list, &Abilex::APGroupBSSList::apGroupList, &Abilex::APGroupBssSearchResult::apGroupList, deviceGuid,
        searchSpec, VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getApInfoList(Abilex::ApInfoList& list, const std::string& deviceGuid)
{
    // This search counts from 0, so its positions are 0, 50, 100. Later pages go in front: after
    // two full pages, elements 50 to 99 stand before elements 0 to 49.
    static const SearchSpec searchSpec{"POST /VEXNA/Transfers/AP/basicInfo?format=json",
                                       50,
                                       0,
                                       5000,
                                       true,
                                       "Get device %s apInfo list %s.",
                                       "Failed to Get Ap Info List:[%s]",
                                       "AP info search"};
    return pagedSearch<Abilex::ApInfoSearchCond, Abilex::ApInfoSearchResult>(
        list, &Abilex::ApInfoList::apInfoList, &Abilex::ApInfoSearchResult::apInfoList, deviceGuid, searchSpec,
        VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getApTerminalInfoList(Abilex::AcTerminalInfoList& list, const std::string& deviceGuid)
{
    // Like the access point search it puts later pages in front, but it counts from 1, so the
    // positions are 1, 51, 101.
    static const SearchSpec searchSpec{"POST /VEXNA/Transfers/AC/terminalInfo?format=json",
                                       50,
                                       1,
                                       5000,
                                       true,
                                       "Get device %s Terminal Info list %s.",
                                       "Failed to Get Ac terminal Info List:[%s]",
                                       "Terminal info search"};
    return pagedSearch<Abilex::TerminalInfoSearchCond, Abilex::TerminalInfoSearchResult>(
        list, &Abilex::AcTerminalInfoList::terminalList, &Abilex::TerminalInfoSearchResult::terminalList, deviceGuid,
        searchSpec, VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getApGroupList(Abilex::APGroupInfoList& list, const std::string& deviceGuid)
{
    return queryOne(list, deviceGuid, "GET /VEXNA/Transfers/AC/APGroup?format=json",
                    {"Get Ap Group List:[%s].", "Failed to Get Ap Group List:[%s].Error code is %d-%d."},
                    VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getPPPoEStatusList(Abilex::PPPoEStatusList& list, const std::string& deviceGuid)
{
    return queryOne(list, deviceGuid, "GET /VEXNA/System/Network/PPPoE/status",
                    {"Get Poe Status List:[%s].", "Failed to Get Poe Status List:[%s].Error code is %d-%d."},
                    VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getBridgeRegion(Abilex::CBridgeRegion& region, const std::string& deviceGuid)
{
    return queryOne(region, deviceGuid, "GET /VEXNA/System/Network/wirelessServer/Region",
                    {"get Bridge Region:[%s].", "Failed to get Bridge Region:[%s].Error code is %d-%d."},
                    VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::setBridgeRegion(Abilex::CBridgeRegion& region, Abilex::CBridgeRegionRes& result,
                                          const std::string& deviceGuid)
{
    // The region to set is sent as XML, while the device's answer goes into the separate result
    // record. A true return does not mean the device accepted the region; that has to be read from
    // result.
    const std::string body = region.createXml();
    return queryOne(result, deviceGuid, "PUT /VEXNA/System/Network/wirelessServer/Region",
                    {"set Bridge Region:[%s].", "Failed to set Bridge Region:[%s].Error code is %d-%d."},
                    VANTEL_LOG_LOCATION, &body);
}

bool VEXNAParamInterface::getBridgeRegionCapabilities(Abilex::CBridgeRegionCapabilities& caps,
                                                      const std::string& deviceGuid)
{
    return queryOne(
        caps, deviceGuid, "GET /VEXNA/System/Network/wirelessServer/RegionCapabilities",
        {"get Bridge Region Capabilities:[%s].", "Failed to get Bridge Region Capabilities:[%s].Error code is %d-%d."},
        VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getSearchPortPoeInfo(Abilex::POE::SearchPortPoeInfo::ResponseStatusData& /*data*/,
                                               const std::string& /*deviceGuid*/)
{
    // The record stays exactly as the caller passed it, so true here does not mean that it was
    // filled.
    return true; // not answered over VEXNA
}

bool VEXNAParamInterface::getSearchPortStatistics(Abilex::SwitchesWorkState& /*state*/,
                                                  const std::string& /*deviceGuid*/)
{
    // As above, success is reported without a request and without touching the state.
    return true; // not answered over VEXNA
}

bool VEXNAParamInterface::getAcCapabilities(Abilex::AcCapabilities& caps, const std::string& deviceGuid)
{
    return queryOne(caps, deviceGuid, "GET /VEXNA/Transfers/AC/capabilities?format=json",
                    {"get Ac Capabilities:[%s].", "Failed to get Ac Capabilities:[%s].Error code is %d-%d."},
                    VANTEL_LOG_LOCATION);
}

bool VEXNAParamInterface::getPortPOEConfiguration(Abilex::PortPoeConfiguration& config, const std::string& deviceGuid)
{
    // Shares its log texts with getPortPoeInfoCfgList although it reads another resource, so the
    // location or the request line is needed to tell their log lines apart.
    return queryOne(
        config, deviceGuid, "GET /VEXNA/System/Network/POE/server?format=json\r\n",
        {"Get Port Poe InfoCfg List:[%s].", "Failed to Get Port Poe InfoCfg List:[%s].Error code is %d-%d."},
        VANTEL_LOG_LOCATION);
}

} // namespace ostrel
