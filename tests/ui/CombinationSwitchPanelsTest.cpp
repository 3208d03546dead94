// The switch panels with combination ports and the mixed 52-port panels:
// where the halves of a combination port stand, which half shows a reported
// or alarmed port, the re-read and reclassification on an alarm mark (and
// only for the ports that re-read), its failure, the position that the
// logo models hand to the alarmed-port set, and the chooser's entries.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QSvgRenderer>

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "PanelHarness.h"
#include "Widgets.h"
#include "ui/DevicePanelStatus/CombinationSwitchPanels.h"
#include "ui/DevicePanelStatus/LogoSwitchPanels.h"
#include "ui/DevicePanelStatus/MixedSwitchPanels.h"
#include "ui/DevicePanelStatus/SwitchPanel.h"

namespace {

using ostrel::CPanelStatusBase;
using ostrel::CSwitchPanel;
using ostrel_test::PanelHarness;
using ostrel_test::ScriptedPort;

// The value that shown() is compared with for a position that draws nothing, either because the
// class has no such position or because no read or mark has put a picture there. It keeps "no
// picture" apart from picture 0, which is the frame.
constexpr int kNone = PanelHarness::kNoPicture;

// Each string goes to make() as the qualified class name, namespace included. A class added here
// also needs an entry in kAllBuilt, or the tests that walk all panels will pass it by.
const char* const kKt111 = "ostrel::CKt111SerialSwitchPanel";
const char* const kKt117 = "ostrel::CKt117SerialSwitchPanel";
const char* const kKt124 = "ostrel::CKt124SerialSwitchPanel";
const char* const kKt143 = "ostrel::CKt143SwitchPanel";
const char* const kKt138 = "ostrel::CKt138SwitchPanel";
const char* const kKt137 = "ostrel::CKt137SwitchPanel";
const char* const kKt139 = "ostrel::CKt139SwitchPanel";
const char* const kKt169 = "ostrel::CKt169SwitchPanel";
const char* const kKt145 = "ostrel::CKt145SwitchPanel";
const char* const kKt259 = "ostrel::CKt259SwitchPanel";
const char* const kKt167 = "ostrel::CKt167SwitchPanel";
const char* const kKt168 = "ostrel::CKt168SwitchPanel";

// A class name with the variant it is built as. The variant matters because one class can serve
// several models with different frames and offsets: CKt117 puts its first column at x 255 as
// variant 1, at 189 as variant 0 and at 0 as variant 4.
struct Built
{
    const char* cls;
    int variant;
};
// Twelve classes in fourteen entries, since CKt117 and CKt124 appear once for each of their
// variants 1 and 0. Every entry must have a frame as picture 0, because the tests that walk this
// list assert it. Variant 3 of CKt117 and CKt124 has none, so it stays out and has a test of its
// own.
const Built kAllBuilt[] = {{kKt111, 0}, {kKt117, 1}, {kKt117, 0}, {kKt124, 1}, {kKt124, 0}, {kKt143, 0}, {kKt138, 0},
                           {kKt137, 0}, {kKt139, 0}, {kKt169, 0}, {kKt145, 0}, {kKt259, 0}, {kKt167, 0}, {kKt168, 0}};

// Adds one shortcut to the harness, for tests that start from a panel which has already done its
// first read.
class CombinationSwitchPanelTest : public PanelHarness
{
protected:
    // Scripts the device's answer, builds the panel and makes it read once. A failed build comes
    // back as null and is not asserted here, so a caller that uses the result directly relies on
    // the class name being one that make() knows.
    std::unique_ptr<CPanelStatusBase> shownWith(const char* cls, int variant, const std::vector<ScriptedPort>& ports)
    {
        // The answer has to be in place before showPanelStatus(), because that call does the
        // reading. Building the panel reads nothing, as the position test confirms.
        answer(ports);
        auto panel = make(cls, variant);
        if (panel)
            panel->showPanelStatus();
        return panel;
    }
};

// Width of a loaded picture, looked up by picture id and not by port number. Expected positions
// are computed from it so that they follow the real resources: with a 20 pixel wide picture 9,
// CKt117 port 10 would be expected at x 255 + 80 + 12 + 10 = 357.
int w(const CPanelStatusBase& p, unsigned int id)
{
    return PanelHarness::size(p, id).width();
}
// Height of a picture by its id. It places the lower row, which stands one picture height plus a
// fixed offset down, for example h(p, 9) + 37 in CKt117.
int h(const CPanelStatusBase& p, unsigned int id)
{
    return PanelHarness::size(p, id).height();
}
// The kind recorded for a number: 0 for copper, 1 for optical, -1 for none. In most panels the
// number is the port's own. The logo models record it under the position where the port is drawn,
// so optical port 3 of CKt167 has its kind at 11 and -1 at 3.
int kind(const CPanelStatusBase& p, unsigned int port)
{
    // The cast is unchecked, so the panel must derive from CSwitchPanel; any other panel would be
    // undefined behaviour and not a failed test.
    return static_cast<const CSwitchPanel&>(p).portKind(port);
}

// ---------------------------------------------------------------- positions

TEST_F(CombinationSwitchPanelTest, PortsAndHalvesStandWhereTheirClassPlacesThem)
{
    using Where = std::function<QPoint(const CPanelStatusBase&)>;
    // One port of one built panel with the place expected for it. The place is a function because
    // many coordinates depend on picture sizes, which are known only once the panel exists.
    struct Case
    {
        const char* cls;
        int variant;
        unsigned int port;
        Where where;
    };
    // What at() returns for a number that has no place on the panel. CKt138 and CKt259 leave such
    // holes in their numbering: 29 belongs to neither the ports nor the jack block, which starts
    // at 31 in CKt138.
    const QPoint none(-1, -1);
    // The rows favour the ports where a formula changes: the first pair, the ports on both sides
    // of a larger step, the combination halves and the extra ports. For CKt117 port 18, eight
    // pairs stand before it, so there are eight widths, six steps of 4, two of 10 and a final 10:
    // 24 + 20 + 10 = 54. The halves at 19 and 20 are 36 apart in each variant, as 490 and 526 or
    // as 54 and 90 past the eight widths.
    const Case cases[] = {
        // A fixed reference size whatever the resources: even ports up.
        {kKt111, 0, 2, [](auto&) { return QPoint(310, 18); }},
        {kKt111, 0, 1, [](auto&) { return QPoint(310, 47); }},
        {kKt111, 0, 8, [](auto&) { return QPoint(412, 18); }},
        {kKt111, 0, 9, [](auto&) { return QPoint(458, 47); }},
        {kKt111, 0, 10, [](auto&) { return QPoint(458, 18); }},
        {kKt111, 0, 12, [](auto&) { return QPoint(553, 54); }},
        // E = picture 9; larger steps after 8 and 16, then 10 more.
        {kKt117, 1, 2, [](auto&) { return QPoint(255, 31); }},
        {kKt117, 0, 1, [](auto& p) { return QPoint(189, h(p, 9) + 37); }},
        {kKt117, 1, 10, [](auto& p) { return QPoint(255 + 4 * w(p, 9) + 3 * 4 + 10, 31); }},
        {kKt117, 1, 18, [](auto& p) { return QPoint(255 + 8 * w(p, 9) + 54, 31); }},
        {kKt117, 0, 17, [](auto& p) { return QPoint(189 + 8 * w(p, 9) + 54, h(p, 9) + 37); }},
        {kKt117, 1, 19, [](auto&) { return QPoint(490, 54); }},
        {kKt117, 1, 20, [](auto&) { return QPoint(526, 54); }},
        {kKt117, 0, 19, [](auto&) { return QPoint(424, 54); }},
        {kKt117, 0, 20, [](auto&) { return QPoint(460, 54); }},
        // Any other variant: x0 = 0, the halves at the combination ports' x.
        {kKt117, 4, 17, [](auto& p) { return QPoint(8 * w(p, 9) + 54, h(p, 9) + 37); }},
        {kKt117, 4, 20, [](auto& p) { return QPoint(8 * w(p, 9) + 90, 54); }},
        // E.w = width of picture 3, E.h = height of picture 9.
        {kKt124, 0, 3, [](auto& p) { return QPoint(189 + w(p, 3) + 2, h(p, 9) + 37); }},
        {kKt124, 1, 24, [](auto& p) { return QPoint(189 + 11 * w(p, 3) + 9 * 2 + 2 * 8, 31); }},
        {kKt124, 1, 26, [](auto& p) { return QPoint(189 + 12 * w(p, 3) + 50, 31); }},
        {kKt124, 0, 25, [](auto& p) { return QPoint(189 + 12 * w(p, 3) + 50, h(p, 9) + 37); }},
        {kKt124, 0, 27, [](auto&) { return QPoint(515, 54); }},
        {kKt124, 1, 28, [](auto&) { return QPoint(551, 54); }},
        // Odd ports up; S = picture 3; the larger step after 12, not 8.
        {kKt143, 0, 1, [](auto&) { return QPoint(10, 19); }},
        {kKt143, 0, 12, [](auto& p) { return QPoint(10 + 5 * w(p, 3), h(p, 3) + 33); }},
        {kKt143, 0, 13, [](auto& p) { return QPoint(10 + 6 * w(p, 3) + 8, 19); }},
        {kKt143, 0, 48, [](auto& p) { return QPoint(10 + 23 * w(p, 3) + 3 * 8, h(p, 3) + 33); }},
        {kKt143, 0, 50, [](auto& p) { return QPoint(500 + w(p, 9) + 1, 45); }},
        {kKt143, 0, 53, [](auto&) { return QPoint(502, 12); }},
        {kKt143, 0, 54, [](auto& p) { return QPoint(w(p, 3) + 503, 12); }},
        {kKt143, 0, 55, [](auto&) { return QPoint(548, 12); }},
        // O = picture 12, E = picture 3; the jack block in a loop of its own.
        {kKt138, 0, 2, [](auto& p) { return QPoint(11, h(p, 12) + 29); }},
        {kKt138, 0, 13, [](auto& p) { return QPoint(11 + 6 * w(p, 12) + 10, 17); }},
        {kKt138, 0, 26, [](auto& p) { return QPoint(439 + w(p, 12) + 1, 45); }},
        {kKt138, 0, 29, [none](auto&) { return none; }},
        {kKt138, 0, 30, [none](auto&) { return none; }},
        {kKt138, 0, 31, [](auto&) { return QPoint(289, 21); }},
        {kKt138, 0, 34, [](auto& p) { return QPoint(289 + w(p, 3) + 3, h(p, 3) + 27); }},
        {kKt138, 0, 40, [](auto& p) { return QPoint(w(p, 3) + 445, 12); }},
        // E = picture 9, O = picture 3; the cages of the combination ports in a row.
        {kKt137, 0, 2, [](auto& p) { return QPoint(15, h(p, 9) + 30); }},
        {kKt137, 0, 13, [](auto& p) { return QPoint(15 + 6 * w(p, 9) + 5 * 3 + 14, 24); }},
        {kKt137, 0, 26, [](auto& p) { return QPoint(286 + w(p, 3) + 1, 48); }},
        {kKt137, 0, 34, [](auto& p) { return QPoint(447 + w(p, 3), 48); }},
        {kKt137, 0, 38, [](auto& p) { return QPoint(w(p, 9) + 446, 12); }},
        // Mixed: no gap between pairs, the larger step after 12.
        {kKt139, 0, 2, [](auto& p) { return QPoint(12, h(p, 9) + 28); }},
        {kKt139, 0, 13, [](auto& p) { return QPoint(12 + 6 * w(p, 9) + 9, 22); }},
        {kKt139, 0, 51, [](auto& p) { return QPoint(499 + 2 * w(p, 3), 45); }},
        {kKt139, 0, 54, [](auto& p) { return QPoint(w(p, 9) + 504, 15); }},
        // Scaled pictures: fixed numbers.
        {kKt169, 0, 1, [](auto&) { return QPoint(56, 30); }},
        {kKt169, 0, 2, [](auto&) { return QPoint(56, 56); }},
        {kKt169, 0, 11, [](auto&) { return QPoint(151, 30); }},
        {kKt169, 0, 13, [](auto&) { return QPoint(177, 30); }},
        {kKt169, 0, 26, [](auto&) { return QPoint(304, 53); }},
        {kKt169, 0, 37, [](auto&) { return QPoint(424, 30); }},
        {kKt169, 0, 48, [](auto&) { return QPoint(519, 53); }},
        {kKt169, 0, 52, [](auto&) { return QPoint(564, 56); }},
        {kKt169, 0, 53, [](auto&) { return QPoint(24, 55); }},
        // Eight combination ports among the cages.
        {kKt145, 0, 10, [](auto& p) { return QPoint(10 + 4 * (w(p, 12) + 3) + 14, h(p, 12) + 28); }},
        {kKt145, 0, 27, [](auto& p) { return QPoint(434 + 2 * (w(p, 12) + 1), 44); }},
        {kKt145, 0, 32, [](auto& p) { return QPoint(339, h(p, 3) + 27); }},
        {kKt145, 0, 39, [](auto&) { return QPoint(528, 44); }},
        {kKt259, 0, 13, [](auto& p) { return QPoint(11 + 6 * w(p, 12) + 10, 17); }},
        {kKt259, 0, 25, [](auto&) { return QPoint(403, 45); }},
        {kKt259, 0, 37, [](auto& p) { return QPoint(289 + 3 * (w(p, 3) + 3), 21); }},
        {kKt259, 0, 40, [](auto& p) { return QPoint(w(p, 3) + 433, 12); }},
        {kKt259, 0, 29, [none](auto&) { return none; }},
        // Logo models with scaled pictures: even positions up.
        {kKt167, 0, 8, [](auto&) { return QPoint(223, 28); }},
        {kKt167, 0, 7, [](auto&) { return QPoint(223, 51); }},
        {kKt167, 0, 17, [](auto&) { return QPoint(349, 54); }},
        {kKt167, 0, 32, [](auto&) { return QPoint(510, 28); }},
        {kKt167, 0, 36, [](auto&) { return QPoint(566, 28); }},
        {kKt167, 0, 37, [](auto&) { return QPoint(119, 51); }},
        {kKt168, 0, 7, [](auto&) { return QPoint(212, 54); }},
        {kKt168, 0, 18, [](auto&) { return QPoint(340, 28); }},
        {kKt168, 0, 31, [](auto&) { return QPoint(513, 51); }},
        {kKt168, 0, 35, [](auto&) { return QPoint(567, 54); }},
        {kKt168, 0, 37, [](auto&) { return QPoint(117, 51); }},
    };
    // An empty port list is enough, since positions are set when a panel is built and do not
    // depend on what the device reports.
    answer({});
    for (const Case& c : cases) {
        auto panel = make(c.cls, c.variant);
        // Stops the test at a class that cannot be built, because the next line dereferences the
        // panel twice, once for the actual place and once for the expected one.
        ASSERT_TRUE(panel);
        EXPECT_EQ(at(*panel, c.port), c.where(*panel)) << c.cls << " variant " << c.variant << " port " << c.port;
    }
    // None of them reads the work state while it is built.
    EXPECT_EQ(reads(), 0);
}

// Checks the state between building and the first read. Exact sizes are asked for where the
// pictures are scaled, because those classes place their ports by plain numbers and a picture of
// another size would overlap its neighbour or leave a gap.
TEST_F(CombinationSwitchPanelTest, ScaledPicturesKeepTheirSizesAndTheExtraPortsShowAtOnce)
{
    answer({});
    for (const Built& b : kAllBuilt) {
        auto panel = make(b.cls, b.variant);
        // Without this the loop below could end at once on a missing frame and the test would pass
        // having checked nothing.
        ASSERT_NE(panel->picture(0), nullptr) << b.cls;
        // Runs up to the first id without a picture, so it relies on the ids being contiguous from
        // 0. A null pointer ends the loop, while a QPixmap that exists but failed to load is
        // reported as isNull().
        for (unsigned int id = 0; panel->picture(id); ++id)
            EXPECT_FALSE(panel->picture(id)->isNull()) << b.cls << " picture " << id;
    }
    auto kt111 = make(kKt111);
    EXPECT_EQ(size(*kt111, 0), QSize(595, 85));
    EXPECT_EQ(size(*kt111, 2), QSize(30, 14));
    EXPECT_EQ(size(*kt111, 8), QSize(31, 24));
    auto kt169 = make(kKt169);
    EXPECT_EQ(size(*kt169, 6), QSize(18, 18));
    EXPECT_EQ(size(*kt169, 7), QSize(18, 15));
    auto kt168 = make(kKt168);
    EXPECT_EQ(size(*kt168, 1), QSize(22, 18));
    EXPECT_EQ(size(*kt168, 12), QSize(20, 15));

    // Before any read only the extra ports have pictures.
    struct Extra
    {
        // The pairs are {position, picture}. An empty list, as for CKt117, says that the panel
        // shows no port picture at all before it reads.
        const char* cls;
        std::vector<std::pair<unsigned int, int>> shows;
    };
    for (const Extra& e :
         {Extra{kKt143, {{55, 7}}}, Extra{kKt138, {{39, 1}, {40, 1}}}, Extra{kKt137, {{37, 4}, {38, 4}}},
          Extra{kKt139, {{53, 4}, {54, 4}}}, Extra{kKt169, {{53, 4}}}, Extra{kKt145, {{39, 4}}},
          Extra{kKt259, {{39, 1}, {40, 1}}}, Extra{kKt167, {{37, 4}}}, Extra{kKt168, {{37, 4}}}, Extra{kKt117, {}}}) {
        // No answer is scripted anew and showPanelStatus() is not called, so whatever is visible
        // here was put there by the constructor.
        auto panel = make(e.cls, 1);
        // Counting the pictures over all positions catches a port that shows one too early.
        // Checking just the listed ports would miss it.
        std::size_t pictures = 0;
        for (const auto& pos : panel->portPositions())
            pictures += panel->currentPicture(pos.first) ? 1 : 0;
        EXPECT_EQ(pictures, e.shows.size()) << e.cls;
        for (const auto& s : e.shows)
            EXPECT_EQ(shown(*panel, s.first), s.second) << e.cls << " port " << s.first;
    }
}

// ---------------------------------------------------------------- reads

// What one read shows: {position, picture}, and the kinds it records:
// {number, kind} (-1 none).
struct Shown
{
    // The same pair serves two lists. In a list of pictures the second number is a picture id; in
    // the kinds list of StateCase it is the expected kind, although the field is still called
    // picture.
    unsigned int port;
    int picture;
};
// One scripted answer and what the panel shows after reading it. The expectations are partial: a
// position that is not listed is not checked, so a row has to name the neighbours that must stay
// as they were.
struct StateCase
{
    const char* what;
    const char* cls;
    std::vector<ScriptedPort> reported;
    std::vector<Shown> expected;
    std::vector<Shown> kinds;
    // Ports put into the alarmed-port set before the read. It has a default so that the rows
    // without alarms can leave it out.
    std::vector<unsigned int> alarmedBefore = {};
};

// In CKt117 and CKt124 the second half of a combination port stands two positions on. Port 17
// optical and connected lights position 19 with picture 3, sets the copper half at 17 to its
// unlinked picture 7, and records kind 1 under 17. Position 20, the optical half of the unreported
// port 18, shows its unlinked picture 1 all the same, because the read presets the halves before
// it looks at the ports.
TEST_F(CombinationSwitchPanelTest, AReadShowsTheHalfInUseAndPresetsTheOther)
{
    // clang-format off
    const StateCase cases[] = {
        // Two trailing combination ports.
        {"optical C1 linked: optical half lit, copper half unlinked", kKt117, {{17, "optical", "connected"}},
         {{19, 3}, {17, 7}, {20, 1}}, {{17, 1}}},
        {"optical C2 unlinked", kKt117, {{18, "optical", "down"}}, {{20, 1}, {18, 4}, {19, 1}}, {{18, 1}}},
        {"multiplex counts as copper in the read", kKt117, {{18, "multiplex", "connected"}}, {{18, 6}, {20, 1}},
         {{18, 0}}},
        {"copper C1 unlinked", kKt124, {{25, "electrical", "down"}}, {{25, 7}, {27, 1}}, {{25, 0}}},
        {"copper rows", kKt111, {{4, "electrical", "connected"}, {3, "electrical", "up"}}, {{4, 6}, {3, 7}},
         {{4, 0}, {3, 0}}},
        {"optical non-combination port: the kind only", kKt111, {{3, "optical", "connected"}},
         {{3, kNone}, {5, kNone}}, {{3, 1}}},
        {"unknown type text", kKt111, {{9, "Optical", "connected"}}, {{9, kNone}, {11, 1}}, {{9, -1}}},
        {"alarmed: copper, any optical port two on, multiplex alone", kKt117,
         {{4, "electrical", "connected"}, {17, "optical", "connected"}, {3, "optical", "connected"},
          {6, "multiplex", "connected"}},
         {{4, 5}, {19, 2}, {17, kNone}, {5, 2}, {6, kNone}},
         {{4, 0}, {17, 1}, {3, 1}, {6, -1}},
         {4, 17, 3, 6}},
        // Combination ports moving between cage and jack.
        {"CKt143 copper 47 linked: its jack lit, its cage preset", kKt143, {{47, "electrical", "connected"}},
         {{53, 9}, {47, 1}, {54, 7}, {48, 4}}, {{47, 0}}},
        {"CKt143 copper 47 unlinked keeps the preset", kKt143, {{47, "electrical", "down"}}, {{53, 7}}, {{47, 0}}},
        {"CKt143 any copper port is drawn six on", kKt143, {{5, "electrical", "connected"}}, {{11, 9}, {5, kNone}},
         {{5, 0}}},
        {"CKt143 cages by row, SFP+ upper", kKt143,
         {{50, "optical", "connected"}, {46, "optical", "connected"}, {45, "optical", "down"}},
         {{50, 3}, {46, 6}, {45, 1}}, {{50, 1}}},
        {"CKt143 multiplex left alone", kKt143, {{48, "multiplex", "connected"}}, {{48, 4}, {54, 7}}, {{48, -1}}},
        {"CKt143 alarmed", kKt143, {{47, "electrical", "down"}, {46, "optical", "down"}, {51, "optical", "down"}},
         {{53, 8}, {46, 5}, {51, 2}}, {}, {47, 46, 51}},
        {"CKt138 copper 18 linked: its jack lit, its cage preset", kKt138, {{18, "electrical", "connected"}},
         {{32, 6}, {18, 10}, {31, 1}, {17, 7}}, {{18, 0}}},
        {"CKt138 copper 5: the kind only", kKt138, {{5, "electrical", "connected"}}, {{5, kNone}, {19, 7}},
         {{5, 0}}},
        {"CKt138 cages", kKt138, {{26, "optical", "connected"}, {2, "optical", "connected"}}, {{26, 9}, {2, 12}}, {}},
        {"CKt138 alarmed copper 5 keeps the kind, no picture", kKt138, {{5, "electrical", "up"}, {20, "electrical", "up"}},
         {{5, kNone}, {34, 5}}, {{5, 0}, {20, 0}}, {5, 20}},
        {"CKt137 optical ports eight on", kKt137, {{26, "optical", "connected"}, {17, "optical", "connected"}},
         {{34, 3}, {25, 3}, {17, 4}, {26, 1}}, {{26, 1}, {17, 1}}},
        {"CKt137 multiplex counts as copper", kKt137, {{3, "multiplex", "connected"}}, {{3, 6}}, {{3, 0}}},
        {"CKt137 alarmed multiplex too", kKt137, {{3, "multiplex", "up"}, {20, "optical", "up"}}, {{3, 5}, {28, 2}},
         {{3, 0}}, {3, 20}},
        // Mixed.
        {"CKt139", kKt139,
         {{2, "electrical", "connected"}, {7, "multiplex", "down"}, {50, "optical", "connected"}}, {{2, 9}, {7, 4}, {50, 3}},
         {{7, 0}, {50, 1}}},
        {"CKt139 skips an alarmed port", kKt139, {{2, "electrical", "connected"}}, {{2, kNone}}, {{2, -1}}, {2}},
        {"CKt169 rows take the other family", kKt169, {{1, "optical", "connected"}, {26, "electrical", "down"}},
         {{1, 12}, {26, 1}, {2, 7}, {25, 4}, {49, kNone}, {53, 4}}, {{1, 1}}},
        {"CKt169 multiplex keeps the preset", kKt169, {{27, "multiplex", "connected"}}, {{27, 4}}, {{27, -1}}},
        {"CKt169 alarmed", kKt169, {{5, "optical", "up"}, {30, "electrical", "up"}}, {{5, 11}, {30, 2}}, {}, {5, 30}},
        // Eight combination ports among the cages.
        {"CKt145 copper 17 linked: jack lit, cage unlinked", kKt145, {{17, "electrical", "connected"}},
         {{31, 3}, {17, 7}}, {{17, 0}}},
        {"CKt145 optical 18: the jack keeps its preset", kKt145, {{18, "optical", "down"}}, {{18, 10}, {32, 4}},
         {{18, 1}}},
        {"CKt259 copper 5: its cage unlinked, no jack", kKt259, {{5, "electrical", "connected"}},
         {{5, 7}, {19, kNone}, {33, 1}}, {{5, 0}}},
        {"CKt259 SFP+ upper", kKt259, {{26, "optical", "connected"}}, {{26, 9}}, {{26, 1}}},
        {"CKt145 alarmed copper 20: its jack only", kKt145, {{20, "electrical", "up"}}, {{34, 5}, {20, kNone}},
         {{20, 0}}, {20}},
        {"CKt259 multiplex left alone", kKt259, {{19, "multiplex", "connected"}}, {{19, kNone}, {33, 1}}, {{19, -1}}},
        // Logo models: kinds by position.
        {"CKt167 optical 3 eight on", kKt167, {{3, "optical", "connected"}}, {{11, 12}, {3, 4}}, {{11, 1}, {3, -1}}},
        {"CKt167 copper 3", kKt167, {{3, "electrical", "connected"}}, {{3, 6}, {11, 10}}, {{3, 0}}},
        {"CKt167 optical 26 at 34", kKt167, {{26, "optical", "down"}}, {{34, 7}, {35, kNone}}, {{34, 1}}},
        {"CKt167 multiplex left alone", kKt167, {{4, "multiplex", "connected"}}, {{4, 1}, {12, 7}}, {{4, -1}, {12, -1}}},
        {"CKt168 copper 1 at 9", kKt168, {{1, "electrical", "connected"}}, {{9, 6}, {1, 10}}, {{9, 0}, {1, -1}}},
        {"CKt168 optical 27 at 35, 12 at 12", kKt168, {{27, "optical", "connected"}, {12, "optical", "down"}},
         {{35, 12}, {27, 4}, {12, 7}}, {{35, 1}, {12, 1}}},
        {"CKt168 alarmed by the reported port", kKt168, {{5, "optical", "up"}, {6, "optical", "up"}},
         {{5, 11}, {6, 8}}, {{5, 1}}, {5, 6}},
    };
    // clang-format on
    for (const StateCase& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + ": " + c.what);
        // Scripted before the panel is built and marked, so that the single read below sees
        // exactly the ports of this row and nothing left by the row before.
        answer(c.reported);
        // Every class is built as variant 1, also those whose model entries use 0. The variant
        // moves the ports of some classes, but these rows look at pictures and kinds and not at
        // places.
        auto panel = make(c.cls, 1);
        // Marked before the read: ports without a kind reach the base in
        // these classes, the others are marked through their own rules.
        for (unsigned int port : c.alarmedBefore)
            panel->CPanelStatusBase::setPortAlarmState(port, true, false);
        // One read makes one paint, however many ports change. The paint is counted around the
        // call itself, so a class that repainted for each port would fail on the rows with several
        // ports.
        EXPECT_EQ(paintsDuring(*panel, [&] { panel->showPanelStatus(); }), 1);
        for (const Shown& s : c.expected)
            EXPECT_EQ(shown(*panel, s.port), s.picture) << "port " << s.port;
        for (const Shown& k : c.kinds)
            EXPECT_EQ(kind(*panel, k.port), k.picture) << "kind " << k.port;
    }
}

