// The reading and writing of the records of ResourceQueryJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/ResourceQueryJSONStruct.h"

PROTOCOL_RESOURCE_QUERY_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
