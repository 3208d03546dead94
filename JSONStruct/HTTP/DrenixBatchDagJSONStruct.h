/*
 * Describes three families of pass-through messages: single calls, batches, and Dag calls.
 * Requests are inbound records with a root name, and replies sit in a wrapper that gives the outer
 * key. A batch request holds a list of items and its reply a list of outcomes, and both element
 * types have an id by which they can be paired. Request encodings start as "raw" while reply
 * encodings start empty, so whoever fills a reply must name the encoding as well. None of the
 * requests overrides check, so lengths, counts and encoding names are not examined here.
 */
#pragma once

// Pass-through messages that carry opaque buffers through the host: device
// SDK calls, batches of calls and Dag calls, and the credential condition.
// Buffers and encoding names are plain texts, stored and written as they
// came; "raw" is the only encoding name a record sets by itself.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

struct DrenixPassThroughReq : InboundRecord<DrenixPassThroughReq>
{
    std::string func;
    int command = 0;
    int resourceNo = 0;
    int count = 0;
    // An independent number: nothing here ties it to the size of any buffer in this record.
    int outBufferLen = 0;
    std::string condBuffer;
    // Names the form of condBuffer only; inBuffer has its own name below, so the two may be
    // encoded differently. Replacing a buffer with text in another form means changing its
    // encoding name too.
    std::string condBufferEncoding = "raw";
    std::string inBuffer;
    std::string inBufferEncoding = "raw";

    const char* getRootName() const override { return "drenixPassThroughReq"; }

    PROTOCOL_RECORD(DrenixPassThroughReq)
    {
        s.field(&Self::func, "func")
            .field(&Self::command, "command")
            .field(&Self::resourceNo, "resourceNo")
            .field(&Self::count, "count")
            .field(&Self::outBufferLen, "outBufferLen")
            .field(&Self::condBuffer, "condBuffer")
            .field(&Self::condBufferEncoding, "condBufferEncoding")
            .field(&Self::inBuffer, "inBuffer")
            .field(&Self::inBufferEncoding, "inBufferEncoding");
    }
};

struct DrenixPassThroughRsp : ReturnRecord<DrenixPassThroughRsp>
{
    std::string outBuffer;
    // Unlike in the request, there is no "raw" default: a reply filled with a buffer alone leaves
    // its encoding unnamed.
    std::string outBufferEncoding;
    std::string statusBuffer;
    std::string statusBufferEncoding;

    PROTOCOL_RECORD(DrenixPassThroughRsp)
    {
        s.field(&Self::outBuffer, "outBuffer")
            .field(&Self::outBufferEncoding, "outBufferEncoding")
            .field(&Self::statusBuffer, "statusBuffer")
            .field(&Self::statusBufferEncoding, "statusBufferEncoding");
    }
};

// Supplies the outer key "drenixPassThroughRsp" around the reply.
struct DrenixPassThroughRspData : ReturnRecord<DrenixPassThroughRspData>
{
    DrenixPassThroughRsp drenixPassThroughRsp;

    PROTOCOL_RECORD(DrenixPassThroughRspData) { s.field(&Self::drenixPassThroughRsp, "drenixPassThroughRsp"); }
};

// One item of a batch; an element of BatchPassThroughReq's list.
struct BatchSendData : InboundRecord<BatchSendData>
{
    std::string id;
    std::string inBuffer;
    // Belongs to this item alone, so the items of one batch may use different encodings.
    std::string inBufferEncoding = "raw";

    const char* getRootName() const override { return "batchSendData"; }

    PROTOCOL_RECORD(BatchSendData)
    {
        s.field(&Self::id, "id").field(&Self::inBuffer, "inBuffer").field(&Self::inBufferEncoding, "inBufferEncoding");
    }
};

struct BatchPassThroughReq : InboundRecord<BatchPassThroughReq>
{
    std::string guid;
    std::string flagGuid;
    // The three flags of this request start as false, so cancelling, asking for previous data or
    // announcing more must each be set explicitly.
    bool cancel = false;
    bool getPreviousData = false;
    int command = 0;
    bool hasNext = false;
    // One condition buffer serves the whole batch, whereas the input buffers sit in the items of
    // the list.
    std::string condBuffer;
    std::string condBufferEncoding = "raw";
    // Starts at 0; this record gives that value no special meaning, so look to the code that uses
    // the request for how it is taken.
    int maxResultNum = 0;
    std::vector<BatchSendData> batchSendDataList;

    const char* getRootName() const override { return "batchPassThroughReq"; }

    PROTOCOL_RECORD(BatchPassThroughReq)
    {
        s.field(&Self::guid, "guid")
            .field(&Self::flagGuid, "flagGuid")
            .field(&Self::cancel, "cancel")
            .field(&Self::getPreviousData, "getPreviousData")
            .field(&Self::command, "command")
            .field(&Self::hasNext, "hasNext")
            .field(&Self::condBuffer, "condBuffer")
            .field(&Self::condBufferEncoding, "condBufferEncoding")
            .field(&Self::maxResultNum, "maxResultNum")
            .field(&Self::batchSendDataList, "batchSendDataList");
    }
};

