#pragma once

#include <memory>
#include <string>
#include <vector>

#include "JSONStruct/HTTP/SwitchCapabilitiesJSONStruct.h"

namespace simulator {
class CSimulator;
}

namespace demo {

// One profile file of the profile folder.
struct ProfileEntry
{
    std::string file; // file name, such as "switch-28-poe.json"
    std::string path;
    std::string guid;
    std::string name;
    std::string description; // what the profile shows, in a line; may be empty
    int category = 0;
    int protocol = 0;
};

// The profiles of a folder, in name order; unusable files are left out.
std::vector<ProfileEntry> listProfiles(const std::string& folder);

// A profile given by file name (with or without ".json") in the folder, or
// by a path to a file.
std::string resolveProfile(const std::string& folder, const std::string& nameOrPath);

// The capability record the host fills for the profile's device
// (simulator::capabilitiesOf); the default record for a text that is no
// profile.
protocol::SwitchCapabilities capabilitiesOf(const std::string& profileText);

// The profile text with the device's model string replaced wherever the
// device reports it (the device record, the basic information and a KAVRO
// device description), so that any profile can show any panel model. Text
// that is no JSON object comes back unchanged.
std::string withModel(const std::string& profileText, const std::string& model);

std::string readText(const std::string& path);

} // namespace demo
