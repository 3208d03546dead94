/*
 * Runs each test on its own simulator and log capture, created in SetUp() and dropped in
 * TearDown(). Profiles go in as JSON text or as filled records, and what the devices were asked is
 * read back from the simulator's request records. SetUp() has to run before any helper, since they
 * work through m_sim and m_log.
 */
#include "SimulatorTest.h"

namespace ostrel_test {

void SimulatorTest::SetUp()
{
    m_sim = simulator::CSimulator::create();
    m_sim->install();
    m_log = std::make_unique<Vantel::details::CLogCapture>();
}

void SimulatorTest::TearDown()
{
    m_log.reset();
    m_sim->uninstall();
    m_sim->removeAllDevices();
}

std::string SimulatorTest::load(const Profile& profile)
{
    std::string error;
    const std::string guid = m_sim->loadProfileText(profile.text(), &error);
    // Also catches a profile that loads under another GUID than the one it was made with.
    EXPECT_EQ(guid, profile.guid()) << error;
    return guid;
}

std::string SimulatorTest::addDevice(const std::string& guid, int protocol)
{
    return addDevice(guid, protocol, [](simulator::DeviceProfile&) {});
}

std::string SimulatorTest::addKavroDevice(const std::string& guid, const std::string& kavroSection, int protocol)
{
    // The default section "{}" becomes the member "kavro":{} of the profile text.
    return load(Profile(guid, 120, protocol, "\"kavro\":" + kavroSection, "kavro test").model("KV-TEST"));
}

std::string SimulatorTest::loadShipped(const std::string& file)
{
    std::string error;
    const std::string guid = m_sim->loadProfile(simulator::profilePath(file), &error);
    EXPECT_FALSE(guid.empty()) << error;
    return guid;
}

void SimulatorTest::answer(const std::string& guid, const std::string& line, const std::string& body, int skip,
                           int times)
{
    m_sim->answerWith(simulator::RequestMatch{guid, line, skip, times}, body);
}

void SimulatorTest::refuse(const std::string& guid, const std::string& line, int skip, int times)
{
    m_sim->failRequest(simulator::RequestMatch{guid, line, skip, times}, kModule, kCode);
}

std::vector<std::string> SimulatorTest::requestLines(const std::string& guid) const
{
    std::vector<std::string> lines;
    for (const simulator::RequestRecord& r : m_sim->requests(guid))
        lines.push_back(r.requestLine);
    return lines;
}

int SimulatorTest::count(const std::string& guid, const std::string& line) const
{
    int n = 0;
    // Lines are compared whole, so a trailing CRLF counts as part of the line.
    for (const simulator::RequestRecord& r : m_sim->requests(guid))
        if (r.requestLine == line)
            ++n;
    return n;
}

void SimulatorTest::clearAll()
{
    m_log->clear();
    m_sim->clearRequests();
}

std::string refusedText(const char* format)
{
    std::string text(format);
    // Turns "[%s] ... %d-%d" into "[] ... 17-99". The format must contain both placeholders:
    // find() gives npos for a missing one, and replace() then throws std::out_of_range.
    text.replace(text.find("[%s]"), 4, "[]");
    text.replace(text.find("%d-%d"), 5, std::to_string(kModule) + "-" + std::to_string(kCode));
    return text;
}

} // namespace ostrel_test
