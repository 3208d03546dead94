/*
 * Turns a device GUID into the implementation that can query it: the protocol code is read from a
 * temporary device copy, translated to an internal key and looked up in a map built by the
 * constructor. Devices of one protocol share a single implementation object.
 */
#include "logical/interface/ParamInterfaceManager.h"

#include "Quellon/DeviceManagerDelegate.h"
#include "Talora/IAbstractDevice.h"
#include "Vantel/Log.h"
#include "logical/interface/KAVROParamInterface.h"
#include "logical/interface/VEXNAParamInterface.h"

namespace ostrel {

namespace {

constexpr int kVexnaKey = 0;
// A map key, not a protocol code: KAVRO devices report code 8 but are stored under 1.
constexpr int kKavroKey = 1;

} // namespace

CParamInterfaceManager::CParamInterfaceManager()
{
    m_interfaceMap[kVexnaKey] = std::make_shared<VEXNAParamInterface>();
    m_interfaceMap[kKavroKey] = std::make_shared<KAVROParamInterface>();
}

CParamInterfaceManager::~CParamInterfaceManager() = default;

CParamInterfaceManager* CParamInterfaceManager::getInstance()
{
    // Built once, thread-safely; deliberately never deleted.
    static CParamInterfaceManager* const s_instance = new CParamInterfaceManager;
    return s_instance;
}

bool CParamInterfaceManager::GetDeviceCommByDevice(std::shared_ptr<ParamInterfaceCom>& comm,
                                                   const std::string& deviceGuid)
{
    // Clearing first ensures that no early return leaves the caller with an implementation from a
    // previous lookup.
    comm.reset();
    int protocol = -1;
    {
        // The inner scope releases the delegate and the device copy once the protocol code is
        // known.
        const quellon::CDeviceManagerDelegate delegate;
        const std::shared_ptr<talora::IAbstractDevice> device = delegate.createDeviceCopy(deviceGuid);
        if (!device) {
            VANTEL_LOG_ERROR("call deviceManagerDelegate.createDeviceCopy failed.");
            return false;
        }
        protocol = device->getAccessProtocol();
    }

    int key = -1;
    if (protocol == talora::AccessProtocolVEXNA)
        key = kVexnaKey;
    else if (protocol == talora::AccessProtocolKAVRO)
        key = kKavroKey;
    else
        return false;

    const auto found = m_interfaceMap.find(key);
    if (found == m_interfaceMap.end())
        return false;
    comm = found->second;
    return true;
}

} // namespace ostrel
