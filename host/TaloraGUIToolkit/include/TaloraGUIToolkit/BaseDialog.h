#pragma once

#include <QDialog>

class QLabel;
class QToolButton;
class QWidget;

namespace TaloraGUIToolkit {

// A framed dialog: a title bar with the title and a close button, and a
// content widget below it on which callers lay out their own form.
class CBaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CBaseDialog(QWidget* parent = nullptr);
    ~CBaseDialog() override;

    // The widget that carries the caller's form.
    QWidget* GetSetUpUiWidget() const;

    void SetTitle(const QString& title);
    QString GetTitle() const;

    void SetCloseBtnVisible(bool visible);
    bool IsCloseBtnVisible() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* m_pTitleBar = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QToolButton* m_pCloseBtn = nullptr;
    QWidget* m_pContent = nullptr;
    bool m_bDragging = false;
    QPoint m_dragOffset;
};

} // namespace TaloraGUIToolkit
