// The logical switch panel: the canvas a reported layout gives, the port
// map and the numbering the work state sets, the picture of every kind of
// port, what the drawing leaves in the canvas, the scaled display with its
// magnifier, and the title operations.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "Abilex/SwitchRecords.h"
#include "JSONStruct/HTTP/SwitchCapabilitiesJSONStruct.h"
#include "SimulatorTest.h"
#include "Widgets.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui/DevicePanelStatus/SwitchLogicalPanel.h"

namespace {

using ostrel::CSwitchLogicalPanel;
using ostrel::LogicalPortLook;

// Drawn content is detected as any pixel that differs from this exact colour, so the value must
// equal the one the panel fills its canvas with.
const QColor kCanvas(0x42, 0x45, 0x4c);

// A null label falls back to the port number as text, so port("electrical", 7) is labelled "7" and
// sits in the upper row.
Abilex::Element port(const char* media, int no, const char* direction = "up", const char* label = nullptr)
{
    Abilex::Element e;
    e.type = "port";
    e.mediaType = media;
    e.portNo = no;
    e.label = label ? label : std::to_string(no);
    e.direction = direction;
    return e;
}

Abilex::Element other(const char* kind)
{
    Abilex::Element e;
    e.type = kind;
    return e;
}

// Elements run column by column: with two rows, entries 0 and 1 are the upper and lower cell of
// the first column.
Abilex::Panel layoutOf(int rows, std::vector<Abilex::Element> elements, int inset = 4, int slot = 1)
{
    Abilex::Panel p;
    p.slotNo = slot;
    p.rowNum = rows;
    // The guard keeps zero or negative row counts from reaching the division. The division drops a
    // remainder, so the list should fill whole columns.
    p.colNum = rows > 0 ? static_cast<int>(elements.size()) / rows : 0;
    p.elements = std::move(elements);
    p.portInset = inset;
    return p;
}

// `count` electrical ports in `rows` rows, numbered from 1.
Abilex::Panel portGrid(int rows, int count, int inset = 4)
{
    std::vector<Abilex::Element> elements;
    // Odd numbers get "up" and even ones "down", so in a two-row layout each consecutive pair
    // fills one column: 1 above 2, 3 above 4.
    for (int i = 1; i <= count; ++i)
        elements.push_back(port("electrical", i, i % 2 ? "up" : "down"));
    return layoutOf(rows, elements, inset);
}

// The defaults describe a port outside any stack: link state -1 and stack number 4294967295, which
// is 0xFFFFFFFF. That number doesn't fit a signed 32-bit int, hence the long long.
std::string portStateJson(int no, const char* media, const char* link, const char* internet = "notConnected",
                          int stackLink = -1, long long stackNo = 4294967295LL)
{
    return "{\"portNo\":" + std::to_string(no) + ",\"portType\":\"" + media + "\",\"linkStatus\":\"" + link +
           "\",\"internetConnection\":\"" + internet + "\",\"stackLinkState\":" + std::to_string(stackLink) +
           ",\"stackNo\":" + std::to_string(stackNo) + "}";
}

// A test first loads a device with device(), then builds a panel on its guid with panelFor(). The
// panel reads the port states when showSlotPanel() runs, so a test can set alarms before that call
// or change the device between two calls.
class LogicalPanelTest : public ostrel_test::SimulatorTest
{
protected:
    // A VEXNA switch answering the given port states and port numbering.
    std::string device(const std::vector<std::string>& states, const std::string& numbering = "")
    {
        std::string list;
        // The comma goes in front of every entry but the first, so an empty vector yields the
        // valid empty array [].
        for (const std::string& s : states)
            list += (list.empty() ? "" : ",") + s;
        // The counter makes the guid unique within a test, so a second call adds another device
        // instead of reusing the first one's name.
        const std::string guid = load(ostrel_test::Profile(
            "{LOGICAL-PANEL-" + std::to_string(++m_devices) + "}", 120, 0,
            "\"workState\":{\"portStates\":[" + list + "],\"topLeftPort\":\"" + numbering + "\"}"));
        ostrel::WorkStatusInferface::getInstance()->initMode(guid, protocol::SwitchCapabilities());
        return guid;
    }

    // The kind given here may differ from the 120 of the loaded profile. It selects the picture
    // set, so one guid can serve panels of several kinds.
    std::unique_ptr<CSwitchLogicalPanel> panelFor(const std::string& guid, int kind = 120)
    {
        auto panel = std::make_unique<CSwitchLogicalPanel>(nullptr);
        panel->setDeviceBasicInfo(ostrel_test::makeDevice(guid, kind, 0));
        return panel;
    }

    // The test framework builds a new fixture for each test, so the count starts at 0 every time.
    int m_devices = 0;

