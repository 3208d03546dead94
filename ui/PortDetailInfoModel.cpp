/*
 * Lists the peers behind a device's ports as a read-only table: the constructor fixes four headed
 * columns, and setPortList sorts the ports and rebuilds the rows.
 */
#include "ui/PortDetailInfoModel.h"

#include <algorithm>

#include "logical/interface/SpeedDataUintconvert.h"

namespace ostrel {

CPortDetailInfoModel::CPortDetailInfoModel(QObject* parent)
    : TaloraGUIToolkit::CStandardItemModel(parent)
{
    setColumnCount(ColumnCount);
    const QString headers[] = {tr("PortName"), tr("OppositeDeviceType"), tr("OppositeIPAddress"),
                               tr("OppositeDeviceAlias")};
    for (int column = 0; column < ColumnCount; ++column) {
        setHeaderData(column, Qt::Horizontal, headers[column], Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
}

void CPortDetailInfoModel::setPortList(std::vector<PortDetailInfo> ports)
{
    removeRows(0, rowCount());
    // The vector came by value, so the sort leaves the caller's order alone. Entries with equal
    // keys end up in unspecified order, since std::sort is not stable.
    std::sort(ports.begin(), ports.end(),
              [](const PortDetailInfo& a, const PortDetailInfo& b) { return a.strSortKey < b.strSortKey; });
    for (const PortDetailInfo& port : ports) {
        QString type;
        // A nonzero category decides the text, and the default of -1 counts as nonzero. With 0 the
        // class type picks one of two fixed texts.
        if (port.nDeviceCategory != 0)
            type = deviceTypeToString(static_cast<talora::Device::DeviceCategory>(port.nDeviceCategory), false);
        else
            type = isListedPeerDeviceType(port.nDeviceClassType) ? QStringLiteral("NVR") : QStringLiteral("IPC");
        QList<QStandardItem*> row;
        row << new TaloraGUIToolkit::CStandardItem(QString::fromStdString(port.strPortName))
            << new TaloraGUIToolkit::CStandardItem(type)
            << new TaloraGUIToolkit::CStandardItem(QString::fromStdString(port.strIP))
            << new TaloraGUIToolkit::CStandardItem(QString::fromStdString(port.strName));
        for (QStandardItem* item : row)
            item->setEditable(false);
        appendRow(row);
    }
}

} // namespace ostrel
