#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "logical/OstrelExport.h"

class QPixmap;
class QSvgRenderer;

namespace Abilex {
struct Panel;
struct SwitchesWorkState;
} // namespace Abilex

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

    // What the model panels share (none of it virtual):
    //
    // The showPanelStatus() of a model panel: reads the device's port
    // states through the work-state reader and, when the read succeeds,
    // hands them to `apply` and repaints. False when the read fails; then
    // nothing has changed and nothing is repainted.
    bool showWorkState(const std::function<void(const Abilex::SwitchesWorkState&)>& apply);
    // One read of the port states, for a panel that needs them elsewhere
    // (positions that follow the port order, an alarm mark that looks at a
    // port's type again); true on success.
    static bool readWorkState(Abilex::SwitchesWorkState& state);
    // Stores the picture at `path` under `id`, replacing one stored there
    // before: scaled to `scaledSize` where that is not empty, an empty
    // picture when the resource does not load.
    void loadPicture(unsigned int id, const QString& path, const QSize& scaledSize = QSize(),
                     Qt::TransformationMode transform = Qt::FastTransformation);
    // From now on the port shows the picture stored under `id`; while no
    // picture has that id, nothing is drawn for the port.
    void setCurrentPicture(unsigned int port, unsigned int id);
    // The size of the picture stored under `id` (0 x 0 without one), for
    // positions measured from the loaded pictures.
    QSize pictureSize(unsigned int id) const;

    std::unique_ptr<Ui::UiPanelStatusBase> m_pUi;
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
