// Dialogs of every shipped device, whose fetches take 30 to 100 ms, opened
// in both forms, clicked from page to page, refreshed and destroyed at
// random: now and then between two clicks, more often by the host from
// inside a wait (the nested event loop of a fetch). Some are opened in a
// window of the host's, which the host destroys during the first wait of
// the dialog, be it one that building the dialog or its first show starts
// (on the devices with logical panels) or a later page's; the dialog `new`
// returned must still be alive when the host gets it.
// The run is seeded (the seed is printed; OSTREL_CHURN_SEED=N repeats its
// choices) and bounded by a number of rounds and a time budget; the devices
// are dealt to a few shards, which CTest runs side by side. It checks
// that nothing crashes or is read after it was freed (run it under
// AddressSanitizer), and that no dialog, wait dialog or shade is left behind.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "DemoHost.h"
#include "Simulator/ProfileDirectory.h"
#include "SimulatorTest.h"
#include "TaloraGUIToolkit/Buttons.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "WaitProbes.h"
#include "ui/ApInfoListWidget.h"
#include "ui/DeviceStatusItemModel.h"
#include "ui/DeviceStatusWidget.h"
#include "ui/SwitchDeviceStatusWidget.h"

namespace {

using ostrel::CDeviceStatusFactory;
using ostrel::CSwitchDeviceStatusWidget;
using TaloraGUIToolkit::CChaseDialog;

// Dialogs open at the same time, at most.
constexpr std::size_t kMostOpen = 3;
// Operations after each opening, at most.
constexpr int kMostOperationsPerRound = 4;
// Each shard churns the dialogs of every kShards-th device, opening each of
// them kPasses times.
constexpr int kShards = 4;
constexpr int kPasses = 2;
// Bounds a shard's run on a slow machine (under the sanitizers); the
// operation under way is finished.
constexpr qint64 kBudgetMs = 15000;

unsigned int churnSeed()
{
    if (const char* given = std::getenv("OSTREL_CHURN_SEED"))
        return static_cast<unsigned int>(std::strtoul(given, nullptr, 10));
    return std::random_device{}();
}

struct Open
{
    QPointer<CSwitchDeviceStatusWidget> dialog;
    std::string file;
    bool tabs = false;
};

class DialogChurn : public ostrel_test::SimulatorTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        SimulatorTest::SetUp();
        m_transport = std::make_shared<ostrel_test::FetchTransport>(m_sim);
        relvar::setTransport(m_transport);
    }
    void TearDown() override
    {
        m_sim->install();
        SimulatorTest::TearDown();
    }

    int pick(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(m_rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_rng); }

    void prune()
    {
        m_open.erase(std::remove_if(m_open.begin(), m_open.end(), [](const Open& o) { return o.dialog.isNull(); }),
                     m_open.end());
    }
    CSwitchDeviceStatusWidget* anyOpen()
    {
        prune();
        if (m_open.empty())
            return nullptr;
        return m_open[static_cast<std::size_t>(pick(0, static_cast<int>(m_open.size()) - 1))].dialog.data();
    }
    bool tracked(const QObject* dialog) const
    {
        return std::any_of(m_open.begin(), m_open.end(), [dialog](const Open& o) { return o.dialog == dialog; });
    }

    // The status dialog whose page waits behind this wait dialog.
    static CSwitchDeviceStatusWidget* dialogOf(const CChaseDialog* chase)
    {
        for (QWidget* w = chase->parentWidget(); w; w = w->parentWidget()) {
            if (auto* dialog = qobject_cast<CSwitchDeviceStatusWidget*>(w))
                return dialog;
        }
        return nullptr;
    }

    void destroy(CSwitchDeviceStatusWidget* dialog)
    {
        if (!dialog)
            return;
        const auto waits = dialog->findChildren<CChaseDialog*>();
        if (std::any_of(waits.begin(), waits.end(), [](CChaseDialog* w) { return !w->isStopped(); }))
            ++m_deletedDuringWait;
        else
            ++m_deletedBetween;
        delete dialog;
        prune();
    }

    // What the host does now and then while a fetch waits: destroys a
    // dialog, lets a device page's full refresh fire, reports a port alarm.
    void hostAction()
    {
        CSwitchDeviceStatusWidget* dialog = anyOpen();
        if (!dialog)
            return;
        const int what = pick(0, 9);
        if (what < 5) {
            destroy(dialog);
        } else if (what < 8) {
            if (ostrel::CDeviceStatusWidget* page = dialog->getDeviceStatusWidget()) {
                ++m_fullRefreshes;
                QMetaObject::invokeMethod(page, "onRefreshAll", Qt::DirectConnection);
            }
        } else if (ostrel::CDeviceStatusWidget* page = dialog->getDeviceStatusWidget()) {
            page->setPortAlarmState(pick(1, 52), chance(0.5), chance(0.5));
        }
    }

    void onWaitShown(CChaseDialog* chase)
    {
        ++m_waits;
        CSwitchDeviceStatusWidget* owner = dialogOf(chase);
        const int delayMs = pick(0, 120);
        const QPointer<QWidget> window(owner ? owner->parentWidget() : nullptr);
        if (window && m_doomedWindows.contains(window)) {
            // The host's window goes during the dialog's first wait (the
            // fetches take longer than this delay).
            m_doomedWindows.removeAll(window);
            QPointer<QWidget> target(window);
            QTimer::singleShot(pick(0, 20), &m_context, [this, target] {
                if (target.isNull())
                    return;
                ++m_windowsDestroyed;
                delete target.data();
                prune();
            });
        } else if (owner && tracked(owner) && m_doomed.contains(owner)) {
            // Destroyed during this wait or, when the delay outlasts the
            // fetch, soon after it.
            m_doomed.removeAll(owner);
            QPointer<CSwitchDeviceStatusWidget> target(owner);
            QTimer::singleShot(delayMs, &m_context, [this, target] { destroy(target.data()); });
        } else if (chance(0.35)) {
            QTimer::singleShot(delayMs, &m_context, [this] { hostAction(); });
        }
    }

    void open(const demo::ProfileEntry& entry)
    {
        // A device is filed when it is first opened (reading a large profile
        // takes a while under the sanitizers, and so counts in the budget).
        if (!m_caps.count(entry.guid)) {
            std::string error;
            ASSERT_EQ(m_sim->loadProfile(entry.path, &error), entry.guid) << error;
            m_caps[entry.guid] = demo::capabilitiesOf(demo::readText(entry.path));
            m_transport->setLatency(entry.guid, std::chrono::milliseconds(pick(30, 100)));
        }
        const protocol::SwitchCapabilities caps = m_caps[entry.guid];
        Open o;
        o.file = entry.file;
        o.tabs = chance(0.5);
        // Often in a window of the host's, destroyed (with the dialog)
        // during the first wait that the dialog starts.
        QPointer<QWidget> window;
        if (chance(0.5)) {
            window = new QWidget;
            window->resize(1300, 800);
            window->show();
            m_windows.append(window);
            m_doomedWindows.append(window);
        }
        const bool windowed = !window.isNull();
        if (o.tabs) {
            // The host holds the bare dialog before it fills it, and may
            // destroy it while the first page waits.
            o.dialog = new CSwitchDeviceStatusWidget(window.data());
            o.dialog->show();
            m_open.push_back(o);
            if (!windowed && chance(0.3))
                m_doomed.append(o.dialog);
            o.dialog->initDeviceInfo(entry.guid, caps);
            if (windowed) {
                ASSERT_FALSE(window.isNull()) << entry.file << ": the host's window went during initDeviceInfo";
            }
        } else {
            auto* dialog = new CSwitchDeviceStatusWidget(entry.guid, caps, window.data());
            // Had the window gone while the dialog was being built, the
            // dialog would be gone with it: the host would hold a freed one.
            if (windowed) {
                ASSERT_FALSE(window.isNull()) << entry.file << ": the host's window went during construction";
            }
            o.dialog = dialog;
            o.dialog->show();
            m_open.push_back(o);
        }
        ++m_opened;
        m_devicesOpened.insert(entry.file);
    }

    // Selects one of the dialog's pages with a click on its tab button or
    // list row; with `fetching`, one of the pages that fetch behind a wait
    // when the dialog offers any.
    void click(CSwitchDeviceStatusWidget* dialog, bool fetching = false)
    {
        ++m_clicks;
        std::vector<int> options;
        const auto* model = dialog->itemModel();
        if (!dialog->tabButtons().empty()) {
            for (const auto& entry : dialog->tabButtons())
                if (entry.second->isVisibleTo(dialog))
                    options.push_back(entry.first);
        } else {
            for (int row = 0; model && row < model->rowCount(); ++row)
                options.push_back(model->index(row, 0).data(Qt::UserRole).toInt());
        }
        std::vector<int> fetchingOptions;
        for (int option : options)
            if (option == CDeviceStatusFactory::DeviceStatus || option == CDeviceStatusFactory::PortStatus ||
                option == CDeviceStatusFactory::PortStatistic)
                fetchingOptions.push_back(option);
        const std::vector<int>& from = fetching && !fetchingOptions.empty() ? fetchingOptions : options;
        if (from.empty())
            return;
        const int option = from[static_cast<std::size_t>(pick(0, static_cast<int>(from.size()) - 1))];

        if (!dialog->tabButtons().empty()) {
            dialog->tabButtons().at(static_cast<CDeviceStatusFactory::DeviceStatusOption>(option))->click();
            return;
        }
        auto* list = dialog->findChild<TaloraGUIToolkit::CTreeView*>(QStringLiteral("m_pItemTreeView"));
        for (int row = 0; list && row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data(Qt::UserRole).toInt() != option)
                continue;
            list->setCurrentIndex(index);
            emit list->SignalClicked(index);
            return;
        }
    }

    // An access point of a controller's list, or Return from one.
    void accessPoint(CSwitchDeviceStatusWidget* dialog)
    {
        auto* back = dialog->findChild<QAbstractButton*>(QStringLiteral("m_pBackButton"));
        if (back && back->isVisibleTo(dialog)) {
            back->click();
            return;
        }
        auto* list = qobject_cast<ostrel::CApInfoListWidget*>(dialog->currentPage());
        auto* view = list ? list->findChild<TaloraGUIToolkit::CTableView*>(QStringLiteral("m_pPortStatisticsTreeView"))
                          : nullptr;
        if (!view || !view->model() || view->model()->rowCount() == 0)
            return click(dialog);
        const QModelIndex name = view->model()->index(0, 1);
        view->setCurrentIndex(name);
        emit view->SignalClicked(name);
    }

    void operate()
    {
        CSwitchDeviceStatusWidget* dialog = anyOpen();
        if (!dialog)
            return;
        QPointer<CSwitchDeviceStatusWidget> alive(dialog);
        const int what = pick(0, 15);
        if (what < 6) {
            click(dialog);
        } else if (what < 8) {
            ++m_refreshes;
            if (auto* refresh = dialog->findChild<QAbstractButton*>(QStringLiteral("m_pBtnRefresh")))
                refresh->click();
        } else if (what < 10) {
            if (ostrel::CDeviceStatusWidget* page = dialog->getDeviceStatusWidget()) {
                ++m_fullRefreshes;
                QMetaObject::invokeMethod(page, "onRefreshAll", Qt::DirectConnection);
            }
        } else if (what < 11) {
            accessPoint(dialog);
        } else if (what < 12) {
            destroy(dialog);
        } else {
            // Destroyed during the wait of the next fetch that one of its
            // pages makes (the page clicked may make none).
            m_doomed.append(alive);
            click(dialog, true);
        }
    }

    std::shared_ptr<ostrel_test::FetchTransport> m_transport;
    std::mt19937 m_rng;
    std::map<std::string, protocol::SwitchCapabilities> m_caps;
    std::vector<Open> m_open;
    QList<QPointer<CSwitchDeviceStatusWidget>> m_doomed;
    // The host's windows, and those to destroy during their dialog's first
    // wait.
    QList<QPointer<QWidget>> m_windows;
    QList<QPointer<QWidget>> m_doomedWindows;
    std::set<std::string> m_devicesOpened;
    // The delayed host actions end with the test.
    QObject m_context;
    int m_opened = 0;
    int m_clicks = 0;
    int m_refreshes = 0;
    int m_fullRefreshes = 0;
    int m_waits = 0;
    int m_deletedDuringWait = 0;
    int m_deletedBetween = 0;
    int m_windowsDestroyed = 0;
};

