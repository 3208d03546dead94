/*
 * Holds the request lines and the device record shared by the widget tests; the status line ends
 * in CRLF and the other two do not, which matters wherever whole lines are compared.
 */
#include "Widgets.h"

namespace ostrel_test {

const char* const kStatusLine = "GET /VEXNA/System/status\r\n";
const char* const kPoeCapLine = "GET /VEXNA/Transfers/Switches/portCfg/portPOEInfo/capabilities?format=json\r\n";
const char* const kPanelLine = "GET /VEXNA/Transfers/Switches/slotInfo/1/panelStatus?format=json";

std::shared_ptr<talora::IAbstractDevice> makeDevice(const std::string& guid, int category, int protocol,
                                                    const std::string& name)
{
    // The constructor takes the protocol before the category, the reverse of this function's
    // parameters.
    return std::make_shared<talora::CDevice>(guid, protocol, static_cast<talora::Device::DeviceCategory>(category),
                                             "T1", name);
}

} // namespace ostrel_test
