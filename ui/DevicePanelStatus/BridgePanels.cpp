#include "ui/DevicePanelStatus/BridgePanels.h"

#include "ui/DevicePanelStatus/BridgePanel.h"
#include "ui/PanelChooser.h"

namespace ostrel {

namespace {

using bridge::Model;
using bridge::PortPictures;

// clang-format off
// The two port picture sets, ids 1 to 3: unlinked, linked, alarm.
constexpr PortPictures kStandardPorts{"BridgeDevice/bridge_port_disconnected.png",
                                      "BridgeDevice/bridge_port_normal.png",
                                      "BridgeDevice/bridge_port_alarm.png"};
constexpr PortPictures kUpwardPorts{"BridgeDevice/bridge_port_disconnected_up.png",
                                    "BridgeDevice/bridge_port_normal_up.png",
                                    "BridgeDevice/bridge_port_alarm_up.png"};

// Port pictures as loaded, or the size the multi-port bridge stores them at.
constexpr QSize kAsLoaded;
constexpr QSize kMultiPortSize(63, 52);

// Each model: frame, port pictures, their stored size, ports
// {port, W steps, x, y} with x = steps * W + x.
constexpr Model kSinglePortElevator{"BridgeDevice/bridge_frame.png", kStandardPorts, kAsLoaded,
    {{1, 0, 151, 50}}};
constexpr Model kThreePortElevator{"BridgeDevice/3_port_bridge_frame.png", kStandardPorts, kAsLoaded,
    {{1, 0, 151, 49}, {2, 1, 163, 49}, {3, 2, 166, 49}}};
constexpr Model kSite{"BridgeDevice/site_bridge_frame.png", kStandardPorts, kAsLoaded,
    {{1, 0, 93, 52}, {2, 1, 96, 52}}};
constexpr Model kPaired{"BridgeDevice/paird_bridge_frame.png", kStandardPorts, kAsLoaded,
    {{1, 0, 93, 52}, {2, 1, 96, 52}}};
constexpr Model kACElevator{"BridgeDevice/elevator_bridge_ac_frame.png", kStandardPorts, kAsLoaded,
    {{1, 0, 93, 52}, {2, 1, 96, 52}, {3, 2, 99, 52}}};
constexpr Model k2D4G100MElevator{"BridgeDevice/2d4g_100m_elevator_bridge_frame.png", kStandardPorts, kAsLoaded,
    {{1, 0, 116, 30}}};
constexpr Model k2D4G1KMOutDoor{"BridgeDevice/2d4g_1km_outdoor_bridge_frame.png", kStandardPorts, kAsLoaded,
    {{1, 0, 131, 46}, {2, 1, 134, 46}}};
constexpr Model k2D4G500MElevator{"BridgeDevice/2d4g_500m_elevator_bridge_frame.png", kStandardPorts, kAsLoaded,
    {{1, 0, 188, 48}, {2, 1, 191, 48}, {3, 0, 359, 48}}};
constexpr Model k2D4G200MElevator{"BridgeDevice/2d4g_200m_elevator_bridge_frame.png", kStandardPorts, kAsLoaded,
    {{1, 0, 60, 36}}};
constexpr Model k5D8G1KMOutDoor{"BridgeDevice/5d8g_1km_outdoor_bridge_frame.png", kStandardPorts, kAsLoaded,
    {{1, 0, 61, 45}, {2, 0, 178, 45}}};
constexpr Model k5D8G3KMOutDoor{"BridgeDevice/5d8g_3km_outdoor_bridge_frame.png", kStandardPorts, kAsLoaded,
    {{1, 0, 94, 21}, {2, 0, 155, 21}}};
constexpr Model k5KMGigabitChassis{"BridgeDevice/bridge_5km_gigabit.png", kStandardPorts, kAsLoaded,
    {{1, 0, 93, 52}, {2, 1, 96, 52}}};
// Port n at 136 + (n - 1)(W + 14), y 25.
constexpr Model kMultiPort{"BridgeDevice/multi_port_bridge_frame.png", kUpwardPorts, kMultiPortSize,
    {{1, 0, 136, 25}, {2, 1, 150, 25}, {3, 2, 164, 25}, {4, 3, 178, 25}}};
constexpr Model kLowEnd1KMOutDoor{"BridgeDevice/low-end_1km_outdoor_bridge_frame.png", kUpwardPorts, kAsLoaded,
    {{1, 0, 180, 34}}};
// clang-format on

} // namespace

OSTREL_BRIDGE_PANEL(CSinglePortElevatorBridgePanelStatus, kSinglePortElevator)
OSTREL_BRIDGE_PANEL(CThreePortElevatorBridgePanelStatus, kThreePortElevator)
OSTREL_BRIDGE_PANEL(CSiteBridgePanelStatus, kSite)
OSTREL_BRIDGE_PANEL(CPairedBridgePanelStatus, kPaired)
OSTREL_BRIDGE_PANEL(CACElevatorBridgePanelStatus, kACElevator)
OSTREL_BRIDGE_PANEL(C2D4G100MElevatorBridgePannel, k2D4G100MElevator)
OSTREL_BRIDGE_PANEL(C2D4G1KMOutDoorBridgePannel, k2D4G1KMOutDoor)
OSTREL_BRIDGE_PANEL(C2D4G500MElevatorBridgePannel, k2D4G500MElevator)
OSTREL_BRIDGE_PANEL(C2D4G200MElevatorBridgePannel, k2D4G200MElevator)
OSTREL_BRIDGE_PANEL(C5D8G1KMOutDoorBridgePannel, k5D8G1KMOutDoor)
OSTREL_BRIDGE_PANEL(C5D8G3KMOutDoorBridgePannel, k5D8G3KMOutDoor)
OSTREL_BRIDGE_PANEL(C5KMGigabitBridgeChassisStatus, k5KMGigabitChassis)
OSTREL_BRIDGE_PANEL(CMutliPortBridgePanelStatus, kMultiPort)
// Its showPanelStatus(), which logs a failed read, is in
// LowEnd1KMOutDoorBridgePannel.cpp.
OSTREL_BRIDGE_PANEL_BUT_THE_READ(CLowEnd1KMOutDoorBridgePannel, kLowEnd1KMOutDoor)

void registerBridgePanels(CPanelFactoryRegistry& registry)
{
    // A new bridge needs its own line here besides its table and constructor, as nothing collects
    // the classes automatically.
    OSTREL_ADD_PANEL(registry, ostrel::CSinglePortElevatorBridgePanelStatus);
    OSTREL_ADD_PANEL(registry, ostrel::CThreePortElevatorBridgePanelStatus);
    OSTREL_ADD_PANEL(registry, ostrel::CSiteBridgePanelStatus);
    OSTREL_ADD_PANEL(registry, ostrel::CPairedBridgePanelStatus);
    OSTREL_ADD_PANEL(registry, ostrel::CACElevatorBridgePanelStatus);
    OSTREL_ADD_PANEL(registry, ostrel::C2D4G100MElevatorBridgePannel);
    OSTREL_ADD_PANEL(registry, ostrel::C2D4G1KMOutDoorBridgePannel);
    OSTREL_ADD_PANEL(registry, ostrel::C2D4G500MElevatorBridgePannel);
    OSTREL_ADD_PANEL(registry, ostrel::C2D4G200MElevatorBridgePannel);
    OSTREL_ADD_PANEL(registry, ostrel::C5D8G1KMOutDoorBridgePannel);
    OSTREL_ADD_PANEL(registry, ostrel::C5D8G3KMOutDoorBridgePannel);
    OSTREL_ADD_PANEL(registry, ostrel::C5KMGigabitBridgeChassisStatus);
    OSTREL_ADD_PANEL(registry, ostrel::CMutliPortBridgePanelStatus);
    OSTREL_ADD_PANEL(registry, ostrel::CLowEnd1KMOutDoorBridgePannel);
}

} // namespace ostrel
