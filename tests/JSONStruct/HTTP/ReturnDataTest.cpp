// The reply envelope on cJSON and on RapidJSON, the error-code text, the
// log-safe form of reply texts, and the SDK pass-through records.

#include <gtest/gtest.h>

#include <climits>

#include <Vantel/LogCapture.h>

#include "CatalogueTestUtil.h"
#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"
#include "Protocol/JSONStruct/LogSafeText.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"

using namespace cattest;
using Vantel::details::CLogCapture;
using Vantel::Error::ErrorCode;

namespace {

// Builds an expected value for whole-value comparisons: a is the number before the hyphen and b
// the one after it, so code(7, 12) stands for "7-12".
ErrorCode code(int a, int b)
{
    ErrorCode c;
    c.module = a;
    c.code = b;
    return c;
}

// The two entries set different fields on purpose, so a serialised list also shows what unset
// fields hold: the first keeps an empty code, the second an empty alias and guid and a
// deviceCategory of -1.
std::shared_ptr<protocol::DeviceResultListData> twoResults()
{
    auto list = std::make_shared<protocol::DeviceResultListData>();
    list->deviceResultList.resize(2);
    list->deviceResultList[0].alias = "front door";
    list->deviceResultList[0].guid = "{G-1}";
    list->deviceResultList[0].deviceCategory = 3;
    list->deviceResultList[1].code = "7-12";
    return list;
}

} // namespace

// The text is split at hyphens, empty pieces are dropped and exactly two must remain: "12--34"
// leaves 12 and 34, while "1-2-3" leaves three and is refused. Each piece is read as a leading
// number, so blanks and a plus sign before it and letters after it do no harm, and a number too
// large for int becomes INT_MAX.
TEST(ErrorCodeText, PiecesBetweenHyphens)
{
    struct Case
    {
        const char* text;
        int first;
        int second;
        bool logged;
    };
    const Case cases[] = {
        {"12-34", 12, 34, false},
        {"12--34", 12, 34, false},
        {"-12-34", 12, 34, false},
        {"12-34-", 12, 34, false},
        {" 7-8", 7, 8, false},
        {"+5-\t6", 5, 6, false},
        {"12ab-3 x", 12, 3, false},
        {"ab-cd", 0, 0, false}, // two pieces without digits: 0-0, no log
        {"99999999999-1", INT_MAX, 1, false},
        {"1-99999999999999999999999", 1, INT_MAX, false},
        {"12", 0, 0, true},
        {"1-2-3", 0, 0, true},
        {"", 0, 0, true},
        {"-", 0, 0, true},
        {"--", 0, 0, true},
    };
    for (const Case& c : cases) {
        // Constructed inside the loop so that a message logged for one case is not counted against
        // the next.
        CLogCapture log;
        EXPECT_EQ(protocol::Str2ErrorCode(c.text), code(c.first, c.second)) << c.text;
        // A refused text and "ab-cd" both come back as 0-0; only the log entry tells them apart.
        if (c.logged)
            EXPECT_EQ(log.messages(Vantel::details::LogLevel::Error),
                      std::vector<std::string>{std::string("Invalid return code. code: [") + c.text + "]."})
                << c.text;
        else
            EXPECT_TRUE(log.messages().empty()) << c.text;
    }
}

TEST(ErrorCodeText, WrittenAsTwoSignedNumbers)
{
    EXPECT_EQ(protocol::ErrorCode2Str(ErrorCode()), "0-0");
    EXPECT_EQ(protocol::ErrorCode2Str(code(17, 400)), "17-400");
    // A first number with its top bit set gets a minus sign, which reads back as a hyphen.
    EXPECT_EQ(protocol::ErrorCode2Str(code(-1, 5)), "-1-5");
    // The round trip loses the sign: "-1-5" splits into an empty piece, 1 and 5, and the empty one
    // is dropped.
    EXPECT_EQ(protocol::Str2ErrorCode("-1-5"), code(1, 5));
    EXPECT_EQ(protocol::ErrorCode2Str(code(INT_MIN, INT_MAX)), "-2147483648-2147483647");
}

