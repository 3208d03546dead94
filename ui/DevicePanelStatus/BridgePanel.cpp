#include "ui/DevicePanelStatus/BridgePanel.h"

#include <QPixmap>
#include <QString>

#include "Abilex/SwitchRecords.h"
#include "logical/interface/WorkStatusInferface.h"

namespace ostrel {

namespace {

constexpr const char* kElectrical = "electrical";
constexpr const char* kConnected = "connected";

QPixmap* loadPicture(const char* file, int width, int height)
{
    const QString path = QStringLiteral(":/Talora/Ostrel/Images/") + QString::fromLatin1(file);
    if (width > 0 && height > 0)
        return new QPixmap(QPixmap(path).scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return new QPixmap(path);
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
    m_pictureMap[FramePicture] = loadPicture(m_model.frame, 0, 0);
    m_pictureMap[UnlinkedPicture] = loadPicture(m_model.unlinked, m_model.portWidth, m_model.portHeight);
    m_pictureMap[LinkedPicture] = loadPicture(m_model.linked, m_model.portWidth, m_model.portHeight);
    m_pictureMap[AlarmPicture] = loadPicture(m_model.alarm, m_model.portWidth, m_model.portHeight);
}

void CBridgePanel::initPaintInfo()
{
    const int width = m_pictureMap[LinkedPicture]->width();
    for (const PanelPortPosition& at : m_model.ports) {
        if (at.port == 0)
            break;
        m_portPosMap[at.port] = QPoint(at.widthSteps * width + at.x, at.y);
    }
}

void CBridgePanel::showPanelStatus()
{
    Abilex::SwitchesWorkState state{std::string()};
    if (!WorkStatusInferface::getInstance()->getSwitchesWorkState(state))
        return;
    applyPortStates(state);
    update();
}

void CBridgePanel::applyPortStates(const Abilex::SwitchesWorkState& state)
{
    for (const Abilex::PortState& port : state.portStates) {
        const auto number = static_cast<unsigned int>(port.portNo);
        if (m_alarmPortSet.count(number))
            continue;
        if (port.portType == kElectrical)
            m_curPictureMap[number] = m_pictureMap[port.linkStatus == kConnected ? LinkedPicture : UnlinkedPicture];
    }
}

void CBridgePanel::setPortAlarmState(unsigned int port, bool alarm, bool)
{
    m_curPictureMap[port] = m_pictureMap[alarm ? AlarmPicture : LinkedPicture];
    CPanelStatusBase::setPortAlarmState(port, alarm, false);
    update();
}

} // namespace ostrel
