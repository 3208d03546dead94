#pragma once

#include <QStringList>

#include <functional>

class QStandardItemModel;

namespace TaloraGUIToolkit {
class CMutilColumnFilterProxyModel;
class CTableView;
} // namespace TaloraGUIToolkit

namespace ostrel {

// Shared set-up of the wireless pages' tables.

// The header alignment of every table column: left, vertically centred (129).
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// Sets one column per text with the text as its header and the header
// alignment under the alignment role.
void setHeaderTexts(QStandardItemModel* model, const QStringList& texts);

// Puts `proxy` between `source` and `view`: dynamic sort filter off, the
// display role as sort role, sorting on with the indicator on column 0
// ascending, no editing.
void initSortProxy(TaloraGUIToolkit::CMutilColumnFilterProxyModel* proxy, QStandardItemModel* source,
                   TaloraGUIToolkit::CTableView* view);

// Sorts the proxy again by its current column and order, so that the
// operator's choice survives a fill of the source model.
void resortProxy(TaloraGUIToolkit::CMutilColumnFilterProxyModel* proxy);

// Runs `fill`, which replaces the rows of the proxy's source, then sorts the
// proxy again by the column and order it had (as resortProxy does). While
// `fill` runs the proxy keeps source order, so the new rows are sorted once
// and not also when the proxy first takes them in.
void refillAndResort(TaloraGUIToolkit::CMutilColumnFilterProxyModel* proxy, const std::function<void()>& fill);

} // namespace ostrel
