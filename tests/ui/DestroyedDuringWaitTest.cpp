// The host destroys the status dialog while its device page waits for a
// logical panel's port states (the wait runs a nested event loop). Whatever
// led into the wait (a selection, Refresh, the full refresh timer, a refresh
// deferred until the panels were done, initDeviceInfo, a tab click), nothing
// of the dialog, the page or its panels is touched once the wait has ended:
// no further request goes out, no further step is logged, and under
// AddressSanitizer no freed object is read.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <string>

#include "DemoHost.h"
#include "Simulator/ProfileDirectory.h"
#include "SimulatorTest.h"
#include "TaloraGUIToolkit/Buttons.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "WaitProbes.h"
#include "Waiting.h"
#include "Widgets.h"
#include "ui/DeviceStatusItemModel.h"
#include "ui/DeviceStatusWidget.h"
#include "ui/SwitchDeviceStatusWidget.h"

namespace {

using ostrel::CDeviceStatusFactory;
using ostrel::CDeviceStatusWidget;
using ostrel::CSwitchDeviceStatusWidget;
using ostrel_test::FetchTransport;
using ostrel_test::WaitDialogSpy;

const char* const kPanelStep1 = "CDeviceStatusWidget::showPanelStatus=============1";
const char* const kPageStep4 = "CDeviceStatusWidget::showStatus=============4";

// How the page comes to wait.
enum class Road
{
    Select,          // the list row of the device page is clicked
    Refresh,         // the dialog's Refresh button
    FullRefresh,     // the page's full refresh timer fires
    DeferredRebuild, // a full refresh during the wait, run once the panels are done
    InitDeviceInfo,  // the first show of a bare dialog the host fills
    TabClick,        // the device page's tab button is clicked
};

struct Case
{
    const char* name;
    const char* profile;
    bool tabs;
    Road road;
};

// A stack switch on the KAVRO protocol, and a VEXNA chassis switch whose
// capability record says it reports its panel status: both get logical panels.
// The full refresh and the rebuild it defers are the page's own, the same in
// both forms of the dialog.
const char* const kKavroStack = "kavro-stack-switch-52.json";
const char* const kCapabilityDriven = "vexna-chassis-switch.json";

const Case kCases[] = {
    {"KavroListSelect", kKavroStack, false, Road::Select},
    {"KavroListRefresh", kKavroStack, false, Road::Refresh},
    {"KavroListFullRefresh", kKavroStack, false, Road::FullRefresh},
    {"KavroListDeferredRebuild", kKavroStack, false, Road::DeferredRebuild},
    {"KavroTabsInitDeviceInfo", kKavroStack, true, Road::InitDeviceInfo},
    {"KavroTabsTabClick", kKavroStack, true, Road::TabClick},
    {"PanelCapableListSelect", kCapabilityDriven, false, Road::Select},
    {"PanelCapableListRefresh", kCapabilityDriven, false, Road::Refresh},
    {"PanelCapableListFullRefresh", kCapabilityDriven, false, Road::FullRefresh},
    {"PanelCapableListDeferredRebuild", kCapabilityDriven, false, Road::DeferredRebuild},
    {"PanelCapableTabsInitDeviceInfo", kCapabilityDriven, true, Road::InitDeviceInfo},
    {"PanelCapableTabsTabClick", kCapabilityDriven, true, Road::TabClick},
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class DestroyedDuringWait : public ostrel_test::SimulatorTest, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        SimulatorTest::SetUp();
        m_gate = std::make_shared<FetchTransport>(m_sim);
        relvar::setTransport(m_gate);
    }
    void TearDown() override
    {
        m_gate->open();
        m_sim->install();
        SimulatorTest::TearDown();
    }

    int logged(const char* line) const
    {
        const auto lines = infos();
        return static_cast<int>(std::count(lines.begin(), lines.end(), std::string(line)));
    }
    int portAlarmRequests(const std::string& guid) const
    {
        int n = 0;
        for (const simulator::RequestRecord& r : requests(guid))
            if (r.kind == simulator::RequestRecord::PortAlarms)
                ++n;
        return n;
    }

    std::shared_ptr<FetchTransport> m_gate;
};