// One envelope is parsed three times, and each step relies on the values the step before left in
// it, so the order of the blocks matters.
TEST(ReturnData, ReadsCodeMessageAndBodyWithoutRegardToCase)
{
    auto body = std::make_shared<protocol::DeviceResultListData>();
    protocol::ReturnData envelope(body);
    // The second value after the first, {"x":1}, is ignored here; the RapidJSON envelope refuses
    // such text.
    ASSERT_TRUE(envelope.Parse(R"({"Code":"3-4","MSG":"done","data":{"deviceResultList":[{"guid":"x"}]}} {"x":1})"));
    EXPECT_EQ(envelope.code, code(3, 4));
    EXPECT_EQ(envelope.msg, "done");
    ASSERT_EQ(body->deviceResultList.size(), 1u);
    EXPECT_EQ(body->deviceResultList[0].guid, "x");

    // Absent members change nothing; an empty object is a valid reply.
    EXPECT_TRUE(envelope.Parse("{}"));
    EXPECT_EQ(envelope.code, code(3, 4));
    EXPECT_EQ(envelope.msg, "done");
    EXPECT_EQ(body->deviceResultList.size(), 1u);

    // "data" of any type reaches the record, which empties its list.
    EXPECT_TRUE(envelope.Parse(R"({"data":5,"msg":7})"));
    EXPECT_TRUE(body->deviceResultList.empty());
    // A member that is present but no string overwrites the old "done" with empty text; only an
    // absent one keeps it.
    EXPECT_EQ(envelope.msg, "");
}

TEST(ReturnData, BadCodeIsLoggedAndReadAsZero)
{
    // With no body to fill, the "data" member of the reply is passed over and the parse still
    // succeeds.
    protocol::ReturnData envelope(nullptr);
    // Starts away from zero so that the reset shows: a code that is present but unusable becomes
    // 0-0 rather than keeping 9-9.
    envelope.code = code(9, 9);
    CLogCapture log;
    EXPECT_TRUE(envelope.Parse(R"({"code":5,"msg":"m","data":{"a":1}})"));
    EXPECT_EQ(envelope.code, ErrorCode());
    EXPECT_EQ(envelope.msg, "m");
    // The brackets are empty because the number 5 is read as empty text before it reaches the code
    // parser.
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Invalid return code. code: []."});
}

TEST(ReturnData, EmptyOrBrokenTextFailsAndKeepsEverything)
{
    auto body = twoResults();
    protocol::ReturnData envelope(body);
    envelope.code = code(1, 2);
    envelope.msg = "before";
    CLogCapture log;
    EXPECT_FALSE(envelope.Parse(""));
    // Empty text fails silently, whereas the broken text below fails with one error entry.
    EXPECT_TRUE(log.messages().empty());

    // The text stops after a comma, with code and msg already complete in it. Neither may be taken
    // over: the envelope and its body change only once the whole text has parsed.
    EXPECT_FALSE(envelope.Parse(R"({"code":"0-0","msg":"x",)"));
    EXPECT_EQ(envelope.code, code(1, 2));
    EXPECT_EQ(envelope.msg, "before");
    EXPECT_EQ(body->deviceResultList.size(), 2u);
    const auto records = log.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, Vantel::details::LogLevel::Error);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check
    // that leaves the parser's own error info open.
    EXPECT_EQ(records[0].message.rfind(R"(Failed to cJSON_Parse( [{"code":"0-0","msg":"x",] ). Error info: [)", 0), 0u)
        << records[0].message;
}

