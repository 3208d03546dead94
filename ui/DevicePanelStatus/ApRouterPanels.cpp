#include "ui/DevicePanelStatus/ApRouterPanels.h"

#include <QTimer>

#include "ui/DevicePanelStatus/ApRouterPanel.h"
#include "ui/PanelChooser.h"

namespace ostrel {

namespace {

using aprouter::Model;
using aprouter::PortPictures;

constexpr const char* kAp = "APDevice/";
constexpr const char* kWireRouter = "WireRouterDevice/";
constexpr const char* kGateRouter = "GateRouterDevice/";

// clang-format off
// The port pictures of each family, ids 1 to 4: unlinked, linked, alarm,
// internet link. The router files are spelled "alram" where they are.
constexpr PortPictures kApPorts    {"port_unlink.png",  "port_link.png",  "port_alarm.png",  "port_wan.png"};
constexpr PortPictures kApPorts2   {"port_unlink2.png", "port_link2.png", "port_alarm2.png", "port_wan2.png"};
constexpr PortPictures kApPorts3   {"port_unlink3.png", "port_link3.png", "port_alarm3.png", "port_wan3.png"};
constexpr PortPictures kApPorts4   {"port_unlink4.png", "port_link4.png", "port_alarm4.png", "port_wan4.png"};
constexpr PortPictures kWireRouterPorts1 {"port_off1.png", "port_on1.png", "port_alram1.png", "port_wan1.png"};
constexpr PortPictures kWireRouterPorts2 {"port_off2.png", "port_on2.png", "port_alram2.png", "port_wan2.png"};
constexpr PortPictures kWireRouterPorts3 {"port_off3.png", "port_on3.png", "port_alarm3.png", "port_wan3.png"};
// No unlinked picture.
constexpr PortPictures kFrameOnlyPorts   {nullptr,         "port_on3.png", "port_alram3.png", "port_wan3.png"};
constexpr PortPictures kGateRouterPorts1 {"port_off1.png", "port_on1.png", "port_alarm1.png", "port_wan1.png"};
constexpr PortPictures kGateRouterPorts3 {"port_off3.png", "port_on3.png", "port_alarm3.png", "port_wan3.png"};

constexpr bool kAccessPoint = false; // no read after an alarm call
constexpr bool kRouter = true;       // a read after every alarm call

// Each model: folder, frame, port pictures, ports {port, W steps, x, y}
// with x = steps * W + x, then whether an alarm call reads again and the
// port (if any) that every read shows unlinked.

// ---------------------------------------------------------------- access points
constexpr Model kLp261{kAp, "ap45Pannel.png", kApPorts2, {{1, 0, 229, 24}}, kAccessPoint, 0};
constexpr Model kLp262{kAp, "ap1Pannel.png", kApPorts, {{1, 0, 133, 15}, {2, 1, 364, 35}}, kAccessPoint, 0};
constexpr Model kLp263{kAp, "ap3Pannel.png", kApPorts, {{1, 0, 411, 40}, {2, 0, 131, 28}}, kAccessPoint, 0};
constexpr Model kLp264{kAp, "ap2Pannel.png", kApPorts, {{1, 0, 411, 40}, {2, 0, 131, 28}}, kAccessPoint, 0};
constexpr Model kLp265{kAp, "ap6Pannel.png", kApPorts3, {{1, 0, 358, 20}}, kAccessPoint, 0};
constexpr Model kLp266{kAp, "ap78Pannel.png", kApPorts4, {{1, 0, 150, 24}}, kAccessPoint, 0};

// ---------------------------------------------------------------- wireless and mesh routers
constexpr Model kNm267{kWireRouter, "WR1&2.png", kWireRouterPorts1, {{1, 0, 109, 42}, {2, 1, 349, 17}}, kRouter, 0};
constexpr Model kNm250{kWireRouter, "WR4.png", kWireRouterPorts1, {{1, 0, 286, 22}}, kRouter, 0};
// No port position: the frame alone.
constexpr Model kNm256{kWireRouter, "WR3.png", kFrameOnlyPorts, {}, kRouter, 0};
// y 14; ports 1 to 4 at 35, W + 42, 2W + 49, 3W + 129.
constexpr Model kNx268{kWireRouter, "WR6.png", kWireRouterPorts2,
    {{1, 0, 35, 14}, {2, 1, 42, 14}, {3, 2, 49, 14}, {4, 3, 129, 14}}, kRouter, 0};
// y 14; port 4 at 360, ports 3, 2, 1 leftwards at 278 - W, 270 - 2W, 262 - 3W.
constexpr Model kNx269{kWireRouter, "WR8.png", kWireRouterPorts2,
    {{4, 0, 360, 14}, {3, -1, 278, 14}, {2, -2, 270, 14}, {1, -3, 262, 14}}, kRouter, 0};
constexpr Model kNx270{kWireRouter, "WR5.png", kWireRouterPorts2, {{1, 0, 80, 26}}, kRouter, 0};
// y 35; port n at 160 + (n - 1)(W + 16).
constexpr Model kNx271{kWireRouter, "WR9.png", kWireRouterPorts3,
    {{1, 0, 160, 35}, {2, 1, 176, 35}, {3, 2, 192, 35}, {4, 3, 208, 35}, {5, 4, 224, 35}}, kRouter, 0};

// ---------------------------------------------------------------- gateway routers
// y 28; port n at 86 + (n - 1)(W + 18).
constexpr Model kGy272{kGateRouter, "Gy272R.png", kGateRouterPorts1,
    {{1, 0, 86, 28}, {2, 1, 104, 28}, {3, 2, 122, 28}, {4, 3, 140, 28}, {5, 4, 158, 28}}, kRouter, 0};
// y 37; port n at 265 + (n - 1)(W + 24).
constexpr Model kGy273{kGateRouter, "GR4Pannel.png", kGateRouterPorts1,
    {{1, 0, 265, 37}, {2, 1, 289, 37}, {3, 2, 313, 37}, {4, 3, 337, 37}, {5, 4, 361, 37}}, kRouter, 0};
// y 37; ports 1 to 4 at 265 + (n - 1)(W + 16), port 5 at 163, left of port
// 1, unlinked after every read.
constexpr Model kGy274{kGateRouter, "GR2Pannel.png", kGateRouterPorts1,
    {{1, 0, 265, 37}, {2, 1, 281, 37}, {3, 2, 297, 37}, {4, 3, 313, 37}, {5, 0, 163, 37}}, kRouter, 5};
// y 37; port n at 265 + (n - 1)(W + 10).
constexpr Model kGy275{kGateRouter, "GR1Pannel.png", kGateRouterPorts1,
    {{1, 0, 265, 37}, {2, 1, 275, 37}, {3, 2, 285, 37}, {4, 3, 295, 37}, {5, 4, 305, 37}}, kRouter, 0};
// y 28; numbered from right to left: port n at 200 + (5 - n)(W + 10).
constexpr Model kGy276{kGateRouter, "GR3Pannel.png", kGateRouterPorts3,
    {{1, 4, 240, 28}, {2, 3, 230, 28}, {3, 2, 220, 28}, {4, 1, 210, 28}, {5, 0, 200, 28}}, kRouter, 0};
// y 37; ports at 161, W + 177, 2W + 197, 3W + 216, 4W + 236.
constexpr Model kGy277{kGateRouter, "GR5Pannel.png", kGateRouterPorts1,
    {{1, 0, 161, 37}, {2, 1, 177, 37}, {3, 2, 197, 37}, {4, 3, 216, 37}, {5, 4, 236, 37}}, kRouter, 0};
// clang-format on

} // namespace

OSTREL_AP_ROUTER_PANEL(CLp261APPannel, kLp261)
OSTREL_AP_ROUTER_PANEL(CLp262APPannel, kLp262)
OSTREL_AP_ROUTER_PANEL(CLp263APPannel, kLp263)
OSTREL_AP_ROUTER_PANEL(CLp264APPannel, kLp264)
OSTREL_AP_ROUTER_PANEL(CLp265APPannel, kLp265)
OSTREL_AP_ROUTER_PANEL(CLp266APPannel, kLp266)

OSTREL_TIMER_ROUTER_PANEL(CNm267Pannel, kNm267)
OSTREL_TIMER_ROUTER_PANEL(CNm250Pannel, kNm250)
OSTREL_AP_ROUTER_PANEL(CNm256Pannel, kNm256)
OSTREL_AP_ROUTER_PANEL(CNx268Pannel, kNx268)
OSTREL_AP_ROUTER_PANEL(CNx269Pannel, kNx269)
OSTREL_AP_ROUTER_PANEL(CNx270Pannel, kNx270)
OSTREL_AP_ROUTER_PANEL(CNx271Pannel, kNx271)

OSTREL_TIMER_ROUTER_PANEL(CGy272Router, kGy272)
OSTREL_TIMER_ROUTER_PANEL(CGy273Router, kGy273)
OSTREL_TIMER_ROUTER_PANEL(CGy274Router, kGy274)
OSTREL_TIMER_ROUTER_PANEL(CGy275Router, kGy275)
OSTREL_TIMER_ROUTER_PANEL(CGy276Router, kGy276)
OSTREL_TIMER_ROUTER_PANEL(CGy277Router, kGy277)

void registerApRouterPanels(CPanelFactoryRegistry& registry)
{
    // The list is not derived from the tables: a new model needs its table, its constructor and
    // its own line here.
    OSTREL_ADD_PANEL(registry, ostrel::CLp261APPannel);
    OSTREL_ADD_PANEL(registry, ostrel::CLp262APPannel);
    OSTREL_ADD_PANEL(registry, ostrel::CLp263APPannel);
    OSTREL_ADD_PANEL(registry, ostrel::CLp264APPannel);
    OSTREL_ADD_PANEL(registry, ostrel::CLp265APPannel);
    OSTREL_ADD_PANEL(registry, ostrel::CLp266APPannel);
    OSTREL_ADD_PANEL(registry, ostrel::CNm267Pannel);
    OSTREL_ADD_PANEL(registry, ostrel::CNm250Pannel);
    OSTREL_ADD_PANEL(registry, ostrel::CNm256Pannel);
    OSTREL_ADD_PANEL(registry, ostrel::CNx268Pannel);
    OSTREL_ADD_PANEL(registry, ostrel::CNx269Pannel);
    OSTREL_ADD_PANEL(registry, ostrel::CNx270Pannel);
    OSTREL_ADD_PANEL(registry, ostrel::CNx271Pannel);
    OSTREL_ADD_PANEL(registry, ostrel::CGy272Router);
    OSTREL_ADD_PANEL(registry, ostrel::CGy273Router);
    OSTREL_ADD_PANEL(registry, ostrel::CGy274Router);
    OSTREL_ADD_PANEL(registry, ostrel::CGy275Router);
    OSTREL_ADD_PANEL(registry, ostrel::CGy276Router);
    OSTREL_ADD_PANEL(registry, ostrel::CGy277Router);
}

} // namespace ostrel
