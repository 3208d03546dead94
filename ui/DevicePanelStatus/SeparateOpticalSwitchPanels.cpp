#include "ui/DevicePanelStatus/SeparateOpticalSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// What the three share: the fiber legend hidden, no port kinds, no extra
// ports, no presets, the skipping form, "multiplex" left alone; an alarm
// mark goes by the port's number alone.
Sheet separateOptical(const char* frame)
{
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.frames = {{kAnyVariant, frame}};
    s.form = Sheet::Skipping;
    s.multiplexIsElectrical = false;
    s.portKinds = false;
    return s;
}

constexpr PictureFamily kUpperCopper35x27 = {"35_27_electrical_disconnected_positive.png",
                                             "35_27_electrical_alram_positive.png",
                                             "35_27_electrical_normal_positive.png"};
constexpr PictureFamily kLowerCopper35x27 = {"35_27_electrical_disconnected_negative.png",
                                             "35_27_electrical_alram_negative.png",
                                             "35_27_electrical_normal_negative.png"};
constexpr PictureFamily kOptical27x18 = {"27_18_optical_disconnected.png", "27_18_optical_alarm.png",
                                         "27_18_optical_normal.png"};
constexpr PictureFamily kOptical21x13 = {"21_13_optical_disconnected.png", "21_13_optical_alarm.png",
                                         "21_13_optical_normal.png"};

// Electrical pictures 1 to 3, optical 4 to 6. E = picture 3.
const Sheet& kv171Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = separateOptical("switch_kv171.png");
        s.pictures = pictures({{1, kUpperCopper35x27}, {4, kOptical27x18}});
        s.runs = {portRow(1, 4, 157, px(40), W(3) + px(5))};
        s.positions = {{5, px(336), px(49)}, {6, px(389), px(49)}};
        s.stateRules = {electrical().shows(1), optical().shows(4)};
        s.alarmRules = {byNumber(ports(0, 4)).marks(1), byNumber(ports(5, kLastPort)).marks(4)};
        return s;
    }());
    return sheet;
}

// The two two-row models: the pattern's numbering and state rule, odd ports
// upper; E = picture 9, O = picture 3. The copper rows end at `lastCopper`,
// the optical ports follow it up to `lastOptical`; higher numbers change no
// picture.
Sheet twoRowsAndOpticalRow(const char* frame, unsigned int lastCopper, unsigned int lastOptical)
{
    Sheet s = separateOptical(frame);
    s.stateRules = patternStateRules();
    s.alarmRules = {
        byNumber(oddPorts(0, lastCopper)).marks(4),
        byNumber(evenPorts(0, lastCopper)).marks(7),
        byNumber(ports(lastCopper + 1, lastOptical)).marks(1),
    };
    return s;
}

const Sheet& kv170Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = twoRowsAndOpticalRow("switch_kv170.png", 8, 12);
        s.pictures = pictures({{1, kOptical27x18}, {4, kUpperCopper35x27}, {7, kLowerCopper35x27}});
        s.runs = {portPairs(1, 8, 80, px(19), H(9) + px(23), W(9) + px(5)), portRow(9, 12, 259, px(55), W(3) + px(26))};
        return s;
    }());
    return sheet;
}

const Sheet& kv172Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = twoRowsAndOpticalRow("switch_kv172.png", 24, 28);
        s.pictures = patternPictures(kOptical21x13);
        s.runs = {portPairs(1, 24, 189, px(31), H(9) + px(37), W(9) + px(4)).largerStepAfter(8, W(9) + px(10)),
                  portRow(25, 28, 472, px(56), W(3) + px(8))};
        return s;
    }());
    return sheet;
}

} // namespace

CKv171SwitchPanel::CKv171SwitchPanel(QWidget* parent)
    : CSwitchPanel(kv171Sheet(), 0, parent)
{
}

CKv170SwitchPanel::CKv170SwitchPanel(QWidget* parent)
    : CSwitchPanel(kv170Sheet(), 0, parent)
{
}

CKv172SwitchPanel::CKv172SwitchPanel(QWidget* parent)
    : CSwitchPanel(kv172Sheet(), 0, parent)
{
}

} // namespace ostrel