TEST(ReturnData, WritesFormattedCodeMessageAndBody)
{
    const protocol::ReturnData bare(nullptr);
    // Without a body no "data" member is written at all, not even a null one.
    EXPECT_EQ(bare.Serialize(), "{\n\t\"code\":\t\"0-0\",\n\t\"msg\":\t\"\"\n}");

    auto body = twoResults();
    protocol::ReturnData envelope(body);
    envelope.code = code(-1, 5);
    envelope.msg = "partly done";
    body->setSerializationFilter(0, {"deviceResultList"}); // the body's own filter applies inside "data"
    // Parsing the output and printing it again drops the tabs and line breaks, so the comparison
    // is about content only.
    EXPECT_EQ(protocol::printJson(protocol::parseJson(envelope.Serialize()).get()),
              R"({"code":"-1-5","msg":"partly done","data":{}})");
    // An empty filter lifts the restriction; otherwise the round trip below would carry no list to
    // compare.
    body->setSerializationFilter(0, {});

    // Round trip into a fresh envelope and record.
    auto back = std::make_shared<protocol::DeviceResultListData>();
    protocol::ReturnData reader(back);
    ASSERT_TRUE(reader.Parse(envelope.Serialize()));
    EXPECT_EQ(reader.code, code(1, 5)); // the minus sign reads as a hyphen
    EXPECT_EQ(reader.msg, "partly done");
    EXPECT_EQ(written(*back), written(*body));
}

TEST(RJReturnData, ReadsAndWritesAReplyHoldingADeviceResultList)
{
    auto body = twoResults();
    protocol::RJReturnData envelope(std::make_shared<protocol::RJRecordBody>(body));
    envelope.code = code(7, 12);
    envelope.msg = "ok";
    const std::string text = envelope.serialize();
    // The exact text pins the member order and shows that unset fields are written too, such as
    // the deviceCategory of -1.
    EXPECT_EQ(text, R"({"code":"7-12","msg":"ok","data":{"deviceResultList":[)"
                    R"({"alias":"front door","guid":"{G-1}","deviceCategory":3,"code":""},)"
                    R"({"alias":"","guid":"","deviceCategory":-1,"code":"7-12"}]}})");

    auto back = std::make_shared<protocol::DeviceResultListData>();
    protocol::RJReturnData reader(std::make_shared<protocol::RJRecordBody>(back));
    // Blanks and line breaks around the value are accepted; only a further value after it is an
    // error.
    ASSERT_TRUE(reader.parse("  " + text + "\n"));
    EXPECT_EQ(reader.code, code(7, 12));
    EXPECT_EQ(reader.msg, "ok");
    EXPECT_EQ(written(*back), written(*body));

    // The same text through the cJSON envelope.
    auto viaCJSON = std::make_shared<protocol::DeviceResultListData>();
    protocol::ReturnData other(viaCJSON);
    ASSERT_TRUE(other.Parse(text));
    EXPECT_EQ(written(*viaCJSON), written(*body));

    const protocol::RJReturnData bare(nullptr);
    EXPECT_EQ(bare.serialize(), R"({"code":"0-0","msg":""})");
}

TEST(RJReturnData, WhereItDiffersFromTheCJSONEnvelope)
{
    auto body = twoResults();
    protocol::RJReturnData envelope(std::make_shared<protocol::RJRecordBody>(body));
    // 1-1 occurs in none of the texts below, so a code taken over by mistake would show.
    envelope.code = code(1, 1);

    // Exact names only: the capitalised member is not found.
    EXPECT_TRUE(envelope.parse(R"({"Code":"3-4","msg":"m"})"));
    EXPECT_EQ(envelope.code, code(1, 1));
    EXPECT_EQ(envelope.msg, "m");

    // A "data" that is no object never reaches the record.
    EXPECT_TRUE(envelope.parse(R"({"data":5})"));
    // The cJSON envelope would have emptied the list for the same text.
    EXPECT_EQ(body->deviceResultList.size(), 2u);
    EXPECT_TRUE(envelope.parse(R"([{"code":"5-5"}])")); // a root that is no object has no members
    EXPECT_EQ(envelope.code, code(1, 1));

    // A second value after the first is an error here (RapidJSON's error 2).
    CLogCapture log;
    EXPECT_FALSE(envelope.parse(R"({"code":"2-2"} {})"));
    EXPECT_EQ(envelope.code, code(1, 1));
    // The first object takes up offsets 0 to 13 and the blank 14, so the error offset 15 is the
    // opening brace of the second object.
    EXPECT_EQ(log.messages(), std::vector<std::string>{
                                  R"(Parsing JSON fails.[ParseErrorCode=2,ErrorOffset=15,json={"code":"2-2"} {}])"});
    log.clear();
    EXPECT_FALSE(envelope.parse(""));
    EXPECT_TRUE(log.messages().empty());
}

