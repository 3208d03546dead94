#include "ui/DevicePanelStatus/StackedSfpSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// One member's column of the tables: the first ids of the upper cage's
// pictures ("positive") and of the lower cage's ("negative"), the row loop
// (steps added to E.w, E = picture 12), the two cages at x = sfpX, one above
// the other, and the extra port.
struct StackedSfpLayout
{
    const char* frame;      // picture 0
    unsigned int upperCage; // the first id of the upper cage's pictures
    unsigned int lowerCage; // the first id of the lower cage's pictures
    unsigned int last;      // the row loop runs over ports 1 to last,
    int firstX;             // the first pair at firstX,
    int step;               // each next one E.w + step further,
    int largeStep;          // or E.w + largeStep after every eighth port
    int sfpX;               // both SFP ports at x = sfpX
    int extraX;             // extra port at (extraX, 51), picture 7 at once
};

// clang-format off
//                                   frame               upper lower last x    step large sfp  extra
constexpr StackedSfpLayout kKt283 = {"switch_kt158.png", 1,    4,    16,  278, 3,   16,   555, 524};
constexpr StackedSfpLayout kKt284 = {"switch_kt159.png", 4,    1,    24,  244, 1,   12,   555, 507};
// clang-format on

// The fiber legend hidden, port kinds, pictures 7 to 12 electrical by row
// (odd ports upper), "multiplex" as electrical, the skipping form. Both load
// the lower cage's pictures first. The upper SFP port stands at (sfpX, 28),
// the lower one at (sfpX, L.h + 36), L the lower cage's normal picture. An
// optical alarm mark shows the lower cage's pictures on either row.
Sheet stackedSfp(const StackedSfpLayout& m)
{
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.frames = {{kAnyVariant, m.frame}};
    s.pictures =
        pictures({{m.lowerCage, kLowerCage23x18}, {m.upperCage, kUpperOdmCage}, {7, kUpperCopper}, {10, kLowerCopper}});
    s.runs = {portPairs(1, m.last, m.firstX, px(30), H(12) + px(36), W(12) + px(m.step))
                  .largerStepAfter(8, W(12) + px(m.largeStep))};
    s.positions = {
        {m.last + 1, px(m.sfpX), px(28)},
        {m.last + 2, px(m.sfpX), H(m.lowerCage + 2) + px(36)},
        {m.last + 3, px(m.extraX), px(51)},
    };
    s.extraPorts = {{m.last + 3, 7}};
    s.form = Sheet::Skipping;
    s.multiplexIsElectrical = true;
    s.stateRules = {
        electrical(oddPorts()).shows(7),
        electrical(evenPorts()).shows(10),
        optical(oddPorts()).shows(m.upperCage),
        optical(evenPorts()).shows(m.lowerCage),
    };
    s.portKinds = true;
    s.unknownPort = Sheet::IgnoreUnknown;
    s.alarmRules = {electrical(oddPorts()).marks(7), electrical(evenPorts()).marks(10), optical().marks(m.lowerCage)};
    return s;
}

// "VK-Kt158" (equal).
const Sheet& kt283Sheet()
{
    static const Sheet& sheet = *new Sheet(stackedSfp(kKt283));
    return sheet;
}

// "VK-Kt159" (equal).
const Sheet& kt284Sheet()
{
    static const Sheet& sheet = *new Sheet(stackedSfp(kKt284));
    return sheet;
}

} // namespace

CKt283SwitchPanel::CKt283SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt283Sheet(), 0, parent)
{
}

CKt284SwitchPanel::CKt284SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt284Sheet(), 0, parent)
{
}

} // namespace ostrel
