#pragma once

// Switch panels whose ports are all optical: SFP cages in two rows, then
// SFP+ or large cages, and two extra copper ports at the right end that keep
// the unconnected picture. Only "optical" reports count; pictures follow the
// port number. Their sheets stand in AllOpticalSwitchPanels.cpp.

#include "ui/DevicePanelStatus/SwitchPanel.h"

namespace ostrel {

// 48 SFP cages, four SFP+ cages (49 to 52), extra ports 53 and 54.
class OSTREL_EXPORT CKt140SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt140SwitchPanel(QWidget* parent);
};

// 24 SFP cages, large cages 25 and 26, extra ports 27 and 28.
class OSTREL_EXPORT CKt135SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt135SwitchPanel(QWidget* parent);
};

// 48 SFP cages, large cages 49 and 50, extra ports 51 and 52.
class OSTREL_EXPORT CKt136SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt136SwitchPanel(QWidget* parent);
};

} // namespace ostrel
