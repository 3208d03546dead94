#pragma once

// What the page table models share: header texts (translated by each model
// in its own context) left-aligned and vertically centred, and rows of text
// items appended to the end.

#include <QStandardItem>
#include <QStandardItemModel>
#include <QStringList>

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

} // namespace ostrel
