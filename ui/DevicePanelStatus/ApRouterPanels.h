#pragma once

// The access point panels (device kind 125), the wireless and mesh router
// panels (126) and the gateway router panels of the wireless controller
// (124). Each class names its pictures and port positions in
// ApRouterPanels.cpp; the behaviour is CApRouterPanel's, with the 10 s
// refresh of CTimerRouterPanel where the model has it.

#include "logical/OstrelExport.h"
#include "ui/DevicePanelStatus/ApRouterPanel.h"

namespace ostrel {

// ---------------------------------------------------------------- access points

class OSTREL_EXPORT CLp261APPannel : public CApRouterPanel
{
    Q_OBJECT
public:
    explicit CLp261APPannel(QWidget* parent);
};

class OSTREL_EXPORT CLp262APPannel : public CApRouterPanel
{
    Q_OBJECT
public:
    explicit CLp262APPannel(QWidget* parent);
};

class OSTREL_EXPORT CLp263APPannel : public CApRouterPanel
{
    Q_OBJECT
public:
    explicit CLp263APPannel(QWidget* parent);
};

class OSTREL_EXPORT CLp264APPannel : public CApRouterPanel
{
    Q_OBJECT
public:
    explicit CLp264APPannel(QWidget* parent);
};

class OSTREL_EXPORT CLp265APPannel : public CApRouterPanel
{
    Q_OBJECT
public:
    explicit CLp265APPannel(QWidget* parent);
};

class OSTREL_EXPORT CLp266APPannel : public CApRouterPanel
{
    Q_OBJECT
public:
    explicit CLp266APPannel(QWidget* parent);
};

// ---------------------------------------------------------------- wireless and mesh routers

class OSTREL_EXPORT CNm267Pannel : public CTimerRouterPanel
{
    Q_OBJECT
public:
    explicit CNm267Pannel(QWidget* parent);
};

class OSTREL_EXPORT CNm250Pannel : public CTimerRouterPanel
{
    Q_OBJECT
public:
    explicit CNm250Pannel(QWidget* parent);
};

// Shows its frame alone: the model has no port positions.
class OSTREL_EXPORT CNm256Pannel : public CApRouterPanel
{
    Q_OBJECT
public:
    explicit CNm256Pannel(QWidget* parent);
};

class OSTREL_EXPORT CNx268Pannel : public CApRouterPanel
{
    Q_OBJECT
public:
    explicit CNx268Pannel(QWidget* parent);
};

class OSTREL_EXPORT CNx269Pannel : public CApRouterPanel
{
    Q_OBJECT
public:
    explicit CNx269Pannel(QWidget* parent);
};

class OSTREL_EXPORT CNx270Pannel : public CApRouterPanel
{
    Q_OBJECT
public:
    explicit CNx270Pannel(QWidget* parent);
};

class OSTREL_EXPORT CNx271Pannel : public CApRouterPanel
{
    Q_OBJECT
public:
    explicit CNx271Pannel(QWidget* parent);
};

// ---------------------------------------------------------------- gateway routers

class OSTREL_EXPORT CGy272Router : public CTimerRouterPanel
{
    Q_OBJECT
public:
    explicit CGy272Router(QWidget* parent);
};

class OSTREL_EXPORT CGy273Router : public CTimerRouterPanel
{
    Q_OBJECT
public:
    explicit CGy273Router(QWidget* parent);
};

// Port 5 stands left of port 1 and shows the unlinked picture after every
// read, alarmed or not.
class OSTREL_EXPORT CGy274Router : public CTimerRouterPanel
{
    Q_OBJECT
public:
    explicit CGy274Router(QWidget* parent);

protected:
    void applyPortStates(const Abilex::SwitchesWorkState& state) override;
};

class OSTREL_EXPORT CGy275Router : public CTimerRouterPanel
{
    Q_OBJECT
public:
    explicit CGy275Router(QWidget* parent);
};

class OSTREL_EXPORT CGy276Router : public CTimerRouterPanel
{
    Q_OBJECT
public:
    explicit CGy276Router(QWidget* parent);
};

class OSTREL_EXPORT CGy277Router : public CTimerRouterPanel
{
    Q_OBJECT
public:
    explicit CGy277Router(QWidget* parent);
};

} // namespace ostrel
