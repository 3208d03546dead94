/*
 * Turns a JSON device profile into a DeviceProfile and works out capability flags from one.
 * fromFile loads the text and passes it to fromJson, which insists on a "device" object with a
 * GUID, reads the optional sections into a local profile, fills gaps with derive, and moves the
 * result to the caller last, so a failed read leaves the caller's profile as it was. The source
 * text is kept in the profile too, because capabilitiesOf parses it again to look into its "kavro"
 * part.
 */
#include "Simulator/DeviceProfile.h"

#include <cjson/cJSON.h>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "Protocol/JSONStruct/CJsonUtil.h"

namespace simulator {

namespace {

using JsonPtr = protocol::CJsonPtr;

// A profile section holds the JSON form of a record: the record's own field
// description reads it, whatever the record's reply format is.
template <class T>
void readSection(const cJSON* root, const char* key, std::optional<T>& out)
{
    // cJSON lookups and type checks accept null, so a missing section or one of another type
    // simply leaves the optional unset. An empty object {} still sets it, which later code treats
    // as "given".
    const cJSON* section = cJSON_GetObjectItemCaseSensitive(root, key);
    if (!cJSON_IsObject(section))
        return;
    T record;
    Abilex::engine::readJson(section, record);
    out = std::move(record);
}

// Uses the member names of the section as map keys: {"1": {...}, "2": {...}} gives the entries "1"
// and "2". Members that are not objects are skipped, and a repeated name keeps the last record.
template <class T>
void readSectionMap(const cJSON* root, const char* key, std::map<std::string, T>& out)
{
    const cJSON* section = cJSON_GetObjectItemCaseSensitive(root, key);
    if (!cJSON_IsObject(section))
        return;
    for (const cJSON* entry = section->child; entry; entry = entry->next) {
        if (!cJSON_IsObject(entry) || !entry->string)
            continue;
        T record;
        Abilex::engine::readJson(entry, record);
        out[entry->string] = std::move(record);
    }
}

// These records are constructed straight from the JSON node instead of going through readJson. The
// constructor is handed a mutable node, so the root is not const here.
template <class T>
void readProtocolSection(cJSON* root, const char* key, std::optional<T>& out)
{
    cJSON* section = cJSON_GetObjectItemCaseSensitive(root, key);
    if (!cJSON_IsObject(section))
        return;
    out = T(section);
}

// Gives the fallback for a missing member and for one of another type; a number is not turned into
// text.
std::string text(const cJSON* object, const char* key, const std::string& fallback = std::string())
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    return (cJSON_IsString(item) && item->valuestring) ? std::string(item->valuestring) : fallback;
}

// The range is checked before the cast because converting a double that does not fit an int is
// undefined behaviour. Fractions are cut off: 80.9 gives 80, while 3000000000 gives the fallback.
int number(const cJSON* object, const char* key, int fallback)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    if (!cJSON_IsNumber(item) || item->valuedouble < -2147483648.0 || item->valuedouble > 2147483647.0)
        return fallback;
    return static_cast<int>(item->valuedouble);
}

// Only the JSON literals true and false count; 0, 1 or "true" give the fallback.
bool flag(const cJSON* object, const char* key, bool fallback)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsBool(item) ? cJSON_IsTrue(item) != 0 : fallback;
}

