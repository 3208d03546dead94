// The device page's logical road: which reported layouts become panels,
// how they are matched with the slot list, labelled, ordered and aligned,
// and what a refresh does while a panel waits for its port states.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

#include "ModelPanelTestSupport.h"
#include "SimulatorTest.h"
#include "Waiting.h"
#include "Widgets.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui/DevicePanelStatus/SwitchLogicalPanel.h"
#include "ui/DeviceStatusWidget.h"

namespace {

using ostrel::CDeviceStatusWidget;
using ostrel::CSwitchLogicalPanel;

const char* const kSlotListLine = "GET /VEXNA/Transfers/Switches/slotInfo?format=json\r\n";
// Stops after the path, while the line above runs to the line end; the counts below therefore rely
// on a request being matched by this part of it.
const char* const kWorkStateLine = "GET /VEXNA/Transfers/Switches/workState";

// One reported panel layout. The slot and group together are what ties it to an entry of the slot
// list.
struct Layout
{
    int slot;
    int group;
    int rows; // 0: a layout without rows
};

// One entry of the slot list. Only boardType may be null; the other strings are appended as they
// are, so they need at least "".
struct Slot
{
    int slot;
    int group;
    const char* state;
    const char* info;
    const char* remark;
    const char* role;
    const char* boardType;
};

// Writes two ports per row, alternating up and down. Port numbers are slot * 100 + group * 10 +
// position: slot 1, group 2 with two rows gives 121 to 124, labelled 1 to 4. They stay distinct
// between groups up to five rows, where group 1 ends at 120 and group 2 begins at 121.
std::string layoutJson(const Layout& l)
{
    std::string elements;
    for (int i = 0; l.rows > 0 && i < 2 * l.rows; ++i) {
        const int no = l.slot * 100 + l.group * 10 + i + 1;
        elements += std::string(elements.empty() ? "" : ",") + R"({"type":"port","mediaType":"electrical","portNo":)" +
                    std::to_string(no) + R"(,"label":")" + std::to_string(i + 1) + R"(","direction":")" +
                    (i % 2 ? "down" : "up") + "\"}";
    }
    return "{\"slotNo\":" + std::to_string(l.slot) + ",\"groupNo\":" + std::to_string(l.group) +
           ",\"rowNum\":" + std::to_string(l.rows) + ",\"colNum\":2,\"elements\":[" + elements + "],\"portInset\":4}";
}

std::string slotJson(const Slot& s)
{
    return "{\"slotNo\":" + std::to_string(s.slot) + ",\"groupNo\":" + std::to_string(s.group) + ",\"state\":\"" +
           s.state + "\",\"info\":\"" + s.info + "\",\"remark\":\"" + s.remark + "\",\"role\":\"" + s.role +
           "\",\"boardType\":\"" + (s.boardType ? s.boardType : "") + "\"}";
}

class LogicalRoadTest : public ostrel_test::SimulatorTest
{
protected:
    // Loads a device that reports these layouts and slots in the order given, which matters
    // because the first layout yields the main panel. The port states are empty: the tests look at
    // whether and when they are read, not at their content.
    std::string chassis(const std::vector<Layout>& layouts, const std::vector<Slot>& slotList)
    {
        std::string panels;
        for (const Layout& l : layouts)
            panels += (panels.empty() ? "" : ",") + layoutJson(l);
        std::string list;
        for (const Slot& s : slotList)
            list += (list.empty() ? "" : ",") + slotJson(s);
        return load(ostrel_test::Profile("{ROAD-" + std::to_string(++m_devices) + "}", 120, 0,
                                         "\"panelStatus\":{\"panelList\":[" + panels +
                                             "]},\"slotInfo\":{\"slotInfos\":[" + list +
                                             "]},\"workState\":{\"portStates\":[],\"topLeftPort\":\"\"}"));
    }

    static void setUpPage(CDeviceStatusWidget& page, const std::string& guid)
    {
        protocol::SwitchCapabilities caps;
        caps.bIsSupportPanelStatus = true;
        page.setDeviceCapbility(caps);
        page.setDeviceBasicInfo(ostrel_test::makeDevice(guid, 120, 0));
    }

    // The host's call returns before the logical panels are drawn: they
    // follow from the event loop.
    static void showPage(CDeviceStatusWidget& page, const std::string& guid)
    {
        setUpPage(page, guid);
        showAgain(page);
    }
    static void showAgain(CDeviceStatusWidget& page)
    {
        page.showStatusPublic();
        ostrel_test::waitUntil([&] { return !page.isLogicalPanelsQueued() && !page.isWaitingForLogicalPanels(); },
                               "the logical panels");
    }

