#include "ui/DevicePanelStatus/FourSfpSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// One member's column of the tables. E = picture 9, S = picture 3; the
// steps are added to E.w, the lower row's y to E.h.
struct FourSfpLayout
{
    const char* frame;         // picture 0
    PictureFamily cage;        // pictures 1 to 3
    bool readFirst;            // a work-state read before the positions
    unsigned int last;         // the row loop runs over ports 1 to last,
    int firstX;                // the first pair at firstX,
    int upperY;                // upper row at upperY,
    int lowerY;                // lower row at E.h + lowerY,
    int step;                  // each next pair E.w + step further,
    int largeStep;             // or E.w + largeStep after the pairs
    unsigned int group;        // ending at a multiple of group
    int sfpX;                  // SFP ports last + 1 to last + 4 at y = sfpY,
    int sfpY;                  // the first at sfpX,
    Length sfpPitch;           // each next one sfpPitch further
    int extraX, extraY;        // extra port last + 5 at (extraX, extraY),
    unsigned int extraPicture; // with this picture at once
};

// clang-format off
//                                frame               cage             read   last x    up  low step large group sfp  y   SFP pitch      extra     picture
constexpr FourSfpLayout kKt147 = {"switch_kt147.png", kUpperCage23x18, true,  24,  16,  21, 27, 3,   17,   8,    315, 44, W(9) + px(20), 481,  45, 7};
constexpr FourSfpLayout kKt144 = {"switch_kt147.png", kUpperCage23x18, true,  24,  16,  21, 27, 3,   17,   8,    315, 44, W(3) + px(17), 481,  45, 7};
constexpr FourSfpLayout kKt285 = {"switch_kt160.png", kUpperCage19x14, false, 24,  207, 30, 36, 1,   8,    8,    453, 55, W(3) + px(1),  537,  51, 4};
constexpr FourSfpLayout kKt149 = {"switch_kt149.png", kUpperCage23x18, false, 48,  11,  22, 28, 1,   9,    12,   499, 45, W(3),          513,  20, 4};
constexpr FourSfpLayout kKt258 = {"switch_kt258.png", kUpperCage23x18, false, 48,  11,  22, 28, 1,   9,    12,   499, 45, W(3),          513,  20, 4};
constexpr FourSfpLayout kKt146 = {"switch_kt146.png", kUpperCage23x18, true,  48,  11,  22, 28, 1,   9,    12,   499, 45, W(3),          513,  20, 4};
// clang-format on

// What the six share: the fiber legend hidden, port kinds, the pattern's
// pictures and rules (odd ports upper), "multiplex" as electrical, the
// skipping form, and an alarm mark on a port without a kind reaching the
// base.
Sheet fourSfp(const FourSfpLayout& m)
{
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.frames = {{kAnyVariant, m.frame}};
    s.pictures = patternPictures(m.cage);
    s.readBeforePlacing = m.readFirst;
    s.runs = {portPairs(1, m.last, m.firstX, px(m.upperY), H(9) + px(m.lowerY), W(9) + px(m.step))
                  .largerStepAfter(m.group, W(9) + px(m.largeStep)),
              portRow(m.last + 1, m.last + 4, m.sfpX, px(m.sfpY), m.sfpPitch)};
    s.positions = {{m.last + 5, px(m.extraX), px(m.extraY)}};
    s.extraPorts = {{m.last + 5, m.extraPicture}};
    s.form = Sheet::Skipping;
    s.multiplexIsElectrical = true;
    s.stateRules = patternStateRules();
    s.portKinds = true;
    s.unknownPort = Sheet::BaseOnly;
    s.alarmRules = patternAlarmRules();
    return s;
}

// Contains "VK-Kt147" or "VK-Kt148"; its cages advance by the copper port's
// width.
const Sheet& kt147Sheet()
{
    static const Sheet& sheet = *new Sheet(fourSfp(kKt147));
    return sheet;
}

// Contains "VK-Kt144".
const Sheet& kt144Sheet()
{
    static const Sheet& sheet = *new Sheet(fourSfp(kKt144));
    return sheet;
}

// "VK-Kt160" (equal).
const Sheet& kt285Sheet()
{
    static const Sheet& sheet = *new Sheet(fourSfp(kKt285));
    return sheet;
}

// Contains "VK-Kt149".
const Sheet& kt149Sheet()
{
    static const Sheet& sheet = *new Sheet(fourSfp(kKt149));
    return sheet;
}

// Contains "VK-Kt142".
const Sheet& kt258Sheet()
{
    static const Sheet& sheet = *new Sheet(fourSfp(kKt258));
    return sheet;
}

// Contains "VK-Kt146".
const Sheet& kt146Sheet()
{
    static const Sheet& sheet = *new Sheet(fourSfp(kKt146));
    return sheet;
}

} // namespace

CKt147SwitchPanel::CKt147SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt147Sheet(), 0, parent)
{
}

CKt144SwitchPanel::CKt144SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt144Sheet(), 0, parent)
{
}

CKt285SwitchPanel::CKt285SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt285Sheet(), 0, parent)
{
}

CKt149SwitchPanel::CKt149SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt149Sheet(), 0, parent)
{
}

CKt258SwitchPanel::CKt258SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt258Sheet(), 0, parent)
{
}

CKt146SwitchPanel::CKt146SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt146Sheet(), 0, parent)
{
}

} // namespace ostrel
