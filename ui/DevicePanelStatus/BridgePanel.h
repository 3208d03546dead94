#pragma once

// The behaviour of the wireless bridge panels (BridgePanels.h) and of the
// fiber converter's network management card, which behaves as a bridge:
// electrical ports show a linked or an unlinked picture from the work
// state, alarmed ports their alarm picture. No timer: the device page
// rebuilds the panel. Each class keeps its model next to it and defines its
// constructor and overrides with OSTREL_BRIDGE_PANEL, handing its model and
// its containers to the functions below.

#include <QSize>

#include "ui/DevicePanelStatus/PanelPortPosition.h"

namespace ostrel {
namespace bridge {

enum PictureId : unsigned int
{
    FramePicture = 0,
    UnlinkedPicture = 1,
    LinkedPicture = 2,
    AlarmPicture = 3,
};

// The pictures of the ports, ids 1 to 3, below modelpanel::kImageRoot.
struct PortPictures
{
    const char* unlinked;
    const char* linked;
    const char* alarm;
};

// Everything in which one bridge model differs from another.
struct Model
{
    const char* frame; // picture 0, below modelpanel::kImageRoot
    PortPictures ports;
    // The port pictures are stored scaled to this size (aspect ratio
    // ignored, fast); an empty size stores them as loaded.
    QSize portSize;
    modelpanel::PortPositions positions; // W: the width of the linked picture
};

// The constructor's steps between the base and the pictures: the optical
// and the fiber legends hidden.
void hideLegends(CPanelStatusBase& panel);
void loadPictures(const Model& model, modelpanel::ModelPanelParts parts);
void placePorts(const Model& model, modelpanel::ModelPanelParts parts);
// showPanelStatus(): reads the port states and, when the read succeeds,
// sets the pictures of the electrical ports and repaints; false when it
// fails, and then nothing has changed. The current pictures are not
// cleared first: a port that a reply no longer lists keeps its picture.
bool showPortStates(modelpanel::ModelPanelParts parts);
// setPortAlarmState(): any port number takes the alarm (or, cleared, the
// linked) picture; the link is not read again.
void setPortAlarm(modelpanel::ModelPanelParts parts, unsigned int port, bool alarm);

} // namespace bridge
} // namespace ostrel

// The constructor and the overrides of a bridge panel class but its
// showPanelStatus(), for the class that writes that one itself.
#define OSTREL_BRIDGE_PANEL_BUT_THE_READ(Class, model) \
    Class::Class(QWidget* parent) \
        : CPanelStatusBase(parent) \
    { \
        ::ostrel::bridge::hideLegends(*this); \
        initPictureInfo(); \
        initPaintInfo(); \
    } \
    void Class::setPortAlarmState(unsigned int port, bool alarm, bool) \
    { \
        ::ostrel::bridge::setPortAlarm(OSTREL_MODEL_PANEL_PARTS, port, alarm); \
    } \
    void Class::initPaintInfo() \
    { \
        ::ostrel::bridge::placePorts(model, OSTREL_MODEL_PANEL_PARTS); \
    } \
    void Class::initPictureInfo() \
    { \
        ::ostrel::bridge::loadPictures(model, OSTREL_MODEL_PANEL_PARTS); \
    }

// The constructor and the overrides of a bridge panel class.
#define OSTREL_BRIDGE_PANEL(Class, model) \
    OSTREL_BRIDGE_PANEL_BUT_THE_READ(Class, model) \
    void Class::showPanelStatus() \
    { \
        ::ostrel::bridge::showPortStates(OSTREL_MODEL_PANEL_PARTS); \
    }
