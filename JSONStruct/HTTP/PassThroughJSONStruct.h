#pragma once

// Pass-through requests and replies of the two device protocols. The host's
// communication library carries them by reference: field order and types
// must stay as declared.

#include <string>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// A VEXNA request: request line, optional body, reply time-out.
struct VexnaPassThroughReq : InboundRecord<VexnaPassThroughReq>
{
    std::string operateType;
    std::string requestUrl;
    std::string inBuffer;
    std::string inBufferEncoding = "raw";
    std::string outBufferEncoding = "raw";
    std::string picBuffer;
    std::string jsonBuffer;
    int recvTimeOut = 15000;
    int numOfMultiPart = 0;
    bool forceEncrypt = false;
    std::string FileName;
    std::string FilePath;
    std::string contentType;

    const char* getRootName() const override { return "vexnaPassThroughReq"; }

    PROTOCOL_RECORD(VexnaPassThroughReq)
    {
        s.field(&Self::operateType, "operateType")
            .field(&Self::requestUrl, "requestUrl")
            .field(&Self::inBuffer, "inBuffer")
            .field(&Self::inBufferEncoding, "inBufferEncoding")
            .field(&Self::outBufferEncoding, "outBufferEncoding")
            .field(&Self::picBuffer, "picBuffer")
            .field(&Self::jsonBuffer, "jsonBuffer")
            .field(&Self::recvTimeOut, "recvTimeOut")
            .field(&Self::numOfMultiPart, "numOfMultiPart")
            .field(&Self::forceEncrypt, "forceEncrypt")
            .field(&Self::FileName, "FileName")
            .field(&Self::FilePath, "FilePath")
            .field(&Self::contentType, "contentType");
        s.readOrder({"requestUrl", "FileName", "FilePath", "inBuffer", "inBufferEncoding", "outBufferEncoding",
                     "picBuffer", "jsonBuffer", "recvTimeOut", "numOfMultiPart", "forceEncrypt", "operateType",
                     "contentType"});
        s.writeOrder({"requestUrl", "FileName", "FilePath", "inBuffer", "picBuffer", "jsonBuffer", "inBufferEncoding",
                      "outBufferEncoding", "recvTimeOut", "numOfMultiPart", "forceEncrypt", "operateType",
                      "contentType"});
    }
};

// The reply body of a VEXNA request, XML or JSON as the device sent it.
struct VexnaPassThroughRsp : ReturnRecord<VexnaPassThroughRsp>
{
    std::string outBuffer;
    std::string statusBuffer;

    PROTOCOL_RECORD(VexnaPassThroughRsp)
    {
        s.field(&Self::outBuffer, "outBuffer").field(&Self::statusBuffer, "statusBuffer");
    }
};

struct VexnaPassThroughRspData : ReturnRecord<VexnaPassThroughRspData>
{
    VexnaPassThroughRsp vexnaPassThroughRsp;

    PROTOCOL_RECORD(VexnaPassThroughRspData) { s.field(&Self::vexnaPassThroughRsp, "vexnaPassThroughRsp"); }
};

// A KAVRO request: resource (domain), operation identifier and method, with
// an optional JSON body.
struct KavroPassThroughReq : InboundRecord<KavroPassThroughReq>
{
    std::string requestUrl;
    std::string inBuffer;
    int recvTimeOut = 5000;
    std::string operType;
    std::string childID = "global";
    std::string localIndex = "0";
    std::string resType = "global";
    std::string domain;
    std::string identifier;
    // Read by the host only; never part of the JSON form.
    std::string passThroughKind = "dcmPassThrough";
    std::string passThroughExtra;

    const char* getRootName() const override { return "kavroPassThroughReq"; }

    PROTOCOL_RECORD(KavroPassThroughReq)
    {
        s.field(&Self::requestUrl, "requestUrl")
            .field(&Self::inBuffer, "inBuffer")
            .field(&Self::recvTimeOut, "recvTimeOut")
            .field(&Self::operType, "operType")
            .field(&Self::childID, "childID")
            .field(&Self::localIndex, "localIndex")
            .field(&Self::resType, "resType")
            .field(&Self::domain, "domain")
            .field(&Self::identifier, "identifier");
    }
};

struct KavroPassThroughRsp : ReturnRecord<KavroPassThroughRsp>
{
    std::string outBuffer;

    PROTOCOL_RECORD(KavroPassThroughRsp) { s.field(&Self::outBuffer, "outBuffer"); }
};

struct KavroPassThroughRspData : ReturnRecord<KavroPassThroughRspData>
{
    KavroPassThroughRsp kavroPassThroughRsp;

    PROTOCOL_RECORD(KavroPassThroughRspData) { s.field(&Self::kavroPassThroughRsp, "kavroPassThroughRsp"); }
};

} // namespace protocol

// The records of this header, compiled once in PassThroughJSONStruct.cpp.
#define PROTOCOL_PASS_THROUGH_RECORDS(X) \
    X(VexnaPassThroughReq) \
    X(VexnaPassThroughRsp) \
    X(VexnaPassThroughRspData) \
    X(KavroPassThroughReq) \
    X(KavroPassThroughRsp) \
    X(KavroPassThroughRspData)
PROTOCOL_PASS_THROUGH_RECORDS(PROTOCOL_EXTERN_RECORD)
