#pragma once

// All message records of the host's HTTP interface that Ostrel knows.

#include "JSONStruct/HTTP/DeviceFunctionJSONStruct.h"
#include "JSONStruct/HTTP/PassThroughJSONStruct.h"
#include "JSONStruct/HTTP/SwitchAlarmJSONStruct.h"
#include "JSONStruct/HTTP/SwitchCapabilitiesJSONStruct.h"
#include "JSONStruct/HTTP/TopologyJSONStruct.h"
