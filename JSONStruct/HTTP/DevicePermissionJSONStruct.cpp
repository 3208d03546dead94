// The reading and writing of the records of DevicePermissionJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/DevicePermissionJSONStruct.h"

PROTOCOL_DEVICE_PERMISSION_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
