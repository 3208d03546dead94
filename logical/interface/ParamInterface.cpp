/*
 * Passes each public call to the implementation that serves the device, through one shared path.
 * An operation wraps the ParamInterfaceCom method of the same name in a lambda, and forward asks
 * CParamInterfaceManager for the implementation and runs the lambda on it. No state is kept, so
 * every call looks the device up again. The lambdas capture by reference, which works because
 * forward runs them before it returns. A false result covers both a failed lookup and a query that
 * the implementation reports as failed, so callers cannot tell the two apart.
 */
#include "logical/interface/ParamInterface.h"

#include <memory>

#include "logical/interface/ParamInterfaceManager.h"

namespace ostrel {

namespace {

// Finds the implementation for the device and runs the call on it; false
// without calling when no implementation serves the device. The shared
// pointer keeps the implementation alive while the call runs.
template <typename Call>
bool forward(const std::string& deviceGuid, Call&& call)
{
    std::shared_ptr<ParamInterfaceCom> comm;
    // This lookup happens on every operation, because the manager reads the protocol from a fresh
    // device copy each time. Protocol code 8, for example, selects map key 1 and so the KAVRO
    // implementation, while code 5 matches nothing and ends the operation here, before the lambda
    // has touched the caller's record.
    if (!CParamInterfaceManager::getInstance()->GetDeviceCommByDevice(comm, deviceGuid))
        return false;
    // No null check is needed: the manager returns true only after it has assigned an entry from
    // its map, and its constructor fills both entries with make_shared. The lambda's result is
    // passed back unchanged.
    return call(*comm);
}

} // namespace

// Shows the pattern of the operations below. The GUID is used twice, first to select the
// implementation and then as an argument to it. True does not prove that the record was filled,
// since an implementation that does not answer an operation also returns true, so pass in a record
// whose initial values are meaningful.
bool ParamInterface::getSwitchDeviceStatus(Abilex::DeviceStatus& status, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getSwitchDeviceStatus(status, deviceGuid); });
}

bool ParamInterface::getSwitchPortBasicList(Abilex::PortBasicList& list, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getSwitchPortBasicList(list, deviceGuid); });
}

bool ParamInterface::getSwitchPortRateList(Abilex::PortRateList& list, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getSwitchPortRateList(list, deviceGuid); });
}

bool ParamInterface::getSwitchesWorkState(Abilex::SwitchesWorkState& state, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getSwitchesWorkState(state, deviceGuid); });
}

// One call fetches one page; there is no loop here, so a caller that wants all pages must change
// the condition and call again. The condition is a non-const reference although it is only read,
// so a temporary cannot be passed.
bool ParamInterface::getSwitchesWorkStateEx(Abilex::SwitchesWorkStateSearchRes& page,
                                            Abilex::SwitchesWorkStateSearchCond& cond, const std::string& deviceGuid)
{
    return forward(deviceGuid,
                   [&](ParamInterfaceCom& comm) { return comm.getSwitchesWorkStateEx(page, cond, deviceGuid); });
}

bool ParamInterface::getSwitchesBasicInfo(Abilex::SwitchesBasicInfo& info, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getSwitchesBasicInfo(info, deviceGuid); });
}

// There is no record to fill, so the result is the only feedback. It is also true when the
// implementation does not answer this operation and sends nothing, so it does not prove that the
// counters were cleared.
bool ParamInterface::setSwitchesPortSumClear(const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.setSwitchesPortSumClear(deviceGuid); });
}

bool ParamInterface::getNetworkPortWirelessInfo(Abilex::Wireless& wireless, const std::string& deviceGuid,
                                                const std::string& cardId)
{
    // The card id is captured with the GUID but plays no part in choosing the implementation. It
    // is handed on unchecked, so an unknown or empty id is left for the implementation to deal
    // with.
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) {
        return comm.getNetworkPortWirelessInfo(wireless, deviceGuid, cardId);
    });
}

bool ParamInterface::getWirelessTransmissionInfo(Abilex::TransmissionList& list, const std::string& deviceGuid,
                                                 const std::string& cardId)
{
    return forward(deviceGuid,
                   [&](ParamInterfaceCom& comm) { return comm.getWirelessTransmissionInfo(list, deviceGuid, cardId); });
}

bool ParamInterface::getFiberConvertSlotList(Abilex::FiberConvertSlotList& list, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getFiberConvertSlotList(list, deviceGuid); });
}

// Gives the page size limit that matters to getSwitchesWorkStateEx. Nothing here enforces that
// order or clamps a page size, so the caller has to query the limit first and apply it.
bool ParamInterface::getSwitchesWorkStateSearchAbility(Abilex::SwitchesWorkStateSearchCap& cap,
                                                       const std::string& deviceGuid)
{
    return forward(deviceGuid,
                   [&](ParamInterfaceCom& comm) { return comm.getSwitchesWorkStateSearchAbility(cap, deviceGuid); });
}

bool ParamInterface::getPortPoeInfoCfgList(Abilex::PortPoeInfoList& list, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getPortPoeInfoCfgList(list, deviceGuid); });
}

bool ParamInterface::getSwitchBasicInfoConfig(Abilex::CSwitchBaseInfo& info, const std::string& deviceGuid)
{
    return forward(deviceGuid,
                   [&](ParamInterfaceCom& comm) { return comm.getSwitchBasicInfoConfig(info, deviceGuid); });
}

