#pragma once

#include <QString>

#include <vector>

#include "TaloraGUIToolkit/ItemModels.h"

namespace ostrel {

// The clients of one SSID: an index column that sorts numerically, then the
// client's display texts.
class CClientModel : public TaloraGUIToolkit::CStandardItemModel
{
    Q_OBJECT
public:
    enum Column
    {
        IndexColumn = 0,
        MacColumn,
        IpColumn,
        TypeColumn,
        RssiColumn,
        SendRateColumn,
        ReceiveRateColumn,
        ConnectTimeColumn,
        ColumnCount
    };

    // One client, texts ready for display.
    struct ClientStruct
    {
        QString strMac;
        QString strIp;
        QString strType; // vendor name; may be empty
        QString strRssi;
        QString strSendRate;
        QString strReceiveRate;
        QString strConnectTime;
    };

    explicit CClientModel(QObject* parent = nullptr);

    // Replaces all rows, one per client in order, numbered from 1.
    void setClientList(const std::vector<ClientStruct>& clients);
};

} // namespace ostrel
