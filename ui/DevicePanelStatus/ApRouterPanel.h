#pragma once

#include <QPoint>

#include "logical/OstrelExport.h"
#include "ui/DevicePanelStatus/PanelPortPosition.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"

class QHideEvent;
class QTimer;

namespace Abilex {
struct SwitchesWorkState;
}

namespace ostrel {

// What one access point or router panel draws. Files are relative to the
// folder; a null port picture is one the model does not load.
struct ApRouterPanelModel
{
    const char* folder;   // such as ":/Talora/Ostrel/Images/APDevice/"
    const char* frame;    // picture 0
    const char* unlinked; // picture 1
    const char* linked;   // picture 2
    const char* alarm;    // picture 3
    const char* wan;      // picture 4: the port carries the internet link
    PanelPortPositions ports;
    bool readAgainAfterAlarm; // the router panels read the port states after every alarm call
};

// The shared behaviour of the access point and router panels: port pictures
// by link, internet connection and alarm, read from the work-state reader.
// The model classes hand their data to the constructor and add only what
// differs.
class OSTREL_EXPORT CApRouterPanel : public CPanelStatusBase
{
    Q_OBJECT
public:
    enum PictureId : unsigned int
    {
        FramePicture = 0,
        UnlinkedPicture = 1,
        LinkedPicture = 2,
        AlarmPicture = 3,
        WanPicture = 4,
    };

    // Reads the port states; on a failed read nothing changes and nothing
    // is repainted.
    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    // Builds the panel: the optical and fiber legends hidden, then the
    // pictures and, from their sizes, the positions.
    CApRouterPanel(const ApRouterPanelModel& model, QWidget* parent);

    // Sets the current pictures from one successful read.
    virtual void applyPortStates(const Abilex::SwitchesWorkState& state);

    void initPaintInfo() override;
    void initPictureInfo() override;

private:
    const ApRouterPanelModel& m_model;
};

// A router panel that also reads its port states every 10 s, from its
// construction until it is first hidden; nothing starts it again.
class OSTREL_EXPORT CTimerRouterPanel : public CApRouterPanel
{
    Q_OBJECT
public:
    static constexpr int kRefreshIntervalMs = 10000;

    QTimer* refreshTimer() const { return m_pRefreshTimer; }

protected:
    CTimerRouterPanel(const ApRouterPanelModel& model, QWidget* parent);

    void hideEvent(QHideEvent* event) override;

protected slots:
    void onRefresh();

private:
    QTimer* m_pRefreshTimer = nullptr;
};

} // namespace ostrel
