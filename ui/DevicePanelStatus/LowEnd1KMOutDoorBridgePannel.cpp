// The one bridge panel that logs a failed read of its port states; its model
// and its other overrides stand with the other bridge panels in
// BridgePanels.cpp.

#include "Vantel/Error.h"
#include "Vantel/Log.h"
#include "ui/DevicePanelStatus/BridgePanel.h"
#include "ui/DevicePanelStatus/BridgePanels.h"

namespace ostrel {

void CLowEnd1KMOutDoorBridgePannel::showPanelStatus()
{
    if (bridge::showPortStates(OSTREL_MODEL_PANEL_PARTS))
        return;
    const Vantel::Error::ErrorCode error = Vantel::Error::GetLastError();
    VANTEL_LOG_ERROR("call getSwitchesWorkState failed:Error code is %d-%d.", error.module, error.code);
}

} // namespace ostrel
