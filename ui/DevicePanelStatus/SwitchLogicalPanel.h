#pragma once

// The logical switch panel: the front panel that a switch describes itself
// (a layout of columns and rows of ports, borders and gaps per slot or stack
// member), drawn from small SVG port pictures coloured by each port's state.
//
// Threads: everything here runs on the GUI thread except fetchWorkState(),
// which showSlotPanel() runs on Qt's global pool behind the wait dialog. That
// work writes m_workState only, and nothing reads m_workState until the wait
// has ended. While it waits the GUI thread runs a nested event loop: timers,
// paints and alarm calls keep arriving. The panel therefore refuses a second
// showSlotPanel() while its read runs (isFetching()), and its destructor waits
// for a read still in flight, so a pool thread never writes into a destroyed
// panel. The device page does not rebuild its panels while one waits.

#include <QFrame>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "Abilex/SwitchRecords.h"
#include "Talora/DeviceCategory.h"
#include "logical/OstrelExport.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"

class QLabel;

namespace ostrel {

// The magnifier: a frameless popup that shows a part of the canvas at full
// size above the drawing area.
class OSTREL_EXPORT CPartPixmap : public QFrame
{
public:
    explicit CPartPixmap(QWidget* parent);

    // Shows the picture and takes its size.
    void setPixmap(const QPixmap& pixmap);
    QLabel* pictureLabel() const { return m_pLabel; }

private:
    QLabel* m_pLabel = nullptr;
};

// Port states as the port map holds them.
enum LogicalPortState : int
{
    kPortNoLink = 0,
    kPortLink = 1,
    kPortAlarm = 2,
    kPortInternet = 3,
};

// Indices of the picture sets (the bridge set holds a subset).
enum LogicalPicture : int
{
    kPicElectricalUp = 0,      // normal, alarm, unlink, netconnected
    kPicElectricalUpStack = 4, // normal, alarm, unlink, netconnected
    kPicElectricalDown = 8,
    kPicElectricalDownStack = 12,
    kPicLight = 16,        // alarm, normal, unlink, netconnected
    kPicLightUpStack = 20, // alarm, normal, unlink, netconnected
    kPicLightDownStack = 24,
    kPicOrderRight = 28,
    kPicOrderLeft = 29,
};

// Where one picture file of a set is stored.
struct LogicalPictureFile
{
    int index;
    const char* file; // under ":/Talora/Ostrel/Images/LogicalRes/"
};

// The two picture sets, in load order: the switch set (30 files) and the
// bridge set (13 files; two names hold a blank before "unlink").
const std::vector<LogicalPictureFile>& logicalSwitchPictureFiles();
const std::vector<LogicalPictureFile>& logicalBridgePictureFiles();

// What a port looks like for the picture choice.
struct LogicalPortLook
{
    bool inMap = false;       // the port map holds (media type, port)
    int state = kPortNoLink;  // its state, when in the map
    bool up = false;          // the element sits in the upper row
    bool stack = false;       // a stack port (findStackInfo)
    bool stackLinkUp = false; // its stack link is up
};

// The picture index for a port, or -1 for none. A port in the map with a
// media type other than "electrical" and "optical" logs "[rbq] unexpected
// type" to Qt's debug output and gets none.
OSTREL_EXPORT int chooseLogicalPictureIndex(const std::string& mediaType, const LogicalPortLook& look);

// Where the scaled canvas and the magnifier go, all in the panel's own
// coordinates (P is the drawing area's position in the panel, S its size).
struct LogicalMagnifierGeometry
{
    bool scaled = false; // the canvas is wider than the drawing area
    QRect drawn;         // where the canvas (scaled or not) is drawn
    QRect outline;       // scaled and hovered: the square under the mouse
    QRect source;        // scaled and hovered: that square in the canvas
};
OSTREL_EXPORT LogicalMagnifierGeometry logicalMagnifierGeometry(const QPoint& areaPos, const QSize& areaSize,
                                                                const QSize& canvasSize, const QPoint& mouse,
                                                                bool leftAligned);

class OSTREL_EXPORT CSwitchLogicalPanel : public CPanelStatusBase
{
    Q_OBJECT
public:
    // The canvas background and the grey of a panel drawn by showPanelStatus().
    static const char* const kCanvasColour;    // "#42454c"
    static constexpr int kRowPairHeight = 125; // page height of two rows
    static constexpr int kCanvasMargin = 52;   // 26 on either side
    static constexpr int kMinimumLayoutWidth = 330;

