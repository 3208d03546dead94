#pragma once

#include <memory>
#include <string>

#include "Talora/IAbstractDevice.h"

namespace quellon {

// Light handle on the host's device manager; cheap to build on the stack for
// one call. Safe to use from any thread.
class CDeviceManagerDelegate
{
public:
    CDeviceManagerDelegate() = default;

    // A fresh private copy of the host's record of the device on every call,
    // or an empty pointer when the host has no such device.
    std::shared_ptr<talora::IAbstractDevice> createDeviceCopy(const std::string& guid) const;
};

} // namespace quellon
