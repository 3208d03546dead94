#include "ui/DevicePanelStatus/CombinationSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = SwitchPanelSheet;

namespace {

// ------------------------------------------------ two trailing combination ports
// C1 (odd) and C2 = C1 + 1; their optical halves stand under C1 + 2 and
// C2 + 2. Even ports (C2 too) on the upper ("positive") row; the optical
// halves have one picture family. The kind is kept under the reported port.

Sheet twoTrailingCombinationPorts(unsigned int c1)
{
    const unsigned int c2 = c1 + 1;
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.pictures = patternPictures(kOpticalPort);
    s.form = Sheet::AlarmPainting;
    s.multiplexIsElectrical = true;
    s.presets = {{c1 + 2, 1}, {c2 + 2, 1}};
    s.stateRules = {
        electrical(evenPorts()).shows(4),
        electrical(oddPorts()).shows(7),
        // An optical combination port lights its optical half and shows its
        // electrical half unconnected (an alarmed one keeps that half).
        optical(port(c1)).shows(1).atPortPlus(2).alsoShows(7, 0),
        optical(port(c2)).shows(1).atPortPlus(2).alsoShows(4, 0),
        // Any other optical port: the kind only, or, alarmed, picture 2 two
        // positions on.
        optical().keepsPicture().markedShows(2).atPortPlus(2),
    };
    s.portKinds = true;
    s.unknownPort = Sheet::IgnoreUnknown;
    s.alarmRules = {
        optical(port(c1)).marks(1).atPortPlus(2).alsoSets(7, 0),
        optical(port(c2)).marks(1).atPortPlus(2).alsoSets(4, 0),
        // The electrical half of a combination port resets its optical half.
        electrical(port(c1)).marks(7).alsoSets(1, 2),
        electrical(port(c2)).marks(4).alsoSets(1, 2),
        electrical(oddPorts()).marks(7),
        electrical(evenPorts()).marks(4),
    };
    // "multiplex" counts as optical in the re-read.
    s.reread = {c1, c2, Media::Optical};
    return s;
}

// A fixed reference size of 31 x 24: no picture is measured. Every picture,
// the frame too, is stored scaled.
const Sheet& kt111SerialSheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = twoTrailingCombinationPorts(9);
        s.shownLegends = Sheet::OpticalLegend;
        s.pictures = pictures({{1, kOpticalPort.scaledTo(30, 14)},
                               {4, kUpperCopper.scaledTo(31, 24)},
                               {7, kLowerCopper.scaledTo(31, 24)}});
        // The frame stands among the pictures so that it is scaled like them.
        s.pictures.insert(s.pictures.begin(), {0, "switch_kt111.png", 595, 85, Qt::SmoothTransformation});
        s.runs = {portPairs(1, 8, 310, px(18), px(24 + 23), px(31 + 3)).evenPortsUp()};
        s.positions = {
            {10, px(458), px(18)},
            {9, px(458), px(47)},
            {11, px(508), px(54)},
            {12, px(553), px(54)},
        };
        return s;
    }());
    return sheet;
}

// E = size of picture 9; x0 = 255 (variant 1), 189 (variant 0), 0 (any
// other). After the loop (six steps of E.w + 4, two of E.w + 10) x grows by
// 10 more: x0 + 8 E.w + 54 for the combination ports. Their optical halves
// stand at xo and xo + 36: xo = 490 (variant 1), 424 (variant 0), the x of
// ports 17 and 18 (any other).
const Sheet& kt117SerialSheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = twoTrailingCombinationPorts(17);
        s.frames = {{1, "18_port_switch_frame.png"}, {0, "18_port_switch_frame_not_poe.png"}};
        s.runs = {portPairs(1, 16, {0, {{1, 255}, {0, 189}}}, px(31), H(9) + px(37), W(9) + px(4))
                      .largerStepAfter(8, W(9) + px(10))
                      .evenPortsUp()};
        const Length combo = 8 * W(9) + px(54);
        s.positions = {
            {18, combo, px(31)},
            {17, combo, H(9) + px(37)},
            {19, combo, px(54)},
            {20, combo + px(36), px(54)},
            {18, combo + px(255), px(31), 1},
            {17, combo + px(255), H(9) + px(37), 1},
            {19, px(490), px(54), 1},
            {20, px(490 + 36), px(54), 1},
            {18, combo + px(189), px(31), 0},
            {17, combo + px(189), H(9) + px(37), 0},
            {19, px(424), px(54), 0},
            {20, px(424 + 36), px(54), 0},
        };
        return s;
    }());
    return sheet;
}

