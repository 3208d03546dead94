#pragma once

// The device-SDK pass-through message: a function name, two numbers and a
// Base64 input buffer handed through to a device SDK, and the Base64 output
// buffer that comes back.

#include <string>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

struct SdkPassThrough : InboundRecord<SdkPassThrough>
{
    std::string func;
    int commandType = 0;
    int channelNo = 0;
    std::string inBufferBase64;

    const char* getRootName() const override { return "sdkPassThrough"; }

    PROTOCOL_RECORD(SdkPassThrough)
    {
        s.field(&Self::func, "func")
            .field(&Self::commandType, "commandType")
            .field(&Self::channelNo, "channelNo")
            .field(&Self::inBufferBase64, "inBufferBase64");
    }
};

struct SdkPassThroughResponse : ReturnRecord<SdkPassThroughResponse>
{
    std::string outBufferBase64;

    PROTOCOL_RECORD(SdkPassThroughResponse) { s.field(&Self::outBufferBase64, "outBufferBase64"); }
};

struct SdkPassThroughResponseData : ReturnRecord<SdkPassThroughResponseData>
{
    SdkPassThroughResponse sdkPassThroughResponse;

    PROTOCOL_RECORD(SdkPassThroughResponseData) { s.field(&Self::sdkPassThroughResponse, "sdkPassThroughResponse"); }
};

} // namespace protocol

// The records of this header, compiled once in SdkPassThroughJSONStruct.cpp.
#define PROTOCOL_SDK_PASS_THROUGH_RECORDS(X) \
    X(SdkPassThrough) \
    X(SdkPassThroughResponse) \
    X(SdkPassThroughResponseData)
PROTOCOL_SDK_PASS_THROUGH_RECORDS(PROTOCOL_EXTERN_RECORD)
