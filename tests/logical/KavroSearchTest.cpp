/*
 * Runs the KAVRO implementation's searches for port state, port statistics, PoE, slot panels and
 * slots against a simulated device, and checks both the requests sent and the structures filled. A
 * test files a device, scripts replies or refusals for a request line, makes a call on m_kavro and
 * reads the recorded bodies back through conditionOf. Scripted replies stay in force until
 * clearControls, while recorded requests and log lines stay until clearAll, so a test with several
 * cases has to reset both unless it wants to carry one over. The expected positions rest on one
 * rule: the next page starts at the old position plus the reported match count.
 */
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "SimulatorTest.h"
#include "logical/interface/KAVROParamInterface.h"
#include "logical/interface/VEXNAParamInterface.h"

using ostrel_test::refusedText;
using ostrel_test::SimulatorTest;

namespace {

// The condition a search page was asked with.
struct Condition
{
    // The defaults stand for a key the request did not carry. Positions start at 1 and maxima are
    // positive, so -1 cannot pass for a sent value.
    std::string searchID;
    int position = -1;
    int maxResults = -1;
    // Kept as a double because slot 4000000000 is asked for below, and cJSON's valueint stops at
    // INT_MAX.
    double slotNo = -1;
    std::set<std::string> keys;
};

// Reads a request body back into a Condition. A body that is no JSON gives the defaults, so the
// comparisons in the tests fail on it without a crash.
Condition conditionOf(const std::string& body)
{
    Condition c;
    cJSON* tree = cJSON_Parse(body.c_str());
    if (!tree)
        return c;
    for (const cJSON* item = tree->child; item; item = item->next)
        c.keys.insert(item->string);
    // valuestring is null when the value is not a JSON string, and a std::string must not be built
    // from null.
    if (const cJSON* id = cJSON_GetObjectItemCaseSensitive(tree, "searchID"))
        c.searchID = id->valuestring ? id->valuestring : "";
    if (const cJSON* p = cJSON_GetObjectItemCaseSensitive(tree, "searchResultPosition"))
        c.position = p->valueint;
    if (const cJSON* m = cJSON_GetObjectItemCaseSensitive(tree, "maxResults"))
        c.maxResults = m->valueint;
    if (const cJSON* s = cJSON_GetObjectItemCaseSensitive(tree, "slotNo"))
        c.slotNo = s->valuedouble;
    // The identifier and the keys were copied into c, so nothing in it points into the tree freed
    // here.
    cJSON_Delete(tree);
    return c;
}

class KavroSearchTest : public SimulatorTest
{
protected:
    // Keeps the order of sending, so element 0 is the first page of that search. The filter
    // matters where one call sends two kinds of request, as the statistics and PoE searches do.
    std::vector<Condition> conditions(const std::string& guid, const std::string& triple) const
    {
        std::vector<Condition> out;
        for (const auto& r : requests(guid))
            if (r.requestLine == triple)
                out.push_back(conditionOf(r.body));
        return out;
    }

    ostrel::KAVROParamInterface m_kavro;
};

// These strings serve twice: answer and refuse match on them, and the recorded requestLine is
// compared with them.
const char* const kPortStatus = "PortMgr/SearchPortStatus/OPERATE";
const char* const kStatistics = "PortMgr/SearchPortStatistics/OPERATE";
const char* const kPoeSearch = "POE/SearchPortPoeInfo/OPERATE";
const char* const kFunctions = "DynamicCapability/GetFunctions/OPERATE";
const char* const kPanels = "PortMgr/SearchSlotPanelStatus/OPERATE";
const char* const kSlots = "PortMgr/GetSlotInfo/OPERATE";

// Builds one reply page. The match count is given apart from the list, so a test can claim a count
// the list does not bear out, such as 2147483647 with no entries. The status and list are pasted
// in unescaped and must already be valid JSON text.
std::string page(const std::string& status, int matches, const std::string& list)
{
    return "{\"responseStatusStrg\": \"" + status + "\", \"numOfMatches\": " + std::to_string(matches) +
           ", \"MatchList\": [" + list + "]}";
}

} // namespace

// ---------------------------------------------------------------- port work state

