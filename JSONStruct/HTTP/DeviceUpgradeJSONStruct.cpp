// The reading and writing of the records of DeviceUpgradeJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/DeviceUpgradeJSONStruct.h"

PROTOCOL_DEVICE_UPGRADE_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
