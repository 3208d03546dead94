#pragma once

// Switch panels whose ports are all electrical: three single-row models with
// large port pictures (5, 8 and 9 ports) and two two-row models (16 and 24
// ports, even ports on the upper row). None keeps port kinds: an alarm mark
// takes the alarm picture of the port's row whether or not the port was
// reported. Their sheets stand in ElectricalSwitchPanels.cpp.

#include "ui/DevicePanelStatus/SwitchPanel.h"

namespace ostrel {

// Variant 1, or 2 for the frame with the shifted ports.
class OSTREL_EXPORT CKt101SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    CKt101SwitchPanel(int variant, QWidget* parent);
};

class OSTREL_EXPORT CKt104SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt104SwitchPanel(QWidget* parent);
};

// Variant 0 (frame without PoE), 1 or 2 (shifted ports).
class OSTREL_EXPORT CKt109SerialSwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    CKt109SerialSwitchPanel(int variant, QWidget* parent);
};

class OSTREL_EXPORT CKt112SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt112SwitchPanel(QWidget* parent);
};

class OSTREL_EXPORT CKt119SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt119SwitchPanel(QWidget* parent);
};

} // namespace ostrel