// E has the width of picture 3 and the height of picture 9. After the loop
// (nine steps of E.w + 2, three of E.w + 8) x grows by 8 more:
// 189 + 12 E.w + 50 for the combination ports, whatever the variant.
const Sheet& kt124SerialSheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = twoTrailingCombinationPorts(25);
        s.frames = {{1, "switch_frame.png"}, {0, "switch_frame_not_poe.png"}};
        s.runs = {
            portPairs(1, 24, 189, px(31), H(9) + px(37), W(3) + px(2)).largerStepAfter(8, W(3) + px(8)).evenPortsUp()};
        const Length combo = 12 * W(3) + px(189 + 50);
        s.positions = {
            {26, combo, px(31)},
            {25, combo, H(9) + px(37)},
            {27, px(515), px(54)},
            {28, px(551), px(54)},
        };
        return s;
    }());
    return sheet;
}

// ------------------------------------------------ combination ports moving between cage and jack
// Odd ports on the upper ("positive") row; the larger steps follow the
// pairs ending at a multiple of 12. The kind is kept under the reported
// port, the picture goes to the drawn position. An alarm mark on a port
// without a kind reaches the base and repaints.

Sheet combinationPorts(const char* frame)
{
    Sheet s;
    s.hiddenLegends = Sheet::FiberLegend;
    s.frames = {{kAnyVariant, frame}};
    s.form = Sheet::AlarmPainting;
    s.portKinds = true;
    s.unknownPort = Sheet::BaseOnly;
    return s;
}

// E = size of picture 9, S = size of picture 3. The optical halves of
// combination ports 47 and 48 stand in the row loop, their electrical
// halves at 53 and 54: every port reported "electrical" is drawn six
// positions on.
const Sheet& kt143Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = combinationPorts("switch_kt143.png");
        s.hiddenLegends = Sheet::FiberLegend | Sheet::ElectricalLegend;
        s.pictures = pictures({{1, kUpperCage21x16}, {4, kLowerCage21x16}, {7, kUpperCopper}});
        s.runs = {portPairs(1, 48, 10, px(19), H(3) + px(33), W(3)).largerStepAfter(12, W(3) + px(8)),
                  portRow(49, 52, 500, px(45), W(9) + px(1))};
        s.positions = {{53, px(502), px(12)}, {54, W(3) + px(503), px(12)}, {55, px(548), px(12)}};
        s.extraPorts = {{55, 7}};
        s.presets = {{47, 1}, {48, 4}, {53, 7}, {54, 7}};
        s.stateRules = {
            optical(ports(49, 52)).shows(1),
            optical(oddPorts()).shows(1),
            optical(evenPorts()).shows(4),
            // Not connected: the preset stays.
            electrical().shows(7).atPortPlus(6).keepingUnconnected(),
        };
        s.alarmRules = {
            electrical().marks(7).atPortPlus(6),
            optical(ports(49, 52)).marks(1),
            optical(oddPorts()).marks(1),
            optical(evenPorts()).marks(4),
        };
        s.reread = {47, 48, Media::Electrical};
        return s;
    }());
    return sheet;
}

// The jacks (pictures 1 to 6) and SFP cages (7 to 12) of the models with a
// jack block.
std::vector<Picture> cagesAndJacks()
{
    return pictures({{1, kUpperCopper}, {4, kLowerCopper}, {7, kUpperCage23x18}, {10, kLowerCage23x18}});
}

