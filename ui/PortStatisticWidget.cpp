/*
 * Shows traffic figures of a device's wired ports and keeps them fresh with a repeating timer. A
 * tick or the refresh button runs showStatus, which resets the records, fetches through
 * getSwitchInfo on a pool thread and then builds the rows for the model. A clear shortens the
 * timer for one early fetch and raises m_bRestoreInterval, so that the refresh slot puts the
 * chosen period back. Hiding the page stops the timer, and the next showStatus starts it again.
 */
#include "ui/PortStatisticWidget.h"

#include <QHideEvent>
#include <QTimer>

#include <cstdlib>

#include "Vantel/Log.h"
#include "logical/interface/ParamInterface.h"
#include "logical/interface/SpeedDataUintconvert.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui/PageSupport.h"
#include "ui_PortStatisticWidget.h"

namespace ostrel {

namespace {

// Built when the library is loaded; iterated in key order.
const std::map<std::string, int> kRefreshRates = {{"10s", 10}, {"20s", 20}, {"30s", 30}};

// The latest period chosen in any statistics page (GUI thread only).
int g_rememberedRate = 10;

QString counterText(const std::string& value)
{
    return QString::fromStdString(formatDigitGroups(value));
}

QString rateText(const std::string& value)
{
    return SpeedDataUintconvert::speedDataAdaptiveUintconvertFromString(value, SpeedDataUintconvert::Bps);
}

// A peak of 0, or a text that strtoull reads as 0, is no peak.
QString peakText(const std::string& value)
{
    // strtoull stops at the first character that is no digit, so "0.5" gives "--", while "12.5"
    // reads as 12 and goes on in full to rateText.
    if (std::strtoull(value.c_str(), nullptr, 10) == 0)
        return QStringLiteral("--");
    return rateText(value);
}

// The counter and rate columns between the name and the two peaks: room
// for each title and for a counter of 13 digits with its commas.
void setCounterColumnWidths(QTreeView* view)
{
    static const int kWidths[] = {115, 115, 120, 135, 110, 115};
    for (int i = 0; i < static_cast<int>(sizeof(kWidths) / sizeof(kWidths[0])); ++i)
        view->setColumnWidth(1 + i, kWidths[i]);
}

} // namespace

const std::map<std::string, int>& CPortStatisticWidget::refreshRateTable()
{
    return kRefreshRates;
}

int CPortStatisticWidget::rememberedRefreshRate()
{
    return g_rememberedRate;
}

CPortStatisticWidget::CPortStatisticWidget(QWidget* parent)
    : CDeviceStatusOptionBase(parent)
    , m_pModel(new CPortStatisticModel(this))
    , m_pTimer(new QTimer(this))
    , m_workState(std::string())
    , m_baseInfo(std::string())
{
    VANTEL_LOG_INFO("CPortStatisticWidget::CPortStatisticWidget=============1");
    m_ui.setupUi(this);
    // The map sorts its keys as text, which fits while they have equal length: a "5s" key would
    // come after "30s". The seconds travel as item data for currentRateSeconds.
    for (const auto& rate : kRefreshRates)
        m_ui.m_pRefreshRatecomboBox->addItem(QString::fromStdString(rate.first), rate.second);
    m_ui.m_pPortStatisticsTreeView->setModel(m_pModel);
    m_ui.m_pPortStatisticsTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ui.m_pPortStatisticsTreeView->setColumnWidth(7, 150);
    m_ui.m_pPortStatisticsTreeView->setColumnWidth(8, 150);
    connect(m_ui.m_pRefreshButton, &QPushButton::clicked, this, &CPortStatisticWidget::onRefreshPortStatisticData);
    // Connected after the items are in, because adding the first one makes it current and would
    // store 10 as the remembered rate. The restore below does reach the slot: a remembered 30
    // selects index 2, stores 30 again and sets the interval to 30000 ms.
    connect(m_ui.m_pRefreshRatecomboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPortStatisticWidget::onRefreshRateChanged);
    connect(m_ui.m_pClearButton, &QPushButton::clicked, this, &CPortStatisticWidget::onClearPortStatisticData);
    const int remembered = m_ui.m_pRefreshRatecomboBox->findData(g_rememberedRate);
    if (remembered >= 0)
        m_ui.m_pRefreshRatecomboBox->setCurrentIndex(remembered);
    m_ui.m_pPortStatisticsTreeView->setColumnWidth(0, 150);
    setCounterColumnWidths(m_ui.m_pPortStatisticsTreeView);
    m_pTimer->start(currentRateSeconds() * 1000);
    connect(m_pTimer, &QTimer::timeout, this, &CPortStatisticWidget::onRefreshPortStatisticData);
    VANTEL_LOG_INFO("CPortStatisticWidget::CPortStatisticWidget=============2");
}

CPortStatisticWidget::~CPortStatisticWidget()
{
    // A work still running writes into this page's records.
    TaloraGUIToolkit::CWaitWatcher::waitForWorks(this);
    delete m_pModel;
    m_pModel = nullptr;
    delete m_pTimer;
    m_pTimer = nullptr;
}

int CPortStatisticWidget::currentRateSeconds() const
{
    return m_ui.m_pRefreshRatecomboBox->currentData().toInt();
}

void CPortStatisticWidget::getSwitchInfo()
{
    const std::string& guid = m_strWorkGuid;
    // A KAVRO work state names its ports itself, so one request is enough and m_baseInfo stays as
    // showStatus reset it.
    if (m_bWorkKavro) {
        VANTEL_LOG_INFO("CPortStatisticWidget::showStatus=============1");
        if (ParamInterface::getSearchPortStatistics(m_workState, guid))
            VANTEL_LOG_INFO("CPortStatisticWidget::showStatus=============2");
        return;
    }
    // The port names of this branch come from the basic information, so a failure there skips the
    // work state request.
    if (ParamInterface::getSwitchBasicInfoConfig(m_baseInfo, guid))
        WorkStatusInferface::getInstance()->getSwitchesWorkState(m_workState);
}

void CPortStatisticWidget::showStatus()
{
    // A call that comes during a fetch must not reset the records that the pool thread is writing.
    if (m_bFetching)
        return;
    // start() without an argument keeps the last interval, so a page hidden right after a clear
    // resumes with the short one.
    if (!m_pTimer->isActive())
        m_pTimer->start();
    m_workState = Abilex::SwitchesWorkState(std::string());
    m_baseInfo = Abilex::CSwitchBaseInfo(std::string());
    m_rows.clear();
    // The work reads the device through these copies, not the shared record
    // that the GUI thread may replace meanwhile.
    m_strWorkGuid = deviceGuidOf(m_pDevice);
    m_bWorkKavro = isKavroDevice(m_pDevice);
    if (!runPageFetch(this, &CPortStatisticWidget::getSwitchInfo, m_bFetching, tr("InTheProcessing")))
        return;

    m_rows = portRows(m_workState, m_baseInfo, m_bWorkKavro);
    VANTEL_LOG_INFO("CPortStatisticWidget::showStatus=============3");
    m_pModel->setPortList(m_rows);
    VANTEL_LOG_INFO("CPortStatisticWidget::showStatus=============4");
}

std::vector<PortStatisticInfo> CPortStatisticWidget::portRows(const Abilex::SwitchesWorkState& workState,
                                                              const Abilex::CSwitchBaseInfo& baseInfo, bool kavro)
{
    std::vector<PortStatisticInfo> rows;
    rows.reserve(workState.portStates.size());
    const BasicPortNames names(baseInfo);
    for (const Abilex::PortState& port : workState.portStates) {
        if (port.portType == "wireless")
            continue;
        PortStatisticInfo row;
        row.strPortName = QString::fromStdString(kavro ? port.portName : names(port.portNo));
        // Only the exact text "disconnected" blanks the figures; another value, even an empty one,
        // counts as connected. bConnected keeps the outcome for onClearPortStatisticData, which
        // leaves the dashes of unconnected ports in place.
        if (port.linkStatus == "disconnected") {
            row.bConnected = false;
            row.strSendBytes = row.strSendPackets = row.strSendRate = row.strReceiveBytes = row.strReceivePackets =
                row.strReceiveRate = row.strPeakSendRate = row.strPeakReceiveRate = QStringLiteral("--");
        } else {
            row.bConnected = true;
            row.strSendBytes = counterText(port.sendBytes);
            row.strSendPackets = counterText(port.sendPackets);
            row.strReceiveBytes = counterText(port.receiveBytes);
            row.strReceivePackets = counterText(port.receivePackets);
            row.strSendRate = rateText(port.sendRate);
            row.strReceiveRate = rateText(port.receiveRate);
            row.strPeakSendRate = peakText(port.peakSendRate);
            row.strPeakReceiveRate = peakText(port.peakReceiveRate);
        }
        rows.push_back(row);
    }
    return rows;
}

void CPortStatisticWidget::hideEvent(QHideEvent* event)
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
    CDeviceStatusOptionBase::hideEvent(event);
}