// ---------------------------------------------------------------- alarm marks

struct AlarmStep
{
    // One mark or clear and everything that must hold after it. The steps of a case run in order
    // on one panel, so the pictures, kinds and marks of a step are the starting point of the next.
    unsigned int port;
    bool alarm;
    std::vector<ScriptedPort> deviceNow; // what the device reports at the mark
    // Pictures by position, which need not be the number that was marked. Marking optical port 17
    // of CKt117 puts the alarm picture 2 at 19 and leaves 7 at 17.
    std::vector<Shown> expected;
    // Numbers as the set holds them. The logo models put the position there and not the port:
    // multiplex port 3 of CKt167 is found as 11, and a test for 3 gives false.
    std::vector<unsigned int> marked;    // in the alarmed-port set afterwards
    std::vector<unsigned int> notMarked; // and not
    int readsMade;                       // work-state reads the mark makes
    // A mark repaints once unless it is dropped. The one row that sets 0 marks CKt117 port 5,
    // which has no recorded kind and does not re-read, so neither the set nor the widget changes.
    int paints = 1;
};
// A first answer that fixes the starting pictures and kinds, followed by the marks made on that
// panel.
struct AlarmCase
{
    const char* what;
    const char* cls;
    std::vector<ScriptedPort> reported;
    std::vector<AlarmStep> steps;
};

