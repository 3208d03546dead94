#include "ui/DevicePanelStatus/ApRouterPanel.h"

#include <QHideEvent>
#include <QPixmap>
#include <QString>
#include <QTimer>

#include "Abilex/SwitchRecords.h"
#include "logical/interface/WorkStatusInferface.h"

namespace ostrel {

namespace {

constexpr const char* kElectrical = "electrical";
constexpr const char* kConnected = "connected";

} // namespace

CApRouterPanel::CApRouterPanel(const ApRouterPanelModel& model, QWidget* parent)
    : CPanelStatusBase(parent)
    , m_model(model)
{
    hideOpticalLegend(true);
    hideFiberLegend(true);
    initPictureInfo();
    initPaintInfo();
}

void CApRouterPanel::initPictureInfo()
{
    const char* const files[] = {m_model.frame, m_model.unlinked, m_model.linked, m_model.alarm, m_model.wan};
    for (unsigned int id = 0; id < 5; ++id) {
        if (files[id])
            m_pictureMap[id] = new QPixmap(QString::fromLatin1(m_model.folder) + QString::fromLatin1(files[id]));
    }
}

void CApRouterPanel::initPaintInfo()
{
    const QPixmap* linked = picture(LinkedPicture);
    const int width = linked ? linked->width() : 0;
    for (const PanelPortPosition& at : m_model.ports) {
        if (at.port == 0)
            break;
        m_portPosMap[at.port] = QPoint(at.widthSteps * width + at.x, at.y);
    }
}

void CApRouterPanel::setCurrentPicture(unsigned int port, unsigned int pictureId)
{
    auto it = m_pictureMap.find(pictureId);
    m_curPictureMap[port] = it == m_pictureMap.end() ? nullptr : it->second;
}

void CApRouterPanel::showPanelStatus()
{
    Abilex::SwitchesWorkState state{std::string()};
    if (!WorkStatusInferface::getInstance()->getSwitchesWorkState(state))
        return;
    applyPortStates(state);
    update();
}

void CApRouterPanel::applyPortStates(const Abilex::SwitchesWorkState& state)
{
    for (const Abilex::PortState& port : state.portStates) {
        const auto number = static_cast<unsigned int>(port.portNo);
        if (m_alarmPortSet.count(number))
            continue;
        if (port.portType == kElectrical)
            setCurrentPicture(number, port.linkStatus == kConnected ? LinkedPicture : UnlinkedPicture);
        // The internet link wins over the link picture, whatever the media.
        if (port.internetConnection == kConnected)
            setCurrentPicture(number, WanPicture);
    }
}

void CApRouterPanel::setPortAlarmState(unsigned int port, bool alarm, bool flag)
{
    setCurrentPicture(port, alarm ? AlarmPicture : LinkedPicture);
    CPanelStatusBase::setPortAlarmState(port, alarm, flag);
    // A router shows the port's real state again at once; an access point
    // keeps the linked picture of a cleared alarm until it is rebuilt.
    if (m_model.readAgainAfterAlarm)
        showPanelStatus();
    update();
}

CTimerRouterPanel::CTimerRouterPanel(const ApRouterPanelModel& model, QWidget* parent)
    : CApRouterPanel(model, parent)
    , m_pRefreshTimer(new QTimer(this))
{
    m_pRefreshTimer->start(kRefreshIntervalMs);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &CTimerRouterPanel::onRefresh);
}

void CTimerRouterPanel::onRefresh()
{
    showPanelStatus();
}

void CTimerRouterPanel::hideEvent(QHideEvent* event)
{
    if (m_pRefreshTimer && m_pRefreshTimer->isActive())
        m_pRefreshTimer->stop();
    CApRouterPanel::hideEvent(event);
}

} // namespace ostrel
