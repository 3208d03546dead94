// The host goes on using what it has just built: a status dialog of either
// form right after its constructor (and initDeviceInfo), a device page it
// placed itself right after showStatusPublic(). None of these may wait for
// the device in a nested event loop, where the host's own events could
// destroy the object (with the window it lives in) before the host's next
// call. Here the host's window is deleted, or the host's loop is quit,
// during each wait that building the object or its first show starts: on a
// stack switch on the KAVRO protocol and on a VEXNA chassis switch whose
// capability record says it reports its panel status (both get logical
// panels, each of which waits for its port states).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <string>

#include "DemoHost.h"
#include "Simulator/ProfileDirectory.h"
#include "SimulatorTest.h"
#include "Talora/Device.h"
#include "TaloraGUIToolkit/WaitWatcher.h"
#include "WaitProbes.h"
#include "Waiting.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"
#include "ui/DeviceStatusWidget.h"
#include "ui/SwitchDeviceStatusWidget.h"

namespace {

using ostrel::CDeviceStatusWidget;
using ostrel::CSwitchDeviceStatusWidget;
using ostrel_test::FetchTransport;
using TaloraGUIToolkit::CChaseDialog;

const char* const kPageStep5 = "CDeviceStatusWidget::showStatus=============5";
// The port whose alarm the host reports right after building.
constexpr int kAlarmPort = 7;

enum class Built
{
    ListForm, // new CSwitchDeviceStatusWidget(guid, caps, window)
    TabForm,  // new CSwitchDeviceStatusWidget(window), then initDeviceInfo
    HostPage, // new CDeviceStatusWidget(window), its records, showStatusPublic()
};

enum class Host
{
    DeletesWindow,
    Quits, // QCoreApplication::quit() while the host's loop runs
};

struct Case
{
    const char* name;
    const char* profile;
    Built built;
    Host host;
};

const char* const kKavroStack = "kavro-stack-switch-52.json";
const char* const kCapabilityDriven = "vexna-chassis-switch.json";

const Case kCases[] = {
    {"KavroListDeletesWindow", kKavroStack, Built::ListForm, Host::DeletesWindow},
    {"KavroTabsDeletesWindow", kKavroStack, Built::TabForm, Host::DeletesWindow},
    {"KavroPageDeletesWindow", kKavroStack, Built::HostPage, Host::DeletesWindow},
    {"KavroListQuits", kKavroStack, Built::ListForm, Host::Quits},
    {"KavroTabsQuits", kKavroStack, Built::TabForm, Host::Quits},
    {"KavroPageQuits", kKavroStack, Built::HostPage, Host::Quits},
    {"PanelCapableListDeletesWindow", kCapabilityDriven, Built::ListForm, Host::DeletesWindow},
    {"PanelCapableTabsDeletesWindow", kCapabilityDriven, Built::TabForm, Host::DeletesWindow},
    {"PanelCapablePageDeletesWindow", kCapabilityDriven, Built::HostPage, Host::DeletesWindow},
    {"PanelCapableListQuits", kCapabilityDriven, Built::ListForm, Host::Quits},
    {"PanelCapableTabsQuits", kCapabilityDriven, Built::TabForm, Host::Quits},
    {"PanelCapablePageQuits", kCapabilityDriven, Built::HostPage, Host::Quits},
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

bool firstShowDone(const CDeviceStatusWidget* page)
{
    return page && !page->isLogicalPanelsQueued() && !page->isWaitingForLogicalPanels();
}

std::vector<ostrel::CPanelStatusBase*> panelsOf(const CDeviceStatusWidget& page)
{
    std::vector<ostrel::CPanelStatusBase*> panels;
    for (int i = 0; page.panelLayout() && i < page.panelLayout()->count(); ++i)
        if (auto* panel = qobject_cast<ostrel::CPanelStatusBase*>(page.panelLayout()->itemAt(i)->widget()))
            panels.push_back(panel);
    return panels;
}

bool anyWaitDialog()
{
    const auto widgets = QApplication::allWidgets();
    return std::any_of(widgets.begin(), widgets.end(),
                       [](QWidget* w) { return qobject_cast<CChaseDialog*>(w) != nullptr; });
}

// What one opening saw.
struct Outcome
{
    int waits = 0;                // wait dialogs shown
    bool acted = false;           // the host deleted its window or quit
    bool actedDuringWait = false; // while the wait dialog still waited
    bool heldAtAction = false;    // and its work was at the device
    int step5AtAction = -1;
};

class FirstShowLifetime : public ostrel_test::SimulatorTest, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        SimulatorTest::SetUp();
        m_gate = std::make_shared<FetchTransport>(m_sim);
        relvar::setTransport(m_gate);
        const Case& c = GetParam();
        m_guid = loadShipped(c.profile);
        m_caps = demo::capabilitiesOf(demo::readText(simulator::profilePath(c.profile)));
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

    // The host builds the object in its window and calls it at once, as a
    // host does with what `new` gave it.
    void hostBuilds(QPointer<QWidget>& window, QPointer<QObject>& built, QPointer<CDeviceStatusWidget>& page)
    {
        const Case& c = GetParam();
        QObject* object = nullptr;
        switch (c.built) {
        case Built::ListForm: object = new CSwitchDeviceStatusWidget(m_guid, m_caps, window); break;
        case Built::TabForm: {
            auto* dialog = new CSwitchDeviceStatusWidget(window);
            object = dialog;
            dialog->initDeviceInfo(m_guid, m_caps);
            break;
        }
        case Built::HostPage: {
            auto* hostPage = new CDeviceStatusWidget(window);
            object = hostPage;
            // The host's own record of the device.
            hostPage->setDeviceBasicInfo(std::make_shared<talora::CDevice>(m_sim->profile(m_guid).device));
            hostPage->setDeviceCapbility(m_caps);
            hostPage->showStatusPublic();
            break;
        }
        }
        // The object is a child of the window: had the window gone while it
        // was being built, the host would now hold a freed object.
        ASSERT_FALSE(window.isNull()) << "the host's window went while the object was being built, and with it "
                                         "the object the host was handed";
        built = object;
        if (auto* dialog = qobject_cast<CSwitchDeviceStatusWidget*>(object)) {
            EXPECT_EQ(dialog->getDeviceGuid(), m_guid);
            page = dialog->getDeviceStatusWidget();
            ASSERT_FALSE(page.isNull()) << "the device page is made and selected at once";
            EXPECT_EQ(dialog->currentPage(), page.data());
            page->setPortAlarmState(kAlarmPort, true, false);
            dialog->show();
        } else {
            page = qobject_cast<CDeviceStatusWidget*>(object);
            ASSERT_FALSE(page.isNull());
            page->setPortAlarmState(kAlarmPort, true, false);
            page->show();
        }
    }

    // One opening. Every work behind a wait dialog is held at the device
    // until the host has looked; at the wait numbered `actAt` (from 1; 0:
    // none) the host deletes its window or quits its loop meanwhile.
    void open(int actAt, Outcome& out)
    {
        const Case& c = GetParam();
        QObject context;
        QPointer<QWidget> window(new QWidget);
        window->resize(1300, 800);
        window->show();
        QPointer<QObject> built;
        QPointer<CDeviceStatusWidget> page;

        m_gate->shut();
        ostrel_test::WaitDialogSpy spy([&](CChaseDialog* chase) {
            ++out.waits;
            if (out.acted)
                return; // the gate stays open from now on
            // The gate shuts again for the next work once this wait is over
            // (its work has returned by then).
            QObject::connect(chase, &QObject::destroyed, &context, [&] {
                if (!out.acted)
                    m_gate->shut();
            });
            const bool act = out.waits == actAt;
            QPointer<CChaseDialog> waiting(chase);
            QMetaObject::invokeMethod(
                &context,
                [&, act, waiting] {
                    const bool held = m_gate->waitForHeldRequest();
                    if (!act) {
                        m_gate->open();
                        return;
                    }
                    out.acted = true;
                    out.heldAtAction = held;
                    out.actedDuringWait = waiting && !waiting->isStopped();
                    out.step5AtAction = logged(kPageStep5);
                    // The work may end now (a page destroyed with the window
                    // waits for it); the wait learns of it only after this.
                    m_gate->open();
                    if (c.host == Host::DeletesWindow)
                        delete window.data();
                    else
                        QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        });

        if (c.host == Host::Quits && actAt > 0) {
            // The host builds from inside its own loop, which ends when it
            // quits; or, should no wait come to quit in, once the first show
            // is done.
            QTimer::singleShot(0, &context, [&] {
                hostBuilds(window, built, page);
                if (built.isNull())
                    QCoreApplication::quit();
            });
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, &context, [&] {
                if (!out.acted && firstShowDone(page))
                    QCoreApplication::quit();
            });
            watch.start(1);
            QCoreApplication::exec();
            watch.stop();
            ASSERT_FALSE(built.isNull());
            ASSERT_TRUE(out.acted) << "no wait " << actAt;
            EXPECT_TRUE(out.actedDuringWait);
            EXPECT_TRUE(out.heldAtAction);
            // The host's loop has ended with the first show done; the object
            // is whole, the waits are over, and the alarm the host reported
            // before the panels were drawn is on them.
            ASSERT_TRUE(firstShowDone(page));
            EXPECT_FALSE(anyWaitDialog());
            const auto panels = panelsOf(*page);
            EXPECT_FALSE(panels.empty());
            EXPECT_TRUE(std::any_of(panels.begin(), panels.end(),
                                    [](ostrel::CPanelStatusBase* p) { return p->isPortAlarmed(kAlarmPort); }));
            // Then the host closes its window, as a host does once its loop ends.
            delete window.data();
            EXPECT_TRUE(built.isNull());
            return;
        }

        ASSERT_NO_FATAL_FAILURE(hostBuilds(window, built, page));
        if (actAt == 0) {
            ASSERT_TRUE(ostrel_test::waitUntil([&] { return firstShowDone(page); }, "the first show"));
            delete window.data();
            return;
        }
        ASSERT_TRUE(ostrel_test::waitUntil([&] { return built.isNull(); }, "the host's window going"));
        QApplication::processEvents();
        EXPECT_TRUE(out.acted);
        EXPECT_TRUE(out.actedDuringWait);
        EXPECT_TRUE(out.heldAtAction);
        EXPECT_TRUE(page.isNull());
        // The page ended its steps with the wait, and left nothing behind.
        EXPECT_EQ(logged(kPageStep5), out.step5AtAction);
        EXPECT_FALSE(anyWaitDialog());
    }

    std::shared_ptr<FetchTransport> m_gate;
    std::string m_guid;
    protocol::SwitchCapabilities m_caps;
};

TEST_P(FirstShowLifetime, TheHostsObjectOutlivesEveryWaitOfItsFirstShow)
{
    // The waits of an undisturbed first show: one per logical panel.
    Outcome undisturbed;
    ASSERT_NO_FATAL_FAILURE(open(0, undisturbed));
    ASSERT_GE(undisturbed.waits, 1);
    RecordProperty("waits", undisturbed.waits);

    for (int at = 1; at <= undisturbed.waits; ++at) {
        SCOPED_TRACE("the host acts during wait " + std::to_string(at) + " of " + std::to_string(undisturbed.waits));
        Outcome out;
        ASSERT_NO_FATAL_FAILURE(open(at, out));
    }
}

class FirstShowOfALogicalDevice : public ostrel_test::SimulatorTest
{
protected:
    void SetUp() override
    {
        SimulatorTest::SetUp();
        m_guid = loadShipped(kKavroStack);
        m_caps = demo::capabilitiesOf(demo::readText(simulator::profilePath(kKavroStack)));
        // The device lists two unconfirmed alarms.
        m_sim->updateProfile(m_guid, [](simulator::DeviceProfile& p) {
            protocol::SwitchAlarmListData alarms;
            for (int port : {3, 5}) {
                protocol::SwitchAlarm alarm;
                alarm.port = port;
                alarm.isAlarm = true;
                alarms.switchAlarmList.push_back(alarm);
            }
            p.portAlarms = alarms;
        });
    }

    int logged(const char* line) const
    {
        const auto lines = infos();
        return static_cast<int>(std::count(lines.begin(), lines.end(), std::string(line)));
    }

    std::string m_guid;
    protocol::SwitchCapabilities m_caps;
};

// What the host calls right after building works as before: the device
// page is there and current, and the alarms the host reports before the
// panels are drawn (one of them clearing an alarm the device lists) are on
// the panels once they are, after the device's own.
TEST_F(FirstShowOfALogicalDevice, TheHostsAlarmsReachThePanelsDrawnAfterwards)
{
    for (Built built : {Built::ListForm, Built::TabForm, Built::HostPage}) {
        SCOPED_TRACE(built == Built::ListForm ? "list form" : built == Built::TabForm ? "tab form" : "host's page");
        clearLog();
        std::unique_ptr<QWidget> object;
        CDeviceStatusWidget* page = nullptr;
        if (built == Built::HostPage) {
            auto* hostPage = new CDeviceStatusWidget;
            object.reset(hostPage);
            hostPage->setDeviceBasicInfo(std::make_shared<talora::CDevice>(m_sim->profile(m_guid).device));
            hostPage->setDeviceCapbility(m_caps);
            hostPage->showStatusPublic();
            page = hostPage;
        } else {
            auto* dialog = built == Built::ListForm ? new CSwitchDeviceStatusWidget(m_guid, m_caps)
                                                    : new CSwitchDeviceStatusWidget();
            object.reset(dialog);
            if (built == Built::TabForm)
                dialog->initDeviceInfo(m_guid, m_caps);
            page = dialog->getDeviceStatusWidget();
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(dialog->currentPage(), page);
            EXPECT_EQ(dialog->getDeviceGuid(), m_guid);
        }
        // Nothing was drawn, nor waited for, yet.
        EXPECT_TRUE(page->isLogicalPanelsQueued());
        EXPECT_EQ(page->mainPanel(), nullptr);
        page->setPortAlarmState(7, true, false);
        page->setPortAlarmState(3, false, true);
        object->show();

        ASSERT_TRUE(ostrel_test::waitUntil([&] { return firstShowDone(page); }, "the first show"));
        const auto panels = panelsOf(*page);
        ASSERT_FALSE(panels.empty());
        for (ostrel::CPanelStatusBase* panel : panels) {
            EXPECT_TRUE(panel->isPortAlarmed(5));
            EXPECT_TRUE(panel->isPortAlarmed(7));
            EXPECT_FALSE(panel->isPortAlarmed(3)) << "the host's clear comes after the device's list";
        }
        EXPECT_EQ(logged(kPageStep5), 1);
        // Later reports reach the panels at once.
        page->setPortAlarmState(9, true, false);
        EXPECT_TRUE(panels.front()->isPortAlarmed(9));
    }
}

// A page the operator refreshes before the event loop has drawn the first
// show's panels draws them once, in the refresh.
TEST_F(FirstShowOfALogicalDevice, ARefreshBeforeTheQueuedPanelsDrawsThemOnce)
{
    CSwitchDeviceStatusWidget dialog(m_guid, m_caps);
    dialog.show();
    CDeviceStatusWidget* page = dialog.getDeviceStatusWidget();
    ASSERT_TRUE(page && page->isLogicalPanelsQueued());
    dialog.findChild<QAbstractButton*>(QStringLiteral("m_pBtnRefresh"))->click();
    EXPECT_TRUE(firstShowDone(page));
    const auto panels = panelsOf(*page);
    EXPECT_FALSE(panels.empty());
    QApplication::processEvents();
    EXPECT_EQ(panelsOf(*page), panels) << "the queued panels are not drawn again";
    EXPECT_EQ(logged(kPageStep5), 1);
}

INSTANTIATE_TEST_SUITE_P(Hosts, FirstShowLifetime, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
