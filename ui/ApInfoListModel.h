#pragma once

#include <QColor>
#include <QString>

#include <string>
#include <vector>

#include "Abilex/WirelessRecords.h"
#include "TaloraGUIToolkit/ItemModels.h"

namespace ostrel {

// The access points of a controller: model, name, versions, addresses,
// radios, terminal counts and state, one row per access point.
class CApInfoListModel : public TaloraGUIToolkit::CStandardItemModel
{
    Q_OBJECT
public:
    enum Column
    {
        ModelColumn = 0,
        DeviceNameColumn,
        SoftwareVersionColumn,
        SerialNumberColumn,
        IPAddressColumn,
        MACAddressColumn,
        BandColumn,
        TransmitPowerColumn,
        ChannelColumn,
        ClientCountColumn,
        StateColumn,
        ColumnCount
    };

    // Column 0 answers these roles with the row's IP and MAC address.
    static constexpr int kIPAddressRole = Qt::UserRole + 1;
    static constexpr int kMACAddressRole = Qt::UserRole + 2;

    explicit CApInfoListModel(QObject* parent = nullptr);

    // Replaces all rows, one per access point in list order.
    void setApInfoList(const std::vector<Abilex::ApInfo>& list);
    // The cell text of an access point's state word.
    QString statusText(const std::string& status);
    // Draws the names of the first list.size() rows in the link colour.
    void highlightDeviceNames(const std::vector<Abilex::ApInfo>& list);

    static QColor deviceNameColour() { return QColor(67, 144, 250, 255); }
};

} // namespace ostrel
