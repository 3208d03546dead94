#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "Vantel/Log.h"

namespace Vantel {
namespace details {

// Collects every line logged while it lives (for tests and diagnostics).
// Unless told to forward, lines are kept from log4cxx while it lives; the
// host's own forwarding setting is left untouched.
class CLogCapture : private CNoncopyable
{
public:
    explicit CLogCapture(bool forwardToLog4cxx = false);
    ~CLogCapture();

    std::vector<LogRecord> records() const;
    std::vector<std::string> messages() const;
    std::vector<std::string> messages(LogLevel level) const;
    bool contains(const std::string& message) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<LogRecord> m_records;
    int m_sinkId = -1;
    bool m_muted = false;
};

} // namespace details
} // namespace Vantel
