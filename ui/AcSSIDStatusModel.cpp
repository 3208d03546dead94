/*
 * Turns finished SSID texts into table rows: the constructor sets the column titles, and
 * setSSIDRows drops the old rows and builds new ones from the map.
 */
#include "ui/AcSSIDStatusModel.h"

#include <QList>

#include "ui/TableModelSupport.h"

namespace ostrel {

CAcSSIDStatusModel::CAcSSIDStatusModel(QObject* parent)
    : TaloraGUIToolkit::CStandardItemModel(parent)
{
    setHeaderTexts(this, {tr("SSID"), tr("GHZFrequencyBandJxjGQbMf"), tr("GHZFrequencyBandtaVmJsgCA"),
                          tr("GHZFrequencyBandxmrbPirNUV"), tr("SecurityMode")});
}

void CAcSSIDStatusModel::setSSIDRows(const std::unordered_map<int, SSIDRow>& rows)
{
    removeRows(0, rowCount());
    for (const auto& entry : rows) {
        const SSIDRow& row = entry.second;
        QList<QStandardItem*> cells;
        // The order of these fields is the column order, so it must match the Column enum and the
        // titles set in the constructor.
        for (const QString* text :
             {&row.strSSID, &row.strFirstBand, &row.strSecondBand, &row.strThirdBand, &row.strSecurity})
            cells.append(new TaloraGUIToolkit::CStandardItem(*text));
        appendRow(cells);
    }
}

} // namespace ostrel
