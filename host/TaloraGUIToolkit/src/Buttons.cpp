/*
 * Gives the toolkit's buttons their look: the framed push buttons take a whole style sheet, while
 * the tool button only sets its cursor and its text style. The constructors with a text delegate
 * to those without, so each style is applied in one place.
 */
#include "TaloraGUIToolkit/Buttons.h"

namespace TaloraGUIToolkit {

namespace {

// Wrapped in QLatin1String on use, which reads each byte as one character, so the text must stay
// within Latin-1.
const char* const kPushStyle =
    "QPushButton{background:#ffffff;border:1px solid #c3cad3;border-radius:3px;padding:3px 10px;color:#2b3a4d;}"
    "QPushButton:hover{border-color:#3c82dc;color:#3c82dc;}"
    "QPushButton:pressed{background:#e6eef8;}"
    "QPushButton:disabled{color:#a0a7b0;border-color:#dde1e6;}";

// A tool push button carries an icon beside its text, which sets the text
// off by itself: less padding at the sides.
const char* const kToolPushStyle =
    "QPushButton{background:#ffffff;border:1px solid #c3cad3;border-radius:3px;padding:3px 6px;color:#2b3a4d;}"
    "QPushButton:hover{border-color:#3c82dc;color:#3c82dc;}"
    "QPushButton:pressed{background:#e6eef8;}"
    "QPushButton:disabled{color:#a0a7b0;border-color:#dde1e6;}";

} // namespace

CToolButton::CToolButton(QWidget* parent)
    : QToolButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    // An icon set on the button is not drawn in this style.
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

CToolPushButton::CToolPushButton(QWidget* parent)
    : QPushButton(parent)
{
    setStyleSheet(QLatin1String(kToolPushStyle));
    setCursor(Qt::PointingHandCursor);
}

CToolPushButton::CToolPushButton(const QString& text, QWidget* parent)
    : CToolPushButton(parent)
{
    setText(text);
}

CPushButton::CPushButton(QWidget* parent)
    : QPushButton(parent)
{
    setStyleSheet(QLatin1String(kPushStyle));
}

CPushButton::CPushButton(const QString& text, QWidget* parent)
    : CPushButton(parent)
{
    setText(text);
}

} // namespace TaloraGUIToolkit
