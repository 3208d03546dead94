#include "ui/DevicePanelStatus/LogoSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// What the logo panels share: even ports upper ("positive"), the
// alarm-painting form, only the exact "electrical" counts as electrical,
// port kinds, the logo at (logoX, logoY).
Sheet logoPanel(std::vector<FrameChoice> frames, int logoX, int logoY)
{
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.frames = std::move(frames);
    s.logo = "logo.svg";
    s.logoX = logoX;
    s.logoY = logoY;
    s.form = Sheet::AlarmPainting;
    s.multiplexIsElectrical = false;
    s.portKinds = true;
    return s;
}

// Pictures 1 to 9 in the pattern's numbering, the optical ones scaled to
// o, the electrical ones to e.
std::vector<Picture> scaledPatternPictures(int ow, int oh, int ew, int eh)
{
    return pictures(
        {{1, kOpticalPort.scaledTo(ow, oh)}, {4, kUpperCopper.scaledTo(ew, eh)}, {7, kLowerCopper.scaledTo(ew, eh)}});
}

// ------------------------------------------------ frame variants
// One member's column of the value table. E = picture 9, O = picture 3,
// both as scaled; the steps are added to E.w, the lower row's y to E.h.
// Two optical ports follow the row loop on one line, the second O.w
// further than its x; then the extra port, which gets picture 4 at once.
struct LogoLayout
{
    int opticalWidth, opticalHeight;        // pictures 1 to 3 scaled
    int copperWidth, copperHeight;          // pictures 4 to 9 scaled
    unsigned int last;                      // the row loop runs over ports 1 to last,
    int firstX;                             // the first pair at firstX,
    int upperY;                             // upper row at upperY,
    int lowerY;                             // lower row at E.h + lowerY,
    int step;                               // each next pair E.w + step further,
    int largeStep;                          // or E.w + largeStep after every eighth port
    int opticalX, secondOpticalX, opticalY; // ports last + 1, last + 2 (the second at x + O.w)
    int extraX, extraY;                     // extra port last + 3
    int logoX, logoY;                       // the logo point
    Sheet::UnknownPort unknownPort;         // an alarm mark on a port without a kind
};

// clang-format off
//                             optical     copper     last x    up  low step large optical ports          extra     logo     port without a kind
constexpr LogoLayout kKt163 = {14,     9,  26,    22, 24,  166, 24, 29, 1,   7,    545,          553, 64, 511,  51, 5,   15, Sheet::BaseOnly};
constexpr LogoLayout kKt164 = {24,     14, 35,    27, 8,   162, 20, 24, 5,   5,    383,          385, 64, 331,  51, 535, 15, Sheet::IgnoreUnknown};
constexpr LogoLayout kKt165 = {24,     14, 35,    27, 8,   287, 20, 24, 5,   5,    517,          519, 64, 465,  51, 12,  15, Sheet::IgnoreUnknown};
// clang-format on

// The optical positions get picture 1 before every read.
Sheet logoWithFrameVariants(std::vector<FrameChoice> frames, const LogoLayout& m)
{
    Sheet s = logoPanel(std::move(frames), m.logoX, m.logoY);
    s.pictures = scaledPatternPictures(m.opticalWidth, m.opticalHeight, m.copperWidth, m.copperHeight);
    s.runs = {portPairs(1, m.last, m.firstX, px(m.upperY), H(9) + px(m.lowerY), W(9) + px(m.step))
                  .largerStepAfter(8, W(9) + px(m.largeStep))
                  .evenPortsUp()};
    s.positions = {
        {m.last + 1, px(m.opticalX), px(m.opticalY)},
        {m.last + 2, px(m.secondOpticalX) + W(3), px(m.opticalY)},
        {m.last + 3, px(m.extraX), px(m.extraY)},
    };
    s.extraPorts = {{m.last + 3, 4}};
    s.presets = {{m.last + 1, 1}, {m.last + 2, 1}};
    s.stateRules = {electrical(evenPorts()).shows(4), electrical(oddPorts()).shows(7), optical().shows(1)};
    s.unknownPort = m.unknownPort;
    s.alarmRules = {electrical(evenPorts()).marks(4), electrical(oddPorts()).marks(7), optical().marks(1)};
    return s;
}

