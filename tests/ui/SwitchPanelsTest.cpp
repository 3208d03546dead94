// The switch model panels of kind 120: where each class puts its ports,
// which picture a port shows for each reported state and alarm, what a
// failed read leaves, and which class the chooser makes for each model.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QRect>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "PanelHarness.h"
#include "ui/DevicePanelStatus/AllOpticalSwitchPanels.h"
#include "ui/DevicePanelStatus/ElectricalSwitchPanels.h"
#include "ui/DevicePanelStatus/FixedPortSwitchPanels.h"
#include "ui/DevicePanelStatus/SeparateOpticalSwitchPanels.h"
#include "ui/DevicePanelStatus/SwitchPanel.h"

namespace {

using ostrel::CPanelStatusBase;
using ostrel_test::PanelHarness;
using ostrel_test::ScriptedPort;

// Stands in the tables and tests below for a position that shows no picture at all, as opposed to
// picture number 0, which is the frame.
constexpr int kNone = PanelHarness::kNoPicture;

class SwitchPanelTest : public PanelHarness
{
protected:
    // Scripts the device's answer first, then makes the panel and lets it read once, so the caller
    // gets a panel that already shows the reported states.
    std::unique_ptr<CPanelStatusBase> shownWith(const char* cls, int variant, const std::vector<ScriptedPort>& ports)
    {
        answer(ports);
        auto panel = make(cls, variant);
        // A failed make is handed on as null for the caller to assert on, because the fatal
        // assertions of the test framework cannot be used in a function that returns a value.
        if (panel)
            panel->showPanelStatus();
        return panel;
    }
};

// Every class and variant the chooser passes.
struct Built
{
    const char* cls;
    int variant;
};
// Two tests walk this table: the one that fits the pictures into the frame and the one for failed
// reads. A class stands here once for each variant, so a new variant needs its own entry to be
// covered by them.
const Built kAllBuilt[] = {
    {"ostrel::CKt256SwitchPanel", 0},       {"ostrel::CKt101SwitchPanel", 1},
    {"ostrel::CKt101SwitchPanel", 2},       {"ostrel::CKt104SwitchPanel", 0},
    {"ostrel::CKt109SerialSwitchPanel", 0}, {"ostrel::CKt109SerialSwitchPanel", 1},
    {"ostrel::CKt109SerialSwitchPanel", 2}, {"ostrel::CKt112SwitchPanel", 0},
    {"ostrel::CKt119SwitchPanel", 0},       {"ostrel::CKv171SwitchPanel", 0},
    {"ostrel::CKv170SwitchPanel", 0},       {"ostrel::CKv172SwitchPanel", 0},
    {"ostrel::CKt140SwitchPanel", 0},       {"ostrel::CKt135SwitchPanel", 0},
    {"ostrel::CKt136SwitchPanel", 0},
};

// ---------------------------------------------------------------- positions

using Where = std::function<QPoint(const CPanelStatusBase&)>;
// One expected place. It is a function and not a fixed point because the distances depend on
// picture sizes, which are asked of the very panel under test when the comparison is made.
struct PositionCase
{
    const char* cls;
    int variant;
    unsigned int port;
    Where where;
};

// Widths and heights of a panel's pictures.
int w(const CPanelStatusBase& p, unsigned int id)
{
    // The id is a picture number, not a port number: w(p, 9) is the width of picture 9, whichever
    // ports show it.
    return PanelHarness::size(p, id).width();
}
int h(const CPanelStatusBase& p, unsigned int id)
{
    return PanelHarness::size(p, id).height();
}

// The factors count the columns left of the port. Port 8 of CKt256 is in the fourth pair, so three
// steps of w + 3 are added; with a picture 20 wide that is 332 + 3 * 23 = 401. Uneven gaps are
// summed: port 10 of CKt112 has four columns before it, with three gaps of 8 and one of 18, hence
// 42. Port 24 of CKt119 has eleven, with nine gaps of 8 and two of 18. Variant 7 of CKt101 shows
// that an unlisted variant starts at 89, as variant 1 does.
const PositionCase kPositions[] = {
    // Pairs from 332, E = picture 9, S = picture 3; fixed ports and the extra one.
    {"ostrel::CKt256SwitchPanel", 0, 1, [](auto&) { return QPoint(332, 30); }},
    {"ostrel::CKt256SwitchPanel", 0, 8, [](auto& p) { return QPoint(332 + 3 * (w(p, 9) + 3), h(p, 9) + 36); }},
    {"ostrel::CKt256SwitchPanel", 0, 10, [](auto& p) { return QPoint(433, h(p, 9) + 36); }},
    {"ostrel::CKt256SwitchPanel", 0, 12, [](auto& p) { return QPoint(473 + w(p, 3), 55); }},
    {"ostrel::CKt256SwitchPanel", 0, 13, [](auto&) { return QPoint(525, 51); }},
    // One row, the last port 8 further; x0 by variant.
    {"ostrel::CKt101SwitchPanel", 1, 1, [](auto&) { return QPoint(89, 22); }},
    {"ostrel::CKt101SwitchPanel", 2, 1, [](auto&) { return QPoint(164, 22); }},
    {"ostrel::CKt101SwitchPanel", 2, 4, [](auto& p) { return QPoint(164 + 3 * (w(p, 3) + 4), 22); }},
    {"ostrel::CKt101SwitchPanel", 2, 5, [](auto& p) { return QPoint(164 + 4 * (w(p, 3) + 4) + 8, 22); }},
    {"ostrel::CKt101SwitchPanel", 7, 5, [](auto& p) { return QPoint(89 + 4 * (w(p, 3) + 4) + 8, 22); }},
    {"ostrel::CKt104SwitchPanel", 0, 8, [](auto& p) { return QPoint(76 + 7 * (w(p, 3) + 4), 22); }},
    {"ostrel::CKt109SerialSwitchPanel", 0, 9, [](auto& p) { return QPoint(50 + 8 * (w(p, 3) + 4) + 8, 22); }},
    {"ostrel::CKt109SerialSwitchPanel", 2, 1, [](auto&) { return QPoint(52, 22); }},
    // Two rows, even ports up, a larger step after 8 and 16.
    {"ostrel::CKt112SwitchPanel", 0, 2, [](auto&) { return QPoint(173, 19); }},
    {"ostrel::CKt112SwitchPanel", 0, 1, [](auto& p) { return QPoint(173, h(p, 6) + 25); }},
    {"ostrel::CKt112SwitchPanel", 0, 7, [](auto& p) { return QPoint(173 + 3 * (w(p, 6) + 8), h(p, 6) + 25); }},
    {"ostrel::CKt112SwitchPanel", 0, 10, [](auto& p) { return QPoint(173 + 4 * w(p, 6) + 42, 19); }},
    {"ostrel::CKt119SwitchPanel", 0, 24, [](auto& p) { return QPoint(186 + 11 * w(p, 6) + 8 * 9 + 18 * 2, 19); }},
    // Separate optical ports.
    {"ostrel::CKv171SwitchPanel", 0, 4, [](auto& p) { return QPoint(157 + 3 * (w(p, 3) + 5), 40); }},
    {"ostrel::CKv171SwitchPanel", 0, 5, [](auto&) { return QPoint(336, 49); }},
    {"ostrel::CKv171SwitchPanel", 0, 6, [](auto&) { return QPoint(389, 49); }},
    {"ostrel::CKv170SwitchPanel", 0, 2, [](auto& p) { return QPoint(80, h(p, 9) + 23); }},
    {"ostrel::CKv170SwitchPanel", 0, 7, [](auto& p) { return QPoint(80 + 3 * (w(p, 9) + 5), 19); }},
    {"ostrel::CKv170SwitchPanel", 0, 12, [](auto& p) { return QPoint(259 + 3 * (w(p, 3) + 26), 55); }},
    {"ostrel::CKv172SwitchPanel", 0, 9, [](auto& p) { return QPoint(189 + 4 * w(p, 9) + 22, 31); }},
    {"ostrel::CKv172SwitchPanel", 0, 26, [](auto& p) { return QPoint(472 + w(p, 3) + 8, 56); }},
    // All optical: steps of an optical cage, the larger one after 12.
    {"ostrel::CKt140SwitchPanel", 0, 13, [](auto& p) { return QPoint(10 + 6 * w(p, 3) + 8, 14); }},
    {"ostrel::CKt140SwitchPanel", 0, 48, [](auto& p) { return QPoint(10 + 23 * w(p, 3) + 24, h(p, 3) + 28); }},
    {"ostrel::CKt140SwitchPanel", 0, 52, [](auto& p) { return QPoint(500 + 3 * (w(p, 9) + 1), 40); }},
    {"ostrel::CKt140SwitchPanel", 0, 54, [](auto& p) { return QPoint(w(p, 3) + 503, 12); }},
    {"ostrel::CKt135SwitchPanel", 0, 14,
     [](auto& p) { return QPoint(189 + 6 * w(p, 10) + 5 * 3 + 12, h(p, 10) + 28); }},
    {"ostrel::CKt135SwitchPanel", 0, 26, [](auto& p) { return QPoint(w(p, 4) + 506, 44); }},
    {"ostrel::CKt135SwitchPanel", 0, 28, [](auto& p) { return QPoint(w(p, 1) + 497, 9); }},
    {"ostrel::CKt136SwitchPanel", 0, 25, [](auto& p) { return QPoint(12 + 12 * w(p, 10) + 10 * 1 + 2 * 6, 25); }},
    {"ostrel::CKt136SwitchPanel", 0, 50, [](auto& p) { return QPoint(w(p, 4) + 523, 45); }},
    {"ostrel::CKt136SwitchPanel", 0, 51, [](auto&) { return QPoint(515, 10); }},
};

// The panels are made but never read, so this also fixes that positions are known from
// construction and do not wait for a device.
TEST_F(SwitchPanelTest, PortsStandWhereTheirClassPlacesThem)
{
    for (const PositionCase& c : kPositions) {
        auto panel = make(c.cls, c.variant);
        ASSERT_TRUE(panel);
        // The expected point is worked out from the same panel's pictures, so other picture sizes
        // move both sides together and only a changed rule of placement fails here.
        EXPECT_EQ(at(*panel, c.port), c.where(*panel)) << c.cls << " variant " << c.variant << " port " << c.port;
    }
}

// Runs each panel with an all-copper and an all-optical device, because the medium selects the
// picture, and pictures of different sizes may fit at a position or not.
TEST_F(SwitchPanelTest, EveryPictureIsThereAndEveryPortFitsItsFrame)
{
    // Ports 0 to 60 are reported, which goes below the first port and beyond 54, the highest one
    // in the position table, so the read also meets numbers that a panel gives no place.
    std::vector<ScriptedPort> copper, optical;
    for (int port = 0; port <= 60; ++port) {
        copper.push_back({port, "electrical", "connected"});
        optical.push_back({port, "optical", "connected"});
    }
    for (const Built& b : kAllBuilt) {
        for (const auto* ports : {&copper, &optical}) {
            auto panel = shownWith(b.cls, b.variant, *ports);
            ASSERT_TRUE(panel);
            // The frame's corner is the origin of the port positions, so a picture's rectangle can
            // be compared with it without any shift.
            const QRect frame(QPoint(0, 0), size(*panel, 0));
            EXPECT_FALSE(frame.isEmpty()) << b.cls << " " << b.variant;
            // Picture 0, the frame, is checked above. The loop ends at the first id without a
            // picture, so it relies on the ids running on without a gap; pictures after a gap
            // would go unchecked.
            for (unsigned int id = 1; panel->picture(id); ++id)
                EXPECT_FALSE(panel->picture(id)->isNull()) << b.cls << " picture " << id;
            // Whatever a position shows stays inside the frame.
            for (const auto& pos : panel->portPositions()) {
                // Null for a position that shows nothing, such as a copper port of a class that
                // leaves the reported medium alone; there is then nothing to fit.
                const QPixmap* current = panel->currentPicture(pos.first);
                if (current) {
                    EXPECT_TRUE(frame.contains(QRect(pos.second, current->size())))
                        << b.cls << " " << b.variant << " port " << pos.first;
                }
            }
        }
    }
}

// ---------------------------------------------------------------- states

struct StateCase
{
    const char* what;
    const char* cls;
    int variant;
    ScriptedPort reported;
    // The position looked at after the read. It is kept apart from the reported port, though the
    // rows below use the same number for both.
    unsigned int drawnAt;
    int picture; // at drawnAt after one read
};

// Medium and link are matched by exact text: "Connected" counts as unlinked (picture 7 where
// "connected" gives 9), and "Electrical" is no known medium, so no picture appears. The row
// follows the port's parity, and which parity is up depends on the class: port 2 of CKt112 shows
// the upper picture 3, port 2 of CKv170 the lower picture 9. Whether "multiplex" counts as copper
// depends on the class too. Port 9 of CKt104 shows that a number past the row still gets a
// picture.
const StateCase kStates[] = {
    {"upper copper linked", "ostrel::CKt256SwitchPanel", 0, {3, "electrical", "connected"}, 3, 6},
    {"upper copper unlinked", "ostrel::CKt256SwitchPanel", 0, {3, "electrical", "disconnected"}, 3, 4},
    {"lower copper linked", "ostrel::CKt256SwitchPanel", 0, {4, "electrical", "connected"}, 4, 9},
    {"lower copper, other link text", "ostrel::CKt256SwitchPanel", 0, {4, "electrical", "Connected"}, 4, 7},
    {"optical on the lower row", "ostrel::CKt256SwitchPanel", 0, {12, "optical", "connected"}, 12, 3},
    {"optical unlinked", "ostrel::CKt256SwitchPanel", 0, {11, "optical", "down"}, 11, 1},
    {"multiplex is left alone", "ostrel::CKt256SwitchPanel", 0, {2, "multiplex", "connected"}, 2, kNone},
    {"a reported extra port", "ostrel::CKt256SwitchPanel", 0, {13, "electrical", "connected"}, 13, 6},
    {"other spelling", "ostrel::CKt256SwitchPanel", 0, {1, "Electrical", "connected"}, 1, kNone},
    {"big port linked", "ostrel::CKt101SwitchPanel", 1, {2, "electrical", "connected"}, 2, 3},
    {"multiplex not copper here", "ostrel::CKt101SwitchPanel", 1, {2, "multiplex", "connected"}, 2, kNone},
    {"multiplex is copper here", "ostrel::CKt104SwitchPanel", 0, {2, "multiplex", "connected"}, 2, 3},
    {"multiplex unlinked", "ostrel::CKt109SerialSwitchPanel", 1, {2, "multiplex", "x"}, 2, 1},
    {"optical on copper-only", "ostrel::CKt104SwitchPanel", 0, {2, "optical", "connected"}, 2, kNone},
    {"port beyond the row", "ostrel::CKt104SwitchPanel", 0, {9, "electrical", "connected"}, 9, 3},
    {"even port up", "ostrel::CKt112SwitchPanel", 0, {2, "electrical", "connected"}, 2, 3},
    {"odd port down", "ostrel::CKt112SwitchPanel", 0, {1, "electrical", "connected"}, 1, 6},
    {"odd port down unlinked", "ostrel::CKt119SwitchPanel", 0, {23, "multiplex", "no"}, 23, 4},
    {"reported medium wins on a copper port", "ostrel::CKv171SwitchPanel", 0, {2, "optical", "connected"}, 2, 6},
    {"optical port", "ostrel::CKv171SwitchPanel", 0, {5, "optical", "connected"}, 5, 6},
    {"copper", "ostrel::CKv171SwitchPanel", 0, {1, "electrical", "no"}, 1, 1},
    {"odd port up", "ostrel::CKv170SwitchPanel", 0, {1, "electrical", "connected"}, 1, 6},
    {"even port down", "ostrel::CKv170SwitchPanel", 0, {2, "electrical", "connected"}, 2, 9},
    {"optical", "ostrel::CKv170SwitchPanel", 0, {10, "optical", "no"}, 10, 1},
    {"multiplex left alone", "ostrel::CKv172SwitchPanel", 0, {3, "multiplex", "connected"}, 3, kNone},
    {"optical unlinked", "ostrel::CKv172SwitchPanel", 0, {26, "optical", "no"}, 26, 1},
    {"SFP+ whatever the parity", "ostrel::CKt140SwitchPanel", 0, {50, "optical", "connected"}, 50, 3},
    {"lower cage", "ostrel::CKt140SwitchPanel", 0, {12, "optical", "connected"}, 12, 6},
    {"copper report changes nothing", "ostrel::CKt140SwitchPanel", 0, {53, "electrical", "connected"}, 53, 7},
    {"upper cage", "ostrel::CKt135SwitchPanel", 0, {1, "optical", "connected"}, 1, 7},
    {"large cage", "ostrel::CKt135SwitchPanel", 0, {25, "optical", "no"}, 25, 2},
    {"optical report on an extra port", "ostrel::CKt135SwitchPanel", 0, {27, "optical", "connected"}, 27, 4},
    {"large cage linked", "ostrel::CKt136SwitchPanel", 0, {49, "optical", "connected"}, 49, 4},
    {"lower cage unlinked", "ostrel::CKt136SwitchPanel", 0, {48, "optical", "no"}, 48, 8},
};

TEST_F(SwitchPanelTest, AReportedPortShowsThePictureOfItsMediumRowAndLink)
{
    for (const StateCase& c : kStates) {
        // A new panel for each case, with one reported port and one read, so no picture can be
        // left over from an earlier case.
        auto panel = shownWith(c.cls, c.variant, {c.reported});
        ASSERT_TRUE(panel);
        EXPECT_EQ(shown(*panel, c.drawnAt), c.picture) << c.cls << ": " << c.what;
    }
}

// ---------------------------------------------------------------- alarms

struct AlarmCase
{
    const char* what;
    const char* cls;
    std::vector<ScriptedPort> reported;
    unsigned int port;
    // Here and in the next field kNone means that the picture from before the mark has to stay,
    // which need not be an empty position.
    int raised;  // picture after setPortAlarmState(port, true, false)
    int cleared; // after setPortAlarmState(port, false, false)
    // False where the panel refuses the mark because the last read gave the port no kind; then
    // neither the set nor the screen may change.
    bool marked; // the port enters the alarmed-port set and the panel repaints
};

// Clearing a mark shows the linked picture and does not go back to the reported link: port 7 of
// CKt256 is "down" and shows 4, then 5 when marked and 6 when cleared. Classes differ in what
// selects the pair. CKt256 goes by the medium last read and refuses an unreported port, while
// CKt104 accepts any number. CKv171 goes by the port number, so port 2 reported as optical shows 6
// after the read but takes the copper pictures 2 and 3. Port 30 of CKv172 is marked and repainted
// without getting a picture.
const AlarmCase kAlarms[] = {
    {"upper copper", "ostrel::CKt256SwitchPanel", {{7, "electrical", "down"}}, 7, 5, 6, true},
    {"lower copper", "ostrel::CKt256SwitchPanel", {{8, "electrical", "down"}}, 8, 8, 9, true},
    {"optical", "ostrel::CKt256SwitchPanel", {{11, "optical", "down"}}, 11, 2, 3, true},
    {"unclassified port", "ostrel::CKt256SwitchPanel", {{2, "multiplex", "connected"}}, 2, kNone, kNone, false},
    {"unreported port", "ostrel::CKt256SwitchPanel", {}, 5, kNone, kNone, false},
    {"unreported big port", "ostrel::CKt104SwitchPanel", {}, 3, 2, 3, true},
    {"lower copper", "ostrel::CKt112SwitchPanel", {{1, "electrical", "connected"}}, 1, 5, 6, true},
    {"beyond the rows", "ostrel::CKt119SwitchPanel", {}, 30, 2, 3, true},
    {"optical number", "ostrel::CKv171SwitchPanel", {{5, "optical", "connected"}}, 5, 5, 6, true},
    {"copper number reported optical", "ostrel::CKv171SwitchPanel", {{2, "optical", "connected"}}, 2, 2, 3, true},
    {"beyond the ports", "ostrel::CKv171SwitchPanel", {}, 9, 5, 6, true},
    {"lower copper", "ostrel::CKv170SwitchPanel", {{2, "electrical", "connected"}}, 2, 8, 9, true},
    {"optical", "ostrel::CKv172SwitchPanel", {{26, "optical", "no"}}, 26, 2, 3, true},
    {"beyond the ports", "ostrel::CKv172SwitchPanel", {}, 30, kNone, kNone, true},
    {"SFP+", "ostrel::CKt140SwitchPanel", {}, 50, 2, 3, true},
    {"lower cage unlinked", "ostrel::CKt140SwitchPanel", {{4, "optical", "no"}}, 4, 5, 6, true},
    {"extra port", "ostrel::CKt140SwitchPanel", {}, 53, 2, 3, true},
    {"extra port keeps its picture", "ostrel::CKt135SwitchPanel", {}, 27, 1, 1, true},
    {"large cage", "ostrel::CKt136SwitchPanel", {}, 50, 3, 4, true},
    {"upper cage", "ostrel::CKt136SwitchPanel", {}, 1, 6, 7, true},
};

TEST_F(SwitchPanelTest, AnAlarmMarkShowsTheAlarmPictureAndAClearedOneTheNormalPicture)
{
    for (const AlarmCase& c : kAlarms) {
        SCOPED_TRACE(std::string(c.cls) + ": " + c.what);
        auto panel = shownWith(c.cls, 0, c.reported);
        ASSERT_TRUE(panel);
        // The picture the read left, needed as the expected value for the cases whose picture must
        // not change.
        const int before = shown(*panel, c.port);
        // The mark is set inside the counted call, so only repaints that it causes are counted and
        // not those of the read before.
        const int paints = paintsDuring(*panel, [&] { panel->setPortAlarmState(c.port, true, false); });
        EXPECT_EQ(shown(*panel, c.port), c.raised == kNone ? before : c.raised);
        EXPECT_EQ(panel->isPortAlarmed(c.port), c.marked);
        // Only whether a repaint happened is compared, so a panel may repaint more than once for
        // one mark.
        EXPECT_EQ(paints > 0, c.marked);
        // The flag changes nothing; a second mark leaves one entry.
        panel->setPortAlarmState(c.port, true, true);
        EXPECT_EQ(panel->alarmedPorts().count(c.port), c.marked ? 1u : 0u);
        // Clearing is done for refused ports as well; for those it must be harmless and leave the
        // picture of the read in place.
        panel->setPortAlarmState(c.port, false, false);
        EXPECT_EQ(shown(*panel, c.port), c.cleared == kNone ? before : c.cleared);
        EXPECT_FALSE(panel->isPortAlarmed(c.port));
    }
}

TEST_F(SwitchPanelTest, AnAlarmedPortIsLeftAloneByTheRead)
{
    // The page marks alarms after the first read; a panel that reads again
    // (here by hand) keeps the alarm picture of a marked port.
    for (const char* cls : {"ostrel::CKt256SwitchPanel", "ostrel::CKt112SwitchPanel", "ostrel::CKv170SwitchPanel",
                            "ostrel::CKt140SwitchPanel"}) {
        // Port 1 is reported under both media so that one list serves the classes with copper
        // ports and the all-optical CKt140 alike.
        auto panel = shownWith(cls, 0, {{1, "optical", "connected"}, {1, "electrical", "connected"}});
        panel->setPortAlarmState(1, true, false);
        const int alarmed = shown(*panel, 1);
        // The device still answers "connected", so a read that ignored the mark would put the
        // linked picture over the alarm picture.
        panel->showPanelStatus();
        EXPECT_EQ(shown(*panel, 1), alarmed) << cls;
    }
}

// A port's kind is what the read remembers of its medium, and the alarm pictures are chosen by it.
// This follows one port from copper to optical to unknown.
TEST_F(SwitchPanelTest, TheKindsFollowTheLatestRead)
{
    auto panel = shownWith("ostrel::CKt256SwitchPanel", 0, {{3, "electrical", "connected"}});
    // portKind() belongs to CSwitchPanel and not to the base that make() hands out, so the cast
    // holds only for classes derived from CSwitchPanel.
    auto& sw = static_cast<ostrel::CSwitchPanel&>(*panel);
    // The kinds are 0 for copper, 1 for optical and -1 for a port the last read did not classify.
    EXPECT_EQ(sw.portKind(3), 0);
    answer({{3, "optical", "connected"}});
    panel->showPanelStatus();
    EXPECT_EQ(sw.portKind(3), 1);
    panel->setPortAlarmState(3, true, false);
    // Picture 2 is the optical alarm. Had the first read's kind survived, port 3 would show 5, the
    // alarm of the upper copper row.
    EXPECT_EQ(shown(*panel, 3), 2);
    // An empty list empties the kinds: the port is unknown again, only the
    // extra port keeps its picture of construction.
    panel->setPortAlarmState(3, false, false);
    answer({});
    // An empty list is a successful answer: it is taken over and repaints once, whereas a failed
    // read repaints nothing.
    EXPECT_EQ(paintsDuring(*panel, [&] { panel->showPanelStatus(); }), 1);
    EXPECT_EQ(sw.portKind(3), -1);
    panel->setPortAlarmState(3, true, false);
    // Without a kind the mark is refused, although the same port took one before the empty answer.
    EXPECT_FALSE(panel->isPortAlarmed(3));
    EXPECT_EQ(shown(*panel, 13), 4);
}

// ---------------------------------------------------------------- failed reads

TEST_F(SwitchPanelTest, AFailedReadChangesNoPictureAndDoesNotRepaint)
{
    for (const Built& b : kAllBuilt) {
        SCOPED_TRACE(std::string(b.cls) + " " + std::to_string(b.variant));
        // This answer is scripted but not read before the failure is switched on, so it must not
        // show up in any picture.
        answer({{1, "electrical", "connected"}, {2, "optical", "connected"}});
        auto panel = make(b.cls, b.variant);
        // A copy taken before the read, so the comparison at the end is against the old places and
        // not against the panel's own live data.
        const auto built = panel->portPositions();
        // Filled in port order from 0, so the index is the port number. It holds the pictures of
        // construction, and kNone for the positions without one.
        std::vector<int> before;
        for (unsigned int port = 0; port < 60; ++port)
            before.push_back(shown(*panel, port));
        failReads();
        const int readsBefore = reads();
        EXPECT_EQ(paintsDuring(*panel, [&] { panel->showPanelStatus(); }), 0);
        // Exactly one read must have been tried; otherwise unchanged pictures would only prove
        // that the panel never asked the device.
        EXPECT_EQ(reads(), readsBefore + 1);
        for (unsigned int port = 0; port < 60; ++port)
            EXPECT_EQ(shown(*panel, port), before[port]) << port;
        EXPECT_EQ(panel->portPositions(), built);
    }
}

// The extra ports are numbered after the ordinary ones and have a picture from construction on, so
// they are drawn even if the device never mentions them.
TEST_F(SwitchPanelTest, TheExtraPortsShowTheirPictureBeforeAnyRead)
{
    struct Extra
    {
        const char* cls;
        unsigned int port;
        int picture;
    };
    for (const Extra& e : {Extra{"ostrel::CKt256SwitchPanel", 13, 4}, Extra{"ostrel::CKt140SwitchPanel", 53, 7},
                           Extra{"ostrel::CKt140SwitchPanel", 54, 7}, Extra{"ostrel::CKt135SwitchPanel", 28, 1},
                           Extra{"ostrel::CKt136SwitchPanel", 51, 1}}) {
        answer({});
        auto panel = make(e.cls);
        EXPECT_EQ(shown(*panel, e.port), e.picture) << e.cls;
        // Making a panel must not ask the device, which shows that the picture checked above comes
        // from the class and not from an answer.
        EXPECT_EQ(reads(), 0) << e.cls;
    }
}

TEST_F(SwitchPanelTest, AVariantWithoutAFramePaintsOnlyTheLegends)
{
    answer({{1, "electrical", "connected"}});
    // Variant 5 has no frame picture, but the port pictures are loaded all the same, as picture 3
    // below shows.
    auto bare = make("ostrel::CKt101SwitchPanel", 5);
    EXPECT_EQ(bare->picture(0), nullptr);
    EXPECT_NE(bare->picture(3), nullptr);
    // A fixed size, the same as for the framed panel further down, so that the grabbed images
    // differ only by what is painted.
    bare->resize(500, 160);
    const QImage before = bare->grab().toImage();
    bare->showPanelStatus();
    bare->setPortAlarmState(2, true, false);
    EXPECT_EQ(shown(*bare, 1), 3);
    // Port 2 was not reported, yet this copper-only class gives it the alarm picture: the state is
    // kept up although nothing is painted.
    EXPECT_EQ(shown(*bare, 2), 2);
    // The ports have pictures, but nothing of them is drawn.
    EXPECT_EQ(bare->grab().toImage(), before);
    // The counter-check: a variant with a frame gives a different image at the same size, so the
    // equality above does not hold merely because grabbing shows nothing.
    auto framed = make("ostrel::CKt101SwitchPanel", 1);
    framed->resize(500, 160);
    EXPECT_NE(framed->grab().toImage(), before);
}

// ---------------------------------------------------------------- chooser

struct ChosenCase
{
    const char* model;
    // Chooses which of the two strings of choose() carries the model: the last one if true, the
    // one before it if false, with the other left empty.
    bool exact;
    // A type_index and not a type_info, because the latter cannot be copied into a table row.
    std::type_index type;
    int variant;
};

TEST_F(SwitchPanelTest, TheChooserMakesEachClassFromItsModelStrings)
{
    using namespace ostrel;
    // In the non-exact rows the string may hold more than the model: "VK-Kt101-8P" has a tail and
    // "XX VK-Kv171" has text in front, and both are still found.
    const ChosenCase cases[] = {
        {"VK-Kt150", true, typeid(CKt256SwitchPanel), 0},
        {"VK-Kt101-8P", false, typeid(CKt101SwitchPanel), 1},
        {"QP-Ts103", false, typeid(CKt101SwitchPanel), 2},
        {"VK-Kt105", false, typeid(CKt104SwitchPanel), 0},
        {"VK-Kt106", false, typeid(CKt109SerialSwitchPanel), 2},
        {"QP-Ts107", false, typeid(CKt109SerialSwitchPanel), 1},
        {"VK-Kt110", false, typeid(CKt109SerialSwitchPanel), 0},
        {"QP-Ts112", false, typeid(CKt112SwitchPanel), 0},
        {"VK-Kt120", false, typeid(CKt119SwitchPanel), 0},
        {"VK-Kv170", false, typeid(CKv170SwitchPanel), 0},
        {"XX VK-Kv171", false, typeid(CKv171SwitchPanel), 0},
        {"VK-Kv172", false, typeid(CKv172SwitchPanel), 0},
        {"VK-Kt140", false, typeid(CKt140SwitchPanel), 0},
        {"VK-Kt135", false, typeid(CKt135SwitchPanel), 0},
        {"VK-Kt136", false, typeid(CKt136SwitchPanel), 0},
    };
    for (const ChosenCase& c : cases) {
        const PanelModelEntry* entry = CPanelChooser::choose(120, c.exact ? "" : c.model, c.exact ? c.model : "");
        ASSERT_NE(entry, nullptr) << c.model;
        EXPECT_EQ(entry->variant, c.variant) << c.model;
        std::unique_ptr<CPanelStatusBase> panel(CPanelChooser::create(*entry, nullptr));
        ASSERT_TRUE(panel) << c.model;
        // Through a reference to a class with virtual functions, typeid gives the class of the
        // object really made and not the declared base.
        const CPanelStatusBase& made = *panel;
        EXPECT_EQ(std::type_index(typeid(made)), c.type) << c.model;
        // The variant is checked twice, in the table entry above and in the finished panel here,
        // so one lost on the way through create() is noticed.
        EXPECT_EQ(static_cast<CSwitchPanel&>(*panel).variant(), c.variant) << c.model;
    }
    // "VK-Kt150" is compared whole.
    const PanelModelEntry* longer = CPanelChooser::choose(120, "", "VK-Kt150-X");
    // Either no entry at all or one of another class will do; the longer string just must not lead
    // to the panel of the exact model.
    EXPECT_TRUE(!longer || std::string(longer->className) != "ostrel::CKt256SwitchPanel");
}

TEST_F(SwitchPanelTest, LegendsAndMetaObjectsFollowTheFamily)
{
    struct Legends
    {
        const char* cls;
        bool electrical, optical;
        // The name the Qt meta object reports. A class without a meta object of its own reports
        // that of its nearest base that has one, so CKv172 is expected to answer with
        // CPanelStatusBase.
        const char* metaName;
    };
    for (const Legends& l : {Legends{"ostrel::CKt256SwitchPanel", true, true, "ostrel::CKt256SwitchPanel"},
                             Legends{"ostrel::CKt112SwitchPanel", true, false, "ostrel::CKt112SwitchPanel"},
                             Legends{"ostrel::CKv172SwitchPanel", true, true, "ostrel::CPanelStatusBase"},
                             Legends{"ostrel::CKt136SwitchPanel", false, true, "ostrel::CKt136SwitchPanel"}}) {
        auto panel = make(l.cls);
        EXPECT_STREQ(panel->metaObject()->className(), l.metaName);
        // The panel has to be shown first, because isVisible() is false for any child of a hidden
        // window, whatever the child's own setting.
        panel->show();
        // The label is found by its object name, so renaming it in the panel breaks this lookup.
        auto* optical = panel->findChild<QWidget*>(QStringLiteral("optionalIconLabel"));
        ASSERT_NE(optical, nullptr);
        EXPECT_EQ(optical->isVisible(), l.optical) << l.cls;
        panel->hide();
    }
}

} // namespace

