// The switch panels that place their pairs by the reported port order and
// those that draw the logo: positions under either order, the pictures of
// each row, medium and alarm, the optical halves drawn further on, the logo
// renderer's place and ownership, and the chooser's entries.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSvgRenderer>

#include <string>
#include <typeindex>
#include <vector>

#include "PanelHarness.h"
#include "ui/DevicePanelStatus/LogoSwitchPanels.h"
#include "ui/DevicePanelStatus/PortOrderSwitchPanels.h"
#include "ui/DevicePanelStatus/SwitchPanel.h"

namespace {

using ostrel::CPanelStatusBase;
using ostrel::CSwitchPanel;
using ostrel_test::PanelHarness;
using ostrel_test::ScriptedPort;

// Stands in the expectations for a port that shows no picture at all, as opposed to picture 1, 4
// or 7 for a port that is down.
constexpr int kNone = PanelHarness::kNoPicture;

// Fixture that scripts one device reply and then builds a panel on it. The order of the steps
// matters: the port-order panels read while they are constructed, so a reply scripted after make()
// would come too late for their positions.
class OrderLogoPanelTest : public PanelHarness
{
protected:
    // The order string is set before answer(), as the tests that change the order later do too,
    // and the panel is made last. The defaults give a reply without ports and variant 0. The
    // caller owns the panel.
    std::unique_ptr<CPanelStatusBase> built(const char* cls, const std::string& order,
                                            const std::vector<ScriptedPort>& ports = {}, int variant = 0)
    {
        topLeftPort = order;
        answer(ports);
        return make(cls, variant);
    }
};

// Width of a picture by its id. Expected positions are computed from the loaded pictures, so
// replacing a picture by one of another size moves the expectation along with the panel.
int w(const CPanelStatusBase& p, unsigned int id)
{
    return PanelHarness::size(p, id).width();
}
int h(const CPanelStatusBase& p, unsigned int id)
{
    return PanelHarness::size(p, id).height();
}

// ---------------------------------------------------------------- port order

TEST_F(OrderLogoPanelTest, OnlyTheExactPortNO1PutsTheOddPortsOnTheUpperRow)
{
    struct Case
    {
        const char* order;
        bool oddUp;
    };
    // One exact match and four near misses: another number, another case, a trailing space and an
    // empty text. Each near miss must give the reversed order, so the comparison neither trims nor
    // folds case.
    for (const Case& c : {Case{"portNO1", true}, Case{"portNO2", false}, Case{"PORTNO1", false},
                          Case{"portNO1 ", false}, Case{"", false}}) {
        SCOPED_TRACE(c.order);
        auto panel = built("ostrel::CKt114SwitchPanel", c.order);
        // The lower row begins 6 pixels below a picture of this height on the upper row: 31 + h +
        // 6 = h + 37.
        const int lower = h(*panel, 9) + 37;
        EXPECT_EQ(at(*panel, 1), QPoint(189, c.oddUp ? 31 : lower));
        EXPECT_EQ(at(*panel, 2), QPoint(189, c.oddUp ? lower : 31));
        // The flag belongs to CSwitchPanel, while the fixture hands out the base type, hence the
        // cast. It is already set here although showPanelStatus() was not called, because
        // construction did the read.
        EXPECT_EQ(static_cast<CSwitchPanel&>(*panel).portNO1(), c.oddUp);
    }
}

TEST_F(OrderLogoPanelTest, PortOrderPanelsPlaceTheirPairsAndFurtherPorts)
{
    struct Case
    {
        const char* cls;
        unsigned int port;
        // Counts the steps from the first pair, so it is 0 for ports 1 and 2 and 4 for ports 9 and
        // 10.
        int pairs;  // pairs before this one
        // How many of those steps cross a wider gap between groups of ports. They are included in
        // pairs, which is why the formula below subtracts them there.
        int larger; // larger steps before this one
        // x0 and y are the corner of the first upper port. The two extras are the pixels added to
        // the picture width for a normal step and for a larger one.
        int x0, y, stepExtra, largeExtra;
    };
    // Reversed order: even ports on the upper row.
    for (const Case& c : {Case{"ostrel::CKt114SwitchPanel", 4, 1, 0, 189, 31, 4, 20},
                          Case{"ostrel::CKt114SwitchPanel", 10, 4, 1, 189, 31, 4, 20},
                          Case{"ostrel::CKt114SwitchPanel", 16, 7, 1, 189, 31, 4, 20},
                          Case{"ostrel::CKt121SwitchPanel", 24, 11, 2, 189, 31, 4, 20},
                          Case{"ostrel::CKt254SwitchPanel", 2, 0, 0, 351, 19, 2, 9},
                          Case{"ostrel::CKt254SwitchPanel", 12, 5, 1, 351, 19, 2, 9},
                          Case{"ostrel::CKt255SwitchPanel", 24, 11, 2, 264, 19, 2, 9}}) {
        auto panel = built(c.cls, "");
        const int E = w(*panel, 9);
        // Port 10 of CKt114 has four steps, one of them larger: 189 + 4 * E + 3 * 4 + 1 * 20 = 221
        // + 4 * E. Port 24 of CKt255 has eleven, two of them larger: 264 + 11 * E + 9 * 2 + 2 * 9
        // = 300 + 11 * E.
        const int x = c.x0 + c.pairs * E + (c.pairs - c.larger) * c.stepExtra + c.larger * c.largeExtra;
        EXPECT_EQ(at(*panel, c.port), QPoint(x, c.y)) << c.cls << " port " << c.port;
        // The odd partner stands in the same column. Its y is left out because it lies on the
        // lower row, which depends on the picture height and is checked for port 1 of CKt254
        // below.
        EXPECT_EQ(at(*panel, c.port - 1).x(), x) << c.cls << " port " << c.port - 1;
    }
    auto kt114 = built("ostrel::CKt114SwitchPanel", "");
    // Ports 17 and 18 lie outside the paired grid: both stand at y 52, side by side, at fixed
    // points that no picture size enters.
    EXPECT_EQ(at(*kt114, 17), QPoint(397, 52));
    EXPECT_EQ(at(*kt114, 18), QPoint(434, 52));
    auto kt121 = built("ostrel::CKt121SwitchPanel", "portNO1");
    EXPECT_EQ(at(*kt121, 26), QPoint(501 + w(*kt121, 9) + 19, 52));
    auto kt254 = built("ostrel::CKt254SwitchPanel", "");
    // Port 1 is on the lower row under the reversed order, with the same 6 pixel gap as on CKt114:
    // 19 + h + 6 = h + 25.
    EXPECT_EQ(at(*kt254, 1), QPoint(351, h(*kt254, 9) + 25));
    EXPECT_EQ(at(*kt254, 18), QPoint(527 + w(*kt254, 9) + 3, 45));
    auto kt255 = built("ostrel::CKt255SwitchPanel", "");
    EXPECT_EQ(at(*kt255, 25), QPoint(527, 45));
    // The count is taken here because the four panels built above have already read. Only the
    // difference across the CKt253 construction says anything about that class.
    const int before = reads();
    auto kt253 = built("ostrel::CKt253SwitchPanel", "");
    // A single row starting at x 77, so port 8 is seven steps on, each as wide as picture 3 plus 5
    // pixels.
    EXPECT_EQ(at(*kt253, 8), QPoint(77 + 7 * (w(*kt253, 3) + 5), 22));
    EXPECT_EQ(at(*kt253, 10), QPoint(485 + w(*kt253, 6) + 5, 44));
    EXPECT_EQ(reads(), before); // CKt253 places without a read
}

TEST_F(OrderLogoPanelTest, AFailedReadAtConstructionLeavesNoPosition)
{
    // The panels are made directly and not through built(), so that nothing is scripted between
    // failReads() and the construction.
    answer({{1, "electrical", "connected"}});
    failReads();
    for (const char* cls : {"ostrel::CKt114SwitchPanel", "ostrel::CKt121SwitchPanel", "ostrel::CKt254SwitchPanel",
                            "ostrel::CKt255SwitchPanel"}) {
        auto panel = make(cls);
        // Without a reply the order is unknown, and no default order is assumed: the position map
        // stays empty. The frame, picture 0, does not depend on the read and must still be there.
        EXPECT_TRUE(panel->portPositions().empty()) << cls;
        EXPECT_NE(panel->picture(0), nullptr) << cls;
    }
}

// One reported port and the picture it should show, given as a picture id or kNone. Two tests
// share the type.
struct PictureCase
{
    const char* cls;
    const char* order;
    ScriptedPort port;
    int picture;
};

TEST_F(OrderLogoPanelTest, TheRowOfAPictureFollowsTheOrder)
{
    // On the panels with two rows the ids run in threes: 1 to 3 optical, 4 to 6 upper row, 7 to 9
    // lower row, and within each three down, alarm, connected. Port 3 connected is therefore 9
    // under the reversed order and 6 under "portNO1". Multiplex takes the same pictures as
    // electrical here.
    const PictureCase cases[] = {
        // Reversed: odd ports take the lower-row set, port 17 / 25 always the upper one.
        {"ostrel::CKt114SwitchPanel", "", {3, "electrical", "connected"}, 9},
        {"ostrel::CKt114SwitchPanel", "", {4, "electrical", "connected"}, 6},
        {"ostrel::CKt114SwitchPanel", "", {17, "electrical", "connected"}, 6},
        {"ostrel::CKt114SwitchPanel", "", {18, "multiplex", "down"}, 4},
        {"ostrel::CKt114SwitchPanel", "portNO1", {3, "electrical", "connected"}, 6},
        {"ostrel::CKt114SwitchPanel", "portNO1", {4, "electrical", "down"}, 7},
        {"ostrel::CKt114SwitchPanel", "portNO1", {17, "electrical", "down"}, 4},
        {"ostrel::CKt121SwitchPanel", "portNO1", {25, "electrical", "connected"}, 6},
        {"ostrel::CKt121SwitchPanel", "portNO1", {26, "electrical", "connected"}, 9},
        // Placed by the order: under "portNO1" the odd ports are upper, so are their pictures.
        {"ostrel::CKt254SwitchPanel", "", {1, "electrical", "connected"}, 9},
        {"ostrel::CKt254SwitchPanel", "", {18, "electrical", "down"}, 4},
        {"ostrel::CKt254SwitchPanel", "portNO1", {1, "electrical", "connected"}, 6},
        {"ostrel::CKt255SwitchPanel", "portNO1", {26, "electrical", "connected"}, 9},
        // Optical on either row.
        {"ostrel::CKt114SwitchPanel", "", {5, "optical", "connected"}, 3},
        {"ostrel::CKt121SwitchPanel", "portNO1", {6, "optical", "down"}, 1},
        {"ostrel::CKt254SwitchPanel", "", {17, "optical", "connected"}, 3},
        {"ostrel::CKt255SwitchPanel", "portNO1", {2, "optical", "down"}, 1},
        // One row, no kinds.
        {"ostrel::CKt253SwitchPanel", "", {2, "multiplex", "connected"}, 3},
        {"ostrel::CKt253SwitchPanel", "", {9, "optical", "down"}, 4},
        {"ostrel::CKt253SwitchPanel", "", {4, "serial", "connected"}, kNone},
    };
    for (const PictureCase& c : cases) {
        // Each case gets a panel of its own, so no picture set by an earlier case can satisfy a
        // later one. Construction fixes the positions, and the showPanelStatus() call that follows
        // chooses the pictures.
        auto panel = built(c.cls, c.order, {c.port});
        panel->showPanelStatus();
        EXPECT_EQ(shown(*panel, c.port.port), c.picture) << c.cls << " '" << c.order << "' port " << c.port.port;
    }
}

TEST_F(OrderLogoPanelTest, AlarmsTakeThePicturesOfThePortsRowAndKind)
{
    // alarm and clear are the pictures expected after the alarm is raised and after it is lifted.
    struct Case
    {
        const char* cls;
        const char* order;
        ScriptedPort port;
        int alarm, clear;
    };
    // Each port is reported down, yet lifting the alarm leads to 3, 6 or 9, the connected
    // pictures, and not back to the down picture shown before. A port on the upper row goes 4, 5,
    // 6 through the test.
    for (const Case& c : {Case{"ostrel::CKt114SwitchPanel", "", {17, "electrical", "down"}, 5, 6},
                          Case{"ostrel::CKt114SwitchPanel", "", {3, "electrical", "down"}, 8, 9},
                          Case{"ostrel::CKt121SwitchPanel", "portNO1", {4, "electrical", "down"}, 8, 9},
                          Case{"ostrel::CKt121SwitchPanel", "", {25, "electrical", "down"}, 5, 6},
                          Case{"ostrel::CKt121SwitchPanel", "portNO1", {25, "electrical", "down"}, 5, 6},
                          Case{"ostrel::CKt254SwitchPanel", "", {2, "electrical", "down"}, 5, 6},
                          Case{"ostrel::CKt255SwitchPanel", "", {3, "multiplex", "down"}, 8, 9},
                          Case{"ostrel::CKt254SwitchPanel", "", {3, "optical", "down"}, 2, 3},
                          Case{"ostrel::CKt114SwitchPanel", "portNO1", {8, "optical", "down"}, 2, 3}}) {
        SCOPED_TRACE(std::string(c.cls) + " '" + c.order + "' port " + std::to_string(c.port.port));
        auto panel = built(c.cls, c.order, {c.port});
        panel->showPanelStatus();
        const auto p = static_cast<unsigned int>(c.port.port);
        panel->setPortAlarmState(p, true, true);
        EXPECT_EQ(shown(*panel, p), c.alarm);
        // The alarm is also recorded under the port's number, not merely painted.
        EXPECT_EQ(panel->alarmedPorts().count(p), 1u);
        panel->setPortAlarmState(p, false, false);
        EXPECT_EQ(shown(*panel, p), c.clear);
    }
}

TEST_F(OrderLogoPanelTest, APortWithoutAKindOnlyReachesTheBase)
{
    // The kind "serial" has no set of pictures on these panels. One paint and an entry among the
    // alarmed ports show that the call went on to the base, while the port itself still shows
    // nothing.
    for (const char* cls : {"ostrel::CKt114SwitchPanel", "ostrel::CKt254SwitchPanel"}) {
        auto panel = built(cls, "", {{1, "serial", "connected"}});
        panel->showPanelStatus();
        EXPECT_EQ(paintsDuring(*panel, [&] { panel->setPortAlarmState(1, true, false); }), 1) << cls;
        EXPECT_EQ(shown(*panel, 1), kNone) << cls;
        EXPECT_EQ(panel->alarmedPorts().count(1), 1u) << cls;
    }
    // Without kinds the number decides, reported or not.
    auto kt253 = built("ostrel::CKt253SwitchPanel", "");
    // Nothing was reported and showPanelStatus() was not called, yet port 9 gets alarm picture 5
    // from the set 4 to 6. Port 3 falls in the set 1 to 3 and gets 3 when its alarm is lifted.
    kt253->setPortAlarmState(9, true, false);
    EXPECT_EQ(shown(*kt253, 9), 5);
    kt253->setPortAlarmState(3, false, false);
    EXPECT_EQ(shown(*kt253, 3), 3);
}

TEST_F(OrderLogoPanelTest, TheOrderFlagFollowsTheLatestSuccessfulRead)
{
    // The models placed by the order alone keep the order of construction.
    auto kt254 = built("ostrel::CKt254SwitchPanel", "", {{1, "electrical", "connected"}});
    // The reply is scripted again after the order changes, so that the next read carries the new
    // text.
    topLeftPort = "portNO1";
    answer({{1, "electrical", "connected"}});
    kt254->showPanelStatus();
    // Port 1 was placed on the lower row at construction and keeps its lower-row picture 9,
    // although this read reports "portNO1".
    EXPECT_EQ(shown(*kt254, 1), 9);
    // built() sets the order back to empty, so this panel starts reversed again in spite of the
    // change above.
    auto panel = built("ostrel::CKt114SwitchPanel", "", {{3, "electrical", "connected"}});
    auto& sw = static_cast<CSwitchPanel&>(*panel);
    EXPECT_FALSE(sw.portNO1());
    topLeftPort = "portNO1";
    answer({{3, "electrical", "connected"}});
    panel->showPanelStatus();
    EXPECT_TRUE(sw.portNO1());
    // The picture went over to the upper-row set, 9 to 6, because CKt114 chooses it by the current
    // flag. The position was fixed at construction, so picture and place can belong to different
    // rows after such a change.
    EXPECT_EQ(shown(*panel, 3), 6);
    // Positions stay where construction put them.
    EXPECT_EQ(at(*panel, 3).y(), h(*panel, 9) + 37);
    // A failed read keeps the flag and every picture, and paints nothing.
    failReads();
    EXPECT_EQ(paintsDuring(*panel, [&] { panel->showPanelStatus(); }), 0);
    EXPECT_TRUE(sw.portNO1());
    EXPECT_EQ(shown(*panel, 3), 6);
}

// ---------------------------------------------------------------- logo panels

TEST_F(OrderLogoPanelTest, LogoPanelsPlaceScaledPortsAndChooseTheirFrameByVariant)
{
    // where is the port's corner within the frame. The expected points are plain numbers, since
    // these panels do not derive them from the picture sizes at run time in a way that varies by
    // order.
    struct Case
    {
        const char* cls;
        int variant;
        unsigned int port;
        QPoint where;
    };
    for (const Case& c :
         {Case{"ostrel::CKt163SwitchPanel", 1, 2, {166, 24}}, Case{"ostrel::CKt163SwitchPanel", 0, 1, {166, 51}},
          Case{"ostrel::CKt163SwitchPanel", 0, 10, {280, 24}}, Case{"ostrel::CKt163SwitchPanel", 0, 23, {475, 51}},
          Case{"ostrel::CKt163SwitchPanel", 0, 26, {567, 64}}, Case{"ostrel::CKt163SwitchPanel", 0, 27, {511, 51}},
          Case{"ostrel::CKt164SwitchPanel", 3, 8, {282, 20}}, Case{"ostrel::CKt164SwitchPanel", 0, 10, {409, 64}},
          Case{"ostrel::CKt165SwitchPanel", 0, 3, {327, 51}}, Case{"ostrel::CKt165SwitchPanel", 3, 10, {543, 64}},
          Case{"ostrel::CKt166SwitchPanel", 0, 10, {226, 28}}, Case{"ostrel::CKt166SwitchPanel", 0, 27, {454, 51}},
          Case{"ostrel::CKt166SwitchPanel", 0, 32, {571, 61}}, Case{"ostrel::CKt166SwitchPanel", 0, 33, {489, 51}}}) {
        auto panel = built(c.cls, "", {}, c.variant);
        EXPECT_EQ(at(*panel, c.port), c.where) << c.cls << " port " << c.port;
    }
    // Thirteen panels were built and none has read, so the reported order cannot have entered
    // their positions. This has to be checked before anything in the test calls showPanelStatus().
    EXPECT_EQ(reads(), 0);

    // The frames by variant, compared with the resources themselves.
    struct Frame
    {
        const char* cls;
        int variant;
        const char* file;
    };
    // CKt164 is also given 7, a number the chooser's entries below do not use, and still takes the
    // second frame. CKt163 is stricter: it knows 0 and 1, and the last check of this test gives it
    // 2.
    for (const Frame& f : {Frame{"ostrel::CKt163SwitchPanel", 1, "switch_kt154.png"},
                           Frame{"ostrel::CKt163SwitchPanel", 0, "switch_kt163.png"},
                           Frame{"ostrel::CKt164SwitchPanel", 0, "switch_kt164.png"},
                           Frame{"ostrel::CKt164SwitchPanel", 7, "switch_kt161.png"},
                           Frame{"ostrel::CKt165SwitchPanel", 1, "switch_kt162.png"}}) {
        auto panel = make(f.cls, f.variant);
        const QImage expected(QStringLiteral(":/Talora/Ostrel/Images/SwitchDevice/") + QLatin1String(f.file));
        // Stops on a resource that did not load, so that the comparison below is never made
        // against an empty image.
        ASSERT_FALSE(expected.isNull()) << f.file;
        ASSERT_NE(panel->picture(0), nullptr) << f.cls;
        // QImage compares formats as well as pixels, and the way through a QPixmap may change the
        // format, so the panel's image is converted first.
        EXPECT_EQ(panel->picture(0)->toImage().convertToFormat(expected.format()), expected) << f.file;
    }
    // A variant the chooser never passes: no frame.
    EXPECT_EQ(make("ostrel::CKt163SwitchPanel", 2)->picture(0), nullptr);
}

TEST_F(OrderLogoPanelTest, LogoPanelsPaintAlarmedPortsAndLeaveMultiplexAlone)
{
    // On these panels the even ports take the upper-row pictures and the odd ports the lower-row
    // ones: port 2 connected gives 6, port 1 gives 9. A multiplex port has no picture here, unlike
    // on the port-order panels.
    const PictureCase cases[] = {
        {"ostrel::CKt163SwitchPanel", "", {2, "electrical", "connected"}, 6},
        {"ostrel::CKt163SwitchPanel", "", {1, "electrical", "connected"}, 9},
        {"ostrel::CKt164SwitchPanel", "", {4, "electrical", "down"}, 4},
        {"ostrel::CKt165SwitchPanel", "", {3, "multiplex", "connected"}, kNone},
        {"ostrel::CKt165SwitchPanel", "", {9, "optical", "connected"}, 3},
        {"ostrel::CKt166SwitchPanel", "", {7, "electrical", "down"}, 7},
    };
    for (const PictureCase& c : cases) {
        auto panel = built(c.cls, "", {c.port});
        panel->showPanelStatus();
        EXPECT_EQ(shown(*panel, c.port.port), c.picture) << c.cls << " port " << c.port.port;
    }
    // Presets: the optical positions show picture 1 even when nothing is reported.
    auto kt163 = built("ostrel::CKt163SwitchPanel", "");
    // Port 27 has its picture from construction, while 25 and 26 receive theirs from the first
    // showPanelStatus(), even though the reply lists no port.
    EXPECT_EQ(shown(*kt163, 27), 4);
    EXPECT_EQ(shown(*kt163, 25), kNone);
    kt163->showPanelStatus();
    EXPECT_EQ(shown(*kt163, 25), 1);
    EXPECT_EQ(shown(*kt163, 26), 1);

    // Alarm-painting: a marked port keeps showing its alarm picture on reads.
    auto kt164 = built("ostrel::CKt164SwitchPanel", "", {{3, "electrical", "down"}, {2, "electrical", "connected"}});
    kt164->showPanelStatus();
    kt164->setPortAlarmState(3, true, true);
    EXPECT_EQ(shown(*kt164, 3), 8);
    kt164->setPortAlarmState(2, true, false);
    // A plain read would give port 3 its down picture 7 and port 2 its connected picture 6. Both
    // are marked, so they stay at 8 and 5 until the alarm is lifted.
    kt164->showPanelStatus();
    EXPECT_EQ(shown(*kt164, 3), 8);
    EXPECT_EQ(shown(*kt164, 2), 5);
    kt164->setPortAlarmState(3, false, false);
    EXPECT_EQ(shown(*kt164, 3), 9);
}

TEST_F(OrderLogoPanelTest, AnUnknownPortReachesTheBaseOnlyInTheModelsThatSaySo)
{
    struct Case
    {
        const char* cls;
        bool reachesBase;
    };
    // For a kind without pictures, CKt163 and CKt166 hand the alarm on, which paints once and
    // records the port. CKt164 and CKt165 drop it, so alarmedPorts() does not hold it either.
    for (const Case& c : {Case{"ostrel::CKt163SwitchPanel", true}, Case{"ostrel::CKt164SwitchPanel", false},
                          Case{"ostrel::CKt165SwitchPanel", false}, Case{"ostrel::CKt166SwitchPanel", true}}) {
        auto panel = built(c.cls, "", {{3, "multiplex", "connected"}});
        panel->showPanelStatus();
        const int paints = paintsDuring(*panel, [&] { panel->setPortAlarmState(3, true, false); });
        EXPECT_EQ(paints, c.reachesBase ? 1 : 0) << c.cls;
        EXPECT_EQ(panel->alarmedPorts().count(3), c.reachesBase ? 1u : 0u) << c.cls;
        EXPECT_EQ(shown(*panel, 3), kNone) << c.cls;
    }
}

TEST_F(OrderLogoPanelTest, TheOpticalHalvesOfCombinationPortsStandFourPositionsOn)
{
    // Port 26 is reported as optical, so its state is drawn at 26 + 4 = 30 and position 26 keeps
    // its preset. Port 25 is not reported at all, and its two halves show the presets 7 and 1.
    auto panel = built("ostrel::CKt166SwitchPanel", "", {{26, "optical", "connected"}, {5, "electrical", "connected"}});
    panel->showPanelStatus();
    EXPECT_EQ(shown(*panel, 30), 3);
    EXPECT_EQ(shown(*panel, 26), 4); // the preset of the electrical half
    EXPECT_EQ(shown(*panel, 25), 7);
    EXPECT_EQ(shown(*panel, 29), 1);
    EXPECT_EQ(shown(*panel, 5), 9);
    // The caller names the reported number 26. The picture changes at 30, but the alarm is
    // recorded under 26, so code that looks up alarms must not use the drawn position.
    panel->setPortAlarmState(26, true, false);
    EXPECT_EQ(shown(*panel, 30), 2);
    EXPECT_EQ(shown(*panel, 26), 4);
    EXPECT_EQ(panel->alarmedPorts().count(26), 1u);
    EXPECT_EQ(panel->alarmedPorts().count(30), 0u);
    // The next read paints the alarmed optical half again.
    panel->showPanelStatus();
    EXPECT_EQ(shown(*panel, 30), 2);
    panel->setPortAlarmState(26, false, false);
    EXPECT_EQ(shown(*panel, 30), 3);
}

TEST_F(OrderLogoPanelTest, TheLogoIsDrawnOverThePortsAtItsPointAndOwnedOnce)
{
    // An empty reply is enough, because the logo does not depend on any port.
    answer({});
    struct Case
    {
        const char* cls;
        int variant;
        QPoint point;
    };
    for (const Case& c :
         {Case{"ostrel::CKt163SwitchPanel", 0, {5, 15}}, Case{"ostrel::CKt164SwitchPanel", 0, {535, 15}},
          Case{"ostrel::CKt165SwitchPanel", 3, {12, 15}}, Case{"ostrel::CKt166SwitchPanel", 0, {5, 15}}}) {
        SCOPED_TRACE(c.cls);
        auto panel = make(c.cls, c.variant);
        ASSERT_EQ(panel->logos().size(), 1u);
        QSvgRenderer* logo = panel->logos().at(0);
        ASSERT_NE(logo, nullptr);
        EXPECT_TRUE(logo->isValid());
        EXPECT_EQ(panel->logoPoint(), c.point);
        // The renderer lives exactly as long as its panel.
        QPointer<QSvgRenderer> watch(logo);
        panel.reset();
        EXPECT_TRUE(watch.isNull());
    }

    // Drawn into 48 x 7 at the frame origin plus the logo point: the opaque
    // pixels of the logo are found there on the panel.
    auto panel = make("ostrel::CKt164SwitchPanel", 0);
    panel->resize(700, 200);
    const QImage shot = panel->grab().toImage();
    // Read after the resize, so that it belongs to the same panel size as the grabbed image.
    const QPoint origin = panel->frameOrigin();
    // A reference drawing of the logo alone, on a transparent ground, at the size the panel uses.
    QImage logo(48, 7, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image's pixels are read.
        QPainter p(&logo);
        panel->logos().at(0)->render(&p, QRectF(0, 0, 48, 7));
    }
    const QPoint at = origin + QPoint(535, 15);
    // Counts opaque pixels alone: a partly transparent edge pixel is mixed with the ports or frame
    // beneath it and would differ from the reference.
    int matching = 0;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 48; ++x)
            if (qAlpha(logo.pixel(x, y)) == 255 && shot.pixel(at + QPoint(x, y)) == logo.pixel(x, y))
                ++matching;
    EXPECT_GT(matching, 0);
}

