#pragma once

#include <QString>

#include <vector>

#include "TaloraGUIToolkit/ItemModels.h"

namespace ostrel {

// One row of the port statistics table.
struct PortStatisticInfo
{
    bool bConnected = false;
    QString strPortName;
    QString strSendBytes;
    QString strSendPackets;
    QString strSendRate;
    QString strReceiveBytes;
    QString strReceivePackets;
    QString strReceiveRate;
    QString strPeakSendRate;    // of the last seven days
    QString strPeakReceiveRate; // of the last seven days
};

// Traffic counters and rates of each wired port.
class CPortStatisticModel : public TaloraGUIToolkit::CStandardItemModel
{
    Q_OBJECT
public:
    explicit CPortStatisticModel(QObject* parent = nullptr);

    // Replaces all rows, in order.
    void setPortList(const std::vector<PortStatisticInfo>& ports);
};

} // namespace ostrel
