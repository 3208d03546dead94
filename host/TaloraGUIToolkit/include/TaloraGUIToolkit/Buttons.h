#pragma once

#include <QPushButton>
#include <QToolButton>

namespace TaloraGUIToolkit {

// A flat tool button (tab buttons and small actions).
class CToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CToolButton(QWidget* parent = nullptr);
};

// A framed button with an icon beside its text.
class CToolPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CToolPushButton(QWidget* parent = nullptr);
    explicit CToolPushButton(const QString& text, QWidget* parent = nullptr);
};

// A plain framed push button.
class CPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CPushButton(QWidget* parent = nullptr);
    explicit CPushButton(const QString& text, QWidget* parent = nullptr);
};

} // namespace TaloraGUIToolkit
