/*
 * Polls the radio and SSID queries and passes both results to the two band tabs. Timer ticks go
 * through showStatus, which also restarts the timer that hideEvent stopped, so polling resumes
 * with the next showStatus call after a hide.
 */
#include "ui/WirelessStatusWidget.h"

#include <QHideEvent>
#include <QTabBar>
#include <QTimer>

#include "Abilex/WirelessRecords.h"
#include "Talora/IAbstractDevice.h"
#include "TaloraGUIToolkit/TabWidget.h"
#include "logical/interface/ParamInterface.h"
#include "ui/WirelessStatusTab.h"
#include "ui_WirelessStatusWidget.h"

namespace ostrel {

CWirelessStatusWidget::CWirelessStatusWidget(QWidget* parent)
    : CDeviceStatusOptionBase(parent)
    , m_pTimer(new QTimer(this))
{
    m_ui.setupUi(this);
    // The tabs as wide as those of the other wireless pages.
    m_ui.tabWidget->TabBar()->setStyleSheet(QStringLiteral("QTabBar::tab{ min-width: 90px;}"));
    connect(m_pTimer, &QTimer::timeout, this, &CWirelessStatusWidget::onRefreshPortStatisticData);
    m_pTimer->start(kRefreshIntervalMs);
}

CWirelessStatusWidget::~CWirelessStatusWidget() = default;

CWirelessStatusTab* CWirelessStatusWidget::bandTab(int band) const
{
    switch (band) {
    case 0: return m_ui.tab2_4;
    case 1: return m_ui.tab5;
    default: return nullptr;
    }
}

void CWirelessStatusWidget::showStatus()
{
    // start() without an argument reuses the interval given in the constructor; a running timer is
    // left alone, so its phase is not reset.
    if (!m_pTimer->isActive())
        m_pTimer->start();
    const std::string guid = m_pDevice ? m_pDevice->getDeviceGuid() : std::string();
    // Braces, since parentheses here would declare a function.
    Abilex::RfParaCfgList radios{std::string()};
    if (!ParamInterface::getRfParaCfgList(radios, guid))
        return;
    Abilex::BssParaCfg ssids{std::string()};
    // Both queries must succeed before either tab is touched, so a failure here discards the radio
    // data already read.
    if (!ParamInterface::getBssParaCfg(ssids, guid))
        return;
    m_ui.tab2_4->setBandInfo(0, radios, ssids);
    m_ui.tab5->setBandInfo(1, radios, ssids);
}

void CWirelessStatusWidget::hideEvent(QHideEvent* event)
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
    QWidget::hideEvent(event);
}

void CWirelessStatusWidget::onRefreshPortStatisticData()
{
    showStatus();
}

} // namespace ostrel
