#pragma once

// What the access point, router, bridge and fiber card panels share: where
// their pictures are, how a port position is written, and the handful of
// steps every one of them takes over the containers of CPanelStatusBase.
//
// These panel classes derive from CPanelStatusBase alone and add no virtual
// function; the behaviour of a family is a set of free functions (see
// ApRouterPanel.h, BridgePanel.h, FiberCardPanel.h), which each class's own
// overrides call with the model constant of that class and with its
// containers, as ModelPanelParts.

#include <QPoint>
#include <QSize>

#include <functional>
#include <map>
#include <set>

namespace Abilex {
struct PortState;
}

class QPixmap;

namespace ostrel {

class CPanelStatusBase;

namespace modelpanel {

// Where the pictures of these panels are; a model names its files below it,
// folder first ("BridgeDevice/bridge_frame.png").
constexpr const char* kImageRoot = ":/Talora/Ostrel/Images/";

// The texts of a port state that the panels compare, whole and case
// included.
constexpr const char* kElectrical = "electrical";
constexpr const char* kOptical = "optical";
constexpr const char* kConnected = "connected";

// Where one port picture stands from the top-left corner of the frame
// picture: x = widths * W + x, W being the width of the model's linked-port
// picture as stored (0 when it did not load).
struct PortPosition
{
    unsigned int port;
    int widths;
    int x;
    int y;
};

// The ports of one model: at most kMaxPorts, ending at the first entry
// with port 0.
constexpr int kMaxPorts = 5;
using PortPositions = PortPosition[kMaxPorts];

// The containers of one panel, as its family's functions fill them. A
// panel class hands its own members over from inside its overrides (see
// OSTREL_MODEL_PANEL_PARTS).
struct ModelPanelParts
{
    ModelPanelParts(CPanelStatusBase& owner, std::map<unsigned int, QPixmap*>& pictureMap,
                    std::map<unsigned int, QPoint>& positionMap, std::map<unsigned int, QPixmap*>& currentMap,
                    std::set<unsigned int>& alarmedSet)
        : panel(owner)
        , pictures(pictureMap)
        , positions(positionMap)
        , current(currentMap)
        , alarmed(alarmedSet)
    {
    }

    CPanelStatusBase& panel;
    // Picture id -> picture, owned by the panel; id 0 is the frame.
    std::map<unsigned int, QPixmap*>& pictures;
    // Port number -> offset of its picture from the frame's corner.
    std::map<unsigned int, QPoint>& positions;
    // Port number -> picture drawn now; points into `pictures`.
    std::map<unsigned int, QPixmap*>& current;
    std::set<unsigned int>& alarmed;
};

// Stores the picture `file` (below kImageRoot) under `id`, replacing one
// stored there before: scaled to `scaled` (aspect ratio ignored, fast) when
// that is not empty, an empty picture when the resource does not load.
void storePicture(ModelPanelParts parts, unsigned int id, const char* file, const QSize& scaled = QSize());
// The width of the picture under `id`, 0 without one.
int pictureWidth(const ModelPanelParts& parts, unsigned int id);
// Puts the model's positions into the position map, W being the width of
// picture `measured`.
void placePorts(ModelPanelParts parts, const PortPositions& ports, unsigned int measured);
// From now on the port shows the picture under `id`; while no picture has
// that id, nothing is drawn for it.
void showPicture(ModelPanelParts parts, unsigned int port, unsigned int id);
// One read of the current device's port states: each port of the reply
// that has no alarm mark goes to `show` with its number, in the reply's
// order (an alarmed port keeps its alarm picture). False when the read
// fails, and then `show` is not called.
bool readUnalarmedPorts(ModelPanelParts parts,
                        const std::function<void(const Abilex::PortState& port, unsigned int number)>& show);

} // namespace modelpanel
} // namespace ostrel

// Inside a member function of a panel class: the panel's own containers.
#define OSTREL_MODEL_PANEL_PARTS \
    ::ostrel::modelpanel::ModelPanelParts(*this, m_pictureMap, m_portPosMap, m_curPictureMap, m_alarmPortSet)
