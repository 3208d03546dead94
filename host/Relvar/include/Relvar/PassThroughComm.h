#pragma once

#include <string>

#include "JSONStruct/HTTP/PassThroughJSONStruct.h"
#include "JSONStruct/HTTP/SwitchAlarmJSONStruct.h"
#include "JSONStruct/HTTP/TopologyJSONStruct.h"

// The communication library's request calls. All are static and may be
// called from any thread. Each returns true when the installed transport
// carried the request and filled the record; on false it has set the calling
// thread's last error (Vantel::Error::GetLastError), module relvar::ErrorModule.

namespace relvar {

class CVEXNAPassThroughComm
{
public:
    static bool request(protocol::VexnaPassThroughRspData& reply, const protocol::VexnaPassThroughReq& request,
                        const std::string& deviceGuid);
};

class CKAVROPassThroughComm
{
public:
    static bool request(protocol::KavroPassThroughRspData& reply, const protocol::KavroPassThroughReq& request,
                        const std::string& deviceGuid);
};

class CTopologyConfigComm
{
public:
    static bool getOneDeviceNode(std::string deviceGuid, protocol::DeviceNode& node);
};

class CTopoAlarmComm
{
public:
    // The unconfirmed port alarms of a switch.
    static bool request(protocol::SwitchAlarmListData& alarms, const std::string& deviceGuid);
};

} // namespace relvar