    static QWidget* titleWidget(CSwitchLogicalPanel& panel)
    {
        return ostrel_test::child<QWidget>(&panel, "titleWidget");
    }
    // Expected heights use the spacing the layout really has instead of a fixed number. The lookup
    // goes by object name, and that name changes while the panel shows the master role, so call
    // this only outside that role.
    static int spacing(CSwitchLogicalPanel& panel)
    {
        return ostrel_test::child<QWidget>(&panel, "m_pLeftMaster")->layout()->spacing();
    }
};

// ---------------------------------------------------------------- geometry

struct GeometryCase
{
    const char* what;
    Abilex::Panel layout;
    // The larger of 330 and the measured width, plus 52. Forty ports in two rows make 20 columns
    // of 41, so 820 + 52 = 872.
    int width;     // of the canvas
    // Rows are halved as integers, with at least one pair: 0, 1 and 3 rows give 125, while 4 and 5
    // rows give 250.
    int rowHeight; // the page height the rows take: 125 per row pair
};

TEST_F(LogicalPanelTest, CanvasFollowsTheLayoutAndFillsTheFrame)
{
    // Kind 120 pictures are 28 x 28; an inset of 4 makes ports 36 wide,
    // 41 with the gap; a border is 12 wide, a gap 16.
    const GeometryCase cases[] = {
        {"a narrow layout is raised to 330", portGrid(2, 4), 330 + 52, 125},
        {"twenty columns of two rows", portGrid(2, 40), 20 * 41 + 52, 125},
        {"one row", portGrid(1, 10), 410 + 52, 125},
        {"three rows count as two", portGrid(3, 30), 410 + 52, 125},
        {"four rows take two row pairs", portGrid(4, 40), 410 + 52, 250},
        {"five rows: two pairs, integer halves", portGrid(5, 50), 410 + 52, 250},
        {"borders and gaps",
         layoutOf(1,
                  {port("electrical", 1), other("border"), other("septalSpace"), other("none"), port("optical", 2),
                   other("bogus")},
                  10),
         330 + 52, 125},
        {"no rows", layoutOf(0, {port("electrical", 1)}), 330 + 52, 125},
    };
    // The device reports no ports, because the sizes depend on the layout and the picture set
    // alone. One device serves all cases, but each gets a new panel so nothing carries over.
    const std::string guid = device({});
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto panel = panelFor(guid);
        Abilex::Panel layout = c.layout;
        panel->showSlotPanel(layout, true, true, true, false);
        const QPixmap& canvas = panel->canvas();
        EXPECT_EQ(canvas.width(), c.width);
        // The next expectation subtracts this 28, so a changed title height shows up here first.
        EXPECT_EQ(titleWidget(*panel)->height(), 28);
        EXPECT_EQ(canvas.height(), c.rowHeight - 28 - spacing(*panel));
        QWidget* area = panel->panelFrame();
        // Equal minimum and maximum pin the drawing area to the canvas size. A test that needs a
        // smaller area has to lift both limits first.
        EXPECT_EQ(area->minimumSize(), canvas.size());
        EXPECT_EQ(area->maximumSize(), canvas.size());
        // The panel's height is pinned too: the canvas plus 34 pixels.
        EXPECT_EQ(panel->minimumHeight(), canvas.height() + 6 + 28);
        EXPECT_EQ(panel->maximumHeight(), canvas.height() + 6 + 28);
        // Two opposite corners stay free of ports, so they show that the fill reaches the whole
        // canvas.
        EXPECT_EQ(canvas.toImage().pixelColor(0, 0), kCanvas);
        EXPECT_EQ(canvas.toImage().pixelColor(canvas.width() - 1, canvas.height() - 1), kCanvas);
    }
}

// The port width is the picture width plus the inset on both sides. A column adds a gap of 5, and
// a row adds a caption band of 12 to the picture height.
TEST_F(LogicalPanelTest, MeasurementUsesTheMetricsOfTheDeviceKind)
{
    const std::string guid = device({});
    {
        // The bridge set has its own pictures (and the same sizes here).
        auto bridge = panelFor(guid, 121);
        Abilex::Panel layout = portGrid(2, 4, 2);
        bridge->showSlotPanel(layout, true, true, true, false);
        EXPECT_EQ(bridge->portHeight(), 28);
        // 28 + 2 * 2, from the inset of 2 given to portGrid.
        EXPECT_EQ(bridge->portWidth(), 32);
        EXPECT_EQ(bridge->borderWidth(), 12);
        // Four ports in two rows make two columns of 32 + 5, and each row takes 28 + 12.
        EXPECT_EQ(bridge->measureLayout(), QSize(2 * 37, 2 * 40));
        EXPECT_NE(bridge->setPicture(121, 2), nullptr);
        EXPECT_EQ(bridge->setPicture(121, 4), nullptr) << "the bridge set has no stack pictures";
    }
    {
        // A kind without pictures measures with 0: only the gaps count.
        auto unknown = panelFor(guid, 123);
        Abilex::Panel layout = portGrid(2, 4, 3);
        unknown->showSlotPanel(layout, true, true, true, false);
        EXPECT_EQ(unknown->portHeight(), 0);
        EXPECT_EQ(unknown->portWidth(), 6);
        // With a picture size of 0, a column is 0 + 2 * 3 + 5 = 11 wide and a row is just the 12
        // of its caption band.
        EXPECT_EQ(unknown->measureLayout(), QSize(2 * 11, 2 * 12));
        // The measured 22 lies below the minimum, so the canvas still gets 330 + 52.
        EXPECT_EQ(unknown->canvas().width(), 330 + 52);
    }
}

