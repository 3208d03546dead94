// The reading and writing of the records of ResourceElementJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/ResourceElementJSONStruct.h"

PROTOCOL_RESOURCE_ELEMENT_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
