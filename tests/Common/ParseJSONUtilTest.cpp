/*
 * Checks three layers against records from TestRecords.h: the parse that fills a record from the
 * top-level object of a text, the checks that validate a value or a record, and the cJSON parse
 * and print wrappers under them. Parse tests hold a log capture while they run, as a failed parse
 * reports through the log as well as its result. The checks return a bool and put their message in
 * a string passed first; some empty that string on success and others leave it, so the tests start
 * it at "stale" to tell the two apart. Presence checks depend on a record having been read from a
 * body, not on its field values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <pthread.h>
#include <regex>
#include <thread>

#include <Vantel/LogCapture.h>

#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "TestRecords.h"

using namespace ostrel_test;
using Vantel::details::CLogCapture;
using Vantel::details::LogLevel;

TEST(ParseWithoutRoot, ReadsTheTopLevelObject)
{
    CLogCapture log;
    Everything r;
    // Blanks before the object and text after its closing brace do not fail the parse; only the
    // first complete value counts.
    ASSERT_TRUE(protocol::TParseJSONStrWithoutRoot(r, R"(  {"text":"top","number":2} trailing)"));
    EXPECT_EQ(r.text, "top");
    EXPECT_EQ(r.number, 2);
    // An array is JSON too: true, nothing read.
    Everything untouched;
    EXPECT_TRUE(protocol::TParseJSONStrWithoutRoot(untouched, "[]"));
    // "preset" is what a fresh Everything holds in text, so finding it here proves that the array
    // wrote nothing.
    EXPECT_EQ(untouched.text, "preset");
    EXPECT_TRUE(log.records().empty());
}

TEST(ParseWithoutRoot, EmptyTextFailsSilently)
{
    CLogCapture log;
    Everything r;
    // Empty text gives the same false as bad text but no log record, so a caller can tell the two
    // apart only by the log.
    EXPECT_FALSE(protocol::TParseJSONStrWithoutRoot(r, ""));
    EXPECT_TRUE(log.records().empty());
}

TEST(ParseWithoutRoot, BadTextLogsTheTextAndWhereTheParseStopped)
{
    CLogCapture log;
    Everything r;
    r.text = "kept";
    EXPECT_FALSE(protocol::TParseJSONStrWithoutRoot(r, R"({"text":"x", oops})"));
    // The "text" member stands before the error and is well formed, yet it does not reach the
    // record: fields are filled only once the whole text has parsed.
    EXPECT_EQ(r.text, "kept");
    const auto records = log.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, LogLevel::Error);
    EXPECT_EQ(records[0].category, "");
    EXPECT_EQ(records[0].message,
              R"(Failed to cJSON_Parse( [{"text":"x", oops}] ). Error info: [ops}].)"); // where cJSON stopped
    // The log record carries the place of the logging call inside the parse function, not of this
    // test. Only a part of each name is searched for, as the path and the form of the function
    // name depend on the build.
    EXPECT_NE(records[0].file.find("ParseJSONUtil"), std::string::npos);
    EXPECT_NE(records[0].function.find("TParseJSONStrWithoutRoot"), std::string::npos);

    log.clear();
    EXPECT_FALSE(protocol::TParseJSONStrWithoutRoot(r, "{"));
    // A truncated text stops at its end, as cJSON's own text parse reports it.
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Failed to cJSON_Parse( [{] ). Error info: []."});
}

// All the bytes of a literal, embedded NULs included.
template <std::size_t N>
std::string bytes(const char (&literal)[N])
{
    // N counts the NUL that the compiler adds to a literal, hence N - 1: for "a\0b" N is 4 and the
    // result has 3 bytes. Building the string from the pointer alone would stop at the first NUL
    // and lose what these tests are about.
    return std::string(literal, N - 1);
}

TEST(ParseWithoutRoot, TextEndsAtAnEmbeddedNul)
{
    CLogCapture log;
    // Before the NUL the object is unfinished: nothing after it is read.
    Everything r;
    r.text = "kept";
    EXPECT_FALSE(protocol::TParseJSONStrWithoutRoot(r, bytes("{\"number\":5,\0\"text\":\"past\"}")));
    EXPECT_EQ(r.text, "kept");
    // The logged text ends at the NUL too, so neither the NUL nor the bytes after it show up in
    // the message.
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Failed to cJSON_Parse( [{\"number\":5,] ). Error info: []."});

    // A whole object before the NUL is read; what follows is not.
    log.clear();
    Everything whole;
    ASSERT_TRUE(protocol::TParseJSONStrWithoutRoot(whole, bytes("{\"number\":5}\0{\"text\":\"past\"}")));
    EXPECT_EQ(whole.number, 5);
    EXPECT_EQ(whole.text, "preset");
    EXPECT_TRUE(log.records().empty());
}

TEST(ParseWithoutRoot, FailurePositionBelongsToEachThreadsOwnParse)
{
    CLogCapture log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t] {
            // For t = 3 this is {"text":"t3" @3}. The parse stops at the @, where a comma or a
            // closing brace is due, so the error info must read @3}. The number stands both in the
            // value and after the stop, which lets one message be checked against itself.
            const std::string text = "{\"text\":\"t" + std::to_string(t) + "\" @" + std::to_string(t) + "}";
            for (int i = 0; i < 200; ++i) {
                Everything r;
                protocol::TParseJSONStrWithoutRoot(r, text);
            }
        });
    for (auto& t : threads)
        t.join();
    // Read only after every thread has been joined, so the count is final: 8 threads with 200
    // failures each make 1600 messages.
    const auto messages = log.messages();
    ASSERT_EQ(messages.size(), 1600u);
    for (const std::string& m : messages) {
        // "... [{"text":"tN" @N}] ). Error info: [@N}]." with one N throughout.
        const size_t at = m.find(":\"t");
        ASSERT_NE(at, std::string::npos);
        // The searched text :"t is three characters long, so the thread's number is at + 3. One
        // character is enough because t stays below 8; with ten threads or more this would have to
        // read several digits.
        const char n = m[at + 3];
        EXPECT_NE(m.find(std::string("Error info: [@") + n + "}]."), std::string::npos) << m;
    }
}

TEST(Checks, EnumValues)
{
    std::string error = "stale";
    EXPECT_TRUE(protocol::checkEnumValue(error, "cmd", 2, {1, 2, 3}));
    // Success empties the text, so a message left by an earlier check does not outlive a later one
    // that passes.
    EXPECT_EQ(error, "");
    EXPECT_FALSE(protocol::checkEnumValue(error, "cmd", 4, {1, 2, 3}));
    EXPECT_EQ(error, "Unknown cmd value.");
    EXPECT_TRUE(protocol::checkEnumValue(error, "cmd", std::string("OPEN"), {"OPEN", "CLOSE"}));
    // Texts are compared with regard to case, unlike the keys of a body.
    EXPECT_FALSE(protocol::checkEnumValue(error, "cmd", std::string("open"), {"OPEN", "CLOSE"}));
    EXPECT_EQ(error, "Unknown cmd value.");
}

TEST(Checks, EmptinessOfTextsAndLists)
{
    std::string error = "stale";
    EXPECT_TRUE(protocol::checkStringNotEmpty(error, "name", "x"));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(protocol::checkStringNotEmpty(error, "name", ""));
    EXPECT_EQ(error, "name can't be empty!");
    EXPECT_TRUE(protocol::checkVectorNotEmpty(error, "guidList", std::vector<std::string>{"a"}));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(protocol::checkVectorNotEmpty(error, "noList", std::vector<int>{}));
    EXPECT_EQ(error, "noList can't be empty!");
}

TEST(Checks, IntRangeBoundsAreInclusiveAndSuccessLeavesTheText)
{
    struct Case
    {
        int value;
        bool ok;
        const char* error;
    };
    const Case cases[] = {
        {1, true, "stale"},
        {10, true, "stale"},
        {0, false, "no is lesser than 1."},
        {11, false, "no is greater than 10."},
    };
    for (const Case& c : cases) {
        // Made anew for each case: a passing range check leaves the text alone, so a shared string
        // would carry the message of one case into the next.
        std::string error = "stale";
        EXPECT_EQ(protocol::checkIntRange(error, "no", c.value, 1, 10), c.ok) << c.value;
        EXPECT_EQ(error, c.error) << c.value;
    }
    std::string error;
    // With a one-byte type the bounds must still appear as numbers; an int8_t written to a stream
    // as it is comes out as a character.
    EXPECT_FALSE(protocol::checkIntRange(error, "v", std::int8_t(-128), std::int8_t(-5), std::int8_t(5)));
    EXPECT_EQ(error, "v is lesser than -5.");
    EXPECT_FALSE(protocol::checkIntRange(error, "v", std::int8_t(127), std::int8_t(-5), std::int8_t(5)));
    EXPECT_EQ(error, "v is greater than 5.");
}

TEST(Checks, PresenceReadsThePresentKeySet)
{
    const Everything r = readFrom<Everything>(R"({"TEXT":"a","number":1})");
    std::string error = "stale";
    EXPECT_TRUE(protocol::checkFieldExist(error, r, "text", true));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(protocol::checkFieldExist(error, r, "TEXT", true)); // recorded as the record spells it
    EXPECT_EQ(error, "TEXT field not exist!");
    error = "stale";
    // The last argument decides only about the message: with false a missing field still gives
    // false, but the text is emptied instead of filled.
    EXPECT_FALSE(protocol::checkFieldExist(error, r, "flag", false));
    EXPECT_EQ(error, "");

    // An empty list of names asks for nothing and passes.
    EXPECT_TRUE(protocol::checkFieldsExist(error, r, {}));
    EXPECT_TRUE(protocol::checkFieldsExist(error, r, {"number", "text"}));
    // Both flag and ratio are missing; the message names the first of them in the order of the
    // list.
    EXPECT_FALSE(protocol::checkFieldsExist(error, r, {"text", "flag", "ratio"}));
    EXPECT_EQ(error, "flag field not exist!");

    EXPECT_TRUE(protocol::checkAnyFieldExist(error, r));
    // Assigning a member directly does not enter it in the present-key set, so the record counts
    // as empty although text has a value.
    Everything filledByHand;
    filledByHand.text = "x";
    EXPECT_FALSE(protocol::checkAnyFieldExist(error, filledByHand));
    EXPECT_EQ(error, "no field exist!");
}

TEST(Checks, FormatMatchesTheWholeValue)
{
    const std::string pattern = "^[a-zA-Z0-9]{1,9}$";
    std::string error = "stale";
    EXPECT_TRUE(protocol::checkFormat(error, "code", "abc", pattern));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(protocol::checkFormat(error, "code", "abc-", pattern));
    EXPECT_EQ(error, "code not match format!");
    EXPECT_FALSE(protocol::checkFormat(error, "code", "", pattern));
    // An empty value gets a message of its own rather than the one for a format mismatch.
    EXPECT_EQ(error, "code can't be empty!");
    // A full match, not a search.
    EXPECT_FALSE(protocol::checkFormat(error, "ip", "x10.0.0.1", "[0-9.]+"));
    EXPECT_TRUE(protocol::checkFormat(error, "ip", "10.0.0.1", "[0-9.]+"));
}

// The value rules of the patterns the records use, with the old engine's
// ECMAScript reading as the reference: "." takes neither line feed nor
// carriage return (a form feed it takes), bytes of any value are characters.
TEST(Checks, FormatKeepsTheEcmaScriptRules)
{
    struct Case
    {
        const char* pattern;
        std::string value;
        bool matches;
    };
    const Case cases[] = {
        {"^.{1,32}$", std::string(32, 'n'), true},
        {"^.{1,32}$", std::string(33, 'n'), false},
        {"^.{1,32}$", "two\nlines", false},
        {"^.{1,32}$", "carriage\rreturn", false},
        {"^.{1,32}$", "form\ffeed", true},
        {"^.{1,32}$", "\xD6\xD0\x85\xA1", true}, // code-page bytes, one character each
        {"^.{1,64}$", "10.0.0.1\n", false},
        {"^[a-z0-9-]{6,32}$", "ab-c12", true},
        {"^[a-z0-9-]{6,32}$", "ab-C12", false},
        {"^[a-z0-9-]{6,32}$", "ab-c1", false},
        {"^[a-zA-Z0-9]{1,9}$", "Z9", true},
        {"^[a-zA-Z0-9]{1,9}$", "abc\n", false},
        {"[.]+", "...", true}, // a dot in brackets is a dot
        {"[.]+", "a", false},
        {"\\.x", ".x", true},
        {"\\.x", "ax", false},
        {"^(ab|c)+$", "abcab", true},
        {"^a$|^b$", "b", true},
    };
    std::string error;
    for (const Case& c : cases) {
        EXPECT_EQ(protocol::checkFormat(error, "v", c.value, c.pattern), c.matches) << c.pattern << " " << c.value;
        // The same table is run through std::regex, so an expectation that departs from the
        // reference fails here even if checkFormat agrees with it.
        EXPECT_EQ(std::regex_match(c.value, std::regex(c.pattern, std::regex::ECMAScript)), c.matches)
            << "reference: " << c.pattern << " " << c.value;
    }
}

namespace {

// Runs work on a thread of its own with the given stack size.
void runWithStack(std::size_t stackBytes, std::function<void()> work)
{
    pthread_attr_t attr;
    // A failed ASSERT returns from this helper only and the calling test goes on; work has then
    // not run, which the caller must notice from its results.
    ASSERT_EQ(pthread_attr_init(&attr), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attr, stackBytes), 0);
    pthread_t thread;
    // pthread_create takes a plain function pointer, which only a lambda without captures converts
    // to. The work itself therefore travels through the void pointer.
    auto body = [](void* arg) -> void* {
        (*static_cast<std::function<void()>*>(arg))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, body, &work), 0);
    // The thread uses work through its address in this frame, so the join must come before the
    // return. It also makes what work wrote visible to the caller.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

} // namespace

TEST(Checks, FormatOfAHugeValueNeedsNoDeepStack)
{
    // Ten MiB of text against a stack of one MiB: a matcher that recursed once per character would
    // overflow it.
    const std::string huge(10 * 1024 * 1024, 'a');
    std::vector<bool> results;
    runWithStack(1024 * 1024, [&] {
        std::string error;
        results.push_back(protocol::checkFormat(error, "v", huge, "^[a-z]+$"));
        // Differs from the pattern only in its last byte, so the mismatch lies at the far end of
        // the value.
        results.push_back(protocol::checkFormat(error, "v", huge + "-", "^[a-z]+$"));
        results.push_back(protocol::checkFormat(error, "v", huge, "^.{1,64}$"));
        results.push_back(protocol::checkFormat(error, "v", huge, "^[a-z0-9-]{6,32}$"));
    });
    EXPECT_EQ(results, (std::vector<bool>{true, false, false, false}));
}

TEST(Checks, InvalidCharactersAndMaximumLength)
{
    const std::string invalid = "name contain invalid char [/:*?\xA1\xB0<>|].";
    std::string error = "stale";
    EXPECT_TRUE(protocol::checkInvalidChar(error, "name", "door 1"));
    // Success leaves the text as it was, whereas checkMaxLength below empties it.
    EXPECT_EQ(error, "stale");
    // The last value is split into two literals because b is a hex digit: written together, the
    // escape \x9C would take it in as well.
    for (const char* bad : {"a/b", "a:b", "a*b", "a?b", "a<b", "a>b", "a|b",
                            "a\xE2\x80\x9C"
                            "b"}) {
        EXPECT_FALSE(protocol::checkInvalidChar(error, "name", bad)) << bad;
        EXPECT_EQ(error, invalid);
    }

    struct Case
    {
        std::string value;
        bool ok;
        std::string error;
    };
    const Case cases[] = {
        {"", false, "name can't be empty!"},
        {std::string(32, 'x'), true, ""},
        {std::string(33, 'x'), false, "name length is greater than 32."},
        {std::string(40, 'x') + ":", false, invalid},  // the character test comes before the length
        {std::string(30, 'x') + "\xC3\xA9", true, ""}, // 32 bytes
        {std::string(31, 'x') + "\xC3\xA9", false, "name length is greater than 32."},
    };
    for (const Case& c : cases) {
        error = "stale";
        // No limit is passed, so the default of 32 applies. It counts bytes: 31 letters and one
        // two-byte character are 32 characters but 33 bytes, and fail.
        EXPECT_EQ(protocol::checkMaxLength(error, "name", c.value), c.ok) << c.value;
        EXPECT_EQ(error, c.error) << c.value;
    }
}

TEST(CJsonText, ParseStopsAtTheBufferOrItsFirstNulAndPrintRoundTrips)
{
    // The first object takes bytes 0 to 10, the unfinished second one 11 to 15, then come the NUL
    // and four more bytes. The sizes in the table cut this one buffer at different places.
    const std::string buffer = bytes("{\"a\":[1,2]}{\"b\":\0junk");
    struct Case
    {
        std::size_t size;
        bool parsed;
        const char* stop; // where a failed parse stopped
    };
    const Case cases[] = {
        {11, true, nullptr},            // exactly the first object, no terminator in the buffer
        {buffer.size(), true, nullptr}, // a complete value, then ignored text
        {5, false, ":"},                // cut after the key, no NUL: stops on the last character
        {0, false, ""},
    };
    for (const Case& c : cases) {
        // Starts as neither null nor a place in the buffer, so the checks below show that the
        // parse sets it on success and on failure.
        const char* stop = "untouched";
        const protocol::CJsonPtr tree = protocol::parseJson(buffer.data(), c.size, &stop);
        EXPECT_EQ(tree != nullptr, c.parsed) << c.size;
        if (c.parsed) {
            EXPECT_EQ(protocol::printJson(tree.get()), R"({"a":[1,2]})");
            EXPECT_EQ(stop, nullptr);
        } else {
            ASSERT_NE(stop, nullptr);
            // The parsed part has no terminator at its end, so the rest is built from a counted
            // range. For size 5 the stop is at index 4 and one character remains; read as a C
            // string it would run on into [1,2].
            EXPECT_STREQ(std::string(stop, buffer.data() + c.size - stop).c_str(), c.stop) << c.size;
        }
    }
    EXPECT_EQ(protocol::printJson(nullptr), "");
    // The tree is a temporary that lives until the end of the full expression, so the raw pointer
    // stays valid during the print.
    EXPECT_EQ(protocol::printJsonFormatted(protocol::parseJson(R"({"a":1})").get()), "{\n\t\"a\":\t1\n}");
}
