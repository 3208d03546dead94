#include "logical/interface/ParamInterfaceManager.h"

#include <boost/thread/locks.hpp>

#include "Quellon/DeviceManagerDelegate.h"
#include "Vantel/Log.h"
#include "logical/interface/KAVROParamInterface.h"
#include "logical/interface/VEXNAParamInterface.h"

namespace ostrel {

namespace {

constexpr int kVexnaKey = 0;
constexpr int kKavroKey = 1;
constexpr int kVexnaProtocol = 0;
constexpr int kKavroProtocol = 8;

// Destroys the manager when the library is unloaded.
std::unique_ptr<CParamInterfaceManager>& instanceHolder()
{
    static std::unique_ptr<CParamInterfaceManager> holder;
    return holder;
}

} // namespace

std::atomic<CParamInterfaceManager*> CParamInterfaceManager::s_instance{nullptr};
boost::mutex CParamInterfaceManager::s_instanceMutex;

CParamInterfaceManager::CParamInterfaceManager()
{
    m_interfaceMap[kVexnaKey] = std::make_shared<VEXNAParamInterface>();
    m_interfaceMap[kKavroKey] = std::make_shared<KAVROParamInterface>();
}

CParamInterfaceManager::~CParamInterfaceManager() = default;

CParamInterfaceManager* CParamInterfaceManager::getInstance()
{
    CParamInterfaceManager* instance = s_instance.load(std::memory_order_acquire);
    if (instance)
        return instance;
    boost::unique_lock<boost::mutex> lock(s_instanceMutex);
    instance = s_instance.load(std::memory_order_relaxed);
    if (!instance) {
        std::unique_ptr<CParamInterfaceManager>& holder = instanceHolder();
        holder.reset(new CParamInterfaceManager);
        instance = holder.get();
        s_instance.store(instance, std::memory_order_release);
    }
    return instance;
}

bool CParamInterfaceManager::GetDeviceCommByDevice(std::shared_ptr<ParamInterfaceCom>& comm,
                                                   const std::string& deviceGuid)
{
    comm.reset();
    int protocol = -1;
    {
        const quellon::CDeviceManagerDelegate delegate;
        const std::shared_ptr<talora::IAbstractDevice> device = delegate.createDeviceCopy(deviceGuid);
        if (!device) {
            VANTEL_LOG_ERROR("call deviceManagerDelegate.createDeviceCopy failed.");
            return false;
        }
        protocol = device->getAccessProtocol();
    }

    int key = -1;
    if (protocol == kVexnaProtocol)
        key = kVexnaKey;
    else if (protocol == kKavroProtocol)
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
