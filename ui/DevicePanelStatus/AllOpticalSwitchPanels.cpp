#include "ui/DevicePanelStatus/AllOpticalSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// What the three share: only the optical legend stays, no port kinds, the
// skipping form; an alarm mark goes by the port's number alone. The row
// loop steps by an optical picture and takes its larger step after every
// twelfth port.
Sheet allOptical(const char* frame)
{
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend | Sheet::ElectricalLegend;
    s.frames = {{kAnyVariant, frame}};
    s.form = Sheet::Skipping;
    s.portKinds = false;
    return s;
}

// A = picture 9, S = picture 3.
const Sheet& kt140Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = allOptical("switch_kt140.png");
        s.pictures = pictures({{1, kUpperCage21x16}, {4, kLowerCage21x16}, {7, kUpperCopper}});
        s.runs = {portPairs(1, 48, 10, px(14), H(3) + px(28), W(3)).largerStepAfter(12, W(3) + px(8)),
                  portRow(49, 52, 500, px(40), W(9) + px(1))};
        s.positions = {{53, px(502), px(12)}, {54, W(3) + px(503), px(12)}};
        s.extraPorts = {{53, 7}, {54, 7}};
        s.stateRules = {optical(ports(49, 52)).shows(1), optical(oddPorts()).shows(1), optical(evenPorts()).shows(4)};
        s.alarmRules = {byNumber(ports(49, 52)).marks(1), byNumber(oddPorts()).marks(1),
                        byNumber(evenPorts()).marks(4)};
        return s;
    }());
    return sheet;
}

// The two models with two large cages: one column of their table. L small
// cages in two rows (pictures 5 to 10), large cages L+1 and L+2 (pictures
// 2 to 4), extra ports L+3 and L+4 (picture 1). U = picture 1, N = picture
// 10, B = picture 4.
struct LargeCageLayout
{
    const char* frame;       // picture 0
    PictureFamily upperCage; // pictures 5 to 7
    PictureFamily lowerCage; // pictures 8 to 10
    unsigned int cages;      // L
    int upperY;              // upper row at upperY,
    int lowerY;              // lower row at N.h + lowerY,
    int firstX;              // the first pair at firstX,
    int step;                // each next pair N.w + step further,
    int largeStep;           // or N.w + largeStep after every twelfth port
    int largeX, largeY;      // cage L+1; L+2 at B.w + largeX + 3
    int extraX, extraY;      // extra port L+3; L+4 at U.w + extraX + 2
};

constexpr PictureFamily kLargeCage = {"30_18_optional_disconnected.png", "30_18_optional_alarm.png",
                                      "30_18_optional_normal.png"};

Sheet largeCages(const LargeCageLayout& m)
{
    Sheet s = allOptical(m.frame);
    s.pictures = pictures({{2, kLargeCage}, {5, m.upperCage}, {8, m.lowerCage}});
    s.pictures.insert(s.pictures.begin(), {1, kUpperCopper.unconnected});
    const unsigned int L = m.cages;
    s.runs = {portPairs(1, L, m.firstX, px(m.upperY), H(10) + px(m.lowerY), W(10) + px(m.step))
                  .largerStepAfter(12, W(10) + px(m.largeStep))};
    s.positions = {
        {L + 1, px(m.largeX), px(m.largeY)},
        {L + 2, W(4) + px(m.largeX + 3), px(m.largeY)},
        {L + 3, px(m.extraX), px(m.extraY)},
        {L + 4, W(1) + px(m.extraX + 2), px(m.extraY)},
    };
    s.extraPorts = {{L + 3, 1}, {L + 4, 1}};
    // Port 0 and the ports above L: the large cage's pictures.
    s.stateRules = {optical(oddPorts(1, L)).shows(5), optical(evenPorts(1, L)).shows(8), optical().shows(2)};
    s.alarmRules = {
        byNumber(oddPorts(1, L)).marks(5),
        byNumber(evenPorts(1, L)).marks(8),
        byNumber(ports(L + 1, L + 2)).marks(2),
    };
    return s;
}

// clang-format off
//                                  frame               upper cages      lower cages      L   up  low x    step large cage L+1     extra L+3
constexpr LargeCageLayout kKt135 = {"switch_kt279.png", kUpperCage23x18, kLowerCage23x18, 24, 18, 28, 189, 3,   12,   503,     44, 495,      9};
constexpr LargeCageLayout kKt136 = {"switch_kt136.png", kUpperCage19x14, kLowerCage19x14, 48, 25, 31, 12,  1,   6,    520,     45, 515,      10};
// clang-format on

const Sheet& kt135Sheet()
{
    static const Sheet& sheet = *new Sheet(largeCages(kKt135));
    return sheet;
}

const Sheet& kt136Sheet()
{
    static const Sheet& sheet = *new Sheet(largeCages(kKt136));
    return sheet;
}

} // namespace

CKt140SwitchPanel::CKt140SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt140Sheet(), 0, parent)
{
}

CKt135SwitchPanel::CKt135SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt135Sheet(), 0, parent)
{
}

CKt136SwitchPanel::CKt136SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt136Sheet(), 0, parent)
{
}

} // namespace ostrel
