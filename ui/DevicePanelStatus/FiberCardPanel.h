#pragma once

// The behaviour of the fiber converter's receiving card and sending unit
// (FiberCardPanels.h), which have one electrical port (1) and one optical
// port (2): a read picks the picture by the media the device reports for
// the port, an alarm by the port number. No timer. Each class keeps its
// model next to it and defines its constructor and overrides with
// OSTREL_FIBER_CARD_PANEL, handing its model and its containers to the
// functions below. (The network management card behaves as a bridge, see
// BridgePanel.h.)

#include <QPoint>

#include "ui/DevicePanelStatus/PanelPortPosition.h"

namespace ostrel {
namespace fibercard {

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
constexpr unsigned int kElectricalPort = 1;
constexpr unsigned int kOpticalPort = 2;

// The pictures of one kind of port, below modelpanel::kImageRoot.
struct PortPictures
{
    const char* unlinked;
    const char* linked;
    const char* alarm;
};

// Everything in which one card differs from the other; no position depends
// on a picture's size.
struct Model
{
    const char* frame;       // picture 0, below modelpanel::kImageRoot
    PortPictures electrical; // pictures 1 to 3
    PortPictures optical;    // pictures 4 to 6
    QPoint electricalPort;   // port 1
    QPoint opticalPort;      // port 2
};

// The constructor's step between the base and the pictures: the optical
// legend hidden (the fiber legend stays).
void hideLegends(CPanelStatusBase& panel);
void loadPictures(const Model& model, modelpanel::ModelPanelParts parts);
void placePorts(const Model& model, modelpanel::ModelPanelParts parts);
// showPanelStatus(): reads the port states; a failed read changes nothing
// and repaints nothing. The current pictures are not cleared first.
void showPortStates(modelpanel::ModelPanelParts parts);
// setPortAlarmState(): port 1 takes the electrical, port 2 the optical
// alarm (or, cleared, linked) picture; other ports only enter or leave the
// alarmed set.
void setPortAlarm(modelpanel::ModelPanelParts parts, unsigned int port, bool alarm);

} // namespace fibercard
} // namespace ostrel

// The constructor and the overrides of a card panel class.
#define OSTREL_FIBER_CARD_PANEL(Class, model) \
    Class::Class(QWidget* parent) \
        : CPanelStatusBase(parent) \
    { \
        ::ostrel::fibercard::hideLegends(*this); \
        initPictureInfo(); \
        initPaintInfo(); \
    } \
    void Class::showPanelStatus() \
    { \
        ::ostrel::fibercard::showPortStates(OSTREL_MODEL_PANEL_PARTS); \
    } \
    void Class::setPortAlarmState(unsigned int port, bool alarm, bool) \
    { \
        ::ostrel::fibercard::setPortAlarm(OSTREL_MODEL_PANEL_PARTS, port, alarm); \
    } \
    void Class::initPaintInfo() \
    { \
        ::ostrel::fibercard::placePorts(model, OSTREL_MODEL_PANEL_PARTS); \
    } \
    void Class::initPictureInfo() \
    { \
        ::ostrel::fibercard::loadPictures(model, OSTREL_MODEL_PANEL_PARTS); \
    }
