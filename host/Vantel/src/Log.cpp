#include "Vantel/Log.h"
#include "Vantel/LogCapture.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <log4cxx/basicconfigurator.h>
#include <log4cxx/consoleappender.h>
#include <log4cxx/logger.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/spi/location/locationinfo.h>

namespace Vantel {
namespace details {

namespace {

// A sink and the number of its calls that have been handed out and not yet
// finished, on any thread.
struct SinkEntry
{
    CLog::Sink sink;
    int running = 0; // guarded by Private::mutex
    std::atomic<bool> removed{false};
};
using SinkEntryPtr = std::shared_ptr<SinkEntry>;

// The entries that writes on this thread have taken and not yet released,
// one frame per write in progress (a sink may log, so writes nest). Only a
// pointer is thread-local, so it stays usable while the process exits.
// removeSink waits for every other taker but not for these: waiting for its
// own thread would never end.
struct HeldFrame
{
    const std::vector<SinkEntryPtr>* entries;
    const HeldFrame* outer;
};
thread_local const HeldFrame* t_heldTop = nullptr;

int heldHere(const SinkEntry* entry)
{
    int count = 0;
    for (const HeldFrame* frame = t_heldTop; frame; frame = frame->outer)
        for (const SinkEntryPtr& held : *frame->entries)
            count += held.get() == entry ? 1 : 0;
    return count;
}

// Set once the process begins to exit (see configureLog4cxx).
std::atomic<bool> g_exiting{false};

void markExiting()
{
    g_exiting.store(true, std::memory_order_release);
}

// The level of the console output that the logger sets up itself:
// OSTREL_LOG_LEVEL ("info", "warn" or "error", in any case), Warn otherwise.
log4cxx::LevelPtr consoleLevel()
{
    const char* value = std::getenv("OSTREL_LOG_LEVEL");
    std::string level = value ? value : "";
    std::transform(level.begin(), level.end(), level.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (level == "info")
        return log4cxx::Level::getInfo();
    if (level == "error")
        return log4cxx::Level::getError();
    return log4cxx::Level::getWarn();
}

log4cxx::LevelPtr log4cxxLevel(LogLevel level)
{
    return level == LogLevel::Error  ? log4cxx::Level::getError()
           : level == LogLevel::Warn ? log4cxx::Level::getWarn()
                                     : log4cxx::Level::getInfo();
}

} // namespace

struct CLog::Private
{
    std::mutex mutex;
    std::condition_variable callsFinished;
    std::map<int, SinkEntryPtr> sinks;
    int nextId = 1;
    std::atomic<bool> hasSinks{false};
    std::atomic<bool> forward{true};
    std::atomic<int> forwardMutes{0};
    std::once_flag configured;
};

namespace {

// Sets up the console output at the first line that may reach log4cxx
// (see the class comment).
void configureOnce(std::once_flag& configured)
{
    std::call_once(configured, [] {
        // A host that configured log4cxx (a configuration file that
        // LOG4CXX_CONFIGURATION names or log4cxx.properties / log4cxx.xml in
        // the current folder, or its own code) keeps its configuration.
        // Otherwise warnings and errors go to standard error, and Info lines
        // too when OSTREL_LOG_LEVEL says "info".
        log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
        if (root->getAllAppenders().empty()) {
            auto layout = std::make_shared<log4cxx::PatternLayout>(LOG4CXX_STR("%r [%t] %p %c %x - %m%n"));
            log4cxx::BasicConfigurator::configure(
                std::make_shared<log4cxx::ConsoleAppender>(layout, log4cxx::ConsoleAppender::getSystemErr()));
            root->setLevel(consoleLevel());
        }
        // log4cxx's objects now exist; handlers run in the reverse order of
        // their registration, so this one runs before they are destroyed and
        // later lines stay away from them.
        std::atexit(markExiting);
    });
}

} // namespace

CLog::CLog()
    : d(new Private)
{
}

CLog::~CLog()
{
    delete d;
}

CLog& CLog::instance()
{
    // Never destroyed (see the class comment); reachable through this
    // pointer until the process ends.
    static CLog* const s_instance = new CLog;
    return *s_instance;
}

const char* logLevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "INFO";
    case LogLevel::Warn: return "WARN";
    case LogLevel::Error: return "ERROR";
    }
    return "INFO";
}

void CLog::Info(const std::string& category, const std::string& message, const LogLocation& location)
{
    Write(LogLevel::Info, category, message, location);
}

void CLog::Warn(const std::string& category, const std::string& message, const LogLocation& location)
{
    Write(LogLevel::Warn, category, message, location);
}

void CLog::Error(const std::string& category, const std::string& message, const LogLocation& location)
{
    Write(LogLevel::Error, category, message, location);
}

void CLog::Write(LogLevel level, const std::string& category, const std::string& message, const LogLocation& location)
{
    if (d->hasSinks.load(std::memory_order_acquire)) {
        LogRecord record;
        record.level = level;
        record.category = category;
        record.message = message;
        record.file = location.file ? location.file : "";
        record.function = location.function ? location.function : "";
        record.line = location.line;
        std::vector<SinkEntryPtr> entries;
        {
            std::lock_guard<std::mutex> lock(d->mutex);
            entries.reserve(d->sinks.size());
            for (const auto& item : d->sinks) {
                ++item.second->running;
                entries.push_back(item.second);
            }
        }
        // Released however the calls end (a sink may throw).
        struct Release
        {
            CLog::Private* d;
            const std::vector<SinkEntryPtr>& entries;
            HeldFrame frame;
            ~Release()
            {
                t_heldTop = frame.outer;
                {
                    std::lock_guard<std::mutex> lock(d->mutex);
                    for (const SinkEntryPtr& entry : entries)
                        --entry->running;
                }
                d->callsFinished.notify_all();
            }
        } release{d, entries, HeldFrame{&entries, t_heldTop}};
        t_heldTop = &release.frame;
        for (const SinkEntryPtr& entry : entries) {
            // A sink removed since the list was taken is not called again.
            if (!entry->removed.load(std::memory_order_acquire))
                entry->sink(record);
        }
    }

    if (!d->forward.load(std::memory_order_acquire) || d->forwardMutes.load(std::memory_order_acquire) > 0 ||
        g_exiting.load(std::memory_order_acquire))
        return;

    configureOnce(d->configured);
    if (g_exiting.load(std::memory_order_acquire))
        return;

    log4cxx::LoggerPtr logger =
        category.empty() ? log4cxx::Logger::getRootLogger() : log4cxx::Logger::getLogger(category);
    const char* file = location.file ? location.file : "";
    const log4cxx::spi::LocationInfo info(file, log4cxx::spi::LocationInfo::calcShortFileName(file),
                                          location.function ? location.function : "", location.line);
    const log4cxx::LevelPtr lvl = log4cxxLevel(level);
    if (logger->isEnabledFor(lvl))
        logger->forcedLog(lvl, message, info);
}

int CLog::addSink(Sink sink)
{
    auto entry = std::make_shared<SinkEntry>();
    entry->sink = std::move(sink);
    std::lock_guard<std::mutex> lock(d->mutex);
    const int id = d->nextId++;
    d->sinks.emplace(id, std::move(entry));
    d->hasSinks.store(true, std::memory_order_release);
    return id;
}

void CLog::removeSink(int id)
{
    std::unique_lock<std::mutex> lock(d->mutex);
    const auto found = d->sinks.find(id);
    if (found == d->sinks.end())
        return;
    const SinkEntryPtr entry = found->second;
    d->sinks.erase(found);
    d->hasSinks.store(!d->sinks.empty(), std::memory_order_release);
    entry->removed.store(true, std::memory_order_release);
    const int own = heldHere(entry.get());
    d->callsFinished.wait(lock, [&] { return entry->running <= own; });
}

void CLog::setForwardToLog4cxx(bool on)
{
    d->forward.store(on, std::memory_order_release);
}

bool CLog::forwardToLog4cxx() const
{
    return d->forward.load(std::memory_order_acquire);
}

bool CLog::isListened(LogLevel level) const
{
    if (d->hasSinks.load(std::memory_order_acquire))
        return true;
    if (!d->forward.load(std::memory_order_acquire) || d->forwardMutes.load(std::memory_order_acquire) > 0 ||
        g_exiting.load(std::memory_order_acquire))
        return false;
    // The level is the configuration's, so it is read once that exists.
    configureOnce(d->configured);
    return !g_exiting.load(std::memory_order_acquire) &&
           log4cxx::Logger::getRootLogger()->isEnabledFor(log4cxxLevel(level));
}

bool CLog::isListened() const
{
    if (d->hasSinks.load(std::memory_order_acquire))
        return true;
    return d->forward.load(std::memory_order_acquire) && d->forwardMutes.load(std::memory_order_acquire) == 0 &&
           !g_exiting.load(std::memory_order_acquire);
}

void CLog::addForwardMute()
{
    d->forwardMutes.fetch_add(1, std::memory_order_acq_rel);
}

void CLog::removeForwardMute()
{
    d->forwardMutes.fetch_sub(1, std::memory_order_acq_rel);
}

// ---------------------------------------------------------------------------

CLogCapture::CLogCapture(bool forwardToLog4cxx)
    : m_muted(!forwardToLog4cxx)
{
    if (m_muted)
        CLog::instance().addForwardMute();
    m_sinkId = CLog::instance().addSink([this](const LogRecord& record) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_records.push_back(record);
    });
}

CLogCapture::~CLogCapture()
{
    // Returns once no write is still inside this capture's sink.
    CLog::instance().removeSink(m_sinkId);
    if (m_muted)
        CLog::instance().removeForwardMute();
}

std::vector<LogRecord> CLogCapture::records() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_records;
}

std::vector<std::string> CLogCapture::messages() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> out;
    out.reserve(m_records.size());
    for (const LogRecord& r : m_records)
        out.push_back(r.message);
    return out;
}

std::vector<std::string> CLogCapture::messages(LogLevel level) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> out;
    for (const LogRecord& r : m_records)
        if (r.level == level)
            out.push_back(r.message);
    return out;
}

bool CLogCapture::contains(const std::string& message) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_records.begin(), m_records.end(), [&](const LogRecord& r) { return r.message == message; });
}

void CLogCapture::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.clear();
}

} // namespace details
} // namespace Vantel