// ---------------------------------------------------------------- port map and numbering

TEST_F(LogicalPanelTest, PortStatesFollowLinkInternetAndAlarms)
{
    // Port 6 is reported twice with opposite links to show which report counts, and port 5 differs
    // from port 1 only in the capital letter.
    const std::string guid =
        device({portStateJson(1, "electrical", "connected"), portStateJson(2, "electrical", "disconnected"),
                portStateJson(3, "optical", "disconnected", "connected"), portStateJson(4, "electrical", "connected"),
                portStateJson(5, "electrical", "Connected"), portStateJson(6, "optical", "connected"),
                portStateJson(6, "optical", "disconnected"), portStateJson(7, "electrical", "disconnected")});
    auto panel = panelFor(guid);
    // No port map exists yet, so these two calls only fill the alarm set. The states are worked
    // out from it when showSlotPanel() builds the map.
    panel->setPortAlarmState(4, true, false);
    panel->setPortAlarmState(7, true, false);
    // The grid holds only electrical ports 1 to 8, yet optical ports 3 and 6 get entries: the map
    // comes from the device's report, not from the layout.
    Abilex::Panel layout = portGrid(2, 8);
    panel->showSlotPanel(layout, true, true, true, false);

    EXPECT_EQ(panel->portState("electrical", 1), ostrel::kPortLink);
    EXPECT_EQ(panel->portState("electrical", 2), ostrel::kPortNoLink);
    EXPECT_EQ(panel->portState("optical", 3), ostrel::kPortInternet) << "the internet wins over everything";
    EXPECT_EQ(panel->portState("electrical", 4), ostrel::kPortLink) << "a linked port is not entered as alarmed";
    EXPECT_EQ(panel->portState("electrical", 5), ostrel::kPortNoLink) << "texts compare case";
    EXPECT_EQ(panel->portState("optical", 6), ostrel::kPortLink) << "the first report of a port decides";
    EXPECT_EQ(panel->portState("electrical", 7), ostrel::kPortAlarm);
    EXPECT_EQ(panel->portState("optical", 1), -1) << "the media type is part of the key";

    // Alarm calls change the entry of any media type.
    panel->setPortAlarmState(1, true, false);
    EXPECT_EQ(panel->portState("electrical", 1), ostrel::kPortAlarm);
    // With the alarm off, the third argument picks the state that replaces it: true gives no link,
    // false gives link.
    panel->setPortAlarmState(1, false, true);
    EXPECT_EQ(panel->portState("electrical", 1), ostrel::kPortNoLink);
    panel->setPortAlarmState(1, false, false);
    EXPECT_EQ(panel->portState("electrical", 1), ostrel::kPortLink);
    // The order of precedence differs from the one used when the map is built: a later alarm call
    // overrides even the internet state.
    panel->setPortAlarmState(3, true, false);
    EXPECT_EQ(panel->portState("optical", 3), ostrel::kPortAlarm);
    // A port the device did not report changes only the alarm set.
    panel->setPortAlarmState(99, true, false);
    // The alarm set is asked by number alone, whereas the map needs the media type as well.
    EXPECT_TRUE(panel->isPortAlarmed(99));
    EXPECT_EQ(panel->portState("electrical", 99), -1);
}

TEST_F(LogicalPanelTest, PortNumberingPicksTheUpperRow)
{
    struct Case
    {
        const char* numbering;
        bool useDirection;
        bool oddUp;
    };
    // An empty text leaves the row to each element's direction. "portNO1" puts odd ports in the
    // upper row and "portNO2" puts them in the lower one.
    const Case cases[] = {{"", true, false}, {"portNO1", false, true}, {"portNO2", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbering);
        // Each numbering needs a new device and a new panel, since a panel that has once used the
        // direction keeps doing so.
        const std::string guid = device({}, c.numbering);
        auto panel = panelFor(guid);
        Abilex::Panel layout = portGrid(2, 4);
        panel->showSlotPanel(layout, true, true, true, false);
        EXPECT_EQ(panel->useDirection(), c.useDirection);
        EXPECT_EQ(panel->oddPortsUp(), c.oddUp);
    }
}

