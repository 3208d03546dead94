// The reading and writing of the records of DoorCardReaderQueryJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/DoorCardReaderQueryJSONStruct.h"

PROTOCOL_DOOR_CARD_READER_QUERY_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
