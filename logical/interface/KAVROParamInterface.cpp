/*
 * Answers switch and wireless queries by sending JSON requests through the pass-through channel
 * and copying the replies into the caller's records. A query builds its request with makeRequest,
 * sends it with send, reads the body into a protocol record and converts the fields; long lists go
 * through pagedSearch or pageThrough, and capabilities through queryCapability. List results are
 * appended, so a caller who wants only fresh data passes an empty record. Two queries depend on
 * others: the bridge region on its capabilities, and the port statistics on the port work state.
 * Several methods send nothing and just return true.
 */
#include "logical/interface/KAVROParamInterface.h"

#include <memory>
#include <set>
#include <vector>

#include <cjson/cJSON.h>

#include "Abilex/KavroCapabilityWrap.h"
#include "Abilex/KavroDeviceRecords.h"
#include "Abilex/KavroRecords.h"
#include "Abilex/KavroSearchRecords.h"
#include "JSONStruct/HTTP/DeviceFunctionJSONStruct.h"
#include "JSONStruct/HTTP/PassThroughJSONStruct.h"
#include "Protocol/JSONStruct/CJsonUtil.h"
#include "Protocol/JSONStruct/LogSafeText.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "Relvar/PassThroughComm.h"
#include "Vantel/Error.h"
#include "Vantel/GuidUtil.h"
#include "Vantel/Log.h"
#include "Vantel/StringUtil.h"
#include "logical/interface/KAVROConversions.h"
#include "logical/interface/PagedSearch.h"

