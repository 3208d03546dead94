#include "ui/DevicePanelStatus/FiberCardPanel.h"

#include "Abilex/SwitchRecords.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"

namespace ostrel {
namespace fibercard {

void hideLegends(CPanelStatusBase& panel)
{
    panel.hideOpticalLegend(true);
}

void loadPictures(const Model& model, modelpanel::ModelPanelParts parts)
{
    modelpanel::storePicture(parts, FramePicture, model.frame);
    modelpanel::storePicture(parts, ElectricalUnlinkedPicture, model.electrical.unlinked);
    modelpanel::storePicture(parts, ElectricalLinkedPicture, model.electrical.linked);
    modelpanel::storePicture(parts, ElectricalAlarmPicture, model.electrical.alarm);
    modelpanel::storePicture(parts, OpticalUnlinkedPicture, model.optical.unlinked);
    modelpanel::storePicture(parts, OpticalLinkedPicture, model.optical.linked);
    modelpanel::storePicture(parts, OpticalAlarmPicture, model.optical.alarm);
}

void placePorts(const Model& model, modelpanel::ModelPanelParts parts)
{
    parts.positions[kElectricalPort] = model.electricalPort;
    parts.positions[kOpticalPort] = model.opticalPort;
}

void showPortStates(modelpanel::ModelPanelParts parts)
{
    const bool read = modelpanel::readUnalarmedPorts(parts, [&](const Abilex::PortState& port, unsigned int number) {
        const bool linked = port.linkStatus == modelpanel::kConnected;
        if (port.portType == modelpanel::kElectrical)
            modelpanel::showPicture(parts, number, linked ? ElectricalLinkedPicture : ElectricalUnlinkedPicture);
        else if (port.portType == modelpanel::kOptical)
            modelpanel::showPicture(parts, number, linked ? OpticalLinkedPicture : OpticalUnlinkedPicture);
    });
    if (read)
        parts.panel.update();
}

void setPortAlarm(modelpanel::ModelPanelParts parts, unsigned int port, bool alarm)
{
    if (port == kOpticalPort)
        modelpanel::showPicture(parts, port, alarm ? OpticalAlarmPicture : OpticalLinkedPicture);
    else if (port == kElectricalPort)
        modelpanel::showPicture(parts, port, alarm ? ElectricalAlarmPicture : ElectricalLinkedPicture);
    parts.panel.CPanelStatusBase::setPortAlarmState(port, alarm, false);
    parts.panel.update();
}

} // namespace fibercard
} // namespace ostrel