TEST_F(LogicalPanelTest, DirectionOnceUsedStaysForThePanel)
{
    const std::string guid = device({}, "");
    auto panel = panelFor(guid);
    Abilex::Panel layout = portGrid(2, 4);
    panel->showSlotPanel(layout, true, true, true, false);
    ASSERT_TRUE(panel->useDirection());
    // This changes the stored profile under the same guid, and the existing panel picks it up at
    // its next showSlotPanel().
    m_sim->updateProfile(guid, [](simulator::DeviceProfile& p) { p.workState->topLeftPort = "portNO1"; });
    panel->showSlotPanel(layout, true, true, true, false);
    // The two flags are independent: the new numbering turns oddPortsUp on but does not turn
    // useDirection off. Code that reads them must expect both to be true.
    EXPECT_TRUE(panel->useDirection());
    EXPECT_TRUE(panel->oddPortsUp());
}

// ---------------------------------------------------------------- picture choice

struct PictureCase
{
    const char* media;
    bool inMap;
    int state;
    bool up;
    bool stack;
    bool stackLinkUp;
    // Electrical pictures take 0 to 7 in the upper row and the same order plus 8 in the lower.
    // Optical ones take 16 to 19 plain, 20 to 23 for upper and 24 to 27 for lower stack ports.
    int index; // -1: none
};

TEST(LogicalPictureChoice, MediaStateRowAndStackPickThePicture)
{
    using namespace ostrel;
    // Within four electrical pictures the order is link, alarm, no link, internet; optical groups
    // start with alarm, then link. A lower electrical stack port with its stack link up is 8 + 4 +
    // 0 = 12.
    const PictureCase cases[] = {
        // Not in the port map: unlinked, by row only for electrical ports.
        {"electrical", false, 0, true, false, false, 2},
        {"electrical", false, 0, false, false, false, 10},
        {"optical", false, 0, true, false, false, 18},
        {"multiplex", false, 0, false, false, false, 18},
        // Electrical, plain.
        {"electrical", true, kPortNoLink, true, false, false, 2},
        {"electrical", true, kPortLink, true, false, false, 0},
        {"electrical", true, kPortAlarm, true, false, false, 1},
        {"electrical", true, kPortInternet, true, false, false, 3},
        {"electrical", true, kPortNoLink, false, false, false, 10},
        {"electrical", true, kPortLink, false, false, false, 8},
        {"electrical", true, kPortAlarm, false, false, false, 9},
        {"electrical", true, kPortInternet, false, false, false, 11},
        // Electrical stack ports: the stack link decides unless alarmed or online.
        {"electrical", true, kPortNoLink, true, true, true, 4},
        {"electrical", true, kPortNoLink, true, true, false, 6},
        {"electrical", true, kPortLink, false, true, true, 12},
        {"electrical", true, kPortLink, false, true, false, 14},
        {"electrical", true, kPortAlarm, true, true, true, 5},
        {"electrical", true, kPortAlarm, false, true, false, 13},
        {"electrical", true, kPortInternet, true, true, false, 7},
        {"electrical", true, kPortInternet, false, true, true, 15},
        // Optical, plain: no row variants.
        {"optical", true, kPortNoLink, true, false, false, 18},
        {"optical", true, kPortLink, false, false, false, 17},
        {"optical", true, kPortAlarm, true, false, false, 16},
        {"optical", true, kPortInternet, false, false, false, 19},
        // Optical stack ports.
        {"optical", true, kPortNoLink, true, true, true, 21},
        {"optical", true, kPortLink, true, true, false, 22},
        {"optical", true, kPortLink, false, true, true, 25},
        {"optical", true, kPortNoLink, false, true, false, 26},
        {"optical", true, kPortAlarm, true, true, false, 20},
        {"optical", true, kPortAlarm, false, true, true, 24},
        {"optical", true, kPortInternet, true, true, false, 23},
        {"optical", true, kPortInternet, false, true, false, 27},
        // Other media types and states give nothing.
        {"multiplex", true, kPortLink, true, false, false, -1},
        {"Electrical", true, kPortLink, true, false, false, -1},
        {"electrical", true, 4, true, false, false, -1},
        {"optical", true, -1, true, true, true, -1},
    };
    for (const PictureCase& c : cases) {
        LogicalPortLook look;
        look.inMap = c.inMap;
        look.state = c.state;
        look.up = c.up;
        look.stack = c.stack;
        look.stackLinkUp = c.stackLinkUp;
        // The whole input is printed on failure, because the loop has no trace to tell which row
        // of the table failed.
        EXPECT_EQ(chooseLogicalPictureIndex(c.media, look), c.index)
            << c.media << " inMap " << c.inMap << " state " << c.state << " up " << c.up << " stack " << c.stack
            << " stackLinkUp " << c.stackLinkUp;
    }
}

