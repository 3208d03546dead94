// The reading and writing of the records of PELVOModelJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/PELVOModelJSONStruct.h"

PROTOCOL_PELVO_MODEL_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
