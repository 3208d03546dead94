#pragma once

// The fixture of every test that talks to simulated devices: a fresh
// simulator installed as the host's transport for each test, the lines the
// library logs meanwhile, and helpers to file devices, steer their answers
// and read what they were asked. Every device is removed again afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Profile.h"
#include "Simulator/Simulator.h"
#include "Vantel/LogCapture.h"

namespace ostrel_test {

// The two numbers a refused request carries in these tests.
constexpr int kModule = 17;
constexpr int kCode = 99;

class SimulatorTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // ---- devices
    // Loads the profile; fails the test when the simulator refuses it.
    std::string load(const Profile& profile);
    // Reads the profile, lets `fill` set typed records, and files the device.
    template <typename Fill>
    std::string load(const Profile& profile, Fill&& fill)
    {
        simulator::DeviceProfile device;
        std::string error;
        EXPECT_TRUE(profile.read(device, &error)) << error;
        fill(device);
        return m_sim->addDevice(device);
    }
    // A device on the given protocol, its records filled in by `fill`.
    template <typename Fill>
    std::string addDevice(const std::string& guid, int protocol, Fill&& fill)
    {
        return load(Profile(guid).protocol(protocol), std::forward<Fill>(fill));
    }
    std::string addDevice(const std::string& guid, int protocol = 0);
    // A KAVRO device whose "kavro" section is the given JSON object text.
    std::string addKavroDevice(const std::string& guid, const std::string& kavroSection = "{}", int protocol = 8);
    // A profile of the shipped folder (simulator::profileDirectory()).
    std::string loadShipped(const std::string& file);

    // ---- answers
    // Answers every matching request (VEXNA line or KAVRO triple) with the body.
    void answer(const std::string& guid, const std::string& line, const std::string& body, int skip = 0,
                int times = -1);
    // Refuses every matching request with kModule-kCode.
    void refuse(const std::string& guid, const std::string& line, int skip = 0, int times = -1);

    // ---- what the devices were asked
    std::vector<simulator::RequestRecord> requests(const std::string& guid) const { return m_sim->requests(guid); }
    std::vector<std::string> requestLines(const std::string& guid) const;
    // How many requests with this line reached the device.
    int count(const std::string& guid, const std::string& line) const;

    // ---- what the library logged
    std::vector<std::string> logged(Vantel::details::LogLevel level) const { return m_log->messages(level); }
    std::vector<std::string> infos() const { return logged(Vantel::details::LogLevel::Info); }
    std::vector<std::string> errors() const { return logged(Vantel::details::LogLevel::Error); }
    std::vector<Vantel::details::LogRecord> records() const { return m_log->records(); }
    void clearLog() { m_log->clear(); }
    // Forgets both the log lines and the requests.
    void clearAll();

    std::shared_ptr<simulator::CSimulator> m_sim;
    std::unique_ptr<Vantel::details::CLogCapture> m_log;
};

// The error text of a refused KAVRO request: no request line, the two numbers.
std::string refusedText(const char* format);

} // namespace ostrel_test
