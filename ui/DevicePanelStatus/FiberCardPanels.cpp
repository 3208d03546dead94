#include "ui/DevicePanelStatus/FiberCardPanels.h"

#include "ui/DevicePanelStatus/BridgePanel.h"
#include "ui/DevicePanelStatus/FiberCardPanel.h"
#include "ui/PanelChooser.h"

namespace ostrel {

namespace {

// clang-format off
// Frame, the two electrical ports' pictures (ids 1 to 3, as loaded), ports
// {port, W steps, x, y}: no position depends on a picture's size.
constexpr bridge::Model kNetMgCard{"FiberDevice/fiber_networkmanagementcard_frame.png",
    {"FiberDevice/big_electrical_disconnected.png", "FiberDevice/big_electrical_normal.png",
     "FiberDevice/big_electrical_alarm.png"},
    QSize(), {{1, 0, 79, 4}, {2, 0, 160, 4}}};

// Frame, the electrical port's pictures (ids 1 to 3), the optical port's
// (4 to 6), where port 1 and port 2 stand.
constexpr fibercard::Model kReceiveCard{"FiberDevice/fiber_receivecard_frame.png",
    {"FiberDevice/big_electrical_disconnected.png", "FiberDevice/big_electrical_normal.png",
     "FiberDevice/big_electrical_alarm.png"},
    {"FiberDevice/small_optical_disconnected.png", "FiberDevice/small_optical_normal.png",
     "FiberDevice/small_optical_alarm.png"},
    QPoint(73, 4), QPoint(149, 17)};

constexpr fibercard::Model kSendMachine{"FiberDevice/fiber_sendmachine_frame.png",
    {"SwitchDevice/big_port_electrical_disconnected.png", "SwitchDevice/big_port_electrical_normal.png",
     "SwitchDevice/big_port_electrical_alarm.png"},
    {"FiberDevice/big_optical_disconnected.png", "FiberDevice/big_optical_normal.png",
     "FiberDevice/big_optical_alarm.png"},
    QPoint(475, 34), QPoint(87, 36)};
// clang-format on

} // namespace

OSTREL_BRIDGE_PANEL(CFiberNetMgCardPanelStatus, kNetMgCard)
OSTREL_FIBER_CARD_PANEL(CFiberReceiveCardPanelStatus, kReceiveCard)
OSTREL_FIBER_CARD_PANEL(CFiberSendMachinePanelStatus, kSendMachine)

void registerFiberCardPanels(CPanelFactoryRegistry& registry)
{
    OSTREL_ADD_PANEL(registry, ostrel::CFiberNetMgCardPanelStatus);
    OSTREL_ADD_PANEL(registry, ostrel::CFiberReceiveCardPanelStatus);
    OSTREL_ADD_PANEL(registry, ostrel::CFiberSendMachinePanelStatus);
}

} // namespace ostrel