// A re-read settles which half is in use at the moment of the mark. Port 47 of CKt143 is first
// read as optical; when the device calls it electrical at the mark, the alarm picture 8 goes to
// its jack at 53, while 47 keeps picture 3. Clearing a mark shows the linked picture whatever the
// link is: CKt117 port 17 returns to picture 3 at 19 although the device says "down" by then.
TEST_F(CombinationSwitchPanelTest, AMarkOnACombinationPortReReadsAndShowsOnTheHalfInUse)
{
    const std::vector<ScriptedPort> same; // the device reports what the read saw
    // clang-format off
    const AlarmCase cases[] = {
        {"CKt117 optical C1: the alarm on the optical half, cleared shows linked", kKt117,
         {{17, "optical", "connected"}},
         {{17, true, same, {{19, 2}, {17, 7}}, {17}, {}, 1},
          {17, false, {{17, "optical", "down"}}, {{19, 3}, {17, 7}}, {}, {17}, 1}}},
        {"CKt117 multiplex C2 becomes optical in the re-read", kKt117, {{18, "multiplex", "connected"}},
         {{18, true, same, {{20, 2}, {18, 4}}, {18}, {}, 1}}},
        {"CKt124 copper C1 resets its optical half", kKt124, {{25, "electrical", "down"}, {26, "optical", "up"}},
         {{25, true, same, {{25, 8}, {27, 1}}, {25}, {}, 1}, {25, false, same, {{25, 9}, {27, 1}}, {}, {25}, 1}}},
        {"CKt111 C2 became optical since the read", kKt111, {{10, "electrical", "connected"}},
         {{10, true, {{10, "optical", "connected"}}, {{12, 2}, {10, 4}}, {10}, {}, 1}}},
        {"CKt111 an unlisted C1 is found by the re-read", kKt111, {},
         {{9, true, {{9, "electrical", "connected"}}, {{9, 8}, {11, 1}}, {9}, {}, 1}}},
        {"CKt117 no kind, no re-read: nothing at all", kKt117, {{4, "electrical", "up"}},
         {{5, true, same, {{5, kNone}}, {}, {5}, 0, 0}, {4, true, same, {{4, 5}}, {4}, {}, 0}}},
        {"CKt117 an optical port that is no combination port: marked, no picture", kKt117,
         {{3, "optical", "connected"}}, {{3, true, same, {{3, kNone}, {5, kNone}}, {3}, {}, 0}}},
        {"CKt143 cages by row", kKt143, {{50, "optical", "connected"}, {46, "optical", "connected"}},
         {{50, true, same, {{50, 2}}, {50}, {}, 0}, {50, false, same, {{50, 3}}, {}, {}, 0},
          {46, true, same, {{46, 5}}, {46}, {}, 0}, {46, false, same, {{46, 6}}, {}, {}, 0}}},
        {"CKt143 multiplex 48 becomes copper in the re-read", kKt143, {{48, "multiplex", "connected"}},
         {{48, true, same, {{54, 8}, {48, 4}}, {48}, {}, 1}}},
        {"CKt143 47 became copper: the new half alarmed, the old keeps its picture", kKt143,
         {{47, "optical", "connected"}},
         {{47, true, {{47, "electrical", "connected"}}, {{53, 8}, {47, 3}}, {47}, {}, 1}}},
        {"CKt143 a port without a kind only reaches the base", kKt143, {},
         {{5, true, same, {{5, kNone}, {11, kNone}}, {5}, {}, 0}}},
        {"CKt138 no re-read; jacks of 17 to 24 only", kKt138, {{18, "electrical", "up"}, {5, "electrical", "up"}},
         {{18, true, same, {{32, 5}, {18, 10}}, {18}, {}, 0}, {18, false, same, {{32, 6}}, {}, {18}, 0},
          {5, true, same, {{5, kNone}, {19, 7}}, {5}, {}, 0}}},
        {"CKt138 cages", kKt138, {{26, "optical", "up"}, {3, "optical", "up"}, {4, "optical", "up"}},
         {{26, true, same, {{26, 8}}, {26}, {}, 0}, {3, false, same, {{3, 9}}, {}, {}, 0},
          {4, true, same, {{4, 11}}, {4}, {}, 0}}},
        {"CKt137 optical 20 cleared: its cage linked, its jack unlinked", kKt137, {{20, "optical", "connected"}},
         {{20, true, same, {{28, 2}, {20, 7}}, {20}, {}, 1}, {20, false, same, {{28, 3}, {20, 7}}, {}, {20}, 1}}},
        {"CKt137 copper 17: cleared resets its cage", kKt137, {{17, "electrical", "up"}},
         {{17, true, same, {{17, 5}, {25, 1}}, {17}, {}, 1}, {17, false, same, {{17, 6}, {25, 1}}, {}, {}, 1}}},
        {"CKt137 outside 17 to 24 no re-read", kKt137, {{3, "optical", "up"}, {4, "electrical", "up"}},
         {{3, true, same, {{11, 2}, {3, 4}}, {3}, {}, 0}, {4, false, same, {{4, 9}}, {}, {}, 0}}},
        {"CKt139 skipped alarmed port: base call only", kKt139, {{50, "optical", "up"}, {2, "electrical", "up"}},
         {{50, true, same, {{50, 2}}, {50}, {}, 0}, {2, true, same, {{2, 8}}, {2}, {}, 0},
          {9, true, same, {{9, kNone}}, {9}, {}, 0}}},
        {"CKt169 by the other family", kKt169, {{1, "optical", "up"}, {26, "electrical", "up"}},
         {{1, true, same, {{1, 11}}, {1}, {}, 0}, {26, false, same, {{26, 3}}, {}, {}, 0}}},
        {"CKt145 never re-reads", kKt145, {{19, "multiplex", "up"}, {26, "optical", "connected"}},
         {{19, true, same, {{19, kNone}, {33, 1}}, {19}, {}, 0}, {26, true, same, {{26, 8}}, {26}, {}, 0},
          {26, false, same, {{26, 9}}, {}, {26}, 0}}},
        {"CKt259 multiplex 19 becomes copper in the re-read", kKt259, {{19, "multiplex", "up"}},
         {{19, true, same, {{33, 2}}, {19}, {}, 1}, {19, false, same, {{33, 3}}, {}, {19}, 1}}},
        {"CKt259 copper 5: marked, no picture, no re-read", kKt259, {{5, "electrical", "up"}},
         {{5, true, same, {{5, 7}}, {5}, {}, 0}}},
        {"CKt259 copper 22 cleared shows linked", kKt259, {{22, "electrical", "up"}},
         {{22, false, same, {{36, 6}, {22, 10}}, {}, {}, 1}}},
        // Logo models: the position goes to the alarmed-port set.
        {"CKt167 copper 3: marks position 3, resets the cage", kKt167, {{3, "electrical", "up"}},
         {{3, true, same, {{3, 5}, {11, 10}}, {3}, {11}, 1}}},
        {"CKt167 multiplex 3: marks position 11, resets the jack", kKt167, {{3, "multiplex", "up"}},
         {{3, true, same, {{11, 11}, {3, 4}}, {11}, {3}, 1}}},
        {"CKt167 port 12 marks position 20 without a read", kKt167, {{12, "optical", "up"}},
         {{12, true, same, {{20, 8}, {12, 7}}, {20}, {12}, 0}}},
        {"CKt167 an unlisted port 1 to 8 marks position 0", kKt167, {{2, "electrical", "up"}},
         {{4, true, same, {{4, 1}, {12, 7}}, {0}, {4}, 1}}},
        {"CKt168 optical 2 cleared: linked, its jack unlinked", kKt168, {{2, "optical", "up"}},
         {{2, false, same, {{2, 9}, {10, 1}}, {}, {2}, 1}}},
        {"CKt168 copper 3: marks position 11, resets the cage", kKt168, {{3, "electrical", "connected"}},
         {{3, true, same, {{11, 5}, {3, 10}}, {11}, {3}, 1}}},
        {"CKt168 multiplex 6 becomes copper at 14", kKt168, {{6, "multiplex", "up"}},
         {{6, true, same, {{14, 2}, {6, 7}}, {14}, {6}, 1}}},
    };
    // clang-format on
    for (const AlarmCase& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + ": " + c.what);
        // Makes the first read with the case's own answer. Marks need it, because the kinds it
        // records decide what a port without a re-read shows.
        auto panel = shownWith(c.cls, 1, c.reported);
        for (const AlarmStep& s : c.steps) {
            SCOPED_TRACE("port " + std::to_string(s.port) + (s.alarm ? " marked" : " cleared"));
            // An empty deviceNow leaves the last answer standing, it does not mean a device
            // without ports. A step therefore cannot script an empty list this way.
            if (!s.deviceNow.empty())
                answer(s.deviceNow);
            // The counter already includes the first read and those of earlier steps, so each step
            // is measured by the difference. For port 48 of CKt143 that is 1, for port 50 of the
            // same panel 0.
            const int readsBefore = reads();
            // Called through the base pointer, so the override of the class under test runs, with
            // its re-read and its choice of position.
            EXPECT_EQ(paintsDuring(*panel, [&] { panel->setPortAlarmState(s.port, s.alarm, false); }), s.paints);
            EXPECT_EQ(reads() - readsBefore, s.readsMade);
            for (const Shown& e : s.expected)
                EXPECT_EQ(shown(*panel, e.port), e.picture) << "position " << e.port;
            for (unsigned int m : s.marked)
                EXPECT_TRUE(panel->isPortAlarmed(m)) << m;
            for (unsigned int m : s.notMarked)
                EXPECT_FALSE(panel->isPortAlarmed(m)) << m;
        }
    }
}

