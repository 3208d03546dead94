#include "ui/ClientModel.h"

#include <QList>

#include "ui/TableModelSupport.h"

namespace ostrel {

CClientModel::CClientModel(QObject* parent)
    : TaloraGUIToolkit::CStandardItemModel(parent)
{
    setHeaderTexts(this, {tr("Index"), tr("TheMACAddress"), tr("IPAddress"), tr("TerminalType"),
                          QStringLiteral("RSSI"), tr("SendingRate"), tr("ReceivingRate"), tr("TheConnectionTime")});
}

void CClientModel::setClientList(const std::vector<ClientStruct>& clients)
{
    removeRows(0, rowCount());
    int index = 1;
    for (const ClientStruct& client : clients) {
        QList<QStandardItem*> cells;
        auto* indexCell = new TaloraGUIToolkit::CStandardItem();
        // An integer, so that the column sorts 1, 2, 10.
        indexCell->setData(index++, Qt::DisplayRole);
        cells.append(indexCell);
        const QString type = client.strType.isEmpty() ? QStringLiteral("--") : client.strType;
        for (const QString* text : {&client.strMac, &client.strIp, &type, &client.strRssi, &client.strSendRate,
                                    &client.strReceiveRate, &client.strConnectTime})
            cells.append(new TaloraGUIToolkit::CStandardItem(*text));
        appendRow(cells);
    }
}

} // namespace ostrel
