/*
 * Converts a reply envelope of "code", "msg" and "data" to and from JSON text, once with cJSON in
 * ReturnData and once with RapidJSON in RJReturnData. Both write the code as "module-code" through
 * ErrorCode2Str and read it back through Str2ErrorCode, and both leave "data" to an optional body
 * object. RJRecordBody lets a record that works on cJSON trees serve as the body of the RapidJSON
 * envelope, with toCJSON and toRapid copying the tree in either direction.
 */
#include "JSONStruct/HTTP/ReturnDataJSONStruct.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <Vantel/Log.h>

#include "Protocol/JSONStruct/CJsonUtil.h"
#include "Protocol/JSONStruct/JSONField.h"
#include "Protocol/JSONStruct/LogSafeText.h"

namespace protocol {

namespace {

// One piece of an error-code text, read as `std::istream >> int` reads it in
// the classic locale; out-of-range digits give the nearest bound.
std::int32_t pieceNumber(const std::string& piece)
{
    // Skips a space and the characters from tab to carriage return, then one plus sign. A minus
    // sign needs no case, since the caller has already cut the text at hyphens.
    std::size_t i = 0;
    while (i < piece.size() && (piece[i] == ' ' || (piece[i] >= '\t' && piece[i] <= '\r')))
        ++i;
    if (i < piece.size() && piece[i] == '+')
        ++i;
    std::int64_t value = 0;
    // Stops at the first character that is not a digit, so " +12x" gives 12 and "abc" gives 0. The
    // bound is tested after every digit, so value is at most 2147483647 before the next step and
    // the multiplication cannot overflow 64 bits. "2147483648" gives 2147483647.
    for (; i < piece.size() && piece[i] >= '0' && piece[i] <= '9'; ++i) {
        value = value * 10 + (piece[i] - '0');
        if (value > INT32_MAX)
            return INT32_MAX;
    }
    return static_cast<std::int32_t>(value);
}

// Whether arrays and objects nest deeper than limit anywhere in the text
// (brackets inside strings do not count).
bool nestsDeeperThan(const std::string& text, int limit)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so the quote in \" does not end the string and
            // brackets after it still count as text.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The limit itself is allowed: with limit 2, "[[" passes and the third bracket of
            // "[[[" returns true.
            if (++depth > limit)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Builds a new tree that the caller owns, or returns null if its top node cannot be allocated. It
// recurses once per level of nesting; for values from RJReturnData::parse that depth is already
// bounded by kMaxNesting.
cJSON* toCJSON(const rapidjson::Value& v)
{
    switch (v.GetType()) {
    case rapidjson::kNullType: return cJSON_CreateNull();
    case rapidjson::kFalseType: return cJSON_CreateFalse();
    case rapidjson::kTrueType: return cJSON_CreateTrue();
    case rapidjson::kStringType: return cJSON_CreateString(v.GetString());
    case rapidjson::kNumberType:
        // cJSON stores a number as a double, so integers beyond 2^53 may be rounded:
        // 9007199254740993 becomes 9007199254740992. The unsigned test is for values above the
        // signed 64-bit range.
        if (v.IsInt64())
            return cJSON_CreateNumber(static_cast<double>(v.GetInt64()));
        if (v.IsUint64())
            return cJSON_CreateNumber(static_cast<double>(v.GetUint64()));
        return cJSON_CreateNumber(v.GetDouble());
    case rapidjson::kArrayType: {
        cJSON* array = cJSON_CreateArray();
        if (!array)
            return nullptr;
        for (const rapidjson::Value& e : v.GetArray())
            if (cJSON* item = toCJSON(e))
                cJSON_AddItemToArray(array, item);
        return array;
    }
    case rapidjson::kObjectType: {
        cJSON* object = cJSON_CreateObject();
        if (!object)
            return nullptr;
        for (const auto& m : v.GetObject()) {
            cJSON* item = toCJSON(m.value);
            // On success the object owns the item. On failure it is still owned here and must be
            // deleted, or it would leak.
            if (item && !cJSON_AddItemToObject(object, m.name.GetString(), item))
                cJSON_Delete(item);
        }
        return object;
    }
    }
    // Every RapidJSON type has a case above; this gives the function a return value on the
    // remaining path.
    return cJSON_CreateNull();
}

// Copies the tree into values that use the given allocator, so the result does not depend on the
// cJSON tree, which the caller may free afterwards.
rapidjson::Value toRapid(const cJSON* item, rapidjson::Document::AllocatorType& allocator)
{
    if (cJSON_IsFalse(item))
        return rapidjson::Value(false);
    if (cJSON_IsTrue(item))
        return rapidjson::Value(true);
    if (cJSON_IsNumber(item)) {
        const double d = item->valuedouble;
        // RapidJSON's writer refuses infinities and NaN by default, so one such number would make
        // the whole output fail.
        if (!std::isfinite(d))
            return rapidjson::Value(); // cJSON prints these as null too
        // Whole numbers become integers so that 5 is written as 5 and not as 5.0. The bounds lie
        // just inside the signed 64-bit range, which keeps the cast defined; 1e19 stays a double.
        if (d == std::floor(d) && d >= -9.2e18 && d <= 9.2e18)
            return rapidjson::Value(static_cast<std::int64_t>(d));
        return rapidjson::Value(d);
    }
    if (cJSON_IsString(item))
        return rapidjson::Value(item->valuestring ? item->valuestring : "", allocator);
    if (cJSON_IsArray(item)) {
        rapidjson::Value array(rapidjson::kArrayType);
        for (const cJSON* c = item->child; c; c = c->next) {
            rapidjson::Value e = toRapid(c, allocator);
            // PushBack moves the value and leaves e null, which is why e is a named, non-const
            // variable made anew on each pass. AddMember below treats name and value the same way.
            array.PushBack(e, allocator);
        }
        return array;
    }
    if (cJSON_IsObject(item)) {
        rapidjson::Value object(rapidjson::kObjectType);
        for (const cJSON* c = item->child; c; c = c->next) {
            rapidjson::Value name(c->string ? c->string : "", allocator);
            rapidjson::Value value = toRapid(c, allocator);
            object.AddMember(name, value, allocator);
        }
        return object;
    }
    return rapidjson::Value();
}

} // namespace

std::string ErrorCode2Str(const Vantel::Error::ErrorCode& code)
{
    return std::to_string(code.module) + "-" + std::to_string(code.code);
}

Vantel::Error::ErrorCode Str2ErrorCode(const std::string& text)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // "3-7" gives "3" with start at 0 and "7" with start at 2; start then becomes 4, past the size
    // of 3, and the loop ends. Empty pieces are dropped, so "3--7" gives the same two.
    while (start <= text.size()) {
        std::size_t hyphen = text.find('-', start);
        if (hyphen == std::string::npos)
            hyphen = text.size();
        if (hyphen > start)
            pieces.push_back(text.substr(start, hyphen - start));
        start = hyphen + 1;
    }
    Vantel::Error::ErrorCode code;
    // Exactly two pieces are required: "", "5" and "1-2-3" are logged and give a
    // default-constructed code.
    if (pieces.size() != 2) {
        VANTEL_LOG_ERROR("Invalid return code. code: [%s].", logSafeText(text).c_str());
        return code;
    }
    code.module = pieceNumber(pieces[0]);
    code.code = pieceNumber(pieces[1]);
    return code;
}

