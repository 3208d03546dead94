#include "ui/PortStatisticModel.h"

#include "ui/TextTableModel.h"

namespace ostrel {

CPortStatisticModel::CPortStatisticModel(QObject* parent)
    : TaloraGUIToolkit::CStandardItemModel(parent)
{
    setTextHeaders(*this, {tr("PortName"), tr("NumberOfBytesSent"), tr("NumberOfMessagesSent"),
                           tr("NumberOfBytesReceived"), tr("NumberOfMessagesReceived"), tr("SendingRate"),
                           tr("ReceivingRate"), tr("PeakRateOfTransmission(InSevenDays)"),
                           tr("ReceivingPeakRate(InSevenDays)")});
}

void CPortStatisticModel::setPortList(const std::vector<PortStatisticInfo>& ports)
{
    removeRows(0, rowCount());
    for (const PortStatisticInfo& port : ports)
        appendTextRow<TaloraGUIToolkit::CStandardItem>(
            *this, {port.strPortName, port.strSendBytes, port.strSendPackets, port.strReceiveBytes,
                    port.strReceivePackets, port.strSendRate, port.strReceiveRate, port.strPeakSendRate,
                    port.strPeakReceiveRate});
}

} // namespace ostrel