TEST(RJReturnData, HostileNestingIsRefusedWithoutExhaustingTheStack)
{
    protocol::RJReturnData envelope(nullptr);
    CLogCapture log;
    // Every bracket is closed again, so the text is well formed and its depth is the only reason
    // to refuse it.
    const std::string deep = "{\"data\":" + std::string(200000, '[') + std::string(200000, ']') + "}";
    EXPECT_FALSE(envelope.parse(deep));
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(log.messages()[0].rfind("Parsing JSON fails.[nesting deeper than 1000 levels,json={\"data\":[[[", 0), 0u);
    // Brackets inside strings do not count.
    EXPECT_TRUE(envelope.parse("{\"msg\":\"" + std::string(5000, '[') + "\"}"));
    EXPECT_EQ(envelope.msg.size(), 5000u);
}

// Reply bodies hold passwords and keys: a body that does not parse is logged
// with every secret value hidden.
TEST(ReplyLog, SecretsOfABrokenBodyAreHidden)
{
    // The comma before the closing braces breaks the text for all three parsers. The secrets vary
    // in letter case, in blanks around the colon and in type, as pwd is a bare number, so that
    // matching one spelling is not enough.
    const std::string broken =
        R"({"code":"0-0","data":{"deviceResponse":{"username":"admin","password":"S3cr3t!pw","PassWd":"pw2",)"
        R"("secret_key":"sk-9f8e","access_key":"ak-1234","appSecret":"as-77","token" : "tk-55","streamKey":"sk2",)"
        R"("pwd":123987,"verificationCode":"ABCDEF","alias":"hall",}})";
    const char* secrets[] = {"S3cr3t!pw", "pw2", "sk-9f8e", "ak-1234", "as-77", "tk-55", "sk2", "123987", "ABCDEF"};

    CLogCapture log;
    protocol::ReturnData cjsonEnvelope(std::make_shared<protocol::DeviceResponseData>());
    EXPECT_FALSE(cjsonEnvelope.Parse(broken));
    protocol::RJReturnData rjEnvelope(nullptr);
    EXPECT_FALSE(rjEnvelope.parse(broken));
    protocol::DeviceResponseData record;
    EXPECT_FALSE(protocol::TParseJSONStrWithoutRoot(record, broken));

    const auto messages = log.messages();
    ASSERT_EQ(messages.size(), 3u);
    // Secrets must be gone, but harmless neighbours such as username and alias must stay readable.
    // A hidden string keeps its quotes, while a hidden number becomes bare asterisks.
    for (const std::string& m : messages) {
        for (const char* secret : secrets)
            EXPECT_EQ(m.find(secret), std::string::npos) << secret << " in " << m;
        EXPECT_NE(m.find(R"("username":"admin")"), std::string::npos) << m;
        EXPECT_NE(m.find(R"("password":"***")"), std::string::npos) << m;
        EXPECT_NE(m.find(R"("token" : "***")"), std::string::npos) << m;
        EXPECT_NE(m.find(R"("pwd":***)"), std::string::npos) << m;
        EXPECT_NE(m.find(R"("alias":"hall")"), std::string::npos) << m;
    }
    // The entries stand in the order of the parse calls above: cJSON envelope, RapidJSON envelope,
    // then the record.
    EXPECT_EQ(messages[0].rfind("Failed to cJSON_Parse( [", 0), 0u);
    EXPECT_EQ(messages[1].rfind("Parsing JSON fails.[ParseErrorCode=", 0), 0u);
}