namespace ostrel {

namespace {

using namespace kavro;
using Vantel::details::LogLocation;
using Vantel::StringUtil::FormatString;

using JsonPtr = protocol::CJsonPtr;

// ---------------------------------------------------------------- bodies

// The request body of a record: its JSON tree, printed formatted. Empty when
// the record builds no tree or printing fails.
std::string printBody(const protocol::IJSONStruct& record)
{
    // The smart pointer keeps the tree alive while it is printed and releases it on return, also
    // when printing gives nothing.
    const JsonPtr tree(record.CJSONPtr());
    return protocol::printJsonFormatted(tree.get());
}

// Reads a reply body into a record with cJSON. A body that is no JSON leaves
// the record as it was and returns false.
bool readBody(protocol::IJSONStruct& record, const std::string& body)
{
    // Callers that ignore the result go on with the record's initial values, so to them an
    // unreadable body looks like a reply without data.
    const JsonPtr tree = protocol::parseJson(body);
    if (!tree)
        return false;
    record.Parse(tree.get());
    return true;
}

// ---------------------------------------------------------------- requests

// A request with the defaults and the operation's resource, identifier and
// method.
protocol::KavroPassThroughReq makeRequest(const char* domain, const char* identifier, const char* method)
{
    // The body is not set here: operations that need one fill inBuffer afterwards, and plain GET
    // requests go out without that step.
    protocol::KavroPassThroughReq request;
    request.domain = domain;
    request.identifier = identifier;
    request.operType = method;
    return request;
}

// Sends one request. On failure logs the operation's failure text with the
// request line (always empty for KAVRO) and the host's last error.
bool send(protocol::KavroPassThroughRspData& reply, const protocol::KavroPassThroughReq& request,
          const std::string& deviceGuid, const char* failureText, const LogLocation& where)
{
    if (relvar::CKAVROPassThroughComm::request(reply, request, deviceGuid))
        return true;
    // Fetched before the log call, so that nothing done while logging can replace the numbers to
    // be reported.
    const Vantel::Error::ErrorCode error = Vantel::Error::GetLastError();
    // The failure text is itself the format string. Each one passed in must hold one %s and then
    // two %d, in this order, or the arguments no longer match it.
    VANTEL_LOG_ERROR_AT(where, failureText, request.requestUrl.c_str(), error.module, error.code);
    return false;
}

// The capability query of a resource: asks for the resource's functions and
// reads the operation / section / sub-section object into the payload.
// False when the request is refused or the reply is empty or no JSON.
bool queryCapability(const std::string& deviceGuid, const char* resource, const char* operation, const char* section,
                     const char* subSection, const std::shared_ptr<protocol::IReturnData>& payload,
                     const char* failureText, const LogLocation& where)
{
    // The resource that is asked about travels in the body; the request itself is addressed to the
    // same domain and identifier for every resource.
    protocol::GetFunctionsData functions;
    functions.identifier = resource;
    protocol::KavroPassThroughReq request = makeRequest("DynamicCapability", "GetFunctions", "OPERATE");
    request.inBuffer = printBody(functions);
    protocol::KavroPassThroughRspData reply;
    if (!send(reply, request, deviceGuid, failureText, where))
        return false;
    // The wrapper is told the path to the wanted object and shares the payload with the caller.
    // Parsing the reply through the wrapper fills that payload, which the caller reads once this
    // function has returned true.
    Abilex::CKAVROCapabilityWrap wrap(operation, section, subSection, payload);
    return protocol::TParseJSONStrWithoutRoot(wrap, reply.kavroPassThroughRsp.outBuffer);
}

// How one paged search is asked and logged.
struct SearchSpec
{
    // The members are bare pointers and no text is copied, so the strings must outlive the search.
    // The callers here pass string literals, which do.
    const char* domain;
    const char* identifier;
    const char* failureText; // Error: request line and the two error numbers
    const char* successText; // Info: the page's reply body (in its log form)
    const char* name;        // names the search in the Error lines of the bound and the position
    bool failOnBadBody;      // a page that is no JSON ends the search with false
};

// Pages through a search with one search identifier. The condition's
// position starts at 1 and moves by the number of matches in each page for
// as long as the device answers exactly "MORE" (a page without matches asks
// the same position again; the page bound ends a device that never stops).
// Each page's reply goes to onPage. A refused request ends the search with
// false; what earlier pages gave stays with the caller.
template <typename Reply, typename Cond, typename OnPage>
bool pagedSearch(Cond& cond, const std::string& deviceGuid, const SearchSpec& searchSpec, const LogLocation& where,
                 OnPage&& onPage)
{
    // Set before the first page and left alone afterwards, so that every page's body carries the
    // same identifier.
    cond.searchID = Vantel::GuidUtil::CreateGuid();
    // One request serves all pages; only its body is replaced in the callback, which holds it by
    // reference.
    protocol::KavroPassThroughReq request = makeRequest(searchSpec.domain, searchSpec.identifier, "OPERATE");
    // Example: the search asks position 1; if that page reports 30 matches and "MORE", step is 30
    // and the next page is asked at position 31. Any other status text ends the search with that
    // page.
    return pageThrough(
        1,
        [&](int position) {
            // The position must be stored before the next line, because printBody takes a snapshot
            // of the condition. In the other order each page would ask for the previous position.
            cond.searchResultPosition = position;
            request.inBuffer = printBody(cond);
            SearchPage answer;
            protocol::KavroPassThroughRspData reply;
            // Returning before received is set tells pageThrough that this page failed, which ends
            // the whole search with false.
            if (!send(reply, request, deviceGuid, searchSpec.failureText, where))
                return answer;
            const std::string& body = reply.kavroPassThroughRsp.outBuffer;
            // Logged before parsing, so that a body that is no JSON can still be found in the log.
            VANTEL_LOG_INFO_AT(where, searchSpec.successText, protocol::logSafeText(body).c_str());

            Reply result;
            // readBody must stay on the left of the &&. With the operands swapped, a search whose
            // failOnBadBody is false would skip the parsing and see only empty pages. For such a
            // search an unreadable body still counts as received and reaches onPage with the
            // record's initial values.
            if (!readBody(result, body) && searchSpec.failOnBadBody)
                return answer;
            // Results are handed over page by page, before the next request is sent. That is why a
            // search that fails later leaves the earlier matches in the caller's record.
            onPage(result);
            answer.received = true;
            answer.more = result.responseStatusStrg == "MORE";
            // The step is the count the device reports, not the number of entries that onPage
            // kept. Filtering in a callback therefore does not shift the position of the next
            // page.
            answer.step = result.numOfMatches;
            return answer;
        },
        searchSpec.name, deviceGuid, where);
}

} // namespace

// ---------------------------------------------------------------- device status

bool KAVROParamInterface::getSwitchDeviceStatus(Abilex::DeviceStatus& status, const std::string& deviceGuid)
{
    // One request and one reply record serve both queries; each failure is
    // logged and the query goes on.
    protocol::KavroPassThroughReq request = makeRequest("POE", "POEPowerCfg", "GET");
    protocol::KavroPassThroughRspData reply;
    send(reply, request, deviceGuid, "Failed To Get POEPowerCfg:[%s].Error code is %d-%d.", VANTEL_LOG_LOCATION);
    Abilex::POE::POEPowerCfg::PowerData power;
    readBody(power, reply.kavroPassThroughRsp.outBuffer);

    // Only the address changes; the request keeps its GET method for the second query.
    request.domain = "SystemMaintenance";
    request.identifier = "WorkStatus";
    send(reply, request, deviceGuid, "Failed To Get WorkStatus:[%s].Error code is %d-%d.", VANTEL_LOG_LOCATION);
    Abilex::SystemMaintenance::WorkStatus::CurrentDeviceTimeData work;
    readBody(work, reply.kavroPassThroughRsp.outBuffer);

    Abilex::POEPower poe;
    poe.usedPower = toFloat(power.usedPower);
    poe.totalPower = toFloat(power.totalPower);
    poe.peakPower = toFloat(power.peakPowerInSevenDays);
    // One power entry is added on every call, whatever the first query gave. The memory and CPU
    // lists grow only by what the work status holds.
    status.poeList.push_back(poe);
    for (const auto& element : work.MemoryList) {
        Abilex::Memory memory;
        memory.memoryUsed = toFloat(element.memoryUsed);
        memory.memoryFree = toFloat(element.memoryFree);
        status.memoryList.push_back(memory);
    }
    for (const auto& element : work.CPUList) {
        Abilex::CPU cpu;
        cpu.cpuUsage = element.cpuUsage;
        status.cpuList.push_back(cpu);
    }
    // Held in the unsigned range: a negative or NaN run time becomes 0.
    status.runTime = clampToUnsigned(work.runTime);
    return true;
}

// Sends no request and leaves the list as it was. True here means only that nothing failed, so an
// empty list says nothing about the ports of the device.
bool KAVROParamInterface::getSwitchPortBasicList(Abilex::PortBasicList& /*list*/, const std::string& /*deviceGuid*/)
{
    return true;
}

bool KAVROParamInterface::getSwitchPortRateList(Abilex::PortRateList& /*list*/, const std::string& /*deviceGuid*/)
{
    return true;
}

// ---------------------------------------------------------------- port work state

bool KAVROParamInterface::getSwitchesWorkState(Abilex::SwitchesWorkState& state, const std::string& deviceGuid)
{
    Abilex::PortMgr::SearchPortStatus::SearchIDData cond;
    // Sets the largest number of matches the device is asked to put in one page; pagedSearch fills
    // in the identifier and position of the condition.
    cond.maxResults = kSearchPageSize;
    const SearchSpec searchSpec{"PortMgr",
                                "SearchPortStatus",
                                "Failed to Get Switch Work State:[%s].Error code is %d-%d.",
                                "Get Switch Work State:[%s].",
                                "Port status search",
                                false};
    return pagedSearch<Abilex::PortMgr::SearchPortStatus::ResponseStatusData>(
        cond, deviceGuid, searchSpec, VANTEL_LOG_LOCATION,
        [&state](const Abilex::PortMgr::SearchPortStatus::ResponseStatusData& page) {
            for (const auto& match : page.MatchList) {
                // Ports of this kind are left out of the work state. They are thereby missing from
                // getSearchPortStatistics too, which accepts only port numbers found by this
                // search.
                if (match.portKind == 1)
                    continue;
                state.portStates.push_back(toPortState(match));
            }
        });
}

// Neither the page nor the condition is touched, so a caller that loops over pages must not wait
// for this method to advance the position.
bool KAVROParamInterface::getSwitchesWorkStateEx(Abilex::SwitchesWorkStateSearchRes& /*page*/,
                                                 Abilex::SwitchesWorkStateSearchCond& /*cond*/,
                                                 const std::string& /*deviceGuid*/)
{
    return true;
}

bool KAVROParamInterface::getSwitchesBasicInfo(Abilex::SwitchesBasicInfo& /*info*/, const std::string& /*deviceGuid*/)
{
    return true;
}

bool KAVROParamInterface::setSwitchesPortSumClear(const std::string& deviceGuid)
{
    protocol::KavroPassThroughRspData reply;
    // The operation needs no body, and the reply is not read: the result says only whether the
    // request went through.
    return send(reply, makeRequest("PortMgr", "ResetAllPortStatistics", "OPERATE"), deviceGuid,
                "Failed To Reset All Port Statistics:[%s].Error code is %d-%d.", VANTEL_LOG_LOCATION);
}

// ---------------------------------------------------------------- radio ports

bool KAVROParamInterface::getNetworkPortWirelessInfo(Abilex::Wireless& wireless, const std::string& deviceGuid,
                                                     const std::string& cardId)
{
    int cardNo = 0;
    // Checked before anything is sent, so a bad identifier costs no request and leaves the record
    // untouched.
    if (!readCardNumber(cardId, cardNo)) {
        VANTEL_LOG_ERROR("Invalid network card ID:[%s].", cardId.c_str());
        return false;
    }
    protocol::KavroPassThroughRspData reply;
    if (!send(reply, makeRequest("WIFIMgr", "WirelessConfigList", "GET"), deviceGuid,
              "Failed To Get WirelessConfigList:[%s].Error code is %d-%d.", VANTEL_LOG_LOCATION))
        return false;
    const std::string& body = reply.kavroPassThroughRsp.outBuffer;
    VANTEL_LOG_INFO("GET WirelessConfigList:[%s].", protocol::logSafeText(body).c_str());
    Abilex::WIFIMgr::WirelessConfigList::WirelessConfigListData configs;
    // The result is ignored: an unreadable body gives no elements, and the method returns true
    // with wireless unchanged. The same happens when no element belongs to the card.
    readBody(configs, body);

    // Every element of the card counts; a later one overwrites an earlier one.
    for (const auto& config : configs.configList) {
        if (config.networkCardID != cardNo)
            continue;
        wireless.id = config.id;
        wireless.workScene = config.role;
        // An unknown code gives null, which must not be assigned to a string. The mode then keeps
        // its former value, possibly one set by an earlier element of the same card, while the
        // other fields are still overwritten.
        if (const char* standard = standardText(config.wirelessStandard))
            wireless.wirelessMode = standard;
        wireless.ssid = Vantel::LocalToUTF8(config.SSID);
        wireless.securityMode = config.securityMode;
        // The device sends one width value; it fills both width fields, so the two agree.
        wireless.channelWidth = config.channelWidth;
        wireless.channelWidthText = config.channelWidth;
        wireless.channelFrequency = config.channelFrequency;
        wireless.transmitPower = config.transmitPower;
    }
    return true;
}

bool KAVROParamInterface::getWirelessTransmissionInfo(Abilex::TransmissionList& list, const std::string& deviceGuid,
                                                      const std::string& cardId)
{
    Abilex::WIFIMgr::GetWiFiTransmissionStatusList::NetworkCardIDData card;
    // The number is written straight into the record that becomes the request body, so it has to
    // be read before printBody runs.
    if (!readCardNumber(cardId, card.networkCardID)) {
        VANTEL_LOG_ERROR("Invalid network card ID:[%s].", cardId.c_str());
        return false;
    }
    protocol::KavroPassThroughReq request = makeRequest("WIFIMgr", "GetWiFiTransmissionStatusList", "OPERATE");
    request.inBuffer = printBody(card);
    protocol::KavroPassThroughRspData reply;
    if (!send(reply, request, deviceGuid, "Failed To GetWiFiTransmissionStatusList:[%s].Error code is %d-%d.",
              VANTEL_LOG_LOCATION))
        return false;
    Abilex::WIFIMgr::GetWiFiTransmissionStatusList::WiFiTransmissionStatusList statuses;
    // An unreadable body leaves no statuses to copy; the method then adds nothing and still
    // returns true.
    readBody(statuses, reply.kavroPassThroughRsp.outBuffer);

    for (const auto& status : statuses.statusList) {
        Abilex::Transmission transmission;
        transmission.id = status.id;
        transmission.macAddress = status.MACAddress;
        transmission.ipAddress = status.ipAddress;
        transmission.signalStrength = status.signalStrength;
        transmission.noise = status.noise;
        transmission.sendRate = toFloat(status.sendRate);
        transmission.receiveRate = toFloat(status.receiveRate);
        transmission.uplinkThroughput = toFloat(status.uplinkThroughput);
        transmission.downlinkThroughput = toFloat(status.downlinkThroughput);
        // Durations are held in the int range: 3000000000 would become 2147483647 instead of an
        // undefined cast.
        transmission.onlineTime = clampToInt(status.onlineDuration);
        transmission.distance = toFloat(status.distance);
        list.transmissionList.push_back(transmission);
    }
    return true;
}

// Returns true without a request; the list stays as the caller passed it.
bool KAVROParamInterface::getFiberConvertSlotList(Abilex::FiberConvertSlotList& /*list*/,
                                                  const std::string& /*deviceGuid*/)
{
    return true;
}

bool KAVROParamInterface::getSwitchesWorkStateSearchAbility(Abilex::SwitchesWorkStateSearchCap& /*cap*/,
                                                            const std::string& /*deviceGuid*/)
{
    return true;
}

bool KAVROParamInterface::getPortPoeInfoCfgList(Abilex::PortPoeInfoList& /*list*/, const std::string& /*deviceGuid*/)
{
    return true;
}

// ---------------------------------------------------------------- basic information

bool KAVROParamInterface::getSwitchBasicInfoConfig(Abilex::CSwitchBaseInfo& info, const std::string& deviceGuid)
{
    protocol::KavroPassThroughRspData reply;
    if (!send(reply, makeRequest("InfoMgr", "DeviceDescription", "GET"), deviceGuid,
              "Failed to Get Switch Basic Info Config:[%s].Error code is %d-%d.", VANTEL_LOG_LOCATION))
        return false;
    protocol::DeviceDescriptionData description;
    // The parse result is ignored, so after an unreadable body the model is set to the initial
    // value of the description record and the method returns true.
    readBody(description, reply.kavroPassThroughRsp.outBuffer);
    // The model is the only field filled from the description; everything else in info keeps its
    // value.
    info.model = description.model;
    return true;
}

bool KAVROParamInterface::getPortPoeInfoListCap(Abilex::PortPoeInfoListCap& /*cap*/, const std::string& /*deviceGuid*/)
{
    return true;
}

// ---------------------------------------------------------------- board slots and panel layouts

bool KAVROParamInterface::getSwitchSlotInfolList(Abilex::SwitchSlotInfolList& list, const std::string& deviceGuid)
{
    protocol::KavroPassThroughReq request = makeRequest("PortMgr", "GetSlotInfo", "OPERATE");
    // An empty JSON object is the whole condition. As nothing in it changes from page to page, the
    // request is built once, outside the callback.
    request.inBuffer = "{}";
    // The same request again for as long as the device answers "MORE": the
    // list has no position of its own.
    return pageThrough(
        0,
        [&](int) {
            SearchPage answer;
            protocol::KavroPassThroughRspData reply;
            if (!send(reply, request, deviceGuid, "Failed to Get Switch Slot Info List:[%s].Error code is %d-%d.",
                      VANTEL_LOG_LOCATION))
                return answer;
            const std::string& body = reply.kavroPassThroughRsp.outBuffer;
            VANTEL_LOG_INFO("Get Switch Slot Info List:[%s].", protocol::logSafeText(body).c_str());
            Abilex::PortMgr::SearchSlotPanelStatus::SwitchSlotInfolList slots;
            readBody(slots, body);
            // Slots are appended in the order received and are not compared with those of earlier
            // replies.
            for (const auto& slot : slots.SlotInfoList) {
                Abilex::SwitchSlotInfo info;
                info.slotNo = static_cast<unsigned int>(slot.slotNo);
                info.groupNo = static_cast<unsigned int>(slot.groupNo);
                info.state = slot.state;
                info.info = slot.info;
                info.remark = slot.remark;
                info.role = slot.role;
                list.slotInfos.push_back(info);
            }
            // Set even when the body could not be read: such a reply adds no slots and does not
            // turn the result into false.
            answer.received = true;
            answer.more = slots.responseStatusStrg == "MORE";
            return answer;
        },
        "Slot info list", deviceGuid, VANTEL_LOG_LOCATION);
}

bool KAVROParamInterface::getSwitchSlotPanelInfo(Abilex::PanelStatus& panel, const std::string& deviceGuid,
                                                 unsigned int slotNo)
{
    Abilex::PortMgr::SearchSlotPanelStatus::SearchIDData cond;
    cond.maxResults = kSearchPageSize;
    // The search record holds the slot number as a double, which represents every 32-bit unsigned
    // value exactly.
    cond.slotNo = static_cast<double>(slotNo);
    const SearchSpec searchSpec{"PortMgr",
                                "SearchSlotPanelStatus",
                                "Failed To Get Switch Slot Panel Info:[%s].Error code is %d-%d.",
                                "Get Switch Panel Info List:[%s].",
                                "Slot panel search",
                                false};
    return pagedSearch<Abilex::PortMgr::SearchSlotPanelStatus::ResponseStatusData>(
        cond, deviceGuid, searchSpec, VANTEL_LOG_LOCATION,
        [&panel](const Abilex::PortMgr::SearchSlotPanelStatus::ResponseStatusData& page) {
            for (const auto& match : page.MatchList) {
                // The panel size is a single pair for the whole result, so the last match read
                // decides it, while the layouts below add up over all matches and pages.
                panel.panelWidth = match.panelWidth;
                panel.panelHeight = match.panelHeight;
                for (const auto& grid : match.GridList) {
                    // Each grid becomes a layout of its own. A match with two grids gives two
                    // layouts that share the slot and group number and differ in rows, columns and
                    // elements.
                    Abilex::Panel layout;
                    layout.slotNo = match.slotNo;
                    layout.groupNo = match.groupNo;
                    layout.rowNum = grid.rowNum;
                    layout.colNum = grid.colNum;
                    layout.portInset = grid.portInset;
                    layout.elements.reserve(grid.EleList.size());
                    for (const auto& ele : grid.EleList) {
                        Abilex::Element element;
                        // An unknown kind or medium becomes an empty text and the element is kept,
                        // so the layout has as many elements as the grid, in the same order.
                        element.type = elementKindText(ele.type);
                        element.mediaType = elementMediaText(ele.mediaType);
                        element.portNo = ele.portNo;
                        element.label = ele.label;
                        element.direction = ele.direction;
                        layout.elements.push_back(element);
                    }
                    // Added last because push_back copies the layout; elements put into it
                    // afterwards would not reach the panel.
                    panel.panelList.push_back(layout);
                }
            }
        });
}

bool KAVROParamInterface::getTerminalInfoInfolList(Abilex::TerminalInfoList& /*list*/,
                                                   const std::string& /*deviceGuid*/)
{
    return true;
}

bool KAVROParamInterface::getBssClientInfoList(Abilex::BssClientInfoList& /*list*/, const std::string& /*deviceGuid*/)
{
    return true;
}

bool KAVROParamInterface::getRfParaCfgList(Abilex::RfParaCfgList& /*list*/, const std::string& /*deviceGuid*/)
{
    return true;
}

bool KAVROParamInterface::getBssParaCfg(Abilex::BssParaCfg& /*cfg*/, const std::string& /*deviceGuid*/)
{
    return true;
}

bool KAVROParamInterface::GetAPGroupBSSList(Abilex::APGroupBSSList& /*list*/, const std::string& /*deviceGuid*/)
{
    return true;
}

// Nothing is sent, so true does not tell the caller that a setting has reached the device. The
// configuration is neither read nor changed.
bool KAVROParamInterface::PostBssParaCfg(Abilex::BssParaCfg& /*cfg*/, const std::string& /*deviceGuid*/,
                                         const std::string& /*condition*/)
{
    return true;
}

bool KAVROParamInterface::PostAPGroupBssParaCfg(Abilex::APGroupBSSList& /*list*/, const std::string& /*deviceGuid*/)
{
    return true;
}

bool KAVROParamInterface::getApInfoList(Abilex::ApInfoList& /*list*/, const std::string& /*deviceGuid*/)
{
    return true;
}

bool KAVROParamInterface::getApTerminalInfoList(Abilex::AcTerminalInfoList& /*list*/, const std::string& /*deviceGuid*/)
{
    return true;
}

// Like the access point queries above, it answers true at once and leaves the list alone.
bool KAVROParamInterface::getApGroupList(Abilex::APGroupInfoList& /*list*/, const std::string& /*deviceGuid*/)
{
    return true;
}

bool KAVROParamInterface::getPPPoEStatusList(Abilex::PPPoEStatusList& /*list*/, const std::string& /*deviceGuid*/)
{
    return true;
}

// ---------------------------------------------------------------- bridge region

bool KAVROParamInterface::getBridgeRegion(Abilex::CBridgeRegion& region, const std::string& deviceGuid)
{
    // Asked only to learn whether the device offers regions at all; the list itself is not used. A
    // device without one gets no region request, and the method returns false.
    Abilex::CBridgeRegionCapabilities capabilities;
    if (!getBridgeRegionCapabilities(capabilities, deviceGuid))
        return false;
    protocol::KavroPassThroughRspData reply;
    if (!send(reply, makeRequest("WIFIMgr", "WiFiRegionParams", "GET"), deviceGuid,
              "Failed to get Bridge Region:[%s].Error code is %d-%d.", VANTEL_LOG_LOCATION))
        return false;
    Abilex::DynamicCapability::BridgeRegion::BridgeRegionData data;
    // Here an unreadable body is a failure, unlike in the queries that ignore the result of
    // readBody. The caller's region is overwritten only after a successful parse.
    if (!protocol::TParseJSONStrWithoutRoot(data, reply.kavroPassThroughRsp.outBuffer))
        return false;
    region.region = data.region;
    return true;
}

bool KAVROParamInterface::setBridgeRegion(Abilex::CBridgeRegion& region, Abilex::CBridgeRegionRes& /*result*/,
                                          const std::string& deviceGuid)
{
    Abilex::DynamicCapability::BridgeRegion::BridgeRegionData data;
    // The region text is sent as the caller gave it; the list of getBridgeRegionCapabilities is
    // not consulted here.
    data.region = region.region;
    protocol::KavroPassThroughReq request = makeRequest("WIFIMgr", "WiFiRegionParams", "SET");
    request.inBuffer = printBody(data);
    protocol::KavroPassThroughRspData reply;
    // The reply body is not read and the result record stays untouched, so the return value is all
    // that the caller learns.
    return send(reply, request, deviceGuid, "Failed to set Bridge Region:[%s].Error code is %d-%d.",
                VANTEL_LOG_LOCATION);
}

bool KAVROParamInterface::getBridgeRegionCapabilities(Abilex::CBridgeRegionCapabilities& caps,
                                                      const std::string& deviceGuid)
{
    // Shared ownership is needed because the capability wrapper is given the same object; the list
    // is read from it after the query has returned.
    auto payload = std::make_shared<Abilex::DynamicCapability::BridgeRegion::BridgeRegionCapabilityData>();
    if (!queryCapability(deviceGuid, "WIFIMgr", "WiFiRegionParams", "props", "", payload,
                         "Failed to get Bridge Region Capabilities:[%s].Error code is %d-%d.", VANTEL_LOG_LOCATION))
        return false;
    // An empty list counts as failure, so true promises that at least one region has been added.
    // getBridgeRegion relies on this to stop early.
    if (payload->regionList.empty())
        return false;
    // Appends after the entries already in caps; calling twice with the same record lists the
    // regions twice.
    caps.regionList.insert(caps.regionList.end(), payload->regionList.begin(), payload->regionList.end());
    return true;
}

// ---------------------------------------------------------------- PoE and statistics searches

bool KAVROParamInterface::getSearchPortPoeInfo(Abilex::POE::SearchPortPoeInfo::ResponseStatusData& data,
                                               const std::string& deviceGuid)
{
    auto ability = std::make_shared<Abilex::Ability::POE::SearchPortPoeInfo::TypeData>();
    // The limits come first: if they cannot be read, the search is not started and data stays as
    // it was.
    if (!queryCapability(deviceGuid, "POE", "SearchPortPoeInfo", "actions", "input", ability,
                         "Failed to Get Port Poe Capabilities:[%s].Error code is %d-%d.", VANTEL_LOG_LOCATION))
        return false;

    Abilex::POE::SearchPortPoeInfo::SearchIDData cond;
    // The page size is the one the device states in its capability, whereas the other paged
    // searches here use kSearchPageSize.
    cond.maxResults = ability->maxResults;
    // The last value makes this search strict: a page that is no JSON ends it with false, although
    // the entries of earlier pages remain in data.
    const SearchSpec searchSpec{"POE",
                                "SearchPortPoeInfo",
                                "Failed to Get Port Poe Info:[%s].Error code is %d-%d.",
                                "Get Port Poe Info:[%s].",
                                "Port PoE search",
                                true};
    return pagedSearch<Abilex::POE::SearchPortPoeInfo::ResponseStatusData>(
        cond, deviceGuid, searchSpec, VANTEL_LOG_LOCATION,
        [&data](const Abilex::POE::SearchPortPoeInfo::ResponseStatusData& page) {
            data.portPoeInfoList.insert(data.portPoeInfoList.end(), page.portPoeInfoList.begin(),
                                        page.portPoeInfoList.end());
        });
}

bool KAVROParamInterface::getSearchPortStatistics(Abilex::SwitchesWorkState& state, const std::string& deviceGuid)
{
    // The work-state search says which ports exist and which are wireless; a
    // failure there has been logged and leaves no ports.
    Abilex::SwitchesWorkState work;
    // When it fails after some pages, the ports of those pages still count as known. With no known
    // port at all, the statistics are still searched but every match is dropped, and the result
    // can be true with nothing added.
    getSwitchesWorkState(work, deviceGuid);
    // A set makes the check in the page callback a quick lookup and absorbs port numbers that
    // occur more than once.
    std::set<int> known;
    for (const Abilex::PortState& port : work.portStates)
        known.insert(port.portNo);

    Abilex::PortMgr::SearchPortStatistics::SearchIDData cond;
    cond.maxResults = kSearchPageSize;
    const SearchSpec searchSpec{"PortMgr",
                                "SearchPortStatistics",
                                "Failed to Get Port Statistics:[%s].Error code is %d-%d.",
                                "Get Port Statistics:[%s].",
                                "Port statistics search",
                                false};
    const bool done = pagedSearch<Abilex::PortMgr::SearchPortStatistics::ResponseStatusData>(
        cond, deviceGuid, searchSpec, VANTEL_LOG_LOCATION,
        [&state, &known](const Abilex::PortMgr::SearchPortStatistics::ResponseStatusData& page) {
            // Example: with the known ports 1, 2 and 3, a page with counters for 1, 2 and 9 adds
            // the first two and drops 9.
            for (const auto& match : page.MatchList)
                if (known.count(match.portNo) != 0)
                    state.portStates.push_back(toPortState(match));
        });
    // The counters of earlier pages stay in state, but their wireless ports have not been marked
    // yet.
    if (!done)
        return false;

    // The statistics matches are converted without a port type, so the medium is carried over from
    // the work state. Only wireless ports are marked; the others keep the type they have.
    for (const Abilex::PortState& port : work.portStates) {
        if (port.portType != "wireless")
            continue;
        // The search stops at the first entry with the port's number, so one wireless port marks
        // at most one entry. A wireless port without counters marks none.
        for (Abilex::PortState& counted : state.portStates) {
            if (counted.portNo == port.portNo) {
                counted.portType = "wireless";
                break;
            }
        }
    }
    return true;
}

// No capability is asked for: caps keeps the caller's values, and these must not be taken for an
// answer of the device.
bool KAVROParamInterface::getAcCapabilities(Abilex::AcCapabilities& /*caps*/, const std::string& /*deviceGuid*/)
{
    return true;
}

// Also answers true without a request and leaves config as it was; PoE data of the ports comes
// from getSearchPortPoeInfo.
bool KAVROParamInterface::getPortPOEConfiguration(Abilex::PortPoeConfiguration& /*config*/,
                                                  const std::string& /*deviceGuid*/)
{
    return true;
}

} // namespace ostrel
