#pragma once

#include <QString>

#include <vector>

#include "TaloraGUIToolkit/ItemModels.h"

namespace ostrel {

// One row of the port status table.
struct PortStatusInfo
{
    QString strPortName;
    QString strRate;
    QString strDuplex;
    QString strFlowCtrl;
};

// Name, rate, duplex mode and flow control of each wired port.
class CPortStatusModel : public TaloraGUIToolkit::CStandardItemModel
{
    Q_OBJECT
public:
    explicit CPortStatusModel(QObject* parent = nullptr);

    // Replaces all rows, in order.
    void setPortList(const std::vector<PortStatusInfo>& ports);
};

} // namespace ostrel
