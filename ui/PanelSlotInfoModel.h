#pragma once

#include "Abilex/SwitchRecords.h"
#include "TaloraGUIToolkit/ItemModels.h"

namespace ostrel {

// The cards of a fiber converter chassis, one row per reported slot.
class CPanelSlotInfoModel : public TaloraGUIToolkit::CStandardItemModel
{
    Q_OBJECT
public:
    explicit CPanelSlotInfoModel(QObject* parent = nullptr);

    // Replaces all rows, in list order.
    void setSlotList(const Abilex::FiberConvertSlotList& list);
};

} // namespace ostrel
