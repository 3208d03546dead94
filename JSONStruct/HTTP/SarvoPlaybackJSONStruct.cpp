// The reading and writing of the records of SarvoPlaybackJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/SarvoPlaybackJSONStruct.h"

PROTOCOL_SARVO_PLAYBACK_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
