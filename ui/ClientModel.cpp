#include "ui/ClientModel.h"

#include <QList>

#include "ui/TableModelSupport.h"
#include "ui/TextTableModel.h"

namespace ostrel {

CClientModel::CClientModel(QObject* parent)
    : TaloraGUIToolkit::CStandardItemModel(parent)
{
    setHeaderTexts(this, {tr("Index"), tr("TheMACAddress"), tr("IPAddress"), tr("TerminalType"),
                          QStringLiteral("RSSI"), tr("SendingRate"), tr("ReceivingRate"), tr("TheConnectionTime")});
}

void CClientModel::setClientList(const std::vector<ClientStruct>& clients)
{
    // Column by column: the cells of a column, which a sort reads, then lie
    // close together in memory.
    ItemRows rows(clients.size());
    for (QList<QStandardItem*>& row : rows)
        row.reserve(ColumnCount);
    int index = 1;
    for (QList<QStandardItem*>& row : rows) {
        auto* indexCell = new TaloraGUIToolkit::CStandardItem();
        // An integer, so that the column sorts 1, 2, 10.
        indexCell->setData(index++, Qt::DisplayRole);
        row.append(indexCell);
    }
    const QString noType = QStringLiteral("--");
    for (QString ClientStruct::*text : {&ClientStruct::strMac, &ClientStruct::strIp, &ClientStruct::strType,
                                        &ClientStruct::strRssi, &ClientStruct::strSendRate,
                                        &ClientStruct::strReceiveRate, &ClientStruct::strConnectTime}) {
        for (std::size_t i = 0; i < clients.size(); ++i) {
            const QString& value = clients[i].*text;
            const bool blankType = text == &ClientStruct::strType && value.isEmpty();
            rows[i].append(new TaloraGUIToolkit::CStandardItem(blankType ? noType : value));
        }
    }
    beginResetModel();
    putRowsDuringReset(*this, std::move(rows));
    endResetModel();
}

} // namespace ostrel
