#pragma once

#include "logical/OstrelExport.h"
#include "ui/DevicePanelStatus/PanelPortPosition.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"

namespace ostrel {

// What one bridge panel (or the bridge-like fiber management card) draws.
// Files are relative to ":/Talora/Ostrel/Images/".
struct BridgePanelModel
{
    const char* frame;    // picture 0
    const char* unlinked; // picture 1
    const char* linked;   // picture 2
    const char* alarm;    // picture 3
    // The port pictures are stored scaled to this size (aspect ratio
    // ignored, fast); 0 x 0 stores them as loaded.
    int portWidth;
    int portHeight;
    PanelPortPositions ports;
};

// The shared behaviour of the wireless bridge panels: electrical ports show
// a linked or an unlinked picture from the work state, alarmed ports their
// alarm picture. No timer: the device page rebuilds the panel.
class OSTREL_EXPORT CBridgePanel : public CPanelStatusBase
{
    Q_OBJECT
public:
    enum PictureId : unsigned int
    {
        FramePicture = 0,
        UnlinkedPicture = 1,
        LinkedPicture = 2,
        AlarmPicture = 3,
    };

    // Reads the port states; a failed read changes nothing and repaints
    // nothing.
    void showPanelStatus() override;
    // Any port number takes the alarm (or, cleared, the linked) picture;
    // the link is not read again.
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    // Builds the panel: the optical and fiber legends hidden, then the
    // pictures and, from their sizes, the positions.
    CBridgePanel(const BridgePanelModel& model, QWidget* parent);

    // Reads the port states and, when the read succeeds, sets the current
    // pictures and repaints; false when the read fails. The current
    // pictures are not cleared first: a port that a reply no longer lists
    // keeps its last picture.
    bool showPortStates();

    void initPaintInfo() override;
    void initPictureInfo() override;

private:
    const BridgePanelModel& m_model;
};

} // namespace ostrel
