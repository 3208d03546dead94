#include "ui/DevicePanelStatus/ElectricalSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// What the five share: only the electrical legend stays, no port kinds, no
// extra ports, no presets, the skipping form.
Sheet electricalOnly()
{
    Sheet s;
    s.hiddenLegends = Sheet::OpticalLegend | Sheet::FiberLegend;
    s.form = Sheet::Skipping;
    s.portKinds = false;
    return s;
}

// The large single-row port pictures; W = width of picture 3.
const std::vector<Picture> kBigPorts = {
    {1, "big_port_electrical_disconnected.png"},
    {2, "big_port_electrical_alarm.png"},
    {3, "big_port_electrical_normal.png"},
};
const std::vector<StateRule> kBigPortStates = {{Media::Electrical, 0, kLastPort, Parity::Any, 1, 3}};
const std::vector<AlarmRule> kBigPortAlarms = {{Media::Any, 0, kLastPort, Parity::Any, 2, 3}};

// Variants 1 and 2.
const Sheet kKt101Sheet = [] {
    Sheet s = electricalOnly();
    s.frames = {{1, "5_port_switch_frame.png"}, {2, "5_port_switch_frame_sp.png"}};
    s.pictures = kBigPorts;
    // Ports 1 to 4 W + 4 apart from x0, port 5 another 8 further.
    s.runs = {{PortRun::Single, 1, 5, {89, {{2, 164}}}, px(22), {}, W(3) + px(4), W(3) + px(12), 4}};
    s.multiplexIsElectrical = false;
    s.stateRules = kBigPortStates;
    s.alarmRules = kBigPortAlarms;
    return s;
}();

const Sheet kKt104Sheet = [] {
    Sheet s = electricalOnly();
    s.frames = {{kAnyVariant, "8_port_switch_frame.png"}};
    s.pictures = kBigPorts;
    s.runs = {{PortRun::Single, 1, 8, {76}, px(22), {}, W(3) + px(4), W(3) + px(4)}};
    s.multiplexIsElectrical = true;
    s.stateRules = kBigPortStates;
    s.alarmRules = kBigPortAlarms;
    return s;
}();

// Variants 0, 1 and 2.
const Sheet kKt109SerialSheet = [] {
    Sheet s = electricalOnly();
    s.frames = {{1, "9_port_switch_frame.png"}, {0, "9_port_switch_frame_not_poe.png"},
                {2, "9_port_switch_frame_sp.png"}};
    s.pictures = kBigPorts;
    // Ports 1 to 8 W + 4 apart from x0, port 9 another 8 further.
    s.runs = {{PortRun::Single, 1, 9, {50, {{2, 52}}}, px(22), {}, W(3) + px(4), W(3) + px(12), 8}};
    s.multiplexIsElectrical = true;
    s.stateRules = kBigPortStates;
    s.alarmRules = kBigPortAlarms;
    return s;
}();

// The two-row models: even ports on the upper ("positive") row.
const std::vector<Picture> kTwoRowPorts = {
    {1, "port_electrical_positive_unconnected.png"},
    {2, "port_electrical_positive_alarm.png"},
    {3, "port_electrical_positive_connected.png"},
    {4, "port_electrical_negative_unconnected.png"},
    {5, "port_electrical_negative_alarm.png"},
    {6, "port_electrical_negative_connected.png"},
};
const std::vector<StateRule> kTwoRowStates = {
    {Media::Electrical, 0, kLastPort, Parity::Even, 1, 3},
    {Media::Electrical, 0, kLastPort, Parity::Odd, 4, 6},
};
const std::vector<AlarmRule> kTwoRowAlarms = {
    {Media::Any, 0, kLastPort, Parity::Even, 2, 3},
    {Media::Any, 0, kLastPort, Parity::Odd, 5, 6},
};

// E = picture 6; upper row y 19, lower row E.h + 25; E.w + 8 between pairs,
// E.w + 18 after the pairs ending at a multiple of 8.
Sheet twoRow(const char* frame, unsigned int lastPort, int firstX)
{
    Sheet s = electricalOnly();
    s.frames = {{kAnyVariant, frame}};
    s.pictures = kTwoRowPorts;
    s.runs = {{PortRun::Pairs, 1, lastPort, {firstX}, px(19), H(6) + px(25), W(6) + px(8), W(6) + px(18), 8, true}};
    s.multiplexIsElectrical = true;
    s.stateRules = kTwoRowStates;
    s.alarmRules = kTwoRowAlarms;
    return s;
}

const Sheet kKt112Sheet = twoRow("16_port_switch_frame.png", 16, 173);
const Sheet kKt119Sheet = twoRow("24_port_switch_frame.png", 24, 186);

} // namespace

CKt101SwitchPanel::CKt101SwitchPanel(int variant, QWidget* parent)
    : CSwitchPanel(kKt101Sheet, variant, parent)
{
}

CKt104SwitchPanel::CKt104SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt104Sheet, 0, parent)
{
}

CKt109SerialSwitchPanel::CKt109SerialSwitchPanel(int variant, QWidget* parent)
    : CSwitchPanel(kKt109SerialSheet, variant, parent)
{
}

CKt112SwitchPanel::CKt112SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt112Sheet, 0, parent)
{
}

CKt119SwitchPanel::CKt119SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt119Sheet, 0, parent)
{
}

} // namespace ostrel
