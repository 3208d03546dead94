// The reading and writing of the records of CapabilityQueryCloudP2PJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/CapabilityQueryCloudP2PJSONStruct.h"

PROTOCOL_CAPABILITY_QUERY_CLOUD_P2_P_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
