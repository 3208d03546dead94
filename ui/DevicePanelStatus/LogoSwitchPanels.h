#pragma once

// Switch panels that draw the maker's logo over their frame: three models
// whose frame the chooser's variant picks (CKt163, CKt164, CKt165) and one
// whose combination ports show their optical half four positions after the
// reported port (CKt166). Even ports stand on the upper row; the port
// pictures are scaled. Their sheets stand in LogoSwitchPanels.cpp.
//
// None of them declares a meta-object of its own.

#include "ui/DevicePanelStatus/SwitchPanel.h"

namespace ostrel {

// Variant 1 or 0; any other variant has no frame and paints only legends.
class OSTREL_EXPORT CKt163SwitchPanel : public CSwitchPanel
{
public:
    CKt163SwitchPanel(int variant, QWidget* parent);
};

// Variant 0, or any other for the second frame.
class OSTREL_EXPORT CKt164SwitchPanel : public CSwitchPanel
{
public:
    CKt164SwitchPanel(int variant, QWidget* parent);
};

// Variant 0, or any other for the second frame.
class OSTREL_EXPORT CKt165SwitchPanel : public CSwitchPanel
{
public:
    CKt165SwitchPanel(int variant, QWidget* parent);
};

class OSTREL_EXPORT CKt166SwitchPanel : public CSwitchPanel
{
public:
    explicit CKt166SwitchPanel(QWidget* parent);
};

} // namespace ostrel