TEST_F(LogicalPanelTest, StackInformationComesFromTheLastReadPortList)
{
    // Ports 25 and 26 are full stack ports with the link up and down. Port 27 lacks only the
    // number and port 28 only the link state, so each shows that one missing half is enough to
    // fail.
    const std::string guid = device({portStateJson(25, "optical", "connected", "notConnected", 1, 1),
                                     portStateJson(26, "optical", "connected", "notConnected", 0, 2),
                                     portStateJson(27, "electrical", "connected", "notConnected", 1, 4294967295LL),
                                     portStateJson(28, "electrical", "connected", "notConnected", -1, 3)});
    auto panel = panelFor(guid);
    // The layout has ports 1 to 4 only, so the lookups below can't be answered from it.
    Abilex::Panel layout = portGrid(2, 4);
    panel->showSlotPanel(layout, true, true, true, false);
    unsigned int stackNo = 0;
    bool up = false;
    EXPECT_TRUE(panel->findStackInfo("optical", 25, &stackNo, &up));
    EXPECT_EQ(stackNo, 1u);
    EXPECT_TRUE(up);
    EXPECT_TRUE(panel->findStackInfo("optical", 26, &stackNo, &up));
    EXPECT_EQ(stackNo, 2u);
    EXPECT_FALSE(up);
    EXPECT_FALSE(panel->findStackInfo("electrical", 27, &stackNo, &up)) << "no stack number";
    EXPECT_FALSE(panel->findStackInfo("electrical", 28, &stackNo, &up)) << "no stack link";
    EXPECT_FALSE(panel->findStackInfo("electrical", 25, &stackNo, &up)) << "another media type";
    // The number was 2 after port 26, so a failed lookup can overwrite the output. Callers must go
    // by the return value and not expect the old number to survive.
    EXPECT_EQ(stackNo, 0xFFFFFFFFu);

    // The stack picture of an up link is the "normal" one, and it shares the
    // stored picture's data.
    unsigned int shown = 0;
    // Optical, upper row, stack link up: this is index 21 of the picture table.
    const QPixmap picture = panel->choosePortPicture("optical", 25, true, &shown);
    EXPECT_EQ(shown, 1u);
    ASSERT_NE(panel->setPicture(120, 21), nullptr);
    // Equal cache keys mean both pixmaps refer to the same data; a deep copy would have a key of
    // its own.
    EXPECT_EQ(picture.cacheKey(), panel->setPicture(120, 21)->cacheKey());
    // A bridge has no stack pictures.
    auto bridge = panelFor(guid, 121);
    // The bridge panel has to read the port list itself before it can tell that port 25 belongs to
    // a stack.
    bridge->showSlotPanel(layout, true, true, true, false);
    // Port 27 has no stack number, so it takes a plain picture, which this set has. Port 25 needs
    // a stack picture, and the result is a null pixmap.
    EXPECT_FALSE(bridge->choosePortPicture("electrical", 27, true, &shown).isNull());
    EXPECT_TRUE(bridge->choosePortPicture("optical", 25, true, &shown).isNull());
}

// ---------------------------------------------------------------- drawing

// The cell the canvas should hold: the picture at the inset over the
// canvas colour.
QImage expectedCell(const QPixmap& picture, int portWidth, int portHeight, int inset)
{
    // The width includes the inset on both sides: 4 + 28 + 4 = 36. The 5 pixel gap to the next
    // column is not part of the cell.
    QImage cell(portWidth, portHeight, QImage::Format_ARGB32_Premultiplied);
    cell.fill(kCanvas);
    QPainter p(&cell);
    // A null picture leaves the cell in plain canvas colour.
    if (!picture.isNull())
        p.drawPixmap(inset, 0, picture);
    return cell;
}

// The loops run over the size of the first image, so the second must be at least as large. Both
// should have the same pixel format, or colour rounding could count as a difference.
int differingPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixelColor(x, y) != b.pixelColor(x, y);
    return n;
}

// The bottom and right of a QRect are inclusive, hence the <=: a rectangle at x 144 with width 41
// covers 144 to 184.
int nonCanvasPixels(const QImage& image, const QRect& rect)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += image.pixelColor(x, y) != kCanvas;
    return n;
}

