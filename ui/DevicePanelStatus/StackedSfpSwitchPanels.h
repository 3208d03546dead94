#pragma once

// Switch panels with electrical ports in two rows and two SFP cages one
// above the other at their right, each row's cage with its own pictures,
// then one extra port. An alarm mark on either cage takes the lower cage's
// pictures. These classes keep the base's meta-object. Their sheets stand
// in StackedSfpSwitchPanels.cpp.

#include "ui/DevicePanelStatus/SwitchPanel.h"

namespace ostrel {

// Ports 1 to 16 in two rows, cages 17 (upper) and 18 (lower).
class OSTREL_EXPORT CKt283SwitchPanel : public CSwitchPanel
{
public:
    explicit CKt283SwitchPanel(QWidget* parent);
};

// Ports 1 to 24 in two rows, cages 25 (upper) and 26 (lower).
class OSTREL_EXPORT CKt284SwitchPanel : public CSwitchPanel
{
public:
    explicit CKt284SwitchPanel(QWidget* parent);
};

} // namespace ostrel