TEST_P(DialogChurn, DialogsOfShippedDevicesSurviveBeingDestroyedDuringFetches)
{
    const int shard = GetParam();
    const unsigned int seed = churnSeed();
    std::cout << "[ churn    ] seed " << seed << ", shard " << shard << " (OSTREL_CHURN_SEED=" << seed
              << " repeats the choices)" << std::endl;
    RecordProperty("seed", std::to_string(seed));
    SCOPED_TRACE("seed " + std::to_string(seed) + ", shard " + std::to_string(shard));
    m_rng.seed(seed);
    // The devices are dealt in name order, so that the shards together open
    // every one whatever their seeds.
    const std::vector<demo::ProfileEntry> all = demo::listProfiles(simulator::profileDirectory());
    ASSERT_GE(all.size(), static_cast<std::size_t>(kShards));
    std::vector<demo::ProfileEntry> profiles;
    for (std::size_t i = static_cast<std::size_t>(shard); i < all.size(); i += kShards)
        profiles.push_back(all[i]);
    // The rounds: each device of the shard kPasses times, in a shuffled order.
    std::vector<demo::ProfileEntry> roundsOf;
    for (int pass = 0; pass < kPasses; ++pass) {
        std::shuffle(profiles.begin(), profiles.end(), m_rng);
        roundsOf.insert(roundsOf.end(), profiles.begin(), profiles.end());
    }

    ostrel_test::WaitDialogSpy spy([this](CChaseDialog* chase) { onWaitShown(chase); });
    QElapsedTimer clock;
    clock.start();
    std::size_t rounds = 0;
    for (const demo::ProfileEntry& entry : roundsOf) {
        if (clock.elapsed() > kBudgetMs)
            break;
        ++rounds;
        prune();
        while (m_open.size() >= kMostOpen)
            destroy(m_open.front().dialog.data());
        ASSERT_NO_FATAL_FAILURE(open(entry));
        const int operations = pick(1, kMostOperationsPerRound);
        for (int i = 0; i < operations && clock.elapsed() <= kBudgetMs; ++i) {
            operate();
            QApplication::processEvents();
        }
    }
    const qint64 churnMs = clock.elapsed();

    prune();
    while (!m_open.empty())
        destroy(m_open.front().dialog.data());
    for (const QPointer<QWidget>& window : m_windows)
        delete window.data();
    QApplication::processEvents();

    std::cout << "[ churn    ] " << rounds << " of " << roundsOf.size() << " rounds (" << m_devicesOpened.size()
              << " of " << profiles.size() << " devices) in " << churnMs << " ms: " << m_opened << " dialogs opened, "
              << m_clicks << " clicks, " << m_refreshes << " refreshes, " << m_fullRefreshes << " full refreshes, "
              << m_waits << " waits, " << m_deletedDuringWait << " destroyed during a wait, " << m_deletedBetween
              << " otherwise, " << m_windowsDestroyed << " host windows destroyed during a wait of their dialog"
              << std::endl;

    EXPECT_GT(rounds, 0u);
    for (QWidget* widget : QApplication::allWidgets()) {
        EXPECT_EQ(qobject_cast<CSwitchDeviceStatusWidget*>(widget), nullptr) << "a dialog was left behind";
        EXPECT_EQ(qobject_cast<CChaseDialog*>(widget), nullptr) << "a wait dialog was left behind";
        EXPECT_EQ(qobject_cast<TaloraGUIToolkit::CShadeFrame*>(widget), nullptr) << "a shade was left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, DialogChurn, ::testing::Range(0, kShards));

} // namespace
