// The reading and writing of the records of MekraFeedbackJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/MekraFeedbackJSONStruct.h"

PROTOCOL_MEKRA_FEEDBACK_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
