/*
 * Turns a map of options and titles into a flat, read-only list.
 */
#include "ui/DeviceStatusItemModel.h"

namespace ostrel {

CDeviceStatusItemModel::CDeviceStatusItemModel(QObject* parent)
    : TaloraGUIToolkit::CStandardItemModel(parent)
{
}

void CDeviceStatusItemModel::setItems(const std::map<int, QString>& items)
{
    removeRows(0, rowCount());
    for (const auto& entry : items) {
        auto* item = new TaloraGUIToolkit::CStandardItem(entry.second);
        // Row numbers need not match options: keys 1 and 3 land in rows 0 and 1.
        item->setData(entry.first, Qt::UserRole);
        item->setEditable(false);
        appendRow(item);
    }
}

} // namespace ostrel
