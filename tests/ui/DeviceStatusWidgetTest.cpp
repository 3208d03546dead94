/*
 * Drives the device status page against a simulated device and checks what it shows, which
 * requests it sends and when its timers run. A test loads a profile, gives the page a device
 * record and calls showStatusPublic, which queries the status, fills the usage bars and rebuilds
 * the panel area. Failures and altered answers are set on the simulator between calls, so a later
 * refresh can be compared with an earlier one. The order matters: the panel area exists only after
 * a successful layout query, and alarms are requested only once it holds a panel.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>
#include <utility>
#include <vector>

#include "Abilex/SwitchRecords.h"
#include "SimulatorTest.h"
#include "Vantel/LogCapture.h"
#include "Widgets.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"
#include "ui/DeviceStatusWidget.h"
#include "ui/PortDetailInfoModel.h"

namespace ostrel {

// Reaches the page's private steps.
class DeviceStatusWidgetTestAccess
{
public:
    // The class stands in the ostrel namespace, not in the unnamed one below, so that the page can
    // name it as a friend. Tests use it to run the alarm refresh alone, without the rebuild that
    // would first remove the panels they put in.
    static void refreshAlarms(CDeviceStatusWidget& page) { page.refreshUnConfirmedPortAlarmByDeviceGuid(); }
};

} // namespace ostrel

namespace {

using ostrel::CDeviceStatusWidget;
using ostrel_test::child;

// A panel that only records the alarm calls it gets.
class RecordingPanel : public ostrel::CPanelStatusBase
{
public:
    explicit RecordingPanel(QWidget* parent)
        : CPanelStatusBase(parent)
    {
    }
    void showPanelStatus() override {}
    // The call is recorded and then passed on to the base class, which keeps the alarm state that
    // isPortAlarmed reads. Without that second step the calls would still be listed, but port 7
    // would not count as alarmed.
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override
    {
        calls.emplace_back(port, alarm, flag);
        CPanelStatusBase::setPortAlarmState(port, alarm, flag);
    }
    std::vector<std::tuple<unsigned int, bool, bool>> calls;

protected:
    void initPaintInfo() override {}
    void initPictureInfo() override {}
};

// One row of the usage table: the page's protocol and PoE flag, the device's status answer, and
// the text and bar value expected for each group. A group's value is compared only when its text
// is not empty, so the 0 beside an empty text is a filler. The name becomes part of the test's
// name and must therefore be unique and hold only letters, digits or underscores.
struct BarCase
{
    const char* name;
    int pageProtocol; // the protocol code of the record the page is given
    bool poeFlag;     // isSupportPOEConfiguration
    const char* status;
    // Expected: empty text means hidden.
    const char* memory;
    int memoryValue;
    const char* cpu;
    int cpuValue;
    const char* poe;
    int poeValue;
    const char* peak;
    int peakValue;
    bool usageTitle;
};

// GoogleTest finds this by argument lookup and prints the row's name on a failure; otherwise it
// would dump the struct's bytes.
void PrintTo(const BarCase& c, std::ostream* os)
{
    *os << c.name;
}

class UsageBarsTest : public ostrel_test::SimulatorTest, public ::testing::WithParamInterface<BarCase>
{
};

TEST_P(UsageBarsTest, BarsAndTexts)
{
    const BarCase& c = GetParam();
    // The host's record is a VEXNA one, so the device answers; the page's
    // own record decides the protocol rule.
    const std::string guid = load(ostrel_test::Profile("{UB-1}", 120, 0, std::string("\"status\":") + c.status));
    CDeviceStatusWidget page;
    page.setDeviceBasicInfo(ostrel_test::makeDevice(guid, 120, c.pageProtocol));
    protocol::SwitchCapabilities caps;
    caps.isSupportPOEConfiguration = c.poeFlag;
    page.setDeviceCapbility(caps);
    page.showStatusPublic();

    // Label, bar and text of a group must be shown or hidden together. The page itself is never
    // shown here, so isVisible() would be false for all of them; isHidden() tells the state set on
    // the widget itself.
    auto expectGroup = [&](const char* label, const char* bar, const char* text, const char* expected, int value) {
        const bool shown = *expected != '\0';
        EXPECT_EQ(!child<QWidget>(&page, label)->isHidden(), shown) << label;
        EXPECT_EQ(!child<QWidget>(&page, bar)->isHidden(), shown) << bar;
        EXPECT_EQ(!child<QWidget>(&page, text)->isHidden(), shown) << text;
        if (shown) {
            EXPECT_EQ(child<QLabel>(&page, text)->text(), QString::fromUtf8(expected)) << text;
            EXPECT_EQ(child<QProgressBar>(&page, bar)->value(), value) << bar;
        }
    };
    expectGroup("memoryLabel", "m_memoryProgressBar", "memoryPercentLabel", c.memory, c.memoryValue);
    expectGroup("cpuLabel", "m_cpuProgressBar", "cpuPercentLabel", c.cpu, c.cpuValue);
    expectGroup("poeLabel", "m_poeProgressBar", "poePercentLabel", c.poe, c.poeValue);
    expectGroup("wholeMachinePOELabel", "m_wholePOEProgressBar", "wholeMachinePOEValue", c.peak, c.peakValue);
    // The title goes with the groups: it is hidden only in the row where none of the four has
    // anything to show.
    EXPECT_EQ(!child<QWidget>(&page, "PanelUsageLabel")->isHidden(), c.usageTitle);
    // The figures stand in the labels beside the bars, so the bars must not draw a percentage of
    // their own, which would differ from the label once a value is clamped.
    for (const char* bar : {"m_memoryProgressBar", "m_cpuProgressBar", "m_poeProgressBar", "m_wholePOEProgressBar"})
        EXPECT_FALSE(child<QProgressBar>(&page, bar)->isTextVisible()) << bar;
}

const char* const kFull =
    R"({"runTime":1,"cpuList":[{"cpuUsage":23}],"memoryList":[{"memoryUsed":310.5,"memoryFree":713.5}],
    "poeList":[{"usedPower":61.2,"totalPower":370,"peakPower":128.4}]})";

// The rows pin down the edges of the calculation. A zero total gives 0 and no division error, for
// memory as for the PoE budget. A peak of 0 is still shown, while -1 hides the peak group alone.
// Memory of 10 used and -20 free gives 10 / -10, so the text reads -100% and the bar stays at 0.
// Protocol 8 shows the PoE groups only with the flag set; protocol 0 shows them without it.
const BarCase kBarCases[] = {
    {"AllGroups", 0, false, kFull, "30%", 30, "23%", 23, "61.2W/370.0W", 16, "128.4W/370.0W(in 7 days)", 34, true},
    {"KavroWithoutPoeFlagHidesPoe", 8, false, kFull, "30%", 30, "23%", 23, "", 0, "", 0, true},
    {"KavroWithPoeFlagShowsPoe", 8, true, kFull, "30%", 30, "23%", 23, "61.2W/370.0W", 16, "128.4W/370.0W(in 7 days)",
     34, true},
    {"NoMemoryReportedShowsZero", 0, false,
     R"({"cpuList":[{"cpuUsage":5}],"memoryList":[{"memoryUsed":0,"memoryFree":0}]})", "0%", 0, "5%", 5, "", 0, "", 0,
     true},
    {"ZeroBudgetGivesEmptyBars", 0, false, R"({"poeList":[{"usedPower":5,"totalPower":0,"peakPower":7}]})", "", 0, "",
     0, "5.0W/0.0W", 0, "7.0W/0.0W(in 7 days)", 0, true},
    {"NegativePeakHidesOnlyThePeak", 0, false,
     R"({"memoryList":[{"memoryUsed":1,"memoryFree":3}],"poeList":[{"usedPower":30,"totalPower":120,"peakPower":-1}]})",
     "25%", 25, "", 0, "30.0W/120.0W", 25, "", 0, true},
    {"NothingReportedHidesTheWholeUsagePart", 0, true, R"({"runTime":5})", "", 0, "", 0, "", 0, "", 0, false},
    // The bars show 0 to 100; the texts keep what the device reported.
    {"ValuesOutsideTheBarsRangeAreClampedOnTheBarsOnly", 0, false,
     R"({"cpuList":[{"cpuUsage":130}],"memoryList":[{"memoryUsed":10,"memoryFree":-20}],
        "poeList":[{"usedPower":500,"totalPower":370,"peakPower":740}]})",
     "-100%", 0, "130%", 100, "500.0W/370.0W", 100, "740.0W/370.0W(in 7 days)", 100, true},
    {"AnOverflowingPercentageIsTheLargestInteger", 0, false,
     R"({"memoryList":[{"memoryUsed":3e38,"memoryFree":0}],"poeList":[{"usedPower":0,"totalPower":1,"peakPower":0}]})",
     "2147483647%", 100, "", 0, "0.0W/1.0W", 0, "0.0W/1.0W(in 7 days)", 0, true},
};

INSTANTIATE_TEST_SUITE_P(Records, UsageBarsTest, ::testing::ValuesIn(kBarCases),
                         [](const ::testing::TestParamInfo<BarCase>& info) { return info.param.name; });

class DevicePageTest : public ostrel_test::SimulatorTest
{
protected:
    // Counts by the kind the simulator gave the request, not by its request line, so the tests
    // need not know how an alarm query is spelled.
    int alarmRequests(const std::string& guid) const
    {
        int n = 0;
        for (const auto& request : m_sim->requests(guid))
            if (request.kind == simulator::RequestRecord::PortAlarms)
                ++n;
        return n;
    }
};

TEST_F(DevicePageTest, FailedStatusQueryKeepsWhatTheBarsShowed)
{
    const std::string guid = load(ostrel_test::Profile("{UB-2}", 120, 0, std::string("\"status\":") + kFull));
    CDeviceStatusWidget page;
    page.setDeviceBasicInfo(ostrel_test::makeDevice(guid, 120, 0));
    page.showStatusPublic();
    // The failure is set only after one good answer, so there are values to keep. The failed
    // refresh must neither blank the labels nor set them to zero.
    m_sim->failRequest(guid, ostrel_test::kStatusLine, 3, 7);
    QMetaObject::invokeMethod(&page, "onRefreshUtilization");
    EXPECT_EQ(child<QLabel>(&page, "cpuPercentLabel")->text(), QStringLiteral("23%"));
    EXPECT_EQ(child<QLabel>(&page, "poePercentLabel")->text(), QStringLiteral("61.2W/370.0W"));
}

// QProgressBar ignores a setValue outside its range, so passing on 130 unclamped would leave the
// bar at the 80 of the step before. The steps run on one page for that reason: 130 must move the
// bar to 100, -5 to 0, and 40 must bring it back to normal, while the label shows the number as
// reported.
TEST_F(DevicePageTest, ABarFollowsAValueBeyondItsRange)
{
    const std::string guid = load(ostrel_test::Profile("{UB-3}", 120, 0, std::string("\"status\":") + kFull));
    CDeviceStatusWidget page;
    page.setDeviceBasicInfo(ostrel_test::makeDevice(guid, 120, 0));
    auto* bar = child<QProgressBar>(&page, "m_cpuProgressBar");
    auto* text = child<QLabel>(&page, "cpuPercentLabel");
    for (const auto& step :
         {std::make_pair(80, 80), std::make_pair(130, 100), std::make_pair(-5, 0), std::make_pair(40, 40)}) {
        Abilex::DeviceStatus status;
        status.cpuList.resize(1);
        status.cpuList[0].cpuUsage = step.first;
        // The prepared answer replaces the profile's status for this step only. It is removed by
        // its handle below, so that the next step's answer does not compete with it.
        const int control = m_sim->answerWith(guid, ostrel_test::kStatusLine, status.render());
        page.showStatusPublic();
        m_sim->removeControl(control);
        EXPECT_EQ(text->text(), QStringLiteral("%1%").arg(step.first));
        EXPECT_EQ(bar->value(), step.second) << "after " << step.first;
    }
}

// The two timers have different rules. The usage timer, every 10 seconds, stops when the page is
// hidden and starts again only with the next showStatus. The full timer, every 3 minutes, runs on
// while the page is hidden, but its tick then does nothing.
TEST_F(DevicePageTest, TimersStartOnShowAndHidingStopsOnlyTheUsageTimer)
{
    const std::string guid = load(ostrel_test::Profile("{TM-1}", 120, 0, std::string("\"status\":") + kFull));
    CDeviceStatusWidget page;
    page.setDeviceBasicInfo(ostrel_test::makeDevice(guid, 120, 0));
    EXPECT_FALSE(page.utilizationTimer()->isActive());
    EXPECT_FALSE(page.refreshAllTimer()->isActive());

    page.show();
    page.showStatusPublic();
    EXPECT_TRUE(page.utilizationTimer()->isActive());
    EXPECT_EQ(page.utilizationTimer()->interval(), 10000);
    EXPECT_TRUE(page.refreshAllTimer()->isActive());
    EXPECT_EQ(page.refreshAllTimer()->interval(), 180000);

    page.hide();
    EXPECT_FALSE(page.utilizationTimer()->isActive());
    EXPECT_TRUE(page.refreshAllTimer()->isActive());

    // A full tick while hidden asks for nothing.
    m_sim->clearRequests();
    // The slot is invoked by name, as the timer would trigger it, and runs at once because page
    // and test share a thread. No waiting for the 180000 ms interval is needed.
    QMetaObject::invokeMethod(&page, "onRefreshAll");
    EXPECT_TRUE(m_sim->requests(guid).empty());

    // A full tick while visible refreshes everything but leaves the timers be.
    page.show();
    QMetaObject::invokeMethod(&page, "onRefreshAll");
    EXPECT_EQ(count(guid, ostrel_test::kStatusLine), 1);
    EXPECT_EQ(count(guid, ostrel_test::kPanelLine), 1);
    // The usage timer has been stopped since hide(). Neither showing the page again nor a full
    // refresh restarts it; that takes the showStatusPublic call at the end.
    EXPECT_FALSE(page.utilizationTimer()->isActive());

    // The usage tick asks for the device status only.
    m_sim->clearRequests();
    QMetaObject::invokeMethod(&page, "onRefreshUtilization");
    ASSERT_EQ(m_sim->requests(guid).size(), 1u);
    EXPECT_EQ(m_sim->requests(guid).front().requestLine, ostrel_test::kStatusLine);

    page.showStatusPublic();
    EXPECT_TRUE(page.utilizationTimer()->isActive());
}

TEST_F(DevicePageTest, ShowStatusLogsItsStepsAndAsksForTheFirstSlotLayout)
{
    const std::string guid = load(ostrel_test::Profile("{LG-1}", 120, 0, std::string("\"status\":") + kFull));
    CDeviceStatusWidget page;
    page.setDeviceBasicInfo(ostrel_test::makeDevice(guid, 120, 0));
    // The capture must exist before the call whose lines it is to collect.
    Vantel::details::CLogCapture log;
    page.showStatusPublic();
    std::vector<std::string> markers;
    for (const std::string& line : log.messages(Vantel::details::LogLevel::Info))
        if (line.rfind("CDeviceStatusWidget::", 0) == 0)
            markers.push_back(line);
    // The panel steps lie between steps 3 and 4 of showStatus: the rebuild runs inside it and has
    // ended before the status steps go on.
    const std::vector<std::string> expected = {
        "CDeviceStatusWidget::showStatus=============1",      "CDeviceStatusWidget::showStatus=============2",
        "CDeviceStatusWidget::showStatus=============3",      "CDeviceStatusWidget::showPanelStatus=============1",
        "CDeviceStatusWidget::showPanelStatus=============2", "CDeviceStatusWidget::showStatus=============4",
        "CDeviceStatusWidget::showStatus=============5"};
    EXPECT_EQ(markers, expected);
    EXPECT_EQ(count(guid, ostrel_test::kPanelLine), 1);
    // The profile describes no panel, yet the layout query succeeds, so the area is created and
    // stays empty. A failed query leaves no area at all, which FailedLayoutQueryBuildsNoPanelArea
    // checks.
    ASSERT_NE(page.panelLayout(), nullptr);
    EXPECT_EQ(page.panelLayout()->count(), 0);
    EXPECT_EQ(page.mainPanel(), nullptr);
}

TEST_F(DevicePageTest, AlarmsReachEveryPanelWhateverTheirFlag)
{
    const std::string guid = load(ostrel_test::Profile(
        "{AL-1}", 120, 0,
        std::string("\"status\":") + kFull +
            R"(,"portAlarms":{"switchAlarmList":[{"port":3,"isAlarm":true},{"port":7,"isAlarm":false}]})"));
    CDeviceStatusWidget page;
    page.setDeviceBasicInfo(ostrel_test::makeDevice(guid, 120, 0));

    // Before the first rebuild there is no panel area: nothing happens.
    page.setPortAlarmState(1, true, false);
    ostrel::DeviceStatusWidgetTestAccess::refreshAlarms(page);
    EXPECT_EQ(alarmRequests(guid), 0);

    page.showStatusPublic();
    ASSERT_NE(page.panelLayout(), nullptr);
    // No panel was made, so no alarms were asked for.
    EXPECT_EQ(alarmRequests(guid), 0);

    // The profile yields no panels, so two are placed in the area by hand. The page finds the
    // receivers of an alarm through this layout, and two of them show that it does not stop at the
    // first.
    auto* first = new RecordingPanel(&page);
    auto* second = new RecordingPanel(&page);
    page.panelLayout()->addWidget(first);
    page.panelLayout()->addWidget(second);
    ostrel::DeviceStatusWidgetTestAccess::refreshAlarms(page);
    EXPECT_EQ(alarmRequests(guid), 1);
    page.setPortAlarmState(5, false, true);

    using Call = std::tuple<unsigned int, bool, bool>;
    // Port 7 is reported with isAlarm false and still arrives as alarmed: being in the device's
    // list is what counts. The last entry comes from the direct call for port 5, whose arguments
    // are passed on unchanged.
    const std::vector<Call> expected = {Call{3, true, false}, Call{7, true, false}, Call{5, false, true}};
    EXPECT_EQ(first->calls, expected);
    EXPECT_EQ(second->calls, expected);
    EXPECT_TRUE(first->isPortAlarmed(7));

    // A failed alarm query marks nothing.
    m_sim->failRequest(simulator::RequestMatch{guid, ""}, 3, 7);
    ostrel::DeviceStatusWidgetTestAccess::refreshAlarms(page);
    EXPECT_EQ(first->calls.size(), 3u);

    // The next rebuild removes the panels it finds in the area.
    m_sim->clearControls();
    // The rebuild deletes the panel, so the raw pointer must not be used after it. The QPointer
    // shows that the deletion has already happened when showStatusPublic returns.
    QPointer<RecordingPanel> watched(first);
    page.showStatusPublic();
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(page.panelLayout()->count(), 0);
}

TEST_F(DevicePageTest, FailedLayoutQueryBuildsNoPanelArea)
{
    const std::string guid = load(ostrel_test::Profile("{PF-1}", 120, 0, std::string("\"status\":") + kFull));
    // Only the layout query fails; the status query is still answered. The page must then manage
    // without an area, including when an alarm is set on it.
    m_sim->failRequest(guid, ostrel_test::kPanelLine, 3, 7);
    CDeviceStatusWidget page;
    page.setDeviceBasicInfo(ostrel_test::makeDevice(guid, 120, 0));
    page.showStatusPublic();
    EXPECT_EQ(page.panelLayout(), nullptr);
    page.setPortAlarmState(2, true, false); // nothing to pass it to
}

// No device record is set, so there is no device to ask. The page logs the failed lookup and
// returns without a panel area or port rows.
TEST_F(DevicePageTest, WithoutADeviceRecordThePageStaysQuiet)
{
    CDeviceStatusWidget page;
    Vantel::details::CLogCapture log;
    page.showStatusPublic();
    EXPECT_EQ(page.panelLayout(), nullptr);
    EXPECT_TRUE(log.contains("Failed to Get Topo Config getOneDeviceNode."));
    EXPECT_EQ(page.portDetailModel()->rowCount(), 0);
}

} // namespace
