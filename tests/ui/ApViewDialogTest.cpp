/*
 * Follows the way from a controller's dialog to one access point and back. Selecting a tree row
 * opens the page for that row's option; the access point list page then emits an address pair, on
 * which the dialog replaces its rows with those of the access point and opens its status page. The
 * back button restores the controller's rows. The tests emit the list's signal themselves, and the
 * switch is complete when the emit returns, so its results are checked without a wait.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QStackedWidget>
#include <QThreadPool>

#include <vector>

#include "SimulatorTest.h"
#include "TaloraGUIToolkit/Buttons.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "TaloraGUIToolkit/TabWidget.h"
#include "Widgets.h"
#include "WirelessTestSupport.h"
#include "ui/AcWirelessStatusWidget.h"
#include "ui/ApDeviceStatusWidget.h"
#include "ui/ApInfoListWidget.h"
#include "ui/DeviceStatusFactory.h"
#include "ui/DeviceStatusItemModel.h"
#include "ui/SwitchDeviceStatusWidget.h"

namespace {

using ostrel::CApDeviceStatusWidget;
using ostrel::CApInfoListWidget;
using ostrel::CDeviceStatusFactory;
using ostrel::CSwitchDeviceStatusWidget;
using ostrel_test::child;
using namespace ostrel_test;

TEST(WirelessPageFactory, OptionsNineTenAndTwelveYieldTheirPages)
{
    QWidget parent;
    CDeviceStatusFactory factory(ostrel_test::makeDevice("{F-W}", 124, 0), protocol::SwitchCapabilities());
    // qobject_cast gives null for a missing page and for one of another class, so one check covers
    // both.
    EXPECT_NE(qobject_cast<ostrel::CAcWirelessStatusWidget*>(
                  factory.getOrCreatePage(CDeviceStatusFactory::AcWirelessStatus, &parent)),
              nullptr);
    EXPECT_NE(
        qobject_cast<CApDeviceStatusWidget*>(factory.getOrCreatePage(CDeviceStatusFactory::ApDeviceStatus, &parent)),
        nullptr);
    EXPECT_NE(qobject_cast<CApInfoListWidget*>(factory.getOrCreatePage(CDeviceStatusFactory::ApInfoList, &parent)),
              nullptr);
}

class ApViewDialogTest : public ostrel_test::SimulatorTest
{
protected:
    void SetUp() override
    {
        ostrel_test::SimulatorTest::SetUp();
        simulator::DeviceProfile p = controller(kGuid);
        setAccessPoints(p, {ap("ap-1", "10.0.1.1", "aa:01", "online", {radio(0), radio(1)}, 30, 40),
                            ap("ap-2", "10.0.1.2", "aa:02", "online", {radio(0), radio(1), radio(2)}, 50, 60)});
        setGroups(p, {group("Office", {ssid(1, 0, true, "Staff", "none")})}, true);
        Abilex::DeviceStatus status;
        status.runTime = 3600;
        p.status = status;
        m_sim->addDevice(p);
    }

    // The dialog goes first so that its pages start nothing new; fetches still in the thread pool
    // then finish before the simulator is torn down.
    void TearDown() override
    {
        dialog.reset();
        QThreadPool::globalInstance()->waitForDone();
        ostrel_test::SimulatorTest::TearDown();
    }

    // The capability decides whether option 9 is listed. With it off, the access point list moves
    // from row 3 to row 2.
    void open(bool apGroups)
    {
        protocol::SwitchCapabilities caps;
        caps.isSupportAPGroup = apGroups;
        dialog = std::make_unique<CSwitchDeviceStatusWidget>(kGuid, caps);
    }

    std::vector<int> listed() const
    {
        std::vector<int> options;
        const auto* model = dialog->itemModel();
        for (int row = 0; row < model->rowCount(); ++row)
            options.push_back(model->index(row, 0).data(Qt::UserRole).toInt());
        return options;
    }

    // setCurrentIndex() marks the row but is no click, so SignalClicked is emitted by hand. row is
    // a position, not an option number: with AP groups, row 3 is option 12.
    void select(int row)
    {
        auto* tree = child<TaloraGUIToolkit::CTreeView>(dialog.get(), "m_pItemTreeView");
        const QModelIndex index = dialog->itemModel()->index(row, 0);
        tree->setCurrentIndex(index);
        emit tree->SignalClicked(index);
    }

    // Null when a page of another class is current.
    CApInfoListWidget* listPage() const { return qobject_cast<CApInfoListWidget*>(dialog->currentPage()); }

    QString header() const { return child<QLabel>(dialog.get(), "deviceName")->text(); }

    static constexpr const char* kGuid = "{AC-DIALOG}";
    std::unique_ptr<CSwitchDeviceStatusWidget> dialog;
};

TEST_F(ApViewDialogTest, ControllerToAccessPointAndBack)
{
    open(true);
    ASSERT_EQ(listed(), (std::vector<int>{1, 8, 9, 12}));
    select(3);
    CApInfoListWidget* list = listPage();
    ASSERT_NE(list, nullptr);
    // Lets the list's own fetch end before the dialog leaves the page.
    list->waitForFetches();

    emit list->signalUpdateToApStatus(QStringLiteral("10.0.1.2"), QStringLiteral("aa:02"));
    EXPECT_EQ(listed(), (std::vector<int>{10, 11}));
    auto* apPage = qobject_cast<CApDeviceStatusWidget*>(dialog->currentPage());
    ASSERT_NE(apPage, nullptr);
    EXPECT_EQ(apPage->apIP(), QStringLiteral("10.0.1.2"));
    // ap-2 has three radios, hence three tabs; 50 is the first of its two load numbers, the CPU.
    EXPECT_EQ(apPage->tabWidget()->count(), 3);
    EXPECT_EQ(child<QLabel>(apPage, "cpuPercentLabel")->text(), QStringLiteral("50%"));
    EXPECT_FALSE(child<QWidget>(dialog.get(), "m_pBackButton")->isHidden());
    EXPECT_EQ(header(), QStringLiteral("Device: 10.0.1.2"));

    // Back: the controller's rows with the access point list selected.
    child<TaloraGUIToolkit::CToolPushButton>(dialog.get(), "m_pBackButton")->click();
    EXPECT_EQ(listed(), (std::vector<int>{1, 8, 9, 12}));
    // The same object as before: the dialog reuses its pages. The second choice below reuses the
    // status page too, whose tabs go from three to two.
    ASSERT_EQ(listPage(), list);
    EXPECT_TRUE(child<QWidget>(dialog.get(), "m_pBackButton")->isHidden());

    // The list is connected again: a second choice works as well.
    emit list->signalUpdateToApStatus(QStringLiteral("10.0.1.1"), QStringLiteral("aa:01"));
    EXPECT_EQ(dialog->currentPage(), apPage);
    EXPECT_EQ(apPage->apIP(), QStringLiteral("10.0.1.1"));
    EXPECT_EQ(apPage->tabWidget()->count(), 2);
}

TEST_F(ApViewDialogTest, ListSelectedSeveralTimesSwitchesOnce)
{
    open(true);
    // A connection added per selection would run the switch three times and make six searches
    // instead of two.
    for (int i = 0; i < 3; ++i)
        select(3);
    CApInfoListWidget* list = listPage();
    ASSERT_NE(list, nullptr);
    list->waitForFetches();
    // Cleared after the wait, so that the list's own search is not counted.
    m_sim->clearRequests();

    emit list->signalUpdateToApStatus(QStringLiteral("10.0.1.1"), QStringLiteral("aa:01"));
    // One switch asks the controller's AP list twice: the run time of the
    // access point, then its device page.
    EXPECT_EQ(count(kGuid, apSearchLine()), 2);
    EXPECT_EQ(listed(), (std::vector<int>{10, 11}));

    // The list page, no longer shown, is no longer connected.
    m_sim->clearRequests();
    emit list->signalUpdateToApStatus(QStringLiteral("10.0.1.2"), QStringLiteral("aa:02"));
    EXPECT_EQ(count(kGuid, apSearchLine()), 0);
    EXPECT_EQ(qobject_cast<CApDeviceStatusWidget*>(dialog->currentPage())->apIP(), QStringLiteral("10.0.1.1"));
}

TEST_F(ApViewDialogTest, ControllerWithoutApGroupsDoesNotReact)
{
    open(false);
    ASSERT_EQ(listed(), (std::vector<int>{1, 8, 12}));
    select(2);
    CApInfoListWidget* list = listPage();
    ASSERT_NE(list, nullptr);
    // Emitting here stands for a click on a name; without AP groups the dialog must leave both its
    // page and its rows alone.
    emit list->signalUpdateToApStatus(QStringLiteral("10.0.1.1"), QStringLiteral("aa:01"));
    EXPECT_EQ(dialog->currentPage(), list);
    EXPECT_EQ(listed(), (std::vector<int>{1, 8, 12}));
}

TEST_F(ApViewDialogTest, OptionWithoutAPageChangesNothing)
{
    open(true);
    select(3);
    ostrel::CDeviceStatusOptionBase* shown = dialog->currentPage();
    ASSERT_NE(shown, nullptr);
    auto* stack = child<QStackedWidget>(dialog.get(), "m_pStackedWidget");
    const int pages = stack->count();
    // Row 0 now carries option 13 and row 1 option 0, neither of which has a page.
    dialog->itemModel()->setItems({{13, QStringLiteral("none")}, {0, QStringLiteral("none either")}});
    select(0);
    select(1);
    EXPECT_EQ(dialog->currentPage(), shown);
    // An unchanged count shows that no empty page was added to the stack.
    EXPECT_EQ(stack->count(), pages);
    EXPECT_EQ(stack->currentWidget(), shown);
}

} // namespace
