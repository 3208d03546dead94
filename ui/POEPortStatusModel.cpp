#include "ui/POEPortStatusModel.h"

#include <QSignalBlocker>

#include "ui/TextTableModel.h"

namespace ostrel {

CPOEPortStatusModel::CPOEPortStatusModel(QObject* parent)
    : TaloraGUIToolkit::CStandardItemModel(parent)
{
    setTextHeaders(*this, {tr("PortName"), tr("POESwitch"), tr("TheOutputPower(W)")});
}

void CPOEPortStatusModel::setPortList(const std::vector<POEPortStatusInfo>& ports)
{
    const QString on = tr("OpenWSYVR9KO");
    const QString off = tr("ShutDownN1AOOJOC");
    // One reset for the whole table; no signal per row.
    beginResetModel();
    {
        const QSignalBlocker quiet(this);
        removeRows(0, rowCount());
        for (const POEPortStatusInfo& port : ports) {
            QList<QStandardItem*> cells;
            cells.reserve(3);
            cells.append(new QStandardItem(port.strPortName));
            cells.append(new QStandardItem(port.bEnabled ? on : off));
            cells.append(new QStandardItem(port.strOutputPower));
            appendRow(cells);
        }
    }
    endResetModel();
}

} // namespace ostrel
