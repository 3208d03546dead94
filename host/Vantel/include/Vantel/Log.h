#pragma once

#include <functional>
#include <string>

#include "Vantel/Noncopyable.h"
#include "Vantel/StringUtil.h"

namespace Vantel {
namespace details {

enum class LogLevel
{
    Info,
    Warn,
    Error,
};

// Where a log line was written: source file, full function signature, line.
struct LogLocation
{
    const char* file = "";
    const char* function = "";
    int line = 0;
};

// One log line as it reaches the logger.
struct LogRecord
{
    LogLevel level = LogLevel::Info;
    std::string category;
    std::string message;
    std::string file;
    std::string function;
    int line = 0;
};

// The host's logger. Every line goes to log4cxx (logger named after the
// category; the root logger for the empty category) and to the sinks that
// have been added, which is how tests capture what was logged. Sinks get
// every line, whatever the level; without a sink, the logging macros skip a
// line whose level log4cxx would not write. Without a log4cxx configuration of the
// host's (a file that the environment variable LOG4CXX_CONFIGURATION names,
// log4cxx.properties or log4cxx.xml in the current folder, or one made in
// code before the first line), the logger writes Warn and Error lines to
// standard error; OSTREL_LOG_LEVEL=info lets Info lines through as well
// (OSTREL_LOG_LEVEL=error only errors).
//
// The logger is created on first use and never destroyed, so a line logged
// from a static destructor, an atexit handler or a pool task during unload
// still finds it. Once the process has begun to exit, lines no longer go to
// log4cxx (whose own objects may be gone); sinks still get them.
class CLog : private CNoncopyable
{
public:
    using Sink = std::function<void(const LogRecord&)>;

    static CLog& instance();

    void Info(const std::string& category, const std::string& message, const LogLocation& location);
    void Warn(const std::string& category, const std::string& message, const LogLocation& location);
    void Error(const std::string& category, const std::string& message, const LogLocation& location);
    void Write(LogLevel level, const std::string& category, const std::string& message, const LogLocation& location);

    // Sinks receive every line on the thread that logged it; they must be
    // thread-safe themselves. The id removes the sink again: removeSink
    // returns only when no other thread is still inside a call of that sink,
    // so whatever the sink refers to may be destroyed right after. A sink may
    // remove itself (or another sink) from inside its own call.
    int addSink(Sink sink);
    void removeSink(int id);

    // The host's setting: whether lines are also passed on to log4cxx (on by
    // default).
    void setForwardToLog4cxx(bool on);
    bool forwardToLog4cxx() const;

    // Silences the passing on to log4cxx while at least one mute is held,
    // whatever the host's setting; the setting itself is left as it is.
    // Captures that keep their lines to themselves use this.
    void addForwardMute();
    void removeForwardMute();

    // Whether a line written now would reach anyone (a sink, or log4cxx).
    bool isListened() const;
    // Whether a line of this level written now would reach anyone: a sink
    // (sinks get every line, so a capture in force always listens), or
    // log4cxx when it is passed on and the root logger's level lets the line
    // through (this sets up the console output first, as a line would). The
    // logging macros format their message, and so evaluate their arguments,
    // only when it would.
    bool isListened(LogLevel level) const;

private:
    CLog();
    ~CLog();
    struct Private;
    Private* d;
};

const char* logLevelName(LogLevel level);

} // namespace details
} // namespace Vantel

#define VANTEL_LOG_LOCATION (::Vantel::details::LogLocation{__FILE__, __PRETTY_FUNCTION__, __LINE__})

// Log with the empty category at a location the caller gives (a
// Vantel::details::LogLocation, typically VANTEL_LOG_LOCATION taken where a
// shared helper was called); the message is printf-formatted with
// Vantel::StringUtil::FormatString, and only when someone listens to that
// level: the arguments of a line that no one reads are not evaluated. Each
// macro is one expression.
#define VANTEL_LOG_AT_LEVEL_(method, location, ...) \
    (::Vantel::details::CLog::instance().isListened(::Vantel::details::LogLevel::method) \
         ? ::Vantel::details::CLog::instance().method(std::string(), ::Vantel::StringUtil::FormatString(__VA_ARGS__), \
                                                      (location)) \
         : (void)0)
#define VANTEL_LOG_INFO_AT(location, ...) VANTEL_LOG_AT_LEVEL_(Info, location, __VA_ARGS__)
#define VANTEL_LOG_WARN_AT(location, ...) VANTEL_LOG_AT_LEVEL_(Warn, location, __VA_ARGS__)
#define VANTEL_LOG_ERROR_AT(location, ...) VANTEL_LOG_AT_LEVEL_(Error, location, __VA_ARGS__)

// Log with the empty category, the caller's file, full signature and line.
#define VANTEL_LOG_INFO(...) VANTEL_LOG_INFO_AT(VANTEL_LOG_LOCATION, __VA_ARGS__)
#define VANTEL_LOG_WARN(...) VANTEL_LOG_WARN_AT(VANTEL_LOG_LOCATION, __VA_ARGS__)
#define VANTEL_LOG_ERROR(...) VANTEL_LOG_ERROR_AT(VANTEL_LOG_LOCATION, __VA_ARGS__)
