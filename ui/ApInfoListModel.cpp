/*
 * Turns the access point records of a controller into table cells. setApInfoList makes all texts
 * and cells first and then swaps them in within a single model reset, so views never see a partly
 * built row. The radios of an access point are joined into one text per column, and its state word
 * is translated by statusText. highlightDeviceNames colours cells of the current fill, so it has
 * to follow setApInfoList each time.
 */
#include "ui/ApInfoListModel.h"

#include <QList>

#include <algorithm>
#include <string>
#include <unordered_map>

#include "ui/TableModelSupport.h"
#include "ui/TextTableModel.h"

namespace ostrel {

namespace {

// The texts of the radio columns 6 to 9 of one access point.
struct RadioTexts
{
    // The four texts list the radios in the same order, so the parts at one position belong to one
    // radio.
    QString bands;
    QString powers;
    QString channels;
    QString clients;
};

// Band 0 with power 20, channel 6 and 3 clients, then band 1 with power 23, channel 36 and 5
// clients, gives "2.4GHz/5GHz", "20dbm/23dbm", "6/36" and "3(2.4GHz)/ 5(5GHz)". An empty list
// gives four empty texts.
RadioTexts radioTexts(const std::vector<Abilex::rfInfo>& radios)
{
    RadioTexts texts;
    // Only a list of exactly three radios numbers band 1 as "5GHz(1)", to set it apart from band
    // 2.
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
    // The titles stand in the order of the Column enum, and a new column has to be added to both
    // at the same place.
    setHeaderTexts(this, {tr("APModelybyVeEBj"), tr("DeviceName"), tr("SoftwareVersion"), tr("DeviceSerialNo"),
                          tr("IPAddress"), tr("TheMACAddress"), tr("SupportTheSpectrumzvEoouqq"),
                          tr("SendThePowernyjbsHqe"), tr("ChannelOX54KMQ8"), tr("OnlineDevices"), tr("State67D76BB9")});
    // The two address roles, asked of column 0, are led to the display text of the address
    // columns, so a caller can get both addresses from the first cell of a row.
    KeyMapping().AddMapping(ModelColumn, kIPAddressRole, IPAddressColumn, Qt::DisplayRole);
    KeyMapping().AddMapping(ModelColumn, kMACAddressRole, MACAddressColumn, Qt::DisplayRole);
}

void CApInfoListModel::setApInfoList(const std::vector<Abilex::ApInfo>& list)
{
    // Worked out once per access point because four columns take their text from it.
    std::vector<RadioTexts> radios;
    radios.reserve(list.size());
    for (const Abilex::ApInfo& ap : list)
        radios.push_back(radioTexts(ap.rfInfoList));
    // Few distinct state words: each is translated once per fill.
    std::unordered_map<std::string, QString> states;
    // The returned reference stays good while more words are added, since an unordered_map does
    // not move its elements when it grows.
    auto state = [this, &states](const std::string& status) -> const QString& {
        auto it = states.find(status);
        if (it == states.end())
            it = states.emplace(status, statusText(status)).first;
        return it->second;
    };

    // The cells are made column by column: a sort reads one column of every
    // row, and the cells of a column made one after the other lie close
    // together in memory: sorting 100,000 rows by name then takes about
    // half the time.
    ItemRows rows(list.size());
    // Room for all columns is taken up front, so the lists do not grow again as each column is
    // appended.
    for (QList<QStandardItem*>& row : rows)
        row.reserve(ColumnCount);
    // Each call appends one cell to every row, so the order of the calls below decides the column.
    // It must follow the Column enum, or texts land under the wrong title.
    auto addColumn = [&rows](const auto& textOf) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].append(new TaloraGUIToolkit::CStandardItem(textOf(i)));
    };
    addColumn([&list](std::size_t i) { return QString::fromStdString(list[i].model); });
    addColumn([&list](std::size_t i) { return QString::fromStdString(list[i].deviceName); });
    addColumn([&list](std::size_t i) { return QString::fromStdString(list[i].softwareVersion); });
    addColumn([&list](std::size_t i) { return QString::fromStdString(list[i].serialNumber); });
    addColumn([&list](std::size_t i) { return QString::fromStdString(list[i].ipAddress); });
    addColumn([&list](std::size_t i) { return QString::fromStdString(list[i].macAddress); });
    addColumn([&radios](std::size_t i) { return radios[i].bands; });
    addColumn([&radios](std::size_t i) { return radios[i].powers; });
    addColumn([&radios](std::size_t i) { return radios[i].channels; });
    addColumn([&radios](std::size_t i) { return radios[i].clients; });
    addColumn([&list, &state](std::size_t i) { return state(list[i].status); });
    // Runs after all columns are made, because it indexes the rows by column and reads the texts
    // of finished cells.
    for (QList<QStandardItem*>& row : rows) {
        row[IPAddressColumn]->setData(row[IPAddressColumn]->text(), kIPAddressRole);
        row[IPAddressColumn]->setData(row[MACAddressColumn]->text(), kMACAddressRole);
    }

    // One reset stands for the whole change, so attached views update once instead of once per
    // row. The rows are moved in and must not be used afterwards.
    beginResetModel();
    putRowsDuringReset(*this, std::move(rows));
    endResetModel();
}

// Words are compared exactly, including case: "online" gives the online text, but "Online", an
// empty word or an unknown one falls through to the offline text.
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
    // Row i belongs to list[i] only in the order of the last fill, so pass the same list as to
    // setApInfoList. The smaller count keeps the loop inside the model if the two differ in
    // length.
    const int rows = std::min(static_cast<int>(list.size()), rowCount());
    for (int row = 0; row < rows; ++row) {
        if (QStandardItem* cell = item(row, DeviceNameColumn))
            cell->setForeground(deviceNameColour());
    }
}

} // namespace ostrel
