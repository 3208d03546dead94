#pragma once

// The fiber converter card panels (device kind 122). Their pictures and
// positions stand in FiberCardPanels.cpp.

#include "logical/OstrelExport.h"
#include "ui/DevicePanelStatus/BridgePanel.h"
#include "ui/DevicePanelStatus/FiberCardPanel.h"

namespace ostrel {

// Two electrical ports; behaves as a bridge panel with its own pictures.
class OSTREL_EXPORT CFiberNetMgCardPanelStatus : public CBridgePanel
{
    Q_OBJECT
public:
    explicit CFiberNetMgCardPanelStatus(QWidget* parent);
};

class OSTREL_EXPORT CFiberReceiveCardPanelStatus : public CFiberCardPanel
{
    Q_OBJECT
public:
    explicit CFiberReceiveCardPanelStatus(QWidget* parent);
};

// The optical port 2 stands at the left of the unit, the electrical port 1
// at the right.
class OSTREL_EXPORT CFiberSendMachinePanelStatus : public CFiberCardPanel
{
    Q_OBJECT
public:
    explicit CFiberSendMachinePanelStatus(QWidget* parent);
};

} // namespace ostrel
