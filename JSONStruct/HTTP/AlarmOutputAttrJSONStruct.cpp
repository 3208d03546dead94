// The reading and writing of the records of AlarmOutputAttrJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/AlarmOutputAttrJSONStruct.h"

PROTOCOL_ALARM_OUTPUT_ATTR_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
