#pragma once

#include <QPoint>

#include "logical/OstrelExport.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"

namespace ostrel {

// What a fiber converter card with one electrical port (1) and one optical
// port (2) draws. Files are relative to ":/Talora/Ostrel/Images/".
struct FiberCardPanelModel
{
    const char* frame;              // picture 0
    const char* electricalUnlinked; // picture 1
    const char* electricalLinked;   // picture 2
    const char* electricalAlarm;    // picture 3
    const char* opticalUnlinked;    // picture 4
    const char* opticalLinked;      // picture 5
    const char* opticalAlarm;       // picture 6
    QPoint electricalPort;          // port 1
    QPoint opticalPort;             // port 2
};

// The shared behaviour of the receiving card and the sending unit: a read
// picks the picture by the media the device reports for the port, an alarm
// by the port number (1 electrical, 2 optical). No timer.
class OSTREL_EXPORT CFiberCardPanel : public CPanelStatusBase
{
    Q_OBJECT
public:
    enum PictureId : unsigned int
    {
        FramePicture = 0,
        ElectricalUnlinkedPicture = 1,
        ElectricalLinkedPicture = 2,
        ElectricalAlarmPicture = 3,
        OpticalUnlinkedPicture = 4,
        OpticalLinkedPicture = 5,
        OpticalAlarmPicture = 6,
    };
    static constexpr unsigned int kElectricalPort = 1;
    static constexpr unsigned int kOpticalPort = 2;

    // Reads the port states; a failed read changes nothing and repaints
    // nothing. The current pictures are not cleared first.
    void showPanelStatus() override;
    // Port 1 takes the electrical, port 2 the optical alarm (or, cleared,
    // linked) picture; other ports only enter or leave the alarmed set.
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    // Builds the panel: the optical legend hidden (the fiber legend stays),
    // then the pictures and the positions.
    CFiberCardPanel(const FiberCardPanelModel& model, QWidget* parent);

    void initPaintInfo() override;
    void initPictureInfo() override;

private:
    const FiberCardPanelModel& m_model;
};

} // namespace ostrel
