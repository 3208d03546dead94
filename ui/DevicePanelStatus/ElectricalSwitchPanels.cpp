#include "ui/DevicePanelStatus/ElectricalSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// What the five share: only the electrical legend stays, no port kinds, no
// extra ports, no presets, the skipping form; an alarm mark goes by the
// port's number alone.
Sheet electricalOnly(std::vector<FrameChoice> frames, bool multiplexIsElectrical)
{
    Sheet s;
    s.hiddenLegends = Sheet::OpticalLegend | Sheet::FiberLegend;
    s.frames = std::move(frames);
    s.form = Sheet::Skipping;
    s.multiplexIsElectrical = multiplexIsElectrical;
    s.portKinds = false;
    return s;
}

// The single-row models: large port pictures, W = width of picture 3.
constexpr PictureFamily kBigCopper = {"big_port_electrical_disconnected.png", "big_port_electrical_alarm.png",
                                      "big_port_electrical_normal.png"};

Sheet bigPorts(std::vector<FrameChoice> frames, PortRun run, bool multiplexIsElectrical)
{
    Sheet s = electricalOnly(std::move(frames), multiplexIsElectrical);
    s.pictures = pictures({{1, kBigCopper}});
    s.runs = {std::move(run)};
    s.stateRules = {electrical().shows(1)};
    s.alarmRules = {byNumber().marks(1)};
    return s;
}

// Variants 1 and 2. Ports 1 to 4 W + 4 apart from x0, port 5 another 8
// further.
const Sheet& kt101Sheet()
{
    static const Sheet& sheet = *new Sheet(
        bigPorts({{1, "5_port_switch_frame.png"}, {2, "5_port_switch_frame_sp.png"}},
                 portRow(1, 5, {89, {{2, 164}}}, px(22), W(3) + px(4)).largerStepAfter(4, W(3) + px(12)), false));
    return sheet;
}

const Sheet& kt104Sheet()
{
    static const Sheet& sheet =
        *new Sheet(bigPorts({{kAnyVariant, "8_port_switch_frame.png"}}, portRow(1, 8, 76, px(22), W(3) + px(4)), true));
    return sheet;
}

// Variants 0, 1 and 2. Ports 1 to 8 W + 4 apart from x0, port 9 another 8
// further.
const Sheet& kt109SerialSheet()
{
    static const Sheet& sheet = *new Sheet(bigPorts(
        {{1, "9_port_switch_frame.png"}, {0, "9_port_switch_frame_not_poe.png"}, {2, "9_port_switch_frame_sp.png"}},
        portRow(1, 9, {50, {{2, 52}}}, px(22), W(3) + px(4)).largerStepAfter(8, W(3) + px(12)), true));
    return sheet;
}

// The two-row models: even ports on the upper ("positive") row. E = picture
// 6; upper row y 19, lower row E.h + 25; E.w + 8 between pairs, E.w + 18
// after the pairs ending at a multiple of 8.
Sheet twoRow(const char* frame, unsigned int lastPort, int firstX)
{
    Sheet s = electricalOnly({{kAnyVariant, frame}}, true);
    s.pictures = pictures({{1, kUpperCopper}, {4, kLowerCopper}});
    s.runs = {portPairs(1, lastPort, firstX, px(19), H(6) + px(25), W(6) + px(8))
                  .largerStepAfter(8, W(6) + px(18))
                  .evenPortsUp()};
    s.stateRules = {electrical(evenPorts()).shows(1), electrical(oddPorts()).shows(4)};
    s.alarmRules = {byNumber(evenPorts()).marks(1), byNumber(oddPorts()).marks(4)};
    return s;
}

const Sheet& kt112Sheet()
{
    static const Sheet& sheet = *new Sheet(twoRow("16_port_switch_frame.png", 16, 173));
    return sheet;
}

const Sheet& kt119Sheet()
{
    static const Sheet& sheet = *new Sheet(twoRow("24_port_switch_frame.png", 24, 186));
    return sheet;
}

} // namespace

CKt101SwitchPanel::CKt101SwitchPanel(int variant, QWidget* parent)
    : CSwitchPanel(kt101Sheet(), variant, parent)
{
}

CKt104SwitchPanel::CKt104SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt104Sheet(), 0, parent)
{
}

CKt109SerialSwitchPanel::CKt109SerialSwitchPanel(int variant, QWidget* parent)
    : CSwitchPanel(kt109SerialSheet(), variant, parent)
{
}

CKt112SwitchPanel::CKt112SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt112Sheet(), 0, parent)
{
}

CKt119SwitchPanel::CKt119SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt119Sheet(), 0, parent)
{
}

} // namespace ostrel
