/*
 * Drives a switch status dialog from code the way an operator would: it lists the pages on offer,
 * opens one by clicking its tab or list row, and takes a picture of the result. A session owns the
 * dialog and remembers which option is on show, the access point being viewed and the text of the
 * last refusal. Selecting goes through the dialog's own buttons and view signals, and then
 * compares the current page before and after to learn whether it worked. An access point's pages
 * need a detour through the access point list, which select() makes by itself. The free functions
 * at the end run the event loop for a while and join option numbers into text.
 */
#include "DemoDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QThreadPool>

#include <algorithm>

#include "TaloraGUIToolkit/Buttons.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "TaloraGUIToolkit/TabWidget.h"
#include "ui/ApDeviceStatusWidget.h"
#include "ui/ApInfoListModel.h"
#include "ui/DeviceStatusItemModel.h"
#include "ui/DeviceStatusOptionBase.h"
#include "ui/SwitchDeviceStatusWidget.h"

namespace demo {

const char* formName(Form form)
{
    return form == Form::Tabs ? "tabs" : "list";
}

QSize dialogSize(Form form)
{
    return form == Form::Tabs ? QSize(1200, 700) : QSize(920, 700);
}

DialogSession::DialogSession(const std::string& guid, const protocol::SwitchCapabilities& caps, Form form)
    : m_caps(caps)
    , m_form(form)
{
    // The tab form comes from the default constructor followed by initDeviceInfo(), the list form
    // from the constructor that takes the device at once.
    if (form == Form::Tabs) {
        m_dialog = std::make_unique<ostrel::CSwitchDeviceStatusWidget>();
        m_dialog->initDeviceInfo(guid, caps);
    } else {
        m_dialog = std::make_unique<ostrel::CSwitchDeviceStatusWidget>(guid, caps);
    }
    m_dialog->resize(dialogSize(form));
    // Both forms open on their first page (the device status page).
    const std::vector<int> listed = options();
    if (m_dialog->currentPage() && !listed.empty())
        m_shown = listed.front();
}

DialogSession::~DialogSession() = default;

// Hands ownership of the dialog to the caller. The session's pointer is null afterwards, and
// options(), select() and capture() dereference it, so they must not be called again.
ostrel::CSwitchDeviceStatusWidget* DialogSession::release()
{
    return m_dialog.release();
}

std::vector<int> DialogSession::options() const
{
    std::vector<int> options;
    if (m_form == Form::Tabs) {
        for (const auto& entry : m_dialog->tabButtons()) {
            // isVisibleTo() asks whether the button would show if the dialog did, so the answer is
            // right even before the dialog itself is shown.
            if (entry.second->isVisibleTo(m_dialog.get()))
                options.push_back(entry.first);
        }
        return options;
    }
    if (const auto* model = m_dialog->itemModel()) {
        for (int row = 0; row < model->rowCount(); ++row)
            options.push_back(model->index(row, 0).data(Qt::UserRole).toInt());
    }
    return options;
}

QString DialogSession::title(int option) const
{
    if (m_form == Form::Tabs) {
        // The button's text is returned even when the button is hidden, so a non-empty title
        // doesn't mean that offers() is true.
        const auto it =
            m_dialog->tabButtons().find(static_cast<ostrel::CDeviceStatusFactory::DeviceStatusOption>(option));
        if (it != m_dialog->tabButtons().end())
            return it->second->text();
    }
    // The list's rows; in the tab form the hidden list holds the pages of an
    // access point, which have no tab buttons.
    const auto* model = m_dialog->itemModel();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(Qt::UserRole).toInt() == option)
            return index.data(Qt::DisplayRole).toString();
    }
    return QString();
}

bool DialogSession::offers(int option) const
{
    const std::vector<int> listed = options();
    return std::find(listed.begin(), listed.end(), option) != listed.end();
}

bool DialogSession::inAccessPointView() const
{
    // Return is shown in the view of one access point, and only there.
    const auto* back = m_dialog->findChild<QWidget*>(QStringLiteral("m_pBackButton"));
    return back && back->isVisibleTo(m_dialog.get());
}

// Lets a caller record the text and return the reason in one statement; select() clears the text
// when it starts.
Selection DialogSession::refuse(Selection why, std::string text)
{
    m_refusal = std::move(text);
    return why;
}

Selection DialogSession::openAccessPointView()
{
    // This calls back into select(), which can't recurse further: the list is not one of the two
    // access point pages that lead here.
    const Selection list = select(ostrel::CDeviceStatusFactory::ApInfoList);
    if (list != Selection::Shown)
        return list;
    ostrel::CDeviceStatusOptionBase* page = m_dialog->currentPage();
    auto* view =
        page ? page->findChild<TaloraGUIToolkit::CTableView*>(QStringLiteral("m_pPortStatisticsTreeView")) : nullptr;
    if (!view || !view->model())
        return refuse(Selection::NoAccessPointView, "its access point list shows no table");
    // The list arrives from a fetch on the global thread pool: wait for it,
    // then let the fill it queued for the GUI thread run.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(page, QEvent::MetaCall);
    const QAbstractItemModel* rows = view->model();
    if (rows->rowCount() == 0)
        return refuse(Selection::NoAccessPointView,
                      "its access point list is empty, so there is no access point to open");

    const QModelIndex name = rows->index(0, ostrel::CApInfoListModel::DeviceNameColumn);
    // Both texts are copied before the click, which may replace the page that the view and its
    // rows belong to. They reach the members only once the access point's view has proved to be
    // open.
    const QString apName = name.data(Qt::DisplayRole).toString();
    const QString apIP = rows->index(0, ostrel::CApInfoListModel::IPAddressColumn).data(Qt::DisplayRole).toString();
    view->setCurrentIndex(name);
    emit view->SignalClicked(name);
    if (!inAccessPointView() || !qobject_cast<ostrel::CApDeviceStatusWidget*>(m_dialog->currentPage())) {
        return refuse(Selection::NoAccessPointView,
                      m_caps.isSupportAPGroup
                          ? "a click on the name of its first access point opened no access point's pages"
                          : "the controller has no AP groups, and only on a controller with AP groups does a "
                            "click on an access point's name open that access point's pages");
    }
    // The view opens on the access point's device page.
    m_apName = apName;
    m_apIP = apIP;
    m_shown = ostrel::CDeviceStatusFactory::ApDeviceStatus;
    return Selection::Shown;
}

