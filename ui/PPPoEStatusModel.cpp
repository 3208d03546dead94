#include "ui/PPPoEStatusModel.h"

#include <QSignalBlocker>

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
    // The state and networking-way words are few: each text is translated
    // once per fill, not once per row.
    const QString connected = connectStatusText("connected");
    const QString notConnected = connectStatusText(std::string());
    struct Mode
    {
        const char* word;
        QString text;
    };
    const Mode modes[] = {{"DialUpInternet", networkingModeText("DialUpInternet")},
                          {"dynamicIP", networkingModeText("dynamicIP")},
                          {"staticIP", networkingModeText("staticIP")},
                          {"bridgeMode", networkingModeText("bridgeMode")}};
    auto modeText = [&modes](const std::string& mode) {
        for (const Mode& m : modes) {
            if (mode == m.word)
                return m.text;
        }
        return QString();
    };

    // One reset for the whole table; no signal per row.
    beginResetModel();
    {
        const QSignalBlocker quiet(this);
        removeRows(0, rowCount());
        // The cells are made column by column: a sort reads one column of
        // every row, and the cells of a column made one after the other lie
        // close together in memory.
        ItemRows rows(ports.size());
        for (QList<QStandardItem*>& row : rows)
            row.reserve(10);
        auto addColumn = [&rows, &ports](const auto& textOf) {
            for (std::size_t i = 0; i < rows.size(); ++i)
                rows[i].append(new TaloraGUIToolkit::CStandardItem(textOf(ports[i])));
        };
        auto addText = [&addColumn](std::string PPPoEStatusInfo::*field) {
            addColumn([field](const PPPoEStatusInfo& port) { return QString::fromStdString(port.*field); });
        };
        addText(&PPPoEStatusInfo::strPortName);
        addColumn([&](const PPPoEStatusInfo& port) {
            return port.strConnectStatus == "connected" ? connected : notConnected;
        });
        addColumn([&](const PPPoEStatusInfo& port) { return modeText(port.strNetworkingMode); });
        for (std::string PPPoEStatusInfo::*field :
             {&PPPoEStatusInfo::strIPAddress, &PPPoEStatusInfo::strSubnetMask, &PPPoEStatusInfo::strGateway,
              &PPPoEStatusInfo::strPrimaryDNS, &PPPoEStatusInfo::strSecondaryDNS, &PPPoEStatusInfo::strUpRate,
              &PPPoEStatusInfo::strDownRate})
            addText(field);
        for (QList<QStandardItem*>& row : rows)
            appendRow(row);
    }
    endResetModel();
}

} // namespace ostrel