TEST_F(KavroSearchTest, WorkStatePagesAdvanceByTheMatchCount)
{
    // The stack answers at most 20 matches a page whatever is asked for.
    const std::string guid = loadShipped("kavro-stack-switch-52.json");
    Abilex::SwitchesWorkState state;
    ASSERT_TRUE(m_kavro.getSwitchesWorkState(state, guid));

    // Qualified, because the new variable hides the member function of the same name even within
    // its own initializer.
    const auto requests = SimulatorTest::requests(guid);
    // 53 matches at 20 a page take three pages: 20, 20 and 13.
    ASSERT_EQ(requests.size(), 3u);
    std::vector<int> positions;
    for (const auto& r : requests) {
        EXPECT_EQ(r.requestLine, kPortStatus);
        const Condition c = conditionOf(r.body);
        positions.push_back(c.position);
        EXPECT_EQ(c.maxResults, 50);
        // All pages of one search carry the identifier of the first page.
        EXPECT_EQ(c.searchID, conditionOf(requests[0].body).searchID);
        // The body is the condition printed formatted, in its field order.
        EXPECT_EQ(r.body, "{\n\t\"searchID\":\t\"" + c.searchID +
                              "\",\n\t\"maxResults\":\t50,\n\t\"searchResultPosition\":\t" +
                              std::to_string(c.position) + "\n}");
    }
    // The step is the count the device reports, 1 + 20 = 21 and 21 + 20 = 41. Stepping by the 50
    // asked for would skip ports 21 to 50.
    EXPECT_EQ(positions, (std::vector<int>{1, 21, 41}));
    // A search with an empty identifier would pass every check in the loop above, so this is
    // tested on its own.
    EXPECT_FALSE(conditionOf(requests[0].body).searchID.empty());

    // 53 matches, the management interface (kind 1) left out, reply order kept.
    ASSERT_EQ(state.portStates.size(), 52u);
    for (std::size_t i = 0; i < state.portStates.size(); ++i)
        EXPECT_EQ(state.portStates[i].portNo, static_cast<int>(i) + 1);
    // Index 25 holds port 26, as the loop above has shown that portNo is the index plus one.
    const Abilex::PortState& stackPort = state.portStates[25];
    EXPECT_EQ(stackPort.portName, "XGE1/0/26");
    EXPECT_EQ(stackPort.portType, "optical");
    EXPECT_EQ(stackPort.speed, "10G");
    EXPECT_EQ(stackPort.stackLinkState, 1);
    EXPECT_EQ(stackPort.stackNo, 1u);
    EXPECT_EQ(state.portStates[0].internetConnection, "connected");
    EXPECT_EQ(state.portStates[1].stackNo, 0xFFFFFFFFu);
    EXPECT_EQ(state.portStates[1].internetConnection, "notConnected");

    // One Info line per page, with the page's body.
    const auto lines = infos();
    ASSERT_EQ(lines.size(), 3u);
    // rfind with position 0 can match only at the start of the line, so this is a prefix test.
    EXPECT_EQ(lines[0].rfind("Get Switch Work State:[{\"responseStatusStrg\":\"MORE\"", 0), 0u) << lines[0];
}

// Sends one match per case, each with a single coded field, and reads the text back at the same
// index. Codes outside a table do not all end alike: an unknown speed or duplex gives an empty
// text, an unknown mediaType gives "electrical", and a linkStatus other than 0, even -5, counts as
// connected.
TEST_F(KavroSearchTest, PortCodeTables)
{
    struct Case
    {
        const char* field; // the match's key
        int code;
        const char* text; // the converted text
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"speed", 0, "auto"},      {"speed", 1, "10M"},       {"speed", 2, "40M"},     {"speed", 3, "100M"},
        {"speed", 4, "1000M"},     {"speed", 5, "10G"},       {"speed", 6, "25G"},     {"speed", 7, "40G"},
        {"speed", 8, "100G"},      {"speed", 9, ""},          {"speed", -1, ""},
        {"mediaType", 0, "electrical"}, {"mediaType", 1, "optical"}, {"mediaType", 2, "wireless"},
        {"mediaType", 3, "electrical"}, {"mediaType", 4, "optical"}, {"mediaType", 5, "optical"},
        {"mediaType", 6, "electrical"}, {"mediaType", -7, "electrical"},
        {"duplex", 0, "halfDuplex"}, {"duplex", 1, "duplex"}, {"duplex", 2, ""}, {"duplex", 3, "auto"},
        {"duplex", 4, ""},
        {"linkStatus", 0, "disconnected"}, {"linkStatus", 1, "connected"}, {"linkStatus", -5, "connected"},
        {"internetStatus", 0, "notConnected"}, {"internetStatus", 2, "connected"},
    };
    // clang-format on
    std::string list;
    // The first case becomes {"portNo": 1, "speed": 0}; later ones get a comma in front.
    for (std::size_t i = 0; i < cases.size(); ++i)
        list += std::string(i ? "," : "") + "{\"portNo\": " + std::to_string(i + 1) + ", \"" + cases[i].field +
                "\": " + std::to_string(cases[i].code) + "}";
    const std::string guid = addKavroDevice("{kv-codes}");
    answer(guid, kPortStatus, page("OK", static_cast<int>(cases.size()), list));

    Abilex::SwitchesWorkState state;
    ASSERT_TRUE(m_kavro.getSwitchesWorkState(state, guid));
    // The matches carry no portKind and none is left out, so a missing kind is not taken for the
    // management interface. Index i would no longer belong to case i if one were dropped.
    ASSERT_EQ(state.portStates.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const Abilex::PortState& p = state.portStates[i];
        const std::string field = c.field;
        // Picks the member that the case's key is converted into. The last branch takes whatever
        // is left, here internetStatus, so a case with a new key needs its own branch or it is
        // compared with internetConnection.
        const std::string& got = field == "speed"        ? p.speed
                                 : field == "mediaType"  ? p.portType
                                 : field == "duplex"     ? p.duplex
                                 : field == "linkStatus" ? p.linkStatus
                                                         : p.internetConnection;
        EXPECT_EQ(got, c.text) << c.field << " " << c.code;
    }
}

