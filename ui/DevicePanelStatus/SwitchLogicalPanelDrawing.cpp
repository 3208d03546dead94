// The logical panel's picture sets, the measurement of a layout, the choice
// of a port's picture and the drawing of the canvas.

#include <QDebug>
#include <QFont>
#include <QPainter>

#include "Talora/IAbstractDevice.h"
#include "Vantel/Log.h"
#include "ui/DevicePanelStatus/SwitchLogicalPanel.h"

namespace ostrel {

namespace {

// Draws a port layout onto the canvas, one column of elements after another from left to right,
// and finds each port's picture on the way. Loading fills a picture set and four sizes per device
// kind; the sets must be there first, because the lookup goes through deviceKind(). For a port,
// choosePortPicture() gathers its state from m_portMap and its stack data from m_portStates,
// chooseLogicalPictureIndex() turns them into an index, and setPicture() finds the pixmap. A state
// or index without a picture ends as an empty pixmap, and no picture is drawn for that port.
const char* const kPictureFolder = ":/Talora/Ostrel/Images/LogicalRes/";
const char* const kFontFamily = "Microsoft YaHei";
// The drawing also relies on this height through the literals 6 (half of it) and 24 (twice of it)
// in y1 and yc. A change here has to be carried into both, or captions and pictures drift apart.
constexpr int kCaptionHeight = 12;
constexpr int kSeptalSpaceWidth = 16;
constexpr int kBorderCut = 8;
// Marks a port that is in no stack. findStackInfo() also takes a reported stack number with this
// value as no stack.
constexpr unsigned int kNoStack = 0xFFFFFFFFu;

const char* const kPort = "port";
const char* const kBorder = "border";
const char* const kNone = "none";
const char* const kSeptalSpace = "septalSpace";
const char* const kElectrical = "electrical";
const char* const kOptical = "optical";

// Offsets inside a group of four pictures. Electrical files run normal,
// alarm, unlink, netconnected; optical ("light") files alarm, normal,
// unlink, netconnected.
enum ElectricalSlot
{
    // The slot is added to the first index of a group, so it must follow the file order in the
    // tables: the electrical down group starts at 8, and 8 + ElectricalUnlink is 10, its unlink
    // file.
    ElectricalNormal = 0,
    ElectricalAlarm = 1,
    ElectricalUnlink = 2,
    ElectricalNet = 3
};
enum LightSlot
{
    LightAlarm = 0,
    LightNormal = 1,
    LightUnlink = 2,
    LightNet = 3
};

} // namespace

const std::vector<LogicalPictureFile>& logicalSwitchPictureFiles()
{
    // The index is the key, not the place in the list. Groups of four start at 0 (electrical up),
    // 4 (up stack), 8 (down), 12 (down stack), 16 (light), 20 (light up stack) and 24 (light down
    // stack); 28 and 29 stand alone.
    static const std::vector<LogicalPictureFile> files = {
        {0, "electrical_up_normal.svg"},
        {1, "electrical_up_alarm.svg"},
        {2, "electrical_up_unlink.svg"},
        {3, "electrical_up_netconnected.svg"},
        {4, "electrical_up_stack_normal.svg"},
        {5, "electrical_up_stack_alarm.svg"},
        {6, "electrical_up_stack_unlink.svg"},
        {7, "electrical_up_stack_netconnected.svg"},
        {8, "electrical_down_normal.svg"},
        {9, "electrical_down_alarm.svg"},
        {10, "electrical_down_unlink.svg"},
        {11, "electrical_down_netconnected.svg"},
        {12, "electrical_down_stack_normal.svg"},
        {13, "electrical_down_stack_alarm.svg"},
        {14, "electrical_down_stack_unlink.svg"},
        {15, "electrical_down_stack_netconnected.svg"},
        {16, "light_alarm.svg"},
        {17, "light_normol.svg"},
        {18, "light_unlink.svg"},
        {19, "light_netconnected.svg"},
        {20, "light_up_stack_alarm.svg"},
        {21, "light_up_stack_normol.svg"},
        {22, "light_up_stack_unlink.svg"},
        {23, "light_up_stack_netconnected.svg"},
        {24, "light_down_stack_alarm.svg"},
        {25, "light_down_stack_normol.svg"},
        {26, "light_down_stack_unlink.svg"},
        {27, "light_down_stack_netconnected.svg"},
        {28, "order_right.svg"},
        {29, "order_left.svg"},
    };
    return files;
}

const std::vector<LogicalPictureFile>& logicalBridgePictureFiles()
{
    // Keeps the numbering of the switch table, so one index calculation serves both. The stack
    // groups and 19, the light netconnected slot, have no entry; a lookup there makes
    // choosePortPicture() return an empty pixmap.
    static const std::vector<LogicalPictureFile> files = {
        {0, "bridge_electrical_up_normal.svg"},
        {1, "bridge_electrical_up_alarm.svg"},
        {2, "bridge_electrical_up_ unlink.svg"},
        {3, "bridge_electrical_up_netconnected.svg"},
        {8, "bridge_electrical_down_normal.svg"},
        {9, "bridge_electrical_down_alarm.svg"},
        {10, "bridge_electrical_down_ unlink.svg"},
        {11, "bridge_electrical_down_netconnected.svg"},
        {16, "bridge_light_alarm.svg"},
        {17, "bridge_light_normol.svg"},
        {18, "bridge_light_unlink.svg"},
        {28, "bridge_order_right.svg"},
        {29, "bridge_order_left.svg"},
    };
    return files;
}

// Adds a slot to the start of a picture group and returns -1 when there is no picture. A port
// outside the map is settled first, so its media type is not checked: whatever is not electrical
// gets the light unlink picture.
int chooseLogicalPictureIndex(const std::string& mediaType, const LogicalPortLook& look)
{
    const bool electrical = mediaType == kElectrical;
    if (!look.inMap)
        return electrical ? (look.up ? kPicElectricalUp : kPicElectricalDown) + ElectricalUnlink
                          : kPicLight + LightUnlink;

    if (!electrical && mediaType != kOptical) {
        qDebug() << "[rbq] unexpected type" << QString::fromStdString(mediaType);
        return -1;
    }
    // Must stay ahead of the two tables below, which are indexed by the state without a further
    // check.
    if (look.state < kPortNoLink || look.state > kPortInternet)
        return -1;
    // Without an alarm or the internet a stack port shows its stack link.
    const bool quiet = look.state == kPortNoLink || look.state == kPortLink;

    if (electrical) {
        // Indexed by the state, so the entries must stand in the numbering of the port states. An
        // upward electrical port in alarm reads ElectricalAlarm and gets kPicElectricalUp + 1.
        static const int plain[] = {ElectricalUnlink, ElectricalNormal, ElectricalAlarm, ElectricalNet};
        if (!look.stack)
            return (look.up ? kPicElectricalUp : kPicElectricalDown) + plain[look.state];
        const int base = look.up ? kPicElectricalUpStack : kPicElectricalDownStack;
        if (quiet)
            return base + (look.stackLinkUp ? ElectricalNormal : ElectricalUnlink);
        return base + (look.state == kPortAlarm ? ElectricalAlarm : ElectricalNet);
    }

    static const int light[] = {LightUnlink, LightNormal, LightAlarm, LightNet};
    // Outside a stack, light pictures ignore look.up; the direction counts for the stacked groups
    // alone.
    if (!look.stack)
        return kPicLight + light[look.state];
    const int base = look.up ? kPicLightUpStack : kPicLightDownStack;
    // A downward light port in a stack, quiet and with its stack link up, gives kPicLightDownStack
    // + 1.
    if (quiet)
        return base + (look.stackLinkUp ? LightNormal : LightUnlink);
    return base + (look.state == kPortAlarm ? LightAlarm : LightNet);
}

void CSwitchLogicalPanel::loadPictureSet(const std::vector<LogicalPictureFile>& files, std::initializer_list<int> kinds)
{
    // Each file is loaded once and the map is then copied for each kind. QPixmap shares its data
    // implicitly, so the copies do not multiply the pixels.
    std::map<int, QPixmap> set;
    for (const LogicalPictureFile& file : files)
        set[file.index] = QPixmap(QLatin1String(kPictureFolder) + QString::fromUtf8(file.file));
    // Where the list lacks the index, operator[] adds a null pixmap and the sizes become 0. The
    // second insertion leaves the first reference valid, because std::map does not move its
    // entries.
    const QPixmap& port = set[kPicElectricalUp];
    const QPixmap& border = set[kPicOrderRight];
    const std::map<int, int> metrics = {
        {0, port.width()}, {1, port.height()}, {2, border.width()}, {3, border.height()}};
    for (int kind : kinds) {
        // A kind that already has a set keeps it.
        m_pictureSets.emplace(kind, set);
        m_metricSets.emplace(kind, metrics);
    }
}

void CSwitchLogicalPanel::loadSwitchPictures()
{
    loadPictureSet(logicalSwitchPictureFiles(),
                   {talora::Device::Switch, talora::Device::FiberConverter, talora::Device::WirelessController,
                    talora::Device::WirelessAP, talora::Device::EnterpriseRouter});
}

void CSwitchLogicalPanel::loadBridgePictures()
{
    loadPictureSet(logicalBridgePictureFiles(), {talora::Device::NetworkBridge});
}

// The pointer leads into the stored set and is valid as long as that entry stays. nullptr covers
// both a kind without a set and an index the set lacks.
const QPixmap* CSwitchLogicalPanel::setPicture(int kind, int index) const
{
    auto set = m_pictureSets.find(kind);
    if (set == m_pictureSets.end())
        return nullptr;
    auto it = set->second.find(index);
    return it == set->second.end() ? nullptr : &it->second;
}

// Elements lie column by column, and the first element of a column sets its measured width. With
// two rows, a port width of 30 and a border width of 20, columns of port, port, septalSpace and
// border give 35 + 35 + 16 + 20 = 106. An unfinished last column counts too.
QSize CSwitchLogicalPanel::measureLayout() const
{
    const int rows = m_panel.rowNum;
    // Without rows there are no columns to measure.
    if (rows <= 0)
        return QSize(0, 0);
    const std::size_t count = m_panel.elements.size();
    int width = 0;
    for (std::size_t start = 0; start < count; start += static_cast<std::size_t>(rows)) {
        const std::string& kind = m_panel.elements[start].type;
        if (kind == kNone || kind == kPort)
            width += m_nPortWidth + 5;
        else if (kind == kBorder)
            width += m_nBorderWidth;
        else if (kind == kSeptalSpace)
            width += kSeptalSpaceWidth;
    }
    return QSize(width, rows * (m_nPortHeight + kCaptionHeight));
}

// Both outputs may be null. They are set to their no-stack values before the first check, so they
// are defined on a false return as well. The first state that matches type and number decides,
// even when it says there is no stack.
bool CSwitchLogicalPanel::findStackInfo(const std::string& mediaType, unsigned int portNo, unsigned int* stackNo,
                                        bool* stackLinkUp) const
{
    if (stackNo)
        *stackNo = kNoStack;
    if (stackLinkUp)
        *stackLinkUp = false;
    if (m_portMap.find(PortKey{mediaType, portNo}) == m_portMap.end() || m_portStates.empty())
        return false;
    for (const Abilex::PortState& state : m_portStates) {
        if (state.portType != mediaType || static_cast<unsigned int>(state.portNo) != portNo)
            continue;
        if (state.stackLinkState < 0 || state.stackNo == kNoStack)
            return false;
        // Of the link states that pass the check above, 1 means up and the others mean down.
        if (stackLinkUp)
            *stackLinkUp = state.stackLinkState == 1;
        if (stackNo)
            *stackNo = state.stackNo;
        return true;
    }
    return false;
}

QPixmap CSwitchLogicalPanel::choosePortPicture(const std::string& mediaType, int portNo, bool up,
                                               unsigned int* stackNo) const
{
    // Preset here because findStackInfo() is not asked about a port that is missing from the map.
    if (stackNo)
        *stackNo = kNoStack;
    const unsigned int number = static_cast<unsigned int>(portNo);
    LogicalPortLook look;
    look.up = up;
    auto entry = m_portMap.find(PortKey{mediaType, number});
    if (entry != m_portMap.end()) {
        look.inMap = true;
        look.state = entry->second;
        look.stack = findStackInfo(mediaType, number, stackNo, &look.stackLinkUp);
    }
    const int index = chooseLogicalPictureIndex(mediaType, look);
    const QPixmap* picture = index < 0 ? nullptr : setPicture(deviceKind(), index);
    return picture ? *picture : QPixmap();
}

// Rows go in pairs: an even row has its caption above the picture, an odd row below it, so the two
// pictures touch. With PH = 30 and y0 = 10, row 0 has its caption at 10 and picture at 22, row 1
// its picture at 52 and caption at 82, and row 2 begins at 94.
void CSwitchLogicalPanel::drawPanelContent()
{
    VANTEL_LOG_INFO("CSwitchLogicalPanel::drawPanelContent=============11");
    const int rows = m_panel.rowNum;
    // A layout without rows has no columns: nothing to draw.
    if (rows > 0 && !m_canvas.isNull()) {
        const std::vector<Abilex::Element>& elements = m_panel.elements;
        const int count = static_cast<int>(elements.size());
        const int PW = m_nPortWidth;
        const int PH = m_nPortHeight;
        const int inset = m_panel.portInset;
        const QColor band{QLatin1String(kCanvasColour)};
        const int measured = measureLayout().width();

        const int y0 = (m_canvas.height() - rows * (PH + kCaptionHeight)) / 2;
        const int y1 = y0 + 2 * (PH + 6);
        // A layout that leaves more than kCanvasMargin free is centred; a wider one starts at 26
        // and grows to the right.
        int x = 26;
        if (measured + kCanvasMargin < m_canvas.width())
            x = (m_canvas.width() - measured) / 2;

        QFont captionFont{QLatin1String(kFontFamily)};
        captionFont.setPixelSize(10);
        QFont stackFont{QLatin1String(kFontFamily)};
        stackFont.setPixelSize(9);

        QPainter painter(&m_canvas);
        for (int start = 0; start < count; start += rows) {
            // Port width is the default, and a border or spacer in the column replaces it. x
            // advances after the last row, so the cells of a column share their left edge.
            int w = PW + 5;
            for (int r = 0; r < rows && start + r < count; ++r) {
                const Abilex::Element& e = elements[static_cast<std::size_t>(start + r)];
                if (e.type == kBorder)
                    w = m_nBorderWidth;
                else if (e.type == kSeptalSpace)
                    w = kSeptalSpaceWidth;

                const bool even = r % 2 == 0;
                const int bandY =
                    even ? y0 + (r / 2) * 2 * (PH + kCaptionHeight) : y1 + ((r - 1) / 2) * 2 * (PH + kCaptionHeight);
                if (e.type == kPort || e.type == kBorder) {
                    QRect bandRect(x, bandY, w, kCaptionHeight);
                    if (e.type == kBorder) {
                        // The cut end faces away from the ports beside it.
                        bool cutLeft = start == 0;
                        // From here start is a non-zero multiple of rows, so both indexes below
                        // fall in the full column before this one.
                        if (!cutLeft) {
                            const Abilex::Element& beside = elements[static_cast<std::size_t>(start - rows + r)];
                            const Abilex::Element& lastBefore = elements[static_cast<std::size_t>(start - 1)];
                            cutLeft = beside.type != kPort && lastBefore.direction != "down";
                        }
                        // With w = 20 at x = 100, a cut on the left leaves pixels 108 to 119 and a
                        // cut on the right leaves 100 to 111.
                        bandRect =
                            cutLeft ? bandRect.adjusted(kBorderCut, 0, 0, 0) : bandRect.adjusted(0, 0, -kBorderCut, 0);
                    }
                    painter.save();
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(band);
                    painter.drawRect(bandRect);
                    painter.restore();
                }
                if (e.type != kPort)
                    continue;

                painter.save();
                painter.setPen(Qt::white);
                painter.setFont(captionFont);
                // The odd row's rectangle starts two pixels higher with the same bottom edge,
                // which lifts the centred text by one pixel.
                const QRect textRect =
                    even ? QRect(x, bandY, w, kCaptionHeight) : QRect(x, bandY - 2, w, kCaptionHeight + 2);
                painter.drawText(textRect, Qt::AlignCenter, QString::fromStdString(e.label));
                painter.restore();

                // The layout's own direction wins when m_bUseDirection is set, and a single row
                // otherwise faces up. After that parity decides: with m_bOddUp set, port 3 faces
                // up and port 4 down.
                bool up;
                if (m_bUseDirection)
                    up = e.direction == "up";
                else if (rows == 1)
                    up = true;
                else if (m_bOddUp)
                    up = e.portNo % 2 != 0;
                else
                    up = e.portNo % 2 == 0;

                const int yc = y0 + kCaptionHeight + r * PH + (r / 2) * 24;
                painter.save();
                painter.setPen(Qt::NoPen);
                painter.setBrush(band);
                // Fills the cell before the picture, so an empty or partly transparent picture
                // shows the band colour and not what was painted there before.
                painter.drawRect(QRect(x, yc, PW, PH));
                painter.restore();

                unsigned int stackNo = kNoStack;
                const QPixmap picture = choosePortPicture(e.mediaType, e.portNo, up, &stackNo);
                if (!picture.isNull())
                    painter.drawPixmap(x + inset, yc, picture);
                if (stackNo != kNoStack) {
                    // The rectangle has the picture's place and size, which centres the number on
                    // it; on optical ports it moves two pixels towards the side the port faces.
                    QRect numberRect(QPoint(x + inset, yc), picture.size());
                    if (e.mediaType == kOptical)
                        numberRect.translate(0, up ? -2 : 2);
                    painter.save();
                    painter.setPen(Qt::white);
                    painter.setFont(stackFont);
                    painter.drawText(numberRect, Qt::AlignCenter, QStringLiteral("S%1").arg(stackNo));
                    painter.restore();
                }
            }
            x += w;
        }
    }
    VANTEL_LOG_INFO("CSwitchLogicalPanel::drawPanelContent=============22");
}

} // namespace ostrel
