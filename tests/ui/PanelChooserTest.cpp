// The panel step of the device page: which model panel the table chooses,
// what a failed query leaves, and that every rebuild replaces the panel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <map>
#include <set>
#include <string>

#include "Abilex/SwitchRecords.h"
#include "ModelPanelTestSupport.h"
#include "Vantel/LogCapture.h"
#include "Waiting.h"
#include "ui/DeviceStatusWidget.h"
#include "ui/PanelChooser.h"

namespace {

using ostrel::CDeviceStatusWidget;
using ostrel::CPanelChooser;

// One row of the choice table. The two model strings are separate because a table entry looks at
// only one of them, depending on how it matches.
struct ChoiceCase
{
    const char* what;
    int kind;
    const char* recordModel;    // the device record's model string
    const char* basicInfoModel; // the basic-information reply's
    const char* chosen;         // class name, or null for no picture
};

// Exact entries compare their whole text with the reply's model, substring entries search the
// device record's model. So record "VK-Fj221-SC" finds its card although the reply says "FJ221",
// while record "FJ221" finds nothing although the reply says "VK-Fj221". A record that contains
// two entries takes the row standing first in the table, which makes row order part of the
// behaviour. The kind must match too: VK-Lq227 has a panel under 125 and none under 124.
const ChoiceCase kChoiceCases[] = {
    {"exact entry on the reply's model", 125, "VK-Lq227", "VK-Lq227", "ostrel::CLp261APPannel"},
    {"exact entries ignore the record", 125, "something else", "VK-Lq227", "ostrel::CLp261APPannel"},
    {"exact entries compare the whole text", 125, "VK-Lq227", "VK-Lq227-X", nullptr},
    {"exact entries compare case", 121, "VK-Bz183", "vk-bz183", nullptr},
    {"a later model of a row", 121, "", "VK-Bz215", "ostrel::C5KMGigabitBridgeChassisStatus"},
    {"the log-writing bridge", 121, "", "VK-Bz219", "ostrel::CLowEnd1KMOutDoorBridgePannel"},
    {"two models that differ in one letter (Nm)", 126, "", "VK-Nm229", "ostrel::CNm267Pannel"},
    {"two models that differ in one letter (Nx)", 126, "", "VK-Nx229", "ostrel::CNx268Pannel"},
    {"the frame-only router", 126, "", "VK-Nm150", "ostrel::CNm256Pannel"},
    {"a controller gets gateway pictures", 124, "", "VK-Gy241", "ostrel::CGy274Router"},
    {"the same model under another kind", 124, "VK-Lq227", "VK-Lq227", nullptr},
    {"substring entry in a longer record model", 122, "VK-Fj221-SC", "FJ221", "ostrel::CFiberReceiveCardPanelStatus"},
    {"substring entries ignore the reply", 122, "FJ221", "VK-Fj221", nullptr},
    {"first hit in table order", 122, "VK-Fj222/VK-Fh220", "", "ostrel::CFiberNetMgCardPanelStatus"},
    {"a switch model named by another model number", 120, "VK-Kt141", "VK-Kt141", "ostrel::CKt259SwitchPanel"},
    {"a switch model by substring", 120, "VK-Kt104-8P", "", "ostrel::CKt104SwitchPanel"},
    {"the switch model compared whole", 120, "", "VK-Kt150", "ostrel::CKt256SwitchPanel"},
    {"enterprise routers have no table", 130, "VK-Gy241", "VK-Gy241", nullptr},
    {"encoders have no table", 123, "VK-Lq227", "VK-Lq227", nullptr},
    {"an unknown model", 125, "VK-Lq999", "VK-Lq999", nullptr},
};

// googletest finds this overload by argument type and prints the case's description when a case
// fails; otherwise it would dump the struct's bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << c.what;
}

class PanelChoiceTest : public ostrel_test::SimulatorTest, public ::testing::WithParamInterface<ChoiceCase>
{
};