TEST_F(KavroSearchTest, PortFlagsAndNumbers)
{
    const std::string guid = addKavroDevice("{kv-flags}");
    // Port 1 has kind 1 and is left out; ports 2 to 4 have kind 2, no kind and kind 0, and are
    // kept.
    answer(guid, kPortStatus,
           page("OK", 4,
                R"({"portNo": 1, "portKind": 1},
                   {"portNo": 2, "portKind": 2, "portFlag": 3, "flowControl": 1, "poeOutputPower": 15.4,
                    "poeStatus": 2, "stackLinkState": 0, "stackNo": 4294967295},
                   {"portNo": 3, "portFlag": 0, "flowControl": 2, "stackNo": -4},
                   {"portNo": 4, "portKind": 0})"));
    Abilex::SwitchesWorkState state;
    state.portStates.resize(1); // appended to, not emptied
    ASSERT_TRUE(m_kavro.getSwitchesWorkState(state, guid));
    // One entry was there before the call and three of the four matches are added: 1 + 3 = 4. Port
    // 2 is therefore at index 1.
    ASSERT_EQ(state.portStates.size(), 4u);
    const Abilex::PortState& two = state.portStates[1];
    EXPECT_EQ(two.portNo, 2);
    // portFlag 3 reads as true and 0 as false, unlike flowControl, where 2 is off.
    EXPECT_TRUE(two.flag);
    EXPECT_TRUE(two.flowControl);
    EXPECT_FLOAT_EQ(two.poeOutputPower, 15.4f);
    EXPECT_EQ(two.poeStatus, 2);
    EXPECT_EQ(two.stackLinkState, 0);
    // 4294967295 does not fit an int. Read through cJSON's valueint it would come out as
    // 2147483647.
    EXPECT_EQ(two.stackNo, 0xFFFFFFFFu);
    // The byte counters come from the statistics search; the work state leaves them empty.
    EXPECT_TRUE(two.sendBytes.empty());
    const Abilex::PortState& three = state.portStates[2];
    EXPECT_FALSE(three.flag);
    EXPECT_FALSE(three.flowControl); // only 1 is on
    EXPECT_EQ(three.stackNo, 0u);    // held within the unsigned range
    EXPECT_EQ(state.portStates[3].portNo, 4);
}

TEST_F(KavroSearchTest, OnlyAnExactMoreAsksAgainAndAnEmptyMoreAsksTheSamePosition)
{
    const std::string guid = addKavroDevice("{kv-more}");
    // The last two numbers choose the requests a reply is for: 0, 1 is the first request, 1, 1 the
    // second. Without them the reply holds for every request.
    answer(guid, kPortStatus, page("MORE", 2, R"({"portNo": 1}, {"portNo": 2})"), 0, 1);
    answer(guid, kPortStatus, page("MORE", 0, ""), 1, 1);
    answer(guid, kPortStatus, page("More", 1, R"({"portNo": 3})"), 2, 1);
    Abilex::SwitchesWorkState state;
    ASSERT_TRUE(m_kavro.getSwitchesWorkState(state, guid));
    std::vector<int> positions;
    for (const Condition& c : conditions(guid, kPortStatus))
        positions.push_back(c.position);
    // The first page moves the position from 1 to 1 + 2 = 3. The empty page adds 0, so 3 is asked
    // again, and "More" in the wrong case ends the search there.
    EXPECT_EQ(positions, (std::vector<int>{1, 3, 3}));
    // Two ports from the first page, none from the second and one from the last: the page that
    // ends the search still delivers its matches.
    EXPECT_EQ(state.portStates.size(), 3u);

    // The reply here holds for every request, so a status wrongly taken for "MORE" would keep
    // asking until the page bound and fail the call.
    for (const char* status : {"MORE ", "more", "", "OK"}) {
        clearAll();
        m_sim->clearControls();
        answer(guid, kPortStatus, page(status, 1, R"({"portNo": 9})"));
        Abilex::SwitchesWorkState one;
        ASSERT_TRUE(m_kavro.getSwitchesWorkState(one, guid));
        EXPECT_EQ(requests(guid).size(), 1u) << "[" << status << "]";
    }
}

TEST_F(KavroSearchTest, RefusedPageKeepsEarlierPagesAndBrokenPageEndsTheSearch)
{
    const std::string guid = addKavroDevice("{kv-refused}");
    answer(guid, kPortStatus, page("MORE", 1, R"({"portNo": 1})"), 0, 1);
    // Refuses the second request only, after the first page has been read.
    refuse(guid, kPortStatus, 1, 1);
    Abilex::SwitchesWorkState state;
    EXPECT_FALSE(m_kavro.getSwitchesWorkState(state, guid));
    // On false the caller's structure is not rolled back: it holds the pages read before the
    // refusal.
    ASSERT_EQ(state.portStates.size(), 1u);
    EXPECT_EQ(errors(),
              std::vector<std::string>{refusedText("Failed to Get Switch Work State:[%s].Error code is %d-%d.")});

    // A page that is no JSON has no matches and no "MORE": the search ends with true.
    m_sim->clearControls();
    clearAll();
    answer(guid, kPortStatus, page("MORE", 1, R"({"portNo": 1})"), 0, 1);
    answer(guid, kPortStatus, "<html>", 1, 1);
    Abilex::SwitchesWorkState broken;
    EXPECT_TRUE(m_kavro.getSwitchesWorkState(broken, guid));
    EXPECT_EQ(broken.portStates.size(), 1u);
    EXPECT_EQ(requests(guid).size(), 2u);
}

TEST_F(KavroSearchTest, EndlessMoreStopsAtThePageBound)
{
    const std::string guid = addKavroDevice("{kv-endless}");
    // Every page says "MORE" with no matches, so the position stays at 1 and nothing but the page
    // bound can end the search.
    answer(guid, kPortStatus, page("MORE", 0, ""));
    Abilex::SwitchesWorkState state;
    EXPECT_FALSE(m_kavro.getSwitchesWorkState(state, guid));
    EXPECT_EQ(requests(guid).size(), static_cast<std::size_t>(ostrel::VEXNAParamInterface::kMaxSearchPages));
    EXPECT_EQ(errors(),
              std::vector<std::string>{"Port status search of device [{kv-endless}] stopped after " +
                                       std::to_string(ostrel::VEXNAParamInterface::kMaxSearchPages) + " pages."});

    // A match count that would carry the position out of range ends it too.
    m_sim->clearControls();
    clearAll();
    // From position 1 this leads to 1 + 2147483647 = 2147483648, one more than an int holds. The
    // message names that exact value, so the sum must not wrap before it is checked.
    answer(guid, kPortStatus, page("MORE", 2147483647, ""));
    EXPECT_FALSE(m_kavro.getSwitchesWorkState(state, guid));
    // The range is checked before the next request goes out, so only the first one is recorded.
    EXPECT_EQ(requests(guid).size(), 1u);
    EXPECT_EQ(errors(), std::vector<std::string>{
                            "Port status search of device [{kv-endless}] stopped: position 2147483648 out of range."});
}

TEST_F(KavroSearchTest, ConcurrentSearchesKeepTheirOwnIdentifiers)
{
    const std::string guid = loadShipped("kavro-stack-switch-52.json");
    constexpr int kThreads = 6;
    std::vector<std::size_t> ports(kThreads, 0);
    std::vector<char> results(kThreads, 0); // not vector<bool>: one byte per thread
    std::vector<std::thread> threads;
    // t is captured by value because the loop variable changes while the threads run. Each thread
    // writes only its own elements of results and ports, so these need no lock, and they are read
    // after the joins.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Each thread has its own interface object, so identifiers have to differ between
            // objects and not just between the calls on one.
            ostrel::KAVROParamInterface kavro;
            Abilex::SwitchesWorkState state;
            // Odd threads ask for statistics and even ones for the work state. The statistics call
            // makes a work state search of its own first.
            results[t] = t % 2 ? kavro.getSearchPortStatistics(state, guid) : kavro.getSwitchesWorkState(state, guid);
            ports[t] = state.portStates.size();
        });
    for (std::thread& t : threads)
        t.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_TRUE(results[t] != 0);
        EXPECT_EQ(ports[t], 52u) << "thread " << t;
    }
    // Every search used one identifier for its three pages, and no other
    // search used it.
    std::map<std::string, int> pagesPerId;
    for (const auto& r : requests(guid))
        ++pagesPerId[conditionOf(r.body).searchID];
    // The three work state calls use one identifier each and the three statistics calls two each:
    // 3 + 6 = 9, which is 6 + 6 / 2.
    EXPECT_EQ(pagesPerId.size(), static_cast<std::size_t>(kThreads + kThreads / 2));
    for (const auto& entry : pagesPerId)
        EXPECT_EQ(entry.second, 3) << entry.first;
}

