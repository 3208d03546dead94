// The reading and writing of the records of SwitchAlarmJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/SwitchAlarmJSONStruct.h"

PROTOCOL_SWITCH_ALARM_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
