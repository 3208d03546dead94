#pragma once

// The simulated KAVRO device. A KAVRO device profile carries, besides
// "device", a section "kavro" with the device's own KAVRO records in their
// JSON form (the keys of the records in host/Abilex/include/Abilex/Kavro*.h):
//
//   "pageLimit"          most matches the device puts in one search page
//                        (absent or not above 0: as many as asked for)
//   "powerCfg"           Abilex::POE::POEPowerCfg::PowerData
//   "workStatus"         Abilex::SystemMaintenance::WorkStatus::CurrentDeviceTimeData
//   "deviceDescription"  protocol::DeviceDescriptionData (absent: made from "device")
//   "ports"              list of Abilex::PortMgr::SearchPortStatus::MatchRes
//   "portStatistics"     list of Abilex::PortMgr::SearchPortStatistics::MatchRes
//                        (absent: one per port of "ports", counters at zero)
//   "poe"                {"maxResults": the PoE search's own maximum,
//                         "ports": list of Abilex::POE::SearchPortPoeInfo::PortPoeInfo}
//   "slots"              list of Abilex::PortMgr::SearchSlotPanelStatus::SwitchSlotInfo
//   "slotPanels"         list of Abilex::PortMgr::SearchSlotPanelStatus::MatchRes
//                        (a search for slot s finds the entries whose slotNo is s)
//   "wirelessConfigs"    list of Abilex::WIFIMgr::WirelessConfigList::WirelessConfig
//   "transmissions"      object: card number -> list of
//                        Abilex::WIFIMgr::GetWiFiTransmissionStatusList::WiFiTransmissionStatus
//   "regionCapabilities" list of region codes; "region" the current code
//
// Every resource / identifier / method of the query layer is answered from
// these sections: searches by the request's position (from 1) and maximum
// results, capped by "pageLimit", with "MORE" while matches remain. A
// request for a section the profile lacks, an unknown triple, or a search
// body that is no JSON or asks for no results or a position before 1 is
// not answered (the simulator fails it with relvar::ErrorNotSupported).
// Resetting the counters and setting the region change the profile.

#include <memory>
#include <string>

#include "Simulator/Simulator.h"

namespace simulator {

// The body the device answers with, from a profile (no controls, no log).
// Requests that change the device rewrite `profile.profileJson`. False when
// the device does not answer the request.
bool answerKavro(DeviceProfile& profile, const protocol::KavroPassThroughReq& request, std::string& body);

// The simulator's KAVRO answerer: answerKavro on the private profile copy,
// with the device's changes written back into the simulator.
CSimulator::KavroAnswerer makeKavroAnswerer(const std::weak_ptr<CSimulator>& simulator);

} // namespace simulator
