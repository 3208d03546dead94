/*
 * Draws a device's ports as pictures chosen from a constant model. The constructor loads the
 * pictures and places the ports; each successful read of the work state then picks a picture for
 * the ports it lists. A read passes over the ports in m_alarmPortSet, so it does not paint over
 * their alarm pictures. The timer variant repeats the read until the widget is hidden.
 */
#include "ui/DevicePanelStatus/ApRouterPanel.h"

#include <QHideEvent>
#include <QString>
#include <QTimer>

#include "Abilex/SwitchRecords.h"

namespace ostrel {

namespace {

constexpr const char* kElectrical = "electrical";
constexpr const char* kConnected = "connected";

} // namespace

// The model is kept by reference and must outlive the panel.
CApRouterPanel::CApRouterPanel(const ApRouterPanelModel& model, QWidget* parent)
    : CPanelStatusBase(parent)
    , m_model(model)
{
    hideOpticalLegend(true);
    hideFiberLegend(true);
    // During construction these virtual calls reach this class's versions, so an override in a
    // derived class would not run here.
    initPictureInfo();
    initPaintInfo();
}

void CApRouterPanel::initPictureInfo()
{
    // The array index is the picture id, so this order must match PictureId.
    const char* const files[] = {m_model.frame, m_model.unlinked, m_model.linked, m_model.alarm, m_model.wan};
    for (unsigned int id = 0; id < 5; ++id) {
        if (files[id])
            loadPicture(id, QString::fromLatin1(m_model.folder) + QString::fromLatin1(files[id]));
    }
}

void CApRouterPanel::initPaintInfo()
{
    placePanelPorts(m_model.ports, pictureSize(LinkedPicture).width(), m_portPosMap);
}

void CApRouterPanel::showPanelStatus()
{
    showWorkState([this](const Abilex::SwitchesWorkState& state) { applyPortStates(state); });
}

void CApRouterPanel::applyPortStates(const Abilex::SwitchesWorkState& state)
{
    for (const Abilex::PortState& port : state.portStates) {
        const auto number = static_cast<unsigned int>(port.portNo);
        // An alarmed port is passed over even when it carries the internet link.
        if (m_alarmPortSet.count(number))
            continue;
        // A port of another type keeps its picture, unless the internet link below changes it.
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