TEST_F(LogicalPanelTest, DrawingPutsEachPortPictureInItsCell)
{
    // Linked electrical port 1 (up), port 2 not reported (down), a border
    // column, alarmed optical port 3 and unreported optical port 4.
    const std::string guid =
        device({portStateJson(1, "electrical", "connected"), portStateJson(3, "optical", "disconnected")});
    auto panel = panelFor(guid);
    panel->setPortAlarmState(3, true, false);
    // A border column needs one element per row, so "border" appears twice and the six elements
    // make three columns.
    Abilex::Panel layout = layoutOf(2, {port("electrical", 1, "up"), port("electrical", 2, "down"), other("border"),
                                        other("border"), port("optical", 3, "up"), port("optical", 4, "down")});
    panel->showSlotPanel(layout, true, true, true, false);
    const QImage canvas = panel->canvas().toImage();

    // Measured 41 + 12 + 41 = 94 in a 382 canvas: centred at (382 - 94) / 2.
    ASSERT_EQ(canvas.width(), 382);
    // Each of the two rows takes 40 pixels, 28 of picture and 12 of caption, and the block is
    // centred vertically.
    const int y0 = (canvas.height() - 2 * 40) / 2;
    struct Cell
    {
        int x, y, picture;
    };
    // The second port column starts at 144 + 41 + 12 = 197. The upper picture lies below its 12
    // pixel caption, and the lower one follows 28 further down at y0 + 40.
    const Cell cells[] = {{144, y0 + 12, 0}, {144, y0 + 40, 10}, {197, y0 + 12, 16}, {197, y0 + 40, 18}};
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.picture);
        const QPixmap* picture = panel->setPicture(120, c.picture);
        ASSERT_NE(picture, nullptr);
        ASSERT_FALSE(picture->isNull());
        // The expected cell is converted to the canvas's format first, so that only real drawing
        // differences count.
        EXPECT_EQ(differingPixels(canvas.copy(c.x, c.y, 36, 28),
                                  expectedCell(*picture, 36, 28, 4).convertToFormat(canvas.format())),
                  0);
    }
    // Captions: white text in the bands above the upper and below the lower
    // row of port columns; the border column has only the canvas colour.
    EXPECT_GT(nonCanvasPixels(canvas, QRect(144, y0, 41, 12)), 0);
    // The lower caption starts after the upper caption and both pictures: 12 + 28 + 28 = 68.
    EXPECT_GT(nonCanvasPixels(canvas, QRect(144, y0 + 68, 41, 12)), 0);
    EXPECT_EQ(nonCanvasPixels(canvas, QRect(185, 0, 12, canvas.height())), 0);
    // Nothing left of the layout or right of it.
    EXPECT_EQ(nonCanvasPixels(canvas, QRect(0, 0, 144, canvas.height())), 0);
    // 197 + 41 = 238 is the first column past the last port and its gap.
    EXPECT_EQ(nonCanvasPixels(canvas, QRect(238, 0, 382 - 238, canvas.height())), 0);

    // An alarm call redraws the port with its alarm picture.
    panel->setPortAlarmState(1, true, false);
    // The canvas has to be fetched again: the image taken earlier is a snapshot and doesn't follow
    // the redraw. No showSlotPanel() call is needed in between.
    EXPECT_EQ(differingPixels(panel->canvas().toImage().copy(144, y0 + 12, 36, 28),
                              expectedCell(*panel->setPicture(120, 1), 36, 28, 4).convertToFormat(canvas.format())),
              0);
}

TEST_F(LogicalPanelTest, ZeroRowsDrawNothing)
{
    const std::string guid = device({portStateJson(1, "electrical", "connected")});
    auto panel = panelFor(guid);
    Abilex::Panel layout = layoutOf(0, {port("electrical", 1), port("electrical", 2)});
    panel->showSlotPanel(layout, true, true, true, false);
    EXPECT_EQ(panel->measureLayout(), QSize(0, 0));
    const QImage canvas = panel->canvas().toImage();
    EXPECT_EQ(nonCanvasPixels(canvas, canvas.rect()), 0);
    // Negative row counts are treated like zero and give an empty measurement.
    layout.rowNum = -3;
    panel->showSlotPanel(layout, true, true, true, false);
    EXPECT_EQ(panel->measureLayout(), QSize(0, 0));
}

// ---------------------------------------------------------------- display and magnifier

