// The reading and writing of the records of PassThroughJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/PassThroughJSONStruct.h"

PROTOCOL_PASS_THROUGH_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
