// The reading and writing of the records of DoorControlJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/DoorControlJSONStruct.h"

PROTOCOL_DOOR_CONTROL_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