// ---------------------------------------------------------------- statistics

TEST_F(KavroSearchTest, StatisticsJoinTheWorkState)
{
    // The statistics give the order of the result and the work state decides which ports may
    // appear. The replies list ports 2, 9, 1 and 2 again; port 9 is unknown to the work state,
    // which leaves 2, 1, 2.
    const std::string guid = addKavroDevice("{kv-stats}");
    answer(guid, kPortStatus,
           page("OK", 3,
                R"({"portNo": 1, "mediaType": 0}, {"portNo": 2, "mediaType": 2}, {"portNo": 3, "mediaType": 1})"));
    answer(guid, kStatistics,
           page("MORE", 2,
                R"({"portNo": 2, "portName": "WLAN", "linkStatus": 1, "sendBytes": "10", "sendRate": 1500.5,
                    "sendPackets": "2", "peakSendRate": 0.0000004, "receiveBytes": "20", "receiveRate": 1e9,
                    "receivePackets": "4", "peakReceiveRate": -2.25},
                   {"portNo": 9, "portName": "gone"})"),
           0, 1);
    answer(guid, kStatistics, page("OK", 2, R"({"portNo": 1, "portName": "GE1"}, {"portNo": 2, "portName": "again"})"),
           1, 1);

    Abilex::SwitchesWorkState state;
    ASSERT_TRUE(m_kavro.getSearchPortStatistics(state, guid));
    // The work state has to be complete before the first statistics page is read, as its ports are
    // what the counters are matched against.
    EXPECT_EQ(requestLines(guid), (std::vector<std::string>{kPortStatus, kStatistics, kStatistics}));
    const auto stats = conditions(guid, kStatistics);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].position, 1);
    // 1 + 2 = 3: the position counts both matches of the first page, although port 9 is then
    // dropped.
    EXPECT_EQ(stats[1].position, 3);
    EXPECT_EQ(stats[0].maxResults, 50);
    EXPECT_EQ(stats[0].searchID, stats[1].searchID);
    // The two searches run inside one call but do not share an identifier.
    EXPECT_NE(stats[0].searchID, conditions(guid, kPortStatus)[0].searchID);
    // Request 0 is the work state search, so the first statistics page is request 1. Its body has
    // the position before the maximum, the other way round from the port state search.
    EXPECT_EQ(requests(guid)[1].body, "{\n\t\"searchID\":\t\"" + stats[0].searchID +
                                          "\",\n\t\"searchResultPosition\":\t1,\n\t\"maxResults\":\t50\n}");

    // Port 9 is not in the work state; port 3 has no counters.
    ASSERT_EQ(state.portStates.size(), 3u);
    const Abilex::PortState& wlan = state.portStates[0];
    EXPECT_EQ(wlan.portNo, 2);
    EXPECT_EQ(wlan.portName, "WLAN");
    EXPECT_EQ(wlan.linkStatus, "connected");
    EXPECT_EQ(wlan.portType, "wireless");
    EXPECT_EQ(wlan.sendBytes, "10");
    // Rates become text with six decimals, so 0.0000004 is rounded to "0.000000", and 1e9 is
    // written out without an exponent.
    EXPECT_EQ(wlan.sendRate, "1500.500000");
    EXPECT_EQ(wlan.sendPackets, "2");
    EXPECT_EQ(wlan.peakSendRate, "0.000000");
    EXPECT_EQ(wlan.receiveBytes, "20");
    EXPECT_EQ(wlan.receiveRate, "1000000000.000000");
    EXPECT_EQ(wlan.receivePackets, "4");
    EXPECT_EQ(wlan.peakReceiveRate, "-2.250000");
    EXPECT_EQ(state.portStates[1].portNo, 1);
    // The work state has port 1 as electrical, yet the type stays empty: only the wireless text is
    // carried over from it.
    EXPECT_EQ(state.portStates[1].portType, "");
    // Port 1's counters came without a linkStatus, and a missing one reads as 0.
    EXPECT_EQ(state.portStates[1].linkStatus, "disconnected");
    // Only the first port of a number gets the wireless media text.
    EXPECT_EQ(state.portStates[2].portName, "again");
    EXPECT_EQ(state.portStates[2].portType, "");
    // One line for the work state page and two for the statistics pages.
    EXPECT_EQ(infos().size(), 3u);
}

