// The reading and writing of the records of CapabilitiesJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/CapabilitiesJSONStruct.h"

PROTOCOL_CAPABILITIES_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
