/*
 * Holds one constant table of pictures and port positions for each access point and router model,
 * and hands it to the panel class through the base constructor. The base keeps only a reference,
 * which stays valid because the tables have static storage. Two settings are independent: the
 * chosen base class decides whether a panel reads on a timer, and the last field of the table
 * whether it reads again after an alarm call. The registration function at the end enters the
 * panel classes in the factory registry.
 */
#include "ui/DevicePanelStatus/ApRouterPanels.h"

#include "Abilex/SwitchRecords.h"
#include "ui/PanelChooser.h"

namespace ostrel {

namespace {

// clang-format off
// Port positions: {port, W steps, x, y}, x = steps * W + x, W the width of
// the model's linked-port picture (picture 2).

constexpr const char* kAP = ":/Talora/Ostrel/Images/APDevice/";
// Folder and file name are joined with nothing between them, so the folder must end in a slash.
constexpr const char* kWireRouter = ":/Talora/Ostrel/Images/WireRouterDevice/";
// The gateway tables use file names such as port_on1.png that wireless tables use too, so the
// folder alone decides which picture is loaded.
constexpr const char* kGateRouter = ":/Talora/Ostrel/Images/GateRouterDevice/";

// ---------------------------------------------------------------- access points (no timer, no read after an alarm)

constexpr ApRouterPanelModel kLp261{kAP, "ap45Pannel.png",
    "port_unlink2.png", "port_link2.png", "port_alarm2.png", "port_wan2.png",
    {{1, 0, 229, 24}}, false};

// The second field counts picture widths: were the linked picture 40 wide, port 2 would stand at 1
// * 40 + 364 = 404, while port 1 stays at 133.
constexpr ApRouterPanelModel kLp262{kAP, "ap1Pannel.png",
    "port_unlink.png", "port_link.png", "port_alarm.png", "port_wan.png",
    {{1, 0, 133, 15}, {2, 1, 364, 35}}, false};

// Port 2 stands to the left of port 1, at 131 against 411. Both have zero steps, so the picture
// width moves neither.
constexpr ApRouterPanelModel kLp263{kAP, "ap3Pannel.png",
    "port_unlink.png", "port_link.png", "port_alarm.png", "port_wan.png",
    {{1, 0, 411, 40}, {2, 0, 131, 28}}, false};

// Same port pictures and positions as kLp263 on another frame.
constexpr ApRouterPanelModel kLp264{kAP, "ap2Pannel.png",
    "port_unlink.png", "port_link.png", "port_alarm.png", "port_wan.png",
    {{1, 0, 411, 40}, {2, 0, 131, 28}}, false};

constexpr ApRouterPanelModel kLp265{kAP, "ap6Pannel.png",
    "port_unlink3.png", "port_link3.png", "port_alarm3.png", "port_wan3.png",
    {{1, 0, 358, 20}}, false};

constexpr ApRouterPanelModel kLp266{kAP, "ap78Pannel.png",
    "port_unlink4.png", "port_link4.png", "port_alarm4.png", "port_wan4.png",
    {{1, 0, 150, 24}}, false};

// ---------------------------------------------------------------- wireless and mesh routers

constexpr ApRouterPanelModel kNm267{kWireRouter, "WR1&2.png",
    "port_off1.png", "port_on1.png", "port_alram1.png", "port_wan1.png",
    {{1, 0, 109, 42}, {2, 1, 349, 17}}, true};

// Shares the port pictures of kNm267, but has one port, fixed at x 286.
constexpr ApRouterPanelModel kNm250{kWireRouter, "WR4.png",
    "port_off1.png", "port_on1.png", "port_alram1.png", "port_wan1.png",
    {{1, 0, 286, 22}}, true};

// No unlinked picture and no port position.
constexpr ApRouterPanelModel kNm256{kWireRouter, "WR3.png",
    nullptr, "port_on3.png", "port_alram3.png", "port_wan3.png",
    {}, true};

// y 14; ports 1 to 4 at 35, W + 42, 2W + 49, 3W + 129.
constexpr ApRouterPanelModel kNx268{kWireRouter, "WR6.png",
    "port_off2.png", "port_on2.png", "port_alram2.png", "port_wan2.png",
    {{1, 0, 35, 14}, {2, 1, 42, 14}, {3, 2, 49, 14}, {4, 3, 129, 14}}, true};

// y 14; port 4 at 360, ports 3, 2, 1 leftwards at 278 - W, 270 - 2W, 262 - 3W.
constexpr ApRouterPanelModel kNx269{kWireRouter, "WR8.png",
    "port_off2.png", "port_on2.png", "port_alram2.png", "port_wan2.png",
    {{4, 0, 360, 14}, {3, -1, 278, 14}, {2, -2, 270, 14}, {1, -3, 262, 14}}, true};

// Uses the port pictures of kNx268 and kNx269; its single port has zero steps and so stands at x
// 80 for any picture width.
constexpr ApRouterPanelModel kNx270{kWireRouter, "WR5.png",
    "port_off2.png", "port_on2.png", "port_alram2.png", "port_wan2.png",
    {{1, 0, 80, 26}}, true};

// y 35; port n at 160 + (n - 1)(W + 16).
constexpr ApRouterPanelModel kNx271{kWireRouter, "WR9.png",
    "port_off3.png", "port_on3.png", "port_alarm3.png", "port_wan3.png",
    {{1, 0, 160, 35}, {2, 1, 176, 35}, {3, 2, 192, 35}, {4, 3, 208, 35}, {5, 4, 224, 35}}, true};

// ---------------------------------------------------------------- gateway routers (all with the 10 s timer)

// y 28; port n at 86 + (n - 1)(W + 18).
constexpr ApRouterPanelModel kGy272{kGateRouter, "Gy272R.png",
    "port_off1.png", "port_on1.png", "port_alarm1.png", "port_wan1.png",
    {{1, 0, 86, 28}, {2, 1, 104, 28}, {3, 2, 122, 28}, {4, 3, 140, 28}, {5, 4, 158, 28}}, true};

// y 37; port n at 265 + (n - 1)(W + 24).
constexpr ApRouterPanelModel kGy273{kGateRouter, "GR4Pannel.png",
    "port_off1.png", "port_on1.png", "port_alarm1.png", "port_wan1.png",
    {{1, 0, 265, 37}, {2, 1, 289, 37}, {3, 2, 313, 37}, {4, 3, 337, 37}, {5, 4, 361, 37}}, true};

// y 37; ports 1 to 4 at 265 + (n - 1)(W + 16), port 5 at 163, left of port 1.
constexpr ApRouterPanelModel kGy274{kGateRouter, "GR2Pannel.png",
    "port_off1.png", "port_on1.png", "port_alarm1.png", "port_wan1.png",
    {{1, 0, 265, 37}, {2, 1, 281, 37}, {3, 2, 297, 37}, {4, 3, 313, 37}, {5, 0, 163, 37}}, true};

// y 37; port n at 265 + (n - 1)(W + 10).
constexpr ApRouterPanelModel kGy275{kGateRouter, "GR1Pannel.png",
    "port_off1.png", "port_on1.png", "port_alarm1.png", "port_wan1.png",
    {{1, 0, 265, 37}, {2, 1, 275, 37}, {3, 2, 285, 37}, {4, 3, 295, 37}, {5, 4, 305, 37}}, true};

// y 28; numbered from right to left: port n at 200 + (5 - n)(W + 10).
constexpr ApRouterPanelModel kGy276{kGateRouter, "GR3Pannel.png",
    "port_off3.png", "port_on3.png", "port_alarm3.png", "port_wan3.png",
    {{1, 4, 240, 28}, {2, 3, 230, 28}, {3, 2, 220, 28}, {4, 1, 210, 28}, {5, 0, 200, 28}}, true};

// y 37; ports at 161, W + 177, 2W + 197, 3W + 216, 4W + 236.
constexpr ApRouterPanelModel kGy277{kGateRouter, "GR5Pannel.png",
    "port_off1.png", "port_on1.png", "port_alarm1.png", "port_wan1.png",
    {{1, 0, 161, 37}, {2, 1, 177, 37}, {3, 2, 197, 37}, {4, 3, 216, 37}, {5, 4, 236, 37}}, true};

} // namespace

// The base constructor already loads pictures and places ports from the table. As the tables are
// constexpr, they are ready even for a panel built during static initialization.
CLp261APPannel::CLp261APPannel(QWidget* parent) : CApRouterPanel(kLp261, parent) {}
CLp262APPannel::CLp262APPannel(QWidget* parent) : CApRouterPanel(kLp262, parent) {}
CLp263APPannel::CLp263APPannel(QWidget* parent) : CApRouterPanel(kLp263, parent) {}
CLp264APPannel::CLp264APPannel(QWidget* parent) : CApRouterPanel(kLp264, parent) {}
CLp265APPannel::CLp265APPannel(QWidget* parent) : CApRouterPanel(kLp265, parent) {}
CLp266APPannel::CLp266APPannel(QWidget* parent) : CApRouterPanel(kLp266, parent) {}

// In the wireless and mesh group only this panel and the next one read on a timer.
CNm267Pannel::CNm267Pannel(QWidget* parent) : CTimerRouterPanel(kNm267, parent) {}
CNm250Pannel::CNm250Pannel(QWidget* parent) : CTimerRouterPanel(kNm250, parent) {}
// The null unlinked file leaves picture 1 unloaded. A read may still choose that picture for an
// unconnected port, but the empty position list gives no port a place.
CNm256Pannel::CNm256Pannel(QWidget* parent) : CApRouterPanel(kNm256, parent) {}
// This panel and the next three have no timer, but their tables ask for a read after an alarm
// call, so an alarm on one port also brings the others up to date.
CNx268Pannel::CNx268Pannel(QWidget* parent) : CApRouterPanel(kNx268, parent) {}
CNx269Pannel::CNx269Pannel(QWidget* parent) : CApRouterPanel(kNx269, parent) {}
CNx270Pannel::CNx270Pannel(QWidget* parent) : CApRouterPanel(kNx270, parent) {}
CNx271Pannel::CNx271Pannel(QWidget* parent) : CApRouterPanel(kNx271, parent) {}

// The timer starts in the base constructor and first fires 10 s later. Until then the port states
// are read only if showPanelStatus or setPortAlarmState is called.
CGy272Router::CGy272Router(QWidget* parent) : CTimerRouterPanel(kGy272, parent) {}
CGy273Router::CGy273Router(QWidget* parent) : CTimerRouterPanel(kGy273, parent) {}
CGy274Router::CGy274Router(QWidget* parent) : CTimerRouterPanel(kGy274, parent) {}
CGy275Router::CGy275Router(QWidget* parent) : CTimerRouterPanel(kGy275, parent) {}
CGy276Router::CGy276Router(QWidget* parent) : CTimerRouterPanel(kGy276, parent) {}
CGy277Router::CGy277Router(QWidget* parent) : CTimerRouterPanel(kGy277, parent) {}

// The base reaches this override from inside showPanelStatus, so it covers timer reads, direct
// calls and the read after an alarm alike. A failed read does not get here.
void CGy274Router::applyPortStates(const Abilex::SwitchesWorkState& state)
{
    // The base must run first: in the other order, a reported port 5 would end with the picture of
    // its real link.
    CTimerRouterPanel::applyPortStates(state);
    // If the state lists port 5 as electrical and connected, the base has just chosen
    // LinkedPicture and this replaces it. An alarm on port 5 likewise shows AlarmPicture only
    // until the read that follows it succeeds.
    setCurrentPicture(5, UnlinkedPicture);
}

// clang-format on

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
