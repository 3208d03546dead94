#pragma once

// The fiber converter card panels (device kind 122). Each class derives from
// CPanelStatusBase alone, adds no member and overrides the base's
// operations, in the base's order; the management card behaves as a bridge
// (BridgePanel.h), the receiving card and the sending unit as the cards of
// FiberCardPanel.h. Their models stand in FiberCardPanels.cpp.

#include "logical/OstrelExport.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"

namespace ostrel {

// Two electrical ports; behaves as a bridge panel with its own pictures.
class OSTREL_EXPORT CFiberNetMgCardPanelStatus : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CFiberNetMgCardPanelStatus(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

class OSTREL_EXPORT CFiberReceiveCardPanelStatus : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CFiberReceiveCardPanelStatus(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

// The optical port 2 stands at the left of the unit, the electrical port 1
// at the right.
class OSTREL_EXPORT CFiberSendMachinePanelStatus : public CPanelStatusBase
{
    Q_OBJECT
public:
    explicit CFiberSendMachinePanelStatus(QWidget* parent);

    void showPanelStatus() override;
    void setPortAlarmState(unsigned int port, bool alarm, bool flag) override;

protected:
    void initPaintInfo() override;
    void initPictureInfo() override;
};

} // namespace ostrel
