#pragma once

#include <QString>

#include <vector>

#include "TaloraGUIToolkit/ItemModels.h"

namespace ostrel {

// One row of the PoE port table.
struct POEPortStatusInfo
{
    QString strPortName;
    bool bEnabled = false;
    QString strOutputPower;
};

// Name, PoE switch and output power of each PoE port.
class CPOEPortStatusModel : public TaloraGUIToolkit::CStandardItemModel
{
    Q_OBJECT
public:
    explicit CPOEPortStatusModel(QObject* parent = nullptr);

    // Replaces all rows, in order.
    void setPortList(const std::vector<POEPortStatusInfo>& ports);
};

} // namespace ostrel
