// The switch model panels of device kind 120 that the panel chooser can make.

#include "ui/DevicePanelStatus/AllOpticalSwitchPanels.h"
#include "ui/DevicePanelStatus/ElectricalSwitchPanels.h"
#include "ui/DevicePanelStatus/FixedPortSwitchPanels.h"
#include "ui/DevicePanelStatus/SeparateOpticalSwitchPanels.h"
#include "ui/PanelChooser.h"

namespace ostrel {

void registerSwitchPanels(CPanelFactoryRegistry& registry)
{
    registry.add<CKt256SwitchPanel>();

    registry.add<CKt101SwitchPanel>();
    registry.add<CKt104SwitchPanel>();
    registry.add<CKt109SerialSwitchPanel>();
    registry.add<CKt112SwitchPanel>();
    registry.add<CKt119SwitchPanel>();

    registry.add<CKv171SwitchPanel>("ostrel::CKv171SwitchPanel");
    registry.add<CKv170SwitchPanel>("ostrel::CKv170SwitchPanel");
    registry.add<CKv172SwitchPanel>("ostrel::CKv172SwitchPanel");

    registry.add<CKt140SwitchPanel>();
    registry.add<CKt135SwitchPanel>();
    registry.add<CKt136SwitchPanel>();
}

} // namespace ostrel
