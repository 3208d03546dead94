// The reading and writing of the records of SwitchCapabilitiesJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/SwitchCapabilitiesJSONStruct.h"

PROTOCOL_SWITCH_CAPABILITIES_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
