/*
 * Shows linked devices as text rows under headings that carry the units. setDeviceList empties the
 * table and appends a row per record, so nothing of the earlier rows remains.
 */
#include "ui/ConnectedDeviceInfoModel.h"

#include <QList>

#include "ui/TableModelSupport.h"

namespace ostrel {

CConnectedDeviceInfoModel::CConnectedDeviceInfoModel(QObject* parent)
    : TaloraGUIToolkit::CStandardItemModel(parent)
{
    setHeaderTexts(this, {tr("TheMACAddress"), tr("IPV4"), tr("SignalIntensity") + QStringLiteral("(dBm)"),
                          tr("Receive/sendRate") + QStringLiteral("(Mbps)"), tr("Distance") + QStringLiteral("(km)"),
                          tr("AtTheEndOfTheNoise") + QStringLiteral("(dBm)"), tr("ConnectionTime")});
}

void CConnectedDeviceInfoModel::setDeviceList(const std::vector<ConnectedDeviceStruct>& rows)
{
    // Removing the rows keeps the headings, which clear() would drop too.
    removeRows(0, rowCount());
    for (const ConnectedDeviceStruct& row : rows) {
        const QString signal = QString::number(row.nSignal);
        QList<QStandardItem*> cells;
        // The cells follow the Column enum, not the order of the struct's fields: rate and
        // distance come before noise.
        for (const QString* text :
             {&row.strMac, &row.strIp, &signal, &row.strRate, &row.strDistance, &row.strNoise, &row.strConnectTime})
            cells.append(new TaloraGUIToolkit::CStandardItem(*text));
        appendRow(cells);
    }
}

} // namespace ostrel