TEST_P(PanelChoiceTest, TheDevicePageShowsTheChosenPanel)
{
    const ChoiceCase& c = GetParam();
    const std::string guid = load(ostrel_test::panelProfile("{CHOICE-1}", c.kind, c.recordModel, c.basicInfoModel,
                                                            ostrel_test::portState(1, "electrical", "connected")));
    CDeviceStatusWidget page;
    page.setDeviceBasicInfo(ostrel_test::makeModelDevice(guid, c.kind, c.recordModel));
    page.showStatusPublic();

    ASSERT_NE(page.panelLayout(), nullptr);
    // The model is asked for once, also when the answer leads to no panel.
    EXPECT_EQ(count(guid, ostrel_test::kBasicInfoLine), 1);
    // Without a match the page leaves the layout empty and puts no placeholder in it.
    if (!c.chosen) {
        EXPECT_EQ(page.mainPanel(), nullptr);
        EXPECT_EQ(page.panelLayout()->count(), 0);
        return;
    }
    ASSERT_NE(page.mainPanel(), nullptr);
    EXPECT_STREQ(page.mainPanel()->metaObject()->className(), c.chosen);
    ASSERT_EQ(page.panelLayout()->count(), 1);
    EXPECT_EQ(page.panelLayout()->itemAt(0)->widget(), page.mainPanel());
    EXPECT_EQ(page.panelLayout()->contentsMargins(), QMargins(0, 0, 0, 0));
    // The page hands the panel its record and has it read once.
    EXPECT_EQ(count(guid, ostrel_test::kWorkStateLine), 1);
    EXPECT_NE(page.mainPanel()->currentPicture(1), nullptr);
    // Switches, bridges and fiber cards hide the internet legend; access points and
    // routers show it beside their WAN picture.
    const bool hidden = c.kind == 120 || c.kind == 121 || c.kind == 122;
    // The page is never shown here, so isVisible() would be false for every child. isHidden()
    // reports whether the label itself was hidden.
    EXPECT_EQ(ostrel_test::child<QWidget>(page.mainPanel(), "label_4")->isHidden(), hidden);
}

INSTANTIATE_TEST_SUITE_P(ModelTable, PanelChoiceTest, ::testing::ValuesIn(kChoiceCases),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // descriptions cannot serve as names and the index is used.
                             return "case" + std::to_string(info.index);
                         });

// Guards the table as a whole, so adding or removing a row means changing the total, the count of
// its kind and, for a new class, the registry size. The kinds add up: 100 + 39 + 3 + 14 + 16 + 9 =
// 181. With 90 registered classes for 181 rows, rows share classes.
TEST(PanelModelTable, HoldsEveryKindsModelsAndFindsTheClassesThatExist)
{
    std::size_t count = 0;
    const ostrel::PanelModelEntry* table = CPanelChooser::modelTable(count);
    ASSERT_EQ(count, 181u);
    std::map<int, int> perKind;
    // A set lists a class once even if many rows name it. The failure message reads its first
    // element, which is fine because the message is built only when the set is not empty.
    std::set<std::string> missing;
    for (std::size_t i = 0; i < count; ++i) {
        const ostrel::PanelModelEntry& e = table[i];
        ++perKind[e.kind];
        if (!CPanelChooser::registry().find(e.className))
            missing.insert(e.className);
        // Only the switch rows compare substrings, apart from the fiber cards.
        if (e.kind != 120) {
            EXPECT_EQ(e.match == ostrel::PanelMatch::Substring, e.kind == 122) << e.model;
        }
        // A frame height is set for exactly the switch rows from VK-Kt173 to VK-Kt180. The bounds
        // compare as text, which agrees with number order only because these numbers all have
        // three digits; a suffixed "VK-Kt180-X" would fall above the upper bound.
        EXPECT_EQ(e.frameHeight != 0,
                  e.kind == 120 && std::string(e.model) >= "VK-Kt173" && std::string(e.model) <= "VK-Kt180")
            << e.model;
    }
    const std::map<int, int> expected = {{120, 100}, {121, 39}, {122, 3}, {124, 14}, {125, 16}, {126, 9}};
    EXPECT_EQ(perKind, expected);
    // Every row, the 100 switch model rows included, names a registered class.
    EXPECT_TRUE(missing.empty()) << missing.size() << " classes missing, first " << *missing.begin();
    EXPECT_EQ(CPanelChooser::registry().size(), 90u);
}