// Records the device derives from its port list when the profile does not
// give them separately.
void derive(DeviceProfile& p)
{
    if (p.workState) {
        const std::vector<Abilex::PortState>& ports = p.workState->portStates;
        // The basic info must exist before the next two steps, which fill its port list and port
        // count through the optional.
        if (!p.basicInfo) {
            Abilex::CSwitchBaseInfo info;
            info.deviceName = p.device.name;
            info.model = p.device.model;
            info.serialNumber = p.device.serialNumber;
            info.macAddress = p.device.macAddress;
            p.basicInfo = info;
        }
        // A port list given in the profile is kept whole, even when it differs from the work
        // state.
        if (p.basicInfo->portList.empty()) {
            for (const Abilex::PortState& s : ports) {
                Abilex::SwitchPortInfo port;
                port.portNo = s.portNo;
                port.portName = s.portName;
                p.basicInfo->portList.push_back(port);
            }
        }
        // Zero stands for "not given". The count comes from the work state, not from portList:
        // with 8 port states it becomes 8.
        if (p.basicInfo->portNum == 0)
            p.basicInfo->portNum = static_cast<int>(ports.size());
        if (!p.portBasic) {
            Abilex::PortBasicList list;
            for (const Abilex::PortState& s : ports) {
                Abilex::PortBasic b;
                b.portNo = s.portNo;
                b.portName = s.portName;
                // Derived ports are marked enabled whatever their state says.
                b.enabled = true;
                b.portType = s.portType;
                b.speed = s.speed;
                b.duplex = s.duplex;
                b.flowControl = s.flowControl;
                list.portBasicList.push_back(b);
            }
            p.portBasic = list;
        }
        if (!p.portRate) {
            Abilex::PortRateList list;
            for (const Abilex::PortState& s : ports) {
                Abilex::PortRate r;
                r.portNo = s.portNo;
                r.portName = s.portName;
                // atof reads the leading number and ignores the rest, so "12.5 M" gives 12.5 and
                // text without a leading number gives 0.
                r.sendRate = std::atof(s.sendRate.c_str());
                r.receiveRate = std::atof(s.receiveRate.c_str());
                list.portRateList.push_back(r);
            }
            p.portRate = list;
        }
    }
    // Access points are counted by group name, not by ID, so an access point counts for a group
    // only when both names are equal. Without an access point list the groups are still listed,
    // with the record's initial count.
    if (p.apGroups && !p.apGroupInfo) {
        Abilex::APGroupInfoList list;
        for (const Abilex::APGroupBSS& g : p.apGroups->apGroupList) {
            Abilex::APGroupInfo info;
            info.apGroupId = g.apGroupId;
            info.apGroupName = g.apGroupName;
            if (p.accessPoints)
                for (const Abilex::ApInfo& ap : p.accessPoints->apInfoList)
                    if (ap.apGroupName == g.apGroupName)
                        ++info.apCount;
            list.apGroupList.push_back(info);
        }
        p.apGroupInfo = list;
    }
}

} // namespace

bool DeviceProfile::fromJson(const std::string& json, DeviceProfile& out, std::string* error)
{
    JsonPtr root = protocol::parseJson(json);
    if (!cJSON_IsObject(root.get())) {
        if (error)
            *error = "the profile is no JSON object";
        return false;
    }
    // The device node may be null here. The lookup in text then finds nothing, and the check below
    // rejects the profile.
    const cJSON* device = cJSON_GetObjectItemCaseSensitive(root.get(), "device");
    const std::string guid = text(device, "guid");
    if (!cJSON_IsObject(device) || guid.empty()) {
        if (error)
            *error = "the profile names no device GUID (\"device\": {\"guid\": ...})";
        return false;
    }

    // Missing fields take defaults instead of failing: the category becomes Switch, the port 80,
    // and the device counts as online. Only the GUID is required.
    DeviceProfile p;
    p.device.guid = guid;
    p.device.name = text(device, "name");
    p.device.category = static_cast<talora::Device::DeviceCategory>(number(device, "category", talora::Device::Switch));
    p.device.accessProtocol = number(device, "protocol", talora::AccessProtocolVEXNA);
    p.device.model = text(device, "model");
    p.device.ipAddress = text(device, "ipAddress");
    p.device.port = number(device, "port", 80);
    p.device.serialNumber = text(device, "serialNumber");
    p.device.macAddress = text(device, "macAddress");
    p.device.online = flag(device, "online", true);
    p.description = text(root.get(), "description");

    // A plain alias for the calls below; root still owns the tree. Sections that are absent or no
    // object are passed over without an error.
    cJSON* r = root.get();
    readSection(r, "status", p.status);
    readSection(r, "basicInfo", p.basicInfo);
    readSection(r, "workState", p.workState);
    readSection(r, "workStateSearch", p.workStateSearch);
    readSection(r, "portBasic", p.portBasic);
    readSection(r, "portRate", p.portRate);
    readSection(r, "poeInfo", p.poeInfo);
    readSection(r, "poeCapabilities", p.poeCapabilities);
    readSection(r, "poeConfiguration", p.poeConfiguration);
    readSection(r, "slotInfo", p.slotInfo);
    readSection(r, "panelStatus", p.panelStatus);
    readSection(r, "fiberSlots", p.fiberSlots);
    readSection(r, "pppoe", p.pppoe);
    readSection(r, "routerTerminals", p.routerTerminals);
    readSection(r, "region", p.region);
    readSection(r, "regionCapabilities", p.regionCapabilities);
    readSectionMap(r, "wirelessInterfaces", p.wirelessInterfaces);
    readSectionMap(r, "transmissions", p.transmissions);
    readSection(r, "rfParaCfg", p.rfParaCfg);
    readSection(r, "bssParaCfg", p.bssParaCfg);
    readSection(r, "bssClients", p.bssClients);
    readSection(r, "acCapabilities", p.acCapabilities);
    readSection(r, "apGroups", p.apGroups);
    readSection(r, "apGroupInfo", p.apGroupInfo);
    readSection(r, "accessPoints", p.accessPoints);
    readSection(r, "terminals", p.terminals);
    readProtocolSection(r, "topology", p.topology);
    readProtocolSection(r, "portAlarms", p.portAlarms);
    readProtocolSection(r, "switchCapabilities", p.switchCapabilities);
    // The width a radio reports is also the width it shows.
    for (auto& entry : p.wirelessInterfaces)
        entry.second.channelWidthText = entry.second.channelWidth;
    // Keeps the text exactly as given, so records added by derive do not appear in it. derive has
    // to run after all sections are read, since it takes an unset record as one the profile left
    // out.
    p.profileJson = json;
    derive(p);
    out = std::move(p);
    return true;
}

