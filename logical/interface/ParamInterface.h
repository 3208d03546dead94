#pragma once

// The static query facade: the one way pages, panels and readers reach a
// device. Every operation copies the device record from the host, picks the
// implementation that serves the device's protocol (VEXNA for code 0, KAVRO
// for code 8) and forwards the call unchanged. A device the host does not
// know, or one with another protocol code, makes the operation return false
// with the caller's record untouched. Safe to call from several threads.
//
// The operations are those of ParamInterfaceCom, in the same order and with
// the same parameters; what each one asks of the device is written there,
// once, beside its number.

#include <string>

#include "logical/OstrelExport.h"
#include "logical/interface/ParamInterfaceCom.h"

namespace ostrel {

class OSTREL_EXPORT ParamInterface
{
public:
    static bool getSwitchDeviceStatus(Abilex::DeviceStatus& status, const std::string& deviceGuid);
    static bool getSwitchPortBasicList(Abilex::PortBasicList& list, const std::string& deviceGuid);
    static bool getSwitchPortRateList(Abilex::PortRateList& list, const std::string& deviceGuid);
    static bool getSwitchesWorkState(Abilex::SwitchesWorkState& state, const std::string& deviceGuid);
    static bool getSwitchesWorkStateEx(Abilex::SwitchesWorkStateSearchRes& page,
                                       Abilex::SwitchesWorkStateSearchCond& cond, const std::string& deviceGuid);
    static bool getSwitchesBasicInfo(Abilex::SwitchesBasicInfo& info, const std::string& deviceGuid);
    static bool setSwitchesPortSumClear(const std::string& deviceGuid);
    static bool getNetworkPortWirelessInfo(Abilex::Wireless& wireless, const std::string& deviceGuid,
                                           const std::string& cardId);
    static bool getWirelessTransmissionInfo(Abilex::TransmissionList& list, const std::string& deviceGuid,
                                            const std::string& cardId);
    static bool getFiberConvertSlotList(Abilex::FiberConvertSlotList& list, const std::string& deviceGuid);
    static bool getSwitchesWorkStateSearchAbility(Abilex::SwitchesWorkStateSearchCap& cap,
                                                  const std::string& deviceGuid);
    static bool getPortPoeInfoCfgList(Abilex::PortPoeInfoList& list, const std::string& deviceGuid);
    static bool getSwitchBasicInfoConfig(Abilex::CSwitchBaseInfo& info, const std::string& deviceGuid);
    static bool getPortPoeInfoListCap(Abilex::PortPoeInfoListCap& cap, const std::string& deviceGuid);
    static bool getSwitchSlotInfolList(Abilex::SwitchSlotInfolList& list, const std::string& deviceGuid);
    static bool getSwitchSlotPanelInfo(Abilex::PanelStatus& panel, const std::string& deviceGuid, unsigned int slotNo);
    static bool getTerminalInfoInfolList(Abilex::TerminalInfoList& list, const std::string& deviceGuid);
    static bool getBssClientInfoList(Abilex::BssClientInfoList& list, const std::string& deviceGuid);
    static bool getRfParaCfgList(Abilex::RfParaCfgList& list, const std::string& deviceGuid);
    static bool getBssParaCfg(Abilex::BssParaCfg& cfg, const std::string& deviceGuid);
    static bool GetAPGroupBSSList(Abilex::APGroupBSSList& list, const std::string& deviceGuid);
    static bool PostBssParaCfg(Abilex::BssParaCfg& cfg, const std::string& deviceGuid, const std::string& condition);
    static bool PostAPGroupBssParaCfg(Abilex::APGroupBSSList& list, const std::string& deviceGuid);
    static bool getApInfoList(Abilex::ApInfoList& list, const std::string& deviceGuid);
    static bool getApTerminalInfoList(Abilex::AcTerminalInfoList& list, const std::string& deviceGuid);
    static bool getApGroupList(Abilex::APGroupInfoList& list, const std::string& deviceGuid);
    static bool getPPPoEStatusList(Abilex::PPPoEStatusList& list, const std::string& deviceGuid);
    static bool getBridgeRegion(Abilex::CBridgeRegion& region, const std::string& deviceGuid);
    static bool setBridgeRegion(Abilex::CBridgeRegion& region, Abilex::CBridgeRegionRes& result,
                                const std::string& deviceGuid);
    static bool getBridgeRegionCapabilities(Abilex::CBridgeRegionCapabilities& caps, const std::string& deviceGuid);
    static bool getSearchPortPoeInfo(Abilex::POE::SearchPortPoeInfo::ResponseStatusData& data,
                                     const std::string& deviceGuid);
    static bool getSearchPortStatistics(Abilex::SwitchesWorkState& state, const std::string& deviceGuid);
    static bool getAcCapabilities(Abilex::AcCapabilities& caps, const std::string& deviceGuid);
    static bool getPortPOEConfiguration(Abilex::PortPoeConfiguration& config, const std::string& deviceGuid);
};

} // namespace ostrel