// A failed read has to leave the pictures, the alarmed-port set and the widget as they were, both
// when the whole panel reads and when a single mark re-reads. The table holds the classes whose
// marks re-read; CKt138, CKt139, CKt169 and CKt145 are absent because their marks make no read
// that could fail.
TEST_F(CombinationSwitchPanelTest, AFailedReadChangesNothingAndPaintsNothing)
{
    struct Case
    {
        const char* cls;
        int variant;
        // Must be a port for which this class re-reads. Any other would be marked without asking
        // the device and would break the expectations below.
        unsigned int rereadPort;
    };
    for (const Case& c : {Case{kKt111, 0, 9}, Case{kKt117, 1, 18}, Case{kKt124, 0, 25}, Case{kKt143, 0, 47},
                          Case{kKt137, 0, 21}, Case{kKt259, 0, 21}, Case{kKt167, 0, 3}, Case{kKt168, 0, 8}}) {
        SCOPED_TRACE(c.cls);
        // Multiples of three are optical and the rest electrical, odd ports are connected and even
        // ones down. That gives a mix of pictures, so that a wrong reset would show. Port 47 of
        // CKt143 is not among the 30, which makes its re-read start without a recorded kind.
        std::vector<ScriptedPort> all;
        for (int port = 1; port <= 30; ++port)
            all.push_back({port, port % 3 ? "electrical" : "optical", port % 2 ? "connected" : "down"});
        auto panel = shownWith(c.cls, c.variant, all);
        // A snapshot taken after a good read, so that it holds link pictures and not just the
        // presets. The range 0 to 59 reaches past the highest position, 55 in CKt143, and index
        // and position are the same number.
        std::vector<int> before;
        for (unsigned int port = 0; port < 60; ++port)
            before.push_back(shown(*panel, port));
        // Has to follow the snapshot and the first read. From here on both the full read and the
        // re-read of a mark fail.
        failReads();
        EXPECT_EQ(paintsDuring(*panel, [&] { panel->showPanelStatus(); }), 0);
        // The re-read of a mark fails: not marked, not repainted; a mark
        // that is already there is not cleared either.
        EXPECT_EQ(paintsDuring(*panel, [&] { panel->setPortAlarmState(c.rereadPort, true, false); }), 0);
        // Asks for the whole set and not for one port, since the logo models could have stored the
        // mark under another position.
        EXPECT_TRUE(panel->alarmedPorts().empty());
        // The qualified call goes past the override and its re-read, and so puts the mark in place
        // although the device does not answer. The clear in the next line then has something that
        // it must leave alone.
        panel->CPanelStatusBase::setPortAlarmState(c.rereadPort, true, false);
        EXPECT_EQ(paintsDuring(*panel, [&] { panel->setPortAlarmState(c.rereadPort, false, false); }), 0);
        EXPECT_TRUE(panel->isPortAlarmed(c.rereadPort));
        for (unsigned int port = 0; port < 60; ++port)
            EXPECT_EQ(shown(*panel, port), before[port]) << port;
    }
}

