#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "JSONStruct/HTTP/SwitchCapabilitiesJSONStruct.h"
#include "Simulator/Simulator.h"
#include "Talora/Device.h"

namespace uitest {

// The line the status query goes out with.
extern const char* const kStatusLine;
extern const char* const kPoeCapLine;
extern const char* const kPanelLine;

// A simulator installed as the transport, with the English translation in
// place; every device it loaded is removed again afterwards.
class SimulatorTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads a profile text; fails the test when the simulator refuses it.
    std::string load(const std::string& profileJson);
    // A profile with a "device" section and the given further sections
    // (a JSON object body without braces, may be empty).
    static std::string profile(const std::string& guid, int category, int protocol, const std::string& sections = "",
                               const std::string& name = "Test device");
    // How many requests with this line reached the device.
    int count(const std::string& guid, const std::string& line) const;

    std::shared_ptr<simulator::CSimulator> sim;
};

// A device record as the host would hand it to a page.
std::shared_ptr<talora::IAbstractDevice> makeDevice(const std::string& guid, int category, int protocol,
                                                    const std::string& name = "Test device");

template <class T>
T* child(QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace uitest
