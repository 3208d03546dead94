#pragma once

#include <QModelIndex>
#include <QTreeView>

namespace TaloraGUIToolkit {

// Base of the toolkit's item views: a tree view that also reports clicks as
// SignalClicked, which owners may emit themselves to select a row.
class CAbstractItemView : public QTreeView
{
    Q_OBJECT
public:
    explicit CAbstractItemView(QWidget* parent = nullptr);

signals:
    void SignalClicked(const QModelIndex& index);
};

// A list or tree of items.
class CTreeView : public CAbstractItemView
{
    Q_OBJECT
public:
    explicit CTreeView(QWidget* parent = nullptr);
};

// A tree view styled as a table: no root decoration, a header, row stripes.
class CTableView : public CAbstractItemView
{
    Q_OBJECT
public:
    explicit CTableView(QWidget* parent = nullptr);
};

} // namespace TaloraGUIToolkit
