#include "ui/DevicePanelStatus/CombinationSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// ------------------------------------------------ two trailing combination ports
// C1 (odd) and C2 = C1 + 1; their optical halves stand under C1 + 2 and
// C2 + 2. Even ports (C2 too) on the upper ("positive") row; the optical
// halves have one picture family. The kind is kept under the reported port.

const std::vector<Picture> kTrailingPorts = {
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

Sheet twoTrailingCombinationPorts(unsigned int c1)
{
    const unsigned int c2 = c1 + 1;
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.pictures = kTrailingPorts;
    s.form = Sheet::AlarmPainting;
    s.multiplexIsElectrical = true;
    s.presets = {{c1 + 2, 1}, {c2 + 2, 1}};
    s.stateRules = {
        {Media::Electrical, 0, kLastPort, Parity::Even, 4, 6, 5},
        {Media::Electrical, 0, kLastPort, Parity::Odd, 7, 9, 8},
        // An optical combination port lights its optical half and shows its
        // electrical half unconnected (an alarmed one keeps that half).
        {Media::Optical, c1, c1, Parity::Any, 1, 3, 2, 2, 7, 0},
        {Media::Optical, c2, c2, Parity::Any, 1, 3, 2, 2, 4, 0},
        // Any other optical port: the kind only, or, alarmed, picture 2 two
        // positions on.
        {Media::Optical, 0, kLastPort, Parity::Any, kKeepPicture, kKeepPicture, 2, 2},
    };
    s.portKinds = true;
    s.unknownPort = Sheet::IgnoreUnknown;
    s.alarmRules = {
        {Media::Optical, c1, c1, Parity::Any, 2, 3, 2, 7, 7, 0},
        {Media::Optical, c2, c2, Parity::Any, 2, 3, 2, 4, 4, 0},
        // The electrical half of a combination port resets its optical half.
        {Media::Electrical, c1, c1, Parity::Any, 8, 9, 0, 1, 1, 2},
        {Media::Electrical, c2, c2, Parity::Any, 5, 6, 0, 1, 1, 2},
        {Media::Electrical, 0, kLastPort, Parity::Odd, 8, 9},
        {Media::Electrical, 0, kLastPort, Parity::Even, 5, 6},
    };
    // "multiplex" counts as optical in the re-read.
    s.reread = {c1, c2, Media::Optical};
    return s;
}

// A fixed reference size of 31 x 24: no picture is measured. Every picture,
// the frame too, is stored scaled.
const Sheet kKt111SerialSheet = [] {
    Sheet s = twoTrailingCombinationPorts(9);
    s.shownLegends = Sheet::OpticalLegend;
    // The frame stands among the pictures so that it is scaled like them.
    s.pictures.insert(s.pictures.begin(),
                      {0, "switch_kt111.png", 595, 85, Qt::IgnoreAspectRatio, Qt::SmoothTransformation});
    for (Picture& p : s.pictures) {
        if (p.id >= 1 && p.id <= 3) {
            p.scaledWidth = 30;
            p.scaledHeight = 14;
        } else if (p.id >= 4) {
            p.scaledWidth = 31;
            p.scaledHeight = 24;
        }
    }
    s.runs = {{PortRun::Pairs, 1, 8, {310}, px(18), px(24 + 23), px(31 + 3), px(31 + 3), 0, true}};
    s.positions = {
        {10, px(458), px(18)},
        {9, px(458), px(47)},
        {11, px(508), px(54)},
        {12, px(553), px(54)},
    };
    return s;
}();

// E = size of picture 9; x0 = 255 (variant 1), 189 (variant 0), 0 (any
// other). After the loop (six steps of E.w + 4, two of E.w + 10) x grows by
// 10 more: x0 + 8 E.w + 54 for the combination ports. Their optical halves
// stand at xo and xo + 36: xo = 490 (variant 1), 424 (variant 0), the x of
// ports 17 and 18 (any other).
const Sheet kKt117SerialSheet = [] {
    Sheet s = twoTrailingCombinationPorts(17);
    s.frames = {{1, "18_port_switch_frame.png"}, {0, "18_port_switch_frame_not_poe.png"}};
    s.runs = {{PortRun::Pairs, 1, 16, {0, {{1, 255}, {0, 189}}}, px(31), H(9) + px(37), W(9) + px(4),
               W(9) + px(10), 8, true}};
    const Length combo = 8 * W(9) + px(54);
    s.positions = {
        {18, combo, px(31)},
        {17, combo, H(9) + px(37)},
        {19, combo, px(54)},
        {20, combo + px(36), px(54)},
        {18, combo + px(255), px(31), 1},
        {17, combo + px(255), H(9) + px(37), 1},
        {19, px(490), px(54), 1},
        {20, px(490 + 36), px(54), 1},
        {18, combo + px(189), px(31), 0},
        {17, combo + px(189), H(9) + px(37), 0},
        {19, px(424), px(54), 0},
        {20, px(424 + 36), px(54), 0},
    };
    return s;
}();

// E has the width of picture 3 and the height of picture 9. After the loop
// (nine steps of E.w + 2, three of E.w + 8) x grows by 8 more:
// 189 + 12 E.w + 50 for the combination ports, whatever the variant.
const Sheet kKt124SerialSheet = [] {
    Sheet s = twoTrailingCombinationPorts(25);
    s.frames = {{1, "switch_frame.png"}, {0, "switch_frame_not_poe.png"}};
    s.runs = {{PortRun::Pairs, 1, 24, {189}, px(31), H(9) + px(37), W(3) + px(2), W(3) + px(8), 8, true}};
    const Length combo = 12 * W(3) + px(189 + 50);
    s.positions = {
        {26, combo, px(31)},
        {25, combo, H(9) + px(37)},
        {27, px(515), px(54)},
        {28, px(551), px(54)},
    };
    return s;
}();

// ------------------------------------------------ combination ports moving between cage and jack
// Odd ports on the upper ("positive") row; the larger steps follow the
// pairs ending at a multiple of 12. The kind is kept under the reported
// port, the picture goes to the drawn position. An alarm mark on a port
// without a kind reaches the base and repaints.

Sheet combinationPorts()
{
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.form = Sheet::AlarmPainting;
    s.portKinds = true;
    s.unknownPort = Sheet::BaseOnly;
    return s;
}

// E = size of picture 9, S = size of picture 3. The optical halves of
// combination ports 47 and 48 stand in the row loop, their electrical
// halves at 53 and 54: every port reported "electrical" is drawn six
// positions on.
const Sheet kKt143Sheet = [] {
    Sheet s = combinationPorts();
    s.hiddenLegends = Sheet::FiberLegend | Sheet::ElectricalLegend;
    s.frames = {{kAnyVariant, "switch_kt143.png"}};
    s.pictures = {
        {1, "21_16_optional_disconnected_positive.png"},
        {2, "21_16_optional_alarm_positive.png"},
        {3, "21_16_optional_normal_positive.png"},
        {4, "21_16_optional_disconnected_negative.png"},
        {5, "21_16_optional_alarm_negative.png"},
        {6, "21_16_optional_normal_negative.png"},
        {7, "port_electrical_positive_unconnected.png"},
        {8, "port_electrical_positive_alarm.png"},
        {9, "port_electrical_positive_connected.png"},
    };
    s.runs = {{PortRun::Pairs, 1, 48, {10}, px(19), H(3) + px(33), W(3), W(3) + px(8), 12},
              {PortRun::Single, 49, 52, {500}, px(45), {}, W(9) + px(1), W(9) + px(1)}};
    s.positions = {{53, px(502), px(12)}, {54, W(3) + px(503), px(12)}, {55, px(548), px(12)}};
    s.extraPorts = {{55, 7}};
    s.presets = {{47, 1}, {48, 4}, {53, 7}, {54, 7}};
    s.stateRules = {
        {Media::Optical, 49, 52, Parity::Any, 1, 3, 2},
        {Media::Optical, 0, kLastPort, Parity::Odd, 1, 3, 2},
        {Media::Optical, 0, kLastPort, Parity::Even, 4, 6, 5},
        // Not connected: the preset stays.
        {Media::Electrical, 0, kLastPort, Parity::Any, kKeepPicture, 9, 8, 6},
    };
    s.alarmRules = {
        {Media::Electrical, 0, kLastPort, Parity::Any, 8, 9, 6},
        {Media::Optical, 49, 52, Parity::Any, 2, 3},
        {Media::Optical, 0, kLastPort, Parity::Odd, 2, 3},
        {Media::Optical, 0, kLastPort, Parity::Even, 5, 6},
    };
    s.reread = {47, 48, Media::Electrical};
    return s;
}();

// The SFP cages of the two models with a jack block: pictures 7 to 12.
const std::vector<Picture> kCagesAndJacks = {
    {1, "port_electrical_positive_unconnected.png"},
    {2, "port_electrical_positive_alarm.png"},
    {3, "port_electrical_positive_connected.png"},
    {4, "port_electrical_negative_unconnected.png"},
    {5, "port_electrical_negative_alarm.png"},
    {6, "port_electrical_negative_connected.png"},
    {7, "23_18_optional_disconnected_positive.png"},
    {8, "23_18_optional_alarm_positive.png"},
    {9, "23_18_optional_normal_positive.png"},
    {10, "23_18_optional_disconnected_negative.png"},
    {11, "23_18_optional_alarm_negative.png"},
    {12, "23_18_optional_normal_negative.png"},
};

// Cages 25 and above take the upper-row pictures whatever their parity.
const std::vector<StateRule> kCageStates = {
    {Media::Optical, 25, kLastPort, Parity::Any, 7, 9, 8},
    {Media::Optical, 0, kLastPort, Parity::Odd, 7, 9, 8},
    {Media::Optical, 0, kLastPort, Parity::Even, 10, 12, 11},
};

// The alarm rule of the models whose combination ports 17 to 24 have their
// jacks at port + 14: other electrical ports change no picture.
const std::vector<AlarmRule> kJackBlockAlarms = {
    {Media::Electrical, 17, 24, Parity::Odd, 2, 3, 14},
    {Media::Electrical, 17, 24, Parity::Even, 5, 6, 14},
    {Media::Optical, 25, kLastPort, Parity::Any, 8, 9},
    {Media::Optical, 0, kLastPort, Parity::Odd, 8, 9},
    {Media::Optical, 0, kLastPort, Parity::Even, 11, 12},
};

// E = size of picture 3, O = size of picture 12. Combination ports 17 to
// 24: cages in the row loop, jacks at positions 31 to 38 (port + 14).
// Electrical ports outside 17 to 24 are classified but never drawn;
// positions 29 and 30 are not set.
const Sheet kKt138Sheet = [] {
    Sheet s = combinationPorts();
    s.frames = {{kAnyVariant, "switch_kt138.png"}};
    s.pictures = kCagesAndJacks;
    s.runs = {{PortRun::Pairs, 1, 24, {11}, px(17), H(12) + px(29), W(12), W(12) + px(10), 12},
              {PortRun::Single, 25, 28, {439}, px(45), {}, W(12) + px(1), W(12) + px(1)},
              {PortRun::Pairs, 31, 38, {289}, px(21), H(3) + px(27), W(3) + px(3), W(3) + px(3)}};
    s.positions = {{39, px(443), px(12)}, {40, W(3) + px(445), px(12)}};
    s.extraPorts = {{39, 1}, {40, 1}};
    addPortPictures(s.presets, 31, 38, 1, 4);
    addPortPictures(s.presets, 17, 24, 7, 10);
    s.stateRules = kCageStates;
    s.stateRules.insert(s.stateRules.end(), {
        {Media::Electrical, 17, 24, Parity::Odd, 1, 3, 2, 14},
        {Media::Electrical, 17, 24, Parity::Even, 4, 6, 5, 14},
        {Media::Electrical, 0, kLastPort, Parity::Any, kKeepPicture, kKeepPicture, kKeepPicture},
    });
    s.alarmRules = kJackBlockAlarms;
    return s;
}();

// E = size of picture 9, O = size of picture 3. Combination ports 17 to
// 24: jacks in the row loop, cages at positions 25 to 32; every port
// reported "optical" is drawn eight positions on, so the SFP ports 25 to 28
// stand at 33 to 36. "multiplex" counts as electrical, alarmed or not.
const Sheet kKt137Sheet = [] {
    Sheet s = combinationPorts();
    s.frames = {{kAnyVariant, "qv9_odm_frame.png"}};
    s.pictures = {
        {1, "21_16_optional_disconnected_positive.png"},
        {2, "21_16_optional_alarm_positive.png"},
        {3, "21_16_optional_normal_positive.png"},
        {4, "port_electrical_positive_unconnected.png"},
        {5, "port_electrical_positive_alarm.png"},
        {6, "port_electrical_positive_connected.png"},
        {7, "port_electrical_negative_unconnected.png"},
        {8, "port_electrical_negative_alarm.png"},
        {9, "port_electrical_negative_connected.png"},
    };
    s.runs = {{PortRun::Pairs, 1, 24, {15}, px(24), H(9) + px(30), W(9) + px(3), W(9) + px(14), 12},
              {PortRun::Single, 25, 32, {286}, px(48), {}, W(3) + px(1), W(3) + px(1)},
              {PortRun::Single, 33, 36, {447}, px(48), {}, W(3), W(3)}};
    s.positions = {{37, px(443), px(12)}, {38, W(9) + px(446), px(12)}};
    s.extraPorts = {{37, 4}, {38, 4}};
    addPortPictures(s.presets, 25, 32, 1, 1);
    addPortPictures(s.presets, 1, 24, 4, 7);
    s.multiplexIsElectrical = true;
    s.alarmedMultiplexIsElectrical = true;
    s.stateRules = {
        {Media::Electrical, 0, kLastPort, Parity::Odd, 4, 6, 5},
        {Media::Electrical, 0, kLastPort, Parity::Even, 7, 9, 8},
        {Media::Optical, 0, kLastPort, Parity::Any, 1, 3, 2, 8},
    };
    s.alarmRules = {
        // Clearing the jack of a combination port resets its cage.
        {Media::Electrical, 17, 24, Parity::Odd, 5, 6, 0, kNoPicture, 1, 8},
        {Media::Electrical, 17, 24, Parity::Even, 8, 9, 0, kNoPicture, 1, 8},
        {Media::Electrical, 0, kLastPort, Parity::Odd, 5, 6},
        {Media::Electrical, 0, kLastPort, Parity::Even, 8, 9},
        // Marking or clearing its cage resets its jack.
        {Media::Optical, 17, 24, Parity::Odd, 2, 3, 8, 4, 4, 0},
        {Media::Optical, 17, 24, Parity::Even, 2, 3, 8, 7, 7, 0},
        {Media::Optical, 0, kLastPort, Parity::Any, 2, 3, 8},
    };
    s.reread = {17, 24, Media::Electrical};
    return s;
}();

// ------------------------------------------------ eight combination ports among SFP cages
// E = size of picture 3, O = size of picture 12. Cages 1 to 24 (row loop),
// SFP+ cages 25 to 28 (one row, upper-row pictures), the jacks of
// combination ports 17 to 24 at positions 31 to 38 (port + 14); positions
// 29 and 30 are not set. A port reported "electrical" also shows its cage
// unconnected, whatever its number.

Sheet eightCombinationPorts(const char* frame)
{
    Sheet s = combinationPorts();
    s.frames = {{kAnyVariant, frame}};
    s.pictures = kCagesAndJacks;
    addPortPictures(s.presets, 31, 38, 1, 4);
    s.stateRules = kCageStates;
    s.stateRules.insert(s.stateRules.end(), {
        {Media::Electrical, 17, 24, Parity::Odd, 1, 3, 2, 14, 7, 0},
        {Media::Electrical, 17, 24, Parity::Even, 4, 6, 5, 14, 10, 0},
        {Media::Electrical, 0, kLastPort, Parity::Odd, kKeepPicture, kKeepPicture, kKeepPicture, 0, 7, 0},
        {Media::Electrical, 0, kLastPort, Parity::Even, kKeepPicture, kKeepPicture, kKeepPicture, 0, 10, 0},
    });
    s.alarmRules = kJackBlockAlarms;
    return s;
}

const Sheet kKt145Sheet = [] {
    Sheet s = eightCombinationPorts("switch_kt145.png");
    s.runs = {{PortRun::Pairs, 1, 24, {10}, px(18), H(12) + px(28), W(12) + px(3), W(12) + px(17), 8},
              {PortRun::Single, 25, 28, {434}, px(44), {}, W(12) + px(1), W(12) + px(1)},
              {PortRun::Pairs, 31, 38, {339}, px(21), H(3) + px(27), W(3) + px(3), W(3) + px(3)}};
    s.positions = {{39, px(528), px(44)}};
    s.extraPorts = {{39, 4}};
    return s;
}();

// Re-reads the work state for the alarm marks of ports 17 to 24.
const Sheet kKt259Sheet = [] {
    Sheet s = eightCombinationPorts("switch_kt259.png");
    s.runs = {{PortRun::Pairs, 1, 24, {11}, px(17), H(12) + px(30), W(12), W(12) + px(10), 12},
              {PortRun::Single, 25, 28, {403}, px(45), {}, W(12) + px(1), W(12) + px(1)},
              {PortRun::Pairs, 31, 38, {289}, px(21), H(3) + px(27), W(3) + px(3), W(3) + px(3)}};
    s.positions = {{39, px(423), px(12)}, {40, W(3) + px(433), px(12)}};
    s.extraPorts = {{39, 1}, {40, 1}};
    s.reread = {17, 24, Media::Electrical};
    return s;
}();

} // namespace

CKt111SerialSwitchPanel::CKt111SerialSwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt111SerialSheet, 0, parent)
{
}

CKt117SerialSwitchPanel::CKt117SerialSwitchPanel(int variant, QWidget* parent)
    : CSwitchPanel(kKt117SerialSheet, variant, parent)
{
}

CKt124SerialSwitchPanel::CKt124SerialSwitchPanel(int variant, QWidget* parent)
    : CSwitchPanel(kKt124SerialSheet, variant, parent)
{
}

CKt143SwitchPanel::CKt143SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt143Sheet, 0, parent)
{
}

CKt138SwitchPanel::CKt138SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt138Sheet, 0, parent)
{
}

CKt137SwitchPanel::CKt137SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt137Sheet, 0, parent)
{
}

CKt145SwitchPanel::CKt145SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt145Sheet, 0, parent)
{
}

CKt259SwitchPanel::CKt259SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt259Sheet, 0, parent)
{
}

} // namespace ostrel
