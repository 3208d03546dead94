/*
 * Supplies the picture files and port positions for three converter cards and ties each table to a
 * panel class. The bases do the drawing and state handling, and the classes here add only their
 * table. The register function then enters all three classes in the registry it is given.
 */
#include "ui/DevicePanelStatus/FiberCardPanels.h"
#include "ui/PanelChooser.h"

namespace ostrel {

namespace {

// clang-format off
constexpr BridgePanelModel kNetMgCard{"FiberDevice/fiber_networkmanagementcard_frame.png",
    "FiberDevice/big_electrical_disconnected.png", "FiberDevice/big_electrical_normal.png",
    "FiberDevice/big_electrical_alarm.png", 0, 0,
    {{1, 0, 79, 4}, {2, 0, 160, 4}}};

// Fields are filled by position, so swapping two file names still compiles but shows the wrong
// state: the fifth name, for instance, becomes picture 4, optical unlinked.
constexpr FiberCardPanelModel kReceiveCard{"FiberDevice/fiber_receivecard_frame.png",
    "FiberDevice/big_electrical_disconnected.png", "FiberDevice/big_electrical_normal.png",
    "FiberDevice/big_electrical_alarm.png",
    "FiberDevice/small_optical_disconnected.png", "FiberDevice/small_optical_normal.png",
    "FiberDevice/small_optical_alarm.png",
    QPoint(73, 4), QPoint(149, 17)};

// The points follow the port number, not the place on the frame: port 1 at x 475 comes before port
// 2 at x 87.
constexpr FiberCardPanelModel kSendMachine{"FiberDevice/fiber_sendmachine_frame.png",
    "SwitchDevice/big_port_electrical_disconnected.png", "SwitchDevice/big_port_electrical_normal.png",
    "SwitchDevice/big_port_electrical_alarm.png",
    "FiberDevice/big_optical_disconnected.png", "FiberDevice/big_optical_normal.png",
    "FiberDevice/big_optical_alarm.png",
    QPoint(475, 34), QPoint(87, 36)};

} // namespace

CFiberNetMgCardPanelStatus::CFiberNetMgCardPanelStatus(QWidget* parent) : CBridgePanel(kNetMgCard, parent) {}
CFiberReceiveCardPanelStatus::CFiberReceiveCardPanelStatus(QWidget* parent) : CFiberCardPanel(kReceiveCard, parent) {}
CFiberSendMachinePanelStatus::CFiberSendMachinePanelStatus(QWidget* parent) : CFiberCardPanel(kSendMachine, parent) {}

// clang-format on

void registerFiberCardPanels(CPanelFactoryRegistry& registry)
{
    OSTREL_ADD_PANEL(registry, ostrel::CFiberNetMgCardPanelStatus);
    OSTREL_ADD_PANEL(registry, ostrel::CFiberReceiveCardPanelStatus);
    OSTREL_ADD_PANEL(registry, ostrel::CFiberSendMachinePanelStatus);
}

} // namespace ostrel
