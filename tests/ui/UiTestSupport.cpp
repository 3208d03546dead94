/*
 * Lets UI tests run against simulated devices. The fixture installs a new simulator for each test
 * and afterwards uninstalls it and removes its devices. A test builds a JSON text with profile(),
 * passes it to load() and uses the guid it gets back to count the requests recorded for that
 * device.
 */
#include "UiTestSupport.h"

#include <QApplication>

#include "HostResources/HostResources.h"

namespace uitest {

const char* const kStatusLine = "GET /VEXNA/System/status\r\n";
const char* const kPoeCapLine = "GET /VEXNA/Transfers/Switches/portCfg/portPOEInfo/capabilities?format=json\r\n";
const char* const kPanelLine = "GET /VEXNA/Transfers/Switches/slotInfo/1/panelStatus?format=json";

void SimulatorTest::SetUp()
{
    ASSERT_TRUE(HostResources::installEnglishTranslation(qApp));
    sim = simulator::CSimulator::create();
    sim->install();
}

void SimulatorTest::TearDown()
{
    sim->uninstall();
    sim->removeAllDevices();
}

// A rejected profile is recorded as a failure with its error text, but the test runs on with an
// empty guid.
std::string SimulatorTest::load(const std::string& profileJson)
{
    std::string error;
    const std::string guid = sim->loadProfileText(profileJson, &error);
    EXPECT_FALSE(guid.empty()) << error;
    return guid;
}

// The values are inserted without escaping, and sections must be finished JSON members without a
// leading comma.
std::string SimulatorTest::profile(const std::string& guid, int category, int protocol, const std::string& sections,
                                   const std::string& name)
{
    std::string text = "{\"device\":{\"guid\":\"" + guid + "\",\"name\":\"" + name +
                       "\",\"category\":" + std::to_string(category) +
                       ",\"protocol\":" + std::to_string(protocol) + ",\"model\":\"T1\",\"ipAddress\":\"10.0.0.9\"}";
    if (!sections.empty())
        text += "," + sections;
    return text + "}";
}

// Compares whole lines, line ending included.
int SimulatorTest::count(const std::string& guid, const std::string& line) const
{
    int n = 0;
    for (const auto& request : sim->requests(guid))
        if (request.requestLine == line)
            ++n;
    return n;
}

std::shared_ptr<talora::IAbstractDevice> makeDevice(const std::string& guid, int category, int protocol,
                                                    const std::string& name)
{
    return std::make_shared<talora::CDevice>(guid, protocol, static_cast<talora::Device::DeviceCategory>(category),
                                             "T1", name);
}

} // namespace uitest

namespace {

// Every test of the suite reads English texts, also when it runs alone.
class EnglishEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { ASSERT_TRUE(HostResources::installEnglishTranslation(qApp)); }
};

// GoogleTest takes ownership of the environment. It is registered before main, but qApp is read
// only in SetUp.
const ::testing::Environment* const kEnglish = ::testing::AddGlobalTestEnvironment(new EnglishEnvironment);

} // namespace
