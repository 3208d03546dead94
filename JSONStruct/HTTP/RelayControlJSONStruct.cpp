// The reading and writing of the records of RelayControlJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/RelayControlJSONStruct.h"

PROTOCOL_RELAY_CONTROL_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
