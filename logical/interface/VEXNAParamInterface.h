#pragma once

// The query implementation for devices reached over VEXNA (access protocol
// code 0). Each query is a request line, sometimes with a body, that the
// host's communication library carries to the device; the reply body goes
// whole to the parser of the caller's record. A query succeeds whenever the
// host carried the request, whatever the body holds. The access point,
// terminal and AP group searches repeat their request page by page while the
// device answers "MORE". The object holds no data and may serve several
// calls at once.

#include <string>

#include "logical/OstrelExport.h"
#include "logical/interface/PagedSearch.h"
#include "logical/interface/ParamInterfaceCom.h"

namespace ostrel {

class OSTREL_EXPORT VEXNAParamInterface final : public ParamInterfaceCom
{
public:
    // A search whose device keeps answering "MORE" is not asked for more
    // pages than this; it then fails (the bound of every paged search).
    static constexpr int kMaxSearchPages = ostrel::kMaxSearchPages;

    bool getSwitchDeviceStatus(Abilex::DeviceStatus& status, const std::string& deviceGuid) override;
    bool getSwitchPortBasicList(Abilex::PortBasicList& list, const std::string& deviceGuid) override;
    bool getSwitchPortRateList(Abilex::PortRateList& list, const std::string& deviceGuid) override;
    bool getSwitchesWorkState(Abilex::SwitchesWorkState& state, const std::string& deviceGuid) override;
    bool getSwitchesWorkStateEx(Abilex::SwitchesWorkStateSearchRes& page, Abilex::SwitchesWorkStateSearchCond& cond,
                                const std::string& deviceGuid) override;
    bool getSwitchesBasicInfo(Abilex::SwitchesBasicInfo& info, const std::string& deviceGuid) override;
    bool setSwitchesPortSumClear(const std::string& deviceGuid) override;
    bool getNetworkPortWirelessInfo(Abilex::Wireless& wireless, const std::string& deviceGuid,
                                    const std::string& cardId) override;
    bool getWirelessTransmissionInfo(Abilex::TransmissionList& list, const std::string& deviceGuid,
                                     const std::string& cardId) override;
    bool getFiberConvertSlotList(Abilex::FiberConvertSlotList& list, const std::string& deviceGuid) override;
    bool getSwitchesWorkStateSearchAbility(Abilex::SwitchesWorkStateSearchCap& cap,
                                           const std::string& deviceGuid) override;
    bool getPortPoeInfoCfgList(Abilex::PortPoeInfoList& list, const std::string& deviceGuid) override;
    bool getSwitchBasicInfoConfig(Abilex::CSwitchBaseInfo& info, const std::string& deviceGuid) override;
    bool getPortPoeInfoListCap(Abilex::PortPoeInfoListCap& cap, const std::string& deviceGuid) override;
    bool getSwitchSlotInfolList(Abilex::SwitchSlotInfolList& list, const std::string& deviceGuid) override;
    bool getSwitchSlotPanelInfo(Abilex::PanelStatus& panel, const std::string& deviceGuid,
                                unsigned int slotNo) override;
    bool getTerminalInfoInfolList(Abilex::TerminalInfoList& list, const std::string& deviceGuid) override;
    bool getBssClientInfoList(Abilex::BssClientInfoList& list, const std::string& deviceGuid) override;
    bool getRfParaCfgList(Abilex::RfParaCfgList& list, const std::string& deviceGuid) override;
    bool getBssParaCfg(Abilex::BssParaCfg& cfg, const std::string& deviceGuid) override;
    bool GetAPGroupBSSList(Abilex::APGroupBSSList& list, const std::string& deviceGuid) override;
    bool PostBssParaCfg(Abilex::BssParaCfg& cfg, const std::string& deviceGuid, const std::string& condition) override;
    bool PostAPGroupBssParaCfg(Abilex::APGroupBSSList& list, const std::string& deviceGuid) override;
    bool getApInfoList(Abilex::ApInfoList& list, const std::string& deviceGuid) override;
    bool getApTerminalInfoList(Abilex::AcTerminalInfoList& list, const std::string& deviceGuid) override;
    bool getApGroupList(Abilex::APGroupInfoList& list, const std::string& deviceGuid) override;
    bool getPPPoEStatusList(Abilex::PPPoEStatusList& list, const std::string& deviceGuid) override;
    bool getBridgeRegion(Abilex::CBridgeRegion& region, const std::string& deviceGuid) override;
    bool setBridgeRegion(Abilex::CBridgeRegion& region, Abilex::CBridgeRegionRes& result,
                         const std::string& deviceGuid) override;
    bool getBridgeRegionCapabilities(Abilex::CBridgeRegionCapabilities& caps, const std::string& deviceGuid) override;
    bool getSearchPortPoeInfo(Abilex::POE::SearchPortPoeInfo::ResponseStatusData& data,
                              const std::string& deviceGuid) override;
    bool getSearchPortStatistics(Abilex::SwitchesWorkState& state, const std::string& deviceGuid) override;
    bool getAcCapabilities(Abilex::AcCapabilities& caps, const std::string& deviceGuid) override;
    bool getPortPOEConfiguration(Abilex::PortPoeConfiguration& config, const std::string& deviceGuid) override;
};

} // namespace ostrel