// Variant 1 or 0, no frame for any other.
const Sheet& kt163Sheet()
{
    static const Sheet& sheet =
        *new Sheet(logoWithFrameVariants({{1, "switch_kt154.png"}, {0, "switch_kt163.png"}}, kKt163));
    return sheet;
}

// Variant 0, or any other for the second frame.
const Sheet& kt164Sheet()
{
    static const Sheet& sheet =
        *new Sheet(logoWithFrameVariants({{0, "switch_kt164.png"}, {kAnyVariant, "switch_kt161.png"}}, kKt164));
    return sheet;
}

const Sheet& kt165Sheet()
{
    static const Sheet& sheet =
        *new Sheet(logoWithFrameVariants({{0, "switch_kt165.png"}, {kAnyVariant, "switch_kt162.png"}}, kKt165));
    return sheet;
}

// ------------------------------------------------ combination ports

// Optical ports drawn four positions after the reported port, so that the
// optical halves of the combination ports 25 to 28 stand at 29 to 32; the
// kind is kept under the reported port. E = picture 9, O = picture 3.
const Sheet& kt166Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = logoPanel({{kAnyVariant, "switch_kt166.png"}}, 5, 15);
        s.pictures = scaledPatternPictures(12, 9, 22, 18);
        s.runs = {
            portPairs(1, 28, 124, px(28), H(9) + px(33), W(9) + px(2)).largerStepAfter(8, W(9) + px(8)).evenPortsUp(),
            portRow(29, 32, 520, px(61), W(3) + px(5))};
        s.positions = {{33, px(489), px(51)}};
        s.extraPorts = {{33, 4}};
        s.presets = {{25, 7}, {26, 4}, {27, 7}, {28, 4}, {29, 1}, {30, 1}, {31, 1}, {32, 1}};
        s.stateRules = {
            electrical(evenPorts()).shows(4),
            electrical(oddPorts()).shows(7),
            optical().shows(1).atPortPlus(4),
        };
        s.unknownPort = Sheet::BaseOnly;
        s.alarmRules = {
            electrical(evenPorts()).marks(4),
            electrical(oddPorts()).marks(7),
            optical().marks(1).atPortPlus(4),
        };
        return s;
    }());
    return sheet;
}

// The two logo models whose combination ports 1 to 8 have both halves in
// the rows: even positions on the upper row, pictures by the position's
// parity (electrical 1 to 6, optical 7 to 12, each upper row first), the
// kinds kept by position. An alarm mark on ports 1 to 8 reads the work
// state again to find the position of the half in use, marks that position
// (not the port) and resets the other half; any other port marks port + 8.
// A = picture 3, F = picture 12, both as scaled.
Sheet combinationLogoPanel(const char* frame)
{
    Sheet s = logoPanel({{kAnyVariant, frame}}, 5, 15);
    s.pictures = pictures({{1, kUpperCopper.scaledTo(22, 18)},
                           {4, kLowerCopper.scaledTo(22, 18)},
                           {7, kUpperCage23x18.scaledTo(20, 15)},
                           {10, kLowerCage23x18.scaledTo(20, 15)}});
    s.extraPorts = {{37, 4}};
    s.unknownPort = Sheet::BaseOnly;
    s.reread.first = 1;
    s.reread.last = 8;
    s.reread.kindsByPosition = true;
    s.reread.otherShift = 8;
    return s;
}

// A row loop of these two: pairs first..last, even positions upper.
PortRun logoPairs(unsigned int first, unsigned int last, int x, Length lowerY, Length pitch)
{
    return portPairs(first, last, x, px(28), lowerY, pitch).evenPortsUp();
}

