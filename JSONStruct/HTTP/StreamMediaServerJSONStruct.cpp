// The reading and writing of the records of StreamMediaServerJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/StreamMediaServerJSONStruct.h"

PROTOCOL_STREAM_MEDIA_SERVER_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
