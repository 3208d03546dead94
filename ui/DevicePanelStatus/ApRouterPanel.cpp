#include "ui/DevicePanelStatus/ApRouterPanel.h"

#include <QTimer>

#include <string>

#include "Abilex/SwitchRecords.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"

namespace ostrel {
namespace aprouter {

namespace {

std::string inFolder(const Model& model, const char* file)
{
    return std::string(model.folder) + file;
}

} // namespace

void hideLegends(CPanelStatusBase& panel)
{
    panel.hideOpticalLegend(true);
    panel.hideFiberLegend(true);
}

void loadPictures(const Model& model, modelpanel::ModelPanelParts parts)
{
    const char* const files[] = {model.frame, model.ports.unlinked, model.ports.linked, model.ports.alarm,
                                 model.ports.wan};
    for (unsigned int id = FramePicture; id <= WanPicture; ++id) {
        if (files[id])
            modelpanel::storePicture(parts, id, inFolder(model, files[id]).c_str());
    }
}

void placePorts(const Model& model, modelpanel::ModelPanelParts parts)
{
    modelpanel::placePorts(parts, model.positions, LinkedPicture);
}

void showPortStates(const Model& model, modelpanel::ModelPanelParts parts)
{
    const bool read = modelpanel::readUnalarmedPorts(parts, [&](const Abilex::PortState& port, unsigned int number) {
        if (port.portType == modelpanel::kElectrical)
            modelpanel::showPicture(parts, number,
                                    port.linkStatus == modelpanel::kConnected ? LinkedPicture : UnlinkedPicture);
        // The internet link wins over the link picture, whatever the media.
        if (port.internetConnection == modelpanel::kConnected)
            modelpanel::showPicture(parts, number, WanPicture);
    });
    if (!read)
        return;
    if (model.unlinkedAfterRead)
        modelpanel::showPicture(parts, model.unlinkedAfterRead, UnlinkedPicture);
    parts.panel.update();
}

void setPortAlarm(const Model& model, modelpanel::ModelPanelParts parts, unsigned int port, bool alarm, bool flag)
{
    modelpanel::showPicture(parts, port, alarm ? AlarmPicture : LinkedPicture);
    parts.panel.CPanelStatusBase::setPortAlarmState(port, alarm, flag);
    // A router shows the port's real state again at once; an access point
    // keeps the linked picture of a cleared alarm until it is rebuilt.
    if (model.readsAfterAlarm)
        parts.panel.showPanelStatus();
    parts.panel.update();
}

void stopRefresh(QTimer* timer)
{
    if (timer && timer->isActive())
        timer->stop();
}

} // namespace aprouter
} // namespace ostrel
