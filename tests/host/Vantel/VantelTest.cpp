#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include <Vantel/Error.h>
#include <Vantel/GuidUtil.h>
#include <Vantel/Log.h>
#include <Vantel/LogCapture.h>
#include <Vantel/StringUtil.h>

using namespace Vantel;

TEST(FormatString, FillsFormatsOfAnyLength)
{
    EXPECT_EQ(StringUtil::FormatString("%s-%d", "a", 7), "a-7");
    const std::string body(100000, 'x');
    const std::string out = StringUtil::FormatString("[%s].", body.c_str());
    EXPECT_EQ(out.size(), body.size() + 3);
    EXPECT_EQ(out.substr(0, 3), "[xx");
    EXPECT_EQ(out.substr(out.size() - 3), "x].");
}

TEST(StringEraseInvalidChar, RemovesTheNamedCharactersOnly)
{
    struct Case { std::string in, out; };
    const std::vector<Case> cases = {
        {"plain name", "plain name"},
        {"a/b:c*d?e<f>g|h", "abcdefgh"},
        {"quote\xE2\x80\x9Chere", "quotehere"},
        {"\xE2\x80\x9D right quote stays", "\xE2\x80\x9D right quote stays"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::StringEraseInvalidChar(c.in), c.out) << c.in;
}

TEST(TextConversion, LocalCodePageIsUtf8)
{
    const std::string text = "Stra\xC3\x9F" "e";
    EXPECT_EQ(UTF8ToLocal(text), text);
    EXPECT_EQ(LocalToUTF8(text), text);
}

TEST(LastError, IsPerThread)
{
    Error::SetLastError(3, 17);
    EXPECT_EQ(Error::GetLastError(), (Error::ErrorCode{3, 17}));
    Error::ErrorCode seen{-1, -1};
    std::thread([&] { seen = Error::GetLastError(); }).join();
    EXPECT_EQ(seen, (Error::ErrorCode{0, 0}));
    Error::SetLastError(0, 0);
}

TEST(Guid, NewTextOnEveryCallFromManyThreads)
{
    std::vector<std::vector<std::string>> perThread(8);
    std::vector<std::thread> threads;
    for (auto& out : perThread)
        threads.emplace_back([&out] {
            for (int i = 0; i < 500; ++i)
                out.push_back(GuidUtil::CreateGuid());
        });
    for (auto& t : threads)
        t.join();
    std::set<std::string> all;
    for (const auto& out : perThread)
        for (const auto& g : out) {
            ASSERT_EQ(g.size(), 38u) << g;
            EXPECT_EQ(g.front(), '{');
            EXPECT_EQ(g[15], '4') << g;
            all.insert(g);
        }
    EXPECT_EQ(all.size(), 8u * 500u);
}

TEST(Log, CaptureSeesLevelTextAndLocation)
{
    details::CLogCapture capture;
    VANTEL_LOG_ERROR("Failed To Get %s:[%s].Error code is %d-%d.", "X", "GET /a", 1, 2);
    const int line = __LINE__ - 1;
    VANTEL_LOG_INFO("done");
    const auto records = capture.records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].level, details::LogLevel::Error);
    EXPECT_EQ(records[0].category, "");
    EXPECT_EQ(records[0].message, "Failed To Get X:[GET /a].Error code is 1-2.");
    EXPECT_NE(records[0].file.find("VantelTest.cpp"), std::string::npos);
    EXPECT_NE(records[0].function.find("TestBody()"), std::string::npos) << records[0].function;
    EXPECT_EQ(records[0].line, line);
    EXPECT_EQ(capture.messages(details::LogLevel::Info), std::vector<std::string>{"done"});
}

TEST(Log, ConcurrentWritersLoseNoLine)
{
    details::CLogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i)
                VANTEL_LOG_WARN("thread %d line %d", t, i);
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(capture.records().size(), 1600u);
}
