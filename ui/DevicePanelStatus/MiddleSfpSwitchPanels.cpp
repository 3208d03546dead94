#include "ui/DevicePanelStatus/MiddleSfpSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// What the five share: the fiber legend hidden, port kinds, pictures 1 to 3
// optical and 4 to 9 electrical by row, the extra port's picture 4.
// E = picture 9, S = picture 3.
Sheet middleSfp(const char* frame, const char* unlinked, const char* alarm, const char* linked)
{
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.frames = {{kAnyVariant, frame}};
    s.pictures = {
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
    s.portKinds = true;
    return s;
}

const StateRule kUpperCopper = {Media::Electrical, 0, kLastPort, Parity::Odd, 4, 6, 5};
const StateRule kLowerCopper = {Media::Electrical, 0, kLastPort, Parity::Even, 7, 9, 8};
const AlarmRule kUpperCopperAlarm = {Media::Electrical, 0, kLastPort, Parity::Odd, 5, 6};
const AlarmRule kLowerCopperAlarm = {Media::Electrical, 0, kLastPort, Parity::Even, 8, 9};

// "VK-Kt153" (equal).
const Sheet kKt286Sheet = [] {
    Sheet s = middleSfp("switch_kt153.png", "odm_optional_disconnected_positive.png", "odm_optional_alram_positive.png",
                        "odm_optional_normal_positive.png");
    s.runs = {{PortRun::Pairs, 1, 8, {332}, px(30), H(9) + px(36), W(9) + px(3), W(9) + px(3)}};
    s.positions = {
        {9, px(433), px(30)},
        {10, px(433), H(9) + px(36)},
        {11, px(465), px(55)},
        {12, px(470) + W(3), px(55)},
        {13, px(525), px(51)},
    };
    s.extraPorts = {{13, 4}};
    s.form = Sheet::AlarmPainting;
    s.multiplexIsElectrical = false;
    s.presets = {{11, 1}, {12, 1}};
    // Optical 9 and 10 are drawn in the cages; their own positions show the
    // other row's unconnected copper picture, marked or not. Other optical
    // ports: kind only.
    s.stateRules = {
        kUpperCopper,
        kLowerCopper,
        {Media::Optical, 9, 9, Parity::Any, 1, 3, 2, 2, kNoPicture, 0, 7},
        {Media::Optical, 10, 10, Parity::Any, 1, 3, 2, 2, kNoPicture, 0, 4},
        {Media::Optical, 0, kLastPort, Parity::Any, kKeepPicture, kKeepPicture, kKeepPicture},
    };
    s.unknownPort = Sheet::IgnoreUnknown;
    s.alarmRules = {
        kUpperCopperAlarm,
        kLowerCopperAlarm,
        {Media::Optical, 9, 10, Parity::Any, 2, 3, 2},
    };
    return s;
}();

// "VK-Kt157" (equal).
const Sheet kKt282Sheet = [] {
    Sheet s = middleSfp("switch_kt157.png", "19_14_optional_disconnected_positive.png",
                        "19_14_optional_alarm_positive.png", "19_14_optional_normal_positive.png");
    s.runs = {{PortRun::Pairs, 1, 8, {354}, px(30), H(9) + px(36), W(9) + px(3), W(9) + px(3)}};
    s.positions = {
        {9, px(449), px(55)},
        {10, px(454) + W(3), px(55)},
        {11, px(509), px(51)},
    };
    s.extraPorts = {{11, 4}};
    s.form = Sheet::Skipping;
    s.multiplexIsElectrical = false;
    // A "multiplex" port thus counts as electrical for its alarm marks.
    s.kindBeforeType = true;
    s.stateRules = {kUpperCopper, kLowerCopper, {Media::Optical, 0, kLastPort, Parity::Any, 1, 3}};
    s.unknownPort = Sheet::IgnoreUnknown;
    s.alarmRules = {kUpperCopperAlarm, kLowerCopperAlarm, {Media::Optical, 0, kLastPort, Parity::Any, 2, 3}};
    return s;
}();

// "VK-Kt152" (equal).
const Sheet kKt280Sheet = [] {
    Sheet s = middleSfp("switch_kt152.png", "odm_optional_disconnected.png", "odm_optional_alram_positive.png",
                        "odm_optional_normal_positive.png");
    s.readBeforePlacing = true;
    s.runs = {{PortRun::Pairs, 1, 16, {278}, px(30), H(9) + px(36), W(9) + px(3), W(9) + px(16), 8}};
    s.positions = {
        {17, px(472), px(30)},
        {18, px(472), H(9) + px(36)},
        {19, px(500), px(55)},
        {20, px(504) + W(3), px(55)},
        {21, px(554), px(51)},
    };
    s.extraPorts = {{21, 4}};
    s.form = Sheet::AlarmPainting;
    // Outside the alarmed-port set only.
    s.multiplexIsElectrical = true;
    s.stateRules = {kUpperCopper, kLowerCopper, {Media::Optical, 0, kLastPort, Parity::Any, 1, 3, 2}};
    s.unknownPort = Sheet::IgnoreUnknown;
    s.alarmRules = {kUpperCopperAlarm, kLowerCopperAlarm, {Media::Optical, 0, kLastPort, Parity::Any, 2, 3}};
    return s;
}();

// "VK-Kt151" (equal).
const Sheet kKt257Sheet = [] {
    Sheet s = middleSfp("switch_kt151.png", "19_14_optional_disconnected_positive.png",
                        "19_14_optional_alarm_positive.png", "19_14_optional_normal_positive.png");
    s.readBeforePlacing = true;
    s.runs = {{PortRun::Pairs, 1, 24, {224}, px(30), H(9) + px(36), W(9) + px(1), W(9) + px(12), 8}};
    s.positions = {
        {25, px(485), px(30)},
        {26, px(485), H(9) + px(36)},
        {27, px(511), px(55)},
        {28, px(515) + W(3), px(55)},
        {29, px(563), px(51)},
    };
    s.extraPorts = {{29, 4}};
    s.form = Sheet::Skipping;
    s.multiplexIsElectrical = true;
    s.stateRules = {kUpperCopper, kLowerCopper, {Media::Optical, 0, kLastPort, Parity::Any, 1, 3}};
    s.unknownPort = Sheet::IgnoreUnknown;
    s.alarmRules = {kUpperCopperAlarm, kLowerCopperAlarm, {Media::Optical, 0, kLastPort, Parity::Any, 2, 3}};
    return s;
}();

// "VK-Kt156" (equal).
const Sheet kKt281Sheet = [] {
    Sheet s = middleSfp("switch_kt278.png", "odm_optional_disconnected.png", "odm_optional_alram_positive.png",
                        "odm_optional_normal_positive.png");
    s.runs = {{PortRun::Pairs, 1, 24, {224}, px(30), H(9) + px(36), W(9) + px(1), W(9) + px(12), 8}};
    s.positions = {
        {25, px(485), px(30)},
        {26, px(485), H(9) + px(36)},
        {27, px(511), px(55)},
        {28, px(515) + W(3), px(55)},
        {29, px(563), px(51)},
    };
    s.extraPorts = {{29, 4}};
    s.form = Sheet::AlarmPainting;
    s.multiplexIsElectrical = false;
    // Ports 25 and 26 show the other row's unconnected copper picture until
    // a reported electrical port replaces it; their cages start unconnected.
    s.presets = {{25, 7}, {26, 4}, {27, 1}, {28, 1}};
    s.stateRules = {
        kUpperCopper,
        kLowerCopper,
        {Media::Optical, 25, 26, Parity::Any, 1, 3, 2, 2},
        {Media::Optical, 0, kLastPort, Parity::Any, kKeepPicture, kKeepPicture, kKeepPicture},
    };
    s.unknownPort = Sheet::BaseOnly;
    s.alarmRules = {
        kUpperCopperAlarm,
        kLowerCopperAlarm,
        {Media::Optical, 25, 26, Parity::Any, 2, 3, 2},
    };
    return s;
}();

} // namespace

CKt286SwitchPanel::CKt286SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt286Sheet, 0, parent)
{
}

CKt282SwitchPanel::CKt282SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt282Sheet, 0, parent)
{
}

CKt280SwitchPanel::CKt280SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt280Sheet, 0, parent)
{
}

CKt257SwitchPanel::CKt257SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt257Sheet, 0, parent)
{
}

CKt281SwitchPanel::CKt281SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt281Sheet, 0, parent)
{
}

} // namespace ostrel
