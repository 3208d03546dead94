#pragma once

#include <QSortFilterProxyModel>
#include <QStandardItem>
#include <QStandardItemModel>

#include <map>

#include "TaloraGUIToolkit/ModelKeyMapping.h"

namespace TaloraGUIToolkit {

class CStandardItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit CStandardItemModel(QObject* parent = nullptr);

    // A role of a column answered from another column of the same row (see
    // CModelKeyMapping); roles without a mapping read the cell itself.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    CModelKeyMapping& KeyMapping() { return m_keyMapping; }
    const CModelKeyMapping& KeyMapping() const { return m_keyMapping; }

private:
    CModelKeyMapping m_keyMapping;
};

class CStandardItem : public QStandardItem
{
public:
    CStandardItem();
    explicit CStandardItem(const QString& text);
};

// A sort and filter proxy that filters on several columns at once: a row is
// accepted when every column with a filter contains its text.
class CMutilColumnFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit CMutilColumnFilterProxyModel(QObject* parent = nullptr);

    void setColumnFilter(int column, const QString& text);
    void clearColumnFilters();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    std::map<int, QString> m_filters;
};

} // namespace TaloraGUIToolkit