namespace {

// Compares one pixel for each port, the centre of its picture, between the grabbed panel and the
// picture itself. That catches a wrong place, a wrong picture or a port that is not drawn.
TEST_F(SwitchPanelTest, ThePaintDrawsEachPortPictureAtItsPlaceOnTheFrame)
{
    for (const char* cls : {"ostrel::CKt256SwitchPanel", "ostrel::CKt119SwitchPanel", "ostrel::CKv172SwitchPanel",
                            "ostrel::CKt140SwitchPanel"}) {
        SCOPED_TRACE(cls);
        std::vector<ScriptedPort> ports;
        // Mixes media and links over the ports: port 3 is copper and connected, port 4 optical and
        // down, port 6 copper and down, so many different pictures are on screen at once.
        for (int port = 1; port <= 52; ++port)
            ports.push_back({port, port % 3 ? "optical" : "electrical", port % 2 ? "connected" : "down"});
        auto panel = shownWith(cls, 0, ports);
        panel->resize(1100, 242);
        const QImage image = panel->grab().toImage();
        // Asked for after the resize, so that it fits the size at which the image was grabbed.
        const QPoint origin = panel->frameOrigin();
        for (const auto& entry : panel->portPositions()) {
            const QPixmap* picture = panel->currentPicture(entry.first);
            if (!picture)
                continue;
            // Higher ports are drawn later: one that covers this centre wins
            // (the last SFP cages of the 52-port model lie under its SFP+ row).
            const QPoint mid = entry.second + QPoint(picture->width() / 2, picture->height() / 2);
            bool covered = false;
            // The map is ordered by port number, so upper_bound starts at the next higher port and
            // the loop meets just those drawn after this one.
            for (auto later = panel->portPositions().upper_bound(entry.first); later != panel->portPositions().end();
                 ++later) {
                const QPixmap* over = panel->currentPicture(later->first);
                // A later position without a picture covers nothing and is passed over; one hit is
                // enough and is kept for the rest of the loop.
                covered = covered || (over && QRect(later->second, over->size()).contains(mid));
            }
            if (covered)
                continue;
            // The centre within the picture, while mid is the same spot on the frame. For a 20 x
            // 14 picture at (332, 30) they are (10, 7) and (342, 37), and the frame's origin is
            // added to find the spot in the grabbed image.
            const QPoint centre(picture->width() / 2, picture->height() / 2);
            EXPECT_EQ(image.pixelColor(origin + entry.second + centre), picture->toImage().pixelColor(centre))
                << "port " << entry.first;
        }
    }
}

} // namespace