// The outcome of one batch item; "code" is an error-code text, never parsed
// here.
struct BatchReturnData : ReturnRecord<BatchReturnData>
{
    std::string id;
    // Starts as the text of the zero error code, so an item that failed must have its code set
    // explicitly or it reads as having no error.
    std::string code = "0-0";
    std::string outBuffer;
    std::string outBufferEncoding;
    std::string statusBuffer;
    std::string statusBufferEncoding;

    PROTOCOL_RECORD(BatchReturnData)
    {
        // The output and the status buffer each have their own encoding key, so a filled item may
        // need up to four texts besides id and code.
        s.field(&Self::id, "id")
            .field(&Self::code, "code")
            .field(&Self::outBuffer, "outBuffer")
            .field(&Self::outBufferEncoding, "outBufferEncoding")
            .field(&Self::statusBuffer, "statusBuffer")
            .field(&Self::statusBufferEncoding, "statusBufferEncoding");
    }
};

struct BatchPassThroughRsp : ReturnRecord<BatchPassThroughRsp>
{
    std::string guid;
    // Starts as false, so the code that builds the last reply has to set it; a filled list does
    // not imply the end.
    bool isFinish = false;
    std::vector<BatchReturnData> batchReturnDataList;

    PROTOCOL_RECORD(BatchPassThroughRsp)
    {
        s.field(&Self::guid, "guid")
            .field(&Self::isFinish, "isFinish")
            .field(&Self::batchReturnDataList, "batchReturnDataList");
    }
};

// Supplies the outer key "batchPassThroughRsp" around the reply.
struct BatchPassThroughRspData : ReturnRecord<BatchPassThroughRspData>
{
    BatchPassThroughRsp batchPassThroughRsp;

    PROTOCOL_RECORD(BatchPassThroughRspData) { s.field(&Self::batchPassThroughRsp, "batchPassThroughRsp"); }
};

// Wrapped under its own name, capital C included.
struct CredCfgCond : InboundRecord<CredCfgCond>
{
    int totalNum = 0;
    // A text despite its name, so it must not be tested as a bool; an unset one is empty.
    std::string enableCardReader;

    const char* getRootName() const override { return "CredCfgCond"; }

    PROTOCOL_RECORD(CredCfgCond)
    {
        s.field(&Self::totalNum, "totalNum").field(&Self::enableCardReader, "enableCardReader");
    }
};

// Dag buffers carry no encoding names.
struct DagPassThroughReq : InboundRecord<DagPassThroughReq>
{
    // The number travels with two buffers and no encoding names, so both sides must already agree
    // on the form of the texts.
    int command = 0;
    std::string condBuffer;
    std::string inBuffer;

    const char* getRootName() const override { return "dagPassThroughReq"; }

    PROTOCOL_RECORD(DagPassThroughReq)
    {
        s.field(&Self::command, "command").field(&Self::condBuffer, "condBuffer").field(&Self::inBuffer, "inBuffer");
    }
};

struct DagPassThroughRsp : ReturnRecord<DagPassThroughRsp>
{
    // As in the Dag request, no encoding is named, which is why this reply has two keys where the
    // other single call has four.
    std::string outBuffer;
    std::string statusBuffer;

    PROTOCOL_RECORD(DagPassThroughRsp)
    {
        s.field(&Self::outBuffer, "outBuffer").field(&Self::statusBuffer, "statusBuffer");
    }
};

// Supplies the outer key "dagPassThroughRsp" around the reply.
struct DagPassThroughRspData : ReturnRecord<DagPassThroughRspData>
{
    DagPassThroughRsp dagPassThroughRsp;

    PROTOCOL_RECORD(DagPassThroughRspData) { s.field(&Self::dagPassThroughRsp, "dagPassThroughRsp"); }
};

} // namespace protocol

// The records of this header, compiled once in DrenixBatchDagJSONStruct.cpp.
#define PROTOCOL_DRENIX_BATCH_DAG_RECORDS(X) \
    X(DrenixPassThroughReq) \
    X(DrenixPassThroughRsp) \
    X(DrenixPassThroughRspData) \
    X(BatchSendData) \
    X(BatchPassThroughReq) \
    X(BatchReturnData) \
    X(BatchPassThroughRsp) \
    X(BatchPassThroughRspData) \
    X(CredCfgCond) \
    X(DagPassThroughReq) \
    X(DagPassThroughRsp) \
    X(DagPassThroughRspData)
// Follows the twelve records because it names them; the source file expands the same list to
// instantiate them.
PROTOCOL_DRENIX_BATCH_DAG_RECORDS(PROTOCOL_EXTERN_RECORD)