// Port 5 of CKt167 is multiplex, which the first read leaves without a kind. The re-read of the
// mark treats it as optical and records kind 1 at position 13, that is 5 + 8. The next read
// reports no ports, so the kind must fall back to -1 and both halves to their unlinked pictures,
// 10 at 13 and 4 at 5.
TEST_F(CombinationSwitchPanelTest, AReadEmptiesTheKindsOfTheLastOne)
{
    // A kind recorded by a re-read lasts until the next read.
    auto panel = shownWith(kKt167, 0, {{5, "multiplex", "up"}});
    // This mark is what records the kind. Without it position 13 would be -1 from the start and
    // the last part would prove nothing.
    panel->setPortAlarmState(5, true, false);
    EXPECT_EQ(kind(*panel, 13), 1);
    answer({});
    panel->showPanelStatus();
    EXPECT_EQ(kind(*panel, 13), -1);
    EXPECT_EQ(shown(*panel, 13), 10); // the preset again
    EXPECT_EQ(shown(*panel, 5), 4);
}

// In 32 bits 4294967292 + 8 is 4294967300, which wraps to 4. The sum must therefore be kept from
// wrapping both in the read and in the mark, or a nonsense number would light and alarm a real
// port.
TEST_F(CombinationSwitchPanelTest, ANumberNearTheTopOfTheRangeDoesNotWrapOntoALowPosition)
{
    // Optical ports are drawn eight on: -4 read as 4294967292 must not land
    // on position 4, nor a mark of it on position 4.
    auto panel = shownWith(kKt167, 0, {{-4, "optical", "connected"}});
    // Picture 1 is the unlinked preset of position 4, so it shows that the read left this position
    // alone. The kind in the next line is checked too, because a wrong kind would do its harm
    // later, at the next mark.
    EXPECT_EQ(shown(*panel, 4), 1);
    EXPECT_EQ(kind(*panel, 4), -1);
    EXPECT_EQ(paintsDuring(*panel, [&] { panel->setPortAlarmState(4294967292u, true, false); }), 0);
    // The set must be empty altogether. A test for position 4 alone would miss a mark stored under
    // the huge number itself.
    EXPECT_TRUE(panel->alarmedPorts().empty());
    EXPECT_EQ(shown(*panel, 4), 1);
}

