// The reading and writing of the records of DeviceResponseJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/DeviceResponseJSONStruct.h"

PROTOCOL_DEVICE_RESPONSE_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
