/*
 * Keeps a GUID-to-record map behind one mutex and exchanges records with callers by cloning, in
 * both directions. Adding and updating clone the caller's device before taking the lock, then move
 * the clone in; reading clones the stored record under the lock. A null clone is never stored, so
 * a found entry can be dereferenced.
 */
#include "Quellon/DeviceRegistry.h"

namespace quellon {

CDeviceRegistry& CDeviceRegistry::instance()
{
    // Never destroyed: device copies may still be asked for while the
    // process exits.
    static CDeviceRegistry* const registry = new CDeviceRegistry;
    return *registry;
}

bool CDeviceRegistry::addDevice(const talora::IAbstractDevice& device)
{
    const std::string guid = device.getDeviceGuid();
    if (guid.empty())
        return false;
    std::unique_ptr<talora::IAbstractDevice> copy(device.clone());
    if (!copy)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices[guid] = std::move(copy);
    return true;
}

bool CDeviceRegistry::updateDevice(const talora::IAbstractDevice& device)
{
    const std::string guid = device.getDeviceGuid();
    std::unique_ptr<talora::IAbstractDevice> copy(device.clone());
    if (!copy)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty GUID needs no check here: addDevice() refuses one, so the lookup cannot find it.
    auto it = m_devices.find(guid);
    if (it == m_devices.end())
        return false;
    it->second = std::move(copy);
    return true;
}

bool CDeviceRegistry::removeDevice(const std::string& guid)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices.erase(guid) != 0;
}

void CDeviceRegistry::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices.clear();
}

bool CDeviceRegistry::contains(const std::string& guid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices.count(guid) != 0;
}

std::size_t CDeviceRegistry::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices.size();
}

std::vector<std::string> CDeviceRegistry::deviceGuids() const
{
    // The list is a snapshot in no particular order; another thread may remove a device before the
    // caller uses its GUID.
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> guids;
    guids.reserve(m_devices.size());
    for (const auto& entry : m_devices)
        guids.push_back(entry.first);
    return guids;
}

std::shared_ptr<talora::IAbstractDevice> CDeviceRegistry::copyDevice(const std::string& guid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_devices.find(guid);
    if (it == m_devices.end())
        return {};
    // The lock must still be held here, or another thread could replace or erase the record during
    // the clone.
    return std::shared_ptr<talora::IAbstractDevice>(it->second->clone());
}

} // namespace quellon
