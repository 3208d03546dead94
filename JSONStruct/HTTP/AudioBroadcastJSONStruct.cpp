// The reading and writing of the records of AudioBroadcastJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/AudioBroadcastJSONStruct.h"

PROTOCOL_AUDIO_BROADCAST_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
