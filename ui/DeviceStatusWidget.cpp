#include "ui/DeviceStatusWidget.h"

#include <QHideEvent>
#include <QLabel>
#include <QLayoutItem>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <set>

#include "Relvar/PassThroughComm.h"
#include "Talora/IAbstractDevice.h"
#include "TaloraGUIToolkit/File.h"
#include "Vantel/Log.h"
#include "logical/interface/ParamInterface.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"
#include "ui/PageSupport.h"
#include "ui/PanelChooser.h"
#include "ui/PortDetailInfoModel.h"
#include "ui/UsageBar.h"
#include "ui_PanelStatusWidget.h"

namespace ostrel {

namespace {

// A usage bar gives way down to this width when the row lacks room.
constexpr int kNarrowestBar = 120;

// The host's topology code of the ports that the port table leaves out.
constexpr int kUnlistedPortType = 4;

// Progress of a part against its whole; 0 when the whole is not above 0.
int percentOf(float part, float whole)
{
    if (!(whole > 0.0f))
        return 0;
    return truncatedPercent(part, whole);
}

} // namespace

CDeviceStatusWidget::CDeviceStatusWidget(QWidget* parent)
    : CDeviceStatusOptionBase(parent)
    , m_pPortModel(new CPortDetailInfoModel(this))
    , m_pUi(new Ui::UiPanelStatusWidget())
    , m_pUtilizationTimer(new QTimer(this))
    , m_pRefreshAllTimer(new QTimer(this))
{
    m_pUi->setupUi(this);
    setStyleSheet(TaloraGUIToolkit::CFile::ReadAll(QStringLiteral(":/Quellon/Qss/Qss/Ostrel/Ostrel.qss")));
    connect(m_pUtilizationTimer, &QTimer::timeout, this, &CDeviceStatusWidget::onRefreshUtilization);
    connect(m_pRefreshAllTimer, &QTimer::timeout, this, &CDeviceStatusWidget::onRefreshAll);
    initControl();
}

CDeviceStatusWidget::~CDeviceStatusWidget()
{
    delete m_pPortModel;
    m_pPortModel = nullptr;
    delete m_pMainPanel;
    m_pMainPanel = nullptr;
    m_pUi.reset();
}

void CDeviceStatusWidget::initControl()
{
    m_pUi->m_pPortInfoTreeView->setModel(m_pPortModel);
    const int widths[] = {150, 120, 120, 120};
    for (int column = 0; column < 4; ++column)
        m_pUi->m_pPortInfoTreeView->setColumnWidth(column, widths[column]);
    m_pUi->m_pPortInfoTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pUi->m_memoryProgressBar->setTextVisible(false);
    m_pUi->m_cpuProgressBar->setTextVisible(false);
    m_pUi->m_poeProgressBar->setTextVisible(false);
    m_pUi->m_wholePOEProgressBar->setTextVisible(false);

    // The usage row is wider than the list form of the dialog leaves it.
    // Its values keep the width of their text (a minimum of their own would
    // let the grid squeeze them below it); the bars and the two gaps between
    // the columns give way instead, down to 120 and 0. Where there is room
    // the row takes it before its side spacers do, so the bars and gaps get
    // their full 240 and 120.
    for (QLabel* value :
         {m_pUi->memoryPercentLabel, m_pUi->cpuPercentLabel, m_pUi->poePercentLabel, m_pUi->wholeMachinePOEValue})
        value->setMinimumWidth(0);
    for (QProgressBar* bar :
         {m_pUi->m_memoryProgressBar, m_pUi->m_cpuProgressBar, m_pUi->m_poeProgressBar, m_pUi->m_wholePOEProgressBar}) {
        bar->setMinimumWidth(kNarrowestBar);
        bar->setSizePolicy(QSizePolicy::Expanding, bar->sizePolicy().verticalPolicy());
    }
    for (QLabel* gap : {m_pUi->label_2, m_pUi->label_3}) {
        gap->setMinimumWidth(0);
        gap->setSizePolicy(QSizePolicy::Expanding, gap->sizePolicy().verticalPolicy());
    }
    m_pUi->horizontalLayout_2->setStretchFactor(m_pUi->gridLayout_7, 1);
}

std::string CDeviceStatusWidget::deviceGuid() const
{
    return m_pDevice ? m_pDevice->getDeviceGuid() : std::string();
}

void CDeviceStatusWidget::showStatusPublic()
{
    initWorkStatusMode();
    showStatusWithoutWaiting();
}

void CDeviceStatusWidget::showStatusWithoutWaiting()
{
    m_bWaitsDeferred = true;
    showStatus();
    m_bWaitsDeferred = false;
}

void CDeviceStatusWidget::showStatus()
{
    if (!m_pUtilizationTimer->isActive())
        m_pUtilizationTimer->start(kUtilizationIntervalSeconds * 1000);
    if (!m_pRefreshAllTimer->isActive())
        m_pRefreshAllTimer->start(kRefreshAllIntervalSeconds * 1000);
    refreshContent();
}

void CDeviceStatusWidget::refreshContent()
{
    VANTEL_LOG_INFO("CDeviceStatusWidget::showStatus=============1");
    showProgressBarWidget();
    VANTEL_LOG_INFO("CDeviceStatusWidget::showStatus=============2");
    showPortDetailInfo();
    VANTEL_LOG_INFO("CDeviceStatusWidget::showStatus=============3");
    // A logical panel waits for its port states in a nested event loop, in
    // which the host may destroy the page (with its dialog).
    QPointer<CDeviceStatusWidget> alive(this);
    showPanelStatus();
    if (!alive)
        return;
    // Queued logical panels are followed by the last two steps themselves.
    if (m_pQueuedPanels)
        return;
    VANTEL_LOG_INFO("CDeviceStatusWidget::showStatus=============4");
    markPortAlarms();
    VANTEL_LOG_INFO("CDeviceStatusWidget::showStatus=============5");
}

void CDeviceStatusWidget::queueLogicalPanels(const Abilex::PanelStatus& panels)
{
    const bool callOnItsWay = m_pQueuedPanels != nullptr;
    m_pQueuedPanels.reset(new Abilex::PanelStatus(panels));
    m_bHoldAlarms = true;
    if (callOnItsWay)
        return; // it draws the latest layouts
    QTimer::singleShot(0, this, [this] { showQueuedLogicalPanels(); });
}

void CDeviceStatusWidget::showQueuedLogicalPanels()
{
    // A rebuild since the queuing has drawn the panels already.
    if (!m_pQueuedPanels)
        return;
    const std::unique_ptr<Abilex::PanelStatus> panels = std::move(m_pQueuedPanels);
    QPointer<CDeviceStatusWidget> alive(this);
    showLogicalPanels(*panels);
    if (!alive)
        return;
    VANTEL_LOG_INFO("CDeviceStatusWidget::showStatus=============4");
    markPortAlarms();
    VANTEL_LOG_INFO("CDeviceStatusWidget::showStatus=============5");
}

void CDeviceStatusWidget::markPortAlarms()
{
    m_bHoldAlarms = false;
    std::vector<HeldAlarm> held;
    held.swap(m_heldAlarms);
    refreshUnConfirmedPortAlarmByDeviceGuid();
    for (const HeldAlarm& alarm : held)
        setPortAlarmState(alarm.port, alarm.alarm, alarm.flag);
}

void CDeviceStatusWidget::onRefreshAll()
{
    if (!isVisible())
        return;
    refreshContent();
}

void CDeviceStatusWidget::onRefreshUtilization()
{
    showProgressBarWidget();
}

void CDeviceStatusWidget::hideEvent(QHideEvent* event)
{
    if (m_pUtilizationTimer->isActive())
        m_pUtilizationTimer->stop();
    CDeviceStatusOptionBase::hideEvent(event);
}

void CDeviceStatusWidget::initWorkStatusMode()
{
    WorkStatusInferface::getInstance()->initMode(deviceGuid(), m_caps);
}

void CDeviceStatusWidget::showProgressBarWidget()
{
    Abilex::DeviceStatus status;
    if (!ParamInterface::getSwitchDeviceStatus(status, deviceGuid()))
        return;

    Ui::UiPanelStatusWidget& ui = *m_pUi;
    CUsageBar memory(ui.memoryLabel, ui.m_memoryProgressBar, ui.memoryPercentLabel);
    CUsageBar cpu(ui.cpuLabel, ui.m_cpuProgressBar, ui.cpuPercentLabel);
    CUsageBar poe(ui.poeLabel, ui.m_poeProgressBar, ui.poePercentLabel);
    CUsageBar poePeak(ui.wholeMachinePOELabel, ui.m_wholePOEProgressBar, ui.wholeMachinePOEValue);
    int hidden = 0;

    const bool hasMemory = !status.memoryList.empty();
    memory.setVisible(hasMemory);
    if (hasMemory) {
        const float used = status.memoryList.front().memoryUsed;
        const float free = status.memoryList.front().memoryFree;
        // A device that reports no memory at all shows 0 %.
        const float whole = free + used;
        const int value = whole != 0.0f ? truncatedPercent(used, whole) : 0;
        memory.setUsage(value, QStringLiteral("%1%").arg(value));
    } else {
        ++hidden;
    }

    const bool hasCpu = !status.cpuList.empty();
    cpu.setVisible(hasCpu);
    if (hasCpu) {
        const int value = status.cpuList.front().cpuUsage;
        cpu.setUsage(value, QStringLiteral("%1%").arg(value));
    } else {
        ++hidden;
    }

    const bool showPoe = !status.poeList.empty() && (!isKavroDevice(m_pDevice) || m_caps.isSupportPOEConfiguration);
    poe.setVisible(showPoe);
    if (showPoe) {
        const Abilex::POEPower& record = status.poeList.front();
        const float used = record.usedPower;
        const float total = record.totalPower;
        const float peak = record.peakPower;
        poe.setUsage(percentOf(used, total),
                     QStringLiteral("%1W/%2W").arg(QString::number(used, 'f', 1), QString::number(total, 'f', 1)));
        const bool showPeak = !(peak < 0.0f);
        poePeak.setVisible(showPeak);
        if (showPeak)
            poePeak.setUsage(percentOf(peak, total), QStringLiteral("%1W/%2W(%3)")
                                                         .arg(QString::number(peak, 'f', 1),
                                                              QString::number(total, 'f', 1), tr("InSevenDays")));
    } else {
        poePeak.setVisible(false);
        ++hidden;
    }

    ui.PanelUsageLabel->setVisible(hidden < 3);
}

void CDeviceStatusWidget::showPortDetailInfo()
{
    m_pPortModel->setPortList({});

    protocol::DeviceNode node;
    if (!relvar::CTopologyConfigComm::getOneDeviceNode(deviceGuid(), node)) {
        VANTEL_LOG_ERROR("Failed to Get Topo Config getOneDeviceNode.");
        return;
    }

    std::vector<CPortDetailInfoModel::PortDetailInfo> rows;
    for (const protocol::PortNode& port : node.portNodeList) {
        if (port.peerNodeList.empty())
            continue;
        protocol::DeviceNode peer;
        if (!relvar::CTopologyConfigComm::getOneDeviceNode(port.peerNodeList.front().guid, peer)) {
            VANTEL_LOG_ERROR("Failed to Get Topo Config getOneDeviceNode.");
            continue;
        }
        if (peer.deviceCategory == talora::Device::EncodingDeviceEx || port.portType == kUnlistedPortType)
            continue;
        CPortDetailInfoModel::PortDetailInfo row;
        row.strSortKey = std::string(1, static_cast<char>(port.linkPort & 0xFF));
        row.strPortName = port.portName;
        row.nDeviceCategory = peer.deviceCategory;
        row.nDeviceClassType = peer.deviceClassType;
        row.strIP = peer.ip;
        row.strName = peer.name;
        rows.push_back(std::move(row));
    }
    m_pPortModel->setPortList(rows);
}

void CDeviceStatusWidget::showPanelStatus()
{
    // A logical panel waits for its port states in a nested event loop;
    // its panels are rebuilt once that wait has ended, never under it.
    if (m_bLogicalPanelsWaiting) {
        m_bPanelRebuildDeferred = true;
        return;
    }
    // This rebuild replaces logical panels still queued.
    m_pQueuedPanels.reset();
    // Remove the old picture. Each panel is destroyed at once, so a rebuild
    // never leaves the previous panels behind.
    if (m_pPanelLayout) {
        while (QLayoutItem* item = m_pPanelLayout->takeAt(0)) {
            QWidget* widget = item->widget();
            delete item;
            delete widget;
        }
    }
    m_pMainPanel = nullptr;

    if (!m_pDevice)
        return;

    VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============1");
    Abilex::PanelStatus panelStatus;
    if (!ParamInterface::getSwitchSlotPanelInfo(panelStatus, deviceGuid(), 1))
        return;
    VANTEL_LOG_INFO("CDeviceStatusWidget::showPanelStatus=============2");

    // Devices that describe their own front panel get logical panels.
    const bool logical = !panelStatus.panelList.empty() && (isKavroDevice(m_pDevice) || m_caps.bIsSupportPanelStatus);

    if (!m_pPanelLayout) {
        m_pPanelLayout = new QVBoxLayout(m_pUi->m_pPanelFrame);
        m_pPanelLayout->setContentsMargins(5, 5, 5, 5);
        m_pPanelLayout->setSpacing(5);
    }

    if (!logical)
        showModelPanel();
    else if (m_bWaitsDeferred)
        queueLogicalPanels(panelStatus);
    else
        showLogicalPanels(panelStatus);
}

void CDeviceStatusWidget::showModelPanel()
{
    const std::string deviceModel = m_pDevice->getDeviceModel();
    Abilex::CSwitchBaseInfo basicInfo;
    if (!ParamInterface::getSwitchBasicInfoConfig(basicInfo, deviceGuid())) {
        VANTEL_LOG_ERROR("call getSwitchBasicInfoConfig failed[%s, %s].", deviceModel.c_str(), basicInfo.model.c_str());
        return;
    }

    const talora::Device::DeviceCategory kind = m_pDevice->getDeviceCategory();
    const PanelModelEntry* entry = CPanelChooser::choose(kind, deviceModel, basicInfo.model);
    if (!entry)
        return;
    CPanelStatusBase* panel = CPanelChooser::create(*entry, this);
    if (!panel)
        return;
    m_pMainPanel = panel;
    if (entry->frameHeight > 0) {
        m_pUi->m_pPanelFrame->setFixedHeight(entry->frameHeight);
        // The frame around it keeps a smaller minimum of its own: raise it,
        // so that the page scrolls instead of cutting the chassis off.
        m_pUi->m_pPanelFrameTemp->setMinimumHeight(entry->frameHeight);
    }
    if (CPanelChooser::hidesConnectedLegend(kind))
        panel->hideConnectedLegend(true);

    while (QLayoutItem* item = m_pPanelLayout->takeAt(0))
        delete item;
    m_pPanelLayout->setContentsMargins(0, 0, 0, 0);
    m_pPanelLayout->addWidget(panel);
    panel->setDeviceBasicInfo(m_pDevice);
    panel->showPanelStatus();
}

bool CDeviceStatusWidget::isShowGroupID(const Abilex::PanelStatus& panels)
{
    std::set<int> groups;
    for (const Abilex::Panel& panel : panels.panelList) {
        if (panel.rowNum > 0)
            groups.insert(panel.groupNo);
    }
    return groups.size() > 1;
}

bool CDeviceStatusWidget::isSlotIDAndGroupIDExist(int groupId, int slotId, const std::vector<int>& groupIds,
                                                  const std::vector<int>& slotIds)
{
    if (groupIds.size() != slotIds.size())
        return false;
    for (std::size_t i = 0; i < slotIds.size(); ++i) {
        if (slotIds[i] == slotId && groupIds[i] == groupId)
            return true;
    }
    return false;
}

void CDeviceStatusWidget::refreshUnConfirmedPortAlarmByDeviceGuid()
{
    // Nothing to mark when the last rebuild made no panel.
    if (!m_pMainPanel && (!m_pPanelLayout || m_pPanelLayout->count() == 0))
        return;
    protocol::SwitchAlarmListData alarms;
    if (!relvar::CTopoAlarmComm::request(alarms, deviceGuid()))
        return;
    // Every listed port is marked: the list holds unconfirmed alarms only.
    for (const protocol::SwitchAlarm& alarm : alarms.switchAlarmList)
        setPortAlarmState(alarm.port, true, false);
}

void CDeviceStatusWidget::setPortAlarmState(int port, bool alarm, bool flag)
{
    if (m_bHoldAlarms) {
        m_heldAlarms.push_back({port, alarm, flag});
        return;
    }
    if (!m_pPanelLayout)
        return;
    for (int i = 0; i < m_pPanelLayout->count(); ++i) {
        QLayoutItem* item = m_pPanelLayout->itemAt(i);
        auto* panel = item ? qobject_cast<CPanelStatusBase*>(item->widget()) : nullptr;
        if (panel)
            panel->setPortAlarmState(static_cast<unsigned int>(port), alarm, flag);
    }
}

} // namespace ostrel
