// The reading and writing of the records of KivoaAppJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/KivoaAppJSONStruct.h"

PROTOCOL_KIVOA_APP_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
