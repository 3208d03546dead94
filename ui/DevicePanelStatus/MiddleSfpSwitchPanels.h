#pragma once

// Switch panels with electrical ports in two rows and two SFP cages side by
// side on the middle line to their right, then one extra port. Two of them
// draw the optical half of a pair of ports in those cages. Only CKt257 has
// a meta-object of its own. Their sheets stand in MiddleSfpSwitchPanels.cpp.

#include "ui/DevicePanelStatus/SwitchPanel.h"

namespace ostrel {

// Ports 1 to 10 in two rows; optical ports 9 and 10 are drawn in the cages
// 11 and 12.
class OSTREL_EXPORT CKt286SwitchPanel : public CSwitchPanel
{
public:
    explicit CKt286SwitchPanel(QWidget* parent);
};

// Ports 1 to 8 in two rows, cages 9 and 10.
class OSTREL_EXPORT CKt282SwitchPanel : public CSwitchPanel
{
public:
    explicit CKt282SwitchPanel(QWidget* parent);
};

// Ports 1 to 18 in two rows, cages 19 and 20; places its ports only after
// a successful read.
class OSTREL_EXPORT CKt280SwitchPanel : public CSwitchPanel
{
public:
    explicit CKt280SwitchPanel(QWidget* parent);
};

// Ports 1 to 26 in two rows, cages 27 and 28; places its ports only after
// a successful read.
class OSTREL_EXPORT CKt257SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt257SwitchPanel(QWidget* parent);
};

// Ports 1 to 26 in two rows; optical ports 25 and 26 are drawn in the cages
// 27 and 28.
class OSTREL_EXPORT CKt281SwitchPanel : public CSwitchPanel
{
public:
    explicit CKt281SwitchPanel(QWidget* parent);
};

} // namespace ostrel
