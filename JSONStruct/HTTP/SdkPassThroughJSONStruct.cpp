// The reading and writing of the records of SdkPassThroughJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/SdkPassThroughJSONStruct.h"

PROTOCOL_SDK_PASS_THROUGH_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