bool ParamInterface::getPortPoeInfoListCap(Abilex::PortPoeInfoListCap& cap, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getPortPoeInfoListCap(cap, deviceGuid); });
}

bool ParamInterface::getSwitchSlotInfolList(Abilex::SwitchSlotInfolList& list, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getSwitchSlotInfolList(list, deviceGuid); });
}

// The slot number is passed on without a range check; getSwitchSlotInfolList is the operation that
// tells which slots hold boards.
bool ParamInterface::getSwitchSlotPanelInfo(Abilex::PanelStatus& panel, const std::string& deviceGuid,
                                            unsigned int slotNo)
{
    return forward(deviceGuid,
                   [&](ParamInterfaceCom& comm) { return comm.getSwitchSlotPanelInfo(panel, deviceGuid, slotNo); });
}

bool ParamInterface::getTerminalInfoInfolList(Abilex::TerminalInfoList& list, const std::string& deviceGuid)
{
    return forward(deviceGuid,
                   [&](ParamInterfaceCom& comm) { return comm.getTerminalInfoInfolList(list, deviceGuid); });
}

bool ParamInterface::getBssClientInfoList(Abilex::BssClientInfoList& list, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getBssClientInfoList(list, deviceGuid); });
}

bool ParamInterface::getRfParaCfgList(Abilex::RfParaCfgList& list, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getRfParaCfgList(list, deviceGuid); });
}

bool ParamInterface::getBssParaCfg(Abilex::BssParaCfg& cfg, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getBssParaCfg(cfg, deviceGuid); });
}

bool ParamInterface::GetAPGroupBSSList(Abilex::APGroupBSSList& list, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.GetAPGroupBSSList(list, deviceGuid); });
}

// Despite its prefix this is a query: cfg receives the settings that the condition selects. The
// condition text is forwarded as it is, neither parsed nor checked for being empty.
bool ParamInterface::PostBssParaCfg(Abilex::BssParaCfg& cfg, const std::string& deviceGuid,
                                    const std::string& condition)
{
    return forward(deviceGuid,
                   [&](ParamInterfaceCom& comm) { return comm.PostBssParaCfg(cfg, deviceGuid, condition); });
}

// Fills the same record type as GetAPGroupBSSList but gets it by paged search, so code that reads
// the list can work with either source.
bool ParamInterface::PostAPGroupBssParaCfg(Abilex::APGroupBSSList& list, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.PostAPGroupBssParaCfg(list, deviceGuid); });
}

bool ParamInterface::getApInfoList(Abilex::ApInfoList& list, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getApInfoList(list, deviceGuid); });
}

bool ParamInterface::getApTerminalInfoList(Abilex::AcTerminalInfoList& list, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getApTerminalInfoList(list, deviceGuid); });
}

bool ParamInterface::getApGroupList(Abilex::APGroupInfoList& list, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getApGroupList(list, deviceGuid); });
}

bool ParamInterface::getPPPoEStatusList(Abilex::PPPoEStatusList& list, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getPPPoEStatusList(list, deviceGuid); });
}

bool ParamInterface::getBridgeRegion(Abilex::CBridgeRegion& region, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getBridgeRegion(region, deviceGuid); });
}

// Takes two records with opposite roles: region is the input and result receives the device's
// answer. When the lookup fails, result keeps its old content, so test the returned value before
// reading it.
bool ParamInterface::setBridgeRegion(Abilex::CBridgeRegion& region, Abilex::CBridgeRegionRes& result,
                                     const std::string& deviceGuid)
{
    return forward(deviceGuid,
                   [&](ParamInterfaceCom& comm) { return comm.setBridgeRegion(region, result, deviceGuid); });
}

// Lists the regions a caller can choose from before setBridgeRegion; that operation does not
// compare its input with this list.
bool ParamInterface::getBridgeRegionCapabilities(Abilex::CBridgeRegionCapabilities& caps, const std::string& deviceGuid)
{
    return forward(deviceGuid,
                   [&](ParamInterfaceCom& comm) { return comm.getBridgeRegionCapabilities(caps, deviceGuid); });
}

bool ParamInterface::getSearchPortPoeInfo(Abilex::POE::SearchPortPoeInfo::ResponseStatusData& data,
                                          const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getSearchPortPoeInfo(data, deviceGuid); });
}

// Shares its record type with getSwitchesWorkState, although the query behind it is a different
// one. Switching a caller between the two compiles without complaint, so check which query is
// meant.
bool ParamInterface::getSearchPortStatistics(Abilex::SwitchesWorkState& state, const std::string& deviceGuid)
{
    return forward(deviceGuid,
                   [&](ParamInterfaceCom& comm) { return comm.getSearchPortStatistics(state, deviceGuid); });
}

bool ParamInterface::getAcCapabilities(Abilex::AcCapabilities& caps, const std::string& deviceGuid)
{
    return forward(deviceGuid, [&](ParamInterfaceCom& comm) { return comm.getAcCapabilities(caps, deviceGuid); });
}

// Concerns the power supply of the device as a whole; the settings of single ports come from
// getPortPoeInfoCfgList.
bool ParamInterface::getPortPOEConfiguration(Abilex::PortPoeConfiguration& config, const std::string& deviceGuid)
{
    return forward(deviceGuid,
                   [&](ParamInterfaceCom& comm) { return comm.getPortPOEConfiguration(config, deviceGuid); });
}

} // namespace ostrel
