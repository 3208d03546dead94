/*
 * Turns a list of fiber converter slots into a text table of six columns, rebuilt in full on each
 * setSlotList call.
 */
#include "ui/PanelSlotInfoModel.h"

#include "ui/TextTableModel.h"

namespace ostrel {

CPanelSlotInfoModel::CPanelSlotInfoModel(QObject* parent)
    : TaloraGUIToolkit::CStandardItemModel(parent)
{
    setTextHeaders(*this, {tr("SlotNo"), tr("ReceivingCardIP"), tr("ReceiveCardSerialNumber"), tr("TransmitterIP"),
                           tr("TransmitterSerialNumber"), tr("SenderName")});
}

void CPanelSlotInfoModel::setSlotList(const Abilex::FiberConvertSlotList& list)
{
    // removeRows keeps the headers set by the constructor, which clear() would drop; an empty list
    // leaves the headers with no rows.
    removeRows(0, rowCount());
    for (const Abilex::FiberConvertSlot& slot : list.slotList) {
        appendTextRow<TaloraGUIToolkit::CStandardItem>(
            *this,
            {QString::number(slot.slotNo), QString::fromStdString(slot.receiverIpAddress),
             QString::fromStdString(slot.receiverSerialNumber), QString::fromStdString(slot.transmitterIpAddress),
             QString::fromStdString(slot.transmitterSerialNumber), QString::fromStdString(slot.senderName)});
    }
}

} // namespace ostrel
