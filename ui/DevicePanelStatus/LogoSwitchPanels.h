#pragma once

// Switch panels that draw the maker's logo over their frame: three models
// whose frame the chooser's variant picks (CKt163, CKt164, CKt165) and one
// whose combination ports show their optical half four positions after the
// reported port (CKt166). Even ports stand on the upper row; the port
// pictures are scaled. Their sheets stand in LogoSwitchPanels.cpp.
//
// Two more draw combination ports whose halves both stand in the rows
// (CKt167, CKt168); only those two declare a meta-object of their own.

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

// Combination ports 1 to 8: electrical halves at 1 to 8, optical halves at
// 9 to 16 (optical port n drawn at n + 8). Own meta-object.
class OSTREL_EXPORT CKt167SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt167SwitchPanel(QWidget* parent);
};

// Combination ports 1 to 8: optical halves at 1 to 8, electrical halves at
// 9 to 16 (electrical port n drawn at n + 8). Own meta-object.
class OSTREL_EXPORT CKt168SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt168SwitchPanel(QWidget* parent);
};

} // namespace ostrel