void CPortStatisticWidget::onRefreshPortStatisticData()
{
    // The page can be destroyed while showStatus runs, so the pointer is tested before members are
    // used again.
    QPointer<CPortStatisticWidget> alive(this);
    showStatus();
    if (!alive)
        return;
    if (m_bRestoreInterval) {
        m_bRestoreInterval = false;
        // Ends the short interval after a clear: with 30 s chosen, the tick at 2000 ms sets 30000
        // here. A press of the refresh button before that tick does the same.
        m_pTimer->setInterval(currentRateSeconds() * 1000);
    }
}

void CPortStatisticWidget::onRefreshRateChanged(int index)
{
    // Without a current item currentRateSeconds gives 0, and a timer of 0 ms fires on each pass of
    // the event loop.
    if (index < 0)
        return;
    g_rememberedRate = currentRateSeconds();
    m_pTimer->setInterval(g_rememberedRate * 1000);
}

void CPortStatisticWidget::onClearPortStatisticData()
{
    m_bRestoreInterval = true;
    m_pTimer->stop();
    if (ParamInterface::setSwitchesPortSumClear(deviceGuidOf(m_pDevice))) {
        for (PortStatisticInfo& row : m_rows) {
            if (!row.bConnected)
                continue;
            // These zeros stand until the next fetch, after which peakText shows a peak of 0 as
            // "--".
            row.strSendBytes = row.strSendPackets = row.strSendRate = row.strReceiveBytes = row.strReceivePackets =
                row.strReceiveRate = row.strPeakSendRate = row.strPeakReceiveRate = QStringLiteral("0");
        }
    }
    m_pModel->setPortList(m_rows);
    // Runs whether or not the clear succeeded. start() also stores 2000 ms as the repeating
    // interval, which is why m_bRestoreInterval was set.
    m_pTimer->start(kClearRestartMs);
}

} // namespace ostrel