// A stand-in of a switch model class that takes a variant first.
int g_variantSeen = -1;

class VariantPanel : public ostrel::CPanelStatusBase
{
public:
    VariantPanel(int variant, QWidget* parent)
        : CPanelStatusBase(parent)
    {
        g_variantSeen = variant;
    }
    void showPanelStatus() override {}

protected:
    void initPaintInfo() override {}
    void initPictureInfo() override {}
};

TEST(PanelModelTable, AVariantClassIsMadeWithItsRowsVariant)
{
    // A local registry keeps the test class out of the shared one, whose size another test checks.
    ostrel::CPanelFactoryRegistry registry;
    // The lookup below uses the class name just as it is written here, without a namespace,
    // whereas the table's names carry "ostrel::".
    OSTREL_ADD_PANEL(registry, VariantPanel);
    const auto factory = registry.find("VariantPanel");
    ASSERT_NE(factory, nullptr);
    // The panel gets no parent that would delete it, so the unique_ptr owns it.
    std::unique_ptr<ostrel::CPanelStatusBase> panel(factory(2, nullptr));
    EXPECT_EQ(g_variantSeen, 2);
    EXPECT_EQ(registry.find("ostrel::NoSuchPanel"), nullptr);
}

class PanelStepTest : public ostrel_test::SimulatorTest
{
protected:
    // Sets up three ports that end in three different pictures: 4 for port 1, the alarm picture 3
    // for port 2, and 1 for the disconnected port 3. The text in more is handed on to the profile,
    // for example a reported panel layout.
    std::string loadGateway(const std::string& guid, const std::string& more = "")
    {
        return load(ostrel_test::panelProfile(guid, 124, "VK-Gy243", "VK-Gy243",
                                              ostrel_test::portState(1, "electrical", "connected", "connected") + "," +
                                                  ostrel_test::portState(2, "electrical", "connected") + "," +
                                                  ostrel_test::portState(3, "electrical", "disconnected"),
                                              "2", more));
    }
};

TEST_F(PanelStepTest, AFailedBasicInformationQueryLogsBothModelsAndShowsNoPicture)
{
    const std::string guid = loadGateway("{BASIC-FAIL}");
    m_sim->failRequest(guid, ostrel_test::kBasicInfoLine, 3, 7);
    CDeviceStatusWidget page;
    page.setDeviceBasicInfo(ostrel_test::makeModelDevice(guid, 124, "VK-Gy243"));
    // The capture has to exist before the page is shown, or the message would be missed.
    Vantel::details::CLogCapture log;
    page.showStatusPublic();
    EXPECT_EQ(page.mainPanel(), nullptr);
    EXPECT_EQ(page.panelLayout()->count(), 0);
    bool found = false;
    // Other messages may be logged as well, so only those starting with the expected text are
    // checked; rfind with position 0 is a prefix test. The flag then proves that at least one was
    // there.
    for (const Vantel::details::LogRecord& r : log.records()) {
        if (r.message.rfind("call getSwitchBasicInfoConfig failed[", 0) != 0)
            continue;
        found = true;
        // The first model is the record's. The second is the reply's, empty because the reply
        // failed.
        EXPECT_EQ(r.message, "call getSwitchBasicInfoConfig failed[VK-Gy243, ].");
        EXPECT_EQ(r.level, Vantel::details::LogLevel::Error);
        EXPECT_NE(r.file.find("ui/DeviceStatusWidget"), std::string::npos);
    }
    EXPECT_TRUE(found);
    // With no panel there is nothing to fill, so the work state is not read. The next check shows
    // that the device was contacted at all, which keeps this zero from passing for the wrong
    // reason.
    EXPECT_EQ(count(guid, ostrel_test::kWorkStateLine), 0);
    EXPECT_TRUE(m_sim->requests(guid).size() > 0);
}

