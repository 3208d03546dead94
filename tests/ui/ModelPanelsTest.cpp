// The access point, router, bridge and fiber card panels: which picture a
// port shows for each reported state and alarm, where the pictures are
// painted, and which panels refresh themselves.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <set>
#include <string>
#include <vector>

#include "ModelPanelTestSupport.h"
#include "Vantel/LogCapture.h"
#include "Waiting.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui/DevicePanelStatus/ApRouterPanels.h"
#include "ui/PanelChooser.h"

namespace {

using ostrel_test::makePanel;
using ostrel_test::portState;
using ostrel_test::shownPicture;

// What shownPicture returns for a port without a current picture.
constexpr int kNone = -1;

// Shared ground for the panel tests. The work-state reader is a singleton and the panels are made
// without a guid, so a test calls answer first and the panels then read whichever device was
// answered last.
class ModelPanelTest : public ostrel_test::SimulatorTest
{
protected:
    // Files (or replaces) the device that answers these ports and points the
    // work-state reader at it.
    std::string answer(const std::string& ports, const std::string& guid = "{MODEL-PANEL}")
    {
        // With the default guid a second call replaces the reply of the same device, which lets a
        // panel that already exists see a new state on its next read. Kind and model do not matter
        // for the choice of panel, because the tests create panels by class name.
        const std::string loaded = load(ostrel_test::panelProfile(guid, 125, "T1", "T1", ports));
        ostrel::WorkStatusInferface::getInstance()->initMode(loaded, protocol::SwitchCapabilities());
        return loaded;
    }
    // The count runs on when answer replaces the reply, so tests take it before an action and
    // compare the difference.
    int reads(const std::string& guid) const { return count(guid, ostrel_test::kWorkStateLine); }
};

// ---------------------------------------------------------------- access points and routers

struct ApRouterCase
{
    const char* what;
    const char* media;
    // Link, media and internet texts go into the reply unchanged, so differences in case reach the
    // panel as written here.
    const char* link;
    const char* internet;
    int picture; // on port 1 after one read
};

// The texts are compared exactly. An internet text of "connected" wins over media and link, so
// even unlinked copper shows 4. Without it only "electrical" sets a picture: 2 when the link is
// exactly "connected", 1 for other link texts, which is why "Connected" gives 1. The remaining
// combinations set no entry.
const ApRouterCase kApRouterCases[] = {
    {"copper with link", "electrical", "connected", "notConnected", 2},
    {"copper without link", "electrical", "disconnected", "notConnected", 1},
    {"link text in another case", "electrical", "Connected", "notConnected", 1},
    {"media text in another case", "Electrical", "connected", "notConnected", kNone},
    {"copper carrying the internet link", "electrical", "connected", "connected", 4},
    {"copper without link carrying it", "electrical", "disconnected", "connected", 4},
    {"optical carrying the internet link", "optical", "disconnected", "connected", 4},
    {"wireless without it", "wireless", "connected", "notConnected", kNone},
    {"internet text in another case", "optical", "connected", "Connected", kNone},
};

// Runs the nine cases on one access point class and two router classes, which share the same rules
// for a read.
TEST_F(ModelPanelTest, AccessPointAndRouterPicturesFollowLinkAndInternetConnection)
{
    for (const char* cls : {"ostrel::CLp262APPannel", "ostrel::CNx268Pannel", "ostrel::CGy272Router"}) {
        for (const ApRouterCase& c : kApRouterCases) {
            SCOPED_TRACE(std::string(cls) + ": " + c.what);
            answer(portState(1, c.media, c.link, c.internet));
            // Each case needs a new panel. Reads do not clear entries, so a case that expects
            // kNone would otherwise still show the picture of the case before it.
            auto panel = makePanel(cls);
            ASSERT_TRUE(panel);
            EXPECT_EQ(shownPicture(*panel, 1), kNone) << "nothing before the first read";
            panel->showPanelStatus();
            EXPECT_EQ(shownPicture(*panel, 1), c.picture);
        }
    }
}

TEST_F(ModelPanelTest, AnEntryOnlyChangesWithAReadThatSetsIt)
{
    // A later reply whose entry meets no rule keeps the earlier picture; a
    // failed read changes nothing at all.
    const std::string guid = answer(portState(1, "electrical", "connected") + "," + portState(2, "electrical", "x"));
    auto panel = makePanel("ostrel::CLp262APPannel");
    panel->showPanelStatus();
    // Wireless without the internet link meets no rule, and port 2 is missing altogether. A panel
    // that emptied its entries before a read would show kNone for both.
    answer(portState(1, "wireless", "disconnected"));
    panel->showPanelStatus();
    EXPECT_EQ(shownPicture(*panel, 1), 2);
    EXPECT_EQ(shownPicture(*panel, 2), 1) << "a port the reply no longer lists keeps its picture";

    m_sim->failRequest(guid, ostrel_test::kWorkStateLine, 3, 7);
    // A successful read of this reply would turn port 1 to picture 1, so the 2 that remains shows
    // that the failed read left the entry alone.
    answer(portState(1, "electrical", "disconnected"));
    panel->showPanelStatus();
    EXPECT_EQ(shownPicture(*panel, 1), 2);
}

// An access point's alarm call writes the picture directly: 3 when the alarm is set, 2 when it is
// cleared. It does not consult the reported link, so the cleared picture can differ from the real
// state until another read.
TEST_F(ModelPanelTest, AlarmsOnAccessPointsKeepTheLinkedPictureUntilTheRebuild)
{
    const std::string guid = answer(portState(1, "electrical", "disconnected"));
    auto panel = makePanel("ostrel::CLp262APPannel");
    panel->showPanelStatus();
    panel->setPortAlarmState(1, true, false);
    EXPECT_EQ(shownPicture(*panel, 1), 3);
    EXPECT_TRUE(panel->isPortAlarmed(1));

    // Without the alarm this reply would give picture 4, so the alarm ranks even above the
    // internet link.
    answer(portState(1, "electrical", "connected", "connected"));
    panel->showPanelStatus();
    EXPECT_EQ(shownPicture(*panel, 1), 3) << "an alarmed port passes every read by";

    // A read of this reply would give 1. The 2 expected below can therefore only come from the
    // alarm call itself.
    answer(portState(1, "electrical", "disconnected"));
    const int before = reads(guid);
    panel->setPortAlarmState(1, false, false);
    EXPECT_EQ(shownPicture(*panel, 1), 2) << "the linked picture, although the port has no link";
    EXPECT_FALSE(panel->isPortAlarmed(1));
    EXPECT_EQ(reads(guid), before) << "an access point does not read again";

    // A port the model does not have still takes the picture.
    panel->setPortAlarmState(9, true, false);
    // Entries and positions are independent: a port can have a current picture and still be absent
    // from portPositions.
    EXPECT_EQ(shownPicture(*panel, 9), 3);
    EXPECT_EQ(panel->portPositions().count(9), 0u);
}

// A router's alarm call first updates the alarm state and then reads. The read passes alarmed
// ports by, so they keep picture 3, while a port just cleared takes the picture that fits the
// reply.
TEST_F(ModelPanelTest, RoutersReadThePortStatesAgainAfterEveryAlarmCall)
{
    const std::string guid =
        answer(portState(1, "electrical", "disconnected") + "," + portState(2, "electrical", "connected"));
    auto panel = makePanel("ostrel::CNx271Pannel");
    panel->showPanelStatus();
    const int before = reads(guid);

    panel->setPortAlarmState(1, true, false);
    // The read made by this call must also leave port 1 at 3, as its alarm is already recorded.
    panel->setPortAlarmState(2, true, false);
    EXPECT_EQ(reads(guid), before + 2);
    EXPECT_EQ(shownPicture(*panel, 1), 3);
    EXPECT_EQ(shownPicture(*panel, 2), 3);

    // Port 1 is reported without link, so the read that follows replaces the cleared picture with
    // 1. An access point would stay at 2 here.
    panel->setPortAlarmState(1, false, false);
    EXPECT_EQ(shownPicture(*panel, 1), 1) << "the read after clearing shows the real state";
    EXPECT_EQ(shownPicture(*panel, 2), 3);
    EXPECT_EQ(reads(guid), before + 3);
}

// On this class each read ends with port 5 at picture 1, whatever the reply says about it and
// whether or not it is alarmed. Port 5 is thus the exception to the rule that an alarmed port
// keeps picture 3 through a read.
TEST_F(ModelPanelTest, TheFiveByTwoSevenFourRouterShowsPortFiveUnlinkedAfterEveryRead)
{
    // An empty string makes an empty port array: the read succeeds but brings no entry.
    answer("");
    auto panel = makePanel("ostrel::CGy274Router");
    panel->showPanelStatus();
    EXPECT_EQ(shownPicture(*panel, 5), 1) << "also when the reply held no ports";
    EXPECT_EQ(shownPicture(*panel, 1), kNone);

    // Under the rules of the other routers this entry would give picture 4.
    answer(portState(5, "electrical", "connected", "connected"));
    panel->showPanelStatus();
    EXPECT_EQ(shownPicture(*panel, 5), 1);
    // The alarm call's own read takes the alarm picture away again.
    panel->setPortAlarmState(5, true, false);
    EXPECT_TRUE(panel->isPortAlarmed(5));
    EXPECT_EQ(shownPicture(*panel, 5), 1);
    // Port 5 stands left of port 1.
    EXPECT_LT(panel->portPositions().at(5).x(), panel->portPositions().at(1).x());
}

TEST_F(ModelPanelTest, TheFrameOnlyRouterHasNoPortsAndNoUnlinkedPicture)
{
    // The unlinked port 1 selects picture 1, which this class does not have, and the linked port 2
    // selects picture 2, which it does have. Both get their entries although the class places no
    // port.
    answer(portState(1, "electrical", "disconnected") + "," + portState(2, "electrical", "connected"));
    auto panel = makePanel("ostrel::CNm256Pannel");
    ASSERT_NE(panel->picture(0), nullptr);
    EXPECT_EQ(panel->picture(1), nullptr);
    EXPECT_TRUE(panel->portPositions().empty());
    panel->showPanelStatus();
    // Seen from outside, an entry for a missing picture looks like no entry at all: both give a
    // null pointer, so whoever draws must check it first.
    EXPECT_EQ(panel->currentPicture(1), nullptr) << "an unlinked port finds no picture";
    EXPECT_EQ(shownPicture(*panel, 2), 2);
}

// Expected behaviour of one panel class: whether it refreshes itself by timer, and whether an
// alarm call triggers a read.
struct ApRouterClass
{
    const char* name;
    bool timer;
    bool readsAfterAlarm;
};

// Three combinations occur. The access points do neither, some routers only read after alarms, and
// the classes with a timer do both. CNm256Pannel has no timer, unlike the two other CNm classes.
const ApRouterClass kApRouterClasses[] = {
    {"ostrel::CLp261APPannel", false, false}, {"ostrel::CLp262APPannel", false, false},
    {"ostrel::CLp263APPannel", false, false}, {"ostrel::CLp264APPannel", false, false},
    {"ostrel::CLp265APPannel", false, false}, {"ostrel::CLp266APPannel", false, false},
    {"ostrel::CNm267Pannel", true, true},     {"ostrel::CNm250Pannel", true, true},
    {"ostrel::CNm256Pannel", false, true},    {"ostrel::CNx268Pannel", false, true},
    {"ostrel::CNx269Pannel", false, true},    {"ostrel::CNx270Pannel", false, true},
    {"ostrel::CNx271Pannel", false, true},    {"ostrel::CGy272Router", true, true},
    {"ostrel::CGy273Router", true, true},     {"ostrel::CGy274Router", true, true},
    {"ostrel::CGy275Router", true, true},     {"ostrel::CGy276Router", true, true},
    {"ostrel::CGy277Router", true, true},
};

TEST_F(ModelPanelTest, WhichPanelsRefreshThemselvesAndReadAfterAlarms)
{
    const std::string guid = answer(portState(1, "electrical", "connected"));
    for (const ApRouterClass& c : kApRouterClasses) {
        SCOPED_TRACE(c.name);
        auto panel = makePanel(c.name);
        ASSERT_TRUE(panel);
        QTimer* timer = ostrel_test::refreshTimerOf(panel.get());
        EXPECT_EQ(timer != nullptr, c.timer);
        if (timer) {
            EXPECT_TRUE(timer->isActive()) << "it runs from construction";
            EXPECT_EQ(timer->interval(), 10000);
        }
        EXPECT_EQ(panel->findChildren<QTimer*>().isEmpty(), !c.timer);
        // The optical and fiber legends are hidden, the internet one shows.
        EXPECT_TRUE(ostrel_test::child<QWidget>(panel.get(), "optionalTextLabel")->isHidden());
        EXPECT_TRUE(ostrel_test::child<QWidget>(panel.get(), "fiberOptionalTextLabel")->isHidden());
        EXPECT_FALSE(ostrel_test::child<QWidget>(panel.get(), "label_4")->isHidden());

        const int before = reads(guid);
        panel->setPortAlarmState(1, true, false);
        EXPECT_EQ(reads(guid) - before, c.readsAfterAlarm ? 1 : 0);
    }
}

// The timer runs from construction until the panel is first hidden. Showing the panel again does
// not restart it, so from then on the port states are read only when something calls for it, such
// as an alarm.
TEST_F(ModelPanelTest, ATimerPanelStopsForGoodOnItsFirstHide)
{
    const std::string guid = answer(portState(1, "electrical", "connected"));
    QWidget page;
    // The page is the parent and deletes the panel. A parent is needed here because the panel has
    // to be shown and hidden along with its page.
    auto* panel = new ostrel::CGy273Router(&page);
    page.show();
    QApplication::processEvents();
    QTimer* timer = panel->refreshTimer();

    // Every tick reads the port states.
    timer->setInterval(5);
    // With the interval cut to 5 ms, two ticks arrive within the wait. The comparison is "at
    // least", as more than one tick may pass between two checks.
    const int before = reads(guid);
    EXPECT_TRUE(ostrel_test::waitUntil([&] { return reads(guid) >= before + 2; }, "two ticks that read"));

    // The panel gets its hide event as a child of the visible page, which is why the page was
    // shown and its events processed beforehand.
    page.hide();
    EXPECT_FALSE(timer->isActive());
    page.show();
    QApplication::processEvents();
    EXPECT_FALSE(timer->isActive()) << "nothing starts it again";
    // Alarm calls still read.
    const int hidden = reads(guid);
    panel->setPortAlarmState(2, true, false);
    EXPECT_EQ(reads(guid), hidden + 1);
}

// ---------------------------------------------------------------- bridges and the management card

struct BridgeCase
{
    const char* what;
    const char* media;
    const char* link;
    int picture;
};

// Link texts are neither trimmed nor folded in case: "connected " with a trailing blank and
// "Connected" both count as no link and give 1. Media other than "electrical" set no entry, even
// with a link.
const BridgeCase kBridgeCases[] = {
    {"copper with link", "electrical", "connected", 2},
    {"copper without link", "electrical", "disconnected", 1},
    {"capital first letter", "electrical", "Connected", 1},
    {"trailing blank", "electrical", "connected ", 1},
    {"empty link text", "electrical", "", 1},
    {"optical", "optical", "connected", kNone},
    {"wireless", "wireless", "connected", kNone},
    {"multiplex", "multiplex", "connected", kNone},
};

TEST_F(ModelPanelTest, BridgePicturesComeFromCopperPortsOnly)
{
    for (const char* cls : {"ostrel::CSiteBridgePanelStatus", "ostrel::CMutliPortBridgePanelStatus",
                            "ostrel::CLowEnd1KMOutDoorBridgePannel", "ostrel::CFiberNetMgCardPanelStatus"}) {
        for (const BridgeCase& c : kBridgeCases) {
            SCOPED_TRACE(std::string(cls) + ": " + c.what);
            // The internet text is "connected" throughout. An access point or router would show 4
            // for it, while these classes still choose between 1, 2 and nothing.
            answer(portState(1, c.media, c.link, "connected"));
            auto panel = makePanel(cls);
            ASSERT_TRUE(panel);
            panel->showPanelStatus();
            EXPECT_EQ(shownPicture(*panel, 1), c.picture);
        }
    }
}

// Port 1 passes through the pictures 1, 3, 3, 2 and 1: read without link, alarmed, read while
// alarmed, cleared, read again. Clearing writes 2 without a read, as on an access point, so only
// the last read brings back the reported state.
TEST_F(ModelPanelTest, BridgeAlarmsHoldThroughReadsAndClearToTheLinkedPicture)
{
    const std::string guid =
        answer(portState(1, "electrical", "disconnected") + "," + portState(2, "electrical", "connected"));
    auto panel = makePanel("ostrel::CThreePortElevatorBridgePanelStatus");
    panel->showPanelStatus();
    const int before = reads(guid);
    // The third argument is true only in this call; the picture is the same 3 that the other tests
    // get with false.
    panel->setPortAlarmState(1, true, true);
    EXPECT_EQ(shownPicture(*panel, 1), 3);
    // For a port without an alarm this reply would give picture 2.
    answer(portState(1, "electrical", "connected"));
    panel->showPanelStatus();
    EXPECT_EQ(shownPicture(*panel, 1), 3);
    answer(portState(1, "electrical", "disconnected"));
    panel->setPortAlarmState(1, false, false);
    EXPECT_EQ(shownPicture(*panel, 1), 2) << "until the next read, whatever the link";
    // The single read counted here is the showPanelStatus call made during the alarm.
    EXPECT_EQ(reads(guid), before + 1) << "alarm calls read nothing";
    panel->showPanelStatus();
    EXPECT_EQ(shownPicture(*panel, 1), 1);
    EXPECT_EQ(shownPicture(*panel, 2), 2) << "a port the replies no longer list keeps its picture";

    // A port beyond the model's three enters the set and is never drawn.
    panel->setPortAlarmState(9, true, false);
    EXPECT_TRUE(panel->isPortAlarmed(9));
    EXPECT_EQ(panel->portPositions().count(9), 0u);
}

TEST_F(ModelPanelTest, OnlyTheLowEndOutdoorBridgeLogsAFailedRead)
{
    const std::string guid = answer(portState(1, "electrical", "connected"));
    // Set once before the loop and not removed, so the read of each of the three panels fails. The
    // two codes come back in the log text as "17-99".
    m_sim->failRequest(guid, ostrel_test::kWorkStateLine, 17, 99);
    for (const char* cls : {"ostrel::CLowEnd1KMOutDoorBridgePannel", "ostrel::CSinglePortElevatorBridgePanelStatus",
                            "ostrel::CFiberNetMgCardPanelStatus"}) {
        SCOPED_TRACE(cls);
        auto panel = makePanel(cls);
        // Started after the panel is built, so that only records from the read are collected.
        Vantel::details::CLogCapture log;
        panel->showPanelStatus();
        EXPECT_EQ(shownPicture(*panel, 1), kNone);
        std::vector<Vantel::details::LogRecord> mine;
        // Keeps the records written by the panel sources alone; a message that another layer logs
        // about the same failed request would otherwise spoil the counts below.
        for (const Vantel::details::LogRecord& r : log.records())
            if (r.file.find("ui/DevicePanelStatus/") != std::string::npos)
                mine.push_back(r);
        if (std::string(cls) == "ostrel::CLowEnd1KMOutDoorBridgePannel") {
            ASSERT_EQ(mine.size(), 1u);
            EXPECT_EQ(mine[0].level, Vantel::details::LogLevel::Error);
            EXPECT_EQ(mine[0].message, "call getSwitchesWorkState failed:Error code is 17-99.");
            EXPECT_NE(mine[0].file.find("ui/DevicePanelStatus/LowEnd1KMOutDoorBridgePannel"), std::string::npos);
            EXPECT_NE(mine[0].function.find("showPanelStatus"), std::string::npos);
        } else {
            EXPECT_TRUE(mine.empty());
        }
    }
}

// ---------------------------------------------------------------- the receiving card and the sending unit

TEST_F(ModelPanelTest, FiberCardsPickReadPicturesByMediaAndAlarmPicturesByPort)
{
    // Two rules meet in these classes. A read chooses by media: copper gives 1 or 2, optical 4 or
    // 5, wireless nothing. An alarm call chooses by port number: port 1 gets 3 and, when cleared,
    // 2; port 2 gets 6 and, when cleared, 5.
    for (const char* cls : {"ostrel::CFiberReceiveCardPanelStatus", "ostrel::CFiberSendMachinePanelStatus"}) {
        SCOPED_TRACE(cls);
        const std::string guid =
            answer(portState(1, "electrical", "connected") + "," + portState(2, "optical", "disconnected") + "," +
                   portState(3, "optical", "connected") + "," + portState(4, "wireless", "connected"));
        auto panel = makePanel(cls);
        panel->showPanelStatus();
        EXPECT_EQ(shownPicture(*panel, 1), 2);
        EXPECT_EQ(shownPicture(*panel, 2), 4);
        EXPECT_EQ(shownPicture(*panel, 3), 5) << "an entry, but no position";
        EXPECT_EQ(shownPicture(*panel, 4), kNone);

        // The reported media decides a read: an optical port 1 ...
        answer(portState(1, "optical", "connected") + "," + portState(2, "electrical", "disconnected"));
        panel->showPanelStatus();
        EXPECT_EQ(shownPicture(*panel, 1), 5);
        EXPECT_EQ(shownPicture(*panel, 2), 1);
        // ... the port number an alarm.
        const int before = reads(guid);
        // The last reply had the media swapped, port 1 optical and port 2 copper, yet the alarm
        // pictures follow the port numbers.
        panel->setPortAlarmState(1, true, false);
        panel->setPortAlarmState(2, true, false);
        EXPECT_EQ(shownPicture(*panel, 1), 3);
        EXPECT_EQ(shownPicture(*panel, 2), 6);
        answer(portState(2, "optical", "connected"));
        panel->showPanelStatus();
        EXPECT_EQ(shownPicture(*panel, 2), 6) << "the alarm holds through the read";
        panel->setPortAlarmState(2, false, false);
        panel->setPortAlarmState(1, false, false);
        EXPECT_EQ(shownPicture(*panel, 2), 5);
        // Port 1 was last reported as optical and showed 5, but clearing its alarm gives the
        // linked copper picture, because the choice goes by port number.
        EXPECT_EQ(shownPicture(*panel, 1), 2);
        // Other ports only enter the set.
        panel->setPortAlarmState(3, true, false);
        EXPECT_TRUE(panel->isPortAlarmed(3));
        // The 5 dates from the first read: the later replies did not list port 3, and the alarm
        // call leaves its entry untouched.
        EXPECT_EQ(shownPicture(*panel, 3), 5);
        // Five alarm calls and one showPanelStatus lie between the two counts, so the alarm calls
        // read nothing.
        EXPECT_EQ(reads(guid), before + 1);
        // The fiber legend stays, the optical one goes.
        EXPECT_FALSE(ostrel_test::child<QWidget>(panel.get(), "fiberOptionalTextLabel")->isHidden());
        EXPECT_TRUE(ostrel_test::child<QWidget>(panel.get(), "optionalTextLabel")->isHidden());
    }
}

// ---------------------------------------------------------------- positions and painting

// Every model class of the table, once.
std::vector<std::string> modelClasses()
{
    std::size_t count = 0;
    const ostrel::PanelModelEntry* table = ostrel::CPanelChooser::modelTable(count);
    std::vector<std::string> names;
    // Several rows of the table may name the same class. The insert into the set comes last in the
    // condition, so a class is marked as seen only by a row that passes the other checks; the
    // vector keeps the order of the table.
    std::set<std::string> seen;
    // The switch model panels (kind 120) are tested in SwitchPanelsTest.cpp.
    for (std::size_t i = 0; i < count; ++i)
        if (table[i].kind != 120 && ostrel::CPanelChooser::registry().find(table[i].className) &&
            seen.insert(table[i].className).second)
            names.push_back(table[i].className);
    return names;
}

// Compares the painted panel with what the class reports about itself: the frame must lie within
// the drawing area, each port picture within the frame, and the pixel at the centre of each
// picture must appear in the grabbed image.
TEST_F(ModelPanelTest, EveryPortIsPaintedWhereItsClassPlacesItInsideTheFrame)
{
    // Five linked copper ports give each positioned port a picture. A class that places a port
    // above 5 would fail at the null check below until this range is extended.
    std::string ports;
    for (int port = 1; port <= 5; ++port)
        ports += (port > 1 ? "," : "") + portState(port, "electrical", "connected");
    const std::vector<std::string> classes = modelClasses();
    // Also keeps the loop from passing with nothing to check. Adding a class to the table or
    // removing one changes this number.
    ASSERT_EQ(classes.size(), 36u);
    for (const std::string& cls : classes) {
        SCOPED_TRACE(cls);
        // These two classes have an optical port 2, so it is reported as optical to get the
        // picture that belongs at that place.
        const bool card =
            cls == "ostrel::CFiberReceiveCardPanelStatus" || cls == "ostrel::CFiberSendMachinePanelStatus";
        answer(card ? portState(1, "electrical", "connected") + "," + portState(2, "optical", "connected") : ports);
        auto panel = makePanel(cls);
        panel->showPanelStatus();
        panel->resize(1100, 242);
        panel->show();
        // The layout has to settle before the image is grabbed and before the frame's geometry and
        // origin are read.
        QApplication::processEvents();
        const QImage image = panel->grab().toImage();
        const QPixmap* frame = panel->picture(0);
        ASSERT_TRUE(frame && !frame->isNull());
        // The origin is given in panel coordinates, the port positions relative to the frame's top
        // left corner. A port picture therefore starts at origin plus position in the grabbed
        // image.
        const QPoint origin = panel->frameOrigin();
        EXPECT_TRUE(panel->panelFrame()->geometry().contains(QRect(origin, frame->size())))
            << "the frame fits the drawing area";
        for (const auto& entry : panel->portPositions()) {
            const QPixmap* picture = panel->currentPicture(entry.first);
            ASSERT_NE(picture, nullptr) << "port " << entry.first;
            ASSERT_FALSE(picture->isNull()) << "port " << entry.first;
            EXPECT_TRUE(QRect(QPoint(0, 0), frame->size()).contains(QRect(entry.second, picture->size())))
                << "port " << entry.first << " at " << entry.second.x() << "," << entry.second.y();
            // One pixel stands for the whole picture. The comparison holds for pictures that are
            // opaque at the centre, since a translucent pixel would blend with the frame beneath
            // it.
            const QPoint centre(picture->width() / 2, picture->height() / 2);
            EXPECT_EQ(image.pixelColor(origin + entry.second + centre), picture->toImage().pixelColor(centre))
                << "port " << entry.first;
        }
    }
}

TEST_F(ModelPanelTest, PositionsThatDependOnThePictureWidth)
{
    // For a port without a position, at throws and so fails the test instead of yielding a default
    // point.
    auto at = [](const ostrel::CPanelStatusBase& panel, unsigned int port) { return panel.portPositions().at(port); };
    {
        // Ports 3, 2, 1 leftwards from port 3's right edge at 278, gaps of 8; port 4 apart.
        auto panel = makePanel("ostrel::CNx269Pannel");
        // The width is taken from the loaded picture, so the checks hold for any image size. With
        // a width of 60, port 3 would start at 218, port 2 at 150 and port 1 at 82.
        const int w = panel->picture(2)->width();
        ASSERT_GT(w, 0);
        EXPECT_EQ(at(*panel, 3).x() + w, 278);
        EXPECT_EQ(at(*panel, 3).x() - (at(*panel, 2).x() + w), 8);
        EXPECT_EQ(at(*panel, 2).x() - (at(*panel, 1).x() + w), 8);
        EXPECT_EQ(at(*panel, 4), QPoint(360, 14));
    }
    {
        // Numbered from right to left, port 5 leftmost at 200, gaps of 10.
        auto panel = makePanel("ostrel::CGy276Router");
        const int w = panel->picture(2)->width();
        // With a width of 60, ports 5 to 1 would start at 200, 270, 340, 410 and 480.
        EXPECT_EQ(at(*panel, 5), QPoint(200, 28));
        for (unsigned int port = 1; port < 5; ++port)
            EXPECT_EQ(at(*panel, port).x(), at(*panel, port + 1).x() + w + 10);
    }
    {
        // Scaled port pictures: x = 136, 213, 290, 367 whatever the file's size.
        auto panel = makePanel("ostrel::CMutliPortBridgePanelStatus");
        // With the width fixed at 63 and gaps of 14, each port starts 77 to the right of the one
        // before.
        EXPECT_EQ(panel->picture(2)->size(), QSize(63, 52));
        EXPECT_EQ(panel->picture(1)->size(), QSize(63, 52));
        const std::vector<QPoint> expected = {{136, 25}, {213, 25}, {290, 25}, {367, 25}};
        for (unsigned int port = 1; port <= 4; ++port)
            EXPECT_EQ(at(*panel, port), expected[port - 1]);
    }
    {
        auto panel = makePanel("ostrel::CThreePortElevatorBridgePanelStatus");
        // The gaps are uneven: 12 between ports 1 and 2, and 3 between ports 2 and 3. With a width
        // of 60 the ports would start at 151, 223 and 286.
        const int w = panel->picture(2)->width();
        EXPECT_EQ(at(*panel, 1), QPoint(151, 49));
        EXPECT_EQ(at(*panel, 2), QPoint(w + 163, 49));
        EXPECT_EQ(at(*panel, 3), QPoint(2 * w + 166, 49));
    }
    {
        // The sending unit's optical port stands left of its electrical one.
        auto panel = makePanel("ostrel::CFiberSendMachinePanelStatus");
        EXPECT_EQ(at(*panel, 1), QPoint(475, 34));
        EXPECT_EQ(at(*panel, 2), QPoint(87, 36));
    }
}

} // namespace
