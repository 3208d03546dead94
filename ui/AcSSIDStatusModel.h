#pragma once

#include <QString>

#include <unordered_map>

#include "TaloraGUIToolkit/ItemModels.h"

namespace ostrel {

// The SSIDs of one AP group: one row per SSID with its state on each of the
// three radio bands and its security mode.
class CAcSSIDStatusModel : public TaloraGUIToolkit::CStandardItemModel
{
    Q_OBJECT
public:
    enum Column
    {
        SSIDColumn = 0,
        FirstBandColumn,
        SecondBandColumn,
        ThirdBandColumn,
        SecurityColumn,
        ColumnCount
    };

    // One SSID of the chosen group, texts ready for display.
    struct SSIDRow
    {
        int nSsidId = 0;
        QString strSSID;
        QString strFirstBand;
        QString strSecondBand;
        QString strThirdBand;
        QString strSecurity;
    };

    explicit CAcSSIDStatusModel(QObject* parent = nullptr);

    // Replaces all rows, one per entry in the map's iteration order (the
    // view's sort orders them).
    void setSSIDRows(const std::unordered_map<int, SSIDRow>& rows);
};

} // namespace ostrel