TEST(LogicalMagnifier, ScaledCanvasAndTheRegionUnderTheMouse)
{
    using ostrel::logicalMagnifierGeometry;
    const QPoint origin(0, 0);
    {
        // Fits: centred, or at the origin when left-aligned; not scaled.
        const auto g = logicalMagnifierGeometry(origin, QSize(600, 125), QSize(400, 125), QPoint(300, 50), false);
        EXPECT_FALSE(g.scaled);
        EXPECT_EQ(g.drawn, QRect(100, 0, 400, 125));
        EXPECT_EQ(logicalMagnifierGeometry(origin, QSize(600, 125), QSize(400, 125), {}, true).drawn,
                  QRect(0, 0, 400, 125));
    }
    {
        // Twice as wide: k = 0.5, drawn 600 x 63 at y 31.
        const auto g = logicalMagnifierGeometry(origin, QSize(600, 125), QSize(1200, 125), QPoint(300, 50), false);
        EXPECT_TRUE(g.scaled);
        // Half of 125 is rounded up to 63, and (125 - 63) / 2 gives 31 as the top.
        EXPECT_EQ(g.drawn, QRect(0, 31, 600, 63));
        // The outline is centred on the mouse with an integer half: 125 / 2 = 62, so it starts at
        // 238.
        EXPECT_EQ(g.outline, QRect(300 - 62, 31, 125, 63));
        // The outline is mapped back by dividing by k: 238 / 0.5 = 476 and 125 / 0.5 = 250. The
        // full canvas height is taken.
        EXPECT_EQ(g.source, QRect(476, 0, 250, 125));
    }
    {
        // Mouse at the left end: the square starts at the area's edge; at
        // the right end it ends at the scaled canvas's edge.
        const auto left = logicalMagnifierGeometry(origin, QSize(600, 100), QSize(1200, 100), QPoint(10, 5), false);
        EXPECT_EQ(left.outline.left(), 0);
        EXPECT_EQ(left.source.left(), 0);
        const auto right = logicalMagnifierGeometry(origin, QSize(600, 100), QSize(1200, 100), QPoint(590, 5), false);
        // right() is the last pixel inside the rectangle, so 599 is the end of a 600 wide drawing.
        // The source check adds left and width, which gives the position just past the end.
        EXPECT_EQ(right.outline.right(), 599);
        EXPECT_EQ(right.source.left() + right.source.width(), 1200);
    }
    {
        // The same area 40 pixels right of the panel's origin: the region is
        // the same part of the canvas for the same spot of the drawing.
        const QPoint offset(40, 7);
        const auto at0 = logicalMagnifierGeometry(origin, QSize(600, 125), QSize(1200, 125), QPoint(300, 50), false);
        // The mouse moves by the same (40, 7) as the area, so only positions on the panel may
        // shift, never the part of the canvas that is shown.
        const auto at40 = logicalMagnifierGeometry(offset, QSize(600, 125), QSize(1200, 125), QPoint(340, 57), false);
        EXPECT_EQ(at40.drawn, at0.drawn.translated(offset));
        EXPECT_EQ(at40.outline, at0.outline.translated(offset));
        EXPECT_EQ(at40.source, at0.source);
        const auto leftEdge =
            logicalMagnifierGeometry(offset, QSize(600, 125), QSize(1200, 125), QPoint(45, 57), false);
        // The limit is the area's own left edge at 40, not the panel's at 0.
        EXPECT_EQ(leftEdge.outline.left(), 40);
        EXPECT_EQ(leftEdge.source.left(), 0);
    }
}

