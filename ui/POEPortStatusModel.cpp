/*
 * Shows PoE ports as three text columns, with headers set once and rows rebuilt on each call.
 */
#include "ui/POEPortStatusModel.h"

#include "ui/TextTableModel.h"

namespace ostrel {

CPOEPortStatusModel::CPOEPortStatusModel(QObject* parent)
    : TaloraGUIToolkit::CStandardItemModel(parent)
{
    setTextHeaders(*this, {tr("PortName"), tr("POESwitch"), tr("TheOutputPower(W)")});
}

void CPOEPortStatusModel::setPortList(const std::vector<POEPortStatusInfo>& ports)
{
    // Removes rows only; clear() of a QStandardItemModel would drop the headers as well.
    removeRows(0, rowCount());
    for (const POEPortStatusInfo& port : ports)
        appendTextRow<QStandardItem>(
            *this,
            {port.strPortName, port.bEnabled ? tr("OpenWSYVR9KO") : tr("ShutDownN1AOOJOC"), port.strOutputPower});
}

} // namespace ostrel
