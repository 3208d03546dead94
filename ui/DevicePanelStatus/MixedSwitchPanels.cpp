#include "ui/DevicePanelStatus/MixedSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// What the two share: port kinds, larger steps after the pairs ending at a
// multiple of 12, every port at its own number; an alarm mark on a port
// without a kind reaches the base and repaints.
Sheet mixedPorts()
{
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.portKinds = true;
    s.unknownPort = Sheet::BaseOnly;
    return s;
}

// E = size of picture 9, O = size of picture 3. Odd ports on the upper
// ("positive") row; "multiplex" counts as electrical.
const Sheet kKt139Sheet = [] {
    Sheet s = mixedPorts();
    s.frames = {{kAnyVariant, "switch_kt139.png"}};
    s.pictures = {
        {1, "23_18_optional_disconnected_positive.png"},
        {2, "23_18_optional_alarm_positive.png"},
        {3, "23_18_optional_normal_positive.png"},
        {4, "port_electrical_positive_unconnected.png"},
        {5, "port_electrical_positive_alarm.png"},
        {6, "port_electrical_positive_connected.png"},
        {7, "port_electrical_negative_unconnected.png"},
        {8, "port_electrical_negative_alarm.png"},
        {9, "port_electrical_negative_connected.png"},
    };
    s.runs = {{PortRun::Pairs, 1, 48, {12}, px(22), H(9) + px(28), W(9), W(9) + px(9), 12},
              {PortRun::Single, 49, 52, {499}, px(45), {}, W(3), W(3)}};
    s.positions = {{53, px(502), px(15)}, {54, W(9) + px(504), px(15)}};
    s.extraPorts = {{53, 4}, {54, 4}};
    s.form = Sheet::Skipping;
    s.multiplexIsElectrical = true;
    s.stateRules = {
        {Media::Electrical, 0, kLastPort, Parity::Odd, 4, 6},
        {Media::Electrical, 0, kLastPort, Parity::Even, 7, 9},
        {Media::Optical, 0, kLastPort, Parity::Any, 1, 3},
    };
    s.alarmRules = {
        {Media::Electrical, 0, kLastPort, Parity::Odd, 5, 6},
        {Media::Electrical, 0, kLastPort, Parity::Even, 8, 9},
        {Media::Optical, 0, kLastPort, Parity::Any, 2, 3},
    };
    return s;
}();

// Port pictures scaled once, when the panel is built: 18 x 18 electrical,
// 18 x 15 optical; E = picture 3, O = picture 12, so the positions do not
// depend on the resources. Odd ports stand on the upper row with the
// "negative" pictures, even ports take the "positive" ones.
const Sheet kKt169Sheet = [] {
    Sheet s = mixedPorts();
    s.frames = {{kAnyVariant, "switch_kt169.png"}};
    s.pictures = {
        {1, "port_electrical_positive_unconnected.png", 18, 18},
        {2, "port_electrical_positive_alarm.png", 18, 18},
        {3, "port_electrical_positive_connected.png", 18, 18},
        {4, "port_electrical_negative_unconnected.png", 18, 18},
        {5, "port_electrical_negative_alarm.png", 18, 18},
        {6, "port_electrical_negative_connected.png", 18, 18},
        {7, "23_18_optional_disconnected_positive.png", 18, 15},
        {8, "23_18_optional_alarm_positive.png", 18, 15},
        {9, "23_18_optional_normal_positive.png", 18, 15},
        {10, "23_18_optional_disconnected_negative.png", 18, 15},
        {11, "23_18_optional_alarm_negative.png", 18, 15},
        {12, "23_18_optional_normal_negative.png", 18, 15},
    };
    s.runs = {{PortRun::Pairs, 25, 48, {304}, px(30), H(3) + px(35), W(3) + px(1), W(3) + px(7), 12},
              {PortRun::Pairs, 1, 24, {56}, px(30), H(12) + px(41), W(12) + px(1), W(12) + px(8), 12},
              {PortRun::Pairs, 49, 52, {545}, px(30), H(12) + px(41), W(12) + px(1), W(12) + px(1)}};
    s.positions = {{53, px(24), px(55)}};
    s.extraPorts = {{53, 4}};
    s.form = Sheet::AlarmPainting;
    s.multiplexIsElectrical = false;
    addPortPictures(s.presets, 25, 48, 4, 1);
    addPortPictures(s.presets, 1, 24, 10, 7);
    s.stateRules = {
        {Media::Optical, 0, kLastPort, Parity::Odd, 10, 12, 11},
        {Media::Optical, 0, kLastPort, Parity::Even, 7, 9, 8},
        {Media::Electrical, 0, kLastPort, Parity::Odd, 4, 6, 5},
        {Media::Electrical, 0, kLastPort, Parity::Even, 1, 3, 2},
    };
    s.alarmRules = {
        {Media::Optical, 0, kLastPort, Parity::Odd, 11, 12},
        {Media::Optical, 0, kLastPort, Parity::Even, 8, 9},
        {Media::Electrical, 0, kLastPort, Parity::Odd, 5, 6},
        {Media::Electrical, 0, kLastPort, Parity::Even, 2, 3},
    };
    return s;
}();

} // namespace

CKt139SwitchPanel::CKt139SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt139Sheet, 0, parent)
{
}

CKt169SwitchPanel::CKt169SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt169Sheet, 0, parent)
{
}

} // namespace ostrel
