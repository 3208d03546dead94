// The reading and writing of the records of OnlineUserNetworkParamJSONStruct.h, compiled once.

#include "JSONStruct/HTTP/OnlineUserNetworkParamJSONStruct.h"

PROTOCOL_ONLINE_USER_NETWORK_PARAM_RECORDS(PROTOCOL_INSTANTIATE_RECORD)
