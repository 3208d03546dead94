// The reading and writing of the records of CertificateJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/CertificateJSONStruct.h"

PROTOCOL_CERTIFICATE_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
