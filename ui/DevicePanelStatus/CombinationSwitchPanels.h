#pragma once

// Switch panels with combination ports: port numbers that run either as an
// electrical port or with an optical module, drawn with two halves at two
// position numbers, the half in use showing the port's state and the other
// one unconnected. Where the sheet says so, an alarm mark on a combination
// port reads the work state again to learn which half is in use. Their
// sheets stand in CombinationSwitchPanels.cpp.
//
//  - two trailing combination ports, their optical halves on a line of
//    their own to the right (CKt111Serial, CKt117Serial, CKt124Serial);
//  - large models whose combination ports move between an SFP cage and a
//    jack (CKt143, CKt138, CKt137);
//  - 24 SFP cages whose ports 17 to 24 also have a jack (CKt145, CKt259).
//
// Every one of them declares a meta-object of its own.

#include "ui/DevicePanelStatus/SwitchPanel.h"

namespace ostrel {

// Ports 1 to 8, combination ports 9 and 10.
class OSTREL_EXPORT CKt111SerialSwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt111SerialSwitchPanel(QWidget* parent);
};

// Ports 1 to 16, combination ports 17 and 18. Variant 1 (PoE frame) or 0;
// any other variant loads no frame and paints only the legends.
class OSTREL_EXPORT CKt117SerialSwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    CKt117SerialSwitchPanel(int variant, QWidget* parent);
};

// Ports 1 to 24, combination ports 25 and 26. Variant 1 (PoE frame) or 0;
// any other variant loads no frame and paints only the legends.
class OSTREL_EXPORT CKt124SerialSwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    CKt124SerialSwitchPanel(int variant, QWidget* parent);
};

// 48 SFP cages, four SFP+ cages; combination ports 47 and 48 with their
// jacks at the right end.
class OSTREL_EXPORT CKt143SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt143SwitchPanel(QWidget* parent);
};

// 24 SFP cages, four SFP+ cages; the jacks of combination ports 17 to 24
// form a block of their own.
class OSTREL_EXPORT CKt138SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt138SwitchPanel(QWidget* parent);
};

// 24 jacks; the cages of combination ports 17 to 24 form a row of their
// own; four SFP cages.
class OSTREL_EXPORT CKt137SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt137SwitchPanel(QWidget* parent);
};

class OSTREL_EXPORT CKt145SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt145SwitchPanel(QWidget* parent);
};

// CKt145's layout with other positions, and a re-read of the work state for
// the alarm marks of its combination ports.
class OSTREL_EXPORT CKt259SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt259SwitchPanel(QWidget* parent);
};

} // namespace ostrel
