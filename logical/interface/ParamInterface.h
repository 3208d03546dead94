#pragma once

// The static query facade: the one way pages, panels and readers reach a
// device. Every operation copies the device record from the host, picks the
// implementation that serves the device's protocol (VEXNA for code 0, KAVRO
// for code 8) and forwards the call unchanged. A device the host does not
// know, or one with another protocol code, makes the operation return false
// with the caller's record untouched. Safe to call from several threads.

#include <string>

#include "logical/OstrelExport.h"
#include "logical/interface/ParamInterfaceCom.h"

namespace ostrel {

class OSTREL_EXPORT ParamInterface
{
public:
    // 1. CPU, memory and PoE power use and the run time of the device.
    static bool getSwitchDeviceStatus(Abilex::DeviceStatus& status, const std::string& deviceGuid);
    // 2. Basic settings of the switch ports.
    static bool getSwitchPortBasicList(Abilex::PortBasicList& list, const std::string& deviceGuid);
    // 3. Port rates.
    static bool getSwitchPortRateList(Abilex::PortRateList& list, const std::string& deviceGuid);
    // 4. The work state of every port in one answer.
    static bool getSwitchesWorkState(Abilex::SwitchesWorkState& state, const std::string& deviceGuid);
    // 5. One page of the paged work-state search; the condition is only read.
    static bool getSwitchesWorkStateEx(Abilex::SwitchesWorkStateSearchRes& page,
                                       Abilex::SwitchesWorkStateSearchCond& cond,
                                       const std::string& deviceGuid);
    // 6. Basic information of the switch.
    static bool getSwitchesBasicInfo(Abilex::SwitchesBasicInfo& info, const std::string& deviceGuid);
    // 7. Clears the port statistics counters of the switch.
    static bool setSwitchesPortSumClear(const std::string& deviceGuid);
    // 8. The wireless settings of one wireless interface.
    static bool getNetworkPortWirelessInfo(Abilex::Wireless& wireless, const std::string& deviceGuid,
                                           const std::string& cardId);
    // 9. The devices connected over one wireless interface.
    static bool getWirelessTransmissionInfo(Abilex::TransmissionList& list, const std::string& deviceGuid,
                                            const std::string& cardId);
    // 10. The slots of a fiber converter chassis.
    static bool getFiberConvertSlotList(Abilex::FiberConvertSlotList& list, const std::string& deviceGuid);
    // 11. The page size that the work-state search allows.
    static bool getSwitchesWorkStateSearchAbility(Abilex::SwitchesWorkStateSearchCap& cap,
                                                  const std::string& deviceGuid);
    // 12. The PoE settings of the ports.
    static bool getPortPoeInfoCfgList(Abilex::PortPoeInfoList& list, const std::string& deviceGuid);
    // 13. Basic information with the model text.
    static bool getSwitchBasicInfoConfig(Abilex::CSwitchBaseInfo& info, const std::string& deviceGuid);
    // 14. The PoE capabilities of the ports.
    static bool getPortPoeInfoListCap(Abilex::PortPoeInfoListCap& cap, const std::string& deviceGuid);
    // 15. The boards in the slots of a chassis switch.
    static bool getSwitchSlotInfolList(Abilex::SwitchSlotInfolList& list, const std::string& deviceGuid);
    // 16. The front-panel layout and port states of one slot.
    static bool getSwitchSlotPanelInfo(Abilex::PanelStatus& panel, const std::string& deviceGuid,
                                       unsigned int slotNo);
    // 17. The devices attached to a router.
    static bool getTerminalInfoInfolList(Abilex::TerminalInfoList& list, const std::string& deviceGuid);
    // 18. The wireless clients of an access point.
    static bool getBssClientInfoList(Abilex::BssClientInfoList& list, const std::string& deviceGuid);
    // 19. The radio settings per band.
    static bool getRfParaCfgList(Abilex::RfParaCfgList& list, const std::string& deviceGuid);
    // 20. The wireless network (BSS) settings.
    static bool getBssParaCfg(Abilex::BssParaCfg& cfg, const std::string& deviceGuid);
    // 21. The wireless networks of the access point groups.
    static bool GetAPGroupBSSList(Abilex::APGroupBSSList& list, const std::string& deviceGuid);
    // 22. The wireless network settings selected by a condition.
    static bool PostBssParaCfg(Abilex::BssParaCfg& cfg, const std::string& deviceGuid,
                               const std::string& condition);
    // 23. The wireless networks of the access point groups, by paged search.
    static bool PostAPGroupBssParaCfg(Abilex::APGroupBSSList& list, const std::string& deviceGuid);
    // 24. The access points under a controller, by paged search.
    static bool getApInfoList(Abilex::ApInfoList& list, const std::string& deviceGuid);
    // 25. The wireless clients seen by a controller, by paged search.
    static bool getApTerminalInfoList(Abilex::AcTerminalInfoList& list, const std::string& deviceGuid);
    // 26. The access point groups of a controller.
    static bool getApGroupList(Abilex::APGroupInfoList& list, const std::string& deviceGuid);
    // 27. The PPPoE dial-up states.
    static bool getPPPoEStatusList(Abilex::PPPoEStatusList& list, const std::string& deviceGuid);
    // 28. The region setting of a wireless bridge.
    static bool getBridgeRegion(Abilex::CBridgeRegion& region, const std::string& deviceGuid);
    // 29. Writes the region setting of a wireless bridge; the region is only read.
    static bool setBridgeRegion(Abilex::CBridgeRegion& region, Abilex::CBridgeRegionRes& result,
                                const std::string& deviceGuid);
    // 30. The regions that a wireless bridge offers.
    static bool getBridgeRegionCapabilities(Abilex::CBridgeRegionCapabilities& caps,
                                            const std::string& deviceGuid);
    // 31. The PoE state of the ports, by paged search.
    static bool getSearchPortPoeInfo(Abilex::POE::SearchPortPoeInfo::ResponseStatusData& data,
                                     const std::string& deviceGuid);
    // 32. The port statistics, by paged search.
    static bool getSearchPortStatistics(Abilex::SwitchesWorkState& state, const std::string& deviceGuid);
    // 33. The capabilities of a wireless controller.
    static bool getAcCapabilities(Abilex::AcCapabilities& caps, const std::string& deviceGuid);
    // 34. The PoE power supply settings of the device.
    static bool getPortPOEConfiguration(Abilex::PortPoeConfiguration& config, const std::string& deviceGuid);
};

} // namespace ostrel
