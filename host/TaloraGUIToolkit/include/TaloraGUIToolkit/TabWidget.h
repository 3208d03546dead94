#pragma once

#include <QTabWidget>

namespace TaloraGUIToolkit {

// The toolkit's tab widget: a plain tab widget without a frame around the
// pages, with the tab bar drawn in the host's colours.
class CTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit CTabWidget(QWidget* parent = nullptr);

    // The tab bar, for owners that style it (QTabWidget keeps it protected).
    QTabBar* TabBar() const { return tabBar(); }
};

} // namespace TaloraGUIToolkit
