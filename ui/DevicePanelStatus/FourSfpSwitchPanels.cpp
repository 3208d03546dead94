#include "ui/DevicePanelStatus/FourSfpSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// What the six share: the fiber legend hidden, port kinds, pictures 1 to 3
// for the cages and 4 to 9 electrical by row, "multiplex" as electrical,
// the skipping form, and an alarm mark on a port without a kind reaching
// the base. E = picture 9, S = picture 3.
Sheet fourSfp(const char* frame)
{
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.frames = {{kAnyVariant, frame}};
    s.form = Sheet::Skipping;
    s.multiplexIsElectrical = true;
    s.stateRules = {
        {Media::Electrical, 0, kLastPort, Parity::Odd, 4, 6},
        {Media::Electrical, 0, kLastPort, Parity::Even, 7, 9},
        {Media::Optical, 0, kLastPort, Parity::Any, 1, 3},
    };
    s.portKinds = true;
    s.unknownPort = Sheet::BaseOnly;
    s.alarmRules = {
        {Media::Electrical, 0, kLastPort, Parity::Odd, 5, 6},
        {Media::Electrical, 0, kLastPort, Parity::Even, 8, 9},
        {Media::Optical, 0, kLastPort, Parity::Any, 2, 3},
    };
    return s;
}

std::vector<Picture> pictures(const char* unlinked, const char* alarm, const char* linked)
{
    return {
        {1, unlinked},
        {2, alarm},
        {3, linked},
        {4, "port_electrical_positive_unconnected.png"},
        {5, "port_electrical_positive_alarm.png"},
        {6, "port_electrical_positive_connected.png"},
        {7, "port_electrical_negative_unconnected.png"},
        {8, "port_electrical_negative_alarm.png"},
        {9, "port_electrical_negative_connected.png"},
    };
}

const std::vector<Picture> kCages23 = pictures("23_18_optional_disconnected_positive.png",
                                               "23_18_optional_alarm_positive.png",
                                               "23_18_optional_normal_positive.png");
const std::vector<Picture> kCages19 = pictures("19_14_optional_disconnected_positive.png",
                                               "19_14_optional_alarm_positive.png",
                                               "19_14_optional_normal_positive.png");

// The 24-port row of CKt147 and CKt144: a larger step after ports 8, 16, 24.
const PortRun kRun24 = {PortRun::Pairs, 1, 24, {16}, px(21), H(9) + px(27), W(9) + px(3), W(9) + px(17), 8};
// The 48-port row: a larger step after ports 12, 24, 36, 48; the cages
// side by side.
const PortRun kRun48 = {PortRun::Pairs, 1, 48, {11}, px(22), H(9) + px(28), W(9) + px(1), W(9) + px(9), 12};
const PortRun kCages48 = {PortRun::Single, 49, 52, {499}, px(45), {}, W(3), W(3)};

// Contains "VK-Kt147" or "VK-Kt148".
const Sheet kKt147Sheet = [] {
    Sheet s = fourSfp("switch_kt147.png");
    s.pictures = kCages23;
    s.readBeforePlacing = true;
    // The cages advance by the copper port's width.
    s.runs = {kRun24, {PortRun::Single, 25, 28, {315}, px(44), {}, W(9) + px(20), W(9) + px(20)}};
    s.positions = {{29, px(481), px(45)}};
    s.extraPorts = {{29, 7}};
    return s;
}();

// Contains "VK-Kt144".
const Sheet kKt144Sheet = [] {
    Sheet s = fourSfp("switch_kt147.png");
    s.pictures = kCages23;
    s.readBeforePlacing = true;
    s.runs = {kRun24, {PortRun::Single, 25, 28, {315}, px(44), {}, W(3) + px(17), W(3) + px(17)}};
    s.positions = {{29, px(481), px(45)}};
    s.extraPorts = {{29, 7}};
    return s;
}();

// "VK-Kt160" (equal).
const Sheet kKt285Sheet = [] {
    Sheet s = fourSfp("switch_kt160.png");
    s.pictures = kCages19;
    s.runs = {
        {PortRun::Pairs, 1, 24, {207}, px(30), H(9) + px(36), W(9) + px(1), W(9) + px(8), 8},
        {PortRun::Single, 25, 28, {453}, px(55), {}, W(3) + px(1), W(3) + px(1)},
    };
    s.positions = {{29, px(537), px(51)}};
    s.extraPorts = {{29, 4}};
    return s;
}();

// Contains "VK-Kt149".
const Sheet kKt149Sheet = [] {
    Sheet s = fourSfp("switch_kt149.png");
    s.pictures = kCages23;
    s.runs = {kRun48, kCages48};
    s.positions = {{53, px(513), px(20)}};
    s.extraPorts = {{53, 4}};
    return s;
}();

// Contains "VK-Kt142".
const Sheet kKt258Sheet = [] {
    Sheet s = kKt149Sheet;
    s.frames = {{kAnyVariant, "switch_kt258.png"}};
    return s;
}();

// Contains "VK-Kt146".
const Sheet kKt146Sheet = [] {
    Sheet s = kKt149Sheet;
    s.frames = {{kAnyVariant, "switch_kt146.png"}};
    s.readBeforePlacing = true;
    return s;
}();

} // namespace

CKt147SwitchPanel::CKt147SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt147Sheet, 0, parent)
{
}

CKt144SwitchPanel::CKt144SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt144Sheet, 0, parent)
{
}

CKt285SwitchPanel::CKt285SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt285Sheet, 0, parent)
{
}

CKt149SwitchPanel::CKt149SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt149Sheet, 0, parent)
{
}

CKt258SwitchPanel::CKt258SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt258Sheet, 0, parent)
{
}

CKt146SwitchPanel::CKt146SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt146Sheet, 0, parent)
{
}

} // namespace ostrel
