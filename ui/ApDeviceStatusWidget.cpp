/*
 * Finds one access point in the controller's list by its address and shows its load and its
 * radios. getApInfo stores the matching entry's values in the page, and showProgressBarWidget and
 * showRfStatus draw from what is stored, so the query has to run before them. Both showStatus and
 * the timer slot take this path; the slot also puts the chosen tab back afterwards. Radio tabs are
 * made on first need and kept, while the tab widget is emptied and refilled on each pass.
 */
#include "ui/ApDeviceStatusWidget.h"

#include <QGridLayout>
#include <QHideEvent>
#include <QTabBar>
#include <QTimer>

#include "Talora/IAbstractDevice.h"
#include "TaloraGUIToolkit/TabWidget.h"
#include "Vantel/Log.h"
#include "logical/interface/ParamInterface.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui/RfInfoTab.h"
#include "ui_ApDeviceStatusWidget.h"

namespace ostrel {

CApDeviceStatusWidget::CApDeviceStatusWidget(QWidget* parent)
    : CDeviceStatusOptionBase(parent)
    , m_pUi(new Ui::UiApStatusWidget())
    , m_pTimer(new QTimer(this))
{
    // initControl below works on the form's widgets, so the form has to be set up before it.
    m_pUi->setupUi(this);
    connect(m_pTimer, &QTimer::timeout, this, &CApDeviceStatusWidget::onRefreshUtilization);
    initControl();
}

// Defined here, where the form's type is complete: the header only declares it, and the unique_ptr
// needs the full type to delete it.
CApDeviceStatusWidget::~CApDeviceStatusWidget()
{
    // The form goes first, then the other members.
    m_pUi.reset();
}

std::string CApDeviceStatusWidget::deviceGuid() const
{
    return m_pDevice ? m_pDevice->getDeviceGuid() : std::string();
}

// Gives null for a band outside 0 to 2, and also for a band of which no radio has been shown yet,
// since showRfStatus makes the tabs.
CRfInfoTab* CApDeviceStatusWidget::bandTab(int band) const
{
    switch (band) {
    case 0: return m_pFirstBandTab;
    case 1: return m_pSecondBandTab;
    case 2: return m_pThirdBandTab;
    default: return nullptr;
    }
}

void CApDeviceStatusWidget::setApIP(QString ip)
{
    m_strApIP = std::move(ip);
}

// Meant to run once per page, from the constructor, because it creates the layout and the tab
// widget. The usage rows start hidden so that no figures show before the first query;
// showProgressBarWidget later brings back the memory and CPU rows.
void CApDeviceStatusWidget::initControl()
{
    Ui::UiApStatusWidget& ui = *m_pUi;
    for (QProgressBar* bar :
         {ui.m_memoryProgressBar, ui.m_cpuProgressBar, ui.m_poeProgressBar, ui.m_wholePOEProgressBar})
        bar->setTextVisible(false);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui.memoryLabel, ui.m_memoryProgressBar, ui.memoryPercentLabel, ui.cpuLabel, ui.m_cpuProgressBar,
             ui.cpuPercentLabel, ui.poeLabel, ui.m_poeProgressBar, ui.poePercentLabel, ui.wholeMachinePOELabel,
             ui.m_wholePOEProgressBar, ui.wholeMachinePOEValue})
        widget->hide();

    auto* layout = new QGridLayout(ui.m_RfFrame);
    m_pTabWidget = new TaloraGUIToolkit::CTabWidget(ui.m_RfFrame);
    m_pTabWidget->TabBar()->setStyleSheet(QStringLiteral("QTabBar::tab{ min-width: 90px;}"));
    layout->addWidget(m_pTabWidget);
}

void CApDeviceStatusWidget::showStatus()
{
    // The interval is set only when the timer is idle, so a repeated show does not delay the next
    // tick.
    if (!m_pTimer->isActive())
        m_pTimer->start(kRefreshIntervalSeconds * 1000);
    getApInfo();
    showProgressBarWidget();
    showRfStatus();
}

void CApDeviceStatusWidget::showStatusPublic()
{
    initWorkStatusMode();
    showStatus();
}

void CApDeviceStatusWidget::hideEvent(QHideEvent*)
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
}

