#pragma once

// What the page table models share: header texts (translated by each model
// in its own context) left-aligned and vertically centred, rows of text
// items appended to the end, and all rows of a fill put in at once.

#include <QList>
#include <QSignalBlocker>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStringList>

#include <vector>

namespace ostrel {

inline void setTextHeaders(QStandardItemModel& model, const QStringList& headers)
{
    model.setColumnCount(headers.size());
    for (int column = 0; column < headers.size(); ++column) {
        model.setHeaderData(column, Qt::Horizontal, headers[column], Qt::DisplayRole);
        model.setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
}

// Item: the item class of the model's cells.
template <class Item>
void appendTextRow(QStandardItemModel& model, const QStringList& cells)
{
    QList<QStandardItem*> row;
    row.reserve(cells.size());
    for (const QString& cell : cells)
        row << new Item(cell);
    model.appendRow(row);
}

// The cells of the rows of one fill, each row in column order.
using ItemRows = std::vector<QList<QStandardItem*>>;

// Puts `rows` in place of every row of `model` without a signal per row.
// Behind a sort proxy and a view, each inserted row costs the proxy and the
// view work that grows with the table, so a fill row by row grows faster
// than its rows. Call it only between the model's own beginResetModel and
// endResetModel, which tell a proxy and the views of the whole change at
// once: they keep their columns (header sizes, sort column and order) and
// drop selection and current index, as when every row is removed.
inline void putRowsDuringReset(QStandardItemModel& model, ItemRows rows)
{
    const QSignalBlocker quiet(&model);
    model.removeRows(0, model.rowCount());
    for (QList<QStandardItem*>& row : rows)
        model.appendRow(row);
}

} // namespace ostrel
