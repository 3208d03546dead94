/*
 * Extends Qt's standard model with reads redirected to other columns, and its filter proxy with
 * one text per column. A proxy over this model filters through data(), so it sees the mapped
 * values.
 */
#include "TaloraGUIToolkit/ItemModels.h"

namespace TaloraGUIToolkit {

CStandardItemModel::CStandardItemModel(QObject* parent)
    : QStandardItemModel(parent)
{
}

QVariant CStandardItemModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && !m_keyMapping.IsEmpty()) {
        // The redirected read goes to the base class, so mappings do not chain: with column 0
        // mapped to 4 and 4 to 5, column 0 still reads the cell of column 4.
        if (const CModelKeyMapping::Target* target = m_keyMapping.Find(index.column(), role)) {
            // A mapping onto itself would read itself for ever.
            if (target->column != index.column() || target->role != role)
                return QStandardItemModel::data(index.sibling(index.row(), target->column), target->role);
        }
    }
    return QStandardItemModel::data(index, role);
}

CStandardItem::CStandardItem() = default;

CStandardItem::CStandardItem(const QString& text)
    : QStandardItem(text)
{
}

CMutilColumnFilterProxyModel::CMutilColumnFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void CMutilColumnFilterProxyModel::setColumnFilter(int column, const QString& text)
{
    // An empty text would match every row, so its entry is dropped instead of stored.
    if (text.isEmpty())
        m_filters.erase(column);
    else
        m_filters[column] = text;
    invalidateFilter();
}

void CMutilColumnFilterProxyModel::clearColumnFilters()
{
    m_filters.clear();
    invalidateFilter();
}

bool CMutilColumnFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    for (const auto& filter : m_filters) {
        // A column the source lacks gives an invalid index and so an empty text, which rejects the
        // row.
        const QModelIndex index = sourceModel()->index(sourceRow, filter.first, sourceParent);
        if (!index.data(filterRole()).toString().contains(filter.second, filterCaseSensitivity()))
            return false;
    }
    return true;
}

} // namespace TaloraGUIToolkit
