#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "Talora/Device.h"

namespace quellon {

// The host's table of managed devices, keyed by device GUID. Process-wide and
// safe to use from several threads at once; it keeps its own copies of the
// records, so a caller's later changes to a record it added do not leak in.
class CDeviceRegistry
{
public:
    static CDeviceRegistry& instance();

    // Adds the device, or replaces the record already filed under its GUID.
    // A record with an empty GUID is refused (false).
    bool addDevice(const talora::IAbstractDevice& device);
    // Replaces an existing record; false when no record has that GUID.
    bool updateDevice(const talora::IAbstractDevice& device);
    // False when no record has that GUID.
    bool removeDevice(const std::string& guid);
    void clear();

    bool contains(const std::string& guid) const;
    std::size_t size() const;
    std::vector<std::string> deviceGuids() const;

    // A new private copy of the record, or empty when there is none.
    std::shared_ptr<talora::IAbstractDevice> copyDevice(const std::string& guid) const;

    CDeviceRegistry(const CDeviceRegistry&) = delete;
    CDeviceRegistry& operator=(const CDeviceRegistry&) = delete;

private:
    CDeviceRegistry() = default;

    mutable std::mutex m_mutex;
    std::unordered_map<std::string, std::unique_ptr<talora::IAbstractDevice>> m_devices;
};

} // namespace quellon
