#pragma once

// 52-port switch panels with electrical and optical ports and no
// combination ports: every port is drawn at its own number. Their sheets
// stand in MixedSwitchPanels.cpp.
//
// Both declare a meta-object of their own.

#include "ui/DevicePanelStatus/SwitchPanel.h"

namespace ostrel {

// 48 jacks in two rows, four SFP cages in one row.
class OSTREL_EXPORT CKt139SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt139SwitchPanel(QWidget* parent);
};

// 24 SFP cages, 24 jacks and four SFP cages, all in two rows, from port
// pictures scaled to fixed sizes. Odd ports stand on the upper row but take
// the "negative" pictures.
class OSTREL_EXPORT CKt169SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt169SwitchPanel(QWidget* parent);
};

} // namespace ostrel
