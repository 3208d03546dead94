#pragma once

// The one way a test makes a device profile: the "device" section with test
// defaults, plus further sections as JSON text. SimulatorTest loads it as
// it is, or reads it and lets the test fill typed records in.

#include <string>

#include "Simulator/DeviceProfile.h"

namespace ostrel_test {

class Profile
{
public:
    // A PoE switch (category 120) on VEXNA (protocol 0) unless told otherwise.
    explicit Profile(std::string guid, int category = 120, int protocol = 0, std::string sections = "",
                     std::string name = "Test device");

    Profile& category(int value);
    Profile& protocol(int value);
    Profile& name(std::string value);
    Profile& model(std::string value);
    // Adds `"key": value`; the value is JSON text.
    Profile& section(const std::string& key, const std::string& jsonValue);
    // Adds object members as JSON text (`"a": 1, "b": {}`); empty adds none.
    Profile& members(const std::string& jsonMembers);

    const std::string& guid() const { return m_guid; }
    // The profile as the simulator reads it.
    std::string text() const;
    // The profile read into the simulator's record, for typed records to be
    // filled in; false (with the reason) when a section does not read.
    bool read(simulator::DeviceProfile& out, std::string* error = nullptr) const;

private:
    std::string m_guid;
    int m_category;
    int m_protocol;
    std::string m_sections; // JSON object members without braces
    std::string m_name;
    std::string m_model = "T1";
    std::string m_ipAddress = "10.0.0.9";
};

} // namespace ostrel_test