Selection DialogSession::select(int option)
{
    m_refusal.clear();
    const bool accessPointPage = option == ostrel::CDeviceStatusFactory::ApDeviceStatus ||
                                 option == ostrel::CDeviceStatusFactory::ClientListInfo;
    // Asked for the client list from the controller's pages, this first opens the view of the
    // first access point, which shows its device page, and then goes on below to click the client
    // list's row.
    if (accessPointPage && !offers(option) && !inAccessPointView() &&
        offers(ostrel::CDeviceStatusFactory::ApInfoList)) {
        const Selection opened = openAccessPointView();
        if (opened != Selection::Shown)
            return opened;
    }

    // Taken after any access point view was opened, so the comparison below covers this click
    // alone. It is only compared, not dereferenced, as the click may remove that page.
    const ostrel::CDeviceStatusOptionBase* before = m_dialog->currentPage();
    bool clicked = false;
    if (m_form == Form::Tabs) {
        const auto& buttons = m_dialog->tabButtons();
        const auto it = buttons.find(static_cast<ostrel::CDeviceStatusFactory::DeviceStatusOption>(option));
        if (it != buttons.end() && it->second->isVisibleTo(m_dialog.get())) {
            it->second->click();
            clicked = true;
        } else if (!(accessPointPage && inAccessPointView())) {
            return refuse(Selection::NotListed, "not in the page list");
        }
        // In the view of one access point the tab row keeps the
        // controller's buttons; the access point's pages are rows of the
        // dialog's hidden list, through which the dialog itself shows them.
    }
    if (!clicked) {
        const auto* model = m_dialog->itemModel();
        int row = -1;
        for (int r = 0; model && r < model->rowCount() && row < 0; ++r) {
            if (model->index(r, 0).data(Qt::UserRole).toInt() == option)
                row = r;
        }
        if (row < 0)
            return refuse(Selection::NotListed, "not in the page list");
        auto* view = m_dialog->findChild<TaloraGUIToolkit::CTreeView*>(QStringLiteral("m_pItemTreeView"));
        if (!view)
            return refuse(Selection::NoPage, "the dialog has no page list");
        const QModelIndex index = model->index(row, 0);
        view->setCurrentIndex(index);
        emit view->SignalClicked(index);
    }
    // An option without a page leaves the page on show as it was.
    const ostrel::CDeviceStatusOptionBase* after = m_dialog->currentPage();
    // Selecting the page already on show leaves both the page and m_shown unchanged and still
    // counts as shown. If option 3 is on show and option 5 has no page, m_shown stays 3 and the
    // test below refuses 5.
    if (after && after != before)
        m_shown = option;
    if (!after || m_shown != option)
        return refuse(Selection::NoPage, "listed, but the library makes no page for it");
    // Leaving the access point's view drops its name and address; moving between its own pages
    // keeps them.
    if (!inAccessPointView()) {
        m_apName.clear();
        m_apIP.clear();
    }
    return Selection::Shown;
}

std::vector<QString> DialogSession::radioTabs() const
{
    std::vector<QString> titles;
    // The cast also gives null when there is no current page, so that case returns an empty list
    // too.
    const auto* page = qobject_cast<const ostrel::CApDeviceStatusWidget*>(m_dialog->currentPage());
    if (!page || m_shown != ostrel::CDeviceStatusFactory::ApDeviceStatus || !page->tabWidget())
        return titles;
    for (int i = 0; i < page->tabWidget()->count(); ++i)
        titles.push_back(page->tabWidget()->tabText(i));
    return titles;
}

bool DialogSession::selectRadioTab(int index)
{
    const auto* page = qobject_cast<const ostrel::CApDeviceStatusWidget*>(m_dialog->currentPage());
    if (!page || m_shown != ostrel::CDeviceStatusFactory::ApDeviceStatus || !page->tabWidget() || index < 0 ||
        index >= page->tabWidget()->count())
        return false;
    page->tabWidget()->setCurrentIndex(index);
    // Reading the index back makes true mean that the tab really is the current one.
    return page->tabWidget()->currentIndex() == index;
}

QImage DialogSession::capture()
{
    return m_dialog->grab().toImage();
}

void settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    // The body runs at least once, even for zero or a negative time. processEvents() returns early
    // when nothing is pending, so the loop keeps polling until the time is up.
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::sendPostedEvents();
    } while (timer.elapsed() < milliseconds);
}

std::string optionsText(const std::vector<int>& options)
{
    std::string text;
    for (int option : options) {
        // A space goes before each number but the first: {1, 4} gives "1 4", and an empty list
        // gives an empty text.
        if (!text.empty())
            text += ' ';
        text += std::to_string(option);
    }
    return text;
}

} // namespace demo
