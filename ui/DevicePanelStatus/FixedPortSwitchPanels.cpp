#include "ui/DevicePanelStatus/FixedPortSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// "VK-Kt150" (equal).
const Sheet kKt256Sheet = [] {
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.frames = {{kAnyVariant, "switch_kt150.png"}};
    s.pictures = {
        {1, "19_14_optional_disconnected_positive.png"},
        {2, "19_14_optional_alarm_positive.png"},
        {3, "19_14_optional_normal_positive.png"},
        {4, "port_electrical_positive_unconnected.png"},
        {5, "port_electrical_positive_alarm.png"},
        {6, "port_electrical_positive_connected.png"},
        {7, "port_electrical_negative_unconnected.png"},
        {8, "port_electrical_negative_alarm.png"},
        {9, "port_electrical_negative_connected.png"},
    };
    // E = picture 9, S = picture 3.
    s.runs = {{PortRun::Pairs, 1, 8, {332}, px(30), H(9) + px(36), W(9) + px(3), W(9) + px(3)}};
    s.positions = {
        {9, px(433), px(30)},
        {10, px(433), H(9) + px(36)},
        {11, px(465), px(55)},
        {12, px(473) + W(3), px(55)},
        {13, px(525), px(51)},
    };
    s.extraPorts = {{13, 4}};
    s.form = Sheet::Skipping;
    s.multiplexIsElectrical = false;
    s.stateRules = {
        {Media::Electrical, 0, kLastPort, Parity::Odd, 4, 6},
        {Media::Electrical, 0, kLastPort, Parity::Even, 7, 9},
        {Media::Optical, 0, kLastPort, Parity::Any, 1, 3},
    };
    s.portKinds = true;
    s.unknownPort = Sheet::IgnoreUnknown;
    s.alarmRules = {
        {Media::Electrical, 0, kLastPort, Parity::Odd, 5, 6},
        {Media::Electrical, 0, kLastPort, Parity::Even, 8, 9},
        {Media::Optical, 0, kLastPort, Parity::Any, 2, 3},
    };
    return s;
}();

} // namespace

CKt256SwitchPanel::CKt256SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt256Sheet, 0, parent)
{
}

} // namespace ostrel
