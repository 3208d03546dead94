#pragma once

#include <QString>

#include <vector>

#include "TaloraGUIToolkit/ItemModels.h"

namespace ostrel {

// The SSIDs of one radio band of an access point.
class CSSIDStatusModel : public TaloraGUIToolkit::CStandardItemModel
{
    Q_OBJECT
public:
    enum Column
    {
        SSIDColumn = 0,
        MacColumn,
        SecurityColumn,
        EnableColumn,
        ColumnCount
    };

    // One SSID, texts ready for display. The record holds the enable text
    // before the security text; the table shows security first.
    struct SSIDStruct
    {
        QString strSSID;
        QString strMac;
        QString strEnable;
        QString strSecurity;
    };

    explicit CSSIDStatusModel(QObject* parent = nullptr);

    // Replaces all rows, one per record in order.
    void setSSIDList(const std::vector<SSIDStruct>& rows);
};

} // namespace ostrel