TEST_F(OrderLogoPanelTest, EveryPortFitsItsFrameUnderEitherOrder)
{
    struct Built
    {
        const char* cls;
        int variant;
    };
    // Two full reports, one all electrical and one all optical, so that the positions are measured
    // with the pictures of both media.
    std::vector<ScriptedPort> copper, optical;
    for (int port = 0; port <= 40; ++port) {
        copper.push_back({port, "electrical", "connected"});
        optical.push_back({port, "optical", "connected"});
    }
    for (const Built& b : {Built{"ostrel::CKt114SwitchPanel", 0}, Built{"ostrel::CKt121SwitchPanel", 0},
                           Built{"ostrel::CKt254SwitchPanel", 0}, Built{"ostrel::CKt255SwitchPanel", 0},
                           Built{"ostrel::CKt253SwitchPanel", 0}, Built{"ostrel::CKt163SwitchPanel", 0},
                           Built{"ostrel::CKt163SwitchPanel", 1}, Built{"ostrel::CKt164SwitchPanel", 0},
                           Built{"ostrel::CKt164SwitchPanel", 3}, Built{"ostrel::CKt165SwitchPanel", 0},
                           Built{"ostrel::CKt165SwitchPanel", 3}, Built{"ostrel::CKt166SwitchPanel", 0}}) {
        for (const char* order : {"portNO1", ""}) {
            for (const auto* ports : {&copper, &optical}) {
                auto panel = built(b.cls, order, *ports, b.variant);
                panel->showPanelStatus();
                const QRect frame(QPoint(0, 0), size(*panel, 0));
                ASSERT_FALSE(frame.isEmpty()) << b.cls;
                // Ids are taken in sequence until picture() returns null. Id 0 is the frame,
                // checked just above.
                for (unsigned int id = 1; panel->picture(id); ++id)
                    EXPECT_FALSE(panel->picture(id)->isNull()) << b.cls << " picture " << id;
                for (const auto& pos : panel->portPositions()) {
                    const QPixmap* current = panel->currentPicture(pos.first);
                    // A position may have no picture for this report, and then there is nothing to
                    // measure.
                    if (current) {
                        // The whole picture has to lie inside the frame, not just its corner. A
                        // picture replaced by a larger one would fail here first for ports near
                        // the right or lower edge.
                        EXPECT_TRUE(frame.contains(QRect(pos.second, current->size())))
                            << b.cls << " " << b.variant << " port " << pos.first;
                    }
                }
                const QRect logo(panel->logoPoint(), QSize(48, 7));
                if (!panel->logos().empty()) {
                    EXPECT_TRUE(frame.contains(logo)) << b.cls;
                }
            }
        }
    }
}

