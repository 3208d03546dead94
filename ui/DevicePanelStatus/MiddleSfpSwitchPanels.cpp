#include "ui/DevicePanelStatus/MiddleSfpSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// One member's column of the pictures and positions tables. E = picture 9,
// S = picture 3; the steps are added to E.w.
struct MiddleSfpLayout
{
    const char* frame;  // picture 0
    PictureFamily cage; // pictures 1 to 3
    bool readFirst;     // a work-state read before the positions
    unsigned int last;  // the row loop runs over ports 1 to last,
    int firstX;         // the first pair at firstX,
    int step;           // each next one E.w + step further,
    int largeStep;      // or E.w + largeStep after every eighth port
    int pairX;          // the electrical pair after the loop; 0: none
    int sfpX;           // first SFP at (sfpX, 55),
    int sfp2X;          // second at (sfp2X + S.w, 55)
    int extraX;         // extra port at (extraX, 51), picture 4 at once
};

// The disconnected picture without "positive" in its name.
constexpr PictureFamily kOdmCage = {"odm_optional_disconnected.png", "odm_optional_alram_positive.png",
                                    "odm_optional_normal_positive.png"};

// clang-format off
//                                  frame               cage             read   last x    step large pair sfp  sfp2 extra
constexpr MiddleSfpLayout kKt286 = {"switch_kt153.png", kUpperOdmCage,   false, 8,   332, 3,   3,    433, 465, 470, 525};
constexpr MiddleSfpLayout kKt282 = {"switch_kt157.png", kUpperCage19x14, false, 8,   354, 3,   3,    0,   449, 454, 509};
constexpr MiddleSfpLayout kKt280 = {"switch_kt152.png", kOdmCage,        true,  16,  278, 3,   16,   472, 500, 504, 554};
constexpr MiddleSfpLayout kKt257 = {"switch_kt151.png", kUpperCage19x14, true,  24,  224, 1,   12,   485, 511, 515, 563};
constexpr MiddleSfpLayout kKt281 = {"switch_kt278.png", kOdmCage,        false, 24,  224, 1,   12,   485, 511, 515, 563};
// clang-format on

// What the five share: the fiber legend hidden, port kinds, pictures 1 to 3
// optical and 4 to 9 electrical by row (odd ports upper), the skipping form
// without "multiplex", a port without a kind ignored.
Sheet middleSfp(const MiddleSfpLayout& m)
{
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.frames = {{kAnyVariant, m.frame}};
    s.pictures = patternPictures(m.cage);
    s.readBeforePlacing = m.readFirst;
    s.runs = {portPairs(1, m.last, m.firstX, px(30), H(9) + px(36), W(9) + px(m.step))
                  .largerStepAfter(8, W(9) + px(m.largeStep))};
    unsigned int next = m.last + 1;
    if (m.pairX) {
        s.positions = {{next, px(m.pairX), px(30)}, {next + 1, px(m.pairX), H(9) + px(36)}};
        next += 2;
    }
    s.positions.push_back({next, px(m.sfpX), px(55)});
    s.positions.push_back({next + 1, px(m.sfp2X) + W(3), px(55)});
    s.positions.push_back({next + 2, px(m.extraX), px(51)});
    s.extraPorts = {{next + 2, 4}};
    s.portKinds = true;
    s.stateRules = patternStateRules();
    s.alarmRules = patternAlarmRules();
    return s;
}

// The two that draw the optical half of a pair of ports in the cages, two
// positions on: the optical rules replaced, an optical port of another
// number recorded without a picture.
void opticalHalvesInCages(Sheet& s, std::initializer_list<StateRule> states, std::initializer_list<AlarmRule> alarms)
{
    s.stateRules.pop_back();
    s.stateRules.insert(s.stateRules.end(), states);
    s.stateRules.push_back(optical().keepsPicture());
    s.alarmRules.pop_back();
    s.alarmRules.insert(s.alarmRules.end(), alarms);
}

// "VK-Kt153" (equal). Optical 9 and 10 are drawn in the cages 11 and 12;
// their own positions show the other row's unconnected copper picture,
// marked or not.
const Sheet& kt286Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = middleSfp(kKt286);
        s.form = Sheet::AlarmPainting;
        s.presets = {{11, 1}, {12, 1}};
        opticalHalvesInCages(s,
                             {optical(port(9)).shows(1).atPortPlus(2).ownPositionShows(7),
                              optical(port(10)).shows(1).atPortPlus(2).ownPositionShows(4)},
                             {optical(ports(9, 10)).marks(1).atPortPlus(2)});
        return s;
    }());
    return sheet;
}

// "VK-Kt157" (equal). Every reported port is first recorded electrical, so a
// "multiplex" port counts as electrical for its alarm marks.
const Sheet& kt282Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = middleSfp(kKt282);
        s.kindBeforeType = true;
        return s;
    }());
    return sheet;
}

// "VK-Kt152" (equal). "multiplex" counts as electrical outside the
// alarmed-port set only.
const Sheet& kt280Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = middleSfp(kKt280);
        s.form = Sheet::AlarmPainting;
        s.multiplexIsElectrical = true;
        return s;
    }());
    return sheet;
}

// "VK-Kt151" (equal).
const Sheet& kt257Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = middleSfp(kKt257);
        s.multiplexIsElectrical = true;
        return s;
    }());
    return sheet;
}

// "VK-Kt156" (equal). Optical 25 and 26 are drawn in the cages 27 and 28.
// Ports 25 and 26 show the other row's unconnected copper picture until a
// reported electrical port replaces it; the cages start unconnected. An
// alarm mark on a port without a kind reaches the base.
const Sheet& kt281Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = middleSfp(kKt281);
        s.form = Sheet::AlarmPainting;
        s.presets = {{25, 7}, {26, 4}, {27, 1}, {28, 1}};
        opticalHalvesInCages(s, {optical(ports(25, 26)).shows(1).atPortPlus(2)},
                             {optical(ports(25, 26)).marks(1).atPortPlus(2)});
        s.unknownPort = Sheet::BaseOnly;
        return s;
    }());
    return sheet;
}

} // namespace

CKt286SwitchPanel::CKt286SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt286Sheet(), 0, parent)
{
}

CKt282SwitchPanel::CKt282SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt282Sheet(), 0, parent)
{
}

CKt280SwitchPanel::CKt280SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt280Sheet(), 0, parent)
{
}

CKt257SwitchPanel::CKt257SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt257Sheet(), 0, parent)
{
}

CKt281SwitchPanel::CKt281SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt281Sheet(), 0, parent)
{
}

} // namespace ostrel