// The layout query comes first, then basic information, then the work state. A failure in the
// first therefore has to leave the other two counts at zero.
TEST_F(PanelStepTest, AFailedLayoutQueryAsksNothingMoreAndShowsNoPicture)
{
    const std::string guid = loadGateway("{SLOT-FAIL}");
    m_sim->failRequest(guid, ostrel_test::kPanelLine, 3, 7);
    CDeviceStatusWidget page;
    page.setDeviceBasicInfo(ostrel_test::makeModelDevice(guid, 124, "VK-Gy243"));
    page.showStatusPublic();
    EXPECT_EQ(page.mainPanel(), nullptr);
    EXPECT_EQ(count(guid, ostrel_test::kBasicInfoLine), 0);
    EXPECT_EQ(count(guid, ostrel_test::kWorkStateLine), 0);
}

TEST_F(PanelStepTest, ReportedLayoutsChooseTheRoadByProtocolAndCapability)
{
    const std::string layout =
        R"("panelStatus":{"panelList":[{"slotNo":1,"groupNo":1,"rowNum":1,"colNum":1,"elements":[]}]})";
    const std::string guid = loadGateway("{LAYOUT-1}", layout);
    {
        // Without bIsSupportPanelStatus a VEXNA device takes the model road.
        CDeviceStatusWidget page;
        page.setDeviceBasicInfo(ostrel_test::makeModelDevice(guid, 124, "VK-Gy243"));
        page.showStatusPublic();
        ASSERT_NE(page.mainPanel(), nullptr);
        EXPECT_STREQ(page.mainPanel()->metaObject()->className(), "ostrel::CGy273Router");
    }
    m_sim->clearRequests();
    {
        // With it the device's own layout decides: a logical panel, no
        // model panel.
        CDeviceStatusWidget page;
        protocol::SwitchCapabilities caps;
        caps.bIsSupportPanelStatus = true;
        page.setDeviceCapbility(caps);
        page.setDeviceBasicInfo(ostrel_test::makeModelDevice(guid, 124, "VK-Gy243"));
        page.showStatusPublic();
        // The logical panel is drawn from the event loop.
        ASSERT_TRUE(ostrel_test::waitUntil(
            [&] { return !page.isLogicalPanelsQueued() && !page.isWaitingForLogicalPanels(); }, "the logical panel"));
        ASSERT_NE(page.mainPanel(), nullptr);
        EXPECT_STREQ(page.mainPanel()->metaObject()->className(), "ostrel::CSwitchLogicalPanel");
        EXPECT_EQ(count(guid, ostrel_test::kBasicInfoLine), 0);
    }
}

TEST_F(PanelStepTest, UnconfirmedAlarmsAreMarkedAfterTheRebuild)
{
    const std::string guid = loadGateway("{ALARM-1}");
    CDeviceStatusWidget page;
    page.setDeviceBasicInfo(ostrel_test::makeModelDevice(guid, 124, "VK-Gy243"));
    page.showStatusPublic();
    ASSERT_NE(page.mainPanel(), nullptr);
    // The test has not set any alarm itself up to here; the page must have fetched it. It has to
    // be applied after the panel is built, since a rebuild replaces the panel and would lose it.
    EXPECT_TRUE(page.mainPanel()->isPortAlarmed(2));
    EXPECT_EQ(ostrel_test::shownPicture(*page.mainPanel(), 2), 3);
    EXPECT_EQ(ostrel_test::shownPicture(*page.mainPanel(), 1), 4);
    EXPECT_EQ(ostrel_test::shownPicture(*page.mainPanel(), 3), 1);
    // One read for the page's call, one for the router's alarm call.
    EXPECT_EQ(count(guid, ostrel_test::kWorkStateLine), 2);
    // The host's later calls reach the panel through the page.
    page.setPortAlarmState(3, true, false);
    // Port 3 is disconnected and showed picture 1, so the alarm picture takes precedence over the
    // link state.
    EXPECT_EQ(ostrel_test::shownPicture(*page.mainPanel(), 3), 3);
}

