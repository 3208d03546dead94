#include "ui/ApInfoListWidget.h"

#include <QHideEvent>
#include <QItemSelectionModel>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include "Talora/IAbstractDevice.h"
#include "TaloraGUIToolkit/ItemModels.h"
#include "logical/interface/ParamInterface.h"
#include "ui/ApInfoListModel.h"
#include "ui/TableModelSupport.h"
#include "ui_ApInfoListWidget.h"

namespace ostrel {

namespace {

// Room for each column's title and for a typical cell: a serial number, a
// MAC address, the radios of an access point with three of them.
void setColumnWidths(QTreeView* view)
{
    static const int kWidths[] = {110, 125, 130, 120, 115, 125, 160, 145, 80, 220, 130};
    for (int column = 0; column < static_cast<int>(sizeof(kWidths) / sizeof(kWidths[0])); ++column)
        view->setColumnWidth(column, kWidths[column]);
}

} // namespace

CApInfoListWidget::CApInfoListWidget(QWidget* parent)
    : CDeviceStatusOptionBase(parent)
    , m_pModel(new CApInfoListModel(this))
    , m_pTimer(new QTimer(this))
    , m_apInfoList(std::string())
{
    m_ui.setupUi(this);
    initControl();
    setColumnWidths(m_ui.m_pPortStatisticsTreeView);
    m_pTimer->start(kRefreshIntervalSeconds * 1000);
    connect(m_pTimer, &QTimer::timeout, this, &CApInfoListWidget::onRefreshPortStatisticData);
    // Always queued: the worker emits while it holds m_mutex, and a direct
    // call would lock it twice. That includes a fetch that a wait in the
    // destructor runs on the GUI thread itself.
    connect(this, &CApInfoListWidget::signalUpdateData, this, &CApInfoListWidget::onUpdateData, Qt::QueuedConnection);
    connect(m_ui.m_pPortStatisticsTreeView, &TaloraGUIToolkit::CAbstractItemView::SignalClicked, this,
            &CApInfoListWidget::OnTableViewItemClicked);
}

CApInfoListWidget::~CApInfoListWidget()
{
    // A fetch still queued or running uses the list, the mutex and the
    // signal; the queued signals it leaves die with the page.
    waitForFetches();
}

void CApInfoListWidget::initControl()
{
    m_pProxyModel = new TaloraGUIToolkit::CMutilColumnFilterProxyModel(this);
    initSortProxy(m_pProxyModel, m_pModel, m_ui.m_pPortStatisticsTreeView);
}

void CApInfoListWidget::waitForFetches()
{
    for (QFuture<void>& fetch : m_fetches)
        fetch.waitForFinished();
    m_fetches.clear();
    // The fetches' last writes were made under the lock: taking it once
    // more hands them to this thread in a way a thread sanitizer sees too
    // (the futures order them inside Qt, where it cannot look).
    std::lock_guard<std::mutex> lock(m_mutex);
}

void CApInfoListWidget::showStatus()
{
    if (!m_pTimer->isActive())
        m_pTimer->start();
    startFetch();
}

void CApInfoListWidget::hideEvent(QHideEvent* event)
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
    CDeviceStatusOptionBase::hideEvent(event);
}

void CApInfoListWidget::onRefreshPortStatisticData()
{
    startFetch();
}

void CApInfoListWidget::startFetch()
{
    // Keep only the fetches that may still run, so the list stays short.
    for (auto it = m_fetches.begin(); it != m_fetches.end();) {
        if (it->isFinished())
            it = m_fetches.erase(it);
        else
            ++it;
    }
    // The device handle is read here, on the GUI thread: the factory hands
    // the page its records again on every selection, also while a fetch runs.
    const std::string guid = m_pDevice ? m_pDevice->getDeviceGuid() : std::string();
    m_fetches.append(QtConcurrent::run(QThreadPool::globalInstance(), [this, guid] { fetchApInfoList(guid); }));
}

void CApInfoListWidget::fetchApInfoList(const std::string& deviceGuid)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_apInfoList.apInfoList.clear();
    // A failure leaves what the pages before it brought (the query logs it).
    ParamInterface::getApInfoList(m_apInfoList, deviceGuid);
    emit signalUpdateData();
}

void CApInfoListWidget::onUpdateData()
{
    int total = 0;
    int online = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::vector<Abilex::ApInfo>& list = m_apInfoList.apInfoList;
        refillAndResort(m_pProxyModel, [this, &list] {
            m_pModel->setApInfoList(list);
            if (m_caps.isSupportAPGroup)
                m_pModel->highlightDeviceNames(list);
        });
        total = static_cast<int>(list.size());
        for (const Abilex::ApInfo& ap : list)
            if (ap.status == "online")
                ++online;
    }
    m_ui.m_ApCountLabel->setText(tr("NumberOfOnlineAPycQFRVlW") + QLatin1Char('/') + tr("TotalDeviceNum") +
                                 QLatin1Char(':'));
    m_ui.label->setText(QString::number(online) + QLatin1Char('/') + QString::number(total));
}

void CApInfoListWidget::OnTableViewItemClicked(const QModelIndex&)
{
    if (!m_pModel || !m_pProxyModel)
        return;
    QItemSelectionModel* selection = m_ui.m_pPortStatisticsTreeView->selectionModel();
    if (!selection)
        return;
    const QModelIndex index = m_pProxyModel->mapToSource(selection->currentIndex());
    if (!index.isValid() || index.column() != 1)
        return;
    const QModelIndex first = index.sibling(index.row(), 0);
    const QString ip = first.data(CApInfoListModel::kIPAddressRole).toString();
    const QString mac = first.data(CApInfoListModel::kMACAddressRole).toString();
    emit signalUpdateToApStatus(ip, mac);
}

} // namespace ostrel