TEST_F(LogicalPanelTest, MagnifierFollowsTheMouseInThePanelsCoordinates)
{
    const std::string guid = device({portStateJson(1, "electrical", "connected")});
    auto panel = panelFor(guid);
    // Thirty columns of 41 plus 52 make a canvas 1282 wide, well over the 700 given to the panel
    // below.
    Abilex::Panel layout = portGrid(2, 60);
    panel->showSlotPanel(layout, true, true, true, false);
    QWidget* area = panel->panelFrame();
    // Make room for less than the canvas: the frame then scales it.
    area->setMinimumWidth(0);
    area->setMaximumWidth(QWIDGETSIZE_MAX);
    panel->setFixedWidth(700);
    panel->show();
    // The layout gives the area its real width only once the panel is shown and its events are
    // handled.
    QApplication::processEvents();
    // If the canvas fitted, nothing would be scaled and the magnifier checks below would fail for
    // the wrong reason.
    ASSERT_LT(area->width(), panel->canvas().width());

    // The same spot, seen by the drawing area and by the panel.
    const QPoint inArea(30, 10);
    QMouseEvent onArea(QEvent::MouseMove, inArea, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &onArea);
    const QPoint first = panel->mousePoint();
    // The panel stores the point in its own coordinates, so an event that arrives at the drawing
    // area must be translated by the area's position.
    EXPECT_EQ(first, area->mapTo(panel.get(), inArea));
    QMouseEvent onPanel(QEvent::MouseMove, area->mapTo(panel.get(), inArea), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
    // This event already carries panel coordinates and must be stored unchanged; translating it
    // again would shift the point.
    QApplication::sendEvent(panel.get(), &onPanel);
    EXPECT_EQ(panel->mousePoint(), first);

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(area, &enter);
    EXPECT_TRUE(panel->isHovered());
    // repaint() paints at once, unlike update(), so the checks that follow see the result for the
    // current hover state and mouse point.
    panel->repaint();
    EXPECT_TRUE(panel->magnifier()->isVisible());
    EXPECT_EQ(panel->magnifier()->height(), panel->canvas().height());
    EXPECT_TRUE(panel->magnifier()->windowFlags().testFlag(Qt::FramelessWindowHint));

    // The window grows: the canvas fits and the magnifier goes.
    panel->setFixedWidth(panel->canvas().width() + 200);
    QApplication::processEvents();
    panel->repaint();
    // The hover state is still on here, as the leave event comes later. The fitting canvas alone
    // is enough to hide the magnifier.
    EXPECT_FALSE(panel->magnifier()->isVisible());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(area, &leave);
    EXPECT_FALSE(panel->isHovered());
}

// ---------------------------------------------------------------- titles and marks

TEST_F(LogicalPanelTest, TitleOperationsBuildTheTitleInCallOrder)
{
    // The title operations work without device information or a shown layout.
    auto panel = std::make_unique<CSwitchLogicalPanel>(nullptr);
    panel->appendSlotRemark("Remark:r");
    panel->prependSlotNumber("Slot:1");
    panel->prependSlotState("Online");
    // The first call leaves a blank at the front.
    EXPECT_EQ(panel->slotTitle(), QStringLiteral("Online Slot:1  Remark:r"));
    panel->prependSlotInfo("Type:x");
    EXPECT_EQ(panel->slotTitle(), QStringLiteral("Type:x Online Slot:1  Remark:r"));
    panel->setSlotTitleVisible(false, true, true);
    // Switching the title off leaves an empty text, whatever was built before.
    EXPECT_EQ(panel->slotTitle(), QString());
}

TEST_F(LogicalPanelTest, MasterRoleAndIndicatorSwitchTheColumns)
{
    CSwitchLogicalPanel panel(nullptr);
    // Both widgets are looked up before the role changes. The left one is renamed later, so a
    // search by this name would then fail, while the pointer stays good.
    QWidget* left = ostrel_test::child<QWidget>(&panel, "m_pLeftMaster");
    QLabel* mark = ostrel_test::child<QLabel>(&panel, "m_pLabelMaster");
    ASSERT_TRUE(left && mark);
    EXPECT_FALSE(panel.isStackMode());

    panel.setMasterIndicatorVisible(true);
    EXPECT_TRUE(panel.isStackMode());
    panel.setMasterRole("master");
    EXPECT_EQ(left->objectName(), QStringLiteral("m_pLeftMaster_main"));
    // isHidden() is used because the panel is never shown: isVisible() would be false for every
    // child here, whatever the role.
    EXPECT_FALSE(mark->isHidden());
    EXPECT_EQ(mark->text(), QStringLiteral("Master"));

    // Only the exact text is the master.
    panel.setMasterRole("Master");
    EXPECT_EQ(left->objectName(), QStringLiteral("m_pLeftMaster"));
    EXPECT_TRUE(mark->isHidden());

    // The role is set again so that the next call has a marked master to undo; switching the
    // indicator off must restore both the name and the hidden label.
    panel.setMasterRole("master");
    panel.setMasterIndicatorVisible(false);
    EXPECT_EQ(left->objectName(), QStringLiteral("m_pLeftMaster"));
    EXPECT_TRUE(mark->isHidden());
}

TEST_F(LogicalPanelTest, ShowNoDataHidesTheDrawingAndAddsALabelPerCall)
{
    const std::string guid = device({portStateJson(1, "electrical", "connected")});
    auto panel = panelFor(guid);
    Abilex::Panel layout = portGrid(2, 4, 4);
    // A number other than the helper's default of 1 shows that the title below is taken from the
    // layout.
    layout.slotNo = 3;
    panel->showSlotPanel(layout, true, true, true, false);
    panel->show();
    QApplication::processEvents();
    panel->showNoData(layout, "No data");
    panel->showNoData(layout, "No data");
    // The second call replaces the title instead of adding to it, so it reads "Slot 3" once.
    EXPECT_EQ(panel->slotTitle(), QStringLiteral("Slot 3"));
    EXPECT_TRUE(panel->panelFrame()->isHidden());
    // The labels share one object name, so a search for a single child by that name can't tell
    // which call it belongs to.
    EXPECT_EQ(panel->findChildren<QLabel*>("labelNodata").size(), 2);
    EXPECT_EQ(panel->noDataLabel()->text(), QStringLiteral("No data"));
    EXPECT_TRUE(ostrel_test::child<QWidget>(panel.get(), "label_2")->isHidden());
}

} // namespace
