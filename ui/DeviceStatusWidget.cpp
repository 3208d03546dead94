#include "ui/DeviceStatusWidget.h"

#include <QHideEvent>
#include <QLayoutItem>
#include <QTimer>
#include <QVBoxLayout>

#include "Relvar/PassThroughComm.h"
#include "Talora/IAbstractDevice.h"
#include "TaloraGUIToolkit/File.h"
#include "Vantel/Log.h"
#include "logical/interface/ParamInterface.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"
#include "ui/PortDetailInfoModel.h"
#include "ui_PanelStatusWidget.h"

namespace ostrel {

namespace {

// Progress of a part against its whole, truncated to an integer; 0 when the
// whole is not above 0.
int percentOf(float part, float whole)
{
    if (!(whole > 0.0f))
        return 0;
    return static_cast<int>(part * 100.0f / whole);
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
    delete m_pUi;
    m_pUi = nullptr;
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
}

std::string CDeviceStatusWidget::deviceGuid() const
{
    return m_pDevice ? m_pDevice->getDeviceGuid() : std::string();
}

void CDeviceStatusWidget::showStatusPublic()
{
    initWorkStatusMode();
    showStatus();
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
    showPanelStatus();
    VANTEL_LOG_INFO("CDeviceStatusWidget::showStatus=============4");
    refreshUnConfirmedPortAlarmByDeviceGuid();
    VANTEL_LOG_INFO("CDeviceStatusWidget::showStatus=============5");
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

    int hidden = 0;
    Ui::UiPanelStatusWidget& ui = *m_pUi;

    const bool hasMemory = !status.memoryList.empty();
    ui.memoryLabel->setVisible(hasMemory);
    ui.m_memoryProgressBar->setVisible(hasMemory);
    ui.memoryPercentLabel->setVisible(hasMemory);
    if (hasMemory) {
        const float used = status.memoryList.front().memoryUsed;
        const float free = status.memoryList.front().memoryFree;
        // A device that reports no memory at all shows 0 %.
        const float whole = free + used;
        const int value = whole != 0.0f ? static_cast<int>(used * 100.0f / whole) : 0;
        ui.m_memoryProgressBar->setValue(value);
        ui.memoryPercentLabel->setText(QStringLiteral("%1%").arg(value));
    } else {
        ++hidden;
    }

    const bool hasCpu = !status.cpuList.empty();
    ui.cpuLabel->setVisible(hasCpu);
    ui.m_cpuProgressBar->setVisible(hasCpu);
    ui.cpuPercentLabel->setVisible(hasCpu);
    if (hasCpu) {
        const int value = status.cpuList.front().cpuUsage;
        ui.m_cpuProgressBar->setValue(value);
        ui.cpuPercentLabel->setText(QStringLiteral("%1%").arg(value));
    } else {
        ++hidden;
    }

    const bool kavro = m_pDevice && m_pDevice->getAccessProtocol() == talora::AccessProtocolKAVRO;
    const bool showPoe = !status.poeList.empty() && (!kavro || m_caps.isSupportPOEConfiguration);
    if (showPoe) {
        const Abilex::POEPower& poe = status.poeList.front();
        const float used = poe.usedPower;
        const float total = poe.totalPower;
        const float peak = poe.peakPower;
        ui.m_poeProgressBar->show();
        ui.poeLabel->show();
        ui.poePercentLabel->show();
        ui.m_poeProgressBar->setValue(percentOf(used, total));
        ui.poePercentLabel->setText(
            QStringLiteral("%1W/%2W").arg(QString::number(used, 'f', 1), QString::number(total, 'f', 1)));
        const bool showPeak = !(peak < 0.0f);
        ui.m_wholePOEProgressBar->setVisible(showPeak);
        ui.wholeMachinePOELabel->setVisible(showPeak);
        ui.wholeMachinePOEValue->setVisible(showPeak);
        if (showPeak) {
            ui.m_wholePOEProgressBar->setValue(percentOf(peak, total));
            ui.wholeMachinePOEValue->setText(QStringLiteral("%1W/%2W(%3)")
                                                 .arg(QString::number(peak, 'f', 1), QString::number(total, 'f', 1),
                                                      tr("InSevenDays")));
        }
    } else {
        ui.m_poeProgressBar->hide();
        ui.poeLabel->hide();
        ui.poePercentLabel->hide();
        ui.m_wholePOEProgressBar->hide();
        ui.wholeMachinePOELabel->hide();
        ui.wholeMachinePOEValue->hide();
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
        if (peer.deviceCategory == 123 || port.portType == 4)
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
    // Remove the old picture.
    if (m_pPanelLayout) {
        const int count = m_pPanelLayout->count();
        for (int i = 0; i < count; ++i) {
            QLayoutItem* item = m_pPanelLayout->takeAt(0);
            if (!item)
                break;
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

    if (!m_pPanelLayout) {
        m_pPanelLayout = new QVBoxLayout(m_pUi->m_pPanelFrame);
        m_pPanelLayout->setContentsMargins(5, 5, 5, 5);
        m_pPanelLayout->setSpacing(5);
    }

    // The panel chooser (logical panels from the reported layout, or the
    // model panel of the device) builds the picture from here on; until it
    // is there the panel area stays empty.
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