TEST(ReplyLog, SafeFormOfTextsThatAreNoJson)
{
    struct Case
    {
        const char* text;
        // Offset in the text at which the returned form begins. Offset 16 of the third case lies
        // within hunter2, which begins at 13, so the secret must be recognised from what precedes
        // the offset. An offset past the end gives empty text.
        std::size_t from;
        const char* safe;
    };
    // The literals true and null stay visible even under a secret's name, but an object there is
    // masked as a whole, including members with harmless names.
    const Case cases[] = {
        {R"({"password":"abc)", 0, R"({"password":"***")"},                 // never closed: hidden to the end
        {R"({"password":"a\"b","n":1})", 0, R"({"password":"***","n":1})"}, // an escaped quote stays inside
        {R"({"password":"hunter2","n":1})", 16, R"("***","n":1})"},         // starts inside a secret
        {R"({"Token":true,"key":null,"apiKey":"x"})", 0, R"({"Token":true,"key":null,"apiKey":"***"})"},
        {R"({"list":["password","x"],"user":"u"})", 0, R"({"list":["password","x"],"user":"u"})"}, // no key
        {R"({"secret":{"inner":"v","pwd":"w"}})", 0, R"({"secret":{***}})"}, // whatever a secret holds
        {R"(plain text)", 0, "plain text"},
        {"", 0, ""},
        {"abc", 9, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(protocol::logSafeText(c.text, c.from), c.safe) << c.text;
}

TEST(ReplyLog, LongTextsAreCutWithTheirLengthNoted)
{
    // The password lies behind 10000 filler characters, beyond the cut, so the expected text has
    // no mask in it. The noted length is that of the whole body, not of the part kept.
    const std::string body = "{\"msg\":\"" + std::string(10000, 'x') + "\",\"password\":\"p\"";
    const std::string safe = protocol::logSafeText(body);
    EXPECT_EQ(safe,
              body.substr(0, protocol::kLogTextLimit) + "...[cut, " + std::to_string(body.size()) + " bytes in all]");
    // A cut never splits a UTF-8 sequence.
    const std::string wide = std::string(protocol::kLogTextLimit - 1, 'a') + "\xC3\xA9tail";
    const std::string cut = protocol::logSafeText(wide);
    EXPECT_EQ(cut.substr(0, cut.find("...[cut")), std::string(protocol::kLogTextLimit - 1, 'a'));

    CLogCapture log;
    protocol::ReturnData envelope(nullptr);
    EXPECT_FALSE(envelope.Parse(body));
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_LT(log.messages()[0].size(), 2 * protocol::kLogTextLimit + 200);
}

TEST(SdkPassThrough, BuffersThatAreNoStringReadAsEmptyText)
{
    // Numbers are converted leniently, 3.9 to 3 and true to 1, but a number in a buffer member is
    // not turned into text.
    const auto request = readFrom<protocol::SdkPassThrough>(
        R"({"func":"NET_GET","commandType":3.9,"channelNo":true,"inBufferBase64":123})");
    EXPECT_EQ(request.func, "NET_GET");
    EXPECT_EQ(request.commandType, 3);
    EXPECT_EQ(request.channelNo, 1);
    EXPECT_EQ(request.inBufferBase64, "");
    // The key counts as present although its value was unusable, which tells it apart from a
    // member that was never sent.
    EXPECT_TRUE(request.hasPresentKey("inBufferBase64"));

    const auto reply =
        readFrom<protocol::SdkPassThroughResponseData>(R"({"sdkPassThroughResponse":{"outBufferBase64":["x"]}})");
    EXPECT_EQ(reply.sdkPassThroughResponse.outBufferBase64, "");
    // Member names match in any letter case here, and the buffer stays the Base64 text it was, not
    // decoded.
    const auto good =
        readFrom<protocol::SdkPassThroughResponseData>(R"({"SDKPASSTHROUGHRESPONSE":{"outBufferBase64":"QUJD"}})");
    EXPECT_EQ(good.sdkPassThroughResponse.outBufferBase64, "QUJD");
}
