// The reading and writing of the records of ZoneJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/ZoneJSONStruct.h"

PROTOCOL_ZONE_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
