#pragma once

// Running a slow piece of work off the GUI thread while the window waits:
// a shade over the window, a modal dialog with a loading animation, and the
// work on Qt's global thread pool.
//
//     TaloraGUIToolkit::CUiSingleton<TaloraGUIToolkit::CWaitWatcher>::Instance()->runWithChase(
//         this, &CMyPage::fetch, this, gifPath, tr("InTheProcessing"));
//     // fetch() has returned; read what it filled
//
// The work runs on a pool thread and must touch no widget. runWithChase
// returns once the work has returned. While it waits, the GUI thread runs a
// nested event loop: timers, paints and queued calls keep arriving, and the
// owner may even be destroyed meanwhile (an owner that may be destroyed calls
// waitForWorks(this) in its destructor, and its caller checks a QPointer
// after the call).

#include <QDialog>
#include <QFuture>
#include <QFutureWatcher>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

class QLabel;
class QMovie;

namespace TaloraGUIToolkit {

// The top-level window that holds `widget` (the widget itself when it is
// one). With a class name, the nearest ancestor (or the widget) whose class
// inherits that name, or the top-level window when there is none. Null for
// a null widget.
QWidget* GetIndependentWindow(QWidget* widget, const char* className);

// A translucent cover over a window: it lies on top of the window's
// content, follows its size, and swallows the mouse while shown.
class CShadeFrame : public QWidget
{
    Q_OBJECT
public:
    explicit CShadeFrame(QWidget* window);

    void showShade();
    void hideShade();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The modal wait dialog: a loading animation above a text. The operator
// cannot close it; OnImmediatelyStopChase ends it.
class CChaseDialog : public QDialog
{
    Q_OBJECT
public:
    // `closable`: whether the operator may close the dialog himself (Escape
    // or the window's close button).
    CChaseDialog(QWidget* parent, const QString& animationPath, const QString& text, bool closable);
    ~CChaseDialog() override;

    // Returns at once when the dialog was already told to stop.
    int exec() override;

    QString text() const;
    QMovie* movie() const { return m_pMovie; }
    bool isStopped() const { return m_bStopped; }

public slots:
    void OnImmediatelyStopChase();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_pAnimation = nullptr;
    QLabel* m_pText = nullptr;
    QMovie* m_pMovie = nullptr;
    bool m_bClosable = false;
    bool m_bStopped = false;
};

// Hands out one shared instance of T.
template <class T>
class CUiSingleton
{
public:
    static T* Instance()
    {
        static T instance;
        return &instance;
    }
};

class CWaitWatcher
{
public:
    // Runs `work` of `object` on the global thread pool behind a shade over
    // the owner's window and a modal wait dialog (child of `owner`) showing
    // the animation and the text; returns once the work has returned.
    template <class T>
    void runWithChase(T* object, void (T::*work)(), QWidget* owner, const QString& animationPath, const QString& text);

    // True while a work that runWithChase started for `object` runs.
    // Thread-safe.
    static bool isWorking(const void* object);
    // Blocks until every work that runWithChase started for `object` has
    // returned. For destructors of objects whose work may still run.
    static void waitForWorks(const void* object);

private:
    // The shade and the wait dialog of one call. Both are guarded: the owner
    // (and with it the dialog) or the window (and with it the shade) may be
    // destroyed while the call waits.
    class Chase
    {
    public:
        Chase(QWidget* owner, const QString& animationPath, const QString& text);
        ~Chase();
        Chase(const Chase&) = delete;
        Chase& operator=(const Chase&) = delete;

        void follow(QFutureWatcher<void>& watcher);
        void exec();
        void hideShade();

    private:
        QPointer<CShadeFrame> m_pShade;
        QPointer<CChaseDialog> m_pDialog;
    };

    static void addWork(const void* object, const QFuture<void>& future);
    static void removeWork(const void* object, const QFuture<void>& future);
    // The last step of every work, on its pool thread: takes the works' lock
    // once. The future already orders the work's writes before its end, but
    // inside Qt, where a thread sanitizer cannot see; removeWork and
    // waitForWorks take the same lock after the future finished, so the
    // hand-off of what the work wrote is visible to it as well.
    static void workReturned();
};

template <class T>
void CWaitWatcher::runWithChase(T* object, void (T::*work)(), QWidget* owner, const QString& animationPath,
                                const QString& text)
{
    Chase chase(owner, animationPath, text); // window, shade shown, dialog
    QFutureWatcher<void> watcher;
    chase.follow(watcher);
    QFuture<void> future = QtConcurrent::run(QThreadPool::globalInstance(), [object, work] {
        (object->*work)();
        workReturned();
    });
    addWork(object, future);
    // A future that finished already still makes the watcher report it.
    watcher.setFuture(future);
    chase.exec();
    // The dialog ends early only when it was destroyed with its owner; the
    // call still returns after the work.
    future.waitForFinished();
    removeWork(object, future);
    chase.hideShade();
    // Destroyed in reverse order: future, watcher (detached), dialog, shade.
}

} // namespace TaloraGUIToolkit
