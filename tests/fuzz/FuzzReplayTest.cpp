// Replays every fuzz target's seed corpus and every kept finding through the
// target on each test run, so a fault found once stays found. The files live
// in fuzz/corpus/<target>/ and fuzz/regressions/<target>/.

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTarget.h"

namespace ostrel_test {
namespace {

// Gives full paths, sorted because readdir promises no order, so each run replays in the same
// sequence. A folder that cannot be opened gives an empty list, not an error. A README.md is no
// input and is left out.
std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> files;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != ".." && name != "README.md")
                files.push_back(folder + "/" + name);
        }
        ::closedir(dir);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as empty.
std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void replay(ostrel_fuzz::TargetFunction target, const std::vector<std::string>& files)
{
    for (const std::string& file : files) {
        // Names the input in the message of a gtest check that fails inside the target.
        SCOPED_TRACE(file);
        const std::string bytes = contents(file);
        target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
}

// Guards the two replay tests below, which would pass without running anything if no target or no
// seed file were found.
TEST(FuzzReplayTest, EveryTargetHasASeedCorpus)
{
    ASSERT_FALSE(ostrel_fuzz::registeredTargets().empty());
    for (const auto& [name, target] : ostrel_fuzz::registeredTargets())
        EXPECT_FALSE(filesIn(std::string(OSTREL_FUZZ_DATA_DIR) + "/corpus/" + name).empty()) << name;
}

TEST(FuzzReplayTest, SeedCorporaRunCleanly)
{
    for (const auto& [name, target] : ostrel_fuzz::registeredTargets())
        replay(target, filesIn(std::string(OSTREL_FUZZ_DATA_DIR) + "/corpus/" + name));
}

// A target without a regressions folder passes, since filesIn then gives nothing to replay.
TEST(FuzzReplayTest, KeptFindingsRunCleanly)
{
    for (const auto& [name, target] : ostrel_fuzz::registeredTargets())
        replay(target, filesIn(std::string(OSTREL_FUZZ_DATA_DIR) + "/regressions/" + name));
}

} // namespace
} // namespace ostrel_test
