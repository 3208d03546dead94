/*
 * Fills a table with one row per SSID record, replacing the earlier rows.
 */
#include "ui/SSIDStatusModel.h"

#include <QList>

#include "ui/TableModelSupport.h"

namespace ostrel {

CSSIDStatusModel::CSSIDStatusModel(QObject* parent)
    : TaloraGUIToolkit::CStandardItemModel(parent)
{
    setHeaderTexts(this, {tr("SSID"), tr("MAC"), tr("SecurityMode"), tr("EnableStatus")});
}

void CSSIDStatusModel::setSSIDList(const std::vector<SSIDStruct>& rows)
{
    removeRows(0, rowCount());
    for (const SSIDStruct& row : rows) {
        QList<QStandardItem*> cells;
        // Keeps the order of the header texts, not of the record's members.
        for (const QString* text : {&row.strSSID, &row.strMac, &row.strSecurity, &row.strEnable})
            cells.append(new TaloraGUIToolkit::CStandardItem(*text));
        // The model takes ownership of the cells here.
        appendRow(cells);
    }
}

} // namespace ostrel
