#pragma once

// The wireless bridge panels (device kind 121). Each class derives from
// CPanelStatusBase alone, adds no member and overrides the base's
// operations, in the base's order; the behaviour they share is that of
// BridgePanel.h, over each class's model in BridgePanels.cpp.

#include "logical/OstrelExport.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"

namespace ostrel {

class OSTREL_EXPORT CSinglePortElevatorBridgePanelStatus : public CPanelStatusBase
{
    Q_OBJECT
public:
    // explicit keeps a bare QWidget pointer from being converted to a panel unnoticed.
    explicit CSinglePortElevatorBridgePanelStatus(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT CThreePortElevatorBridgePanelStatus : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CThreePortElevatorBridgePanelStatus(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT CSiteBridgePanelStatus : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CSiteBridgePanelStatus(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT CPairedBridgePanelStatus : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CPairedBridgePanelStatus(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT CACElevatorBridgePanelStatus : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CACElevatorBridgePanelStatus(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT C2D4G100MElevatorBridgePannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit C2D4G100MElevatorBridgePannel(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT C2D4G1KMOutDoorBridgePannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit C2D4G1KMOutDoorBridgePannel(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT C2D4G500MElevatorBridgePannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit C2D4G500MElevatorBridgePannel(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT C2D4G200MElevatorBridgePannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit C2D4G200MElevatorBridgePannel(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT C5D8G1KMOutDoorBridgePannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit C5D8G1KMOutDoorBridgePannel(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT C5D8G3KMOutDoorBridgePannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit C5D8G3KMOutDoorBridgePannel(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT C5KMGigabitBridgeChassisStatus : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit C5KMGigabitBridgeChassisStatus(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

// Stores its port pictures scaled to 63 x 52.
class OSTREL_EXPORT CMutliPortBridgePanelStatus : public CPanelStatusBase
{
    Q_OBJECT
public:
    // className() returns the name exactly as spelled here, namespace included, so renaming the
    // class also changes what string comparisons and style sheet selectors must match.
    explicit CMutliPortBridgePanelStatus(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

// Logs a failed read of the port states (LowEnd1KMOutDoorBridgePannel.cpp).
class OSTREL_EXPORT CLowEnd1KMOutDoorBridgePannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CLowEnd1KMOutDoorBridgePannel(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

} // namespace ostrel
