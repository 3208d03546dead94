#pragma once

// Where the simulator's device profiles are. A run-time setting, looked up
// on every call, first match wins:
//   1. the folder given to setProfileDirectory();
//   2. the environment variable OSTREL_DEVICE_PROFILE_DIR;
//   3. <datadir>/ostrel/devices next to the simulator's own library, where an
//      installed copy keeps them (the build tree has the same layout).
// Thread-safe.

#include <string>

namespace simulator {

std::string profileDirectory();

// Sets the folder for this process; an empty text goes back to the
// environment and the default.
void setProfileDirectory(const std::string& folder);

// A file of the profile folder: profileDirectory() + "/" + fileName.
std::string profilePath(const std::string& fileName);

} // namespace simulator
