#include "ui/DevicePanelStatus/PortOrderSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// One member's column of the sheet table. E = picture 9; the steps are added
// to E.w, the lower row's y to E.h; the larger step follows every eighth
// port. With orderFlag the picture rows follow the port order of the last
// read and the first further port always takes the upper-row pictures;
// without it they follow the reversed order (even ports upper) whatever the
// order that placed the ports.
struct PortOrderLayout
{
    const char* frame; // picture 0
    unsigned int last; // the row loop runs over ports 1 to last,
    int firstX;        // the first pair at firstX,
    int upperY;        // upper row at upperY,
    int lowerY;        // lower row at E.h + lowerY,
    int step;          // each next pair E.w + step further,
    int largeStep;     // or E.w + largeStep after every eighth port
    int furtherX;      // further port last + 1 at x = furtherX,
    Length secondX;    // further port last + 2 at x = secondX,
    int furtherY;      // both at y = furtherY
    bool orderFlag;    // the picture rows follow the order of the last read
};

// clang-format off
//                                  frame                           last x    up  low step large further second               y   flag
constexpr PortOrderLayout kKt114 = {"18_port_switch_frame_sp.png",  16,  189, 31, 37, 4,   20,   397,    px(434),             52, true};
constexpr PortOrderLayout kKt121 = {"switch_frame_sp.png",          24,  189, 31, 37, 4,   20,   501,    W(9) + px(501 + 19), 52, true};
constexpr PortOrderLayout kKt254 = {"18_port_switch_frame_poe.png", 16,  351, 19, 25, 2,   9,    527,    W(9) + px(527 + 3),  45, false};
constexpr PortOrderLayout kKt255 = {"26_port_switch_frame_poe.png", 24,  264, 19, 25, 2,   9,    527,    W(9) + px(527 + 3),  45, false};
// clang-format on

// The pattern's rules with `upper` the parity of the upper row; `alwaysUp`
// a further port that takes the upper-row pictures whatever the order (0:
// none). `rule` is RuleScope::shows for the state rules, RuleScope::marks
// for the alarm rules.
template <class Rule>
std::vector<Rule> byRow(Parity upper, unsigned int alwaysUp, Rule (RuleScope::*rule)(unsigned int) const)
{
    const Parity lower = upper == Parity::Odd ? Parity::Even : Parity::Odd;
    std::vector<Rule> r;
    if (alwaysUp)
        r.push_back((electrical(port(alwaysUp)).*rule)(4));
    r.push_back((electrical({0, kLastPort, upper}).*rule)(4));
    r.push_back((electrical({0, kLastPort, lower}).*rule)(7));
    r.push_back((optical().*rule)(1));
    return r;
}

// What the four port-order models share: the skipping form, "multiplex"
// counts as electrical, a port without a kind only reaches the base. Under
// "portNO1" odd ports stand on the upper row and take its pictures.
Sheet portOrder(const PortOrderLayout& m)
{
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.frames = {{kAnyVariant, m.frame}};
    s.pictures = patternPictures(kOpticalPort);
    s.portOrder = true;
    s.runs = {portPairs(1, m.last, m.firstX, px(m.upperY), H(9) + px(m.lowerY), W(9) + px(m.step))
                  .largerStepAfter(8, W(9) + px(m.largeStep))};
    s.positions = {{m.last + 1, px(m.furtherX), px(m.furtherY)}, {m.last + 2, m.secondX, px(m.furtherY)}};
    s.form = Sheet::Skipping;
    s.multiplexIsElectrical = true;
    s.portKinds = true;
    s.unknownPort = Sheet::BaseOnly;
    const unsigned int alwaysUp = m.orderFlag ? m.last + 1 : 0;
    s.portOrderRefreshed = m.orderFlag;
    s.stateRules = byRow(Parity::Even, alwaysUp, &RuleScope::shows);
    s.alarmRules = byRow(Parity::Even, alwaysUp, &RuleScope::marks);
    s.portNO1StateRules = byRow(Parity::Odd, alwaysUp, &RuleScope::shows);
    s.portNO1AlarmRules = byRow(Parity::Odd, alwaysUp, &RuleScope::marks);
    return s;
}

const Sheet& kt114Sheet()
{
    static const Sheet& sheet = *new Sheet(portOrder(kKt114));
    return sheet;
}

const Sheet& kt121Sheet()
{
    static const Sheet& sheet = *new Sheet(portOrder(kKt121));
    return sheet;
}

const Sheet& kt254Sheet()
{
    static const Sheet& sheet = *new Sheet(portOrder(kKt254));
    return sheet;
}

const Sheet& kt255Sheet()
{
    static const Sheet& sheet = *new Sheet(portOrder(kKt255));
    return sheet;
}

constexpr PictureFamily kMidCopper = {"mid_port_electrical_disconnected.png", "mid_port_electrical_alarm.png",
                                      "mid_port_electrical_normal.png"};
constexpr PictureFamily kMidOptical = {"mid_port_optional_disconnected.png", "mid_port_optional_alarm.png",
                                       "mid_port_optional_normal.png"};

// No port kinds although two ports are optical: the alarm picture goes by
// the number alone. M = picture 3, O = picture 6.
const Sheet& kt253Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s;
        s.hiddenLegends = Sheet::FiberLegend;
        s.frames = {{kAnyVariant, "10_port_switch_frame.png"}};
        s.pictures = pictures({{1, kMidCopper}, {4, kMidOptical}});
        s.runs = {portRow(1, 8, 77, px(22), W(3) + px(5)), portRow(9, 10, 485, px(44), W(6) + px(5))};
        s.form = Sheet::Skipping;
        s.multiplexIsElectrical = true;
        s.stateRules = {electrical().shows(1), optical().shows(4)};
        s.portKinds = false;
        s.alarmRules = {byNumber(ports(0, 8)).marks(1), byNumber(ports(9, kLastPort)).marks(4)};
        return s;
    }());
    return sheet;
}

} // namespace

CKt114SwitchPanel::CKt114SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt114Sheet(), 0, parent)
{
}

CKt121SwitchPanel::CKt121SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt121Sheet(), 0, parent)
{
}

CKt254SwitchPanel::CKt254SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt254Sheet(), 0, parent)
{
}

CKt255SwitchPanel::CKt255SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt255Sheet(), 0, parent)
{
}

CKt253SwitchPanel::CKt253SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt253Sheet(), 0, parent)
{
}

} // namespace ostrel
