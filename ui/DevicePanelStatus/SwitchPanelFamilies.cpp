// The switch model panels of device kind 120 that the panel chooser can make.

#include "ui/DevicePanelStatus/AllOpticalSwitchPanels.h"
#include "ui/DevicePanelStatus/ChassisSwitchPanels.h"
#include "ui/DevicePanelStatus/ElectricalSwitchPanels.h"
#include "ui/DevicePanelStatus/FixedPortSwitchPanels.h"
#include "ui/DevicePanelStatus/FourSfpSwitchPanels.h"
#include "ui/DevicePanelStatus/LogoSwitchPanels.h"
#include "ui/DevicePanelStatus/MiddleSfpSwitchPanels.h"
#include "ui/DevicePanelStatus/PortOrderSwitchPanels.h"
#include "ui/DevicePanelStatus/SeparateOpticalSwitchPanels.h"
#include "ui/DevicePanelStatus/StackedSfpSwitchPanels.h"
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

    registry.add<CKt114SwitchPanel>();
    registry.add<CKt121SwitchPanel>();
    registry.add<CKt254SwitchPanel>();
    registry.add<CKt255SwitchPanel>();
    registry.add<CKt253SwitchPanel>();

    registry.add<CKt163SwitchPanel>("ostrel::CKt163SwitchPanel");
    registry.add<CKt164SwitchPanel>("ostrel::CKt164SwitchPanel");
    registry.add<CKt165SwitchPanel>("ostrel::CKt165SwitchPanel");

    registry.add<CKt166SwitchPanel>("ostrel::CKt166SwitchPanel");

    registry.add<CKt286SwitchPanel>("ostrel::CKt286SwitchPanel");
    registry.add<CKt282SwitchPanel>("ostrel::CKt282SwitchPanel");
    registry.add<CKt280SwitchPanel>("ostrel::CKt280SwitchPanel");
    registry.add<CKt257SwitchPanel>();
    registry.add<CKt281SwitchPanel>("ostrel::CKt281SwitchPanel");

    registry.add<CKt283SwitchPanel>("ostrel::CKt283SwitchPanel");
    registry.add<CKt284SwitchPanel>("ostrel::CKt284SwitchPanel");

    registry.add<CKt147SwitchPanel>();
    registry.add<CKt144SwitchPanel>();
    registry.add<CKt285SwitchPanel>("ostrel::CKt285SwitchPanel");
    registry.add<CKt149SwitchPanel>();
    registry.add<CKt258SwitchPanel>();
    registry.add<CKt146SwitchPanel>();

    registry.add<CKt173SwitchPanel>();
    registry.add<CKt174SwitchPanel>();
    registry.add<CKt175SwitchPanel>();
    registry.add<CKt260SwitchPanel>();
    registry.add<CKt177SwitchPanel>();
    registry.add<CKt178SwitchPanel>();
    registry.add<CKt179SwitchPanel>();
    registry.add<CKt180SwitchPanel>();
}

} // namespace ostrel
