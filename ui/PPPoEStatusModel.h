#pragma once

#include <string>
#include <vector>

#include "TaloraGUIToolkit/ItemModels.h"

namespace ostrel {

// One row of the WAN port table (UTF-8 texts, in column order).
struct PPPoEStatusInfo
{
    std::string strPortName;
    std::string strConnectStatus;
    std::string strNetworkingMode;
    std::string strIPAddress;
    std::string strSubnetMask;
    std::string strGateway;
    std::string strPrimaryDNS;
    std::string strSecondaryDNS;
    std::string strUpRate;
    std::string strDownRate;
};

// Connection state, networking way, addresses and rates of each WAN port.
class CPPPoEStatusModel : public TaloraGUIToolkit::CStandardItemModel
{
    Q_OBJECT
public:
    explicit CPPPoEStatusModel(QObject* parent = nullptr);

    // Replaces all rows, in order.
    void setPortList(std::vector<PPPoEStatusInfo> ports);

private:
    QString connectStatusText(const std::string& status) const;
    QString networkingModeText(const std::string& mode) const;
};

} // namespace ostrel