// Electrical port n at n, optical port n at n + 8: the optical halves of the
// combination ports 1 to 8 stand at 9 to 16. "multiplex" counts as optical
// in the re-read. (Positions 1 to 8 never hold kind 1 here, so the electrical
// half of an optical position q stands at q - 8 from 9 on.)
const Sheet& kt167Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = combinationLogoPanel("switch_kt167.png");
        s.runs = {logoPairs(1, 8, 151, H(3) + px(33), W(3) + px(2)),
                  logoPairs(9, 32, 254, H(12) + px(39), W(12) + px(2)).largerStepAfter(8, W(12) + px(9)),
                  logoPairs(33, 36, 544, H(12) + px(39), W(12) + px(2))};
        s.positions = {{37, px(119), px(51)}};
        addPortPictures(s.presets, 1, 8, 4, 1);
        addPortPictures(s.presets, 9, 32, 10, 7);
        s.stateRules = {
            electrical(oddPorts()).shows(4),
            electrical(evenPorts()).shows(1),
            optical(oddPorts()).shows(10).atPortPlus(8),
            optical(evenPorts()).shows(7).atPortPlus(8),
        };
        s.alarmRules = {
            optical(oddPorts(9, 16)).marks(10).alsoSets(4, -8),
            optical(evenPorts(9, 16)).marks(7).alsoSets(1, -8),
            optical(oddPorts()).marks(10),
            optical(evenPorts()).marks(7),
            electrical(oddPorts(1, 16)).marks(4).alsoSets(10, 8),
            electrical(evenPorts(1, 16)).marks(1).alsoSets(7, 8),
            electrical(oddPorts()).marks(4),
            electrical(evenPorts()).marks(1),
        };
        s.reread.multiplexAs = Media::Optical;
        s.reread.electricalShift = 0;
        s.reread.opticalShift = 8;
        return s;
    }());
    return sheet;
}

// Electrical port n at n + 8: the electrical halves of the combination ports
// 1 to 8 stand at 9 to 16; optical ports 25 to 28 at 33 to 36, the others at
// their own number. "multiplex" counts as electrical in the re-read.
// (Positions 1 to 8 never hold kind 0 here, so the optical half of an
// electrical position q stands at q - 8 from 9 on.)
const Sheet& kt168Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = combinationLogoPanel("switch_kt168.png");
        s.runs = {logoPairs(9, 32, 239, H(3) + px(33), W(3) + px(2)).largerStepAfter(8, W(3) + px(7)),
                  logoPairs(1, 8, 146, H(12) + px(39), W(12) + px(2)),
                  logoPairs(33, 36, 545, H(12) + px(39), W(12) + px(2))};
        s.positions = {{37, px(117), px(51)}};
        addPortPictures(s.presets, 9, 32, 4, 1);
        addPortPictures(s.presets, 1, 8, 10, 7);
        addPortPictures(s.presets, 33, 36, 10, 7);
        s.stateRules = {
            electrical(oddPorts()).shows(4).atPortPlus(8),
            electrical(evenPorts()).shows(1).atPortPlus(8),
            optical(oddPorts(25, 28)).shows(10).atPortPlus(8),
            optical(evenPorts(25, 28)).shows(7).atPortPlus(8),
            optical(oddPorts()).shows(10),
            optical(evenPorts()).shows(7),
        };
        s.alarmRules = {
            optical(oddPorts(1, 16)).marks(10).alsoSets(4, 8),
            optical(evenPorts(1, 16)).marks(7).alsoSets(1, 8),
            optical(oddPorts()).marks(10),
            optical(evenPorts()).marks(7),
            electrical(oddPorts(9, 16)).marks(4).alsoSets(10, -8),
            electrical(evenPorts(9, 16)).marks(1).alsoSets(7, -8),
            electrical(oddPorts()).marks(4),
            electrical(evenPorts()).marks(1),
        };
        s.reread.multiplexAs = Media::Electrical;
        s.reread.electricalShift = 8;
        s.reread.opticalShift = 0;
        return s;
    }());
    return sheet;
}

} // namespace

CKt163SwitchPanel::CKt163SwitchPanel(int variant, QWidget* parent)
    : CSwitchPanel(kt163Sheet(), variant, parent)
{
}

CKt164SwitchPanel::CKt164SwitchPanel(int variant, QWidget* parent)
    : CSwitchPanel(kt164Sheet(), variant, parent)
{
}

CKt165SwitchPanel::CKt165SwitchPanel(int variant, QWidget* parent)
    : CSwitchPanel(kt165Sheet(), variant, parent)
{
}

CKt166SwitchPanel::CKt166SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt166Sheet(), 0, parent)
{
}

CKt167SwitchPanel::CKt167SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt167Sheet(), 0, parent)
{
}

CKt168SwitchPanel::CKt168SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt168Sheet(), 0, parent)
{
}

} // namespace ostrel
