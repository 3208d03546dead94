/*
 * Finds the folder that device profiles are read from: a folder set by the program wins, then a
 * non-empty OSTREL_DEVICE_PROFILE_DIR, then the place relative to the library file. The choice is
 * made anew on each call, so setting an empty folder brings the other two back into play.
 */
#include "Simulator/ProfileDirectory.h"

#include <cstdlib>
#include <mutex>

#if defined(__unix__) || defined(__APPLE__)
#include <dlfcn.h>
#endif

namespace simulator {

namespace {

std::mutex s_mutex;
std::string s_folder;

// <datadir>/ostrel/devices relative to the folder of this library's file.
std::string installedFolder()
{
    const std::string relative = OSTREL_PROFILEDIR_FROM_LIBDIR;
#if defined(__unix__) || defined(__APPLE__)
    Dl_info info{};
    // dladdr names the loaded file that contains this very function, so the result follows the
    // library wherever it is installed.
    if (dladdr(reinterpret_cast<void*>(&installedFolder), &info) != 0 && info.dli_fname) {
        const std::string library = info.dli_fname;
        const std::string::size_type slash = library.rfind('/');
        if (slash != std::string::npos)
            return library.substr(0, slash + 1) + relative;
    }
#endif
    return relative;
}

} // namespace

std::string profileDirectory()
{
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        if (!s_folder.empty())
            return s_folder;
    }
    const char* env = std::getenv("OSTREL_DEVICE_PROFILE_DIR");
    if (env && *env)
        return env;
    return installedFolder();
}

void setProfileDirectory(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_folder = folder;
}

std::string profilePath(const std::string& fileName)
{
    return profileDirectory() + "/" + fileName;
}

} // namespace simulator