// On failure the path is put before the reason, as in "a.json: the profile is no JSON object".
// Prefixing works because fromJson sets the error on each of its failing returns.
bool DeviceProfile::fromFile(const std::string& path, DeviceProfile& out, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot open " + path;
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (!fromJson(content.str(), out, error)) {
        if (error)
            *error = path + ": " + *error;
        return false;
    }
    return true;
}

namespace {

// The section of the profile's KAVRO part with that name, when it is an
// object; null otherwise. `root` keeps it alive.
const cJSON* kavroSection(const JsonPtr& root, const char* name)
{
    // The result points into the tree of root, so it must not outlive root.
    const cJSON* kavro = cJSON_GetObjectItemCaseSensitive(root.get(), "kavro");
    const cJSON* section = cJSON_IsObject(kavro) ? cJSON_GetObjectItemCaseSensitive(kavro, name) : nullptr;
    return cJSON_IsObject(section) ? section : nullptr;
}

} // namespace

// Capabilities given in the profile are returned whole and are not merged with derived ones.
// Otherwise the flags follow from which records the profile holds.
protocol::SwitchCapabilities capabilitiesOf(const DeviceProfile& profile)
{
    if (profile.switchCapabilities)
        return *profile.switchCapabilities;

    protocol::SwitchCapabilities caps;
    caps.supportBasicInfo = profile.basicInfo.has_value();
    caps.supportWorkStatusBatch = profile.workStateSearch.has_value();
    caps.supportCrateSlotStatus = profile.fiberSlots.has_value();
    caps.supportPortStatistic = profile.workState.has_value() || profile.fiberSlots.has_value();
    // One slot is not enough for a chassis: the flag needs at least two slot entries.
    caps.bIsChassisDevice = profile.slotInfo.has_value() && profile.slotInfo->slotInfos.size() > 1;
    caps.isSupportAPGroup = profile.apGroups.has_value();

    // A KAVRO device answers from its own sections of the profile.
    const JsonPtr root = protocol::parseJson(profile.profileJson);
    caps.isSupportPOEConfiguration = profile.poeConfiguration.has_value() || kavroSection(root, "poe");
    // The radio port of a bridge: the first card with a link table.
    if (!profile.transmissions.empty()) {
        // The map sorts its keys as text, so card "10" comes before card "2". The branch below
        // instead takes the first card in the order of the JSON text.
        caps.wirelessCardID = profile.transmissions.begin()->first;
    } else if (const cJSON* cards = kavroSection(root, "transmissions");
               cards && cards->child && cards->child->string) {
        caps.wirelessCardID = cards->child->string;
    }
    return caps;
}

} // namespace simulator
