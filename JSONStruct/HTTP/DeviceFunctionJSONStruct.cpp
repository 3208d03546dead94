// The reading and writing of the records of DeviceFunctionJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/DeviceFunctionJSONStruct.h"

PROTOCOL_DEVICE_FUNCTION_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
