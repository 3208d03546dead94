// The reading and writing of the records of WiperJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/WiperJSONStruct.h"

PROTOCOL_WIPER_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
