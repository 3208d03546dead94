#pragma once

// The access point panels (device kind 125), the wireless and mesh router
// panels (126) and the gateway router panels of the wireless controller
// (124). Each class derives from CPanelStatusBase alone and overrides the
// base's operations, in the base's order; the behaviour they share is that
// of ApRouterPanel.h, over each class's model in ApRouterPanels.cpp. The
// timer panels read their port states every 10 s until they are first
// hidden: their one member is that timer, their one slot onRefresh().

#include "logical/OstrelExport.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"

class QHideEvent;
class QTimer;

namespace ostrel {

// ---------------------------------------------------------------- access points (device kind 125)

class OSTREL_EXPORT CLp261APPannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CLp261APPannel(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT CLp262APPannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CLp262APPannel(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT CLp263APPannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CLp263APPannel(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT CLp264APPannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CLp264APPannel(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT CLp265APPannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CLp265APPannel(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT CLp266APPannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CLp266APPannel(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

// ---------------------------------------------------------------- wireless and mesh routers (126)

class OSTREL_EXPORT CNm267Pannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CNm267Pannel(QWidget* parent);

    QTimer* refreshTimer() const { return m_pRefreshTimer; }

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void onRefresh();

private:
    QTimer* m_pRefreshTimer;
};

class OSTREL_EXPORT CNm250Pannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CNm250Pannel(QWidget* parent);

    QTimer* refreshTimer() const { return m_pRefreshTimer; }

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void onRefresh();

private:
    QTimer* m_pRefreshTimer;
};

// Shows its frame alone: the model has no port positions.
class OSTREL_EXPORT CNm256Pannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CNm256Pannel(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT CNx268Pannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CNx268Pannel(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT CNx269Pannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CNx269Pannel(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT CNx270Pannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CNx270Pannel(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT CNx271Pannel : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CNx271Pannel(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

// ---------------------------------------------------------------- gateway routers of the wireless controller (124)

class OSTREL_EXPORT CGy272Router : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CGy272Router(QWidget* parent);

    QTimer* refreshTimer() const { return m_pRefreshTimer; }

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void onRefresh();

private:
    QTimer* m_pRefreshTimer;
};

class OSTREL_EXPORT CGy273Router : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CGy273Router(QWidget* parent);

    QTimer* refreshTimer() const { return m_pRefreshTimer; }

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void onRefresh();

private:
    QTimer* m_pRefreshTimer;
};

// Port 5 stands left of port 1 and shows the unlinked picture after every
// read, alarmed or not.
class OSTREL_EXPORT CGy274Router : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CGy274Router(QWidget* parent);

    QTimer* refreshTimer() const { return m_pRefreshTimer; }

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void onRefresh();

private:
    QTimer* m_pRefreshTimer;
};

class OSTREL_EXPORT CGy275Router : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CGy275Router(QWidget* parent);

    QTimer* refreshTimer() const { return m_pRefreshTimer; }

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void onRefresh();

private:
    QTimer* m_pRefreshTimer;
};

class OSTREL_EXPORT CGy276Router : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CGy276Router(QWidget* parent);

    QTimer* refreshTimer() const { return m_pRefreshTimer; }

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void onRefresh();

private:
    QTimer* m_pRefreshTimer;
};

class OSTREL_EXPORT CGy277Router : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CGy277Router(QWidget* parent);

    QTimer* refreshTimer() const { return m_pRefreshTimer; }

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void onRefresh();

private:
    QTimer* m_pRefreshTimer;
};

} // namespace ostrel
