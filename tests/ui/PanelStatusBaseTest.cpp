/*
 * Tests the painting, alarm bookkeeping and legends of the panel base class through a small
 * derived panel with plain coloured pictures. The derived class fills the base's maps: pictures by
 * number, positions by port and the current picture by port. The base then paints picture 0 as the
 * frame and the current pictures on top of it. render grabs the result and works out where the
 * frame must start, so at can probe pixels in frame coordinates. Solid colours make a single pixel
 * enough to tell which picture was drawn.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSvgRenderer>

#include "SimulatorTest.h"
#include "Widgets.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"

namespace {

using ostrel_test::child;

QPixmap solid(int w, int h, QColor colour)
{
    QPixmap pixmap(w, h);
    pixmap.fill(colour);
    return pixmap;
}

// A model panel in miniature: a frame and two port pictures, ports 1 and 2
// have positions, port 3 has none.
class TestPanel : public ostrel::CPanelStatusBase
{
public:
    explicit TestPanel(QWidget* parent, int frameWidth = 300, bool withPictures = true)
        : CPanelStatusBase(parent)
        , m_frameWidth(frameWidth)
        , m_withPictures(withPictures)
    {
        // Called here and not left to the base constructor, where a virtual call would not reach
        // these overrides. Both flags are already initialised at this point, which initPictureInfo
        // depends on.
        initPictureInfo();
        initPaintInfo();
    }

    void showPanelStatus() override
    {
        // Port 3 receives a picture on purpose although it has no position. The count check keeps
        // operator[] from inserting an empty picture entry when there are no pictures; the ports
        // then hold null.
        for (unsigned int port : {1u, 2u, 3u})
            m_curPictureMap[port] = m_pictureMap.count(1) ? m_pictureMap[1] : nullptr;
        update();
    }
    // Swaps the picture first and then lets the base record the alarm, so isPortAlarmed and the
    // painted picture agree.
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override
    {
        if (m_pictureMap.count(2))
            m_curPictureMap[port] = alarm ? m_pictureMap[2] : m_pictureMap[1];
        CPanelStatusBase::setPortAlarmState(port, alarm, flag);
        update();
    }
    void addLogo()
    {
        auto* renderer = new QSvgRenderer(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='48' height='7'>"
                                                     "<rect width='48' height='7' fill='#0000ff'/></svg>"));
        m_svgMap[0] = renderer;
        // The logo covers x 100 to 147 and y 80 to 86 of the frame, so (124, 83) lies inside it.
        m_logoPoint = QPoint(100, 80);
    }
    void setCurrent(unsigned int port, unsigned int picture) { m_curPictureMap[port] = m_pictureMap[picture]; }

protected:
    void initPictureInfo() override
    {
        if (!m_withPictures)
            return;
        m_pictureMap[0] = new QPixmap(solid(m_frameWidth, 100, QColor(40, 40, 40)));
        m_pictureMap[1] = new QPixmap(solid(10, 10, QColor(0, 200, 0)));
        m_pictureMap[2] = new QPixmap(solid(10, 10, QColor(230, 0, 0)));
    }
    void initPaintInfo() override
    {
        // Positions are the top left corners of the pictures, counted from the frame's corner.
        // Port 1 thus covers x 10 to 19 and y 20 to 29, and (15, 25) is near its middle.
        m_portPosMap[1] = QPoint(10, 20);
        m_portPosMap[2] = QPoint(40, 20);
    }

private:
    int m_frameWidth;
    bool m_withPictures;
};

struct Rendered
{
    QImage image;
    QPoint origin; // where the frame starts
};

// The events must run before the geometry is read, because the layout settles only then. The
// origin repeats the centring: in an area 780 wide, a 300 wide frame would start 240 from its left
// edge. A frame wider than the area gives a negative offset.
Rendered render(TestPanel& panel, int frameWidth)
{
    panel.resize(800, 242);
    panel.show();
    QApplication::processEvents();
    const QRect area = panel.panelFrame()->geometry();
    Rendered out;
    out.image = panel.grab().toImage();
    out.origin = QPoint(area.x() + (area.width() - frameWidth) / 2, area.y() + (area.height() - 100) / 2);
    return out;
}

QColor at(const Rendered& r, int x, int y)
{
    return r.image.pixelColor(r.origin + QPoint(x, y));
}

TEST(PanelStatusBase, PaintsTheFrameCentredAndOnlyPortsWithAPosition)
{
    TestPanel panel(nullptr);
    panel.showPanelStatus();
    const Rendered r = render(panel, 300);
    EXPECT_EQ(at(r, 150, 5), QColor(40, 40, 40));
    EXPECT_EQ(at(r, 15, 25), QColor(0, 200, 0));  // port 1
    EXPECT_EQ(at(r, 45, 25), QColor(0, 200, 0));  // port 2
    // Pictures stand 30 apart, so a third one would be expected here.
    EXPECT_EQ(at(r, 75, 25), QColor(40, 40, 40)); // port 3 has no position
    // Outside the frame the panel is not painted.
    EXPECT_NE(at(r, -3, 50), QColor(40, 40, 40));
    EXPECT_NE(at(r, 303, 50), QColor(40, 40, 40));
}

TEST(PanelStatusBase, AlarmPicturesAndTheLogo)
{
    TestPanel panel(nullptr);
    panel.showPanelStatus();
    panel.setPortAlarmState(2, true, false);
    panel.addLogo();
    const Rendered r = render(panel, 300);
    EXPECT_EQ(at(r, 15, 25), QColor(0, 200, 0));
    EXPECT_EQ(at(r, 45, 25), QColor(230, 0, 0));
    EXPECT_EQ(at(r, 124, 83), QColor(0, 0, 255));
}

TEST(PanelStatusBase, AFrameWiderThanTheAreaStaysCentredOnIt)
{
    TestPanel panel(nullptr, 1600);
    panel.showPanelStatus();
    const Rendered r = render(panel, 1600);
    const QRect area = panel.panelFrame()->geometry();
    // Confirms that the frame really is wider than the area; otherwise the pixel check would say
    // nothing about clipping.
    ASSERT_LT(r.origin.x(), area.x());
    // The visible middle of the area shows the frame's middle.
    EXPECT_EQ(r.image.pixelColor(area.center().x(), r.origin.y() + 5), QColor(40, 40, 40));
}

// The reference has no current entries at all, the second panel has null ones for ports 1 to 3.
// Equal images show that null entries are skipped.
TEST(PanelStatusBase, PaintsNothingWithoutPictures)
{
    TestPanel reference(nullptr, 300, false);
    const QImage empty = render(reference, 300).image;

    TestPanel panel(nullptr, 300, false);
    panel.showPanelStatus(); // current entries point at nothing
    const Rendered r = render(panel, 300);
    EXPECT_EQ(r.image, empty);
}

TEST(PanelStatusBase, AlarmSet)
{
    TestPanel panel(nullptr);
    EXPECT_TRUE(panel.alarmedPorts().empty());
    // The qualified call bypasses the override in TestPanel, so only the base's set is exercised.
    // Raising port 4 twice keeps one entry, a single clear removes it, and clearing port 9, which
    // was never raised, changes nothing.
    panel.ostrel::CPanelStatusBase::setPortAlarmState(4, true, false);
    panel.ostrel::CPanelStatusBase::setPortAlarmState(4, true, true);
    EXPECT_EQ(panel.alarmedPorts(), (std::set<unsigned int>{4}));
    panel.ostrel::CPanelStatusBase::setPortAlarmState(4, false, false);
    EXPECT_FALSE(panel.isPortAlarmed(4));
    panel.ostrel::CPanelStatusBase::setPortAlarmState(9, false, false);
    EXPECT_TRUE(panel.alarmedPorts().empty());
}

TEST(PanelStatusBase, FormAndLegends)
{
    TestPanel panel(nullptr);
    EXPECT_EQ(panel.objectName(), QStringLiteral("UiPanelStatusBase"));
    EXPECT_EQ(child<QLabel>(&panel, "label_2")->text(), QStringLiteral("Electrical"));
    EXPECT_EQ(child<QLabel>(&panel, "label_4")->text(), QStringLiteral("Internet"));
    EXPECT_FALSE(child<QLabel>(&panel, "label")->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_FALSE(child<QLabel>(&panel, "m_pStackIcon")->pixmap(Qt::ReturnByValue).isNull());

    // Pairs each hide function with the widgets it must switch together, usually an icon and its
    // text. Passing false has to bring them back, so each legend is tested in both directions.
    const std::pair<void (ostrel::CPanelStatusBase::*)(bool), std::vector<const char*>> legends[] = {
        {&ostrel::CPanelStatusBase::hideElectricalLegend, {"label", "label_2"}},
        {&ostrel::CPanelStatusBase::hideOpticalLegend, {"optionalIconLabel", "optionalTextLabel"}},
        {&ostrel::CPanelStatusBase::hideFiberLegend, {"fiberOptionalIconLabel", "fiberOptionalTextLabel"}},
        {&ostrel::CPanelStatusBase::hideConnectedLegend, {"label_3", "label_4"}},
        {&ostrel::CPanelStatusBase::hideTitleWidget, {"titleWidget"}},
    };
    for (const auto& legend : legends) {
        (panel.*legend.first)(true);
        for (const char* name : legend.second)
            EXPECT_TRUE(child<QWidget>(&panel, name)->isHidden()) << name;
        (panel.*legend.first)(false);
        for (const char* name : legend.second)
            EXPECT_FALSE(child<QWidget>(&panel, name)->isHidden()) << name;
    }
}

} // namespace