// Cages 25 and above take the upper-row pictures whatever their parity.
std::vector<StateRule> cageStates()
{
    return {
        optical(ports(25, kLastPort)).shows(7),
        optical(oddPorts()).shows(7),
        optical(evenPorts()).shows(10),
    };
}

// The alarm rule of the models whose combination ports 17 to 24 have their
// jacks at port + 14: other electrical ports change no picture.
std::vector<AlarmRule> jackBlockAlarms()
{
    return {
        electrical(oddPorts(17, 24)).marks(1).atPortPlus(14),
        electrical(evenPorts(17, 24)).marks(4).atPortPlus(14),
        optical(ports(25, kLastPort)).marks(7),
        optical(oddPorts()).marks(7),
        optical(evenPorts()).marks(10),
    };
}

// The jack block: positions 31 to 38 in two rows at x0.
PortRun jackBlock(int x0)
{
    return portPairs(31, 38, x0, px(21), H(3) + px(27), W(3) + px(3));
}

// E = size of picture 3, O = size of picture 12. Combination ports 17 to
// 24: cages in the row loop, jacks at positions 31 to 38 (port + 14).
// Electrical ports outside 17 to 24 are classified but never drawn;
// positions 29 and 30 are not set.
const Sheet& kt138Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = combinationPorts("switch_kt138.png");
        s.pictures = cagesAndJacks();
        s.runs = {portPairs(1, 24, 11, px(17), H(12) + px(29), W(12)).largerStepAfter(12, W(12) + px(10)),
                  portRow(25, 28, 439, px(45), W(12) + px(1)), jackBlock(289)};
        s.positions = {{39, px(443), px(12)}, {40, W(3) + px(445), px(12)}};
        s.extraPorts = {{39, 1}, {40, 1}};
        addPortPictures(s.presets, 31, 38, 1, 4);
        addPortPictures(s.presets, 17, 24, 7, 10);
        s.stateRules = cageStates();
        s.stateRules.insert(s.stateRules.end(), {
                                                    electrical(oddPorts(17, 24)).shows(1).atPortPlus(14),
                                                    electrical(evenPorts(17, 24)).shows(4).atPortPlus(14),
                                                    electrical().keepsPicture(),
                                                });
        s.alarmRules = jackBlockAlarms();
        return s;
    }());
    return sheet;
}

// E = size of picture 9, O = size of picture 3. Combination ports 17 to
// 24: jacks in the row loop, cages at positions 25 to 32; every port
// reported "optical" is drawn eight positions on, so the SFP ports 25 to 28
// stand at 33 to 36. "multiplex" counts as electrical, alarmed or not.
const Sheet& kt137Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = combinationPorts("qv9_odm_frame.png");
        s.pictures = patternPictures(kUpperCage21x16);
        s.runs = {portPairs(1, 24, 15, px(24), H(9) + px(30), W(9) + px(3)).largerStepAfter(12, W(9) + px(14)),
                  portRow(25, 32, 286, px(48), W(3) + px(1)), portRow(33, 36, 447, px(48), W(3))};
        s.positions = {{37, px(443), px(12)}, {38, W(9) + px(446), px(12)}};
        s.extraPorts = {{37, 4}, {38, 4}};
        addPortPictures(s.presets, 25, 32, 1, 1);
        addPortPictures(s.presets, 1, 24, 4, 7);
        s.multiplexIsElectrical = true;
        s.alarmedMultiplexIsElectrical = true;
        s.stateRules = {
            electrical(oddPorts()).shows(4),
            electrical(evenPorts()).shows(7),
            optical().shows(1).atPortPlus(8),
        };
        s.alarmRules = {
            // Clearing the jack of a combination port resets its cage.
            electrical(oddPorts(17, 24)).marks(4).alsoOnClear(1, 8),
            electrical(evenPorts(17, 24)).marks(7).alsoOnClear(1, 8),
            electrical(oddPorts()).marks(4),
            electrical(evenPorts()).marks(7),
            // Marking or clearing its cage resets its jack.
            optical(oddPorts(17, 24)).marks(1).atPortPlus(8).alsoSets(4, 0),
            optical(evenPorts(17, 24)).marks(1).atPortPlus(8).alsoSets(7, 0),
            optical().marks(1).atPortPlus(8),
        };
        s.reread = {17, 24, Media::Electrical};
        return s;
    }());
    return sheet;
}

