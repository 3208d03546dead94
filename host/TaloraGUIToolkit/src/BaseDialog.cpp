/*
 * Builds a dialog without the system's frame and supplies by hand a title bar, a close button and
 * dragging. The constructor creates every child widget, so the other methods use them without null
 * checks. A left press on the title bar starts a drag, moves shift the window, and a release ends
 * it.
 */
#include "TaloraGUIToolkit/BaseDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace TaloraGUIToolkit {

CBaseDialog::CBaseDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TaloraBaseDialog"));
    // Adds to the flags QDialog has already set; replacing them would lose the dialog window type.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);

    m_pTitleBar = new QWidget(this);
    m_pTitleBar->setObjectName(QStringLiteral("TaloraDialogTitleBar"));
    m_pTitleBar->setFixedHeight(36);
    auto* titleLayout = new QHBoxLayout(m_pTitleBar);
    titleLayout->setContentsMargins(14, 0, 6, 0);
    m_pTitleLabel = new QLabel(m_pTitleBar);
    m_pTitleLabel->setObjectName(QStringLiteral("TaloraDialogTitle"));
    m_pCloseBtn = new QToolButton(m_pTitleBar);
    m_pCloseBtn->setObjectName(QStringLiteral("TaloraDialogCloseBtn"));
    m_pCloseBtn->setText(QStringLiteral("\u2715"));
    m_pCloseBtn->setAutoRaise(true);
    m_pCloseBtn->setFixedSize(28, 28);
    titleLayout->addWidget(m_pTitleLabel);
    titleLayout->addStretch(1);
    titleLayout->addWidget(m_pCloseBtn);
    // The button goes through reject, so exec returns Rejected, just as with Escape.
    connect(m_pCloseBtn, &QToolButton::clicked, this, &QDialog::reject);

    m_pContent = new QWidget(this);
    m_pContent->setObjectName(QStringLiteral("TaloraDialogContent"));

    outer->addWidget(m_pTitleBar);
    outer->addWidget(m_pContent, 1);

    // The rules select by the object names set above, so a name and its rule must change together.
    setStyleSheet(QStringLiteral("QDialog#TaloraBaseDialog{background:#ffffff;border:1px solid #9aa4b1;}"
                                 "QWidget#TaloraDialogTitleBar{background:#2b3a4d;}"
                                 "QLabel#TaloraDialogTitle{color:#ffffff;font-weight:bold;font-size:14px;}"
                                 "QToolButton#TaloraDialogCloseBtn{color:#ffffff;border:none;font-size:14px;}"
                                 "QToolButton#TaloraDialogCloseBtn:hover{background:#e81123;}"
                                 "QWidget#TaloraDialogContent{background:#f5f7fa;}"));
}

CBaseDialog::~CBaseDialog() = default;

QWidget* CBaseDialog::GetSetUpUiWidget() const
{
    return m_pContent;
}

void CBaseDialog::SetTitle(const QString& title)
{
    m_pTitleLabel->setText(title);
    setWindowTitle(title);
}

QString CBaseDialog::GetTitle() const
{
    return m_pTitleLabel->text();
}

void CBaseDialog::SetCloseBtnVisible(bool visible)
{
    m_pCloseBtn->setVisible(visible);
}

bool CBaseDialog::IsCloseBtnVisible() const
{
    // Asks for the button's own hidden flag: isVisible would also be false while the dialog itself
    // is not shown.
    return !m_pCloseBtn->isHidden();
}

void CBaseDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_pTitleBar->geometry().contains(event->pos())) {
        m_bDragging = true;
        // The cursor's distance from the window's corner, kept for the whole drag: a press at
        // (130, 110) on a window at (100, 100) gives (30, 10), and a move to (230, 160) then puts
        // the window at (200, 150).
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    }
    QDialog::mousePressEvent(event);
}

void CBaseDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging)
        move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void CBaseDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    QDialog::mouseReleaseEvent(event);
}

} // namespace TaloraGUIToolkit
