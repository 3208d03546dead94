/*
 * Answers pass-through requests from the "kavro" section of a profile's JSON text. answerKavro
 * parses that text for each request, picks a branch by domain, identifier and method, and renders
 * a record, a list or one page of a search as the reply. The text is also the only state:
 * resetting or reading counters and setting the region rewrite it, and the next request sees the
 * change. makeKavroAnswerer wraps this in a callback that hands changed text back to the
 * simulator.
 */
#include "KavroDevice.h"

#include <algorithm>
#include <cjson/cJSON.h>
#include <climits>
#include <vector>

#include "Abilex/KavroCapabilityWrap.h"
#include "Abilex/KavroDeviceRecords.h"
#include "Abilex/KavroRecords.h"
#include "Abilex/KavroSearchRecords.h"
#include "JSONStruct/HTTP/DeviceFunctionJSONStruct.h"
#include "Protocol/JSONStruct/CJsonUtil.h"
#include "Traffic.h"

namespace simulator {

namespace {

using JsonPtr = protocol::CJsonPtr;
using protocol::parseJson;
using protocol::printJson;

// The JSON body of a record, as the device sends it.
std::string render(const protocol::IJSONStruct& record)
{
    // The smart pointer takes over the tree the record builds and frees it after printing.
    JsonPtr tree(record.CJSONPtr());
    return printJson(tree.get());
}

// Reads a request body into a record; false when it is no JSON object.
bool readRequest(protocol::IJSONStruct& record, const std::string& body)
{
    // The tree is freed on return, so a record must not keep pointers into it after Parse.
    JsonPtr tree = parseJson(body);
    if (!cJSON_IsObject(tree.get()))
        return false;
    record.Parse(tree.get());
    return true;
}

// Gives an empty list when the node is null or no array, so callers that must tell "missing" from
// "empty" check the array themselves. Each element yields one record, in array order.
template <class R>
std::vector<R> readList(const cJSON* array)
{
    std::vector<R> out;
    if (!cJSON_IsArray(array))
        return out;
    for (const cJSON* item = array->child; item; item = item->next) {
        out.emplace_back();
        // Parse takes a mutable node, hence the cast.
        out.back().Parse(const_cast<cJSON*>(item));
    }
    return out;
}

// The caller owns the returned array; here it goes to rewrite, which takes it over. Each record's
// node passes into the array.
template <class R>
cJSON* writeList(const std::vector<R>& list)
{
    cJSON* array = cJSON_CreateArray();
    for (const R& r : list)
        cJSON_AddItemToArray(array, r.CJSONPtr());
    return array;
}

// On false the record is left as it was, so the caller can refuse the request or fill the record
// from elsewhere, as the device description does.
template <class R>
bool readSection(const cJSON* kavro, const char* key, R& record)
{
    const cJSON* section = cJSON_GetObjectItemCaseSensitive(kavro, key);
    if (!cJSON_IsObject(section))
        return false;
    record.Parse(const_cast<cJSON*>(section));
    return true;
}

// The device's view of one search page: where it starts, how many it gives.
struct PageWindow
{
    // A half-open range of zero-based indexes, whereas positions in requests count from 1.
    std::size_t begin = 0;
    std::size_t end = 0;
    bool more = false;
};

// False when the condition is one the device refuses (no results asked for,
// a position before 1).
bool window(int position, int maxResults, int pageLimit, std::size_t total, PageWindow& out)
{
    if (maxResults <= 0 || position < 1)
        return false;
    // With position 9, maxResults 8, pageLimit 4 and 10 matches, count is 4, begin 8 and end 10,
    // so more is false. A pageLimit of 0 or less sets no limit.
    int count = maxResults;
    if (pageLimit > 0)
        count = std::min(count, pageLimit);
    // A position past the end is clamped, not refused: position 20 of 10 matches gives the empty
    // range 10 to 10.
    out.begin = std::min(static_cast<std::size_t>(position - 1), total);
    out.end = std::min(out.begin + static_cast<std::size_t>(count), total);
    out.more = out.end < total;
    return true;
}

// The member pointer says which vector of the reply takes the page, since reply types name it
// differently (MatchList, portPoeInfoList).
template <class Reply, class Match>
std::string renderPage(const std::vector<Match>& all, const PageWindow& w, std::vector<Match> Reply::*list)
{
    Reply reply;
    (reply.*list)
        .assign(all.begin() + static_cast<std::ptrdiff_t>(w.begin), all.begin() + static_cast<std::ptrdiff_t>(w.end));
    reply.numOfMatches = static_cast<int>(w.end - w.begin);
    // Ten matches in pages of four answer "MORE", "MORE" and "OK". An empty page can never be
    // "MORE", because begin equals end only at the end of the list.
    reply.responseStatusStrg = w.more ? "MORE" : (w.end == w.begin ? "NO MATCH" : "OK");
    return render(reply);
}

// One paged search: the condition from the request body, the matches from
// the profile.
template <class Cond, class Reply, class Match>
bool answerSearch(const std::string& requestBody, int pageLimit, const std::vector<Match>& all,
                  std::vector<Match> Reply::*list, std::string& body, Cond* condOut = nullptr)
{
    Cond cond;
    if (!readRequest(cond, requestBody))
        return false;
    // Copied before the page check, so the caller gets the condition even when its position is
    // refused. The body is written only on success.
    if (condOut)
        *condOut = cond;
    PageWindow w;
    if (!window(cond.searchResultPosition, cond.maxResults, pageLimit, all.size(), w))
        return false;
    body = renderPage(all, w, list);
    return true;
}

using StatisticsMatch = Abilex::PortMgr::SearchPortStatistics::MatchRes;
using StatusMatch = Abilex::PortMgr::SearchPortStatus::MatchRes;

// The counters of every port: the profile's own, or zero counters for each
// port of "ports".
std::vector<StatisticsMatch> statistics(const cJSON* kavro)
{
    // An array in the profile wins even when it is empty; the ports are used only when there is no
    // array.
    const cJSON* given = cJSON_GetObjectItemCaseSensitive(kavro, "portStatistics");
    if (cJSON_IsArray(given))
        return readList<StatisticsMatch>(given);
    std::vector<StatisticsMatch> out;
    for (const StatusMatch& port : readList<StatusMatch>(cJSON_GetObjectItemCaseSensitive(kavro, "ports"))) {
        StatisticsMatch m;
        m.linkStatus = port.linkStatus;
        m.portNo = port.portNo;
        m.portName = port.portName;
        // Byte and packet counters are text, so zero is written as "0".
        m.sendBytes = m.sendPackets = m.receiveBytes = m.receivePackets = "0";
        out.push_back(m);
    }
    return out;
}

// Replaces one member of the "kavro" section of the profile text.
void rewrite(DeviceProfile& profile, const char* key, cJSON* value)
{
    // Takes ownership of value on every path: it is freed when there is no "kavro" object and
    // attached to the tree otherwise. The text is parsed anew here, so a tree the caller parsed
    // earlier still shows the old value after this call.
    JsonPtr root = parseJson(profile.profileJson);
    cJSON* kavro = cJSON_GetObjectItemCaseSensitive(root.get(), "kavro");
    if (!cJSON_IsObject(kavro)) {
        cJSON_Delete(value);
        return;
    }
    // cJSON replaces only a member that exists, so a new key has to be added instead.
    if (cJSON_GetObjectItemCaseSensitive(kavro, key))
        cJSON_ReplaceItemInObjectCaseSensitive(kavro, key, value);
    else
        cJSON_AddItemToObject(kavro, key, value);
    profile.profileJson = printJson(root.get());
}

// All three parts must match exactly, including case.
bool is(const protocol::KavroPassThroughReq& r, const char* domain, const char* identifier, const char* method)
{
    return r.domain == domain && r.identifier == identifier && r.operType == method;
}

} // namespace

// Returns false when the profile lacks the data, the request body cannot be read or no branch
// matches; body is then left unchanged. The profile changes only in the statistics search, the
// statistics reset and the region SET.
bool answerKavro(DeviceProfile& profile, const protocol::KavroPassThroughReq& request, std::string& body)
{
    JsonPtr root = parseJson(profile.profileJson);
    const cJSON* kavro = cJSON_GetObjectItemCaseSensitive(root.get(), "kavro");
    if (!cJSON_IsObject(kavro))
        return false;
    // Without a numeric "pageLimit" the limit is 0, and only the request's own maxResults bounds a
    // page.
    const cJSON* limitItem = cJSON_GetObjectItemCaseSensitive(kavro, "pageLimit");
    const int pageLimit = cJSON_IsNumber(limitItem) ? limitItem->valueint : 0;

    if (is(request, "POE", "POEPowerCfg", "GET")) {
        Abilex::POE::POEPowerCfg::PowerData power;
        if (!readSection(kavro, "powerCfg", power))
            return false;
        body = render(power);
        return true;
    }
    if (is(request, "SystemMaintenance", "WorkStatus", "GET")) {
        Abilex::SystemMaintenance::WorkStatus::CurrentDeviceTimeData work;
        if (!readSection(kavro, "workStatus", work))
            return false;
        body = render(work);
        return true;
    }
    if (is(request, "InfoMgr", "DeviceDescription", "GET")) {
        protocol::DeviceDescriptionData description;
        // Without its own section the description is built from the device fields of the profile,
        // so this request is answered for any profile with a "kavro" object.
        if (!readSection(kavro, "deviceDescription", description)) {
            description.deviceName = profile.device.name;
            description.model = profile.device.model;
            description.serialNumber = profile.device.serialNumber;
            description.macAddress = profile.device.macAddress;
        }
        body = render(description);
        return true;
    }
    if (is(request, "PortMgr", "SearchPortStatus", "OPERATE")) {
        const cJSON* ports = cJSON_GetObjectItemCaseSensitive(kavro, "ports");
        if (!cJSON_IsArray(ports))
            return false;
        // The condition type is named explicitly because it cannot be deduced when no condOut is
        // passed.
        return answerSearch<Abilex::PortMgr::SearchPortStatus::SearchIDData>(
            request.inBuffer, pageLimit, readList<StatusMatch>(ports),
            &Abilex::PortMgr::SearchPortStatus::ResponseStatusData::MatchList, body);
    }
    if (is(request, "PortMgr", "SearchPortStatistics", "OPERATE")) {
        // Either list is enough: statistics builds zero counters from "ports" when no counters are
        // stored.
        if (!cJSON_IsArray(cJSON_GetObjectItemCaseSensitive(kavro, "ports")) &&
            !cJSON_IsArray(cJSON_GetObjectItemCaseSensitive(kavro, "portStatistics")))
            return false;
        std::vector<StatisticsMatch> counters = statistics(kavro);
        Abilex::PortMgr::SearchPortStatistics::SearchIDData cond;
        // The reply is rendered before the counters grow, so the added traffic shows up only in
        // the next read.
        if (!answerSearch(request.inBuffer, pageLimit, counters,
                          &Abilex::PortMgr::SearchPortStatistics::ResponseStatusData::MatchList, body, &cond))
            return false;
        // After the last page of a read, the ports with link carry another
        // second of traffic (only counters the profile holds can grow).
        PageWindow w;
        // answerSearch does not hand out its page, so the same arguments are run through window
        // again. Growing only on the last page adds one second per full read, not per page: 28
        // ports in pages of 10 grow after the third page.
        if (cJSON_IsArray(cJSON_GetObjectItemCaseSensitive(kavro, "portStatistics")) &&
            window(cond.searchResultPosition, cond.maxResults, pageLimit, counters.size(), w) && !w.more) {
            for (StatisticsMatch& m : counters) {
                if (m.linkStatus == 0)
                    continue;
                addTrafficSecond(m.sendBytes, m.sendPackets, m.sendRate);
                addTrafficSecond(m.receiveBytes, m.receivePackets, m.receiveRate);
            }
            // Stores the counters of every port, not just those on the last page.
            rewrite(profile, "portStatistics", writeList(counters));
        }
        return true;
    }
    if (is(request, "PortMgr", "ResetAllPortStatistics", "OPERATE")) {
        if (!cJSON_IsArray(cJSON_GetObjectItemCaseSensitive(kavro, "ports")) &&
            !cJSON_IsArray(cJSON_GetObjectItemCaseSensitive(kavro, "portStatistics")))
            return false;
        // The result is stored even when the profile had only "ports". From then on statistics
        // reads the stored list, and the search above can let it grow.
        std::vector<StatisticsMatch> counters = statistics(kavro);
        for (StatisticsMatch& m : counters) {
            m.sendBytes = m.sendPackets = m.receiveBytes = m.receivePackets = "0";
            // Peak rates are cleared along with the current ones.
            m.sendRate = m.receiveRate = m.peakSendRate = m.peakReceiveRate = 0.0;
        }
        rewrite(profile, "portStatistics", writeList(counters));
        body = "{}";
        return true;
    }
    if (is(request, "DynamicCapability", "GetFunctions", "OPERATE")) {
        protocol::GetFunctionsData functions;
        // The identifier that picks the capability comes from the request body; the one in the
        // request itself is "GetFunctions" here.
        if (!readRequest(functions, request.inBuffer))
            return false;
        if (functions.identifier == "POE") {
            const cJSON* poe = cJSON_GetObjectItemCaseSensitive(kavro, "poe");
            if (!cJSON_IsObject(poe))
                return false;
            // The "poe" section serves twice: as the capability description returned here and as
            // the source of the PoE port search below.
            auto type = std::make_shared<Abilex::Ability::POE::SearchPortPoeInfo::TypeData>();
            type->Parse(const_cast<cJSON*>(poe));
            body = render(Abilex::CKAVROCapabilityWrap("SearchPortPoeInfo", "actions", "input", type));
            return true;
        }
        if (functions.identifier == "WIFIMgr") {
            const cJSON* codes = cJSON_GetObjectItemCaseSensitive(kavro, "regionCapabilities");
            if (!cJSON_IsArray(codes))
                return false;
            auto caps = std::make_shared<Abilex::DynamicCapability::BridgeRegion::BridgeRegionCapabilityData>();
            // Takes one region code per array element, in array order.
            for (const cJSON* c = codes->child; c; c = c->next)
                caps->regionList.push_back(protocol::json::intValue(c));
            body = render(Abilex::CKAVROCapabilityWrap("WiFiRegionParams", "props", "", caps));
            return true;
        }
        return false;
    }
    if (is(request, "POE", "SearchPortPoeInfo", "OPERATE")) {
        const cJSON* poe = cJSON_GetObjectItemCaseSensitive(kavro, "poe");
        if (!cJSON_IsObject(poe))
            return false;
        Abilex::Ability::POE::SearchPortPoeInfo::TypeData type;
        type.Parse(const_cast<cJSON*>(poe));
        // The smaller of the two positive limits applies, and 0 means not set: 10 and 8 give 8, 0
        // and 8 give 8, 10 and 0 give 10.
        int limit = pageLimit;
        if (type.maxResults > 0)
            limit = limit > 0 ? std::min(limit, type.maxResults) : type.maxResults;
        // These are the "ports" inside "poe", not the port list of the "kavro" section. When they
        // are missing, a valid search answers "NO MATCH" instead of being refused.
        return answerSearch<Abilex::POE::SearchPortPoeInfo::SearchIDData>(
            request.inBuffer, limit,
            readList<Abilex::POE::SearchPortPoeInfo::PortPoeInfo>(cJSON_GetObjectItemCaseSensitive(poe, "ports")),
            &Abilex::POE::SearchPortPoeInfo::ResponseStatusData::portPoeInfoList, body);
    }
    if (is(request, "PortMgr", "GetSlotInfo", "OPERATE")) {
        const cJSON* slots = cJSON_GetObjectItemCaseSensitive(kavro, "slots");
        if (!cJSON_IsArray(slots))
            return false;
        // The slot list is sent whole: neither the page limit nor the request body is looked at.
        Abilex::PortMgr::SearchSlotPanelStatus::SwitchSlotInfolList list;
        list.responseStatusStrg = "OK";
        list.SlotInfoList = readList<Abilex::PortMgr::SearchSlotPanelStatus::SwitchSlotInfo>(slots);
        body = render(list);
        return true;
    }
    if (is(request, "PortMgr", "SearchSlotPanelStatus", "OPERATE")) {
        const cJSON* panels = cJSON_GetObjectItemCaseSensitive(kavro, "slotPanels");
        if (!cJSON_IsArray(panels))
            return false;
        using Match = Abilex::PortMgr::SearchSlotPanelStatus::MatchRes;
        // The body is read here for the slot number and again in answerSearch for the page.
        Abilex::PortMgr::SearchSlotPanelStatus::SearchIDData cond;
        if (!readRequest(cond, request.inBuffer))
            return false;
        // Filtering comes before paging, so positions and the match count refer to the panels of
        // this slot only. Panels with a negative slot number never match.
        std::vector<Match> ofSlot;
        for (const Match& m : readList<Match>(panels))
            if (m.slotNo >= 0 && static_cast<double>(m.slotNo) == cond.slotNo)
                ofSlot.push_back(m);
        return answerSearch<Abilex::PortMgr::SearchSlotPanelStatus::SearchIDData>(
            request.inBuffer, pageLimit, ofSlot, &Abilex::PortMgr::SearchSlotPanelStatus::ResponseStatusData::MatchList,
            body);
    }
    if (is(request, "WIFIMgr", "WirelessConfigList", "GET")) {
        const cJSON* configs = cJSON_GetObjectItemCaseSensitive(kavro, "wirelessConfigs");
        if (!cJSON_IsArray(configs))
            return false;
        Abilex::WIFIMgr::WirelessConfigList::WirelessConfigListData list;
        list.configList = readList<Abilex::WIFIMgr::WirelessConfigList::WirelessConfig>(configs);
        body = render(list);
        return true;
    }
    if (is(request, "WIFIMgr", "GetWiFiTransmissionStatusList", "OPERATE")) {
        const cJSON* all = cJSON_GetObjectItemCaseSensitive(kavro, "transmissions");
        Abilex::WIFIMgr::GetWiFiTransmissionStatusList::NetworkCardIDData card;
        if (!cJSON_IsObject(all) || !readRequest(card, request.inBuffer))
            return false;
        Abilex::WIFIMgr::GetWiFiTransmissionStatusList::WiFiTransmissionStatusList list;
        // The lists are keyed by the card number as text, so card 1 is looked up as "1". A card
        // without an entry gets an empty list, not a refusal.
        const std::string key = std::to_string(card.networkCardID);
        list.statusList = readList<Abilex::WIFIMgr::GetWiFiTransmissionStatusList::WiFiTransmissionStatus>(
            cJSON_GetObjectItemCaseSensitive(all, key.c_str()));
        body = render(list);
        return true;
    }
    if (is(request, "WIFIMgr", "WiFiRegionParams", "GET")) {
        const cJSON* region = cJSON_GetObjectItemCaseSensitive(kavro, "region");
        if (!cJSON_IsNumber(region))
            return false;
        Abilex::DynamicCapability::BridgeRegion::BridgeRegionData data;
        data.region = protocol::json::intValue(region);
        body = render(data);
        return true;
    }
    if (is(request, "WIFIMgr", "WiFiRegionParams", "SET")) {
        Abilex::DynamicCapability::BridgeRegion::BridgeRegionData data;
        // The region can be set only where the profile already holds a numeric one, so a SET never
        // adds the feature to a device without it.
        if (!cJSON_IsNumber(cJSON_GetObjectItemCaseSensitive(kavro, "region")) || !readRequest(data, request.inBuffer))
            return false;
        // rewrite takes over the new number node, so nothing is freed here.
        rewrite(profile, "region", cJSON_CreateNumber(data.region));
        body = "{}";
        return true;
    }
    return false;
}

// The callback holds only a weak pointer, so it does not keep the simulator alive. If the
// simulator is gone, the request is still answered and the change stays in the profile passed in.
CSimulator::KavroAnswerer makeKavroAnswerer(const std::weak_ptr<CSimulator>& simulator)
{
    return [simulator](DeviceProfile& profile, const protocol::KavroPassThroughReq& request, std::string& body) {
        // The text from before the request is kept because answerKavro does not report whether it
        // changed anything.
        const std::string before = profile.profileJson;
        if (!answerKavro(profile, request, body))
            return false;
        if (profile.profileJson != before) {
            if (std::shared_ptr<CSimulator> sim = simulator.lock()) {
                const std::string changed = profile.profileJson;
                // Only the JSON text is handed over, so the other fields of the simulator's
                // profile are not touched by this update. The lambda refers to a local string and
                // must not be run after this block ends.
                sim->updateProfile(profile.device.guid, [&changed](DeviceProfile& p) { p.profileJson = changed; });
            }
        }
        return true;
    };
}

} // namespace simulator