    // Lists the panels from top to bottom. A layout item that is no panel comes out as null
    // instead of being skipped, so it still counts in the size; a page without a panel layout
    // gives an empty list.
    static std::vector<CSwitchLogicalPanel*> panelsOf(CDeviceStatusWidget& page)
    {
        std::vector<CSwitchLogicalPanel*> panels;
        for (int i = 0; page.panelLayout() && i < page.panelLayout()->count(); ++i)
            panels.push_back(qobject_cast<CSwitchLogicalPanel*>(page.panelLayout()->itemAt(i)->widget()));
        return panels;
    }

    // isHidden() tells whether the widget itself was hidden, even on a page that is not on screen,
    // where isVisible() would be false for every child.
    static bool legendsShown(CSwitchLogicalPanel* panel) { return !panel->findChild<QWidget*>("label_2")->isHidden(); }
    static bool titleRowShown(CSwitchLogicalPanel* panel)
    {
        return !panel->findChild<QWidget*>("titleWidget")->isHidden();
    }

    // Reads the height limit that the page gives the frame, not the current height, which may lag
    // until a layout pass. A missing frame fails here and returns -1, so the test goes on without
    // a crash.
    static int frameHeight(CDeviceStatusWidget& page, const char* name)
    {
        QFrame* frame = page.findChild<QFrame*>(name);
        EXPECT_NE(frame, nullptr) << name;
        return frame ? frame->maximumHeight() : -1;
    }

    int m_devices = 0;
};

TEST_F(LogicalRoadTest, StackMembersAreLabelledAndTheMasterGoesOnTop)
{
    const std::string guid = chassis(
        {{1, 1, 2}, {1, 2, 2}}, {{1, 1, "on", "24GE", "", "", nullptr}, {1, 2, "on", "24GE", "", "master", nullptr}});
    CDeviceStatusWidget page;
    showPage(page, guid);

    const auto panels = panelsOf(page);
    ASSERT_EQ(panels.size(), 2u);
    ASSERT_TRUE(panels[0] && panels[1]);
    // The master was placed above the member shown before it.
    EXPECT_EQ(panels[0]->slotTitle(), QStringLiteral("Online 2-Unit:1 Type:24GE "));
    EXPECT_EQ(panels[1]->slotTitle(), QStringLiteral("Online 1-Slot:1 Type:24GE "));
    EXPECT_EQ(page.mainPanel(), panels[1]) << "the main panel is the first one made";
    // The legends go with the top panel; both keep their title rows.
    EXPECT_TRUE(legendsShown(panels[0]));
    EXPECT_FALSE(legendsShown(panels[1]));
    EXPECT_TRUE(titleRowShown(panels[0]));
    EXPECT_TRUE(titleRowShown(panels[1]));
    EXPECT_TRUE(panels[0]->isStackMode());
    EXPECT_FALSE(panels[1]->isStackMode()) << "only an entry with a role puts its panel in stack mode";
    EXPECT_FALSE(panels[1]->isLeftAligned()) << "different members are no neighbours";
    // Ten, and each panel with its gap.
    EXPECT_EQ(frameHeight(page, "m_pPanelFrame"), 10 + panels[0]->height() + 5 + panels[1]->height() + 5);
    EXPECT_EQ(frameHeight(page, "m_pPanelFrameTemp"), frameHeight(page, "m_pPanelFrame"));
    EXPECT_EQ(count(guid, kWorkStateLine), 2) << "one read per panel";

    // A rebuild replaces every panel and leaves none behind.
    showAgain(page);
    EXPECT_EQ(panelsOf(page).size(), 2u);
    EXPECT_EQ(page.findChildren<CSwitchLogicalPanel*>().size(), 2);
}

