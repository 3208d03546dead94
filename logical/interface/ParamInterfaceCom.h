#pragma once

// The abstract device-query interface. One operation per device query: the
// caller's record is filled from the device's answer, the first text is the
// device GUID, and the result says whether the query succeeded. An
// implementation that does not answer an operation returns true at once,
// sends nothing and leaves the record as it was.
//
// The class has no data and no virtual destructor: implementations are owned
// through shared pointers made from their concrete types and are never
// deleted through this interface.

#include <string>

#include "Abilex/Abilex.h"
#include "logical/OstrelExport.h"

namespace ostrel {

class OSTREL_EXPORT ParamInterfaceCom
{
public:
    // 1. CPU, memory and PoE power use and the run time of the device.
    virtual bool getSwitchDeviceStatus(Abilex::DeviceStatus& status, const std::string& deviceGuid) = 0;
    // 2. Basic settings of the switch ports.
    virtual bool getSwitchPortBasicList(Abilex::PortBasicList& list, const std::string& deviceGuid) = 0;
    // 3. Port rates.
    virtual bool getSwitchPortRateList(Abilex::PortRateList& list, const std::string& deviceGuid) = 0;
    // 4. The work state of every port in one answer.
    virtual bool getSwitchesWorkState(Abilex::SwitchesWorkState& state, const std::string& deviceGuid) = 0;
    // 5. One page of the paged work-state search; the condition is only read.
    virtual bool getSwitchesWorkStateEx(Abilex::SwitchesWorkStateSearchRes& page,
                                        Abilex::SwitchesWorkStateSearchCond& cond, const std::string& deviceGuid) = 0;
    // 6. Basic information of the switch.
    virtual bool getSwitchesBasicInfo(Abilex::SwitchesBasicInfo& info, const std::string& deviceGuid) = 0;
    // 7. Clears the port statistics counters of the switch.
    virtual bool setSwitchesPortSumClear(const std::string& deviceGuid) = 0;
    // 8. The wireless settings of one wireless interface.
    virtual bool getNetworkPortWirelessInfo(Abilex::Wireless& wireless, const std::string& deviceGuid,
                                            const std::string& cardId) = 0;
    // 9. The devices connected over one wireless interface.
    virtual bool getWirelessTransmissionInfo(Abilex::TransmissionList& list, const std::string& deviceGuid,
                                             const std::string& cardId) = 0;
    // 10. The slots of a fiber converter chassis.
    virtual bool getFiberConvertSlotList(Abilex::FiberConvertSlotList& list, const std::string& deviceGuid) = 0;
    // 11. The page size that the work-state search allows.
    virtual bool getSwitchesWorkStateSearchAbility(Abilex::SwitchesWorkStateSearchCap& cap,
                                                   const std::string& deviceGuid) = 0;
    // 12. The PoE settings of the ports.
    virtual bool getPortPoeInfoCfgList(Abilex::PortPoeInfoList& list, const std::string& deviceGuid) = 0;
    // 13. Basic information with the model text.
    virtual bool getSwitchBasicInfoConfig(Abilex::CSwitchBaseInfo& info, const std::string& deviceGuid) = 0;
    // 14. The PoE capabilities of the ports.
    virtual bool getPortPoeInfoListCap(Abilex::PortPoeInfoListCap& cap, const std::string& deviceGuid) = 0;
    // 15. The boards in the slots of a chassis switch.
    virtual bool getSwitchSlotInfolList(Abilex::SwitchSlotInfolList& list, const std::string& deviceGuid) = 0;
    // 16. The front-panel layout and port states of one slot.
    virtual bool getSwitchSlotPanelInfo(Abilex::PanelStatus& panel, const std::string& deviceGuid,
                                        unsigned int slotNo) = 0;
    // 17. The devices attached to a router.
    virtual bool getTerminalInfoInfolList(Abilex::TerminalInfoList& list, const std::string& deviceGuid) = 0;
    // 18. The wireless clients of an access point.
    virtual bool getBssClientInfoList(Abilex::BssClientInfoList& list, const std::string& deviceGuid) = 0;
    // 19. The radio settings per band.
    virtual bool getRfParaCfgList(Abilex::RfParaCfgList& list, const std::string& deviceGuid) = 0;
    // 20. The wireless network (BSS) settings.
    virtual bool getBssParaCfg(Abilex::BssParaCfg& cfg, const std::string& deviceGuid) = 0;
    // 21. The wireless networks of the access point groups.
    virtual bool GetAPGroupBSSList(Abilex::APGroupBSSList& list, const std::string& deviceGuid) = 0;
    // 22. The wireless network settings selected by a condition.
    virtual bool PostBssParaCfg(Abilex::BssParaCfg& cfg, const std::string& deviceGuid,
                                const std::string& condition) = 0;
    // 23. The wireless networks of the access point groups, by paged search.
    virtual bool PostAPGroupBssParaCfg(Abilex::APGroupBSSList& list, const std::string& deviceGuid) = 0;
    // 24. The access points under a controller, by paged search.
    virtual bool getApInfoList(Abilex::ApInfoList& list, const std::string& deviceGuid) = 0;
    // 25. The wireless clients seen by a controller, by paged search.
    virtual bool getApTerminalInfoList(Abilex::AcTerminalInfoList& list, const std::string& deviceGuid) = 0;
    // 26. The access point groups of a controller.
    virtual bool getApGroupList(Abilex::APGroupInfoList& list, const std::string& deviceGuid) = 0;
    // 27. The PPPoE dial-up states.
    virtual bool getPPPoEStatusList(Abilex::PPPoEStatusList& list, const std::string& deviceGuid) = 0;
    // 28. The region setting of a wireless bridge.
    virtual bool getBridgeRegion(Abilex::CBridgeRegion& region, const std::string& deviceGuid) = 0;
    // 29. Writes the region setting of a wireless bridge; the region is only read.
    virtual bool setBridgeRegion(Abilex::CBridgeRegion& region, Abilex::CBridgeRegionRes& result,
                                 const std::string& deviceGuid) = 0;
    // 30. The regions that a wireless bridge offers.
    virtual bool getBridgeRegionCapabilities(Abilex::CBridgeRegionCapabilities& caps,
                                             const std::string& deviceGuid) = 0;
    // 31. The PoE state of the ports, by paged search.
    virtual bool getSearchPortPoeInfo(Abilex::POE::SearchPortPoeInfo::ResponseStatusData& data,
                                      const std::string& deviceGuid) = 0;
    // 32. The port statistics, by paged search.
    virtual bool getSearchPortStatistics(Abilex::SwitchesWorkState& state, const std::string& deviceGuid) = 0;
    // 33. The capabilities of a wireless controller.
    virtual bool getAcCapabilities(Abilex::AcCapabilities& caps, const std::string& deviceGuid) = 0;
    // 34. The PoE power supply settings of the device.
    virtual bool getPortPOEConfiguration(Abilex::PortPoeConfiguration& config, const std::string& deviceGuid) = 0;
};

} // namespace ostrel
