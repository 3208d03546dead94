/*
 * Forwards each static request call to the transport installed at that moment and turns a failure
 * into the calling thread's last error. The public calls wrap their transport method in a lambda
 * and pass it to carry(). That helper fetches the transport, runs the lambda and handles errors in
 * one place.
 */
#include "Relvar/PassThroughComm.h"

#include "Relvar/Transport.h"
#include "Vantel/Error.h"

namespace relvar {

namespace {

// Runs one transport call; on failure sets the calling thread's last error.
// A transport that fails without naming an error still leaves a non-zero code.
template <class Call>
bool carry(Call&& call)
{
    // This shared pointer keeps the transport alive until the call ends, even if another thread
    // installs a different one meanwhile.
    std::shared_ptr<ITransport> transport = getTransport();
    if (!transport) {
        Vantel::Error::SetLastError(ErrorModule, ErrorNoTransport);
        return false;
    }
    Vantel::Error::ErrorCode error;
    // Success leaves the last error untouched, so it means something only after a false return.
    if (call(*transport, error))
        return true;
    if (error.module == 0 && error.code == 0)
        error = Vantel::Error::ErrorCode{ErrorModule, ErrorNotSupported};
    Vantel::Error::SetLastError(error);
    return false;
}

} // namespace

bool CVEXNAPassThroughComm::request(protocol::VexnaPassThroughRspData& reply,
                                    const protocol::VexnaPassThroughReq& request, const std::string& deviceGuid)
{
    // Capturing by reference works because carry() runs the lambda before it returns.
    return carry(
        [&](ITransport& t, Vantel::Error::ErrorCode& e) { return t.vexnaRequest(reply, request, deviceGuid, e); });
}

bool CKAVROPassThroughComm::request(protocol::KavroPassThroughRspData& reply,
                                    const protocol::KavroPassThroughReq& request, const std::string& deviceGuid)
{
    return carry(
        [&](ITransport& t, Vantel::Error::ErrorCode& e) { return t.kavroRequest(reply, request, deviceGuid, e); });
}

bool CTopologyConfigComm::getOneDeviceNode(std::string deviceGuid, protocol::DeviceNode& node)
{
    return carry([&](ITransport& t, Vantel::Error::ErrorCode& e) { return t.getOneDeviceNode(deviceGuid, node, e); });
}

bool CTopoAlarmComm::request(protocol::SwitchAlarmListData& alarms, const std::string& deviceGuid)
{
    return carry([&](ITransport& t, Vantel::Error::ErrorCode& e) { return t.getPortAlarms(alarms, deviceGuid, e); });
}

} // namespace relvar
