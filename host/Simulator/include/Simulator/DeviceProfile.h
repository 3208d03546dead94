#pragma once

// One simulated device as it knows itself, loaded from a JSON profile.
//
// A profile is a JSON object. "device" names the device for the host's
// registry, "description" says in a line what the profile shows, and
// "switchCapabilities" is the capability record the host holds for the
// device (protocol::SwitchCapabilities; absent: see capabilitiesOf()
// below). Every other section holds the JSON form of the capability-library
// record that the device answers the matching query with (the same keys as
// the record's field description), so a profile cannot describe a field
// that the query layer does not read:
//
//   "device"             guid, name, category, protocol, model, ipAddress,
//                        port, serialNumber, macAddress, online
//   "status"             Abilex::DeviceStatus (run time, CPU, memory, PoE budget)
//   "basicInfo"          Abilex::CSwitchBaseInfo (model, port names)
//   "workState"          Abilex::SwitchesWorkState (ports: media, link, speed,
//                        duplex, flow control, counters, PoE power, stack)
//   "workStateSearch"    Abilex::SwitchesWorkStateSearchCap (page size of the
//                        paged work-state search; absent: not answered)
//   "portBasic", "portRate"          Abilex::PortBasicList, Abilex::PortRateList
//                                    (derived from "workState" when absent)
//   "poeInfo", "poeCapabilities", "poeConfiguration"
//                        Abilex::PortPoeInfoList, PortPoeInfoListCap, PortPoeConfiguration
//   "slotInfo"           Abilex::SwitchSlotInfolList (boards of a chassis)
//   "panelStatus"        Abilex::PanelStatus (front-panel layouts; a query for
//                        slot s answers the layouts whose slotNo is s, or all
//                        of them when "slotInfo" lists s as the "mainBoard")
//   "fiberSlots"         Abilex::FiberConvertSlotList
//   "pppoe"              Abilex::PPPoEStatusList
//   "routerTerminals"    Abilex::TerminalInfoList
//   "region", "regionCapabilities"   Abilex::CBridgeRegion, CBridgeRegionCapabilities
//   "wirelessInterfaces" object: card identifier -> Abilex::Wireless
//   "transmissions"      object: card identifier -> Abilex::TransmissionList
//   "rfParaCfg", "bssParaCfg", "bssClients"
//                        Abilex::RfParaCfgList, BssParaCfg, BssClientInfoList
//   "acCapabilities"     Abilex::AcCapabilities
//   "apGroups"           Abilex::APGroupBSSList (SSIDs per AP group)
//   "apGroupInfo"        Abilex::APGroupInfoList (derived from "apGroups" when absent)
//   "accessPoints"       Abilex::ApInfoList (with their radios)
//   "terminals"          Abilex::AcTerminalInfoList (clients seen by a controller)
//   "topology"           protocol::DeviceNode (ports and neighbours)
//   "portAlarms"         protocol::SwitchAlarmListData (unconfirmed port alarms)
//
// A VEXNA query whose section is absent, or a request line the device does
// not know, is answered the way a device answers a resource it lacks: the
// request is carried and the body is a status document (XML ResponseStatus,
// or its JSON form for "?format=json" paths) saying "notSupport". A device
// without "topology" answers the topology call with the node that its
// "device" record and the other devices' topologies imply: its name,
// address and kind, and a port for every link another device names to it.

#include <map>
#include <optional>
#include <string>

#include "Abilex/Abilex.h"
#include "JSONStruct/HTTP/SwitchAlarmJSONStruct.h"
#include "JSONStruct/HTTP/SwitchCapabilitiesJSONStruct.h"
#include "JSONStruct/HTTP/TopologyJSONStruct.h"
#include "Talora/Device.h"

namespace simulator {

struct DeviceProfile
{
    talora::CDevice device;
    std::string description;
    std::optional<protocol::SwitchCapabilities> switchCapabilities;

    std::optional<Abilex::DeviceStatus> status;
    std::optional<Abilex::CSwitchBaseInfo> basicInfo;
    std::optional<Abilex::SwitchesWorkState> workState;
    std::optional<Abilex::SwitchesWorkStateSearchCap> workStateSearch;
    std::optional<Abilex::PortBasicList> portBasic;
    std::optional<Abilex::PortRateList> portRate;
    std::optional<Abilex::PortPoeInfoList> poeInfo;
    std::optional<Abilex::PortPoeInfoListCap> poeCapabilities;
    std::optional<Abilex::PortPoeConfiguration> poeConfiguration;
    std::optional<Abilex::SwitchSlotInfolList> slotInfo;
    std::optional<Abilex::PanelStatus> panelStatus;
    std::optional<Abilex::FiberConvertSlotList> fiberSlots;
    std::optional<Abilex::PPPoEStatusList> pppoe;
    std::optional<Abilex::TerminalInfoList> routerTerminals;
    std::optional<Abilex::CBridgeRegion> region;
    std::optional<Abilex::CBridgeRegionCapabilities> regionCapabilities;
    std::map<std::string, Abilex::Wireless> wirelessInterfaces;
    std::map<std::string, Abilex::TransmissionList> transmissions;
    std::optional<Abilex::RfParaCfgList> rfParaCfg;
    std::optional<Abilex::BssParaCfg> bssParaCfg;
    std::optional<Abilex::BssClientInfoList> bssClients;
    std::optional<Abilex::AcCapabilities> acCapabilities;
    std::optional<Abilex::APGroupBSSList> apGroups;
    std::optional<Abilex::APGroupInfoList> apGroupInfo;
    std::optional<Abilex::ApInfoList> accessPoints;
    std::optional<Abilex::AcTerminalInfoList> terminals;
    std::optional<protocol::DeviceNode> topology;
    std::optional<protocol::SwitchAlarmListData> portAlarms;

    // The profile text as loaded, for answerers of sections this record does
    // not hold (the KAVRO side reads its own sections from it).
    std::string profileJson;

    // Reads a profile text. False (with a reason in `error`) when the text is
    // no JSON object or names no device GUID; sections of the wrong shape are
    // read by the record rules (wrong values keep their defaults).
    static bool fromJson(const std::string& text, DeviceProfile& out, std::string* error = nullptr);
    static bool fromFile(const std::string& path, DeviceProfile& out, std::string* error = nullptr);
};

// The capability record that a host fills for the device and hands to the
// status dialog with the device's GUID. A host reads it from the device's
// capability reply; the simulated device has it under "switchCapabilities",
// or, without that section, it is inferred from what the device answers:
//   supportBasicInfo           "basicInfo" is answered
//   supportWorkStatusBatch     "workStateSearch" is answered (paged port states)
//   supportCrateSlotStatus     "fiberSlots" is answered (a fiber chassis)
//   supportPortStatistic       "workState" or "fiberSlots" is answered
//   bIsChassisDevice           "slotInfo" lists more than one board
//   isSupportAPGroup           "apGroups" is answered (a controller's SSIDs)
//   isSupportPOEConfiguration  "poeConfiguration", or a KAVRO "poe" section
//   wirelessCardID             the first card of "transmissions" (VEXNA or KAVRO)
// and every other field keeps its default.
protocol::SwitchCapabilities capabilitiesOf(const DeviceProfile& profile);

} // namespace simulator
