// The reading and writing of the records of AccessControllerStatusJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/AccessControllerStatusJSONStruct.h"

PROTOCOL_ACCESS_CONTROLLER_STATUS_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