// ---------------------------------------------------------------- frames

TEST_F(CombinationSwitchPanelTest, EveryPortFitsItsFrame)
{
    // Two answers are needed because a combination port lights one half or the other, and the
    // linked pictures of the two may differ in size.
    std::vector<ScriptedPort> copper, optical;
    // Runs from 0 to 56 on purpose: 0 and the numbers above a panel's last port have to be
    // harmless, and one list then serves panels of every size.
    for (int port = 0; port <= 56; ++port) {
        copper.push_back({port, "electrical", "connected"});
        optical.push_back({port, "optical", "connected"});
    }
    for (const Built& b : kAllBuilt) {
        for (const auto* ports : {&copper, &optical}) {
            auto panel = shownWith(b.cls, b.variant, *ports);
            // The frame is picture 0 placed at the origin, and port positions count from the same
            // corner. No offset is needed between the two.
            const QRect frame(QPoint(0, 0), size(*panel, 0));
            ASSERT_FALSE(frame.isEmpty()) << b.cls;
            for (const auto& pos : panel->portPositions()) {
                // A position can stay without a picture, such as a copper jack that was reported
                // as optical. Nothing is drawn there, so it is left out of the check.
                const QPixmap* current = panel->currentPicture(pos.first);
                if (current) {
                    // contains() also accepts a picture that touches the edge. In the 595 pixel
                    // wide frame of CKt111 a 31 pixel wide picture may start at x 564 at most, as
                    // its last column is then 594.
                    EXPECT_TRUE(frame.contains(QRect(pos.second, current->size())))
                        << b.cls << " " << b.variant << " port " << pos.first;
                }
            }
            // Panels without a logo have no meaningful logo point to check. With the logo at (5,
            // 15), a size of 48 by 7 reaches to column 52 and row 21.
            if (!panel->logos().empty()) {
                EXPECT_TRUE(frame.contains(QRect(panel->logoPoint(), QSize(48, 7)))) << b.cls;
            }
        }
    }
}

