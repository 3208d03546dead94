#pragma once

// All message records of the host's HTTP interface that Ostrel knows.

#include "JSONStruct/HTTP/DeviceAddJSONStruct.h"
#include "JSONStruct/HTTP/DeviceFunctionJSONStruct.h"
#include "JSONStruct/HTTP/DeviceModificationJSONStruct.h"
#include "JSONStruct/HTTP/DeviceResponseJSONStruct.h"
#include "JSONStruct/HTTP/DeviceStatusJSONStruct.h"
#include "JSONStruct/HTTP/DeviceUpgradeJSONStruct.h"
#include "JSONStruct/HTTP/DrenixBatchDagJSONStruct.h"
#include "JSONStruct/HTTP/GuardJSONStruct.h"
#include "JSONStruct/HTTP/OnlineUserNetworkParamJSONStruct.h"
#include "JSONStruct/HTTP/PassThroughJSONStruct.h"
#include "JSONStruct/HTTP/ResourceElementJSONStruct.h"
#include "JSONStruct/HTTP/ReturnDataJSONStruct.h"
#include "JSONStruct/HTTP/SdkPassThroughJSONStruct.h"
#include "JSONStruct/HTTP/SwitchAlarmJSONStruct.h"
#include "JSONStruct/HTTP/SwitchCapabilitiesJSONStruct.h"
#include "JSONStruct/HTTP/TopologyJSONStruct.h"
