// The reading and writing of the records of TaskInfoJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/TaskInfoJSONStruct.h"

PROTOCOL_TASK_INFO_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
