#include "ui/DevicePanelStatus/BridgePanel.h"

#include <string>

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
    Abilex::SwitchesWorkState state{std::string()};
    if (!modelpanel::readPortStates(state))
        return false;
    for (const Abilex::PortState& port : state.portStates) {
        const auto number = static_cast<unsigned int>(port.portNo);
        if (parts.alarmed.count(number))
            continue;
        if (port.portType == modelpanel::kElectrical)
            modelpanel::showPicture(parts, number,
                                    port.linkStatus == modelpanel::kConnected ? LinkedPicture : UnlinkedPicture);
    }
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
