#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <Vantel/Error.h>
#include <Vantel/GuidUtil.h>
#include <Vantel/Log.h>
#include <Vantel/LogCapture.h>
#include <Vantel/StringUtil.h>

using namespace Vantel;

TEST(FormatString, FillsFormatsOfAnyLength)
{
    EXPECT_EQ(StringUtil::FormatString("%s-%d", "a", 7), "a-7");
    // Long enough to outgrow a typical fixed buffer. The result must hold all 100000 characters
    // plus the bracket pair and the full stop, 100003 in total.
    const std::string body(100000, 'x');
    const std::string out = StringUtil::FormatString("[%s].", body.c_str());
    EXPECT_EQ(out.size(), body.size() + 3);
    EXPECT_EQ(out.substr(0, 3), "[xx");
    EXPECT_EQ(out.substr(out.size() - 3), "x].");
}

TEST(StringEraseInvalidChar, RemovesTheNamedCharactersOnly)
{
    struct Case
    {
        std::string in, out;
    };
    // The two curly quotes differ only in their last byte, 9C against 9D. Erasing must therefore
    // match the whole three-byte sequence: dropping single bytes would damage the right quote,
    // which has to stay.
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
    // The literal is split because a hex escape takes every hex digit that follows, so an "e"
    // written directly after 9F would become part of the escape.
    const std::string text = "Stra\xC3\x9F"
                             "e";
    EXPECT_EQ(UTF8ToLocal(text), text);
    EXPECT_EQ(LocalToUTF8(text), text);
}

TEST(LastError, IsPerThread)
{
    Error::SetLastError(3, 17);
    EXPECT_EQ(Error::GetLastError(), (Error::ErrorCode{3, 17}));
    // Starts at a value the call should not return, so the zeros seen below must come from the new
    // thread's own untouched error and not from the 3, 17 set here.
    Error::ErrorCode seen{-1, -1};
    std::thread([&] { seen = Error::GetLastError(); }).join();
    EXPECT_EQ(seen, (Error::ErrorCode{0, 0}));
    // Clears this thread's error, since later tests run on the same thread.
    Error::SetLastError(0, 0);
}

TEST(Guid, NewTextOnEveryCallFromManyThreads)
{
    // Every thread fills its own vector, so no lock is needed. The outer vector has its final size
    // before the threads start, which keeps the captured references valid.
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
            // 36 characters of GUID text plus two braces make 38. Index 15 follows the opening
            // brace, eight digits, a dash, four digits and another dash: it is the version digit,
            // and 4 means a random GUID.
            ASSERT_EQ(g.size(), 38u) << g;
            EXPECT_EQ(g.front(), '{');
            EXPECT_EQ(g[15], '4') << g;
            all.insert(g);
        }
    // The set drops duplicates, so 4000 entries prove that no text came twice, within a thread or
    // across threads.
    EXPECT_EQ(all.size(), 8u * 500u);
}

TEST(Log, CaptureSeesLevelTextAndLocation)
{
    details::CLogCapture capture;
    // The statement after this one computes the expected line as __LINE__ - 1, so the two must
    // stay on adjacent lines with nothing between them, not even a comment.
    VANTEL_LOG_ERROR("Failed To Get %s:[%s].Error code is %d-%d.", "X", "GET /a", 1, 2);
    const int line = __LINE__ - 1;
    VANTEL_LOG_INFO("done");
    const auto records = capture.records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].level, details::LogLevel::Error);
    EXPECT_EQ(records[0].category, "");
    EXPECT_EQ(records[0].message, "Failed To Get X:[GET /a].Error code is 1-2.");
    EXPECT_NE(records[0].file.find("VantelTest.cpp"), std::string::npos);
    // The macro records the enclosing function, and gtest puts the body of a test into a method
    // called TestBody.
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
    // Eight threads with 200 lines each give 1600 records. Joining first matters: before that,
    // lines could still be on their way.
    EXPECT_EQ(capture.records().size(), 1600u);
}

TEST(Log, AtMacrosWriteTheGivenLocation)
{
    details::CLogCapture capture;
    // A made-up location, so a macro that recorded its own file, function or line instead would be
    // noticed.
    const details::LogLocation where{"caller.cpp", "void caller(int)", 42};
    VANTEL_LOG_INFO_AT(where, "page %d", 1);
    VANTEL_LOG_WARN_AT(where, "slow");
    VANTEL_LOG_ERROR_AT(where, "failed [%s]", "x");
    const auto records = capture.records();
    ASSERT_EQ(records.size(), 3u);
    const details::LogLevel levels[] = {details::LogLevel::Info, details::LogLevel::Warn, details::LogLevel::Error};
    const char* texts[] = {"page 1", "slow", "failed [x]"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(records[i].level, levels[i]);
        EXPECT_EQ(records[i].message, texts[i]);
        EXPECT_EQ(records[i].file, "caller.cpp");
        EXPECT_EQ(records[i].function, "void caller(int)");
        EXPECT_EQ(records[i].line, 42);
    }
}

