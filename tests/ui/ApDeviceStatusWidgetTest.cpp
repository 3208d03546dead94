/*
 * Checks an access point's status page against a simulated controller: usage labels, radio tabs
 * and the refresh timer. The fixture registers three access points under one controller; a test
 * picks one by address with setApIP() before showStatus() queries the controller and fills labels
 * and tabs. The fill is done when showStatus() returns, so the checks follow directly. change()
 * swaps the simulator's list between two queries, which shows what the page keeps from the earlier
 * one.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <string>
#include <vector>

#include "SimulatorTest.h"
#include "TaloraGUIToolkit/TabWidget.h"
#include "Vantel/LogCapture.h"
#include "Widgets.h"
#include "WirelessTestSupport.h"
#include "ui/ApDeviceStatusWidget.h"
#include "ui/RfInfoTab.h"

namespace {

using ostrel::CApDeviceStatusWidget;
using ostrel_test::child;
using namespace ostrel_test;

// Republishes onRefreshUtilization() so that a test can run a refresh at once instead of waiting
// for a timer.
class Page : public Open<CApDeviceStatusWidget>
{
public:
    using Open<CApDeviceStatusWidget>::Open;
    using CApDeviceStatusWidget::onRefreshUtilization;
};

class ApDevicePageTest : public ostrel_test::SimulatorTest
{
protected:
    void SetUp() override
    {
        ostrel_test::SimulatorTest::SetUp();
        simulator::DeviceProfile p = controller(kGuid);
        // The last two numbers of ap() are CPU and memory load in percent, in that order: 31, 45
        // for ap-1 shows as 31% CPU and 45% memory. ap-3 is offline and lists its bands as 3, 0,
        // 2.
        setAccessPoints(p, {ap("ap-1", "10.0.1.1", "aa:01", "online", {radio(0, 20, 6), radio(1, 23, 149)}, 31, 45),
                            ap("ap-2", "10.0.1.2", "aa:02", "online",
                               {radio(0, 18, 1), radio(1, 22, 36), radio(2, 24, 157)}, 12, 60),
                            ap("ap-3", "10.0.1.3", "aa:03", "offline", {radio(3), radio(0), radio(2)}, 5, 7)});
        m_sim->addDevice(p);
        page.setDeviceBasicInfo(ostrel_test::makeDevice(kGuid, 124, 0));
    }

    std::vector<QString> titles() const
    {
        std::vector<QString> out;
        for (int i = 0; i < page.tabWidget()->count(); ++i)
            out.push_back(page.tabWidget()->tabText(i));
        return out;
    }

    void change(std::vector<Abilex::ApInfo> aps)
    {
        // Edits the profile in the running simulator; the page learns of it at its next query.
        m_sim->updateProfile(kGuid, [&](simulator::DeviceProfile& p) { setAccessPoints(p, aps); });
    }

    static constexpr const char* kGuid = "{AP-PAGE}";
    Page page{nullptr};
};

// Band 1 is titled k51 when the three-radio flag is set and k5 otherwise, while band 2 reads k52
// in both cases.
const QString k24 = QStringLiteral("2.4 GHz Band");
const QString k5 = QStringLiteral("5 GHz Band");
const QString k51 = QStringLiteral("5 GHz Band (1)");
const QString k52 = QStringLiteral("5 GHz Band (2)");

TEST_F(ApDevicePageTest, StartsWithUsageRowsHiddenAndNoTimer)
{
    // isHidden() reads a widget's own flag, so it can tell rows apart on a page that was not
    // shown; isVisible() would be false for them whatever their flag.
    for (const char* name : {"memoryLabel", "m_memoryProgressBar", "memoryPercentLabel", "cpuLabel", "m_cpuProgressBar",
                             "cpuPercentLabel", "poeLabel", "m_poeProgressBar", "poePercentLabel",
                             "wholeMachinePOELabel", "m_wholePOEProgressBar", "wholeMachinePOEValue"})
        EXPECT_TRUE(child<QWidget>(&page, name)->isHidden()) << name;
    EXPECT_FALSE(page.timer()->isActive());
    EXPECT_EQ(page.tabWidget()->count(), 0);
    EXPECT_EQ(page.tabWidget()->parentWidget(), child<QWidget>(&page, "m_RfFrame"));
}

TEST_F(ApDevicePageTest, ShowsTheChosenAccessPointWithATabPerRadio)
{
    struct Case
    {
        const char* ip;
        const char* memory;
        const char* cpu;
        std::vector<QString> tabs;
    };
    const std::vector<Case> cases = {
        {"10.0.1.1", "45%", "31%", {k24, k5}},
        {"10.0.1.2", "60%", "12%", {k24, k51, k52}},
        // A radio of band 3 gives no tab.
        {"10.0.1.3", "7%", "5%", {k24, k52}},
    };
    // One page serves the three addresses in turn, with two, three and again two tabs, so a tab
    // left over from the previous access point would show up in titles().
    for (const Case& c : cases) {
        page.setApIP(QString::fromLatin1(c.ip));
        page.showStatus();
        EXPECT_EQ(child<QLabel>(&page, "memoryPercentLabel")->text(), QString::fromLatin1(c.memory)) << c.ip;
        EXPECT_EQ(child<QLabel>(&page, "cpuPercentLabel")->text(), QString::fromLatin1(c.cpu)) << c.ip;
        EXPECT_FALSE(child<QWidget>(&page, "m_memoryProgressBar")->isHidden());
        EXPECT_FALSE(child<QWidget>(&page, "cpuLabel")->isHidden());
        EXPECT_TRUE(child<QWidget>(&page, "poeLabel")->isHidden());
        EXPECT_TRUE(child<QWidget>(&page, "wholeMachinePOEValue")->isHidden());
        EXPECT_FALSE(child<QProgressBar>(&page, "m_cpuProgressBar")->isTextVisible());
        EXPECT_EQ(titles(), c.tabs) << c.ip;
    }
    EXPECT_TRUE(page.timer()->isActive());
    EXPECT_EQ(page.timer()->interval(), 10000);
    // One search per showStatus(): the three entries fit into a single answer.
    EXPECT_EQ(count(kGuid, apSearchLine()), 3);
}

TEST_F(ApDevicePageTest, KeepsTheLastValuesWhenTheAccessPointGoesOrTheQueryFails)
{
    page.setApIP(QStringLiteral("10.0.1.2"));
    page.showStatus();
    ASSERT_EQ(titles(), (std::vector<QString>{k24, k51, k52}));
    ostrel::CRfInfoTab* first = page.bandTab(0);

    change({ap("other", "10.0.9.9", "ff", "online", {radio(0)}, 99, 99)});
    page.showStatus();
    EXPECT_EQ(child<QLabel>(&page, "memoryPercentLabel")->text(), QStringLiteral("60%"));
    EXPECT_EQ(child<QLabel>(&page, "cpuPercentLabel")->text(), QStringLiteral("12%"));
    // The band-1 tab falls back to the plain title: the flag is cleared per query.
    EXPECT_EQ(titles(), (std::vector<QString>{k24, k5, k52}));
    EXPECT_EQ(page.bandTab(0), first);

    Vantel::details::CLogCapture log;
    m_sim->failRequest(kGuid, apSearchLine(), 3, 9);
    page.showStatus();
    EXPECT_TRUE(log.contains("Failed to get Ap Info List."));
    EXPECT_EQ(child<QLabel>(&page, "memoryPercentLabel")->text(), QStringLiteral("60%"));
    EXPECT_EQ(titles(), (std::vector<QString>{k24, k5, k52}));
}

TEST_F(ApDevicePageTest, LaterEntryOfTheSameAddressWins)
{
    // Both entries match the address. The page ends with b's numbers, 20% CPU, 21% memory and
    // channel 11, and with b's two tabs, though a has three radios.
    change({ap("a", "10.0.1.7", "01", "online", {radio(0), radio(1), radio(2)}, 10, 11),
            ap("b", "10.0.1.7", "02", "online", {radio(0, 17, 11), radio(1, 21, 44)}, 20, 21)});
    page.setApIP(QStringLiteral("10.0.1.7"));
    page.showStatus();
    EXPECT_EQ(child<QLabel>(&page, "cpuPercentLabel")->text(), QStringLiteral("20%"));
    EXPECT_EQ(child<QLabel>(&page, "memoryPercentLabel")->text(), QStringLiteral("21%"));
    // Either entry with three radios sets the flag; the radios are the later ones.
    EXPECT_TRUE(page.support5_2G());
    EXPECT_EQ(titles(), (std::vector<QString>{k24, k51}));
    EXPECT_EQ(child<QLabel>(page.bandTab(0), "m_pChannelLabel")->text(), QStringLiteral("11"));
}

TEST_F(ApDevicePageTest, RefreshKeepsTheCurrentRadioWhileItExists)
{
    page.setApIP(QStringLiteral("10.0.1.2"));
    page.showStatus();
    page.tabWidget()->setCurrentWidget(page.bandTab(2));
    page.onRefreshUtilization();
    EXPECT_EQ(page.tabWidget()->currentWidget(), page.bandTab(2));

    // With band 2 gone from the answer its tab goes too, and the selection falls back to the first
    // tab.
    change({ap("ap-2", "10.0.1.2", "aa:02", "online", {radio(0), radio(1)})});
    page.onRefreshUtilization();
    EXPECT_EQ(page.tabWidget()->currentIndex(), 0);
    EXPECT_EQ(page.tabWidget()->currentWidget(), page.bandTab(0));
}

TEST_F(ApDevicePageTest, HidingStopsTheTimerAndShowingStartsIt)
{
    // Shown first, so that hide() is a real change of state. The restart below comes from the
    // status call, as the test does not call show() a second time.
    page.show();
    page.setApIP(QStringLiteral("10.0.1.1"));
    page.showStatus();
    ASSERT_TRUE(page.timer()->isActive());
    page.hide();
    EXPECT_FALSE(page.timer()->isActive());
    page.showStatusPublic();
    EXPECT_TRUE(page.timer()->isActive());
}

} // namespace
