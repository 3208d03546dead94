// The switch model panels of device kind 120 that the panel chooser can make.

#include "ui/DevicePanelStatus/AllOpticalSwitchPanels.h"
#include "ui/DevicePanelStatus/ChassisSwitchPanels.h"
#include "ui/DevicePanelStatus/CombinationSwitchPanels.h"
#include "ui/DevicePanelStatus/ElectricalSwitchPanels.h"
#include "ui/DevicePanelStatus/FixedPortSwitchPanels.h"
#include "ui/DevicePanelStatus/FourSfpSwitchPanels.h"
#include "ui/DevicePanelStatus/LogoSwitchPanels.h"
#include "ui/DevicePanelStatus/MiddleSfpSwitchPanels.h"
#include "ui/DevicePanelStatus/MixedSwitchPanels.h"
#include "ui/DevicePanelStatus/PortOrderSwitchPanels.h"
#include "ui/DevicePanelStatus/SeparateOpticalSwitchPanels.h"
#include "ui/DevicePanelStatus/StackedSfpSwitchPanels.h"
#include "ui/PanelChooser.h"

namespace ostrel {

// Enters 54 switch panel classes into the registry it is given, one macro call per class, with no
// condition and no branch. The registry belongs to the caller and is changed in place; no panel
// status is read or drawn here. A class has to be declared by one of the included headers before
// it can be listed, so a new model needs its header as well as its line. Nothing is returned, so a
// caller learns of no failure from this function itself.
void registerSwitchPanels(CPanelFactoryRegistry& registry)
{
    // The class is written with its namespace although the code is already inside it. A macro
    // receives the spelling of its argument and not just the type, so a new line should keep this
    // form.
    OSTREL_ADD_PANEL(registry, ostrel::CKt256SwitchPanel);

    OSTREL_ADD_PANEL(registry, ostrel::CKt101SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt104SwitchPanel);
    // Serial is part of the class name here, and of 111, 117 and 124 further down; the number
    // alone does not give the name.
    OSTREL_ADD_PANEL(registry, ostrel::CKt109SerialSwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt112SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt119SwitchPanel);

    // These three start with CKv, while 169 and 173, the numbers on either side, start with CKt.
    OSTREL_ADD_PANEL(registry, ostrel::CKv171SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKv170SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKv172SwitchPanel);

    OSTREL_ADD_PANEL(registry, ostrel::CKt140SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt135SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt136SwitchPanel);

    OSTREL_ADD_PANEL(registry, ostrel::CKt114SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt121SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt254SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt255SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt253SwitchPanel);

    OSTREL_ADD_PANEL(registry, ostrel::CKt163SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt164SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt165SwitchPanel);

    OSTREL_ADD_PANEL(registry, ostrel::CKt166SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt167SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt168SwitchPanel);

    OSTREL_ADD_PANEL(registry, ostrel::CKt111SerialSwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt117SerialSwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt124SerialSwitchPanel);

    OSTREL_ADD_PANEL(registry, ostrel::CKt143SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt138SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt137SwitchPanel);

    OSTREL_ADD_PANEL(registry, ostrel::CKt139SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt169SwitchPanel);

    OSTREL_ADD_PANEL(registry, ostrel::CKt145SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt259SwitchPanel);

    // The numbers do not rise steadily, here or across the list, so look through all the lines
    // before adding one to avoid entering a class twice.
    OSTREL_ADD_PANEL(registry, ostrel::CKt286SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt282SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt280SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt257SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt281SwitchPanel);

    OSTREL_ADD_PANEL(registry, ostrel::CKt283SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt284SwitchPanel);

    OSTREL_ADD_PANEL(registry, ostrel::CKt147SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt144SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt285SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt149SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt258SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt146SwitchPanel);

    OSTREL_ADD_PANEL(registry, ostrel::CKt173SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt174SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt175SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt260SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt177SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt178SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt179SwitchPanel);
    OSTREL_ADD_PANEL(registry, ostrel::CKt180SwitchPanel);
}

} // namespace ostrel
