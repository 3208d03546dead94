#pragma once

// Switch panels whose optical ports are ports of their own, numbered after
// the electrical ones. A reported port takes the picture of its reported
// medium; an alarm mark goes by the port number alone. These classes keep
// the base's meta-object. Their sheets stand in SeparateOpticalSwitchPanels.cpp.

#include "ui/DevicePanelStatus/SwitchPanel.h"

namespace ostrel {

// Electrical ports 1 to 4 in one row, optical ports 5 and 6.
class OSTREL_EXPORT CKv171SwitchPanel : public CSwitchPanel
{
public:
    explicit CKv171SwitchPanel(QWidget* parent);
};

// Electrical ports 1 to 8 in two rows, optical ports 9 to 12.
class OSTREL_EXPORT CKv170SwitchPanel : public CSwitchPanel
{
public:
    explicit CKv170SwitchPanel(QWidget* parent);
};

// Electrical ports 1 to 24 in two rows, optical ports 25 to 28.
class OSTREL_EXPORT CKv172SwitchPanel : public CSwitchPanel
{
public:
    explicit CKv172SwitchPanel(QWidget* parent);
};

} // namespace ostrel
