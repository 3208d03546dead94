#pragma once

#include <memory>
#include <string>

#include "Talora/IAbstractDevice.h"

namespace talora {

// The plain device record: every value the abstract record reports, as
// public data. The device registry keeps one per device and hands out
// copies of it.
class CDevice : public IAbstractDevice
{
public:
    std::string guid;
    int accessProtocol = AccessProtocolVEXNA;
    Device::DeviceCategory category = Device::Switch;
    std::string model;
    std::string name;
    std::string ipAddress;
    int port = 80;
    std::string serialNumber;
    std::string macAddress;
    bool online = true;

    CDevice() = default;
    CDevice(std::string guid, int accessProtocol, Device::DeviceCategory category, std::string model, std::string name);

    std::string getDeviceGuid() const override { return guid; }
    int getAccessProtocol() const override { return accessProtocol; }
    Device::DeviceCategory getDeviceCategory() const override { return category; }
    std::string getDeviceModel() const override { return model; }
    std::string getDeviceName() const override { return name; }
    std::string getDeviceIP() const override { return ipAddress; }
    int getDevicePort() const override { return port; }
    std::string getSerialNumber() const override { return serialNumber; }
    std::string getMacAddress() const override { return macAddress; }
    bool isOnline() const override { return online; }

    CDevice* clone() const override { return new CDevice(*this); }
};

} // namespace talora
