// The reading and writing of the records of DeviceSyncJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/DeviceSyncJSONStruct.h"

PROTOCOL_DEVICE_SYNC_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