// removeSink may not return while another thread is still inside the sink:
// a capture's sink refers to the capture, which is destroyed right after.
TEST(Log, SinkRemovalWaitsForTheRunningCall)
{
    // Guards the three flags below, which the sink, the remover and the test thread share.
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false, release = false, finished = false;
    const int id = details::CLog::instance().addSink([&](const details::LogRecord&) {
        std::unique_lock<std::mutex> lock(mutex);
        if (entered)
            return; // only the first line blocks
        entered = true;
        changed.notify_all();
        // Waiting gives up the mutex but stays inside the sink call, so the test can go on while
        // the log still counts this call as running.
        changed.wait(lock, [&] { return release; });
        finished = true;
    });
    std::thread writer([] { VANTEL_LOG_INFO("blocked in the sink"); });
    {
        // Removal may start only once the writer is inside the sink; otherwise there would be no
        // running call to wait for.
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return entered; });
    }
    std::atomic<bool> removed{false};
    bool finishedWhenRemoved = false;
    std::thread remover([&] {
        details::CLog::instance().removeSink(id);
        std::lock_guard<std::mutex> lock(mutex);
        // Read right after removeSink returns: true means that the sink had reached its end by
        // then.
        finishedWhenRemoved = finished;
        removed = true;
    });
    // Gives the remover time to return too early. A slow machine cannot fail the check below,
    // because removal has to stay blocked until release is set.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(removed.load());
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the mutex, so the change cannot fall between the sink's look at the flag and
        // its going to sleep, where the wake-up would be lost.
        release = true;
    }
    changed.notify_all();
    remover.join();
    writer.join();
    EXPECT_TRUE(finishedWhenRemoved);
}

TEST(Log, SinksMayRemoveThemselvesAndEachOther)
{
    details::CLog& log = details::CLog::instance();
    int first = -1, second = -1;
    int firstCalls = 0, secondCalls = 0;
    // The lambda holds both ids by reference, so it sees the value of second although that sink is
    // added later. It removes itself from within its own call, so removeSink must not wait for a
    // call running on its own thread.
    first = log.addSink([&](const details::LogRecord&) {
        ++firstCalls;
        log.removeSink(second);
        log.removeSink(first);
    });
    second = log.addSink([&](const details::LogRecord&) { ++secondCalls; });
    VANTEL_LOG_INFO("one");
    VANTEL_LOG_INFO("two");
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0); // removed before its turn came
}

// Captures come and go while other threads log: every line lands in a live
// capture or in none, never in a destroyed one.
TEST(Log, CapturesComeAndGoUnderConcurrentWriters)
{
    details::CLog::instance().addForwardMute(); // keep the writers off the console
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&, t] {
            while (!stop.load())
                VANTEL_LOG_INFO("writer %d", t);
        });
    for (int i = 0; i < 300; ++i) {
        auto capture = std::make_unique<details::CLogCapture>();
        VANTEL_LOG_INFO("mine %d", i);
        // The capture also receives the writers' lines, so the test looks for its own line instead
        // of comparing the whole list.
        EXPECT_TRUE(capture->contains("mine " + std::to_string(i)));
    }
    stop = true;
    for (auto& t : writers)
        t.join();
    details::CLog::instance().removeForwardMute();
}

TEST(Log, CapturesLeaveTheHostsForwardingSetting)
{
    details::CLog& log = details::CLog::instance();
    ASSERT_TRUE(log.forwardToLog4cxx());
    // Off before the captures start, so a capture that simply switched forwarding on again at its
    // end would be caught.
    log.setForwardToLog4cxx(false);
    {
        details::CLogCapture quiet;
        details::CLogCapture loud(true);
    }
    EXPECT_FALSE(log.forwardToLog4cxx());
    log.setForwardToLog4cxx(true);
    {
        details::CLogCapture quiet;
        EXPECT_TRUE(log.forwardToLog4cxx()); // muted, the setting unchanged
    }
    EXPECT_TRUE(log.forwardToLog4cxx());
}