TEST_P(DestroyedDuringWait, NothingIsTouchedOnceTheWaitEnds)
{
    const Case& c = GetParam();
    const std::string guid = loadShipped(c.profile);
    const protocol::SwitchCapabilities caps = demo::capabilitiesOf(demo::readText(simulator::profilePath(c.profile)));
    ASSERT_TRUE(caps.bIsSupportPanelStatus || std::string(c.profile) == kKavroStack);

    QPointer<CSwitchDeviceStatusWidget> dialog =
        c.tabs ? new CSwitchDeviceStatusWidget() : new CSwitchDeviceStatusWidget(guid, caps);
    dialog->show();
    if (c.tabs && c.road != Road::InitDeviceInfo)
        dialog->initDeviceInfo(guid, caps);
    ASSERT_TRUE(c.road == Road::InitDeviceInfo || dialog->getDeviceStatusWidget());
    // The first show draws its logical panels from the event loop; the
    // roads below start from a page that is done with it.
    if (c.road != Road::InitDeviceInfo) {
        ASSERT_TRUE(ostrel_test::waitUntil(
            [&] {
                const CDeviceStatusWidget* shown = dialog->getDeviceStatusWidget();
                return !shown->isLogicalPanelsQueued() && !shown->isWaitingForLogicalPanels();
            },
            "the first show"));
    }

    // The device page's rebuilds so far; a deferred rebuild is one more than
    // the rebuild that deferred it.
    const int rebuildsBefore = logged(kPanelStep1);
    const auto deferredRebuildStarted = [this, rebuildsBefore] { return logged(kPanelStep1) >= rebuildsBefore + 2; };

    QPointer<CDeviceStatusWidget> page;
    bool deferred = false;
    bool deleted = false;
    bool deletedDuringWait = false;
    bool heldAtDeletion = false;
    int alarmsAtDeletion = -1;
    int step4AtDeletion = -1;
    WaitDialogSpy spy([&](TaloraGUIToolkit::CChaseDialog* chase) {
        if (deleted || dialog.isNull())
            return;
        if (c.road == Road::DeferredRebuild && !deferred) {
            // The first wait: the full refresh timer fires meanwhile, and
            // the gate then holds only the reads of the rebuild it defers.
            deferred = true;
            WaitDialogSpy::later([&] {
                QMetaObject::invokeMethod(dialog->getDeviceStatusWidget(), "onRefreshAll", Qt::DirectConnection);
                m_gate->shut(deferredRebuildStarted);
            });
            return;
        }
        if (c.road == Road::DeferredRebuild && !deferredRebuildStarted())
            return;
        deleted = true;
        QPointer<TaloraGUIToolkit::CChaseDialog> waiting(chase);
        WaitDialogSpy::later([&, waiting] {
            // The work is at the device when the dialog goes.
            heldAtDeletion = m_gate->waitForHeldRequest();
            deletedDuringWait = waiting && !waiting->isStopped();
            page = dialog->getDeviceStatusWidget();
            alarmsAtDeletion = portAlarmRequests(guid);
            step4AtDeletion = logged(kPageStep4);
            // The work may end now; the wait learns of it only after this.
            m_gate->open();
            delete dialog.data();
        });
    });
    m_gate->shut();

    switch (c.road) {
    case Road::Select: {
        auto* list = ostrel_test::child<TaloraGUIToolkit::CTreeView>(dialog, "m_pItemTreeView");
        emit list->SignalClicked(dialog->itemModel()->index(0, 0));
        break;
    }
    case Road::Refresh: ostrel_test::child<QAbstractButton>(dialog, "m_pBtnRefresh")->click(); break;
    case Road::FullRefresh:
    case Road::DeferredRebuild:
        QMetaObject::invokeMethod(dialog->getDeviceStatusWidget(), "onRefreshAll", Qt::DirectConnection);
        break;
    case Road::InitDeviceInfo: dialog->initDeviceInfo(guid, caps); break;
    case Road::TabClick: dialog->tabButtons().at(CDeviceStatusFactory::DeviceStatus)->click(); break;
    }
    // A deferred rebuild waits in an event loop of its own, after the road.
    QElapsedTimer clock;
    clock.start();
    while (!dialog.isNull()) {
        ASSERT_LT(clock.elapsed(), 30000) << "the dialog was never destroyed";
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QApplication::processEvents();

    EXPECT_TRUE(deleted);
    EXPECT_TRUE(deletedDuringWait);
    EXPECT_TRUE(heldAtDeletion);
    EXPECT_TRUE(page.isNull());
    // The page ended its steps with the wait.
    EXPECT_EQ(portAlarmRequests(guid), alarmsAtDeletion);
    EXPECT_EQ(logged(kPageStep4), step4AtDeletion);
}

INSTANTIATE_TEST_SUITE_P(Roads, DestroyedDuringWait, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
