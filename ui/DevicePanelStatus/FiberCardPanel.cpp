/*
 * Draws a two-port converter card from a table of pictures and positions. The constructor loads
 * the pictures, then places both ports. After that, work-state reads and alarm marks each choose a
 * port's current picture. They meet in the alarmed set, which a read consults so that it leaves
 * marked ports alone.
 */
#include "ui/DevicePanelStatus/FiberCardPanel.h"

#include <QString>

#include "Abilex/SwitchRecords.h"

namespace ostrel {

namespace {

constexpr const char* kElectrical = "electrical";
constexpr const char* kOptical = "optical";
constexpr const char* kConnected = "connected";

} // namespace

// Only a reference to the model is kept, so the model must outlive the panel.
CFiberCardPanel::CFiberCardPanel(const FiberCardPanelModel& model, QWidget* parent)
    : CPanelStatusBase(parent)
    , m_model(model)
{
    hideOpticalLegend(true);
    initPictureInfo();
    initPaintInfo();
}

void CFiberCardPanel::initPictureInfo()
{
    // The array index becomes the picture id, so the order must match PictureId: opticalLinked at
    // index 5 loads as OpticalLinkedPicture.
    const char* const files[] = {m_model.frame,           m_model.electricalUnlinked, m_model.electricalLinked,
                                 m_model.electricalAlarm, m_model.opticalUnlinked,    m_model.opticalLinked,
                                 m_model.opticalAlarm};
    for (unsigned int id = 0; id < 7; ++id)
        loadPicture(id, QStringLiteral(":/Talora/Ostrel/Images/") + QString::fromLatin1(files[id]));
}

void CFiberCardPanel::initPaintInfo()
{
    m_portPosMap[kElectricalPort] = m_model.electricalPort;
    m_portPosMap[kOpticalPort] = m_model.opticalPort;
}

void CFiberCardPanel::showPanelStatus()
{
    showWorkState([this](const Abilex::SwitchesWorkState& state) {
        for (const Abilex::PortState& port : state.portStates) {
            const auto number = static_cast<unsigned int>(port.portNo);
            if (m_alarmPortSet.count(number))
                continue;
            // Any status but "connected" counts as unlinked; a port type matching neither name
            // keeps its current picture.
            const bool linked = port.linkStatus == kConnected;
            if (port.portType == kElectrical)
                setCurrentPicture(number, linked ? ElectricalLinkedPicture : ElectricalUnlinkedPicture);
            else if (port.portType == kOptical)
                setCurrentPicture(number, linked ? OpticalLinkedPicture : OpticalUnlinkedPicture);
        }
    });
}

void CFiberCardPanel::setPortAlarmState(unsigned int port, bool alarm, bool)
{
    if (port == kOpticalPort)
        setCurrentPicture(port, alarm ? OpticalAlarmPicture : OpticalLinkedPicture);
    else if (port == kElectricalPort)
        setCurrentPicture(port, alarm ? ElectricalAlarmPicture : ElectricalLinkedPicture);
    // The caller's third argument is dropped; the base is given false.
    CPanelStatusBase::setPortAlarmState(port, alarm, false);
    update();
}

} // namespace ostrel
