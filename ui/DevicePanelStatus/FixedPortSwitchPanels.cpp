#include "ui/DevicePanelStatus/FixedPortSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// "VK-Kt150" (equal). E = picture 9, S = picture 3.
const Sheet& kt256Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s;
        s.hiddenLegends = Sheet::FiberLegend;
        s.frames = {{kAnyVariant, "switch_kt150.png"}};
        s.pictures = patternPictures(kUpperCage19x14);
        s.runs = {portPairs(1, 8, 332, px(30), H(9) + px(36), W(9) + px(3))};
        // clang-format off
        s.positions = {
            {9, px(433), px(30)},
            {10, px(433), H(9) + px(36)},
            {11, px(465), px(55)},
            {12, px(473) + W(3), px(55)},
            {13, px(525), px(51)},
        };
        // clang-format on
        s.extraPorts = {{13, 4}};
        s.form = Sheet::Skipping;
        s.multiplexIsElectrical = false;
        s.stateRules = patternStateRules();
        s.portKinds = true;
        s.unknownPort = Sheet::IgnoreUnknown;
        s.alarmRules = patternAlarmRules();
        return s;
    }());
    return sheet;
}

} // namespace

CKt256SwitchPanel::CKt256SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt256Sheet(), 0, parent)
{
}

} // namespace ostrel
