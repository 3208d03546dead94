// The reading and writing of the records of PartitionJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/PartitionJSONStruct.h"

PROTOCOL_PARTITION_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