TEST_F(KavroSearchTest, StatisticsWithoutAWorkStateAndRefused)
{
    const std::string guid = loadShipped("kavro-stack-switch-52.json");
    refuse(guid, kPortStatus);
    Abilex::SwitchesWorkState state;
    // A refused work state does not fail the call. All three statistics pages are still fetched,
    // but with no known ports every counter is dropped, so true can come with an empty list.
    EXPECT_TRUE(m_kavro.getSearchPortStatistics(state, guid));
    EXPECT_TRUE(state.portStates.empty());
    EXPECT_EQ(conditions(guid, kStatistics).size(), 3u);

    m_sim->clearControls();
    clearAll();
    // The work state succeeds this time and the second statistics page is refused.
    refuse(guid, kStatistics, 1, 1);
    EXPECT_FALSE(m_kavro.getSearchPortStatistics(state, guid));
    EXPECT_EQ(state.portStates.size(), 20u); // page 1 stays
    EXPECT_EQ(errors(),
              std::vector<std::string>{refusedText("Failed to Get Port Statistics:[%s].Error code is %d-%d.")});
}

TEST_F(KavroSearchTest, ShippedStackStatistics)
{
    const std::string guid = loadShipped("kavro-stack-switch-52.json");
    Abilex::SwitchesWorkState state;
    ASSERT_TRUE(m_kavro.getSearchPortStatistics(state, guid));
    // The work state has 53 matches, less the management interface.
    ASSERT_EQ(state.portStates.size(), 52u); // the management interface's counters are dropped
    for (const auto& p : state.portStates)
        EXPECT_NE(p.portNo, 4097);
    EXPECT_EQ(conditions(guid, kPortStatus).size(), 3u);
    EXPECT_EQ(conditions(guid, kStatistics).size(), 3u);
}

