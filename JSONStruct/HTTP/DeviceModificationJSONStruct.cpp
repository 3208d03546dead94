// The reading and writing of the records of DeviceModificationJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/DeviceModificationJSONStruct.h"

PROTOCOL_DEVICE_MODIFICATION_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
