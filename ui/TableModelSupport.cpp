#include "ui/TableModelSupport.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QStandardItemModel>

#include "TaloraGUIToolkit/ItemModels.h"
#include "TaloraGUIToolkit/ItemViews.h"

namespace ostrel {

void setHeaderTexts(QStandardItemModel* model, const QStringList& texts)
{
    model->setColumnCount(texts.size());
    for (int column = 0; column < texts.size(); ++column) {
        model->setHeaderData(column, Qt::Horizontal, texts.at(column), Qt::DisplayRole);
        model->setHeaderData(column, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    }
}

void initSortProxy(TaloraGUIToolkit::CMutilColumnFilterProxyModel* proxy, QStandardItemModel* source,
                   TaloraGUIToolkit::CTableView* view)
{
    proxy->setDynamicSortFilter(false);
    proxy->setSourceModel(source);
    proxy->setSortRole(Qt::DisplayRole);
    view->setModel(proxy);
    view->header()->setSortIndicator(0, Qt::AscendingOrder);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSortingEnabled(true);
}

void resortProxy(TaloraGUIToolkit::CMutilColumnFilterProxyModel* proxy)
{
    if (!proxy)
        return;
    // With the dynamic sort filter off the proxy keeps the order of the old
    // rows; a sort column of -1 (never sorted) keeps the source order.
    if (proxy->sortColumn() >= 0)
        proxy->sort(proxy->sortColumn(), proxy->sortOrder());
}

void refillAndResort(TaloraGUIToolkit::CMutilColumnFilterProxyModel* proxy, const std::function<void()>& fill)
{
    const int column = proxy ? proxy->sortColumn() : -1;
    const Qt::SortOrder order = proxy ? proxy->sortOrder() : Qt::AscendingOrder;
    // Column -1 puts the old rows back in source order (a sort of row
    // numbers) and makes the proxy take the new ones as they come.
    if (column >= 0)
        proxy->sort(-1, Qt::AscendingOrder);
    fill();
    if (column >= 0)
        proxy->sort(column, order);
}

} // namespace ostrel