// ---------------------------------------------------------------- PoE

TEST_F(KavroSearchTest, PoeSearchUsesTheDevicesOwnMaximum)
{
    const std::string guid = loadShipped("kavro-stack-switch-52.json");
    Abilex::POE::SearchPortPoeInfo::ResponseStatusData data;
    ASSERT_TRUE(m_kavro.getSearchPortPoeInfo(data, guid));

    const auto requests = SimulatorTest::requests(guid);
    // One capability request, then three search pages.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].requestLine, kFunctions);
    EXPECT_EQ(requests[0].body, "{\n\t\"identifier\":\t\"POE\"\n}");
    std::vector<int> positions;
    // Starts at 1 to pass over the capability request.
    for (std::size_t i = 1; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].requestLine, kPoeSearch);
        const Condition c = conditionOf(requests[i].body);
        // The port searches above ask for 50; this maximum is taken from the capability reply. The
        // device still answers 20 a page, so the positions move by 20 and not by 24.
        EXPECT_EQ(c.maxResults, 24);
        positions.push_back(c.position);
        EXPECT_EQ(requests[i].body, "{\n\t\"searchID\":\t\"" + c.searchID +
                                        "\",\n\t\"maxResults\":\t24,\n\t\"searchResultPosition\":\t" +
                                        std::to_string(c.position) + "\n}");
    }
    EXPECT_EQ(positions, (std::vector<int>{1, 21, 41}));
    ASSERT_EQ(data.portPoeInfoList.size(), 48u);
    EXPECT_EQ(data.portPoeInfoList[0].portName, "GE1/0/1");
    EXPECT_TRUE(data.portPoeInfoList[0].poeEnable);
    // Ports 25 and 26 are not in the PoE list, so index 24 is already port 27, the first port of
    // member 2.
    EXPECT_EQ(data.portPoeInfoList[24].portNo, 27); // member 2 follows member 1
    EXPECT_TRUE(data.responseStatusStrg.empty());   // only the list is written
    EXPECT_EQ(infos().size(), 3u);
}

