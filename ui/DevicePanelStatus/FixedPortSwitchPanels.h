#pragma once

// The fixed-port switch panel that the others follow: upper-row electrical
// ports 1, 3, 5, 7, lower-row 2, 4, 6, 8, two more copper ports, two SFP
// cages and one extra port. Its sheet stands in FixedPortSwitchPanels.cpp.

#include "ui/DevicePanelStatus/SwitchPanel.h"

namespace ostrel {

class OSTREL_EXPORT CKt256SwitchPanel : public CSwitchPanel
{
    Q_OBJECT
public:
    explicit CKt256SwitchPanel(QWidget* parent);
};

} // namespace ostrel
