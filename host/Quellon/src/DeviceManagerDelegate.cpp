/*
 * Forwards each copy request to the process-wide registry, so the delegate holds no state.
 */
#include "Quellon/DeviceManagerDelegate.h"

#include "Quellon/DeviceRegistry.h"

namespace quellon {

std::shared_ptr<talora::IAbstractDevice> CDeviceManagerDelegate::createDeviceCopy(const std::string& guid) const
{
    return CDeviceRegistry::instance().copyDevice(guid);
}

} // namespace quellon
