#include "ui/DevicePanelStatus/LogoSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// Pictures 1 to 9, the optical ones scaled to o, the electrical ones to e.
std::vector<Picture> scaledPorts(int ow, int oh, int ew, int eh)
{
    return {
        {1, "port_optical_unconnected.png", ow, oh},
        {2, "port_optical_alarm.png", ow, oh},
        {3, "port_optical_connected.png", ow, oh},
        {4, "port_electrical_positive_unconnected.png", ew, eh},
        {5, "port_electrical_positive_alarm.png", ew, eh},
        {6, "port_electrical_positive_connected.png", ew, eh},
        {7, "port_electrical_negative_unconnected.png", ew, eh},
        {8, "port_electrical_negative_alarm.png", ew, eh},
        {9, "port_electrical_negative_connected.png", ew, eh},
    };
}

// What the logo panels share: even ports upper ("positive"), the
// alarm-painting form, only the exact "electrical" counts as electrical,
// port kinds; optical pictures drawn `opticalShift` positions on.
Sheet logoPanel(const char* frame0, const char* frameOther, int logoX, int logoY, int opticalShift = 0)
{
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.frames = {{0, frame0}, {kAnyVariant, frameOther}};
    s.logo = "logo.svg";
    s.logoX = logoX;
    s.logoY = logoY;
    s.form = Sheet::AlarmPainting;
    s.multiplexIsElectrical = false;
    s.stateRules = {
        {Media::Electrical, 0, kLastPort, Parity::Even, 4, 6, 5},
        {Media::Electrical, 0, kLastPort, Parity::Odd, 7, 9, 8},
        {Media::Optical, 0, kLastPort, Parity::Any, 1, 3, 2, opticalShift},
    };
    s.portKinds = true;
    s.unknownPort = Sheet::IgnoreUnknown;
    s.alarmRules = {
        {Media::Electrical, 0, kLastPort, Parity::Even, 5, 6},
        {Media::Electrical, 0, kLastPort, Parity::Odd, 8, 9},
        {Media::Optical, 0, kLastPort, Parity::Any, 2, 3, opticalShift},
    };
    return s;
}

// E = picture 9, O = picture 3, both as scaled.
const Sheet kKt163Sheet = [] {
    Sheet s = logoPanel("switch_kt163.png", nullptr, 5, 15);
    s.frames = {{1, "switch_kt154.png"}, {0, "switch_kt163.png"}};
    s.pictures = scaledPorts(14, 9, 26, 22);
    s.runs = {{PortRun::Pairs, 1, 24, {166}, px(24), H(9) + px(29), W(9) + px(1), W(9) + px(7), 8, true}};
    s.positions = {{25, px(545), px(64)}, {26, px(553) + W(3), px(64)}, {27, px(511), px(51)}};
    s.extraPorts = {{27, 4}};
    s.presets = {{25, 1}, {26, 1}};
    s.unknownPort = Sheet::BaseOnly;
    return s;
}();

const Sheet kKt164Sheet = [] {
    Sheet s = logoPanel("switch_kt164.png", "switch_kt161.png", 535, 15);
    s.pictures = scaledPorts(24, 14, 35, 27);
    s.runs = {{PortRun::Pairs, 1, 8, {162}, px(20), H(9) + px(24), W(9) + px(5), W(9) + px(5), 0, true}};
    s.positions = {{9, px(383), px(64)}, {10, px(385) + W(3), px(64)}, {11, px(331), px(51)}};
    s.extraPorts = {{11, 4}};
    s.presets = {{9, 1}, {10, 1}};
    return s;
}();

const Sheet kKt165Sheet = [] {
    Sheet s = logoPanel("switch_kt165.png", "switch_kt162.png", 12, 15);
    s.pictures = scaledPorts(24, 14, 35, 27);
    s.runs = {{PortRun::Pairs, 1, 8, {287}, px(20), H(9) + px(24), W(9) + px(5), W(9) + px(5), 0, true}};
    s.positions = {{9, px(517), px(64)}, {10, px(519) + W(3), px(64)}, {11, px(465), px(51)}};
    s.extraPorts = {{11, 4}};
    s.presets = {{9, 1}, {10, 1}};
    return s;
}();

