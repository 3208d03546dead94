/*
 * Keeps a window waiting while a pool thread works and the GUI thread runs the event loop of a
 * modal dialog. Chase puts up the shade and the dialog, and the watcher's finished signal stops
 * the dialog. A table of object addresses and futures, behind one mutex, tells which works still
 * run and lets a destructor wait for them.
 */
#include "TaloraGUIToolkit/WaitWatcher.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QVBoxLayout>

#include <map>
#include <mutex>
#include <vector>

namespace TaloraGUIToolkit {

QWidget* GetIndependentWindow(QWidget* widget, const char* className)
{
    if (!widget)
        return nullptr;
    if (className) {
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            if (w->inherits(className))
                return w;
        }
    }
    return widget->window();
}

// ---------------------------------------------------------------- shade

CShadeFrame::CShadeFrame(QWidget* window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("CShadeFrame"));
    // Without a system background the window's content shows through the translucent fill.
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    // A child gets no resize event of its own when its parent grows, so the shade watches the
    // window's events.
    if (window)
        window->installEventFilter(this);
}

void CShadeFrame::showShade()
{
    if (QWidget* window = parentWidget())
        setGeometry(window->rect());
    // Puts the shade above sibling widgets that were created after it.
    raise();
    show();
}

void CShadeFrame::hideShade()
{
    hide();
}

bool CShadeFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        setGeometry(parentWidget()->rect());
    // The base class returns false, so the window still handles the event itself.
    return QWidget::eventFilter(watched, event);
}

void CShadeFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 90));
}

// ---------------------------------------------------------------- wait dialog

CChaseDialog::CChaseDialog(QWidget* parent, const QString& animationPath, const QString& text, bool closable)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_pAnimation(new QLabel(this))
    , m_pText(new QLabel(text, this))
    , m_pMovie(new QMovie(animationPath, QByteArray(), this))
    , m_bClosable(closable)
{
    setObjectName(QStringLiteral("CChaseDialog"));
    setModal(true);
    setStyleSheet(QStringLiteral("QDialog#CChaseDialog{background:#ffffff;border:1px solid #c4c4c4;}"
                                 "QLabel{color:#2b3a4d;}"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(10);
    m_pAnimation->setAlignment(Qt::AlignCenter);
    m_pAnimation->setMovie(m_pMovie);
    m_pText->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pAnimation);
    layout->addWidget(m_pText);
    m_pMovie->start();
    setMinimumSize(160, 100);
}

CChaseDialog::~CChaseDialog() = default;

int CChaseDialog::exec()
{
    // After an earlier stop, entering the loop would wait for a signal that has already been
    // spent.
    if (m_bStopped)
        return QDialog::Accepted;
    return QDialog::exec();
}

QString CChaseDialog::text() const
{
    return m_pText->text();
}

void CChaseDialog::OnImmediatelyStopChase()
{
    // Set before done(), so that a reject or close from here on is let through.
    m_bStopped = true;
    m_pMovie->stop();
    done(QDialog::Accepted);
}

void CChaseDialog::reject()
{
    // Escape ends the wait only when the operator may close the dialog.
    if (m_bClosable || m_bStopped)
        QDialog::reject();
}

void CChaseDialog::closeEvent(QCloseEvent* event)
{
    // An event that is not ignored would close the dialog and end exec's loop while the work still
    // runs.
    if (m_bClosable || m_bStopped)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

// ---------------------------------------------------------------- one call

CWaitWatcher::Chase::Chase(QWidget* owner, const QString& animationPath, const QString& text)
{
    // A null owner gives no window: the call then runs without a shade, and the dialog has no
    // parent.
    QWidget* window = GetIndependentWindow(owner, nullptr);
    if (window) {
        m_pShade = new CShadeFrame(window);
        m_pShade->showShade();
    }
    m_pDialog = new CChaseDialog(owner, animationPath, text, false);
}

CWaitWatcher::Chase::~Chase()
{
    // The guards read null when the owner or window has already destroyed its child, and deleting
    // null does nothing.
    delete m_pDialog.data();
    delete m_pShade.data();
}

void CWaitWatcher::Chase::follow(QFutureWatcher<void>& watcher)
{
    // With the dialog as receiver, Qt drops the connection when the dialog is destroyed.
    QObject::connect(&watcher, &QFutureWatcherBase::finished, m_pDialog.data(), &CChaseDialog::OnImmediatelyStopChase);
}

void CWaitWatcher::Chase::exec()
{
    if (m_pDialog)
        m_pDialog->exec();
}

void CWaitWatcher::Chase::hideShade()
{
    if (m_pShade)
        m_pShade->hideShade();
}

// ---------------------------------------------------------------- running works

namespace {

std::mutex& worksMutex()
{
    static std::mutex mutex;
    return mutex;
}

// A multimap, because one object may have several works at once, for instance when the nested
// event loop starts another.
std::multimap<const void*, QFuture<void>>& works()
{
    static std::multimap<const void*, QFuture<void>> map;
    return map;
}

} // namespace

void CWaitWatcher::addWork(const void* object, const QFuture<void>& future)
{
    std::lock_guard<std::mutex> lock(worksMutex());
    works().emplace(object, future);
}

void CWaitWatcher::removeWork(const void* object, const QFuture<void>& future)
{
    std::lock_guard<std::mutex> lock(worksMutex());
    auto range = works().equal_range(object);
    for (auto it = range.first; it != range.second; ++it) {
        // Futures are equal when they share one state, so this removes the caller's own entry and
        // leaves the object's other works listed.
        if (it->second == future) {
            works().erase(it);
            return;
        }
    }
}

void CWaitWatcher::workReturned()
{
    std::lock_guard<std::mutex> lock(worksMutex());
}

bool CWaitWatcher::isWorking(const void* object)
{
    std::lock_guard<std::mutex> lock(worksMutex());
    auto range = works().equal_range(object);
    for (auto it = range.first; it != range.second; ++it) {
        // An entry stays listed until removeWork, so being in the table does not yet mean the work
        // is running.
        if (!it->second.isFinished())
            return true;
    }
    return false;
}

void CWaitWatcher::waitForWorks(const void* object)
{
    // The futures are copied and waited for outside the lock: each work takes the same mutex in
    // workReturned before its future finishes, so waiting with it held would deadlock.
    std::vector<QFuture<void>> running;
    {
        std::lock_guard<std::mutex> lock(worksMutex());
        auto range = works().equal_range(object);
        for (auto it = range.first; it != range.second; ++it)
            running.push_back(it->second);
    }
    for (QFuture<void>& future : running)
        future.waitForFinished();
    // After the works' own last step (workReturned).
    std::lock_guard<std::mutex> lock(worksMutex());
}

} // namespace TaloraGUIToolkit
