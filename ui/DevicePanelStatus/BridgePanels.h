/*
 * Gives each wireless bridge model a widget type of its own, so that choosing a class is the whole
 * choice of model. A class adds a constructor to what it inherits, and just the last one also
 * replaces showPanelStatus(). Q_OBJECT stands in each class because without it qobject_cast and
 * className() would see the nearest base that has one. A class added here must also be run through
 * moc, or its meta-object symbols are undefined at link time.
 */
#pragma once

// The wireless bridge panels (device kind 121). Each class names its frame,
// its port picture set and its port positions in BridgePanels.cpp; the
// behaviour is CBridgePanel's.

#include "logical/OstrelExport.h"
#include "ui/DevicePanelStatus/BridgePanel.h"

namespace ostrel {

class OSTREL_EXPORT CSinglePortElevatorBridgePanelStatus : public CBridgePanel
{
    Q_OBJECT
public:
    // explicit keeps a bare QWidget pointer from being converted to a panel unnoticed.
    explicit CSinglePortElevatorBridgePanelStatus(QWidget* parent);
};

class OSTREL_EXPORT CThreePortElevatorBridgePanelStatus : public CBridgePanel
{
    Q_OBJECT
public:
    explicit CThreePortElevatorBridgePanelStatus(QWidget* parent);
};

class OSTREL_EXPORT CSiteBridgePanelStatus : public CBridgePanel
{
    Q_OBJECT
public:
    explicit CSiteBridgePanelStatus(QWidget* parent);
};

class OSTREL_EXPORT CPairedBridgePanelStatus : public CBridgePanel
{
    Q_OBJECT
public:
    explicit CPairedBridgePanelStatus(QWidget* parent);
};

class OSTREL_EXPORT CACElevatorBridgePanelStatus : public CBridgePanel
{
    Q_OBJECT
public:
    explicit CACElevatorBridgePanelStatus(QWidget* parent);
};

class OSTREL_EXPORT C2D4G100MElevatorBridgePannel : public CBridgePanel
{
    Q_OBJECT
public:
    explicit C2D4G100MElevatorBridgePannel(QWidget* parent);
};

class OSTREL_EXPORT C2D4G1KMOutDoorBridgePannel : public CBridgePanel
{
    Q_OBJECT
public:
    explicit C2D4G1KMOutDoorBridgePannel(QWidget* parent);
};

class OSTREL_EXPORT C2D4G500MElevatorBridgePannel : public CBridgePanel
{
    Q_OBJECT
public:
    explicit C2D4G500MElevatorBridgePannel(QWidget* parent);
};

class OSTREL_EXPORT C2D4G200MElevatorBridgePannel : public CBridgePanel
{
    Q_OBJECT
public:
    explicit C2D4G200MElevatorBridgePannel(QWidget* parent);
};

class OSTREL_EXPORT C5D8G1KMOutDoorBridgePannel : public CBridgePanel
{
    Q_OBJECT
public:
    explicit C5D8G1KMOutDoorBridgePannel(QWidget* parent);
};

class OSTREL_EXPORT C5D8G3KMOutDoorBridgePannel : public CBridgePanel
{
    Q_OBJECT
public:
    explicit C5D8G3KMOutDoorBridgePannel(QWidget* parent);
};

class OSTREL_EXPORT C5KMGigabitBridgeChassisStatus : public CBridgePanel
{
    Q_OBJECT
public:
    explicit C5KMGigabitBridgeChassisStatus(QWidget* parent);
};

class OSTREL_EXPORT CMutliPortBridgePanelStatus : public CBridgePanel
{
    Q_OBJECT
public:
    // className() returns the name exactly as spelled here, namespace included, so renaming the
    // class also changes what string comparisons and style sheet selectors must match.
    explicit CMutliPortBridgePanelStatus(QWidget* parent);
};

// Logs a failed read of the port states (LowEnd1KMOutDoorBridgePannel.cpp).
class OSTREL_EXPORT CLowEnd1KMOutDoorBridgePannel : public CBridgePanel
{
    Q_OBJECT
public:
    explicit CLowEnd1KMOutDoorBridgePannel(QWidget* parent);

    // Reached through a base pointer too. With override, a changed signature in the base stops the
    // build instead of leaving this version uncalled.
    void showPanelStatus() override;
};

} // namespace ostrel
