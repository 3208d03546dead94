#pragma once

// Switch panels with electrical ports in two rows (odd ports upper), four
// SFP cages side by side in one row and one extra port: three with 24
// electrical ports, three with 48. Every port is drawn at its own number;
// the cages have one picture family for both rows. Every class but CKt285
// has a meta-object of its own. Their sheets stand in FourSfpSwitchPanels.cpp.

#include "ui/DevicePanelStatus/SwitchPanel.h"

namespace ostrel {

// Ports 1 to 24, cages 25 to 28, extra port 29; places its ports only after
// a successful read.
class OSTREL_EXPORT CKt147SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt147SwitchPanel(QWidget* parent);
};

// CKt147's front with the cages further apart.
class OSTREL_EXPORT CKt144SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt144SwitchPanel(QWidget* parent);
};

// Ports 1 to 24, small cages 25 to 28, extra port 29.
class OSTREL_EXPORT CKt285SwitchPanel : public CSwitchPanel
{
public:
    explicit CKt285SwitchPanel(QWidget* parent);
};

// Ports 1 to 48, cages 49 to 52, extra port 53.
class OSTREL_EXPORT CKt149SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt149SwitchPanel(QWidget* parent);
};

// CKt149 on another frame.
class OSTREL_EXPORT CKt258SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt258SwitchPanel(QWidget* parent);
};

// CKt258 on another frame, placing its ports only after a successful read.
class OSTREL_EXPORT CKt146SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt146SwitchPanel(QWidget* parent);
};

} // namespace ostrel
