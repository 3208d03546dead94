// The pages that fetch behind the wait dialog, on a slow device: one work at
// a time however often their timer or the dialog asks, and a dialog closed
// or destroyed during the wait. The device answers once the test has seen
// what happens during the wait.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>

#include "PageTestSupport.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "TaloraGUIToolkit/WaitWatcher.h"
#include "ui/DeviceStatusFactory.h"
#include "ui/DeviceStatusItemModel.h"
#include "ui/PortStatisticModel.h"
#include "ui/PortStatisticWidget.h"
#include "ui/PortStatusModel.h"
#include "ui/PortStatusWidget.h"
#include "ui/SwitchDeviceStatusWidget.h"
#include "Waiting.h"

namespace {

using ostrel::CDeviceStatusFactory;
using ostrel::CPortStatisticWidget;
using ostrel::CPortStatusWidget;

const char* const kWorkStateLine = "GET /VEXNA/Transfers/Switches/workState";
const char* const kBasicLine = "GET /VEXNA/Transfers/Switches/basicInfo\r\n";

const std::string kSections =
    "\"status\":{\"runTime\":60},"
    "\"basicInfo\":{\"portList\":[{\"portNo\":1,\"portName\":\"GE1\"},{\"portNo\":2,\"portName\":\"GE2\"}]},"
    "\"workState\":{\"portStates\":["
    "{\"portNo\":1,\"linkStatus\":\"connected\",\"speed\":\"1000M\",\"duplex\":\"duplex\",\"portType\":\"electrical\","
    "\"sendBytes\":\"10\",\"sendPackets\":\"1\",\"receiveBytes\":\"10\",\"receivePackets\":\"1\"},"
    "{\"portNo\":2,\"linkStatus\":\"disconnected\",\"portType\":\"electrical\"}]}";

class WaitFetchTest : public ostrel_test::SimulatorTest
{
protected:
    // A device whose work-state answers wait for `held`'s release.
    std::string slowDevice(const std::string& guid)
    {
        const std::string loaded = load(ostrel_test::Profile(guid, 120, 0, kSections));
        held = std::make_unique<ostrel_test::HeldAnswers>(m_sim, loaded, kWorkStateLine);
        return loaded;
    }
    void TearDown() override
    {
        held.reset();
        SimulatorTest::TearDown();
    }

    std::unique_ptr<ostrel_test::HeldAnswers> held;
};

TEST_F(WaitFetchTest, StatisticsTicksDuringTheWaitStartNoSecondWork)
{
    const std::string guid = slowDevice("{WF-1}");
    auto page = ostrel_test::openPage<CPortStatisticWidget>(guid, 120, 0);
    page->refreshTimer()->setInterval(10); // several ticks while the device is slow
    int ticksDuringWait = 0;
    QObject::connect(page->refreshTimer(), &QTimer::timeout, page.get(), [&] {
        if (page->isFetching() && ++ticksDuringWait == 3)
            held->release();
    });
    page->showStatus();
    page->refreshTimer()->stop();

    EXPECT_GE(ticksDuringWait, 3);
    EXPECT_EQ(count(guid, kBasicLine), 1);
    EXPECT_EQ(count(guid, kWorkStateLine), 1);
    EXPECT_FALSE(page->isFetching());
    EXPECT_EQ(page->model()->rowCount(), 2);
    // The next fetch goes out as usual.
    page->showStatus();
    EXPECT_EQ(count(guid, kWorkStateLine), 2);
}

TEST_F(WaitFetchTest, PortStatusAskedAgainDuringTheWaitStartsNoSecondWork)
{
    const std::string guid = slowDevice("{WF-2}");
    auto page = ostrel_test::openPage<CPortStatusWidget>(guid, 120, 0);
    int asked = 0;
    QTimer again;
    QObject::connect(&again, &QTimer::timeout, [&] {
        ++asked;
        EXPECT_TRUE(page->isFetching());
        page->showStatus(); // what the dialog's Refresh would do
        if (asked == 4)
            held->release();
    });
    again.start(10);
    page->showStatus();
    again.stop();
    EXPECT_GE(asked, 4);
    EXPECT_EQ(count(guid, kWorkStateLine), 1);
    EXPECT_EQ(page->model()->rowCount(), 2);
}

// The dialog on a slow device with the statistics page selected from the
// list; `during` runs once while the page's work runs (it lets the device
// answer).
void selectDuringWait(ostrel::CSwitchDeviceStatusWidget* dialog, int option, std::function<void()> during)
{
    auto* view = dialog->findChild<TaloraGUIToolkit::CTreeView*>(QStringLiteral("m_pItemTreeView"));
    ASSERT_NE(view, nullptr);
    const auto* model = dialog->itemModel();
    ASSERT_NE(model, nullptr);
    QModelIndex index;
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data(Qt::UserRole).toInt() == option)
            index = model->index(row, 0);
    ASSERT_TRUE(index.isValid());
    // The page the click opens, once its work runs.
    const QPointer<QWidget> before = dialog->currentPage();
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* page = dialog->currentPage();
        if (page && page != before && TaloraGUIToolkit::CWaitWatcher::isWorking(page)) {
            look.stop();
            during();
        }
    });
    look.start(5);
    emit view->SignalClicked(index);
}

TEST_F(WaitFetchTest, ClosingTheDialogDuringTheWaitLetsTheWorkEnd)
{
    const std::string guid = slowDevice("{WF-3}");
    auto* dialog = new ostrel::CSwitchDeviceStatusWidget(guid, protocol::SwitchCapabilities());
    dialog->show();
    bool closedDuringWait = false;
    selectDuringWait(dialog, CDeviceStatusFactory::PortStatistic, [&] {
        auto* page = qobject_cast<CPortStatisticWidget*>(dialog->currentPage());
        closedDuringWait = page && page->isFetching();
        dialog->close();
        held->release();
    });
    EXPECT_TRUE(closedDuringWait);
    EXPECT_FALSE(dialog->isVisible());
    auto* page = qobject_cast<CPortStatisticWidget*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->model()->rowCount(), 2); // the work ended and the rows were built
    EXPECT_FALSE(page->refreshTimer()->isActive());
    delete dialog;
}

TEST_F(WaitFetchTest, DestroyingTheDialogDuringTheWaitWaitsForTheWork)
{
    const std::string guid = slowDevice("{WF-4}");
    QPointer<ostrel::CSwitchDeviceStatusWidget> dialog = new ostrel::CSwitchDeviceStatusWidget(guid, {});
    dialog->show();
    QPointer<QWidget> page;
    selectDuringWait(dialog.data(), CDeviceStatusFactory::PortStatus, [&] {
        page = dialog->currentPage();
        EXPECT_TRUE(TaloraGUIToolkit::CWaitWatcher::isWorking(page.data()));
        held->release();
        delete dialog.data(); // the host destroys it from inside the wait
    });
    // The page's destructor waited for the work; nothing runs any more.
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(count(guid, kWorkStateLine), 1);
}

} // namespace