TEST_F(LogicalRoadTest, ChassisSlotsAreMatchedByTheirStateAndMissingOnesDropped)
{
    // The list holds all the ways a layout can fare: slot 5 lacks an entry, slot 6 has an entry
    // but no rows, and slots 1 to 4 each report a different state.
    const std::string guid = chassis({{5, 0, 2}, {1, 0, 2}, {2, 0, 2}, {3, 0, 2}, {4, 0, 2}, {6, 0, 0}},
                                     {{1, 0, "on", "8GE", "uplink", "master", "mainBoard"},
                                      {2, 0, "off", "", "", "", nullptr},
                                      {3, 0, "conflict", "", "", "", nullptr},
                                      {4, 0, "suspend", "", "", "", nullptr},
                                      {6, 0, "on", "", "", "", nullptr}});
    CDeviceStatusWidget page;
    showPage(page, guid);

    // Slot 5 has no entry and slot 6 no rows: four panels remain.
    const auto panels = panelsOf(page);
    ASSERT_EQ(panels.size(), 4u);
    EXPECT_EQ(page.findChildren<CSwitchLogicalPanel*>().size(), 4);
    // The first panel made (slot 5's) was the main panel and is gone.
    EXPECT_EQ(page.mainPanel(), nullptr);

    // Group 0 puts no number before the word Unit. The two spaces before Remark belong to the
    // title: the type part ends with one, and the remark brings its own.
    EXPECT_EQ(panels[0]->slotTitle(), QStringLiteral("Online Unit:1 Type:8GE  Remark:uplink"));
    EXPECT_TRUE(legendsShown(panels[0])) << "the master shows the legends";
    // The offline board takes its room but gets no drawing and no title.
    EXPECT_TRUE(panels[1]->canvas().isNull());
    EXPECT_EQ(panels[1]->slotTitle(), QString());
    // Conflicting and suspended boards are drawn and read like online ones, so slots 1, 3 and 4
    // make up the three reads counted below. An empty info leaves the Type part out of the title.
    EXPECT_EQ(panels[2]->slotTitle(), QStringLiteral("Conflict Slot:3 "));
    EXPECT_EQ(panels[3]->slotTitle(), QStringLiteral("Suspended Slot:4 "));
    EXPECT_FALSE(legendsShown(panels[2])) << "not the first panel of the page";
    // Sums all four panels, the undrawn offline one included: 10, the four heights and four gaps
    // of 5.
    int height = 10;
    for (CSwitchLogicalPanel* panel : panels)
        height += panel->height() + 5;
    EXPECT_EQ(frameHeight(page, "m_pPanelFrame"), height);
    // One read per drawn panel: the offline and the dropped ones read nothing.
    EXPECT_EQ(count(guid, kWorkStateLine), 3);
}

TEST_F(LogicalRoadTest, LayoutsOfTheSameSlotAreAlignedAndShowOneTitleRow)
{
    // The first two layouts share slot 1 and group 0, so a single entry of the slot list serves
    // both.
    const std::string guid = chassis({{1, 0, 2}, {1, 0, 2}, {2, 0, 2}},
                                     {{1, 0, "on", "", "", "", "mainBoard"}, {2, 0, "on", "", "", "", nullptr}});
    CDeviceStatusWidget page;
    showPage(page, guid);
    const auto panels = panelsOf(page);
    ASSERT_EQ(panels.size(), 3u);
    // Both panels of the pair are aligned, not just the second one.
    EXPECT_TRUE(panels[0]->isLeftAligned());
    EXPECT_TRUE(panels[1]->isLeftAligned());
    EXPECT_FALSE(panels[2]->isLeftAligned());
    EXPECT_TRUE(titleRowShown(panels[0]));
    EXPECT_FALSE(titleRowShown(panels[1])) << "its slot is shown already";
    EXPECT_TRUE(titleRowShown(panels[2]));
    // The board type alone does not bring stack mode; this entry is a mainBoard with an empty
    // role.
    EXPECT_FALSE(panels[0]->isStackMode());
}

TEST_F(LogicalRoadTest, WithoutASlotListEveryLayoutIsShownOnline)
{
    const std::string guid = chassis({{1, 1, 2}, {1, 2, 1}}, {});
    // Must be set before the page is shown. A list that was read drops the layouts it does not
    // name, as with slot 5 above; after a failed query there is nothing to match against, and both
    // layouts stay.
    m_sim->failRequest(guid, kSlotListLine, 3, 7);
    CDeviceStatusWidget page;
    showPage(page, guid);
    const auto panels = panelsOf(page);
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0]->slotTitle(), QStringLiteral("Online 1-Slot:1 "));
    EXPECT_EQ(panels[1]->slotTitle(), QStringLiteral("Online 2-Slot:1 "));
    EXPECT_EQ(page.mainPanel(), panels[0]);
    EXPECT_TRUE(legendsShown(panels[0]));
    EXPECT_FALSE(legendsShown(panels[1]));
    EXPECT_FALSE(panels[0]->isStackMode());
}

TEST_F(LogicalRoadTest, LayoutsWithoutRowsLeaveNoPanelBehind)
{
    // Slot 1 has an entry and slot 2 has none, yet both go, since neither has rows. As layouts
    // were reported all the same, the page stays empty and does not turn to the model road.
    const std::string guid = chassis({{1, 0, 0}, {2, 0, 0}}, {{1, 0, "on", "", "", "", "mainBoard"}});
    CDeviceStatusWidget page;
    showPage(page, guid);
    EXPECT_EQ(page.mainPanel(), nullptr);
    EXPECT_TRUE(panelsOf(page).empty());
    EXPECT_TRUE(page.findChildren<CSwitchLogicalPanel*>().isEmpty()) << "no hidden orphan";
    EXPECT_EQ(count(guid, kWorkStateLine), 0);
    EXPECT_EQ(count(guid, ostrel_test::kBasicInfoLine), 0) << "the model road is not taken";
}

} // namespace

