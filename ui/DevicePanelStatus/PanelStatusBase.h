#pragma once

#include <QPoint>
#include <QWidget>

#include <map>
#include <memory>
#include <set>

#include "logical/OstrelExport.h"

class QPixmap;
class QSvgRenderer;

namespace Abilex {
struct Panel;
}

namespace talora {
class IAbstractDevice;
}

namespace Ui {
class UiPanelStatusBase;
}

namespace ostrel {

// Base of every panel picture: the legend row, the drawing area and the two
// stack-master columns, plus the pictures, port positions and alarm marks.
// A model panel fills the picture map (id 0 is the frame) and the position
// map from its constructor, through initPictureInfo() and then
// initPaintInfo(), and sets current pictures in showPanelStatus() and
// setPortAlarmState(); the base paints them.
class OSTREL_EXPORT CPanelStatusBase : public QWidget
{
    Q_OBJECT
public:
    explicit CPanelStatusBase(QWidget* parent);
    ~CPanelStatusBase() override;

    void setDeviceBasicInfo(std::shared_ptr<talora::IAbstractDevice> device);

    void hideElectricalLegend(bool hidden);
    void hideOpticalLegend(bool hidden);
    void hideFiberLegend(bool hidden);
    void hideConnectedLegend(bool hidden);
    void hideTitleWidget(bool hidden);

    // Reads the device's port states, sets the current pictures, repaints.
    virtual void showPanelStatus() = 0;
    // Reserved; no behaviour.
    virtual void reservedHook1(Abilex::Panel* panel, bool first, bool second);
    virtual void reservedHook2();
    virtual void reservedHook3();
    // Marks (alarm true) or clears (false) a port alarm; flag is unused here.
    virtual void setPortAlarmState(unsigned int port, bool alarm, bool flag);

    // Read access for owners and tests.
    bool isPortAlarmed(unsigned int port) const { return m_alarmPortSet.count(port) != 0; }
    const std::set<unsigned int>& alarmedPorts() const { return m_alarmPortSet; }
    QWidget* panelFrame() const;
    // The picture stored under an id, the picture drawn for a port now and
    // the port positions; null where there is none.
    const QPixmap* picture(unsigned int id) const;
    const QPixmap* currentPicture(unsigned int port) const;
    const std::map<unsigned int, QPoint>& portPositions() const { return m_portPosMap; }
    // Where the frame picture is drawn, in the panel's coordinates.
    QPoint frameOrigin() const;
    // The logo renderers and where the logo stands from the frame's corner.
    const std::map<unsigned int, QSvgRenderer*>& logos() const { return m_svgMap; }
    QPoint logoPoint() const { return m_logoPoint; }

protected:
    // Fills the position map (and the logo point).
    virtual void initPaintInfo() = 0;
    // Fills the picture map (and the SVG map).
    virtual void initPictureInfo() = 0;

    void paintEvent(QPaintEvent* event) override;

    Ui::UiPanelStatusBase* m_pUi = nullptr;
    std::shared_ptr<talora::IAbstractDevice> m_pDevice;
    // Port number -> offset of its picture from the frame's top-left corner.
    std::map<unsigned int, QPoint> m_portPosMap;
    // Port number -> picture drawn now; points into m_pictureMap.
    std::map<unsigned int, QPixmap*> m_curPictureMap;
    // Picture id -> picture, owned; id 0 is the frame.
    std::map<unsigned int, QPixmap*> m_pictureMap;
    // At most one logo renderer under id 0; whatever is left here when the
    // base is destroyed is deleted by it.
    std::map<unsigned int, QSvgRenderer*> m_svgMap;
    std::set<unsigned int> m_alarmPortSet;
    QPoint m_logoPoint;
};

} // namespace ostrel
