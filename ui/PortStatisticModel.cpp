/*
 * Shows port counters and rates as a nine-column table of ready-made texts and swaps its whole
 * content in one model reset.
 */
#include "ui/PortStatisticModel.h"

#include "ui/TextTableModel.h"

namespace ostrel {

CPortStatisticModel::CPortStatisticModel(QObject* parent)
    : TaloraGUIToolkit::CStandardItemModel(parent)
{
    setTextHeaders(*this,
                   {tr("PortName"), tr("NumberOfBytesSent"), tr("NumberOfMessagesSent"), tr("NumberOfBytesReceived"),
                    tr("NumberOfMessagesReceived"), tr("SendingRate"), tr("ReceivingRate"),
                    tr("PeakRateOfTransmission(InSevenDays)"), tr("ReceivingPeakRate(InSevenDays)")});
}

void CPortStatisticModel::setPortList(const std::vector<PortStatisticInfo>& ports)
{
    ItemRows rows;
    rows.reserve(ports.size());
    for (const PortStatisticInfo& port : ports) {
        QList<QStandardItem*> cells;
        cells.reserve(columnCount());
        // The order follows the headers, not the struct: the byte and packet counters come before
        // the rates, so strSendRate lands in column 5.
        for (const QString* text : {&port.strPortName, &port.strSendBytes, &port.strSendPackets, &port.strReceiveBytes,
                                    &port.strReceivePackets, &port.strSendRate, &port.strReceiveRate,
                                    &port.strPeakSendRate, &port.strPeakReceiveRate})
            cells.append(new TaloraGUIToolkit::CStandardItem(*text));
        rows.push_back(std::move(cells));
    }
    // The cells are built beforehand, so attached views reload once, at endResetModel, rather than
    // row by row.
    beginResetModel();
    putRowsDuringReset(*this, std::move(rows));
    endResetModel();
}

} // namespace ostrel
