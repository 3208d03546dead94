// The one bridge panel that logs a failed read of its port states; its data
// stands with the other bridge panels in BridgePanels.cpp.

#include "Abilex/SwitchRecords.h"
#include "Vantel/Error.h"
#include "Vantel/Log.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui/DevicePanelStatus/BridgePanels.h"

namespace ostrel {

void CLowEnd1KMOutDoorBridgePannel::showPanelStatus()
{
    Abilex::SwitchesWorkState state{std::string()};
    if (!WorkStatusInferface::getInstance()->getSwitchesWorkState(state)) {
        const Vantel::Error::ErrorCode error = Vantel::Error::GetLastError();
        VANTEL_LOG_ERROR("call getSwitchesWorkState failed:Error code is %d-%d.", error.module, error.code);
        return;
    }
    applyPortStates(state);
    update();
}

} // namespace ostrel
