/*
 * Feeds well-formed, malformed and extreme JSON to the record parser and checks what it accepts,
 * what it logs and what ends up in the record. A table of documents drives the first test, which
 * also writes each record out and reads it back. The other two pin down exact values for
 * out-of-range numbers, repeated keys and odd bytes, and the handling of very large input.
 */
#include <gtest/gtest.h>

#include <Vantel/LogCapture.h>

#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "TestRecords.h"

using namespace ostrel_test;
using Vantel::details::CLogCapture;
using Vantel::details::LogLevel;

namespace {

// One table row: name labels a failing expectation, and accepted is the result the parser must
// return for text.
struct Doc
{
    const char* name;
    std::string text;
    bool accepted;
};

std::string repeat(const std::string& s, size_t n)
{
    std::string out;
    out.reserve(s.size() * n);
    for (size_t i = 0; i < n; ++i)
        out += s;
    return out;
}

// Documents in the manner of the JSON conformance suites: what the parser
// must accept, what it must reject, and the hostile shapes in between.
std::vector<Doc> documents()
{
    // Accepted means that the text parses, not that its fields fit the record: wrong value types
    // still count as accepted. The nesting rows place the parser's limit between 500 levels, which
    // must pass, and 5000, which must not.
    return {
        {"empty object", "{}", true},
        {"empty array", "[]", true},
        {"scalar root", "42", true},
        {"string root", "\"text\"", true},
        {"null root", "null", true},
        {"white space around", " \t\r\n{\"guid\":\"a\"}\n ", true},
        {"escapes", R"({"name":"\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00"})", true},
        {"numbers", R"({"deviceCategory":-0,"online":1E0,"wifiStrength":1.5e-3,"safeMode":-2147483649})", true},
        {"huge number", R"({"deviceCategory":1e999,"wifiStrength":-1e999})", true},
        {"many digits", "{\"deviceCategory\":" + std::string(5000, '9') + "}", true},
        {"duplicate keys", R"({"guid":"first","guid":"second"})", true},
        {"wrong types everywhere", R"({"guid":1,"name":[],"online":"true","portNodeList":"x","lineList":{"a":{}}})",
         true},
        {"invalid utf-8 in string", "{\"name\":\"\xff\xfe\xc3\x28\"}", true},
        {"nul escape", R"({"name":"a\u0000b"})", true},
        {"deep but within limit", repeat("[", 500) + repeat("]", 500), true},
        {"trailing text after value", "{} trailing", true}, // the parser reads one value and stops
        {"empty text", "", false},
        {"blank text", "   ", false},
        {"lone brace", "{", false},
        {"lone bracket", "[", false},
        {"key without value", R"({"guid"})", false},
        {"colon without value", R"({"guid":})", false},
        {"single quotes", "{'guid':'a'}", false},
        {"unquoted key", "{guid:1}", false},
        {"missing comma", R"({"a":1 "b":2})", false},
        {"double comma", R"({"a":1,,"b":2})", false},
        {"array missing comma", "[1 2]", false},
        {"unterminated string", R"({"guid":"abc)", false},
        {"truncated literal", R"({"online":tru)", false},
        {"truncated escape", R"({"name":"\u12)", false},
        {"lone surrogate", R"({"name":"\ud800"})", false},
        {"truncated nested", R"({"portNodeList":[{"peerNodeList":[{"guid":"a")", false},
        {"nesting beyond limit", repeat("[", 100000) + repeat("]", 100000), false},
        {"nested objects beyond limit", repeat("{\"a\":", 5000) + "1" + repeat("}", 5000), false},
        {"bare word", "hello", false},
    };
}

} // namespace

// Every document, accepted or not, gives a record that can be written and
// read again; rejected ones give false with one Error line and leave the
// record alone.
TEST(Conformance, DocumentsAreAcceptedOrRejectedCleanly)
{
    for (const Doc& doc : documents()) {
        CLogCapture log;
        protocol::DeviceNode node;
        // A marker that shows whether a rejected document has touched the record.
        node.name = "before";
        const bool ok = protocol::TParseJSONStrWithoutRoot(node, doc.text);
        EXPECT_EQ(ok, doc.accepted) << doc.name;
        if (!ok) {
            EXPECT_EQ(node.name, "before") << doc.name;
            // Empty text is the exception: it is rejected without an Error line, whereas blank
            // text of three spaces must log one.
            const size_t expectedLines = doc.text.empty() ? 0u : 1u;
            EXPECT_EQ(log.messages(LogLevel::Error).size(), expectedLines) << doc.name;
        } else {
            EXPECT_TRUE(log.records().empty()) << doc.name;
        }
        protocol::CJsonPtr out(node.CJSONPtr());
        ASSERT_TRUE(out) << doc.name;
        protocol::DeviceNode again(out.get());
        // Compares the text of the record read back with the text of the tree it was read from, so
        // a field lost or changed on the way shows up. For rejected documents this checks the
        // record that still holds "before".
        EXPECT_EQ(written(again), protocol::printJson(out.get())) << doc.name;
    }
}

TEST(Conformance, ValuesOfHostileDocuments)
{
    protocol::DeviceNode node;
    ASSERT_TRUE(protocol::TParseJSONStrWithoutRoot(
        node, R"({"deviceCategory":1e999,"wifiStrength":-1e999,"safeMode":-2147483649,"guid":"first","GUID":"x"})"));
    // Numbers beyond the int range are clamped to its nearest end: 1e999 is too large even for a
    // double, and -2147483649 is just one below INT_MIN.
    EXPECT_EQ(node.deviceCategory, INT_MAX);
    EXPECT_EQ(node.wifiStrength, INT_MIN);
    EXPECT_EQ(node.safeMode, INT_MIN);
    // The document holds both "guid" and "GUID"; the first must win, and the later key in other
    // case must not overwrite it.
    EXPECT_EQ(node.guid, "first");

    ASSERT_TRUE(protocol::TParseJSONStrWithoutRoot(node, R"({"name":"a\u0000b"})"));
    EXPECT_EQ(node.name, "a"); // cJSON's strings end at an escaped NUL

    ASSERT_TRUE(protocol::TParseJSONStrWithoutRoot(node, "{\"name\":\"\xff\xfe\"}"));
    EXPECT_EQ(node.name, "\xff\xfe"); // bytes are kept as they came
}

TEST(Conformance, LargeListsAndBodies)
{
    // 200,000 alarms and a 10 MB string: read in one pass, no quadratic walk.
    std::string text = "{\"switchAlarmList\":[";
    // Index 0 counts as false and gets no leading comma, which keeps the array well-formed.
    for (int i = 0; i < 200000; ++i)
        text += (i ? ",{\"port\":" : "{\"port\":") + std::to_string(i) + ",\"isAlarm\":true}";
    text += "]}";
    protocol::SwitchAlarmListData list;
    ASSERT_TRUE(protocol::TParseJSONStrWithoutRoot(list, text));
    ASSERT_EQ(list.switchAlarmList.size(), 200000u);
    // The last port shows that the elements kept their order and that the end of the list was
    // read, which the size alone would not prove.
    EXPECT_EQ(list.switchAlarmList.back().port, 199999);

    protocol::VexnaPassThroughRsp rsp;
    const std::string body(10 * 1024 * 1024, 'x');
    ASSERT_TRUE(protocol::TParseJSONStrWithoutRoot(rsp, "{\"outBuffer\":\"" + body + "\"}"));
    EXPECT_EQ(rsp.outBuffer.size(), body.size());
}
