#pragma once

// The reply envelope of the host's HTTP interface: "code" (the error code in
// its text form), "msg" and "data" (the reply body). The caller creates the
// body record, hands the envelope a shared pointer to it, reads the reply
// text and then uses the record; to answer it fills the record, code and msg
// and writes the envelope. Two envelopes: ReturnData on cJSON with a
// catalogue record as body, RJReturnData on RapidJSON with an IRJReturnData
// body (RJRecordBody carries a catalogue record there).
//
// Neither envelope locks: one thread uses an envelope at a time.

#include <memory>
#include <string>

#include <rapidjson/document.h>

#include <Vantel/Error.h>

#include "Protocol/JSONStruct/IJSONStruct.h"

namespace protocol {

// The error code's text: the first number, a hyphen and the second number,
// each a signed decimal integer ("0-0" for the zero code).
std::string ErrorCode2Str(const Vantel::Error::ErrorCode& code);

// Reads the text written by ErrorCode2Str. The text is cut at its hyphens
// (empty pieces dropped); exactly two pieces give the two numbers, each read
// as an int is extracted from a stream (blanks skipped, an optional plus
// sign, digits up to the first other character, 0 for a piece that starts
// with no digit; digits beyond the 32-bit range give its nearest bound).
// Any other count of pieces logs the text at Error level and gives 0-0.
Vantel::Error::ErrorCode Str2ErrorCode(const std::string& text);

// The envelope on cJSON. A plain class: no present-key set, no filter.
class ReturnData
{
public:
    explicit ReturnData(const std::shared_ptr<IReturnData>& data);

    // Reads a reply text. Empty text: false, nothing logged. A text that is
    // no JSON: false, logged at Error level in its log-safe form, nothing
    // changed. Otherwise "code", "msg" and "data" (any JSON type, into the
    // body record when one is set) are looked up without regard to case,
    // absent ones leave their members alone, and the result is true. What
    // follows the first JSON value is ignored, and the text ends at its first
    // NUL byte.
    bool Parse(const std::string& text);

    // The envelope as formatted JSON text: "code", "msg" and, with a body
    // record, "data". Empty when it cannot be built.
    std::string Serialize() const;

    Vantel::Error::ErrorCode code;
    std::string msg;
    std::shared_ptr<IReturnData> data;
};

// A reply body that reads itself from a RapidJSON value and builds itself
// as one.
class IRJReturnData
{
public:
    virtual void parse(const rapidjson::Value& value) = 0;
    virtual rapidjson::Value toValue(rapidjson::Document::AllocatorType& allocator) const = 0;
    virtual ~IRJReturnData() = default;
};

// The envelope on RapidJSON (default parse flags, default writer).
class RJReturnData
{
public:
    explicit RJReturnData(const std::shared_ptr<IRJReturnData>& data);

    // Like ReturnData::Parse, with three differences: the text must hold
    // exactly one JSON value (white space around it aside); members are found
    // by exact, case-sensitive name; "data" reaches the body only when it is
    // an object. Texts nested deeper than kMaxNesting levels are refused as
    // no JSON.
    bool parse(const std::string& text);

    // The envelope as compact JSON text.
    std::string serialize() const;

    // The deepest nesting of arrays and objects that parse accepts.
    static constexpr int kMaxNesting = 1000;

    Vantel::Error::ErrorCode code;
    std::string msg;
    std::shared_ptr<IRJReturnData> data;
};

// Carries a catalogue record as the body of RJReturnData: the RapidJSON
// value is read through the record's own Parse and built from its own
// CJSONPtr, so the record reads and writes as it does in ReturnData.
// Integral numbers are written as integers, others as doubles.
class RJRecordBody : public IRJReturnData
{
public:
    explicit RJRecordBody(const std::shared_ptr<IReturnData>& record)
        : m_record(record)
    {
    }

    void parse(const rapidjson::Value& value) override;
    rapidjson::Value toValue(rapidjson::Document::AllocatorType& allocator) const override;

    const std::shared_ptr<IReturnData>& record() const { return m_record; }

private:
    std::shared_ptr<IReturnData> m_record;
};

} // namespace protocol