// Variant 3 has no frame picture. The read still has to record the port's picture, while the
// painted result stays the same, which shows that the ports are not drawn without a frame.
TEST_F(CombinationSwitchPanelTest, AVariantWithoutAFramePaintsOnlyTheLegends)
{
    for (const char* cls : {kKt117, kKt124}) {
        answer({{1, "electrical", "connected"}});
        auto bare = make(cls, 3);
        EXPECT_EQ(bare->picture(0), nullptr) << cls;
        // Gives the widget a definite size before the first grab, so that both images have the
        // same dimensions and a difference can only come from what is painted.
        bare->resize(620, 160);
        const QImage before = bare->grab().toImage();
        bare->showPanelStatus();
        // Port 1 holds the linked copper picture 9, so the equal images below are not simply the
        // result of a read that did nothing.
        EXPECT_EQ(shown(*bare, 1), 9) << cls;
        EXPECT_EQ(bare->grab().toImage(), before) << cls;
    }
}

// Covers the logo's loading, its place and its lifetime for the two classes that have one.
TEST_F(CombinationSwitchPanelTest, TheLogoModelsCarryTheirLogoAndOwnItOnce)
{
    answer({});
    for (const char* cls : {kKt167, kKt168}) {
        auto panel = make(cls);
        // An assertion, because at(0) in the next lines needs an element. Exactly one also rules
        // out a logo added twice.
        ASSERT_EQ(panel->logos().size(), 1u) << cls;
        EXPECT_TRUE(panel->logos().at(0)->isValid()) << cls;
        EXPECT_EQ(panel->logoPoint(), QPoint(5, 15)) << cls;
        // A QPointer turns null when its object is destroyed. It is taken while the panel is
        // alive, and after the reset a null pointer proves that the renderer went with its panel.
        QPointer<QSvgRenderer> watch(panel->logos().at(0));
        panel.reset();
        EXPECT_TRUE(watch.isNull()) << cls;
    }
}

