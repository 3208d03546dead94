#pragma once

// The behaviour of the access point and router panels (ApRouterPanels.h):
// port pictures by link, internet connection and alarm, read from the
// work-state reader. Each panel class keeps its model in ApRouterPanels.cpp
// and defines its constructor and overrides with OSTREL_AP_ROUTER_PANEL or,
// when it refreshes itself, OSTREL_TIMER_ROUTER_PANEL; every one of them
// hands its model and its containers to the functions below.

#include "ui/DevicePanelStatus/PanelPortPosition.h"

class QTimer;

namespace ostrel {
namespace aprouter {

enum PictureId : unsigned int
{
    FramePicture = 0,
    UnlinkedPicture = 1,
    LinkedPicture = 2,
    AlarmPicture = 3,
    WanPicture = 4, // the port carries the device's internet connection
};

// How often a timer panel reads its port states, from its construction
// until it is first hidden; nothing starts it again.
constexpr int kRefreshIntervalMs = 10000;

// The pictures of one kind of port, ids 1 to 4; files below the model's
// folder, null for one the model does not load.
struct PortPictures
{
    const char* unlinked;
    const char* linked;
    const char* alarm;
    const char* wan;
};

// Everything in which one access point or router model differs from
// another.
struct Model
{
    const char* folder; // below modelpanel::kImageRoot, such as "APDevice/"
    const char* frame;  // picture 0, in the folder
    PortPictures ports;
    modelpanel::PortPositions positions; // W: the width of the linked picture
    // The router panels read the port states again after every alarm call;
    // the access points keep a cleared alarm's linked picture.
    bool readsAfterAlarm;
    // A port that shows the unlinked picture after every read, whatever the
    // reply held and alarmed or not; 0 for none.
    unsigned int unlinkedAfterRead;
};

// The constructor's steps between the base and the pictures: the optical
// and the fiber legends hidden.
void hideLegends(CPanelStatusBase& panel);
void loadPictures(const Model& model, modelpanel::ModelPanelParts parts);
void placePorts(const Model& model, modelpanel::ModelPanelParts parts);
// showPanelStatus(): reads the port states; on a failed read nothing
// changes and nothing is repainted.
void showPortStates(const Model& model, modelpanel::ModelPanelParts parts);
// setPortAlarmState(): the alarm picture or, cleared, the linked one; then
// the base's mark, a read on the router panels and a repaint.
void setPortAlarm(const Model& model, modelpanel::ModelPanelParts parts, unsigned int port, bool alarm, bool flag);
// hideEvent() of a timer panel: the timer stops for good.
void stopRefresh(QTimer* timer);

} // namespace aprouter
} // namespace ostrel

// The overrides of one access point or router panel class over its model.
#define OSTREL_AP_ROUTER_OVERRIDES(Class, model) \
    void Class::showPanelStatus() \
    { \
        ::ostrel::aprouter::showPortStates(model, OSTREL_MODEL_PANEL_PARTS); \
    } \
    void Class::setPortAlarmState(unsigned int port, bool alarm, bool flag) \
    { \
        ::ostrel::aprouter::setPortAlarm(model, OSTREL_MODEL_PANEL_PARTS, port, alarm, flag); \
    } \
    void Class::initPaintInfo() \
    { \
        ::ostrel::aprouter::placePorts(model, OSTREL_MODEL_PANEL_PARTS); \
    } \
    void Class::initPictureInfo() \
    { \
        ::ostrel::aprouter::loadPictures(model, OSTREL_MODEL_PANEL_PARTS); \
    }

// The constructor and overrides of a panel class without a timer.
#define OSTREL_AP_ROUTER_PANEL(Class, model) \
    Class::Class(QWidget* parent) \
        : CPanelStatusBase(parent) \
    { \
        ::ostrel::aprouter::hideLegends(*this); \
        initPictureInfo(); \
        initPaintInfo(); \
    } \
    OSTREL_AP_ROUTER_OVERRIDES(Class, model)

// The constructor, overrides and slot of a timer panel: its timer, a child
// of the panel, runs from the end of the constructor.
#define OSTREL_TIMER_ROUTER_PANEL(Class, model) \
    Class::Class(QWidget* parent) \
        : CPanelStatusBase(parent) \
        , m_pRefreshTimer(new QTimer(this)) \
    { \
        ::ostrel::aprouter::hideLegends(*this); \
        initPictureInfo(); \
        initPaintInfo(); \
        m_pRefreshTimer->start(::ostrel::aprouter::kRefreshIntervalMs); \
        connect(m_pRefreshTimer, &QTimer::timeout, this, &Class::onRefresh); \
    } \
    void Class::hideEvent(QHideEvent* event) \
    { \
        ::ostrel::aprouter::stopRefresh(m_pRefreshTimer); \
        CPanelStatusBase::hideEvent(event); \
    } \
    void Class::onRefresh() \
    { \
        showPanelStatus(); \
    } \
    OSTREL_AP_ROUTER_OVERRIDES(Class, model)