TEST_F(KavroSearchTest, PoeSearchFailures)
{
    const std::string guid = loadShipped("kavro-stack-switch-52.json");

    // A page that is no JSON ends the PoE search with false.
    answer(guid, kPoeSearch, "not json", 1, 1);
    Abilex::POE::SearchPortPoeInfo::ResponseStatusData data;
    // This differs from the port state search, where a page that is no JSON ends the search with
    // true. The 20 ports of the first page are kept here too.
    EXPECT_FALSE(m_kavro.getSearchPortPoeInfo(data, guid));
    EXPECT_EQ(data.portPoeInfoList.size(), 20u);
    EXPECT_EQ(conditions(guid, kPoeSearch).size(), 2u);

    // A capability reply that cannot be read: false, no search.
    for (const char* body : {"", "[oops"}) {
        m_sim->clearControls();
        clearAll();
        answer(guid, kFunctions, body);
        EXPECT_FALSE(m_kavro.getSearchPortPoeInfo(data, guid)) << body;
        // The maximum to ask for comes from the capability reply, so without it no search page is
        // sent.
        EXPECT_TRUE(conditions(guid, kPoeSearch).empty());
    }

    m_sim->clearControls();
    clearAll();
    refuse(guid, kFunctions);
    EXPECT_FALSE(m_kavro.getSearchPortPoeInfo(data, guid));
    // Only the scripted replies are reset. The log is kept on purpose, as the check below expects
    // both error lines in order.
    m_sim->clearControls();
    refuse(guid, kPoeSearch);
    EXPECT_FALSE(m_kavro.getSearchPortPoeInfo(data, guid));
    EXPECT_EQ(errors(),
              (std::vector<std::string>{refusedText("Failed to Get Port Poe Capabilities:[%s].Error code is %d-%d."),
                                        refusedText("Failed to Get Port Poe Info:[%s].Error code is %d-%d.")}));
}

// ---------------------------------------------------------------- panels and slots

TEST_F(KavroSearchTest, SlotPanelLayoutsOfTheStack)
{
    const std::string guid = loadShipped("kavro-stack-switch-52.json");
    Abilex::PanelStatus panel;
    ASSERT_TRUE(m_kavro.getSwitchSlotPanelInfo(panel, guid, 1));
    const auto asked = conditions(guid, kPanels);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].slotNo, 1.0);
    EXPECT_EQ(asked[0].position, 1);
    EXPECT_EQ(asked[0].maxResults, 50);
    EXPECT_EQ(requests(guid)[0].body,
              "{\n\t\"searchID\":\t\"" + asked[0].searchID +
                  "\",\n\t\"searchResultPosition\":\t1,\n\t\"maxResults\":\t50,\n\t\"slotNo\":\t1\n}");

    EXPECT_EQ(panel.panelWidth, 560);
    EXPECT_EQ(panel.panelHeight, 90);
    // Both stack members have a slot 1, so one slot number gives two panels, told apart by
    // groupNo.
    ASSERT_EQ(panel.panelList.size(), 2u);
    for (int member = 1; member <= 2; ++member) {
        const Abilex::Panel& p = panel.panelList[member - 1];
        EXPECT_EQ(p.slotNo, 1);
        EXPECT_EQ(p.groupNo, member);
        EXPECT_EQ(p.rowNum, 2);
        EXPECT_EQ(p.colNum, 14);
        EXPECT_EQ(p.portInset, 4);
        // 2 rows of 14 columns. Gaps such as element 24 take a place in the list too, so an
        // element's index is not its port number.
        ASSERT_EQ(p.elements.size(), 28u);
        EXPECT_EQ(p.elements[0].type, "port");
        EXPECT_EQ(p.elements[0].mediaType, "electrical");
        EXPECT_EQ(p.elements[0].direction, "up");
        EXPECT_EQ(p.elements[24].type, "septalSpace");
        EXPECT_EQ(p.elements[27].mediaType, "optical");
        // Port numbers run on through the stack, 26 for member 1 and 52 for member 2, while the
        // label starts again on each member and is "26" on both.
        EXPECT_EQ(p.elements[27].portNo, (member - 1) * 26 + 26);
        EXPECT_EQ(p.elements[27].label, "26");
    }
    EXPECT_EQ(infos().size(), 1u);
    EXPECT_EQ(infos()[0].rfind("Get Switch Panel Info List:[", 0), 0u);

    // A slot the device does not have: true and nothing.
    Abilex::PanelStatus none;
    // 4000000000 is above INT_MAX, so this also shows that the slot number is sent as an unsigned
    // value and not cut down or turned negative.
    ASSERT_TRUE(m_kavro.getSwitchSlotPanelInfo(none, guid, 4000000000u));
    EXPECT_TRUE(none.panelList.empty());
    // The requests of both calls are still recorded, so the last one belongs to this call.
    EXPECT_EQ(conditions(guid, kPanels).back().slotNo, 4000000000.0);
}

