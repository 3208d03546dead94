#pragma once

#include <QPoint>

#include <map>

namespace ostrel {

// Where one port picture of a model panel stands, from the top-left corner
// of the frame picture: x = widthSteps * W + x, with W the width of the
// panel's linked-port picture as stored (0 when it did not load).
struct PanelPortPosition
{
    unsigned int port;
    int widthSteps;
    int x;
    int y;
};

// The port positions of one access point, router or bridge model: at most
// kMaxPanelPorts, ending at the first entry with port 0.
constexpr int kMaxPanelPorts = 5;
using PanelPortPositions = PanelPortPosition[kMaxPanelPorts];

// Puts the model's positions into a panel's position map, W being `width`.
inline void placePanelPorts(const PanelPortPositions& ports, int width, std::map<unsigned int, QPoint>& positions)
{
    for (const PanelPortPosition& at : ports) {
        if (at.port == 0)
            break;
        positions[at.port] = QPoint(at.widthSteps * width + at.x, at.y);
    }
}

} // namespace ostrel