// The body may be null; Parse then skips "data" and Serialize leaves the key out.
ReturnData::ReturnData(const std::shared_ptr<IReturnData>& body)
    : data(body)
{
}

bool ReturnData::Parse(const std::string& text)
{
    if (text.empty())
        return false;
    const char* stop = nullptr;
    const CJsonPtr root = parseJson(text, &stop);
    if (!root) {
        // The error position is used only if it points into this text; otherwise the offset falls
        // back to the end.
        std::size_t at = text.size();
        if (stop && stop >= text.c_str() && stop <= text.c_str() + text.size())
            at = static_cast<std::size_t>(stop - text.c_str());
        VANTEL_LOG_ERROR("Failed to cJSON_Parse( [%s] ). Error info: [%s].", logSafeText(text).c_str(),
                         logSafeText(text, at).c_str());
        return false;
    }
    // A key that is absent leaves its member as it was, so values from an earlier call remain.
    if (const cJSON* item = json::member(root.get(), "code"))
        code = Str2ErrorCode(json::stringValue(item));
    if (const cJSON* item = json::member(root.get(), "msg"))
        msg = json::stringValue(item);
    // The item still belongs to root and is freed when this function returns, so the body must not
    // keep the pointer. The cast is there because the body's Parse takes a non-const tree.
    if (const cJSON* item = json::member(root.get(), "data"))
        if (data)
            data->Parse(const_cast<cJSON*>(item));
    return true;
}

