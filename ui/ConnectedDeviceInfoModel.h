#pragma once

#include <QString>

#include <vector>

#include "TaloraGUIToolkit/ItemModels.h"

namespace ostrel {

// The devices connected over a bridge's radio link, one row each.
class CConnectedDeviceInfoModel : public TaloraGUIToolkit::CStandardItemModel
{
    Q_OBJECT
public:
    enum Column
    {
        MacColumn = 0,
        IpColumn,
        SignalColumn,
        RateColumn,
        DistanceColumn,
        NoiseColumn,
        ConnectTimeColumn,
        ColumnCount
    };

    // One connected device, texts ready for display.
    struct ConnectedDeviceStruct
    {
        QString strMac;
        QString strIp;
        int nSignal = 0; // dBm
        QString strNoise;
        QString strRate; // receive/send, Mbps
        QString strDistance;
        QString strConnectTime;
    };

    explicit CConnectedDeviceInfoModel(QObject* parent = nullptr);

    // Replaces all rows, one per record in order.
    void setDeviceList(const std::vector<ConnectedDeviceStruct>& rows);
};

} // namespace ostrel
