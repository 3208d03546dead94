#pragma once

// The capability record of a switch-class device, filled by the host and
// handed to the status dialog. Field order and types bind.

#include <string>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

struct SwitchCapabilities : ReturnRecord<SwitchCapabilities>
{
    bool supportBasicInfo = false;
    bool supportWorkStatusBatch = false;
    bool supportCrateSlotStatus = false;
    std::string wirelessCardID;
    bool supportPortStatistic = false;
    bool isDiscoveryMode = false;
    bool isLayer3Switch = false;
    bool bIsChassisDevice = false;
    bool bIsSupportPanelStatus = false;
    std::string deviceTypeName;
    int switchPriority = -1;
    bool supportRegion = false;
    bool isSupportAPGroup = false;
    bool isSupportAutoSecurityEntry = false;
    bool isSupportLinkNeighbors = false;
    bool isSupportPOEConfiguration = false;

    PROTOCOL_RECORD(SwitchCapabilities)
    {
        s.field(&Self::supportBasicInfo, "supportBasicInfo")
            .field(&Self::supportWorkStatusBatch, "supportWorkStatusBatch")
            .field(&Self::supportCrateSlotStatus, "supportCrateSlotStatus")
            .field(&Self::wirelessCardID, "wirelessCardID")
            .field(&Self::supportPortStatistic, "supportPortStatistic")
            .field(&Self::isDiscoveryMode, "isDiscoveryMode")
            .field(&Self::isLayer3Switch, "isLayer3Switch")
            .field(&Self::bIsChassisDevice, "bIsChassisDevice")
            .field(&Self::bIsSupportPanelStatus, "bIsSupportPanelStatus")
            .field(&Self::deviceTypeName, "deviceTypeName")
            .field(&Self::switchPriority, "switchPriority")
            .field(&Self::supportRegion, "supportRegion")
            .field(&Self::isSupportAPGroup, "isSupportAPGroup")
            .field(&Self::isSupportAutoSecurityEntry, "isSupportAutoSecurityEntry")
            .field(&Self::isSupportLinkNeighbors, "isSupportLinkNeighbors")
            .field(&Self::isSupportPOEConfiguration, "isSupportPOEConfiguration");
        const std::initializer_list<const char*> order = {
            "supportBasicInfo", "supportWorkStatusBatch", "supportCrateSlotStatus", "wirelessCardID",
            "supportPortStatistic", "isLayer3Switch", "isDiscoveryMode", "bIsChassisDevice",
            "bIsSupportPanelStatus", "deviceTypeName", "switchPriority", "supportRegion", "isSupportAPGroup",
            "isSupportAutoSecurityEntry", "isSupportLinkNeighbors", "isSupportPOEConfiguration"};
        s.readOrder(order).writeOrder(order);
    }
};

} // namespace protocol

// The records of this header, compiled once in SwitchCapabilitiesJSONStruct.cpp.
#define PROTOCOL_SWITCH_CAPABILITIES_RECORDS(X) \
    X(SwitchCapabilities)
PROTOCOL_SWITCH_CAPABILITIES_RECORDS(PROTOCOL_EXTERN_RECORD)