std::string ReturnData::Serialize() const
{
    CJsonPtr object(cJSON_CreateObject());
    if (!object || !cJSON_AddStringToObject(object.get(), "code", ErrorCode2Str(code).c_str()) ||
        !cJSON_AddStringToObject(object.get(), "msg", msg.c_str()))
        return std::string();
    if (data) {
        cJSON* body = data->CJSONPtr();
        // A body that yields no tree makes the whole result empty; the envelope is not sent
        // without its "data".
        if (!body)
            return std::string();
        // Adding hands the tree over to the object; only after a failed add does it have to be
        // deleted here.
        if (!cJSON_AddItemToObject(object.get(), "data", body)) {
            cJSON_Delete(body);
            return std::string();
        }
    }
    return printJsonFormatted(object.get());
}

RJReturnData::RJReturnData(const std::shared_ptr<IRJReturnData>& body)
    : data(body)
{
}

bool RJReturnData::parse(const std::string& text)
{
    if (text.empty())
        return false;
    // The reader recurses once per level: a hostile depth would exhaust the
    // stack before it could fail.
    if (nestsDeeperThan(text, kMaxNesting)) {
        VANTEL_LOG_ERROR("Parsing JSON fails.[nesting deeper than %d levels,json=%s]", kMaxNesting,
                         logSafeText(text).c_str());
        return false;
    }
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError()) {
        VANTEL_LOG_ERROR("Parsing JSON fails.[ParseErrorCode=%d,ErrorOffset=%d,json=%s]",
                         static_cast<int>(doc.GetParseError()), static_cast<int>(doc.GetErrorOffset()),
                         logSafeText(text).c_str());
        return false;
    }
    // Valid JSON that is not an object, such as [1], counts as success and changes nothing.
    if (!doc.IsObject())
        return true;
    // Anything but a string reads as empty text. A numeric "code" of 5 therefore reaches
    // Str2ErrorCode as "", which logs an error and resets the code to its default.
    const auto text_of = [](const rapidjson::Value& v) {
        return v.IsString() ? std::string(v.GetString(), v.GetStringLength()) : std::string();
    };
    auto it = doc.FindMember("code");
    if (it != doc.MemberEnd())
        code = Str2ErrorCode(text_of(it->value));
    it = doc.FindMember("msg");
    if (it != doc.MemberEnd())
        msg = text_of(it->value);
    it = doc.FindMember("data");
    // Stricter than the other two keys: the body is called only for an object, so null or an array
    // is passed over.
    if (it != doc.MemberEnd() && it->value.IsObject() && data)
        data->parse(it->value);
    return true;
}

std::string RJReturnData::serialize() const
{
    rapidjson::Document doc(rapidjson::kObjectType);
    rapidjson::Document::AllocatorType& a = doc.GetAllocator();
    const std::string codeText = ErrorCode2Str(code);
    // Passing the allocator copies the text into the document, and passing the size keeps
    // characters after an embedded zero byte.
    rapidjson::Value codeValue(codeText.c_str(), static_cast<rapidjson::SizeType>(codeText.size()), a);
    rapidjson::Value msgValue(msg.c_str(), static_cast<rapidjson::SizeType>(msg.size()), a);
    doc.AddMember("code", codeValue, a);
    doc.AddMember("msg", msgValue, a);
    if (data) {
        // The body is built with the document's own allocator, because AddMember moves the value
        // in without copying its contents.
        rapidjson::Value body = data->toValue(a);
        doc.AddMember("data", body, a);
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // Accept returns false when the writer refuses a value, and the caller then gets an empty
    // string instead of partial JSON.
    if (!doc.Accept(writer))
        return std::string();
    return std::string(buffer.GetString(), buffer.GetSize());
}

void RJRecordBody::parse(const rapidjson::Value& value)
{
    if (!m_record)
        return;
    // The converted tree lives only until this function returns, so the record has to take what it
    // needs during Parse.
    CJsonPtr tree(toCJSON(value));
    m_record->Parse(tree.get());
}

rapidjson::Value RJRecordBody::toValue(rapidjson::Document::AllocatorType& allocator) const
{
    // Without a record, or without a tree from it, the body is an empty object, so "data" is
    // written as {} and not left out.
    if (!m_record)
        return rapidjson::Value(rapidjson::kObjectType);
    CJsonPtr tree(m_record->CJSONPtr());
    if (!tree)
        return rapidjson::Value(rapidjson::kObjectType);
    // The strings are copied into the allocator before tree is released at the end of this
    // function.
    return toRapid(tree.get(), allocator);
}

} // namespace protocol
