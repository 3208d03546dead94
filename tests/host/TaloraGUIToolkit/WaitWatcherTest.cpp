#include <gtest/gtest.h>

#include <QApplication>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <functional>
#include <vector>

#include "TaloraGUIToolkit/WaitWatcher.h"
#include "Waiting.h"

namespace {

using namespace TaloraGUIToolkit;

CWaitWatcher* watcher()
{
    return CUiSingleton<CWaitWatcher>::Instance();
}

// The owner of a work: counts, and with a gate waits at it on the pool
// thread until the test has seen what it needed to see.
struct Worker
{
    ostrel_test::Gate* gate = nullptr;
    std::atomic<int> runs{0};
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};

    void work()
    {
        const int now = ++running;
        int seen = mostAtOnce.load();
        while (now > seen && !mostAtOnce.compare_exchange_weak(seen, now)) {
        }
        if (gate)
            gate->pass();
        ++runs;
        --running;
    }
};

// Runs `check` on the GUI thread every few milliseconds while a call waits.
class DuringTheWait
{
public:
    explicit DuringTheWait(std::function<void()> check)
    {
        QObject::connect(&m_timer, &QTimer::timeout, std::move(check));
        m_timer.start(5);
    }

private:
    QTimer m_timer;
};

std::vector<CChaseDialog*> dialogsOf(QWidget& owner)
{
    const QList<CChaseDialog*> found = owner.findChildren<CChaseDialog*>();
    return std::vector<CChaseDialog*>(found.begin(), found.end());
}

// A page deep inside a window: window > stacked widget > container > page.
struct DeepPage
{
    QWidget window;
    QStackedWidget* stack = new QStackedWidget(&window);
    QWidget* container = new QWidget;
    QWidget* page = new QWidget(container);

    DeepPage()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(stack);
        stack->addWidget(new QWidget);
        stack->addWidget(container);
        stack->setCurrentWidget(container);
        window.resize(400, 300);
        window.show();
    }
};

TEST(WaitWatcher, IndependentWindowIsTheTopLevelOrTheNamedAncestor)
{
    DeepPage deep;
    EXPECT_EQ(GetIndependentWindow(nullptr, nullptr), nullptr);
    EXPECT_EQ(GetIndependentWindow(deep.page, nullptr), &deep.window);
    EXPECT_EQ(GetIndependentWindow(&deep.window, nullptr), &deep.window);
    EXPECT_EQ(GetIndependentWindow(deep.page, "QStackedWidget"), deep.stack);
    EXPECT_EQ(GetIndependentWindow(deep.page, "QNoSuchClass"), &deep.window);
}

TEST(WaitWatcher, WorksThatEndAtOnceShowAndCloseTheDialogEveryTime)
{
    // Most of these works end before their future reaches the watcher; the
    // dialog must close all the same, call after call. A dialog that stays
    // open is closed by the watchdog, which the test then reports; its bound
    // only turns such a hang into a failure.
    DeepPage deep;
    Worker worker;
    int dialogsShown = 0;
    bool stuck = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        stuck = true;
        for (CChaseDialog* d : dialogsOf(*deep.page))
            d->OnImmediatelyStopChase();
    });
    struct ShowCounter : QObject
    {
        int* shown;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show && qobject_cast<CChaseDialog*>(o))
                ++*shown;
            return false;
        }
    } counter;
    counter.shown = &dialogsShown;
    qApp->installEventFilter(&counter);

    constexpr int kCalls = 30;
    for (int i = 0; i < kCalls; ++i) {
        watchdog.start(std::chrono::milliseconds(ostrel_test::kHangBound));
        watcher()->runWithChase(&worker, &Worker::work, deep.page, QStringLiteral(":/none.gif"),
                                QStringLiteral("busy"));
        EXPECT_EQ(worker.runs.load(), i + 1);
        EXPECT_TRUE(dialogsOf(*deep.page).empty()) << "call " << i;
        for (CShadeFrame* shade : deep.window.findChildren<CShadeFrame*>())
            EXPECT_FALSE(shade->isVisible());
        EXPECT_TRUE(deep.window.findChildren<CShadeFrame*>().isEmpty());
        EXPECT_FALSE(CWaitWatcher::isWorking(&worker));
    }
    qApp->removeEventFilter(&counter);
    EXPECT_FALSE(stuck);
    EXPECT_EQ(dialogsShown, kCalls);
}

