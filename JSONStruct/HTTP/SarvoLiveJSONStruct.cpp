// The reading and writing of the records of SarvoLiveJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/SarvoLiveJSONStruct.h"

PROTOCOL_SARVO_LIVE_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
