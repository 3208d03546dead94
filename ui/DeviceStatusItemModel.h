#pragma once

#include <QString>

#include <map>

#include "TaloraGUIToolkit/ItemModels.h"

namespace ostrel {

// The dialog's page list: one row per page, the translated title as text and
// the page option under Qt::UserRole.
class CDeviceStatusItemModel : public TaloraGUIToolkit::CStandardItemModel
{
    Q_OBJECT
public:
    explicit CDeviceStatusItemModel(QObject* parent = nullptr);

    // Replaces the rows, one per entry in ascending option order.
    void setItems(const std::map<int, QString>& items);
};

} // namespace ostrel