TEST(WaitWatcher, ShadeCoversTheTopLevelWindowAndTheDialogBelongsToTheOwner)
{
    // The work waits until the check has looked several times.
    DeepPage deep;
    ostrel_test::Gate looked;
    Worker worker;
    worker.gate = &looked;
    int looks = 0;
    DuringTheWait check([&] {
        const auto shades = deep.window.findChildren<CShadeFrame*>();
        const auto dialogs = dialogsOf(*deep.page);
        // Only while the wait runs (the loop may still deliver a tick after
        // the dialog was told to stop).
        if (shades.size() != 1 || dialogs.size() != 1 || dialogs[0]->isStopped())
            return;
        ++looks;
        EXPECT_TRUE(shades[0]->isVisible());
        EXPECT_EQ(shades[0]->parentWidget(), &deep.window);
        EXPECT_EQ(shades[0]->geometry(), deep.window.rect());
        EXPECT_TRUE(dialogs[0]->isVisible());
        EXPECT_TRUE(dialogs[0]->isModal());
        EXPECT_EQ(dialogs[0]->parentWidget(), deep.page);
        EXPECT_EQ(dialogs[0]->text(), QStringLiteral("Loading the ports"));
        if (worker.runs.load() == 0) {
            EXPECT_TRUE(CWaitWatcher::isWorking(&worker));
        }
        // The operator cannot end the wait.
        dialogs[0]->reject();
        dialogs[0]->close();
        EXPECT_TRUE(dialogs[0]->isVisible());
        // The shade follows the window.
        deep.window.resize(420, 310);
        if (looks == 4)
            looked.open();
    });
    watcher()->runWithChase(&worker, &Worker::work, deep.page, QStringLiteral(":/none.gif"),
                            QStringLiteral("Loading the ports"));
    EXPECT_GE(looks, 4); // timers kept running while the GUI thread waited
    EXPECT_EQ(worker.runs.load(), 1);
    EXPECT_TRUE(dialogsOf(*deep.page).empty());
    EXPECT_TRUE(deep.window.findChildren<CShadeFrame*>().isEmpty());
}

// An owner that goes away during its own wait, the way a page does when its
// dialog is destroyed: its destructor waits for the work. The work waits
// until the destructor has begun, then writes into the page.
class Page : public QWidget
{
public:
    explicit Page(ostrel_test::Gate& destroying)
        : m_destroying(destroying)
    {
    }
    ~Page() override
    {
        m_destroying.open();
        CWaitWatcher::waitForWorks(this);
    }
    void work()
    {
        m_destroying.pass();
        for (int i = 0; i < 1000; ++i)
            written.push_back(i); // writes into the page's own member
    }
    std::vector<int> written;

private:
    ostrel_test::Gate& m_destroying;
};

TEST(WaitWatcher, OwnerDestroyedDuringTheWaitWaitsForItsWork)
{
    QWidget window;
    window.show();
    ostrel_test::Gate destroying;
    QPointer<Page> page = new Page(destroying);
    page->setParent(&window);
    QTimer::singleShot(0, [&] { delete page.data(); });
    watcher()->runWithChase(page.data(), &Page::work, page.data(), QStringLiteral(":/none.gif"), QString());
    EXPECT_TRUE(page.isNull());
    EXPECT_TRUE(window.findChildren<CShadeFrame*>().isEmpty());
}

TEST(WaitWatcher, DialogOwnerDestroyedBeforeTheWorkEndsStillReturnsAfterIt)
{
    // The work's object outlives the owner widget (the way a panel passes a
    // widget of its own choosing): the call still returns after the work,
    // which waits until the owner is gone.
    ostrel_test::Gate ownerGone;
    Worker worker;
    worker.gate = &ownerGone;
    auto* owner = new QWidget;
    owner->show();
    QObject::connect(owner, &QObject::destroyed, [&] { ownerGone.open(); });
    QTimer::singleShot(0, [owner] { delete owner; });
    watcher()->runWithChase(&worker, &Worker::work, owner, QStringLiteral(":/none.gif"), QString());
    EXPECT_EQ(worker.runs.load(), 1);
    EXPECT_FALSE(CWaitWatcher::isWorking(&worker));
}

} // namespace
