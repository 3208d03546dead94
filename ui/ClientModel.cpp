/*
 * Turns client records into table rows under fixed headings. setClientList builds all the cells
 * first and then puts them in within a single model reset, so attached views and proxies hear of
 * one change instead of one per row. The headings, the addColumn calls and the Column enum must
 * keep the same order.
 */
#include "ui/ClientModel.h"

#include <QList>

#include "ui/TableModelSupport.h"
#include "ui/TextTableModel.h"

namespace ostrel {

CClientModel::CClientModel(QObject* parent)
    : TaloraGUIToolkit::CStandardItemModel(parent)
{
    setHeaderTexts(this, {tr("Index"), tr("TheMACAddress"), tr("IPAddress"), tr("TerminalType"), QStringLiteral("RSSI"),
                          tr("SendingRate"), tr("ReceivingRate"), tr("TheConnectionTime")});
}

void CClientModel::setClientList(const std::vector<ClientStruct>& clients)
{
    // Column by column: the cells of a column, which a sort reads, then lie
    // close together in memory.
    ItemRows rows(clients.size());
    // Room for all cells up front, so the appends below don't reallocate.
    for (QList<QStandardItem*>& row : rows)
        row.reserve(ColumnCount);
    int index = 1;
    for (QList<QStandardItem*>& row : rows) {
        auto* indexCell = new TaloraGUIToolkit::CStandardItem();
        // An integer, so that the column sorts 1, 2, 10.
        indexCell->setData(index++, Qt::DisplayRole);
        row.append(indexCell);
    }
    // Row i belongs to client i; both containers have the same size. Each call appends one cell to
    // every row, so the order of the calls is the column order.
    auto addColumn = [&rows, &clients](const auto& textOf) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].append(new TaloraGUIToolkit::CStandardItem(textOf(clients[i])));
    };
    const QString noType = QStringLiteral("--");
    addColumn([](const ClientStruct& c) { return c.strMac; });
    addColumn([](const ClientStruct& c) { return c.strIp; });
    addColumn([&noType](const ClientStruct& c) { return c.strType.isEmpty() ? noType : c.strType; });
    addColumn([](const ClientStruct& c) { return c.strRssi; });
    addColumn([](const ClientStruct& c) { return c.strSendRate; });
    addColumn([](const ClientStruct& c) { return c.strReceiveRate; });
    addColumn([](const ClientStruct& c) { return c.strConnectTime; });

    // The cells are complete by now, which keeps the time between begin and end short. rows is
    // moved from and must not be used afterwards.
    beginResetModel();
    putRowsDuringReset(*this, std::move(rows));
    endResetModel();
}

} // namespace ostrel