// A line that nobody would receive is not formatted at all (the searches log
// every page body); it is as soon as a sink or log4cxx would receive it.
TEST(Log, LinesNobodyReceivesAreNotFormatted)
{
    details::CLog& log = details::CLog::instance();
    int formatted = 0;
    // Counts how often the macro evaluates its argument. To keep the count at 0, the macro must
    // ask whether anyone listens before it touches the arguments.
    const auto argument = [&formatted] {
        ++formatted;
        return "page";
    };
    // With forwarding off and no sink added, nobody is left to receive a line; a sink left behind
    // by an earlier test would break the next check.
    log.setForwardToLog4cxx(false);
    EXPECT_FALSE(log.isListened());
    VANTEL_LOG_INFO("%s", argument());
    EXPECT_EQ(formatted, 0);
    {
        details::CLogCapture capture;
        EXPECT_TRUE(log.isListened());
        VANTEL_LOG_INFO("%s", argument());
        EXPECT_EQ(formatted, 1);
        EXPECT_EQ(capture.messages(), std::vector<std::string>{"page"});
    }
    log.setForwardToLog4cxx(true);
    EXPECT_TRUE(log.isListened());
}

// Where a program's log lines go when it never configured log4cxx: Warn and
// Error on standard error, Info only when OSTREL_LOG_LEVEL asks for it; a
// log4cxx configuration file takes over entirely. A line that the level
// drops is not even formatted, unless a capture is in force.
TEST(Log, ConsoleWithoutAConfigurationShowsWarningsOnStandardError)
{
    QTemporaryDir dir; // the probe's current folder, where log4cxx looks for a file too
    ASSERT_TRUE(dir.isValid());
    const QString properties = dir.filePath(QStringLiteral("logging.properties"));
    {
        QFile file(properties);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("log4j.rootLogger=INFO, out\n"
                   "log4j.appender.out=org.apache.log4j.ConsoleAppender\n"
                   "log4j.appender.out.layout=org.apache.log4j.PatternLayout\n"
                   "log4j.appender.out.layout.ConversionPattern=%p %m%n\n");
    }
    struct Case
    {
        const char* what;
        QString level;         // OSTREL_LOG_LEVEL; empty: unset
        QString configuration; // LOG4CXX_CONFIGURATION; empty: unset
        const char* out;       // the lines on standard output, in order
        const char* err;       // the lines on standard error, in order
        int evaluated;         // lines whose arguments were evaluated: those shown, and the captured one
    };
    const Case cases[] = {
        {"default", {}, {}, "", "warn error", 3},
        {"info asked for", QStringLiteral("info"), {}, "", "info warn error", 4},
        {"errors only", QStringLiteral("ERROR"), {}, "", "error", 2},
        {"unknown level", QStringLiteral("loud"), {}, "", "warn error", 3},
        {"configuration file", QStringLiteral("error"), properties, "info warn error", "", 4},
    };
    const auto lines = [](const QByteArray& text) {
        std::string found;
        for (const char* level : {"info", "warn", "error"}) {
            if (text.contains(QByteArray("probe ") + level + " line"))
                found += (found.empty() ? "" : " ") + std::string(level);
        }
        return found;
    };
    for (const Case& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("OSTREL_LOG_LEVEL"));
        env.remove(QStringLiteral("LOG4CXX_CONFIGURATION"));
        env.remove(QStringLiteral("log4j.configuration"));
        if (!c.level.isEmpty())
            env.insert(QStringLiteral("OSTREL_LOG_LEVEL"), c.level);
        if (!c.configuration.isEmpty())
            env.insert(QStringLiteral("LOG4CXX_CONFIGURATION"), c.configuration);
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.setWorkingDirectory(dir.path());
        probe.start(QStringLiteral(OSTREL_LOG_PROBE), QStringList());
        ASSERT_TRUE(probe.waitForFinished(60000)) << c.what;
        EXPECT_EQ(probe.exitCode(), 0) << c.what;
        const QByteArray out = probe.readAllStandardOutput();
        EXPECT_EQ(lines(out), c.out) << c.what;
        EXPECT_EQ(lines(probe.readAllStandardError()), c.err) << c.what;
        EXPECT_TRUE(out.contains("evaluated " + QByteArray::number(c.evaluated) + "\n"))
            << c.what << ": " << out.data();
    }
}

// Captures see every line whatever the console shows: tests read Info lines
// from a capture, never from the console.
TEST(Log, CapturesSeeInfoLinesWhateverTheConsoleLevel)
{
    details::CLogCapture capture;
    VANTEL_LOG_INFO("an info line");
    EXPECT_EQ(capture.messages(details::LogLevel::Info), std::vector<std::string>{"an info line"});
}
