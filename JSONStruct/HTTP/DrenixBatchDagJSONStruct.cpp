// The reading and writing of the records of DrenixBatchDagJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/DrenixBatchDagJSONStruct.h"

PROTOCOL_DRENIX_BATCH_DAG_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
