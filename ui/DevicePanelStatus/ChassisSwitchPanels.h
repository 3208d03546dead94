#pragma once

// The chassis switch panels: the board slots of each chassis model over its
// picture. Each class has a meta-object of its own. Their sheets stand in
// ChassisSwitchPanels.cpp.

#include "ui/DevicePanelStatus/ChassisSwitchPanel.h"

namespace ostrel {

// Two main boards side by side, two interface boards below.
class OSTREL_EXPORT CKt173SwitchPanel : public CChassisSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt173SwitchPanel(QWidget* parent);
};

// Two main boards side by side, three interface boards below.
class OSTREL_EXPORT CKt174SwitchPanel : public CChassisSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt174SwitchPanel(QWidget* parent);
};

// Two main boards and six interface boards in one column.
class OSTREL_EXPORT CKt175SwitchPanel : public CChassisSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt175SwitchPanel(QWidget* parent);
};

// Ten interface boards in one column, no main board.
class OSTREL_EXPORT CKt260SwitchPanel : public CChassisSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt260SwitchPanel(QWidget* parent);
};

// Ten slots in one column, main boards in slots 4 and 5.
class OSTREL_EXPORT CKt177SwitchPanel : public CChassisSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt177SwitchPanel(QWidget* parent);
};

// Two main boards and one interface board in one column; slot 1 also takes
// an interface board.
class OSTREL_EXPORT CKt178SwitchPanel : public CChassisSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt178SwitchPanel(QWidget* parent);
};

// Two main boards side by side, three interface boards below.
class OSTREL_EXPORT CKt179SwitchPanel : public CChassisSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt179SwitchPanel(QWidget* parent);
};

// Main boards in slots 3 and 4 between two columns of three interface
// boards.
class OSTREL_EXPORT CKt180SwitchPanel : public CChassisSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt180SwitchPanel(QWidget* parent);
};

} // namespace ostrel
