#include "ui/PortStatusModel.h"

#include <QSignalBlocker>

#include "ui/TextTableModel.h"

namespace ostrel {

CPortStatusModel::CPortStatusModel(QObject* parent)
    : TaloraGUIToolkit::CStandardItemModel(parent)
{
    setTextHeaders(*this, {tr("PortName"), tr("Rate"), tr("Duplex"), tr("FlowCtrl")});
}

void CPortStatusModel::setPortList(const std::vector<PortStatusInfo>& ports)
{
    // One reset for the whole table; no signal per row.
    beginResetModel();
    {
        const QSignalBlocker quiet(this);
        removeRows(0, rowCount());
        for (const PortStatusInfo& port : ports) {
            QList<QStandardItem*> cells;
            cells.reserve(4);
            for (const QString* text : {&port.strPortName, &port.strRate, &port.strDuplex, &port.strFlowCtrl})
                cells.append(new TaloraGUIToolkit::CStandardItem(*text));
            appendRow(cells);
        }
    }
    endResetModel();
}

} // namespace ostrel
