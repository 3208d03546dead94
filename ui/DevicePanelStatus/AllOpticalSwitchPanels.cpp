#include "ui/DevicePanelStatus/AllOpticalSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// What the three share: only the optical legend stays, no port kinds, the
// skipping form, the row loop steps by an optical picture and takes its
// larger step after every twelfth port.
Sheet allOptical()
{
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend | Sheet::ElectricalLegend;
    s.form = Sheet::Skipping;
    s.portKinds = false;
    return s;
}

const Sheet kKt140Sheet = [] {
    Sheet s = allOptical();
    s.frames = {{kAnyVariant, "switch_kt140.png"}};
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
    // A = picture 9, S = picture 3.
    s.runs = {
        {PortRun::Pairs, 1, 48, {10}, px(14), H(3) + px(28), W(3), W(3) + px(8), 12},
        {PortRun::Single, 49, 52, {500}, px(40), {}, W(9) + px(1), W(9) + px(1)},
    };
    s.positions = {{53, px(502), px(12)}, {54, W(3) + px(503), px(12)}};
    s.extraPorts = {{53, 7}, {54, 7}};
    s.stateRules = {
        {Media::Optical, 49, 52, Parity::Any, 1, 3},
        {Media::Optical, 0, kLastPort, Parity::Odd, 1, 3},
        {Media::Optical, 0, kLastPort, Parity::Even, 4, 6},
    };
    s.alarmRules = {
        {Media::Any, 49, 52, Parity::Any, 2, 3},
        {Media::Any, 0, kLastPort, Parity::Odd, 2, 3},
        {Media::Any, 0, kLastPort, Parity::Even, 5, 6},
    };
    return s;
}();

// The two models with two large cages. L small cages; large cages L+1 and
// L+2, extra ports L+3 and L+4. U = picture 1, N = picture 10, B = picture 4.
struct LargeCageLayout
{
    const char* frame;
    // Pictures 5 to 10: upper row disconnected, alarm, normal, then the
    // lower row.
    const char* const* smallCage;
    unsigned int cages;    // L
    int upperY;
    int lowerY;            // + N.h
    int firstX;
    int step;              // + N.w
    int largeStep;         // + N.w
    int largeX, largeY;    // cage L+1; L+2 at B.w + largeX + 3
    int extraX, extraY;    // extra port L+3; L+4 at U.w + extraX + 2
};

Sheet largeCages(const LargeCageLayout& m)
{
    Sheet s = allOptical();
    s.frames = {{kAnyVariant, m.frame}};
    s.pictures = {
        {1, "port_electrical_positive_unconnected.png"},
        {2, "30_18_optional_disconnected.png"},
        {3, "30_18_optional_alarm.png"},
        {4, "30_18_optional_normal.png"},
    };
    for (unsigned int i = 0; i < 6; ++i)
        s.pictures.push_back({5 + i, m.smallCage[i]});
    const unsigned int L = m.cages;
    s.runs = {{PortRun::Pairs, 1, L, {m.firstX}, px(m.upperY), H(10) + px(m.lowerY), W(10) + px(m.step),
               W(10) + px(m.largeStep), 12}};
    s.positions = {
        {L + 1, px(m.largeX), px(m.largeY)},
        {L + 2, W(4) + px(m.largeX + 3), px(m.largeY)},
        {L + 3, px(m.extraX), px(m.extraY)},
        {L + 4, W(1) + px(m.extraX + 2), px(m.extraY)},
    };
    s.extraPorts = {{L + 3, 1}, {L + 4, 1}};
    s.stateRules = {
        {Media::Optical, 1, L, Parity::Odd, 5, 7},
        {Media::Optical, 1, L, Parity::Even, 8, 10},
        {Media::Optical, 0, kLastPort, Parity::Any, 2, 4}, // 0 and above L
    };
    s.alarmRules = {
        {Media::Any, 1, L, Parity::Odd, 6, 7},
        {Media::Any, 1, L, Parity::Even, 9, 10},
        {Media::Any, L + 1, L + 2, Parity::Any, 3, 4},
    };
    return s;
}

const char* const kKt135Cages[] = {
    "23_18_optional_disconnected_positive.png", "23_18_optional_alarm_positive.png",
    "23_18_optional_normal_positive.png",       "23_18_optional_disconnected_negative.png",
    "23_18_optional_alarm_negative.png",        "23_18_optional_normal_negative.png",
};
const char* const kKt136Cages[] = {
    "19_14_optional_disconnected_positive.png", "19_14_optional_alarm_positive.png",
    "19_14_optional_normal_positive.png",       "19_14_optional_disconnected_negative.png",
    "19_14_optional_alarm_negative.png",        "19_14_optional_normal_negative.png",
};

//                                  frame          small cages   L  y up, low   x  step large  cage L+1  extra L+3
const Sheet kKt135Sheet = largeCages({"switch_kt279.png", kKt135Cages, 24, 18, 28, 189, 3, 12, 503, 44, 495, 9});
const Sheet kKt136Sheet = largeCages({"switch_kt136.png", kKt136Cages, 48, 25, 31, 12, 1, 6, 520, 45, 515, 10});

} // namespace

CKt140SwitchPanel::CKt140SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt140Sheet, 0, parent)
{
}

CKt135SwitchPanel::CKt135SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt135Sheet, 0, parent)
{
}

CKt136SwitchPanel::CKt136SwitchPanel(QWidget* parent)
    : CSwitchPanel(kKt136Sheet, 0, parent)
{
}

} // namespace ostrel