namespace {

// The parts of the pattern that the later model families use: the
// alarm-painting form, presets, and the base call for a port without a kind.
ostrel::switchpanel::SwitchPanelSheet alarmPaintingSheet()
{
    using namespace ostrel::switchpanel;
    SwitchPanelSheet s;
    s.frames = {{kAnyVariant, "switch_kt150.png"}};
    // Numbers 1 to 3 are the optical pictures and 4 to 6 the copper ones, each in the order
    // unconnected, alarm, connected. The rules below refer to them by these numbers.
    s.pictures = {
        {1, "19_14_optional_disconnected_positive.png"}, {2, "19_14_optional_alarm_positive.png"},
        {3, "19_14_optional_normal_positive.png"},       {4, "port_electrical_positive_unconnected.png"},
        {5, "port_electrical_positive_alarm.png"},       {6, "port_electrical_positive_connected.png"},
    };
    s.runs = {{PortRun::Single, 1, 4, {10}, px(10), {}, W(6) + px(2), W(6) + px(2)}};
    s.form = SwitchPanelSheet::AlarmPainting;
    // Set on purpose, so the test can show that a marked "multiplex" port is still left alone in
    // this form.
    s.multiplexIsElectrical = true;
    // Port 4 starts each read with picture 1, an optical one, so the copper picture 6 of a report
    // can be told from the preset.
    s.presets = {{4, 1}};
    // The last three numbers are the pictures for unlinked, linked and alarmed, which is not the
    // order of the picture list: copper has 4, 6, 5.
    s.stateRules = {
        {Media::Electrical, 0, kLastPort, Parity::Any, 4, 6, 5},
        {Media::Optical, 0, kLastPort, Parity::Any, 1, 3, 2},
    };
    s.portKinds = true;
    // A mark on a port without a kind goes to the base alone: the port is marked and repainted,
    // but no picture is chosen for it.
    s.unknownPort = SwitchPanelSheet::BaseOnly;
    // Here the two numbers are the pictures for a raised and a cleared mark, used when the mark is
    // set and not during a read.
    s.alarmRules = {
        {Media::Electrical, 0, kLastPort, Parity::Any, 5, 6},
        {Media::Optical, 0, kLastPort, Parity::Any, 2, 3},
    };
    return s;
}
const ostrel::switchpanel::SwitchPanelSheet kAlarmPainting = alarmPaintingSheet();

// A panel made straight from the sheet above, since make() takes the names of existing classes.
// Its behaviour comes from the sheet and CSwitchPanel alone.
class AlarmPaintingPanel : public ostrel::CSwitchPanel
{
public:
    AlarmPaintingPanel()
        : CSwitchPanel(kAlarmPainting, 0, nullptr)
    {
    }
};

TEST_F(SwitchPanelTest, TheAlarmPaintingFormPaintsMarkedPortsAndCountsOnlyExactCopperThere)
{
    answer({{1, "electrical", "down"},
            {2, "optical", "connected"},
            {3, "multiplex", "connected"},
            {4, "electrical", "connected"}});
    AlarmPaintingPanel panel;
    // The qualified call goes past the override in CSwitchPanel and only enters the ports as
    // marked. Any alarm picture seen afterwards must therefore come from the read.
    for (unsigned int port : {1u, 2u, 3u})
        panel.CPanelStatusBase::setPortAlarmState(port, true, false);
    // Unmarked, port 1 would show 4 and port 2 would show 3, so the values expected next prove
    // that the read painted the alarms.
    panel.showPanelStatus();
    EXPECT_EQ(shown(panel, 1), 5);     // alarmed copper, whatever its link
    EXPECT_EQ(shown(panel, 2), 2);     // alarmed optical
    EXPECT_EQ(shown(panel, 3), kNone); // alarmed multiplex: left alone
    EXPECT_EQ(panel.portKind(3), -1);
    EXPECT_EQ(shown(panel, 4), 6); // the preset, then the report
    // A port without a kind reaches the base and repaints.
    EXPECT_GT(paintsDuring(panel, [&] { panel.setPortAlarmState(9, true, false); }), 0);
    EXPECT_TRUE(panel.isPortAlarmed(9));
    EXPECT_EQ(shown(panel, 9), kNone);
    // The preset comes back on every read for a port the device leaves out.
    answer({});
    // Port 4 showed 6 from the earlier report; going back to 1 proves that the preset is applied
    // anew and not only at construction.
    panel.showPanelStatus();
    EXPECT_EQ(shown(panel, 4), 1);
}

} // namespace
