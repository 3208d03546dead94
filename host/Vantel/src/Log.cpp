#include "Vantel/Log.h"
#include "Vantel/LogCapture.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

#include <log4cxx/basicconfigurator.h>
#include <log4cxx/logger.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/spi/location/locationinfo.h>

namespace Vantel {
namespace details {

struct CLog::Private
{
    std::mutex mutex;
    std::map<int, Sink> sinks;
    int nextId = 1;
    std::atomic<bool> hasSinks{false};
    std::atomic<bool> forward{true};
    std::once_flag configured;
};

CLog::CLog() : d(new Private) {}

CLog::~CLog()
{
    delete d;
}

CLog& CLog::instance()
{
    static CLog s_instance;
    return s_instance;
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

void CLog::Write(LogLevel level, const std::string& category, const std::string& message,
                 const LogLocation& location)
{
    if (d->hasSinks.load(std::memory_order_acquire)) {
        LogRecord record;
        record.level = level;
        record.category = category;
        record.message = message;
        record.file = location.file ? location.file : "";
        record.function = location.function ? location.function : "";
        record.line = location.line;
        std::vector<Sink> sinks;
        {
            std::lock_guard<std::mutex> lock(d->mutex);
            sinks.reserve(d->sinks.size());
            for (const auto& entry : d->sinks)
                sinks.push_back(entry.second);
        }
        for (const Sink& sink : sinks)
            sink(record);
    }

    if (!d->forward.load(std::memory_order_acquire))
        return;

    std::call_once(d->configured, [] {
        // A host that configured log4cxx keeps its configuration; otherwise
        // lines go to the console.
        log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
        if (root->getAllAppenders().empty())
            log4cxx::BasicConfigurator::configure();
    });

    log4cxx::LoggerPtr logger = category.empty() ? log4cxx::Logger::getRootLogger()
                                                 : log4cxx::Logger::getLogger(category);
    const char* file = location.file ? location.file : "";
    const log4cxx::spi::LocationInfo info(file, log4cxx::spi::LocationInfo::calcShortFileName(file),
                                          location.function ? location.function : "",
                                          location.line);
    log4cxx::LevelPtr lvl = level == LogLevel::Error  ? log4cxx::Level::getError()
                            : level == LogLevel::Warn ? log4cxx::Level::getWarn()
                                                      : log4cxx::Level::getInfo();
    if (logger->isEnabledFor(lvl))
        logger->forcedLog(lvl, message, info);
}

int CLog::addSink(Sink sink)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const int id = d->nextId++;
    d->sinks.emplace(id, std::move(sink));
    d->hasSinks.store(true, std::memory_order_release);
    return id;
}

void CLog::removeSink(int id)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->sinks.erase(id);
    d->hasSinks.store(!d->sinks.empty(), std::memory_order_release);
}

void CLog::setForwardToLog4cxx(bool on)
{
    d->forward.store(on, std::memory_order_release);
}

// ---------------------------------------------------------------------------

namespace {
std::mutex g_captureMutex;
int g_silentCaptures = 0;
}

CLogCapture::CLogCapture(bool forwardToLog4cxx)
{
    if (!forwardToLog4cxx) {
        std::lock_guard<std::mutex> lock(g_captureMutex);
        if (g_silentCaptures++ == 0)
            CLog::instance().setForwardToLog4cxx(false);
    }
    m_forwardKept = forwardToLog4cxx;
    m_sinkId = CLog::instance().addSink([this](const LogRecord& record) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_records.push_back(record);
    });
}

CLogCapture::~CLogCapture()
{
    CLog::instance().removeSink(m_sinkId);
    if (!m_forwardKept) {
        std::lock_guard<std::mutex> lock(g_captureMutex);
        if (--g_silentCaptures == 0)
            CLog::instance().setForwardToLog4cxx(true);
    }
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
    return std::any_of(m_records.begin(), m_records.end(),
                       [&](const LogRecord& r) { return r.message == message; });
}

void CLogCapture::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.clear();
}

} // namespace details
} // namespace Vantel
