#pragma once

// Stream media servers: adding one, the results per server, their
// descriptions, the list of servers a request applies to, and new values
// for a server. No record bounds the port.

#include <string>
#include <vector>

#include "JSONStruct/HTTP/ModificationCheckJSONStruct.h"
#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

struct SmsAddInfo : InboundRecord<SmsAddInfo>
{
    std::string alias;
    std::vector<std::string> ipList;
    int port = 0;

    const char* getRootName() const override { return "smsAddInfo"; }

    PROTOCOL_RECORD(SmsAddInfo)
    {
        s.field(&Self::alias, "alias").field(&Self::ipList, "ipList").field(&Self::port, "port");
    }
};

struct SmsResult : ReturnRecord<SmsResult>
{
    std::string alias;
    std::string guid;
    std::string code;

    PROTOCOL_RECORD(SmsResult) { s.field(&Self::alias, "alias").field(&Self::guid, "guid").field(&Self::code, "code"); }
};

struct SmsResultListData : ReturnRecord<SmsResultListData>
{
    std::vector<SmsResult> smsResultList;

    PROTOCOL_RECORD(SmsResultListData) { s.field(&Self::smsResultList, "smsResultList"); }
};

struct SmsResponse : ReturnRecord<SmsResponse>
{
    std::string guid;
    std::string alias;
    std::string ip;
    int port = 0;

    PROTOCOL_RECORD(SmsResponse)
    {
        s.field(&Self::guid, "guid").field(&Self::alias, "alias").field(&Self::ip, "ip").field(&Self::port, "port");
    }
};

struct SmsResponseListData : ReturnRecord<SmsResponseListData>
{
    std::vector<SmsResponse> smsResponseList;

    PROTOCOL_RECORD(SmsResponseListData) { s.field(&Self::smsResponseList, "smsResponseList"); }
};

struct SmsResponseData : ReturnRecord<SmsResponseData>
{
    SmsResponse smsResponse;

    PROTOCOL_RECORD(SmsResponseData) { s.field(&Self::smsResponse, "smsResponse"); }
};

// At least one GUID; the GUIDs themselves are not examined.
struct SmsGuidList : InboundRecord<SmsGuidList>
{
    std::vector<std::string> guidList;

    const char* getRootName() const override { return "smsGuidList"; }
    bool check(std::string& error) override { return checkRules(error, *this, {notEmpty("guidList", guidList)}); }

    PROTOCOL_RECORD(SmsGuidList) { s.field(&Self::guidList, "guidList"); }
};

// Something was read; an alias that was read is 1 to 32 bytes, an address
// that was read 1 to 64 bytes (local code page, no line feed).
struct SmsModificationReq : InboundRecord<SmsModificationReq>
{
    std::string alias;
    std::string ip;
    int port = 0;

    const char* getRootName() const override { return "smsModificationReq"; }
    bool check(std::string& error) override
    {
        return checkRules(
            error, *this,
            {anyFieldRead(), formatIfRead("alias", alias, "^.{1,32}$"), formatIfRead("ip", ip, "^.{1,64}$")});
    }

    PROTOCOL_RECORD(SmsModificationReq)
    {
        s.field(&Self::alias, "alias").field(&Self::ip, "ip").field(&Self::port, "port");
    }
};

} // namespace protocol

// The records of this header, compiled once in StreamMediaServerJSONStruct.cpp.
#define PROTOCOL_STREAM_MEDIA_SERVER_RECORDS(X) \
    X(SmsAddInfo) \
    X(SmsResult) \
    X(SmsResultListData) \
    X(SmsResponse) \
    X(SmsResponseListData) \
    X(SmsResponseData) \
    X(SmsGuidList) \
    X(SmsModificationReq)
PROTOCOL_STREAM_MEDIA_SERVER_RECORDS(PROTOCOL_EXTERN_RECORD)