// ------------------------------------------------ eight combination ports among SFP cages
// E = size of picture 3, O = size of picture 12. Cages 1 to 24 (row loop),
// SFP+ cages 25 to 28 (one row, upper-row pictures), the jacks of
// combination ports 17 to 24 at positions 31 to 38 (port + 14); positions
// 29 and 30 are not set. A port reported "electrical" also shows its cage
// unconnected, whatever its number.

Sheet eightCombinationPorts(const char* frame)
{
    Sheet s = combinationPorts(frame);
    s.pictures = cagesAndJacks();
    addPortPictures(s.presets, 31, 38, 1, 4);
    s.stateRules = cageStates();
    s.stateRules.insert(s.stateRules.end(), {
                                                electrical(oddPorts(17, 24)).shows(1).atPortPlus(14).alsoShows(7, 0),
                                                electrical(evenPorts(17, 24)).shows(4).atPortPlus(14).alsoShows(10, 0),
                                                electrical(oddPorts()).keepsPicture().alsoShows(7, 0),
                                                electrical(evenPorts()).keepsPicture().alsoShows(10, 0),
                                            });
    s.alarmRules = jackBlockAlarms();
    return s;
}

const Sheet& kt145Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = eightCombinationPorts("switch_kt145.png");
        s.runs = {portPairs(1, 24, 10, px(18), H(12) + px(28), W(12) + px(3)).largerStepAfter(8, W(12) + px(17)),
                  portRow(25, 28, 434, px(44), W(12) + px(1)), jackBlock(339)};
        s.positions = {{39, px(528), px(44)}};
        s.extraPorts = {{39, 4}};
        return s;
    }());
    return sheet;
}

// Re-reads the work state for the alarm marks of ports 17 to 24.
const Sheet& kt259Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s = eightCombinationPorts("switch_kt259.png");
        s.runs = {portPairs(1, 24, 11, px(17), H(12) + px(30), W(12)).largerStepAfter(12, W(12) + px(10)),
                  portRow(25, 28, 403, px(45), W(12) + px(1)), jackBlock(289)};
        s.positions = {{39, px(423), px(12)}, {40, W(3) + px(433), px(12)}};
        s.extraPorts = {{39, 1}, {40, 1}};
        s.reread = {17, 24, Media::Electrical};
        return s;
    }());
    return sheet;
}

} // namespace

CKt111SerialSwitchPanel::CKt111SerialSwitchPanel(QWidget* parent)
    : CSwitchPanel(kt111SerialSheet(), 0, parent)
{
}

CKt117SerialSwitchPanel::CKt117SerialSwitchPanel(int variant, QWidget* parent)
    : CSwitchPanel(kt117SerialSheet(), variant, parent)
{
}

CKt124SerialSwitchPanel::CKt124SerialSwitchPanel(int variant, QWidget* parent)
    : CSwitchPanel(kt124SerialSheet(), variant, parent)
{
}

CKt143SwitchPanel::CKt143SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt143Sheet(), 0, parent)
{
}

CKt138SwitchPanel::CKt138SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt138Sheet(), 0, parent)
{
}

CKt137SwitchPanel::CKt137SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt137Sheet(), 0, parent)
{
}

CKt145SwitchPanel::CKt145SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt145Sheet(), 0, parent)
{
}

CKt259SwitchPanel::CKt259SwitchPanel(QWidget* parent)
    : CSwitchPanel(kt259Sheet(), 0, parent)
{
}

} // namespace ostrel
