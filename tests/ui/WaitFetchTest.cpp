// The pages that fetch behind the wait dialog, on a slow device: one work at
// a time however often their timer or the dialog asks, and a dialog closed
// or destroyed during the wait.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>

#include <chrono>
#include <memory>

#include "PageTestSupport.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "TaloraGUIToolkit/WaitWatcher.h"
#include "WaitProbes.h"
#include "ui/DeviceStatusFactory.h"
#include "ui/DeviceStatusItemModel.h"
#include "ui/PortStatisticModel.h"
#include "ui/PortStatisticWidget.h"
#include "ui/PortStatusModel.h"
#include "ui/PortStatusWidget.h"
#include "ui/SwitchDeviceStatusWidget.h"

namespace {

using ostrel::CDeviceStatusFactory;
using ostrel::CPortStatisticWidget;
using ostrel::CPortStatusWidget;

const char* const kWorkStateLine = "GET /VEXNA/Transfers/Switches/workState";
const char* const kBasicLine = "GET /VEXNA/Transfers/Switches/basicInfo\r\n";
constexpr std::chrono::milliseconds kSlow(250);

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
    void SetUp() override
    {
        SimulatorTest::SetUp();
        m_gate = std::make_shared<ostrel_test::FetchTransport>(m_sim);
        relvar::setTransport(m_gate);
    }
    void TearDown() override
    {
        m_gate->open();
        m_sim->install();
        SimulatorTest::TearDown();
    }

    std::string slowDevice(const std::string& guid)
    {
        const std::string loaded = load(ostrel_test::Profile(guid, 120, 0, kSections));
        m_sim->delayRequest(loaded, kWorkStateLine, kSlow);
        return loaded;
    }

    // The fetches of the pool threads wait at this gate while it is shut.
    std::shared_ptr<ostrel_test::FetchTransport> m_gate;
};

TEST_F(WaitFetchTest, StatisticsTicksDuringTheWaitStartNoSecondWork)
{
    const std::string guid = slowDevice("{WF-1}");
    auto page = ostrel_test::openPage<CPortStatisticWidget>(guid, 120, 0);
    page->refreshTimer()->setInterval(10); // several ticks while the work is held
    int ticksDuringWait = 0;
    QObject::connect(page->refreshTimer(), &QTimer::timeout, page.get(), [&] {
        if (page->isFetching() && ++ticksDuringWait == 3)
            m_gate->open();
    });
    m_gate->shut();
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
    // Asked again four times while the work is held at the device.
    ostrel_test::WaitDialogSpy spy([&](TaloraGUIToolkit::CChaseDialog*) {
        ostrel_test::WaitDialogSpy::later([&] {
            EXPECT_TRUE(m_gate->waitForHeldRequest());
            for (int i = 0; i < 4; ++i) {
                ++asked;
                EXPECT_TRUE(page->isFetching());
                page->showStatus(); // what the dialog's Refresh would do
            }
            m_gate->open();
        });
    });
    m_gate->shut();
    page->showStatus();
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(count(guid, kWorkStateLine), 1);
    EXPECT_EQ(page->model()->rowCount(), 2);
}

// The page of the option selected from the dialog's list; `during` runs
// once while its work is held at the shut gate, which opens after it.
void selectDuringWait(ostrel::CSwitchDeviceStatusWidget* dialog, int option,
                      const std::shared_ptr<ostrel_test::FetchTransport>& gate, std::function<void()> during)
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
    bool ran = false;
    ostrel_test::WaitDialogSpy spy([&](TaloraGUIToolkit::CChaseDialog*) {
        if (ran)
            return;
        ran = true;
        ostrel_test::WaitDialogSpy::later([&] {
            EXPECT_TRUE(gate->waitForHeldRequest());
            during();
            gate->open();
        });
    });
    gate->shut();
    emit view->SignalClicked(index);
    EXPECT_TRUE(ran);
}

TEST_F(WaitFetchTest, ClosingTheDialogDuringTheWaitLetsTheWorkEnd)
{
    const std::string guid = slowDevice("{WF-3}");
    auto* dialog = new ostrel::CSwitchDeviceStatusWidget(guid, protocol::SwitchCapabilities());
    dialog->show();
    bool closedDuringWait = false;
    selectDuringWait(dialog, CDeviceStatusFactory::PortStatistic, m_gate, [&] {
        auto* page = qobject_cast<CPortStatisticWidget*>(dialog->currentPage());
        closedDuringWait = page && page->isFetching();
        dialog->close();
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
    selectDuringWait(dialog.data(), CDeviceStatusFactory::PortStatus, m_gate, [&] {
        page = dialog->currentPage();
        EXPECT_TRUE(TaloraGUIToolkit::CWaitWatcher::isWorking(page.data()));
        // The host destroys it from inside the wait; the page's destructor
        // waits for the work, which the gate lets go first.
        m_gate->open();
        delete dialog.data();
    });
    // The page's destructor waited for the work; nothing runs any more.
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(count(guid, kWorkStateLine), 1);
}

} // namespace