    explicit CSwitchLogicalPanel(QWidget* parent);
    ~CSwitchLogicalPanel() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Queries the layout of slot 1 and reads the port states on the GUI
    // thread. The device page uses showSlotPanel() instead.
    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

    // Draws the layout with freshly read port states (read on the pool
    // behind the wait dialog). Ignored while an earlier read still runs.
    virtual void showSlotPanel(Abilex::Panel& layout, bool showTitle, bool showLegends, bool showTitleRow,
                               bool withGroup);
    // A panel without layout data: a slot title and the text instead of a
    // drawing. Each call adds a further label.
    virtual void showNoData(const Abilex::Panel& layout, const QString& text);
    virtual void prependSlotState(const QString& text);

    void appendSlotRemark(const QString& text);
    void prependSlotNumber(const QString& text);
    void prependSlotInfo(const QString& text);
    void setLegendVisible(bool visible);
    void setMasterIndicatorVisible(bool visible);
    void setMasterRole(const std::string& role);
    void setSlotTitleVisible(bool showTitle, bool showLegends, bool showTitleRow);
    void setMasterFramesVisible(bool visible);
    void setLeftAligned(bool leftAligned);

    // The work showSlotPanel() runs on the pool: reads the work state.
    void fetchWorkState();

    // Picture sets, measurement, picture choice and drawing.
    void loadSwitchPictures();
    void loadBridgePictures();
    QSize measureLayout() const;
    QPixmap choosePortPicture(const std::string& mediaType, int portNo, bool up, unsigned int* stackNo) const;
    bool findStackInfo(const std::string& mediaType, unsigned int portNo, unsigned int* stackNo,
                       bool* stackLinkUp) const;
    void drawPanelContent();

    // Read access for owners and tests.
    bool isFetching() const { return m_bFetching; }
    const QPixmap& canvas() const { return m_canvas; }
    const Abilex::Panel& currentLayout() const { return m_panel; }
    // State of a port in the port map; -1 when absent.
    int portState(const std::string& mediaType, unsigned int portNo) const;
    bool useDirection() const { return m_bUseDirection; }
    bool oddPortsUp() const { return m_bOddUp; }
    bool isLeftAligned() const { return m_bLeftAligned; }
    bool isStackMode() const { return m_bStackMode; }
    bool isHovered() const { return m_bHovered; }
    QPoint mousePoint() const { return m_mousePoint; }
    CPartPixmap* magnifier() const { return m_pPartPixmap; }
    QLabel* noDataLabel() const { return m_pNoDataLabel; }
    int portWidth() const { return m_nPortWidth; }
    int portHeight() const { return m_nPortHeight; }
    int borderWidth() const { return m_nBorderWidth; }
    QString slotTitle() const;
    // The picture stored for a device kind under an index; null when none.
    const QPixmap* setPicture(int kind, int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void initPaintInfo() override;
    void initPictureInfo() override;

private:
    struct PortKey
    {
        std::string mediaType;
        unsigned int portNo;
        bool operator==(const PortKey& other) const { return portNo == other.portNo && mediaType == other.mediaType; }
    };
    struct PortKeyHash
    {
        std::size_t operator()(const PortKey& key) const
        {
            return std::hash<std::string>()(key.mediaType) * 31u + key.portNo;
        }
    };

    void applyKindMetrics();
    void rebuildPortMap(const std::vector<Abilex::PortState>& ports);
    void applyPortNumbering(const std::string& numbering);
    // False when the panel was destroyed during the wait.
    bool runWorkStateFetch();
    void loadPictureSet(const std::vector<LogicalPictureFile>& files, std::initializer_list<int> kinds);
    // The device handle's category; UnknownDevice without a handle.
    talora::Device::DeviceCategory deviceKind() const;

    Abilex::Panel m_panel;
    std::unordered_map<PortKey, int, PortKeyHash> m_portMap;
    std::map<int, std::map<int, QPixmap>> m_pictureSets;
    std::map<int, std::map<int, int>> m_metricSets;
    QPixmap m_canvas;
    QPoint m_mousePoint;
    CPartPixmap* m_pPartPixmap = nullptr;
    QLabel* m_pNoDataLabel = nullptr;
    int m_nPortWidth = 0;
    int m_nPortHeight = 0;
    int m_nBorderWidth = 0;
    int m_nBorderHeight = 0;
    bool m_bHovered = false;
    bool m_bOddUp = false;
    bool m_bUseDirection = false;
    bool m_bLeftAligned = false;
    bool m_bStackMode = false;
    std::vector<Abilex::PortState> m_portStates;
    Abilex::SwitchesWorkState m_workState;
    bool m_bFetching = false;
};

} // namespace ostrel
