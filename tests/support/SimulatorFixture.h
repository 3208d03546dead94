#pragma once

// A fixture that installs a fresh simulator as the host's transport for each
// test, with helpers to file simulated devices and to read what they were
// asked and what the library logged.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Simulator/Simulator.h"
#include "Vantel/Error.h"
#include "Vantel/LogCapture.h"

namespace ostrel_test {

class SimulatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_sim = simulator::CSimulator::create();
        m_sim->install();
        m_log = std::make_unique<Vantel::details::CLogCapture>();
    }

    void TearDown() override
    {
        m_log.reset();
        m_sim->uninstall();
        m_sim->removeAllDevices();
    }

    // Files a device with the given GUID and protocol code; `fill` may add
    // the records it answers with.
    template <typename Fill>
    std::string addDevice(const std::string& guid, int protocol, Fill&& fill)
    {
        simulator::DeviceProfile profile;
        profile.device.guid = guid;
        profile.device.name = "test device " + guid;
        profile.device.accessProtocol = protocol;
        fill(profile);
        return m_sim->addDevice(profile);
    }

    std::string addDevice(const std::string& guid, int protocol = 0)
    {
        return addDevice(guid, protocol, [](simulator::DeviceProfile&) {});
    }

    std::vector<simulator::RequestRecord> requests(const std::string& guid) const { return m_sim->requests(guid); }

    std::vector<std::string> requestLines(const std::string& guid) const
    {
        std::vector<std::string> lines;
        for (const simulator::RequestRecord& r : m_sim->requests(guid))
            lines.push_back(r.requestLine);
        return lines;
    }

    std::vector<std::string> logged(Vantel::details::LogLevel level) const { return m_log->messages(level); }
    std::vector<std::string> infos() const { return logged(Vantel::details::LogLevel::Info); }
    std::vector<std::string> errors() const { return logged(Vantel::details::LogLevel::Error); }
    std::vector<Vantel::details::LogRecord> records() const { return m_log->records(); }
    void clearLog() { m_log->clear(); }

    std::shared_ptr<simulator::CSimulator> m_sim;
    std::unique_ptr<Vantel::details::CLogCapture> m_log;
};

} // namespace ostrel_test
