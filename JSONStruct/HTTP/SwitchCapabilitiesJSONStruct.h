#pragma once

// The capability record of a switch-class device, filled by the host from
// what the device reports and handed to the status dialog with the device's
// GUID; the library only reads it. Field order and types bind. Beside each
// field: what the library does with it. The stand-in host's simulator fills
// one for a simulated device (simulator::capabilitiesOf in
// Simulator/DeviceProfile.h).

#include <string>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

struct SwitchCapabilities : ReturnRecord<SwitchCapabilities>
{
    bool supportBasicInfo = false;           // not read by the library
    bool supportWorkStatusBatch = false;     // port states are read by the paged search, in pages of the device's size
    bool supportCrateSlotStatus = false;     // a fiber converter lists the fiber panel page (2)
    std::string wirelessCardID;              // the card the basic wireless information page asks the device about
    bool supportPortStatistic = false;       // a fiber converter lists the port statistics page (5)
    bool isDiscoveryMode = false;            // not read by the library
    bool isLayer3Switch = false;             // not read by the library
    bool bIsChassisDevice = false;           // not read by the library
    bool bIsSupportPanelStatus = false;      // a VEXNA device that reports a panel layout is drawn from that layout
    std::string deviceTypeName;              // not read by the library
    int switchPriority = -1;                 // not read by the library
    bool supportRegion = false;              // not read by the library
    bool isSupportAPGroup = false;           // a controller lists AC wireless page 9; its AP and client lists read it
    bool isSupportAutoSecurityEntry = false; // not read by the library
    bool isSupportLinkNeighbors = false;     // not read by the library
    bool isSupportPOEConfiguration = false;  // a KAVRO switch or a bridge lists PoE page 6; KAVRO devices show PoE bars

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
        const std::initializer_list<const char*> order = {"supportBasicInfo",       "supportWorkStatusBatch",
                                                          "supportCrateSlotStatus", "wirelessCardID",
                                                          "supportPortStatistic",   "isLayer3Switch",
                                                          "isDiscoveryMode",        "bIsChassisDevice",
                                                          "bIsSupportPanelStatus",  "deviceTypeName",
                                                          "switchPriority",         "supportRegion",
                                                          "isSupportAPGroup",       "isSupportAutoSecurityEntry",
                                                          "isSupportLinkNeighbors", "isSupportPOEConfiguration"};
        s.readOrder(order).writeOrder(order);
    }
};

} // namespace protocol

// The records of this header, compiled once in SwitchCapabilitiesJSONStruct.cpp.
#define PROTOCOL_SWITCH_CAPABILITIES_RECORDS(X) X(SwitchCapabilities)
PROTOCOL_SWITCH_CAPABILITIES_RECORDS(PROTOCOL_EXTERN_RECORD)
