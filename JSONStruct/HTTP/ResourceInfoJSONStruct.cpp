// The reading and writing of the records of ResourceInfoJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/ResourceInfoJSONStruct.h"

PROTOCOL_RESOURCE_INFO_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
