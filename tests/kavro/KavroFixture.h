#pragma once

// A fixture for the KAVRO side: a fresh simulator installed as the host's
// transport for each test, KAVRO devices filed from profile texts, and
// readers for what the devices were asked and what was logged.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Simulator/Simulator.h"
#include "Vantel/LogCapture.h"

namespace kavro_test {

// The two numbers a refused request carries in these tests.
constexpr int kModule = 17;
constexpr int kCode = 99;

class KavroTest : public ::testing::Test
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

    // Files a KAVRO device whose "kavro" section is the given JSON object text.
    std::string addKavroDevice(const std::string& guid, const std::string& kavroSection = "{}", int protocol = 8)
    {
        const std::string text = "{\"device\": {\"guid\": \"" + guid +
                                 "\", \"name\": \"kavro test\", \"category\": 120, \"protocol\": " +
                                 std::to_string(protocol) + ", \"model\": \"KV-TEST\"}, \"kavro\": " + kavroSection +
                                 "}";
        std::string error;
        const std::string loaded = m_sim->loadProfileText(text, &error);
        EXPECT_EQ(loaded, guid) << error;
        return loaded;
    }

    std::string loadShipped(const std::string& file)
    {
        std::string error;
        const std::string guid = m_sim->loadProfile(std::string(OSTREL_DEVICE_PROFILE_DIR) + "/" + file, &error);
        EXPECT_FALSE(guid.empty()) << error;
        return guid;
    }

    // Answers every request of the triple with the body.
    void answer(const std::string& guid, const std::string& triple, const std::string& body, int skip = 0,
                int times = -1)
    {
        m_sim->answerWith(simulator::RequestMatch{guid, triple, skip, times}, body);
    }

    void refuse(const std::string& guid, const std::string& triple, int skip = 0, int times = -1)
    {
        m_sim->failRequest(simulator::RequestMatch{guid, triple, skip, times}, kModule, kCode);
    }

    std::vector<simulator::RequestRecord> sent(const std::string& guid) const { return m_sim->requests(guid); }

    std::vector<std::string> triples(const std::string& guid) const
    {
        std::vector<std::string> out;
        for (const simulator::RequestRecord& r : m_sim->requests(guid))
            out.push_back(r.requestLine);
        return out;
    }

    std::vector<std::string> infos() const { return m_log->messages(Vantel::details::LogLevel::Info); }
    std::vector<std::string> errors() const { return m_log->messages(Vantel::details::LogLevel::Error); }
    void clearAll()
    {
        m_log->clear();
        m_sim->clearRequests();
    }

    std::shared_ptr<simulator::CSimulator> m_sim;
    std::unique_ptr<Vantel::details::CLogCapture> m_log;
};

// The error text of a refused KAVRO request: no request line, the two numbers.
inline std::string refusedText(const char* format)
{
    std::string text(format);
    text.replace(text.find("[%s]"), 4, "[]");
    text.replace(text.find("%d-%d"), 5, std::to_string(kModule) + "-" + std::to_string(kCode));
    return text;
}

} // namespace kavro_test
