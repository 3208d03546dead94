#pragma once

// Owns the two query implementations and picks the one that serves a device,
// from the access protocol code of a fresh copy of the host's device record:
// 0 VEXNA, 8 KAVRO, any other code none. Created on first use; nothing about
// a device is kept between calls.

#include <map>
#include <memory>
#include <string>

#include "Vantel/Noncopyable.h"
#include "logical/interface/ParamInterfaceCom.h"

namespace ostrel {

class CParamInterfaceManager : private Vantel::CNoncopyable
{
public:
    // The process-wide manager, built on the first call and never destroyed,
    // so that calls from static destructors, atexit handlers or pool tasks
    // that outlive the library's statics still find it.
    static CParamInterfaceManager* getInstance();

    // Sets comm to the implementation that serves the device and returns
    // true; leaves comm empty and returns false when the host has no record
    // of the device (logged) or its protocol code selects no implementation.
    bool GetDeviceCommByDevice(std::shared_ptr<ParamInterfaceCom>& comm, const std::string& deviceGuid);

private:
    CParamInterfaceManager();
    ~CParamInterfaceManager();

    // Key 0 the VEXNA implementation, key 1 the KAVRO implementation. Filled
    // in the constructor and never changed, so it is read without a lock.
    std::map<int, std::shared_ptr<ParamInterfaceCom>> m_interfaceMap;
};

} // namespace ostrel
