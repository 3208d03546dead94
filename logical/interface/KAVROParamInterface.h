#pragma once

// The query implementation for devices reached over KAVRO (access protocol
// code 8). A query is one or more KAVRO requests (resource, operation
// identifier, method and, for some, a JSON body printed from a record) that
// the host's communication library carries to the device; the JSON replies
// are read into the KAVRO records of the capability library and converted
// into the records that the VEXNA implementation fills, so that callers need
// not know the protocol.
//
// Thirteen operations are answered: 1, 4, 7, 8, 9, 13, 15, 16 and 28 to 32
// of the interface. The others return true at once, send nothing and leave
// the caller's record as it was. Results are appended to the caller's
// records, never emptied first. The searches ask for 50 results per page
// (the PoE search for the device's own maximum), start at position 1,
// advance by the number of matches in each page and stop after
// kMaxSearchPages pages with an error (PagedSearch.h). The object holds
// no data and may serve several calls at once.

#include <string>

#include "logical/OstrelExport.h"
#include "logical/interface/ParamInterfaceCom.h"

namespace ostrel {

class OSTREL_EXPORT KAVROParamInterface final : public ParamInterfaceCom
{
public:
    // Results asked for per page by the port status, statistics and panel
    // searches.
    static constexpr int kSearchPageSize = 50;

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
