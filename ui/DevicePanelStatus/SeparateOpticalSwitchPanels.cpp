#include "ui/DevicePanelStatus/SeparateOpticalSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// What the three share: the fiber legend hidden, no port kinds, no extra
// ports, no presets, the skipping form, "multiplex" left alone.
Sheet separateOptical()
{
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.form = Sheet::Skipping;
    s.multiplexIsElectrical = false;
    s.portKinds = false;
    return s;
}

const Sheet kKv171Sheet = [] {
    Sheet s = separateOptical();
    s.frames = {{kAnyVariant, "switch_kv171.png"}};
    s.pictures = {
        {1, "35_27_electrical_disconnected_positive.png"},
        {2, "35_27_electrical_alram_positive.png"},
        {3, "35_27_electrical_normal_positive.png"},
        {4, "27_18_optical_disconnected.png"},
        {5, "27_18_optical_alarm.png"},
        {6, "27_18_optical_normal.png"},
    };
    // E = picture 3.
    s.runs = {{PortRun::Single, 1, 4, {157}, px(40), {}, W(3) + px(5), W(3) + px(5)}};
    s.positions = {{5, px(336), px(49)}, {6, px(389), px(49)}};
    s.stateRules = {
        {Media::Electrical, 0, kLastPort, Parity::Any, 1, 3},
        {Media::Optical, 0, kLastPort, Parity::Any, 4, 6},
    };
    s.alarmRules = {
        {Media::Any, 0, 4, Parity::Any, 2, 3},
        {Media::Any, 5, kLastPort, Parity::Any, 5, 6},
    };
    return s;
}();

const Sheet kKv170Sheet = [] {
    Sheet s = separateOptical();
    s.frames = {{kAnyVariant, "switch_kv170.png"}};
    s.pictures = {
        {1, "27_18_optical_disconnected.png"},
        {2, "27_18_optical_alarm.png"},
        {3, "27_18_optical_normal.png"},
        {4, "35_27_electrical_disconnected_positive.png"},
        {5, "35_27_electrical_alram_positive.png"},
        {6, "35_27_electrical_normal_positive.png"},
        {7, "35_27_electrical_disconnected_negative.png"},
        {8, "35_27_electrical_alram_negative.png"},
        {9, "35_27_electrical_normal_negative.png"},
    };
    // E = picture 9, O = picture 3.
    s.runs = {
        {PortRun::Pairs, 1, 8, {80}, px(19), H(9) + px(23), W(9) + px(5), W(9) + px(5)},
        {PortRun::Single, 9, 12, {259}, px(55), {}, W(3) + px(26), W(3) + px(26)},
    };
    s.stateRules = {
        {Media::Electrical, 0, kLastPort, Parity::Odd, 4, 6},
        {Media::Electrical, 0, kLastPort, Parity::Even, 7, 9},
        {Media::Optical, 0, kLastPort, Parity::Any, 1, 3},
    };
    s.alarmRules = {
        {Media::Any, 0, 8, Parity::Odd, 5, 6},
        {Media::Any, 0, 8, Parity::Even, 8, 9},
        {Media::Any, 9, 12, Parity::Any, 2, 3},
    };
    return s;
}();

const Sheet kKv172Sheet = [] {
    Sheet s = separateOptical();
    s.frames = {{kAnyVariant, "switch_kv172.png"}};
    s.pictures = {
        {1, "21_13_optical_disconnected.png"},
        {2, "21_13_optical_alarm.png"},
        {3, "21_13_optical_normal.png"},
        {4, "port_electrical_positive_unconnected.png"},
        {5, "port_electrical_positive_alarm.png"},
        {6, "port_electrical_positive_connected.png"},
        {7, "port_electrical_negative_unconnected.png"},
        {8, "port_electrical_negative_alarm.png"},
        {9, "port_electrical_negative_connected.png"},
    };
    // E = picture 9, O = picture 3.
    s.runs = {
        {PortRun::Pairs, 1, 24, {189}, px(31), H(9) + px(37), W(9) + px(4), W(9) + px(10), 8},
        {PortRun::Single, 25, 28, {472}, px(56), {}, W(3) + px(8), W(3) + px(8)},
    };
    s.stateRules = kKv170Sheet.stateRules;
    s.alarmRules = {
        {Media::Any, 0, 24, Parity::Odd, 5, 6},
        {Media::Any, 0, 24, Parity::Even, 8, 9},
        {Media::Any, 25, 28, Parity::Any, 2, 3},
    };
    return s;
}();

} // namespace

CKv171SwitchPanel::CKv171SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKv171Sheet, 0, parent)
{
}

CKv170SwitchPanel::CKv170SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKv170Sheet, 0, parent)
{
}

CKv172SwitchPanel::CKv172SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKv172Sheet, 0, parent)
{
}

} // namespace ostrel
