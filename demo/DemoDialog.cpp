#include "DemoDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QPixmap>
#include <QThreadPool>

#include <algorithm>

#include "Quellon/ConfigMgr.h"
#include "TaloraGUIToolkit/Buttons.h"
#include "TaloraGUIToolkit/ColorManager.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "ui/DeviceStatusOptionBase.h"
#include "ui/DeviceStatusItemModel.h"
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

void applyHostFont()
{
    const TaloraGUIToolkit::FontInfo info =
        TaloraGUIToolkit::getFontInfoByLanguage(quellon::CConfigMgr::getInstance()->languageId);
    QFont font = QApplication::font();
    if (!info.family.isEmpty())
        font.setFamily(info.family);
    font.setPixelSize(info.baseSize);
    QApplication::setFont(font);
}

DialogSession::DialogSession(const std::string& guid, const protocol::SwitchCapabilities& caps, Form form)
    : m_form(form)
{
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

ostrel::CSwitchDeviceStatusWidget* DialogSession::release()
{
    return m_dialog.release();
}

std::vector<int> DialogSession::options() const
{
    std::vector<int> options;
    if (m_form == Form::Tabs) {
        for (const auto& entry : m_dialog->tabButtons()) {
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
        const auto it = m_dialog->tabButtons().find(static_cast<ostrel::CDeviceStatusFactory::DeviceStatusOption>(option));
        return it == m_dialog->tabButtons().end() ? QString() : it->second->text();
    }
    const auto* model = m_dialog->itemModel();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(Qt::UserRole).toInt() == option)
            return index.data(Qt::DisplayRole).toString();
    }
    return QString();
}

bool DialogSession::openAccessPointView()
{
    if (select(ostrel::CDeviceStatusFactory::ApInfoList) != Selection::Shown)
        return false;
    ostrel::CDeviceStatusOptionBase* list = m_dialog->currentPage();
    auto* view = list ? list->findChild<TaloraGUIToolkit::CTableView*>(QStringLiteral("m_pPortStatisticsTreeView"))
                      : nullptr;
    if (!view || !view->model())
        return false;
    // The list arrives from a pool thread: wait for its fetch to end and for
    // the rows it hands back to reach the page, however slow the machine.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    if (view->model()->rowCount() == 0)
        return false;
    const int deviceNameColumn = 1;
    const QModelIndex name = view->model()->index(0, deviceNameColumn);
    view->setCurrentIndex(name);
    emit view->SignalClicked(name);
    if (m_form == Form::Tabs && m_dialog->currentPage() != list)
        m_shown = ostrel::CDeviceStatusFactory::ApDeviceStatus;
    return true;
}

Selection DialogSession::select(int option)
{
    // The pages of one access point under a controller are reached from its
    // access point list: a click on the first device name.
    const std::vector<int> listed = options();
    const auto has = [&listed](int o) { return std::find(listed.begin(), listed.end(), o) != listed.end(); };
    if ((option == ostrel::CDeviceStatusFactory::ApDeviceStatus ||
         option == ostrel::CDeviceStatusFactory::ClientListInfo) &&
        !has(option) && has(ostrel::CDeviceStatusFactory::ApInfoList)) {
        if (!openAccessPointView())
            return Selection::NoPage;
        if (m_form == Form::Tabs)
            return m_shown == option ? Selection::Shown : Selection::NoPage;
    }

    const ostrel::CDeviceStatusOptionBase* before = m_dialog->currentPage();
    if (m_form == Form::Tabs) {
        const auto& buttons = m_dialog->tabButtons();
        const auto it = buttons.find(static_cast<ostrel::CDeviceStatusFactory::DeviceStatusOption>(option));
        if (it == buttons.end() || !it->second->isVisibleTo(m_dialog.get()))
            return Selection::NotListed;
        it->second->click();
    } else {
        const auto* model = m_dialog->itemModel();
        int row = -1;
        for (int r = 0; model && r < model->rowCount() && row < 0; ++r) {
            if (model->index(r, 0).data(Qt::UserRole).toInt() == option)
                row = r;
        }
        if (row < 0)
            return Selection::NotListed;
        auto* view = m_dialog->findChild<TaloraGUIToolkit::CTreeView*>(QStringLiteral("m_pItemTreeView"));
        if (!view)
            return Selection::NoPage;
        const QModelIndex index = model->index(row, 0);
        view->setCurrentIndex(index);
        emit view->SignalClicked(index);
    }
    // An option without a page leaves the page on show as it was.
    const ostrel::CDeviceStatusOptionBase* after = m_dialog->currentPage();
    if (after && after != before)
        m_shown = option;
    return after && m_shown == option ? Selection::Shown : Selection::NoPage;
}

QImage DialogSession::capture()
{
    return m_dialog->grab().toImage();
}

void settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::sendPostedEvents();
    } while (timer.elapsed() < milliseconds);
}

std::string optionsText(const std::vector<int>& options)
{
    std::string text;
    for (int option : options) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(option);
    }
    return text;
}

} // namespace demo
