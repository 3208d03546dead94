// The reading and writing of the records of DeviceStatusJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/DeviceStatusJSONStruct.h"

PROTOCOL_DEVICE_STATUS_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
