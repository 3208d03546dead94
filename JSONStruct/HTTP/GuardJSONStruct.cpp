// The reading and writing of the records of GuardJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/GuardJSONStruct.h"

PROTOCOL_GUARD_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
