#pragma once

// Switch panels of one model range whose devices report which port heads
// the upper row ("topLeftPort"): two pairs-and-two-ports models that keep
// the order for their pictures too (CKt114, CKt121), two that place by it
// alone (CKt254, CKt255), and the 8 + 2 port model of the same range
// (CKt253). Their sheets stand in PortOrderSwitchPanels.cpp.

#include "ui/DevicePanelStatus/SwitchPanel.h"

namespace ostrel {

class OSTREL_EXPORT CKt114SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt114SwitchPanel(QWidget* parent);
};

class OSTREL_EXPORT CKt121SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt121SwitchPanel(QWidget* parent);
};

class OSTREL_EXPORT CKt254SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt254SwitchPanel(QWidget* parent);
};

class OSTREL_EXPORT CKt255SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt255SwitchPanel(QWidget* parent);
};

class OSTREL_EXPORT CKt253SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt253SwitchPanel(QWidget* parent);
};

} // namespace ostrel
