/*
 * Turns WAN port records into a table of ten text columns. The connection state and the networking
 * mode are mapped to translated words, and the other fields are shown as received. Each fill
 * replaces the rows and keeps the headers set by the constructor.
 */
#include "ui/PPPoEStatusModel.h"

#include "ui/TextTableModel.h"

namespace ostrel {

CPPPoEStatusModel::CPPPoEStatusModel(QObject* parent)
    : TaloraGUIToolkit::CStandardItemModel(parent)
{
    setTextHeaders(*this, {tr("WANPortNamenxeWnkzx"), tr("ConnectedToTheStateMffDqXn"), tr("NetworkingWayNjuIMDOL"),
                           tr("IPAddress"), tr("SubnetMask"), tr("TheGateway"), tr("PrimaryDNSRnlSdXsd"),
                           tr("OnceTheDNSikUnppHJ"), tr("UplinkRate"), tr("DescendingRate")});
}

// An exact, case-sensitive test: any other word, an empty one included, counts as not connected.
QString CPPPoEStatusModel::connectStatusText(const std::string& status) const
{
    return status == "connected" ? tr("HasBeenConnectedToThWhTnXBYB") : tr("NotConnectedToTheIntYbtmNqvC");
}

QString CPPPoEStatusModel::networkingModeText(const std::string& mode) const
{
    if (mode == "DialUpInternet")
        return tr("DialupInternetAccesssDGdtWIp");
    if (mode == "dynamicIP")
        return tr("DynamicIPSaygcUO");
    if (mode == "staticIP")
        return tr("StaticIPdhZgUYfz");
    if (mode == "bridgeMode")
        return tr("TheBridgeModelVafiDQkH");
    // An unknown mode leaves the cell empty; the row is still added.
    return QString();
}

void CPPPoEStatusModel::setPortList(std::vector<PPPoEStatusInfo> ports)
{
    removeRows(0, rowCount());
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    for (const PPPoEStatusInfo& port : ports) {
        // The texts are placed by position, so their order must follow the headers in the
        // constructor.
        appendTextRow<TaloraGUIToolkit::CStandardItem>(
            *this, {text(port.strPortName), connectStatusText(port.strConnectStatus),
                    networkingModeText(port.strNetworkingMode), text(port.strIPAddress), text(port.strSubnetMask),
                    text(port.strGateway), text(port.strPrimaryDNS), text(port.strSecondaryDNS), text(port.strUpRate),
                    text(port.strDownRate)});
    }
}

} // namespace ostrel
