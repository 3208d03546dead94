#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "JSONStruct/HTTP/PassThroughJSONStruct.h"
#include "JSONStruct/HTTP/SwitchAlarmJSONStruct.h"
#include "JSONStruct/HTTP/TopologyJSONStruct.h"
#include "Vantel/Error.h"

namespace relvar {

// Error codes of the communication library, as Vantel::Error::GetLastError
// reports them after a failed call: module ErrorModule, then one of the codes.
enum : std::int32_t
{
    ErrorModule = 17,

    ErrorNoTransport = 1,     // no transport installed
    ErrorDeviceNotFound = 2,  // the transport knows no device with that GUID
    ErrorTimeout = 3,         // no reply within the request's time-out
    ErrorNotSupported = 4,    // the device does not answer this request
    ErrorDeviceOffline = 5,   // the device is known but not reachable
    ErrorTopologyMissing = 6, // no topology node for the device
};

// What carries the requests. The host installs one; every call of the
// communication library goes to the transport installed at the time of the
// call. Implementations are called from any thread, also several at once.
// On failure they return false and fill `error` with the two numbers that
// the caller's thread will read as its last error.
class ITransport
{
public:
    virtual ~ITransport() = default;

    virtual bool vexnaRequest(protocol::VexnaPassThroughRspData& reply, const protocol::VexnaPassThroughReq& request,
                              const std::string& deviceGuid, Vantel::Error::ErrorCode& error) = 0;
    virtual bool kavroRequest(protocol::KavroPassThroughRspData& reply, const protocol::KavroPassThroughReq& request,
                              const std::string& deviceGuid, Vantel::Error::ErrorCode& error) = 0;
    virtual bool getOneDeviceNode(const std::string& deviceGuid, protocol::DeviceNode& node,
                                  Vantel::Error::ErrorCode& error) = 0;
    virtual bool getPortAlarms(protocol::SwitchAlarmListData& alarms, const std::string& deviceGuid,
                               Vantel::Error::ErrorCode& error) = 0;
};

// Installs the transport (null uninstalls). Thread-safe; a call in progress
// keeps the transport it started with.
void setTransport(std::shared_ptr<ITransport> transport);
std::shared_ptr<ITransport> getTransport();

} // namespace relvar