void CApDeviceStatusWidget::onRefreshUtilization()
{
    // Noted before the tabs are rebuilt, because emptying the tab widget loses the current page.
    // The pointer stays good, as the tabs themselves are not deleted.
    QWidget* current = m_pTabWidget->currentWidget();
    getApInfo();
    showProgressBarWidget();
    showRfStatus();
    // The page is looked up again because its position can change: with bands 0, 1 and 2 shown and
    // band 2 chosen, an answer with only bands 0 and 2 moves it from index 2 to 1. If its radio is
    // gone, indexOf gives -1 and the tab widget's own choice stands.
    const int index = current ? m_pTabWidget->indexOf(current) : -1;
    if (index >= 0)
        m_pTabWidget->setCurrentIndex(index);
}

void CApDeviceStatusWidget::getApInfo()
{
    m_bSupport5_2G = false;
    Abilex::ApInfoList list{std::string()};
    if (!ParamInterface::getApInfoList(list, deviceGuid())) {
        VANTEL_LOG_ERROR("Failed to get Ap Info List.");
        return;
    }
    const std::string ip = m_strApIP.toUtf8().toStdString();
    // Every match is taken: the last entry with the address wins.
    for (const Abilex::ApInfo& entry : list.apInfoList) {
        // Addresses are compared as exact text. If none matches, the usage and radios stored
        // earlier stay as they are.
        if (entry.ipAddress != ip)
            continue;
        m_apInfo.cpuUsage = entry.cpuUsage;
        m_apInfo.memoryUsage = entry.memoryUsage;
        if (entry.rfInfoList.size() == 3)
            m_bSupport5_2G = true;
        // m_apInfo lives across refreshes, so without this the radios would pile up with each
        // answer.
        m_apInfo.rfInfoList.clear();
        for (const Abilex::rfInfo& radio : entry.rfInfoList) {
            Abilex::rfInfo kept;
            kept.band = radio.band;
            kept.transmitPower = radio.transmitPower;
            kept.channel = radio.channel;
            kept.interferenceLevel = radio.interferenceLevel;
            kept.sendUsage = radio.sendUsage;
            kept.receiveUsage = radio.receiveUsage;
            m_apInfo.rfInfoList.push_back(kept);
        }
    }
}

void CApDeviceStatusWidget::showProgressBarWidget()
{
    Ui::UiApStatusWidget& ui = *m_pUi;
    ui.m_memoryProgressBar->show();
    ui.memoryLabel->show();
    ui.memoryPercentLabel->show();
    ui.m_memoryProgressBar->setValue(m_apInfo.memoryUsage);
    // The first %1 is replaced by the number and the last % stays as text, so 37 shows as "37%".
    ui.memoryPercentLabel->setText(QStringLiteral("%1%").arg(m_apInfo.memoryUsage));

    ui.m_cpuProgressBar->show();
    ui.cpuLabel->show();
    ui.cpuPercentLabel->show();
    ui.m_cpuProgressBar->setValue(m_apInfo.cpuUsage);
    ui.cpuPercentLabel->setText(QStringLiteral("%1%").arg(m_apInfo.cpuUsage));
}

void CApDeviceStatusWidget::showRfStatus()
{
    // The tabs stay alive; only their places in the tab widget change.
    while (m_pTabWidget->count() > 0)
        m_pTabWidget->removeTab(0);

    for (const Abilex::rfInfo& radio : m_apInfo.rfInfoList) {
        CRfInfoTab** tab = nullptr;
        QString title;
        switch (radio.band) {
        case 0:
            tab = &m_pFirstBandTab;
            title = tr("GHZFrequencyBandJxjGQbMf");
            break;
        case 1:
            tab = &m_pSecondBandTab;
            // With three radios the band 1 title has to tell it apart from band 2; with fewer it
            // takes the other text.
            title = m_bSupport5_2G ? tr("GHZFrequencyBandtaVmJsgCA") : tr("GHZFrequencyBandckTTmKJx");
            break;
        case 2:
            tab = &m_pThirdBandTab;
            title = tr("GHZFrequencyBandxmrbPirNUV");
            break;
        default: continue;
        }
        // The pointer refers to the member for this band, so the new tab is remembered there and
        // the next refresh reuses it with fresh values.
        if (!*tab)
            *tab = new CRfInfoTab(this);
        (*tab)->setRfInfo(radio);
        // A second radio of one band shows in the band's one tab; a widget
        // can be a page of the tab widget only once.
        if (m_pTabWidget->indexOf(*tab) < 0)
            m_pTabWidget->addTab(*tab, title);
    }
}

void CApDeviceStatusWidget::initWorkStatusMode()
{
    WorkStatusInferface::getInstance()->initMode(deviceGuid(), m_caps);
}

} // namespace ostrel
