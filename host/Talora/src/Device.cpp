/*
 * Builds a device record by moving the by-value texts into its fields, which spares a second copy
 * of each.
 */
#include "Talora/Device.h"

#include <utility>

namespace talora {

CDevice::CDevice(std::string guid_, int accessProtocol_, Device::DeviceCategory category_, std::string model_,
                 std::string name_)
    : guid(std::move(guid_))
    , accessProtocol(accessProtocol_)
    , category(category_)
    , model(std::move(model_))
    , name(std::move(name_))
{
}

} // namespace talora
