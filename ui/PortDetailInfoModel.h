#pragma once

#include <string>
#include <vector>

#include "TaloraGUIToolkit/ItemModels.h"

namespace ostrel {

// The ports of a device that lead to another device, with the peer's kind,
// address and name.
class CPortDetailInfoModel : public TaloraGUIToolkit::CStandardItemModel
{
    Q_OBJECT
public:
    enum Column
    {
        PortNameColumn = 0,
        DeviceTypeColumn = 1,
        IPAddressColumn = 2,
        DeviceAliasColumn = 3,
        ColumnCount = 4,
    };

    struct PortDetailInfo
    {
        std::string strSortKey; // one character: the low byte of the port's linkPort
        std::string strPortName;
        int nDeviceCategory = -1;
        int nDeviceClassType = 0;
        std::string strIP;
        std::string strName;
    };

    explicit CPortDetailInfoModel(QObject* parent = nullptr);

    // Replaces all rows, sorted by the sort key.
    void setPortList(std::vector<PortDetailInfo> ports);
};

} // namespace ostrel
