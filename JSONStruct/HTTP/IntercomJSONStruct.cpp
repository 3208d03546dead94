// The reading and writing of the records of IntercomJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/IntercomJSONStruct.h"

PROTOCOL_INTERCOM_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
