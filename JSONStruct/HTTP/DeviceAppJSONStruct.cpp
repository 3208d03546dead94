// The reading and writing of the records of DeviceAppJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/DeviceAppJSONStruct.h"

PROTOCOL_DEVICE_APP_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