// ---------------------------------------------------------------- chooser

TEST_F(OrderLogoPanelTest, TheChooserMakesEachClassFromItsModelStrings)
{
    using namespace ostrel;
    // exact tells which of the chooser's two text arguments receives the model. metaName is what
    // the meta-object reports, which need not be the class that type names.
    struct Chosen
    {
        const char* model;
        bool exact;
        std::type_index type;
        int variant;
        const char* metaName;
    };
    // Several models share a class, and the variant tells some of them apart: VK-Kt154 and
    // VK-Kt163 both give CKt163SwitchPanel, with variants 1 and 0. The logo classes report the
    // base's meta name, so only the type check can tell those four from one another.
    const Chosen cases[] = {
        {"VK-Kt114", false, typeid(CKt114SwitchPanel), 0, "ostrel::CKt114SwitchPanel"},
        {"QP-Ts114-E", false, typeid(CKt114SwitchPanel), 0, "ostrel::CKt114SwitchPanel"},
        {"QP-Ts121", false, typeid(CKt121SwitchPanel), 0, "ostrel::CKt121SwitchPanel"},
        {"VK-Kt130", false, typeid(CKt254SwitchPanel), 0, "ostrel::CKt254SwitchPanel"},
        {"VK-Kt131", false, typeid(CKt254SwitchPanel), 0, "ostrel::CKt254SwitchPanel"},
        {"QP-Ts133", false, typeid(CKt255SwitchPanel), 0, "ostrel::CKt255SwitchPanel"},
        {"VK-Kt134", false, typeid(CKt255SwitchPanel), 0, "ostrel::CKt255SwitchPanel"},
        {"VK-Kt128", false, typeid(CKt253SwitchPanel), 0, "ostrel::CKt253SwitchPanel"},
        {"QP-Ts126", false, typeid(CKt253SwitchPanel), 0, "ostrel::CKt253SwitchPanel"},
        {"VK-Kt154", true, typeid(CKt163SwitchPanel), 1, "ostrel::CPanelStatusBase"},
        {"VK-Kt155", true, typeid(CKt163SwitchPanel), 1, "ostrel::CPanelStatusBase"},
        {"VK-Kt163", true, typeid(CKt163SwitchPanel), 0, "ostrel::CPanelStatusBase"},
        {"VK-Kt161", true, typeid(CKt164SwitchPanel), 3, "ostrel::CPanelStatusBase"},
        {"VK-Kt164", true, typeid(CKt164SwitchPanel), 0, "ostrel::CPanelStatusBase"},
        {"VK-Kt162", true, typeid(CKt165SwitchPanel), 3, "ostrel::CPanelStatusBase"},
        {"VK-Kt165", true, typeid(CKt165SwitchPanel), 0, "ostrel::CPanelStatusBase"},
        {"VK-Kt166", true, typeid(CKt166SwitchPanel), 0, "ostrel::CPanelStatusBase"},
    };
    // The reply is scripted before the loop, since the port-order panels read as soon as create()
    // builds them.
    topLeftPort = "portNO1";
    answer({});
    for (const Chosen& c : cases) {
        // The model goes into one argument and the other stays empty, so an entry that listens to
        // the wrong one is not found.
        const PanelModelEntry* entry = CPanelChooser::choose(120, c.exact ? "" : c.model, c.exact ? c.model : "");
        ASSERT_NE(entry, nullptr) << c.model;
        EXPECT_EQ(entry->variant, c.variant) << c.model;
        // create() gets no parent, so the panel is owned here and deleted at the end of each
        // round.
        std::unique_ptr<CPanelStatusBase> panel(CPanelChooser::create(*entry, nullptr));
        ASSERT_TRUE(panel) << c.model;
        const CPanelStatusBase& made = *panel;
        // typeid on a reference to a polymorphic object gives the class actually built, not the
        // declared base.
        EXPECT_EQ(std::type_index(typeid(made)), c.type) << c.model;
        EXPECT_STREQ(panel->metaObject()->className(), c.metaName) << c.model;
        // Only the electrical and optical legends stay.
        panel->show();
        // Looked up after show(), because isVisible() is false for any child of a hidden window
        // and the check would then prove nothing. A panel without this label passes.
        auto* fiber = panel->findChild<QWidget*>(QStringLiteral("fiberOptionalIconLabel"));
        if (fiber) {
            EXPECT_FALSE(fiber->isVisible()) << c.model;
        }
        panel->hide();
    }
}

} // namespace
