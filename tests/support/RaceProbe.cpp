// Starts Qt the way the threaded suites do and hands work to Qt's thread pool
// and back: a result read once its future has finished, one delivered by a
// future watcher's signal into a nested event loop, and a task queued behind
// a busy pool thread. With --race a pool task and the GUI thread also write
// one variable with nothing ordering the two; with --race-copy a pool task
// writes one character of a string while the GUI thread copies the string
// with std::string::assign, a copy made inside the C++ library, which is not
// built with the sanitizer. Under the thread-sanitizer run the hand-offs must
// end clean and both races must be reported: together they show that what
// the run leaves out of Qt (tests/support/TsanQtFilter.cpp) hides Qt's own
// doings only, not a race between the pool and the GUI thread, even where one
// side of it is a library's copy.

#include <QApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QLabel>
#include <QPixmap>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtGlobal>

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Start-up text"));
    label.show();
    if (label.grab().isNull())
        return 2;

    // A result read after its future finished.
    std::vector<int> rows;
    QFuture<void> fetch = QtConcurrent::run([&rows] { rows.assign(100, 1); });
    fetch.waitForFinished();
    if (rows.size() != 100)
        return 2;

    // A result shown when the watcher reports the work finished.
    QString text;
    QEventLoop loop;
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, [&] {
        label.setText(text);
        loop.quit();
    });
    watcher.setFuture(QtConcurrent::run([&text] { text = QStringLiteral("fetched"); }));
    loop.exec();
    if (label.text() != QStringLiteral("fetched"))
        return 2;

    // A task queued behind a busy pool thread reads what the GUI thread wrote
    // before starting it, and the GUI thread reads the task's result: the
    // pool thread takes the task from the queue as soon as the first one
    // ends, and the result is there before the GUI thread asks. The first
    // task waits on a relaxed flag, the GUI thread on another, so that
    // nothing but the pool and the future order the steps (a wait on the
    // future itself might run the queued task on the GUI thread).
    {
        QThreadPool pool;
        pool.setMaxThreadCount(1);
        std::atomic<bool> go{false};
        std::atomic<bool> done{false};
        QFuture<void> busy = QtConcurrent::run(&pool, [&go] {
            while (!go.load(std::memory_order_relaxed)) {
            }
        });
        int before = 0;
        before = 1;
        QFuture<int> queued = QtConcurrent::run(&pool, [&before, &done] {
            const int seen = before;
            done.store(true, std::memory_order_relaxed);
            return seen;
        });
        go.store(true, std::memory_order_relaxed);
        while (!done.load(std::memory_order_relaxed)) {
        }
        if (queued.result() != 1)
            return 2;
        busy.waitForFinished();
    }

    if (argc > 1 && std::strcmp(argv[1], "--race") == 0) {
        // The task writes first (a relaxed flag says so without ordering
        // anything), then the GUI thread writes the same variable.
        int shared = 0;
        std::atomic<bool> written{false};
        QFuture<void> racing = QtConcurrent::run([&] {
            shared = 1;
            written.store(true, std::memory_order_relaxed);
        });
        while (!written.load(std::memory_order_relaxed)) {
        }
        shared = 2;
        racing.waitForFinished();
        return shared == 2 ? 0 : 2;
    }

    if (argc > 1 && std::strcmp(argv[1], "--race-copy") == 0) {
        // A page's GUID, long enough to live on the heap: the task changes
        // one character of it, then the GUI thread copies it.
        std::string guid = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
        std::string shown;
        std::atomic<bool> written{false};
        QFuture<void> racing = QtConcurrent::run([&] {
            guid[0] = '8';
            written.store(true, std::memory_order_relaxed);
        });
        while (!written.load(std::memory_order_relaxed)) {
        }
        shown.assign(guid);
        racing.waitForFinished();
        return shown.size() == guid.size() ? 0 : 2;
    }
    return 0;
}