TEST_F(KavroSearchTest, PanelElementCodes)
{
    struct Case
    {
        int type;
        int media;
        const char* typeText;
        const char* mediaText;
    };
    // Unknown codes give empty texts here. The media codes differ from those of the port state,
    // where 2 is "wireless" and unknown ones are "electrical".
    const std::vector<Case> cases = {
        {0, 0, "none", "electrical"}, {1, 1, "border", "optical"}, {2, 2, "septalSpace", ""},
        {3, -1, "port", ""},          {4, 0, "", "electrical"},    {-1, 5, "", ""},
    };
    std::string elements;
    for (std::size_t i = 0; i < cases.size(); ++i)
        elements += std::string(i ? "," : "") + "{\"type\": " + std::to_string(cases[i].type) +
                    ", \"mediaType\": " + std::to_string(cases[i].media) + ", \"portNo\": " + std::to_string(i) + "}";
    const std::string guid = addKavroDevice("{kv-elements}");
    // One match with two grids, the second of them without elements; the next page brings a match
    // with no grids at all.
    answer(
        guid, kPanels,
        page(
            "MORE", 1,
            R"({"slotNo": 3, "groupNo": 1, "panelWidth": 1, "panelHeight": 2, "GridList": [{"rowNum": 1, "EleList": [)" +
                elements + "]}, {\"rowNum\": 2}]}"),
        0, 1);
    answer(guid, kPanels, page("OK", 1, R"({"slotNo": 3, "groupNo": 2, "panelWidth": 7, "panelHeight": 8})"), 1, 1);

    Abilex::PanelStatus panel;
    ASSERT_TRUE(m_kavro.getSwitchSlotPanelInfo(panel, guid, 3));
    std::vector<int> positions;
    for (const Condition& c : conditions(guid, kPanels))
        positions.push_back(c.position);
    // The position moves by the one match, not by its two grids.
    EXPECT_EQ(positions, (std::vector<int>{1, 2}));
    // The later match's two values win; its lack of grids adds no panel.
    EXPECT_EQ(panel.panelWidth, 7);
    EXPECT_EQ(panel.panelHeight, 8);
    // Each grid becomes a panel of its own, so the single match with grids gives both.
    ASSERT_EQ(panel.panelList.size(), 2u);
    EXPECT_EQ(panel.panelList[1].rowNum, 2);
    EXPECT_TRUE(panel.panelList[1].elements.empty());
    const auto& got = panel.panelList[0].elements;
    ASSERT_EQ(got.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(got[i].type, cases[i].typeText) << "kind " << cases[i].type;
        EXPECT_EQ(got[i].mediaType, cases[i].mediaText) << "media " << cases[i].media;
        EXPECT_EQ(got[i].portNo, static_cast<int>(i));
    }
}

TEST_F(KavroSearchTest, SlotInfoRepeatsTheSameRequestWhileMore)
{
    const std::string guid = loadShipped("kavro-stack-switch-52.json");
    // Replaces the first reply only; the second request gets the shipped one.
    answer(guid, kSlots,
           R"({"responseStatusStrg": "MORE", "SlotInfoList": [{"slotNo": 7, "groupNo": 3, "state": "off"}]})", 0, 1);
    Abilex::SwitchSlotInfolList list;
    ASSERT_TRUE(m_kavro.getSwitchSlotInfolList(list, guid));
    const auto requests = SimulatorTest::requests(guid);
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& r : requests) {
        EXPECT_EQ(r.requestLine, kSlots);
        // This request has no identifier or position, so asking for more means sending the same
        // empty body again.
        EXPECT_EQ(r.body, "{}");
    }
    // One slot from the scripted page, then the two of the shipped reply, appended in order.
    ASSERT_EQ(list.slotInfos.size(), 3u);
    EXPECT_EQ(list.slotInfos[0].slotNo, 7u);
    EXPECT_EQ(list.slotInfos[0].groupNo, 3u);
    EXPECT_EQ(list.slotInfos[0].state, "off");
    EXPECT_EQ(list.slotInfos[1].role, "master");
    EXPECT_EQ(list.slotInfos[1].info, "24GE+2SFP+");
    EXPECT_EQ(list.slotInfos[2].groupNo, 2u);
    EXPECT_EQ(list.slotInfos[2].role, "");
    EXPECT_EQ(infos().size(), 2u);
    EXPECT_EQ(infos()[0].rfind("Get Switch Slot Info List:[", 0), 0u);

    m_sim->clearControls();
    clearAll();
    refuse(guid, kSlots);
    EXPECT_FALSE(m_kavro.getSwitchSlotInfolList(list, guid));
    EXPECT_EQ(errors(),
              std::vector<std::string>{refusedText("Failed to Get Switch Slot Info List:[%s].Error code is %d-%d.")});

    m_sim->clearControls();
    clearAll();
    // A device that always says "MORE" would be asked forever, as there is no position to run out
    // of range. The bound of the paged searches stops this loop as well.
    answer(guid, kSlots, R"({"responseStatusStrg": "MORE"})");
    EXPECT_FALSE(m_kavro.getSwitchSlotInfolList(list, guid));
    EXPECT_EQ(SimulatorTest::requests(guid).size(),
              static_cast<std::size_t>(ostrel::VEXNAParamInterface::kMaxSearchPages));
}
