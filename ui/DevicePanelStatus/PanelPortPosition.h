#pragma once

namespace ostrel {

// Where one port picture of a model panel stands, from the top-left corner
// of the frame picture: x = widthSteps * W + x, with W the width of the
// panel's linked-port picture as stored (0 when it did not load). A list of
// positions ends at the first entry with port 0.
struct PanelPortPosition
{
    unsigned int port;
    int widthSteps;
    int x;
    int y;
};

} // namespace ostrel
