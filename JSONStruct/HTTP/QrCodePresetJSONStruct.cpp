// The reading and writing of the records of QrCodePresetJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/QrCodePresetJSONStruct.h"

PROTOCOL_QR_CODE_PRESET_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
