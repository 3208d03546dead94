#include "ui/DevicePanelStatus/MixedSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// What the two share: port kinds, larger steps after the pairs ending at a
// multiple of 12, every port at its own number; an alarm mark on a port
// without a kind reaches the base and repaints.
Sheet mixedPorts(const char* frame)
{
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.frames = {{kAnyVariant, frame}};
    s.portKinds = true;
    s.unknownPort = Sheet::BaseOnly;
    return s;
}

// E = size of picture 9, O = size of picture 3. The pattern's pictures and
// rules, odd ports upper; "multiplex" counts as electrical.
const Sheet& kt139Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = mixedPorts("switch_kt139.png");
        s.pictures = patternPictures(kUpperCage23x18);
        s.runs = {portPairs(1, 48, 12, px(22), H(9) + px(28), W(9)).largerStepAfter(12, W(9) + px(9)),
                  portRow(49, 52, 499, px(45), W(3))};
        s.positions = {{53, px(502), px(15)}, {54, W(9) + px(504), px(15)}};
        s.extraPorts = {{53, 4}, {54, 4}};
        s.form = Sheet::Skipping;
        s.multiplexIsElectrical = true;
        s.stateRules = patternStateRules();
        s.alarmRules = patternAlarmRules();
        return s;
    }());
    return sheet;
}

// Port pictures scaled once, when the panel is built: 18 x 18 electrical,
// 18 x 15 optical; E = picture 3, O = picture 12, so the positions do not
// depend on the resources. Odd ports stand on the upper row with the
// "negative" pictures, even ports take the "positive" ones.
const Sheet& kt169Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = mixedPorts("switch_kt169.png");
        s.pictures = pictures({{1, kUpperCopper.scaledTo(18, 18)},
                               {4, kLowerCopper.scaledTo(18, 18)},
                               {7, kUpperCage23x18.scaledTo(18, 15)},
                               {10, kLowerCage23x18.scaledTo(18, 15)}});
        s.runs = {portPairs(25, 48, 304, px(30), H(3) + px(35), W(3) + px(1)).largerStepAfter(12, W(3) + px(7)),
                  portPairs(1, 24, 56, px(30), H(12) + px(41), W(12) + px(1)).largerStepAfter(12, W(12) + px(8)),
                  portPairs(49, 52, 545, px(30), H(12) + px(41), W(12) + px(1))};
        s.positions = {{53, px(24), px(55)}};
        s.extraPorts = {{53, 4}};
        s.form = Sheet::AlarmPainting;
        s.multiplexIsElectrical = false;
        addPortPictures(s.presets, 25, 48, 4, 1);
        addPortPictures(s.presets, 1, 24, 10, 7);
        s.stateRules = {
            optical(oddPorts()).shows(10),
            optical(evenPorts()).shows(7),
            electrical(oddPorts()).shows(4),
            electrical(evenPorts()).shows(1),
        };
        s.alarmRules = {
            optical(oddPorts()).marks(10),
            optical(evenPorts()).marks(7),
            electrical(oddPorts()).marks(4),
            electrical(evenPorts()).marks(1),
        };
        return s;
    }());
    return sheet;
}

} // namespace

CKt139SwitchPanel::CKt139SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt139Sheet(), 0, parent)
{
}

CKt169SwitchPanel::CKt169SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt169Sheet(), 0, parent)
{
}

} // namespace ostrel