// Optical ports drawn four positions after the reported port, so that the
// optical halves of the combination ports 25 to 28 stand at 29 to 32; the
// kind is kept under the reported port.
const Sheet kKt166Sheet = [] {
    Sheet s = logoPanel("switch_kt166.png", "switch_kt166.png", 5, 15, 4);
    s.frames = {{kAnyVariant, "switch_kt166.png"}};
    s.pictures = scaledPorts(12, 9, 22, 18);
    s.runs = {{PortRun::Pairs, 1, 28, {124}, px(28), H(9) + px(33), W(9) + px(2), W(9) + px(8), 8, true},
              {PortRun::Single, 29, 32, {520}, px(61), {}, W(3) + px(5), W(3) + px(5)}};
    s.positions = {{33, px(489), px(51)}};
    s.extraPorts = {{33, 4}};
    s.presets = {{25, 7}, {26, 4}, {27, 7}, {28, 4}, {29, 1}, {30, 1}, {31, 1}, {32, 1}};
    s.unknownPort = Sheet::BaseOnly;
    return s;
}();

// The two logo models whose combination ports 1 to 8 have both halves in
// the rows: even positions on the upper row, pictures by the position's
// parity, the kinds kept by position. An alarm mark on ports 1 to 8 reads
// the work state again to find the position of the half in use, marks that
// position (not the port) and resets the other half; any other port marks
// port + 8. A = picture 3, F = picture 12, both as scaled.
const std::vector<Picture> kCombinationLogoPorts = {
    {1, "port_electrical_positive_unconnected.png", 22, 18},
    {2, "port_electrical_positive_alarm.png", 22, 18},
    {3, "port_electrical_positive_connected.png", 22, 18},
    {4, "port_electrical_negative_unconnected.png", 22, 18},
    {5, "port_electrical_negative_alarm.png", 22, 18},
    {6, "port_electrical_negative_connected.png", 22, 18},
    {7, "23_18_optional_disconnected_positive.png", 20, 15},
    {8, "23_18_optional_alarm_positive.png", 20, 15},
    {9, "23_18_optional_normal_positive.png", 20, 15},
    {10, "23_18_optional_disconnected_negative.png", 20, 15},
    {11, "23_18_optional_alarm_negative.png", 20, 15},
    {12, "23_18_optional_normal_negative.png", 20, 15},
};

Sheet combinationLogoPanel(const char* frame)
{
    Sheet s = logoPanel(frame, frame, 5, 15);
    s.frames = {{kAnyVariant, frame}};
    s.pictures = kCombinationLogoPorts;
    s.extraPorts = {{37, 4}};
    s.unknownPort = Sheet::BaseOnly;
    s.reread.first = 1;
    s.reread.last = 8;
    s.reread.kindsByPosition = true;
    s.reread.otherShift = 8;
    return s;
}

// Electrical port n at n, optical port n at n + 8: the optical halves of the
// combination ports 1 to 8 stand at 9 to 16. "multiplex" counts as optical
// in the re-read. (Positions 1 to 8 never hold kind 1 here, so the electrical
// half of an optical position q stands at q - 8 from 9 on.)
const Sheet kKt167Sheet = [] {
    Sheet s = combinationLogoPanel("switch_kt167.png");
    s.runs = {{PortRun::Pairs, 1, 8, {151}, px(28), H(3) + px(33), W(3) + px(2), W(3) + px(2), 0, true},
              {PortRun::Pairs, 9, 32, {254}, px(28), H(12) + px(39), W(12) + px(2), W(12) + px(9), 8, true},
              {PortRun::Pairs, 33, 36, {544}, px(28), H(12) + px(39), W(12) + px(2), W(12) + px(2), 0, true}};
    s.positions = {{37, px(119), px(51)}};
    s.presets.clear();
    addPortPictures(s.presets, 1, 8, 4, 1);
    addPortPictures(s.presets, 9, 32, 10, 7);
    s.stateRules = {
        {Media::Electrical, 0, kLastPort, Parity::Odd, 4, 6, 5},
        {Media::Electrical, 0, kLastPort, Parity::Even, 1, 3, 2},
        {Media::Optical, 0, kLastPort, Parity::Odd, 10, 12, 11, 8},
        {Media::Optical, 0, kLastPort, Parity::Even, 7, 9, 8, 8},
    };
    s.alarmRules = {
        {Media::Optical, 9, 16, Parity::Odd, 11, 12, 0, 4, 4, -8},
        {Media::Optical, 9, 16, Parity::Even, 8, 9, 0, 1, 1, -8},
        {Media::Optical, 0, kLastPort, Parity::Odd, 11, 12},
        {Media::Optical, 0, kLastPort, Parity::Even, 8, 9},
        {Media::Electrical, 1, 16, Parity::Odd, 5, 6, 0, 10, 10, 8},
        {Media::Electrical, 1, 16, Parity::Even, 2, 3, 0, 7, 7, 8},
        {Media::Electrical, 0, kLastPort, Parity::Odd, 5, 6},
        {Media::Electrical, 0, kLastPort, Parity::Even, 2, 3},
    };
    s.reread.multiplexAs = Media::Optical;
    s.reread.electricalShift = 0;
    s.reread.opticalShift = 8;
    return s;
}();