TEST_F(PanelStepTest, EveryRebuildLeavesExactlyOnePanelAndNoLeftovers)
{
    const std::string guid = loadGateway("{REBUILD-1}");
    CDeviceStatusWidget page;
    page.setDeviceBasicInfo(ostrel_test::makeModelDevice(guid, 124, "VK-Gy243"));
    page.resize(1100, 760);
    page.show();
    page.showStatusPublic();
    QApplication::processEvents();
    ASSERT_NE(page.mainPanel(), nullptr);
    const int children = page.findChildren<QObject*>().size();
    QPointer<ostrel::CPanelStatusBase> first(page.mainPanel());

    page.showStatusPublic();
    EXPECT_TRUE(first.isNull()) << "the old panel is gone at once";
    EXPECT_EQ(page.findChildren<QObject*>().size(), children);

    // The full refresh rebuilds too.
    QPointer<ostrel::CPanelStatusBase> second(page.mainPanel());
    page.refreshAllTimer()->start(1);
    EXPECT_TRUE(ostrel_test::waitUntil([&] { return second.isNull(); }, "the full refresh's rebuild"));
    page.refreshAllTimer()->stop();
    EXPECT_EQ(page.findChildren<QObject*>().size(), children);
    EXPECT_EQ(page.findChildren<ostrel::CPanelStatusBase*>().size(), 1);
    EXPECT_EQ(page.panelLayout()->count(), 1);
    ASSERT_NE(page.mainPanel(), nullptr);
    EXPECT_EQ(page.mainPanel()->parentWidget(), ostrel_test::child<QFrame>(&page, "m_pPanelFrame"));

    // The shown gateway's timer runs; hiding the page stops it.
    QTimer* timer = ostrel_test::refreshTimerOf(page.mainPanel());
    ASSERT_NE(timer, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(timer->isActive());
    page.hide();
    EXPECT_FALSE(timer->isActive());
}

// Two panels that repeat slot 1, group 1 amount to one group, so no ids are shown. Group 2 changes
// that only once it comes with a row.
TEST(PanelPageHelpers, GroupIdsShowWhenPanelsWithRowsCarrySeveralMembers)
{
    auto panel = [](int slot, int group, int rows) {
        Abilex::Panel p;
        p.slotNo = slot;
        p.groupNo = group;
        p.rowNum = rows;
        return p;
    };
    Abilex::PanelStatus status;
    EXPECT_FALSE(CDeviceStatusWidget::isShowGroupID(status));
    status.panelList = {panel(1, 1, 2), panel(1, 1, 2)};
    EXPECT_FALSE(CDeviceStatusWidget::isShowGroupID(status));
    status.panelList.push_back(panel(1, 2, 0)); // no rows: not counted
    EXPECT_FALSE(CDeviceStatusWidget::isShowGroupID(status));
    status.panelList.push_back(panel(1, 2, 1));
    EXPECT_TRUE(CDeviceStatusWidget::isShowGroupID(status));

    // The lists are parallel: each index is one panel, here (group 1, slot 1), (2, 1) and (2, 3).
    // The pair (2, 3) is found at index 2, while group 1 and slot 3 both occur but never at the
    // same index.
    const std::vector<int> groups = {1, 2, 2};
    const std::vector<int> slotNos = {1, 1, 3};
    EXPECT_TRUE(CDeviceStatusWidget::isSlotIDAndGroupIDExist(2, 3, groups, slotNos));
    EXPECT_FALSE(CDeviceStatusWidget::isSlotIDAndGroupIDExist(1, 3, groups, slotNos)) << "both at one position";
    EXPECT_FALSE(CDeviceStatusWidget::isSlotIDAndGroupIDExist(2, 3, {1, 2}, slotNos)) << "lists of unequal length";
    EXPECT_FALSE(CDeviceStatusWidget::isSlotIDAndGroupIDExist(1, 1, {}, {}));
}

} // namespace
