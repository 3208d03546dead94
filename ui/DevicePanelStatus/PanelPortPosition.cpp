#include "ui/DevicePanelStatus/PanelPortPosition.h"

#include <QPixmap>
#include <QString>

#include <string>

#include "Abilex/SwitchRecords.h"
#include "logical/interface/WorkStatusInferface.h"

namespace ostrel {
namespace modelpanel {

void storePicture(ModelPanelParts parts, unsigned int id, const char* file, const QSize& scaled)
{
    QPixmap*& stored = parts.pictures[id];
    delete stored;
    const QPixmap loaded(QString::fromLatin1(kImageRoot) + QString::fromLatin1(file));
    stored = scaled.width() > 0 && scaled.height() > 0
                 ? new QPixmap(loaded.scaled(scaled, Qt::IgnoreAspectRatio, Qt::FastTransformation))
                 : new QPixmap(loaded);
}

int pictureWidth(const ModelPanelParts& parts, unsigned int id)
{
    const auto it = parts.pictures.find(id);
    return it == parts.pictures.end() || !it->second ? 0 : it->second->width();
}

void placePorts(ModelPanelParts parts, const PortPositions& ports, unsigned int measured)
{
    const int width = pictureWidth(parts, measured);
    for (const PortPosition& at : ports) {
        if (at.port == 0)
            break;
        parts.positions[at.port] = QPoint(at.widths * width + at.x, at.y);
    }
}

void showPicture(ModelPanelParts parts, unsigned int port, unsigned int id)
{
    const auto it = parts.pictures.find(id);
    parts.current[port] = it == parts.pictures.end() ? nullptr : it->second;
}

bool readUnalarmedPorts(ModelPanelParts parts,
                        const std::function<void(const Abilex::PortState& port, unsigned int number)>& show)
{
    Abilex::SwitchesWorkState state{std::string()};
    if (!WorkStatusInferface::getInstance()->getSwitchesWorkState(state))
        return false;
    for (const Abilex::PortState& port : state.portStates) {
        const auto number = static_cast<unsigned int>(port.portNo);
        if (!parts.alarmed.count(number))
            show(port, number);
    }
    return true;
}

} // namespace modelpanel
} // namespace ostrel
