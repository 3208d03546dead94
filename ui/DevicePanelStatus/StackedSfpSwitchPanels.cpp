#include "ui/DevicePanelStatus/StackedSfpSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// The upper cage's pictures ("positive") and the lower cage's ("negative").
const char* const kUpperUnlinked = "odm_optional_disconnected_positive.png";
const char* const kUpperAlarm = "odm_optional_alram_positive.png";
const char* const kUpperLinked = "odm_optional_normal_positive.png";
const char* const kLowerUnlinked = "23_18_optional_disconnected_negative.png";
const char* const kLowerAlarm = "23_18_optional_alarm_negative.png";
const char* const kLowerLinked = "23_18_optional_normal_negative.png";

// What the two share: the fiber legend hidden, port kinds, pictures 7 to 12
// electrical by row, "multiplex" as electrical, the skipping form, the
// extra port's picture 7. upper and lower: the first id of each cage's
// pictures (unconnected, alarm, connected). E = picture 12.
Sheet stackedSfp(unsigned int upper, unsigned int lower)
{
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.form = Sheet::Skipping;
    s.multiplexIsElectrical = true;
    s.stateRules = {
        {Media::Electrical, 0, kLastPort, Parity::Odd, 7, 9},
        {Media::Electrical, 0, kLastPort, Parity::Even, 10, 12},
        {Media::Optical, 0, kLastPort, Parity::Odd, upper, upper + 2},
        {Media::Optical, 0, kLastPort, Parity::Even, lower, lower + 2},
    };
    s.portKinds = true;
    s.unknownPort = Sheet::IgnoreUnknown;
    s.alarmRules = {
        {Media::Electrical, 0, kLastPort, Parity::Odd, 8, 9},
        {Media::Electrical, 0, kLastPort, Parity::Even, 11, 12},
        {Media::Optical, 0, kLastPort, Parity::Any, lower + 1, lower + 2},
    };
    return s;
}

const std::vector<Picture> kCopper = {
    {7, "port_electrical_positive_unconnected.png"},
    {8, "port_electrical_positive_alarm.png"},
    {9, "port_electrical_positive_connected.png"},
    {10, "port_electrical_negative_unconnected.png"},
    {11, "port_electrical_negative_alarm.png"},
    {12, "port_electrical_negative_connected.png"},
};

// "VK-Kt158" (equal). Upper cage 1 to 3, lower cage 4 to 6 (L = picture 6),
// loaded lower cage first.
const Sheet kKt283Sheet = [] {
    Sheet s = stackedSfp(1, 4);
    s.frames = {{kAnyVariant, "switch_kt158.png"}};
    s.pictures = {
        {4, kLowerUnlinked}, {5, kLowerAlarm}, {6, kLowerLinked},
        {1, kUpperUnlinked}, {2, kUpperAlarm}, {3, kUpperLinked},
    };
    s.pictures.insert(s.pictures.end(), kCopper.begin(), kCopper.end());
    s.runs = {{PortRun::Pairs, 1, 16, {278}, px(30), H(12) + px(36), W(12) + px(3), W(12) + px(16), 8}};
    s.positions = {
        {17, px(555), px(28)},
        {18, px(555), H(6) + px(36)},
        {19, px(524), px(51)},
    };
    s.extraPorts = {{19, 7}};
    return s;
}();

// "VK-Kt159" (equal). Lower cage 1 to 3 (L = picture 3), upper cage 4 to 6.
const Sheet kKt284Sheet = [] {
    Sheet s = stackedSfp(4, 1);
    s.frames = {{kAnyVariant, "switch_kt159.png"}};
    s.pictures = {
        {1, kLowerUnlinked}, {2, kLowerAlarm}, {3, kLowerLinked},
        {4, kUpperUnlinked}, {5, kUpperAlarm}, {6, kUpperLinked},
    };
    s.pictures.insert(s.pictures.end(), kCopper.begin(), kCopper.end());
    s.runs = {{PortRun::Pairs, 1, 24, {244}, px(30), H(12) + px(36), W(12) + px(1), W(12) + px(12), 8}};
    s.positions = {
        {25, px(555), px(28)},
        {26, px(555), H(3) + px(36)},
        {27, px(507), px(51)},
    };
    s.extraPorts = {{27, 7}};
    return s;
}();

} // namespace

CKt283SwitchPanel::CKt283SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt283Sheet, 0, parent)
{
}

CKt284SwitchPanel::CKt284SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt284Sheet, 0, parent)
{
}

} // namespace ostrel
