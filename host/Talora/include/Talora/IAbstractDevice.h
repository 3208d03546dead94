#pragma once

#include <string>

#include "Talora/DeviceCategory.h"

namespace talora {

// Access protocol codes that a device record reports.
enum AccessProtocol : int
{
    AccessProtocolVEXNA = 0,
    AccessProtocolKAVRO = 8,
};

// The host's record of one managed device. Callers hold it through
// std::shared_ptr; the device manager hands out private copies, so a record
// never changes under its holder.
class IAbstractDevice
{
public:
    virtual ~IAbstractDevice() = default;

    // The device identifier: a GUID text such as "{8-4-4-4-12}".
    virtual std::string getDeviceGuid() const = 0;
    // 0 VEXNA, 8 KAVRO; other codes are protocols this client does not query.
    virtual int getAccessProtocol() const = 0;
    virtual Device::DeviceCategory getDeviceCategory() const = 0;
    // The model designation, such as "VK-S5128P"; empty when unknown.
    virtual std::string getDeviceModel() const = 0;
    // The name the operator gave the device (UTF-8).
    virtual std::string getDeviceName() const = 0;
    virtual std::string getDeviceIP() const = 0;
    virtual int getDevicePort() const = 0;
    virtual std::string getSerialNumber() const = 0;
    virtual std::string getMacAddress() const = 0;
    // Whether the host currently reaches the device.
    virtual bool isOnline() const = 0;

    // A new, independent copy of this record.
    virtual IAbstractDevice* clone() const = 0;
};

} // namespace talora
