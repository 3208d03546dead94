#include "ui/ApInfoListModel.h"

#include <QList>

#include <algorithm>

#include "ui/TableModelSupport.h"

namespace ostrel {

namespace {

// The texts of the radio columns 6 to 9 of one access point.
struct RadioTexts
{
    QString bands;
    QString powers;
    QString channels;
    QString clients;
};

RadioTexts radioTexts(const std::vector<Abilex::rfInfo>& radios)
{
    RadioTexts texts;
    const bool threeRadios = radios.size() == 3;
    bool shown = false;
    for (const Abilex::rfInfo& radio : radios) {
        if (shown) {
            texts.bands += QLatin1Char('/');
            texts.powers += QLatin1Char('/');
            texts.channels += QLatin1Char('/');
            texts.clients += QLatin1String("/ ");
        }
        QString band;
        switch (radio.band) {
        case 0: band = QStringLiteral("2.4GHz"); break;
        case 1: band = threeRadios ? QStringLiteral("5GHz(1)") : QStringLiteral("5GHz"); break;
        case 2: band = QStringLiteral("5GHz(2)"); break;
        default: continue; // adds nothing and is not counted as shown
        }
        texts.bands += band;
        texts.powers += QString::number(radio.transmitPower) + QLatin1String("dbm");
        texts.channels += QString::number(radio.channel);
        texts.clients += QString::number(radio.clientCount) + QLatin1Char('(') + band + QLatin1Char(')');
        shown = true;
    }
    return texts;
}

} // namespace

CApInfoListModel::CApInfoListModel(QObject* parent)
    : TaloraGUIToolkit::CStandardItemModel(parent)
{
    setHeaderTexts(this, {tr("APModelybyVeEBj"), tr("DeviceName"), tr("SoftwareVersion"), tr("DeviceSerialNo"),
                          tr("IPAddress"), tr("TheMACAddress"), tr("SupportTheSpectrumzvEoouqq"),
                          tr("SendThePowernyjbsHqe"), tr("ChannelOX54KMQ8"), tr("OnlineDevices"),
                          tr("State67D76BB9")});
    KeyMapping().AddMapping(ModelColumn, kIPAddressRole, IPAddressColumn, Qt::DisplayRole);
    KeyMapping().AddMapping(ModelColumn, kMACAddressRole, MACAddressColumn, Qt::DisplayRole);
}

void CApInfoListModel::setApInfoList(const std::vector<Abilex::ApInfo>& list)
{
    removeRows(0, rowCount());
    for (const Abilex::ApInfo& ap : list) {
        const RadioTexts radios = radioTexts(ap.rfInfoList);
        const QString ip = QString::fromStdString(ap.ipAddress);
        const QString mac = QString::fromStdString(ap.macAddress);
        QList<QStandardItem*> cells;
        for (const QString& text :
             {QString::fromStdString(ap.model), QString::fromStdString(ap.deviceName),
              QString::fromStdString(ap.softwareVersion), QString::fromStdString(ap.serialNumber), ip, mac,
              radios.bands, radios.powers, radios.channels, radios.clients, statusText(ap.status)})
            cells.append(new TaloraGUIToolkit::CStandardItem(text));
        cells[IPAddressColumn]->setData(ip, kIPAddressRole);
        cells[IPAddressColumn]->setData(mac, kMACAddressRole);
        appendRow(cells);
    }
}

QString CApInfoListModel::statusText(const std::string& status)
{
    if (status == "offline")
        return tr("Offline");
    if (status == "online")
        return tr("Online");
    if (status == "waitUpgrade")
        return tr("WaitingUpgrade");
    if (status == "receiveFirmwar")
        return tr("ReceiveTheFirmwarejztLMjAd");
    if (status == "updating")
        return tr("InTheUpgrade");
    if (status == "success")
        return tr("UpgradeSuccessQXfimbFV");
    if (status == "failed")
        return tr("UpgradeFailedBQBDY5IP");
    return tr("Offline");
}

void CApInfoListModel::highlightDeviceNames(const std::vector<Abilex::ApInfo>& list)
{
    const int rows = std::min(static_cast<int>(list.size()), rowCount());
    for (int row = 0; row < rows; ++row) {
        if (QStandardItem* cell = item(row, DeviceNameColumn))
            cell->setForeground(deviceNameColour());
    }
}

} // namespace ostrel
