/*
 * Checks the lookup from a vendor prefix to a company name: the table is large enough, a key
 * matches only in its exact spelling, and threads that look up at the same time get the same
 * answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Abilex/MacCompanyHelper.h"

namespace {

using Abilex::CMacCompanyHelper;

TEST(MacCompanyHelper, KnowsSomeHundredsOfPrefixesAndMatchesKeysExactly)
{
    EXPECT_GE(CMacCompanyHelper::vendorCount(), 300u);
    const CMacCompanyHelper helper;
    struct Case
    {
        const char* key;
        const char* name;
    };
    // Three known prefixes, then keys that must find nothing. Those with separators are six
    // characters long too, so a check of the length alone would not do.
    const Case cases[] = {
        {"a4b1c2", "Orvane Mobile"},
        {"5c3e07", "Vexlan Networks"},
        {"004f62", "Ostravel Labs"},
        {"A4B1C2", ""},
        {"a4b1c", ""},
        {"a4b1c2d", ""},
        {"a4:b1:", ""},
        {"a4-b1-", ""},
        {"", ""},
        {"02005e", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(helper.getCompanyNameByMAc(c.key), c.name) << c.key;
    // A key with an embedded NUL is not the key before it.
    EXPECT_EQ(helper.getCompanyNameByMAc(std::string("a4b1c2\0", 7)), "");
}

TEST(MacCompanyHelper, LookupsFromSeveralThreadsAgree)
{
    std::vector<std::thread> threads;
    // Sized before the threads start and written by each thread at its own index only, so the
    // counters need no lock.
    std::vector<int> found(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &found] {
            const CMacCompanyHelper helper;
            for (int i = 0; i < 2000; ++i)
                found[t] += helper.getCompanyNameByMAc(i % 2 ? "b82ae1" : "ffffff") == "Quillet Devices";
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Odd values of i ask for the known prefix, which makes 1000 hits in 2000 rounds; an "ffffff"
    // that matched would raise the count.
    for (int count : found)
        EXPECT_EQ(count, 1000);
}

} // namespace
