#pragma once

// A fixture for the KAVRO side: KAVRO devices filed from profile texts, and
// their answers and refusals by triple.

#include <string>

#include "SimulatorFixture.h"

namespace kavro_test {

// The two numbers a refused request carries in these tests.
constexpr int kModule = 17;
constexpr int kCode = 99;

// The simulator fixture with helpers for KAVRO devices and their triples.
class KavroTest : public ostrel_test::SimulatorTest
{
protected:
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

    void clearAll()
    {
        m_log->clear();
        m_sim->clearRequests();
    }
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
