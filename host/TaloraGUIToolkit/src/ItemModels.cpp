#include "TaloraGUIToolkit/ItemModels.h"

namespace TaloraGUIToolkit {

CStandardItemModel::CStandardItemModel(QObject* parent)
    : QStandardItemModel(parent)
{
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
        const QModelIndex index = sourceModel()->index(sourceRow, filter.first, sourceParent);
        if (!index.data(filterRole()).toString().contains(filter.second, filterCaseSensitivity()))
            return false;
    }
    return true;
}

} // namespace TaloraGUIToolkit
