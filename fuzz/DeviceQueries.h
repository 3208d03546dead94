/*
 * Wraps device calls that differ in signature, result type and extra arguments into callables that
 * need only a device guid, so a caller can pick one by number. DeviceReplyInput takes the low
 * seven bits of its first byte modulo the table size, so the position of an entry is part of the
 * input format: with 35 entries, byte 0x25 is 37 and selects index 2, getSwitchPortRateList.
 * Inserting, removing or reordering entries makes stored inputs run other queries, and even
 * appending changes the result for values of 35 and above. The transport must be installed before
 * an entry runs.
 */
#pragma once

// Every device query the library sends, as a table: the 34 operations of the
// static facade and the work-state reader's read. The reply fuzz target and
// the seed-corpus writer share it, so a seed recorded for a query is replayed
// through the same query.

#include <functional>
#include <string>
#include <vector>

#include "logical/interface/ParamInterface.h"
#include "logical/interface/WorkStatusInferface.h"

namespace ostrel_fuzz {

// One row of the table. Its position, not its name, is what an encoded input stores.
struct DeviceQuery
{
    // Points to a string literal in the table below, so it stays valid for the whole program and
    // is not freed.
    const char* name;
    // Runs the query and drops both its result record and its return value, so a caller learns
    // nothing about success. The guid selects the device and with it the protocol, which lets the
    // same row serve a VEXNA and a KAVRO device.
    std::function<void(const std::string& guid)> run;
};

// Builds the table on the first call and returns the same constant vector from then on; C++ makes
// that initialization thread-safe. As the function is inline, all translation units share one
// table. It must not become empty, because its size is the divisor when an input is decoded, and
// entries past index 127 could not be reached with seven bits.
inline const std::vector<DeviceQuery>& deviceQueries()
{
    using ostrel::ParamInterface;
    // clang-format off
    static const std::vector<DeviceQuery> queries = {
        {"getSwitchDeviceStatus", [](const std::string& g) { Abilex::DeviceStatus r; ParamInterface::getSwitchDeviceStatus(r, g); }},
        {"getSwitchPortBasicList", [](const std::string& g) { Abilex::PortBasicList r; ParamInterface::getSwitchPortBasicList(r, g); }},
        {"getSwitchPortRateList", [](const std::string& g) { Abilex::PortRateList r; ParamInterface::getSwitchPortRateList(r, g); }},
        {"getSwitchesWorkState", [](const std::string& g) { Abilex::SwitchesWorkState r; ParamInterface::getSwitchesWorkState(r, g); }},
        {"getSwitchesWorkStateEx", [](const std::string& g) {
             Abilex::SwitchesWorkStateSearchRes r;
             Abilex::SwitchesWorkStateSearchCond c;
             // The condition is fixed, so that only the reply body and the chosen device vary
             // between runs and a stored input repeats the same request.
             c.searchID = "fuzz";
             c.maxResults = 50;
             ParamInterface::getSwitchesWorkStateEx(r, c, g);
         }},
        {"getSwitchesBasicInfo", [](const std::string& g) { Abilex::SwitchesBasicInfo r; ParamInterface::getSwitchesBasicInfo(r, g); }},
        {"setSwitchesPortSumClear", [](const std::string& g) { ParamInterface::setSwitchesPortSumClear(g); }},
        {"getNetworkPortWirelessInfo", [](const std::string& g) { Abilex::Wireless r; ParamInterface::getNetworkPortWirelessInfo(r, g, "1"); }},
        {"getWirelessTransmissionInfo", [](const std::string& g) { Abilex::TransmissionList r; ParamInterface::getWirelessTransmissionInfo(r, g, "1"); }},
        {"getFiberConvertSlotList", [](const std::string& g) { Abilex::FiberConvertSlotList r; ParamInterface::getFiberConvertSlotList(r, g); }},
        {"getSwitchesWorkStateSearchAbility", [](const std::string& g) { Abilex::SwitchesWorkStateSearchCap r; ParamInterface::getSwitchesWorkStateSearchAbility(r, g); }},
        {"getPortPoeInfoCfgList", [](const std::string& g) { Abilex::PortPoeInfoList r; ParamInterface::getPortPoeInfoCfgList(r, g); }},
        {"getSwitchBasicInfoConfig", [](const std::string& g) { Abilex::CSwitchBaseInfo r; ParamInterface::getSwitchBasicInfoConfig(r, g); }},
        {"getPortPoeInfoListCap", [](const std::string& g) { Abilex::PortPoeInfoListCap r; ParamInterface::getPortPoeInfoListCap(r, g); }},
        {"getSwitchSlotInfolList", [](const std::string& g) { Abilex::SwitchSlotInfolList r; ParamInterface::getSwitchSlotInfolList(r, g); }},
        {"getSwitchSlotPanelInfo", [](const std::string& g) { Abilex::PanelStatus r; ParamInterface::getSwitchSlotPanelInfo(r, g, 1); }},
        {"getTerminalInfoInfolList", [](const std::string& g) { Abilex::TerminalInfoList r; ParamInterface::getTerminalInfoInfolList(r, g); }},
        {"getBssClientInfoList", [](const std::string& g) { Abilex::BssClientInfoList r; ParamInterface::getBssClientInfoList(r, g); }},
        {"getRfParaCfgList", [](const std::string& g) { Abilex::RfParaCfgList r; ParamInterface::getRfParaCfgList(r, g); }},
        {"getBssParaCfg", [](const std::string& g) { Abilex::BssParaCfg r; ParamInterface::getBssParaCfg(r, g); }},
        {"GetAPGroupBSSList", [](const std::string& g) { Abilex::APGroupBSSList r; ParamInterface::GetAPGroupBSSList(r, g); }},
        {"PostBssParaCfg", [](const std::string& g) { Abilex::BssParaCfg r; ParamInterface::PostBssParaCfg(r, g, "<cond/>"); }},
        {"PostAPGroupBssParaCfg", [](const std::string& g) { Abilex::APGroupBSSList r; ParamInterface::PostAPGroupBssParaCfg(r, g); }},
        {"getApInfoList", [](const std::string& g) { Abilex::ApInfoList r; ParamInterface::getApInfoList(r, g); }},
        {"getApTerminalInfoList", [](const std::string& g) { Abilex::AcTerminalInfoList r; ParamInterface::getApTerminalInfoList(r, g); }},
        {"getApGroupList", [](const std::string& g) { Abilex::APGroupInfoList r; ParamInterface::getApGroupList(r, g); }},
        {"getPPPoEStatusList", [](const std::string& g) { Abilex::PPPoEStatusList r; ParamInterface::getPPPoEStatusList(r, g); }},
        {"getBridgeRegion", [](const std::string& g) { Abilex::CBridgeRegion r; ParamInterface::getBridgeRegion(r, g); }},
        {"setBridgeRegion", [](const std::string& g) {
             Abilex::CBridgeRegion region;
             // A set operation needs a request besides its reply record. The region is a constant
             // because the input bytes supply only the reply.
             region.region = 1;
             Abilex::CBridgeRegionRes r;
             ParamInterface::setBridgeRegion(region, r, g);
         }},
        {"getBridgeRegionCapabilities", [](const std::string& g) { Abilex::CBridgeRegionCapabilities r; ParamInterface::getBridgeRegionCapabilities(r, g); }},
        {"getSearchPortPoeInfo", [](const std::string& g) { Abilex::POE::SearchPortPoeInfo::ResponseStatusData r; ParamInterface::getSearchPortPoeInfo(r, g); }},
        {"getSearchPortStatistics", [](const std::string& g) { Abilex::SwitchesWorkState r; ParamInterface::getSearchPortStatistics(r, g); }},
        {"getAcCapabilities", [](const std::string& g) { Abilex::AcCapabilities r; ParamInterface::getAcCapabilities(r, g); }},
        {"getPortPOEConfiguration", [](const std::string& g) { Abilex::PortPoeConfiguration r; ParamInterface::getPortPOEConfiguration(r, g); }},
        {"workStateReader", [](const std::string& g) {
             // The reader in batch mode: the ability query, then the paged search.
             protocol::SwitchCapabilities caps;
             // Set before initMode receives the capabilities. The other capabilities keep the
             // values that the default construction gives them.
             caps.supportWorkStatusBatch = true;
             ostrel::WorkStatusInferface* reader = ostrel::WorkStatusInferface::getInstance();
             // The read below takes only a result record, so the guid and the capabilities have to
             // be handed over here first. This is repeated on each run because the reader is
             // obtained through getInstance, not created for the run, and the previous run may
             // have used the other device.
             reader->initMode(g, caps);
             Abilex::SwitchesWorkState r;
             reader->getSwitchesWorkState(r);
         }},
    };
    // clang-format on
    return queries;
}

} // namespace ostrel_fuzz
