#include "ui/DevicePanelStatus/PortOrderSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

const std::vector<Picture> kPorts = {
    {1, "port_optical_unconnected.png"},
    {2, "port_optical_alarm.png"},
    {3, "port_optical_connected.png"},
    {4, "port_electrical_positive_unconnected.png"},
    {5, "port_electrical_positive_alarm.png"},
    {6, "port_electrical_positive_connected.png"},
    {7, "port_electrical_negative_unconnected.png"},
    {8, "port_electrical_negative_alarm.png"},
    {9, "port_electrical_negative_connected.png"},
};

// Upper-row pictures 4 / 5 / 6, lower-row 7 / 8 / 9; optical 1 / 2 / 3 on
// either row. `upper` is the parity of the upper row; `alwaysUp` a further
// port that takes the upper-row pictures whatever the order (0: none).
std::vector<StateRule> states(Parity upper, unsigned int alwaysUp)
{
    const Parity lower = upper == Parity::Odd ? Parity::Even : Parity::Odd;
    std::vector<StateRule> r;
    if (alwaysUp)
        r.push_back({Media::Electrical, alwaysUp, alwaysUp, Parity::Any, 4, 6});
    r.push_back({Media::Electrical, 0, kLastPort, upper, 4, 6});
    r.push_back({Media::Electrical, 0, kLastPort, lower, 7, 9});
    r.push_back({Media::Optical, 0, kLastPort, Parity::Any, 1, 3});
    return r;
}
std::vector<AlarmRule> alarms(Parity upper, unsigned int alwaysUp)
{
    const Parity lower = upper == Parity::Odd ? Parity::Even : Parity::Odd;
    std::vector<AlarmRule> r;
    if (alwaysUp)
        r.push_back({Media::Electrical, alwaysUp, alwaysUp, Parity::Any, 5, 6});
    r.push_back({Media::Electrical, 0, kLastPort, upper, 5, 6});
    r.push_back({Media::Electrical, 0, kLastPort, lower, 8, 9});
    r.push_back({Media::Optical, 0, kLastPort, Parity::Any, 2, 3});
    return r;
}

// What the four port-order models share; E = picture 9. Skipping form,
// "multiplex" counts as electrical, a port without a kind only reaches the
// base.
Sheet portOrder(const char* frame)
{
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.frames = {{kAnyVariant, frame}};
    s.pictures = kPorts;
    s.portOrder = true;
    s.form = Sheet::Skipping;
    s.multiplexIsElectrical = true;
    s.portKinds = true;
    s.unknownPort = Sheet::BaseOnly;
    return s;
}

// Pictures by the order flag; the first further port always upper.
Sheet flagged(const char* frame, unsigned int alwaysUp)
{
    Sheet s = portOrder(frame);
    s.portOrderRefreshed = true;
    s.stateRules = states(Parity::Even, alwaysUp);
    s.alarmRules = alarms(Parity::Even, alwaysUp);
    s.portNO1StateRules = states(Parity::Odd, alwaysUp);
    s.portNO1AlarmRules = alarms(Parity::Odd, alwaysUp);
    return s;
}

// Reversed order: even ports upper. Under "portNO1" these models put odd
// ports on the upper row, so their pictures follow the order read when the
// panel was built, which fixed the positions.
Sheet placedByOrder(const char* frame)
{
    Sheet s = portOrder(frame);
    s.stateRules = states(Parity::Even, 0);
    s.alarmRules = alarms(Parity::Even, 0);
    s.portNO1StateRules = states(Parity::Odd, 0);
    s.portNO1AlarmRules = alarms(Parity::Odd, 0);
    return s;
}

const Sheet kKt114Sheet = [] {
    Sheet s = flagged("18_port_switch_frame_sp.png", 17);
    s.runs = {{PortRun::Pairs, 1, 16, {189}, px(31), H(9) + px(37), W(9) + px(4), W(9) + px(20), 8}};
    s.positions = {{17, px(397), px(52)}, {18, px(434), px(52)}};
    return s;
}();

const Sheet kKt121Sheet = [] {
    Sheet s = flagged("switch_frame_sp.png", 25);
    s.runs = {{PortRun::Pairs, 1, 24, {189}, px(31), H(9) + px(37), W(9) + px(4), W(9) + px(20), 8}};
    s.positions = {{25, px(501), px(52)}, {26, px(501 + 19) + W(9), px(52)}};
    return s;
}();

const Sheet kKt254Sheet = [] {
    Sheet s = placedByOrder("18_port_switch_frame_poe.png");
    s.runs = {{PortRun::Pairs, 1, 16, {351}, px(19), H(9) + px(25), W(9) + px(2), W(9) + px(9), 8}};
    s.positions = {{17, px(527), px(45)}, {18, px(527 + 3) + W(9), px(45)}};
    return s;
}();

const Sheet kKt255Sheet = [] {
    Sheet s = placedByOrder("26_port_switch_frame_poe.png");
    s.runs = {{PortRun::Pairs, 1, 24, {264}, px(19), H(9) + px(25), W(9) + px(2), W(9) + px(9), 8}};
    s.positions = {{25, px(527), px(45)}, {26, px(527 + 3) + W(9), px(45)}};
    return s;
}();

// No port kinds although two ports are optical: the alarm picture goes by
// the number alone. M = picture 3, O = picture 6.
const Sheet kKt253Sheet = [] {
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.frames = {{kAnyVariant, "10_port_switch_frame.png"}};
    s.pictures = {
        {1, "mid_port_electrical_disconnected.png"}, {2, "mid_port_electrical_alarm.png"},
        {3, "mid_port_electrical_normal.png"},       {4, "mid_port_optional_disconnected.png"},
        {5, "mid_port_optional_alarm.png"},          {6, "mid_port_optional_normal.png"},
    };
    s.runs = {{PortRun::Single, 1, 8, {77}, px(22), {}, W(3) + px(5), W(3) + px(5)},
              {PortRun::Single, 9, 10, {485}, px(44), {}, W(6) + px(5), W(6) + px(5)}};
    s.form = Sheet::Skipping;
    s.multiplexIsElectrical = true;
    s.stateRules = {{Media::Electrical, 0, kLastPort, Parity::Any, 1, 3},
                    {Media::Optical, 0, kLastPort, Parity::Any, 4, 6}};
    s.portKinds = false;
    s.alarmRules = {{Media::Any, 0, 8, Parity::Any, 2, 3}, {Media::Any, 9, kLastPort, Parity::Any, 5, 6}};
    return s;
}();

} // namespace

CKt114SwitchPanel::CKt114SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt114Sheet, 0, parent)
{
}

CKt121SwitchPanel::CKt121SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt121Sheet, 0, parent)
{
}

CKt254SwitchPanel::CKt254SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt254Sheet, 0, parent)
{
}

CKt255SwitchPanel::CKt255SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt255Sheet, 0, parent)
{
}

CKt253SwitchPanel::CKt253SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt253Sheet, 0, parent)
{
}

} // namespace ostrel