// Electrical port n at n + 8: the electrical halves of the combination ports
// 1 to 8 stand at 9 to 16; optical ports 25 to 28 at 33 to 36, the others at
// their own number. "multiplex" counts as electrical in the re-read.
// (Positions 1 to 8 never hold kind 0 here, so the optical half of an
// electrical position q stands at q - 8 from 9 on.)
const Sheet kKt168Sheet = [] {
    Sheet s = combinationLogoPanel("switch_kt168.png");
    s.runs = {{PortRun::Pairs, 9, 32, {239}, px(28), H(3) + px(33), W(3) + px(2), W(3) + px(7), 8, true},
              {PortRun::Pairs, 1, 8, {146}, px(28), H(12) + px(39), W(12) + px(2), W(12) + px(2), 0, true},
              {PortRun::Pairs, 33, 36, {545}, px(28), H(12) + px(39), W(12) + px(2), W(12) + px(2), 0, true}};
    s.positions = {{37, px(117), px(51)}};
    s.presets.clear();
    addPortPictures(s.presets, 9, 32, 4, 1);
    addPortPictures(s.presets, 1, 8, 10, 7);
    addPortPictures(s.presets, 33, 36, 10, 7);
    s.stateRules = {
        {Media::Electrical, 0, kLastPort, Parity::Odd, 4, 6, 5, 8},
        {Media::Electrical, 0, kLastPort, Parity::Even, 1, 3, 2, 8},
        {Media::Optical, 25, 28, Parity::Odd, 10, 12, 11, 8},
        {Media::Optical, 25, 28, Parity::Even, 7, 9, 8, 8},
        {Media::Optical, 0, kLastPort, Parity::Odd, 10, 12, 11},
        {Media::Optical, 0, kLastPort, Parity::Even, 7, 9, 8},
    };
    s.alarmRules = {
        {Media::Optical, 1, 16, Parity::Odd, 11, 12, 0, 4, 4, 8},
        {Media::Optical, 1, 16, Parity::Even, 8, 9, 0, 1, 1, 8},
        {Media::Optical, 0, kLastPort, Parity::Odd, 11, 12},
        {Media::Optical, 0, kLastPort, Parity::Even, 8, 9},
        {Media::Electrical, 9, 16, Parity::Odd, 5, 6, 0, 10, 10, -8},
        {Media::Electrical, 9, 16, Parity::Even, 2, 3, 0, 7, 7, -8},
        {Media::Electrical, 0, kLastPort, Parity::Odd, 5, 6},
        {Media::Electrical, 0, kLastPort, Parity::Even, 2, 3},
    };
    s.reread.multiplexAs = Media::Electrical;
    s.reread.electricalShift = 8;
    s.reread.opticalShift = 0;
    return s;
}();

} // namespace

CKt163SwitchPanel::CKt163SwitchPanel(int variant, QWidget* parent)
    : CSwitchPanel(kKt163Sheet, variant, parent)
{
}

CKt164SwitchPanel::CKt164SwitchPanel(int variant, QWidget* parent)
    : CSwitchPanel(kKt164Sheet, variant, parent)
{
}

CKt165SwitchPanel::CKt165SwitchPanel(int variant, QWidget* parent)
    : CSwitchPanel(kKt165Sheet, variant, parent)
{
}

CKt166SwitchPanel::CKt166SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt166Sheet, 0, parent)
{
}

CKt167SwitchPanel::CKt167SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt167Sheet, 0, parent)
{
}

CKt168SwitchPanel::CKt168SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt168Sheet, 0, parent)
{
}

} // namespace ostrel
