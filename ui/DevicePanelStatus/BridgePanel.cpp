#include "ui/DevicePanelStatus/BridgePanel.h"

#include "Abilex/SwitchRecords.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"

namespace ostrel {
namespace bridge {

void hideLegends(CPanelStatusBase& panel)
{
    panel.hideOpticalLegend(true);
    panel.hideFiberLegend(true);
}

void loadPictures(const Model& model, modelpanel::ModelPanelParts parts)
{
    modelpanel::storePicture(parts, FramePicture, model.frame);
    modelpanel::storePicture(parts, UnlinkedPicture, model.ports.unlinked, model.portSize);
    modelpanel::storePicture(parts, LinkedPicture, model.ports.linked, model.portSize);
    modelpanel::storePicture(parts, AlarmPicture, model.ports.alarm, model.portSize);
}

void placePorts(const Model& model, modelpanel::ModelPanelParts parts)
{
    modelpanel::placePorts(parts, model.positions, LinkedPicture);
}

bool showPortStates(modelpanel::ModelPanelParts parts)
{
    const bool read = modelpanel::readUnalarmedPorts(parts, [&](const Abilex::PortState& port, unsigned int number) {
        if (port.portType == modelpanel::kElectrical)
            modelpanel::showPicture(parts, number,
                                    port.linkStatus == modelpanel::kConnected ? LinkedPicture : UnlinkedPicture);
    });
    if (!read)
        return false;
    parts.panel.update();
    return true;
}

void setPortAlarm(modelpanel::ModelPanelParts parts, unsigned int port, bool alarm)
{
    modelpanel::showPicture(parts, port, alarm ? AlarmPicture : LinkedPicture);
    parts.panel.CPanelStatusBase::setPortAlarmState(port, alarm, false);
    parts.panel.update();
}

} // namespace bridge
} // namespace ostrel
