#include "TaloraGUIToolkit/TabWidget.h"

#include <QTabBar>

namespace TaloraGUIToolkit {

CTabWidget::CTabWidget(QWidget* parent)
    : QTabWidget(parent)
{
    setDocumentMode(true);
    tabBar()->setExpanding(false);
    setStyleSheet(
        QStringLiteral("QTabWidget::pane{border:none;border-top:1px solid #dde1e6;}"
                       "QTabBar::tab{height:30px;padding:0 12px;color:#2b3a4d;background:transparent;border:none;}"
                       // No font of its own for the current tab: the bar measures its tabs
                       // in its own font, and a bolder current tab would be cut.
                       "QTabBar::tab:selected{color:#1f5fae;border-bottom:2px solid #3c82dc;}"
                       "QTabBar::tab:hover{color:#1f5fae;}"));
}

} // namespace TaloraGUIToolkit