namespace {

TEST_F(LogicalRoadTest, ARefreshDuringAPanelsWaitIsDeferredUntilTheRoadIsDone)
{
    const std::string guid =
        chassis({{1, 1, 2}, {1, 2, 2}}, {{1, 1, "on", "", "", "master", nullptr}, {1, 2, "on", "", "", "", nullptr}});
    // A slow device (it answers once the refresh has ticked during the
    // wait) and a refresh far shorter than its reads.
    ostrel_test::HeldAnswers held(m_sim, guid, kWorkStateLine);
    CDeviceStatusWidget page;
    page.resize(1100, 760);
    page.show();

    int ticksWhileWaiting = 0;
    int layoutQueriesDuringWait = 0;
    QObject::connect(page.refreshAllTimer(), &QTimer::timeout, &page, [&] {
        if (page.isWaitingForLogicalPanels()) {
            ++ticksWhileWaiting;
            layoutQueriesDuringWait = std::max(layoutQueriesDuringWait, count(guid, ostrel_test::kPanelLine));
            if (ticksWhileWaiting == 2)
                held.release();
        }
    });
    page.refreshAllTimer()->start(20);
    // The road runs (and waits) in a refresh of the shown page.
    setUpPage(page, guid);
    ostrel::WorkStatusInferface::getInstance()->initMode(guid, page.deviceCapbility());
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "onRefreshAll", Qt::DirectConnection));
    page.refreshAllTimer()->stop();

    // The ticks arrived while the panels waited, and none rebuilt them.
    EXPECT_GE(ticksWhileWaiting, 2);
    EXPECT_EQ(layoutQueriesDuringWait, 1);
    ASSERT_EQ(panelsOf(page).size(), 2u);
    for (CSwitchLogicalPanel* panel : panelsOf(page))
        EXPECT_FALSE(panel->canvas().isNull());

    // The deferred rebuild runs once the road is done, and only once.
    ASSERT_TRUE(ostrel_test::waitUntil(
        [&] { return count(guid, ostrel_test::kPanelLine) >= 2 && !page.isWaitingForLogicalPanels(); },
        "the deferred rebuild"));
    QApplication::processEvents();
    EXPECT_EQ(count(guid, ostrel_test::kPanelLine), 2);
    const auto panels = panelsOf(page);
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(page.findChildren<CSwitchLogicalPanel*>().size(), 2);
    EXPECT_EQ(panels[0]->slotTitle(), QStringLiteral("Online 1-Unit:1 "));
}

// Tests the panel's own guard without a page around it: showSlotPanel is called again from a timer
// while the first call still waits for the port states.
TEST_F(LogicalRoadTest, APanelSkipsASecondShowWhileItsReadWaits)
{
    const std::string guid = chassis({{1, 0, 2}}, {{1, 0, "on", "", "", "", "mainBoard"}});
    ostrel_test::HeldAnswers held(m_sim, guid, kWorkStateLine);
    // No page sets up the shared WorkStatusInferface for this device here, so the test does it
    // before the panel reads through it.
    ostrel::WorkStatusInferface::getInstance()->initMode(guid, protocol::SwitchCapabilities());
    QWidget owner;
    owner.resize(900, 300);
    owner.show();
    auto* panel = new CSwitchLogicalPanel(&owner);
    panel->setDeviceBasicInfo(ostrel_test::makeDevice(guid, 120, 0));
    // Filled by hand instead of being queried: one row with two default elements, as a layout
    // needs rows to be drawn.
    Abilex::Panel layout;
    layout.slotNo = 1;
    layout.rowNum = 1;
    layout.elements.resize(2);
    int nested = 0;
    QTimer again;
    QObject::connect(&again, &QTimer::timeout, &owner, [&] {
        // The timer also ticks outside the wait, and a call made then would start a read of its
        // own. The first nested call leaves the answer held, so a second one meets the same wait
        // before the read is let go.
        if (panel->isFetching()) {
            ++nested;
            panel->showSlotPanel(layout, true, true, true, false); // returns at once
            if (nested == 2)
                held.release();
        }
    });
    again.start(20);
    panel->showSlotPanel(layout, true, true, true, false);
    again.stop();
    EXPECT_GE(nested, 2);
    EXPECT_FALSE(panel->isFetching());
    // The outer call made the single read; a nested call that got past the guard would have added
    // another.
    EXPECT_EQ(count(guid, kWorkStateLine), 1);
}

} // namespace
