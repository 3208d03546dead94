/*
 * Paints a device's front panel as a frame picture with one small picture per port on top. Derived
 * panels load pictures by id and enter port positions. State reads and alarm changes then choose
 * which loaded picture a port shows. Painting joins the current pictures and the positions by port
 * number, so a port appears only when it has both. The picture map owns the pixmaps and the
 * current-picture map borrows from it, so load a picture before making it current.
 */
#include "ui/DevicePanelStatus/PanelStatusBase.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "Abilex/SwitchRecords.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui_PanelStatusBase.h"

namespace ostrel {

CPanelStatusBase::CPanelStatusBase(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::UiPanelStatusBase)
{
    // The init functions cannot be called from here: while the base is being constructed they are
    // still pure virtual.
    m_pUi->setupUi(this);
}

CPanelStatusBase::~CPanelStatusBase()
{
    for (auto& entry : m_pictureMap)
        delete entry.second;
    m_pictureMap.clear();
    m_curPictureMap.clear();
    m_portPosMap.clear();
    m_alarmPortSet.clear();
    m_pDevice.reset();
    for (auto& entry : m_svgMap)
        delete entry.second;
    m_svgMap.clear();
    m_pUi.reset();
}

void CPanelStatusBase::setDeviceBasicInfo(std::shared_ptr<talora::IAbstractDevice> device)
{
    m_pDevice = std::move(device);
}

void CPanelStatusBase::hideElectricalLegend(bool hidden)
{
    m_pUi->label->setHidden(hidden);
    m_pUi->label_2->setHidden(hidden);
}

void CPanelStatusBase::hideOpticalLegend(bool hidden)
{
    m_pUi->optionalIconLabel->setHidden(hidden);
    m_pUi->optionalTextLabel->setHidden(hidden);
}

void CPanelStatusBase::hideFiberLegend(bool hidden)
{
    m_pUi->fiberOptionalIconLabel->setHidden(hidden);
    m_pUi->fiberOptionalTextLabel->setHidden(hidden);
}

void CPanelStatusBase::hideConnectedLegend(bool hidden)
{
    m_pUi->label_3->setHidden(hidden);
    m_pUi->label_4->setHidden(hidden);
}

void CPanelStatusBase::hideTitleWidget(bool hidden)
{
    m_pUi->titleWidget->setHidden(hidden);
}

void CPanelStatusBase::reservedHook1(Abilex::Panel*, bool, bool) {}

void CPanelStatusBase::reservedHook2() {}

void CPanelStatusBase::reservedHook3() {}

// Only the set changes here; choosing the alarm picture and repainting is left to overrides.
void CPanelStatusBase::setPortAlarmState(unsigned int port, bool alarm, bool)
{
    if (alarm)
        m_alarmPortSet.insert(port);
    else
        m_alarmPortSet.erase(port);
}

QWidget* CPanelStatusBase::panelFrame() const
{
    return m_pUi->m_pPanelPanelFrame;
}

const QPixmap* CPanelStatusBase::picture(unsigned int id) const
{
    auto it = m_pictureMap.find(id);
    return it == m_pictureMap.end() ? nullptr : it->second;
}

const QPixmap* CPanelStatusBase::currentPicture(unsigned int port) const
{
    auto it = m_curPictureMap.find(port);
    return it == m_curPictureMap.end() ? nullptr : it->second;
}

QPoint CPanelStatusBase::frameOrigin() const
{
    const QPixmap* frame = picture(0);
    const QRect area = m_pUi->m_pPanelPanelFrame->geometry();
    const int width = frame ? frame->width() : 0;
    const int height = frame ? frame->height() : 0;
    // Centres the frame in the area: at x 10 and width 600, a 500 wide frame starts at 10 + 50 =
    // 60, a 700 wide one at 10 - 50 = -40.
    return QPoint(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
}

bool CPanelStatusBase::showWorkState(const std::function<void(const Abilex::SwitchesWorkState&)>& apply)
{
    Abilex::SwitchesWorkState state{std::string()};
    // Callers may fetch the last error after a false return, so another call added on this path
    // could overwrite it.
    if (!readWorkState(state))
        return false;
    apply(state);
    update();
    return true;
}

bool CPanelStatusBase::readWorkState(Abilex::SwitchesWorkState& state)
{
    return WorkStatusInferface::getInstance()->getSwitchesWorkState(state);
}

void CPanelStatusBase::loadPicture(unsigned int id, const QString& path, const QSize& scaledSize,
                                   Qt::TransformationMode transform)
{
    QPixmap*& stored = m_pictureMap[id];
    delete stored;
    const QPixmap loaded(path);
    // The default QSize is -1 x -1 and so keeps the stored size. Scaling ignores proportions: 23 x
    // 18 asked for as 18 x 15 becomes exactly that, not 18 x 14.
    stored = scaledSize.width() > 0 && scaledSize.height() > 0
                 ? new QPixmap(loaded.scaled(scaledSize, Qt::IgnoreAspectRatio, transform))
                 : new QPixmap(loaded);
}

void CPanelStatusBase::setCurrentPicture(unsigned int port, unsigned int id)
{
    // The id is resolved once, at this call; a picture loaded later under that id does not reach
    // the port by itself.
    const auto it = m_pictureMap.find(id);
    m_curPictureMap[port] = it == m_pictureMap.end() ? nullptr : it->second;
}

QSize CPanelStatusBase::pictureSize(unsigned int id) const
{
    const QPixmap* stored = picture(id);
    return stored ? stored->size() : QSize(0, 0);
}

void CPanelStatusBase::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_pictureMap.empty())
        return;
    auto frameIt = m_pictureMap.find(0);
    // Without an entry for picture 0, ports and logo are skipped too.
    if (frameIt == m_pictureMap.end() || !frameIt->second)
        return;
    const QPixmap& frame = *frameIt->second;
    const QPoint origin = frameOrigin();

    QPainter painter(this);
    painter.drawPixmap(origin, frame);
    // Runs after the frame, which would otherwise cover the ports.
    for (const auto& entry : m_curPictureMap) {
        auto pos = m_portPosMap.find(entry.first);
        if (pos == m_portPosMap.end() || !entry.second)
            continue;
        painter.drawPixmap(origin + pos->second, *entry.second);
    }
    if (!m_svgMap.empty()) {
        auto logo = m_svgMap.find(0);
        if (logo != m_svgMap.end() && logo->second) {
            const QPoint at = origin + m_logoPoint;
            logo->second->render(&painter, QRectF(at.x(), at.y(), 48, 7));
        }
    }
}

} // namespace ostrel
