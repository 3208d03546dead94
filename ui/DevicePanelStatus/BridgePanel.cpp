/*
 * Shows a bridge's ports with linked, unlinked or alarm pictures from a constant model. The
 * constructor loads the pictures and places the ports; later reads of the work state update many
 * ports together, while setPortAlarmState changes a single one. Reads leave out the ports in
 * m_alarmPortSet, so they do not replace an alarm picture.
 */
#include "ui/DevicePanelStatus/BridgePanel.h"

#include <QString>

#include "Abilex/SwitchRecords.h"

namespace ostrel {

namespace {

constexpr const char* kElectrical = "electrical";
constexpr const char* kConnected = "connected";

QString imagePath(const char* file)
{
    return QStringLiteral(":/Talora/Ostrel/Images/") + QString::fromLatin1(file);
}

} // namespace

CBridgePanel::CBridgePanel(const BridgePanelModel& model, QWidget* parent)
    : CPanelStatusBase(parent)
    , m_model(model)
{
    hideOpticalLegend(true);
    hideFiberLegend(true);
    initPictureInfo();
    initPaintInfo();
}

void CBridgePanel::initPictureInfo()
{
    const QSize ports(m_model.portWidth, m_model.portHeight);
    // The frame is loaded without a size; only the port pictures take the model's.
    loadPicture(FramePicture, imagePath(m_model.frame));
    loadPicture(UnlinkedPicture, imagePath(m_model.unlinked), ports);
    loadPicture(LinkedPicture, imagePath(m_model.linked), ports);
    loadPicture(AlarmPicture, imagePath(m_model.alarm), ports);
}

void CBridgePanel::initPaintInfo()
{
    // Needs the linked picture loaded, as its width is the unit of a position's steps.
    placePanelPorts(m_model.ports, pictureSize(LinkedPicture).width(), m_portPosMap);
}

void CBridgePanel::showPanelStatus()
{
    showPortStates();
}

bool CBridgePanel::showPortStates()
{
    return showWorkState([this](const Abilex::SwitchesWorkState& state) {
        for (const Abilex::PortState& port : state.portStates) {
            const auto number = static_cast<unsigned int>(port.portNo);
            if (m_alarmPortSet.count(number))
                continue;
            // A port of another type keeps the picture it had.
            if (port.portType == kElectrical)
                setCurrentPicture(number, port.linkStatus == kConnected ? LinkedPicture : UnlinkedPicture);
        }
    });
}

void CBridgePanel::setPortAlarmState(unsigned int port, bool alarm, bool)
{
    setCurrentPicture(port, alarm ? AlarmPicture : LinkedPicture);
    // The caller's third argument is not used; the base gets false.
    CPanelStatusBase::setPortAlarmState(port, alarm, false);
    update();
}

} // namespace ostrel