// ---------------------------------------------------------------- legends

// Every legend that is shown or hidden on purpose while it watches, in
// order: "show optical", "hide fiber" ... (the legend's icon label stands
// for the legend; its text label follows it).
class LegendCalls : public QObject
{
public:
    LegendCalls() { QCoreApplication::instance()->installEventFilter(this); }
    ~LegendCalls() override { QCoreApplication::instance()->removeEventFilter(this); }

    std::vector<std::string> calls;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShowToParent && event->type() != QEvent::HideToParent)
            return false;
        static const std::map<QString, std::string> legends = {{QStringLiteral("label"), "electrical"},
                                                               {QStringLiteral("optionalIconLabel"), "optical"},
                                                               {QStringLiteral("fiberOptionalIconLabel"), "fiber"},
                                                               {QStringLiteral("label_3"), "connected"},
                                                               {QStringLiteral("titleWidget"), "title"}};
        const auto legend = legends.find(watched->objectName());
        if (legend != legends.end())
            calls.push_back((event->type() == QEvent::ShowToParent ? "show " : "hide ") + legend->second);
        return false;
    }
};

TEST_F(CombinationSwitchPanelTest, TheKt111ShowsItsOpticalLegendBeforeItHidesTheFiberLegend)
{
    // The other two keep the optical legend as the panel base has it.
    struct Case
    {
        const char* cls;
        int variant;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {kKt111, 0, {"show optical", "hide fiber"}},
        {kKt117, 1, {"hide fiber"}},
        {kKt124, 0, {"hide fiber"}},
    };
    answer({});
    for (const Case& c : cases) {
        LegendCalls watch;
        auto panel = make(c.cls, c.variant);
        ASSERT_TRUE(panel) << c.cls;
        EXPECT_EQ(watch.calls, c.calls) << c.cls;
        panel->show();
        EXPECT_TRUE(ostrel_test::child<QWidget>(panel.get(), "optionalTextLabel")->isVisible()) << c.cls;
        EXPECT_FALSE(ostrel_test::child<QWidget>(panel.get(), "fiberOptionalTextLabel")->isVisible()) << c.cls;
    }
}

// ---------------------------------------------------------------- chooser

TEST_F(CombinationSwitchPanelTest, TheChooserMakesEachClassFromItsModelStrings)
{
    using namespace ostrel;
    struct Chosen
    {
        const char* model;
        // Decides which argument of choose() receives the model string: the third when true, the
        // second when false. The other one is passed empty, so a row tests one way of matching at
        // a time.
        bool exact;
        // A type_index, since type_info itself cannot be copied into a table row. It holds the
        // exact class, so a panel of a derived or sibling class does not pass.
        std::type_index type;
        int variant;
    };
    const Chosen cases[] = {
        {"VK-Kt111", false, typeid(CKt111SerialSwitchPanel), 0},
        {"VK-Kt115", false, typeid(CKt117SerialSwitchPanel), 1},
        {"QP-Ts115", false, typeid(CKt117SerialSwitchPanel), 1},
        {"VK-Kt116", false, typeid(CKt117SerialSwitchPanel), 1},
        {"VK-Kt117", false, typeid(CKt117SerialSwitchPanel), 0},
        {"QP-Ts117", false, typeid(CKt117SerialSwitchPanel), 0},
        {"VK-Kt118", false, typeid(CKt117SerialSwitchPanel), 0},
        {"VK-Kt122", false, typeid(CKt124SerialSwitchPanel), 1},
        {"QP-Ts122", false, typeid(CKt124SerialSwitchPanel), 1},
        {"VK-Kt123", false, typeid(CKt124SerialSwitchPanel), 1},
        {"VK-Kt124", false, typeid(CKt124SerialSwitchPanel), 0},
        {"QP-Ts124", false, typeid(CKt124SerialSwitchPanel), 0},
        {"VK-Kt125-X", false, typeid(CKt124SerialSwitchPanel), 0},
        {"VK-Kt143-48", false, typeid(CKt143SwitchPanel), 0},
        {"VK-Kt138", false, typeid(CKt138SwitchPanel), 0},
        {"VK-Kt137", false, typeid(CKt137SwitchPanel), 0},
        {"VK-Kt139", false, typeid(CKt139SwitchPanel), 0},
        {"VK-Kt145", false, typeid(CKt145SwitchPanel), 0},
        {"VK-Kt141", false, typeid(CKt259SwitchPanel), 0},
        {"VK-Kt169", true, typeid(CKt169SwitchPanel), 0},
        {"VK-Kt167", true, typeid(CKt167SwitchPanel), 0},
        {"VK-Kt168", true, typeid(CKt168SwitchPanel), 0},
    };
    answer({});
    for (const Chosen& c : cases) {
        // Several models lead to one class and differ in the variant: "VK-Kt116" gives CKt117 as 1
        // and "VK-Kt117" gives it as 0. The variant is therefore checked on the entry as well as
        // the type on the panel.
        const PanelModelEntry* entry = CPanelChooser::choose(120, c.exact ? "" : c.model, c.exact ? c.model : "");
        ASSERT_NE(entry, nullptr) << c.model;
        EXPECT_EQ(entry->variant, c.variant) << c.model;
        // create() hands over a raw pointer. The unique_ptr takes it at once, so that a failed
        // assertion below does not leak the panel.
        std::unique_ptr<CPanelStatusBase> panel(CPanelChooser::create(*entry, nullptr));
        ASSERT_TRUE(panel) << c.model;
        // typeid on a reference to a polymorphic class gives the type of the object itself, here
        // the panel that was really built. Applied to the pointer it would give the pointer's type
        // and every row would fail.
        const CPanelStatusBase& made = *panel;
        EXPECT_EQ(std::type_index(typeid(made)), c.type) << c.model;
        // Each class has its own meta-object, named as the table names it.
        EXPECT_STREQ(made.metaObject()->className(), entry->className) << c.model;
    }
    // CKt169, CKt167 and CKt168 are chosen by equal model strings only.
    for (const char* model : {"VK-Kt169-B", "VK-Kt167X"})
        EXPECT_EQ(CPanelChooser::choose(120, "", model), nullptr) << model;
}

} // namespace
