/*
 * Fills a four-column text table of ports; cells and headers pair by position alone, so both lists
 * must keep one order.
 */
#include "ui/PortStatusModel.h"

#include "ui/TextTableModel.h"

namespace ostrel {

CPortStatusModel::CPortStatusModel(QObject* parent)
    : TaloraGUIToolkit::CStandardItemModel(parent)
{
    setTextHeaders(*this, {tr("PortName"), tr("Rate"), tr("Duplex"), tr("FlowCtrl")});
}

void CPortStatusModel::setPortList(const std::vector<PortStatusInfo>& ports)
{
    // The headers stay, so an empty list shows a bare table.
    removeRows(0, rowCount());
    for (const PortStatusInfo& port : ports)
        appendTextRow<TaloraGUIToolkit::CStandardItem>(
            *this, {port.strPortName, port.strRate, port.strDuplex, port.strFlowCtrl});
}

} // namespace ostrel
