/*
 * Holds one constant table for each bridge model, with its frame, port pictures, stored picture
 * size and port positions, and binds it to a panel class whose behaviour comes entirely from
 * CBridgePanel. The base keeps a reference to the table, so the tables need their static storage.
 * The registration function at the end enters the classes in the factory registry.
 */
#include "ui/DevicePanelStatus/BridgePanels.h"
#include "ui/PanelChooser.h"

namespace ostrel {

namespace {

// clang-format off
// Port positions: {port, W steps, x, y}, x = steps * W + x, W the width of
// picture 2 as stored.

#define BRIDGE_STANDARD_PORTS "BridgeDevice/bridge_port_disconnected.png", "BridgeDevice/bridge_port_normal.png", \
                              "BridgeDevice/bridge_port_alarm.png"
// Both macros fill three fields in the order unlinked, linked, alarm. All three are plain strings,
// so a changed order would still compile and show the wrong pictures.
#define BRIDGE_UPWARD_PORTS "BridgeDevice/bridge_port_disconnected_up.png", "BridgeDevice/bridge_port_normal_up.png", \
                            "BridgeDevice/bridge_port_alarm_up.png"

// The multi-port bridge stores its port pictures at this size.
constexpr int kMultiPortWidth = 63;
// The width also sets positions: with W = 63 the ports of kMultiPort start at 136, 213, 290 and
// 367. The height affects the pictures alone.
constexpr int kMultiPortHeight = 52;

// The size 0, 0 leaves the port pictures as loaded, so W is the file's own width.
constexpr BridgePanelModel kSinglePortElevator{"BridgeDevice/bridge_frame.png", BRIDGE_STANDARD_PORTS, 0, 0,
    {{1, 0, 151, 50}}};

// The gaps differ: port 1 ends at 151 + W and port 2 starts at W + 163, 12 further on, while port
// 3 starts 3 after the end of port 2.
constexpr BridgePanelModel kThreePortElevator{"BridgeDevice/3_port_bridge_frame.png", BRIDGE_STANDARD_PORTS, 0, 0,
    {{1, 0, 151, 49}, {2, 1, 163, 49}, {3, 2, 166, 49}}};

// Port 2 starts at W + 96, which leaves 3 pixels after the end of port 1 at 93 + W.
constexpr BridgePanelModel kSite{"BridgeDevice/site_bridge_frame.png", BRIDGE_STANDARD_PORTS, 0, 0,
    {{1, 0, 93, 52}, {2, 1, 96, 52}}};

// Same port pictures and positions as kSite; the frame differs.
constexpr BridgePanelModel kPaired{"BridgeDevice/paird_bridge_frame.png", BRIDGE_STANDARD_PORTS, 0, 0,
    {{1, 0, 93, 52}, {2, 1, 96, 52}}};

// Carries the spacing of kSite on to a third port: 2W + 99 is again 3 past the end of port 2.
constexpr BridgePanelModel kACElevator{"BridgeDevice/elevator_bridge_ac_frame.png", BRIDGE_STANDARD_PORTS, 0, 0,
    {{1, 0, 93, 52}, {2, 1, 96, 52}, {3, 2, 99, 52}}};

constexpr BridgePanelModel k2D4G100MElevator{"BridgeDevice/2d4g_100m_elevator_bridge_frame.png",
    BRIDGE_STANDARD_PORTS, 0, 0,
    {{1, 0, 116, 30}}};

constexpr BridgePanelModel k2D4G1KMOutDoor{"BridgeDevice/2d4g_1km_outdoor_bridge_frame.png",
    BRIDGE_STANDARD_PORTS, 0, 0,
    {{1, 0, 131, 46}, {2, 1, 134, 46}}};

// Ports 1 and 2 stand 3 pixels apart, but port 3 has zero steps and stays at 359 whatever the
// picture width.
constexpr BridgePanelModel k2D4G500MElevator{"BridgeDevice/2d4g_500m_elevator_bridge_frame.png",
    BRIDGE_STANDARD_PORTS, 0, 0,
    {{1, 0, 188, 48}, {2, 1, 191, 48}, {3, 0, 359, 48}}};

constexpr BridgePanelModel k2D4G200MElevator{"BridgeDevice/2d4g_200m_elevator_bridge_frame.png",
    BRIDGE_STANDARD_PORTS, 0, 0,
    {{1, 0, 60, 36}}};

// With zero steps both ports are fixed, 117 apart from left edge to left edge. A wider picture
// narrows the gap instead of moving port 2.
constexpr BridgePanelModel k5D8G1KMOutDoor{"BridgeDevice/5d8g_1km_outdoor_bridge_frame.png",
    BRIDGE_STANDARD_PORTS, 0, 0,
    {{1, 0, 61, 45}, {2, 0, 178, 45}}};

// The left edges are fixed 61 apart, so port pictures wider than 61 would overlap.
constexpr BridgePanelModel k5D8G3KMOutDoor{"BridgeDevice/5d8g_3km_outdoor_bridge_frame.png",
    BRIDGE_STANDARD_PORTS, 0, 0,
    {{1, 0, 94, 21}, {2, 0, 155, 21}}};

// Port positions equal those of kSite and kPaired, on its own frame.
constexpr BridgePanelModel k5KMGigabitChassis{"BridgeDevice/bridge_5km_gigabit.png", BRIDGE_STANDARD_PORTS, 0, 0,
    {{1, 0, 93, 52}, {2, 1, 96, 52}}};

// Port n at 136 + (n - 1)(W + 14), y 25.
constexpr BridgePanelModel kMultiPort{"BridgeDevice/multi_port_bridge_frame.png", BRIDGE_UPWARD_PORTS,
    kMultiPortWidth, kMultiPortHeight,
    {{1, 0, 136, 25}, {2, 1, 150, 25}, {3, 2, 164, 25}, {4, 3, 178, 25}}};

// Takes the same upward pictures as kMultiPort, but at their loaded size rather than 63 x 52.
constexpr BridgePanelModel kLowEnd1KMOutDoor{"BridgeDevice/low-end_1km_outdoor_bridge_frame.png",
    BRIDGE_UPWARD_PORTS, 0, 0,
    {{1, 0, 180, 34}}};

#undef BRIDGE_STANDARD_PORTS
#undef BRIDGE_UPWARD_PORTS

} // namespace

CSinglePortElevatorBridgePanelStatus::CSinglePortElevatorBridgePanelStatus(QWidget* parent)
    : CBridgePanel(kSinglePortElevator, parent) {}
CThreePortElevatorBridgePanelStatus::CThreePortElevatorBridgePanelStatus(QWidget* parent)
    : CBridgePanel(kThreePortElevator, parent) {}
CSiteBridgePanelStatus::CSiteBridgePanelStatus(QWidget* parent) : CBridgePanel(kSite, parent) {}
CPairedBridgePanelStatus::CPairedBridgePanelStatus(QWidget* parent) : CBridgePanel(kPaired, parent) {}
CACElevatorBridgePanelStatus::CACElevatorBridgePanelStatus(QWidget* parent) : CBridgePanel(kACElevator, parent) {}
C2D4G100MElevatorBridgePannel::C2D4G100MElevatorBridgePannel(QWidget* parent)
    : CBridgePanel(k2D4G100MElevator, parent) {}
C2D4G1KMOutDoorBridgePannel::C2D4G1KMOutDoorBridgePannel(QWidget* parent) : CBridgePanel(k2D4G1KMOutDoor, parent) {}
C2D4G500MElevatorBridgePannel::C2D4G500MElevatorBridgePannel(QWidget* parent)
    : CBridgePanel(k2D4G500MElevator, parent) {}
C2D4G200MElevatorBridgePannel::C2D4G200MElevatorBridgePannel(QWidget* parent)
    : CBridgePanel(k2D4G200MElevator, parent) {}
C5D8G1KMOutDoorBridgePannel::C5D8G1KMOutDoorBridgePannel(QWidget* parent) : CBridgePanel(k5D8G1KMOutDoor, parent) {}
C5D8G3KMOutDoorBridgePannel::C5D8G3KMOutDoorBridgePannel(QWidget* parent) : CBridgePanel(k5D8G3KMOutDoor, parent) {}
C5KMGigabitBridgeChassisStatus::C5KMGigabitBridgeChassisStatus(QWidget* parent)
    : CBridgePanel(k5KMGigabitChassis, parent) {}
// The one panel here whose port pictures are stored scaled.
CMutliPortBridgePanelStatus::CMutliPortBridgePanelStatus(QWidget* parent) : CBridgePanel(kMultiPort, parent) {}
CLowEnd1KMOutDoorBridgePannel::CLowEnd1KMOutDoorBridgePannel(QWidget* parent)
    : CBridgePanel(kLowEnd1KMOutDoor, parent) {}

// clang-format on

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
