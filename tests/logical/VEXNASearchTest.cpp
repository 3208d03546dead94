/*
 * Runs the three paged list searches, and one single-request condition query, of ParamInterface
 * against a simulated device and checks what was sent, what was logged and what the result list
 * holds. searches() turns the differences between the three searches into a table: expected
 * request line, page size, first position, timeout, log texts, and two functions that run the
 * search and build an answer page. Most tests loop over that table, so one test body covers all
 * three. Requests and log records pile up in the fixture, so the loops clear them before counting.
 * Canned answers and failures are installed by a call that returns a control number, and the loops
 * remove each one before the next round.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "SimulatorTest.h"
#include "Vantel/StringUtil.h"
#include "logical/interface/ParamInterface.h"
#include "logical/interface/VEXNAParamInterface.h"

using ostrel::ParamInterface;
using Vantel::StringUtil::FormatString;

namespace {

// The three paged searches seen from the outside: each call returns the
// names of the gathered elements in result order.
struct Search
{
    const char* name;
    std::string line;
    // The page size sent in every condition. It is also the step between positions: page p,
    // counted from 0, is asked for at firstPosition + p * maxResults.
    int maxResults;
    int firstPosition;
    int recvTimeOut;
    // Format text with two %s, the device and then the body of the page; failureText below takes
    // the device alone.
    const char* pageText;
    const char* failureText;
    // Runs the search on a result that already holds one element named "old";
    // returns the names in result order.
    std::function<bool(const std::string& guid, std::vector<std::string>& names)> run;
    // A page body with the given status and elements named by `names`.
    std::function<std::string(const std::string& status, const std::vector<std::string>& names)> page;
};

// Cond appears only in the return type, so the compiler can't deduce it and each call has to name
// it.
template <typename Cond>
Cond condOf(const std::string& body)
{
    Cond cond;
    cond.Parse(body);
    return cond;
}

// The order of the entries is part of the contract: expected, keptAfterTwoPages and boundTexts in
// the tests below are matched to it by index. A search added or moved here needs the same change
// in each of those tables.
std::vector<Search> searches()
{
    return {
        {"PostAPGroupBssParaCfg", "POST /VEXNA/System/Network/interfaces/bssParaCfg/SearchAPGroup?format=json", 15, 1,
         20000, "Get device %s apGroup BSS List %s.", "Failed to Get APGroup Bss List:[%s]",
         [](const std::string& guid, std::vector<std::string>& names) {
             // The "old" element is there before the search starts, so its place in the result
             // shows whether pages were added behind or in front of it, and its survival shows
             // that a failed search did not empty the list.
             Abilex::APGroupBSSList list;
             list.apGroupList.resize(1);
             list.apGroupList[0].apGroupName = "old";
             const bool ok = ParamInterface::PostAPGroupBssParaCfg(list, guid);
             // Clearing here lets a test pass the same vector to several runs, as the failing-page
             // test does, without names from the earlier run being counted again.
             names.clear();
             for (const Abilex::APGroupBSS& g : list.apGroupList)
                 names.push_back(g.apGroupName);
             return ok;
         },
         [](const std::string& status, const std::vector<std::string>& names) {
             // With an empty `names` this gives a page that has a status but no elements, which
             // the tests use to follow the status alone.
             Abilex::APGroupBssSearchResult page;
             page.responseStatus = status;
             for (const std::string& n : names) {
                 page.apGroupList.emplace_back();
                 page.apGroupList.back().apGroupName = n;
             }
             return page.render();
         }},
        {"getApInfoList", "POST /VEXNA/Transfers/AP/basicInfo?format=json", 50, 0, 5000,
         "Get device %s apInfo list %s.", "Failed to Get Ap Info List:[%s]",
         [](const std::string& guid, std::vector<std::string>& names) {
             Abilex::ApInfoList list;
             list.apInfoList.resize(1);
             list.apInfoList[0].deviceName = "old";
             // The result is held back until the names are copied, because the tests also look at
             // the list after a failed search.
             const bool ok = ParamInterface::getApInfoList(list, guid);
             names.clear();
             for (const Abilex::ApInfo& ap : list.apInfoList)
                 names.push_back(ap.deviceName);
             return ok;
         },
         [](const std::string& status, const std::vector<std::string>& names) {
             Abilex::ApInfoSearchResult page;
             page.responseStatus = status;
             for (const std::string& n : names) {
                 page.apInfoList.emplace_back();
                 page.apInfoList.back().deviceName = n;
             }
             return page.render();
         }},
        {"getApTerminalInfoList", "POST /VEXNA/Transfers/AC/terminalInfo?format=json", 50, 1, 5000,
         "Get device %s Terminal Info list %s.", "Failed to Get Ac terminal Info List:[%s]",
         [](const std::string& guid, std::vector<std::string>& names) {
             Abilex::AcTerminalInfoList list;
             list.terminalList.resize(1);
             list.terminalList[0].deviceName = "old";
             const bool ok = ParamInterface::getApTerminalInfoList(list, guid);
             names.clear();
             for (const Abilex::AcTerminalInfo& t : list.terminalList)
                 names.push_back(t.deviceName);
             return ok;
         },
         [](const std::string& status, const std::vector<std::string>& names) {
             Abilex::TerminalInfoSearchResult page;
             page.responseStatus = status;
             for (const std::string& n : names) {
                 page.terminalList.emplace_back();
                 page.terminalList.back().deviceName = n;
             }
             return page.render();
         }},
    };
}

// The condition of every request, whatever its search.
struct SentCondition
{
    std::string searchID;
    int maxResults;
    int position;
};

// Reads the body of any of the three searches through one condition type. This holds only while
// their fields for identifier, page size and position keep the same form; a search that departs
// from it needs its own parsing here.
SentCondition sentCondition(const std::string& body)
{
    const auto c = condOf<Abilex::ApInfoSearchCond>(body); // the three conditions share their form
    return SentCondition{c.searchID, c.maxResults, c.searchResultPosition};
}

// The range is half open: named("ap-", 100, 120) gives the 20 names ap-100 to ap-119. When `from`
// is not below `to`, the result is empty.
std::vector<std::string> named(const std::string& prefix, int from, int to)
{
    std::vector<std::string> names;
    for (int i = from; i < to; ++i)
        names.push_back(prefix + std::to_string(i));
    return names;
}

class VexnaSearchTest : public ostrel_test::SimulatorTest
{
protected:
    // A controller with 40 AP groups, 120 access points and 120 terminals:
    // three pages for each search.
    std::string addController(const std::string& guid)
    {
        // The sizes are chosen so that the last page is a partial one: 40 groups at 15 a page come
        // as 15, 15 and 10, and 120 elements at 50 a page come as 50, 50 and 20.
        return addDevice(guid, 0, [](simulator::DeviceProfile& p) {
            p.device.category = talora::Device::WirelessController;
            Abilex::APGroupBSSList groups;
            for (const std::string& n : named("group-", 0, 40)) {
                groups.apGroupList.emplace_back();
                groups.apGroupList.back().apGroupName = n;
            }
            p.apGroups = groups;
            Abilex::ApInfoList aps;
            for (const std::string& n : named("ap-", 0, 120)) {
                aps.apInfoList.emplace_back();
                aps.apInfoList.back().deviceName = n;
            }
            p.accessPoints = aps;
            Abilex::AcTerminalInfoList terminals;
            for (const std::string& n : named("client-", 0, 120)) {
                terminals.terminalList.emplace_back();
                terminals.terminalList.back().deviceName = n;
            }
            p.terminals = terminals;
        });
    }
};

} // namespace

TEST_F(VexnaSearchTest, PagesShareOneIdentifierAndAdvanceByThePageSize)
{
    const std::string guid = addController("{controller}");
    struct Expected
    {
        std::vector<int> positions;
        std::vector<std::string> names;
    };
    // One entry for each search, in the order of searches().
    const std::vector<Expected> expected = {
        // AP groups: positions from 1 in steps of 15, pages appended after the old element.
        {{1, 16, 31},
         [] {
             std::vector<std::string> n{"old"};
             for (const std::string& s : named("group-", 0, 40))
                 n.push_back(s);
             return n;
         }()},
        // Access points: positions from 0 in steps of 50, each page in front.
        {{0, 50, 100},
         [] {
             // Since each page goes in front of what is already there, the last page fetched comes
             // first. The order inside a page is kept: ap-100 to ap-119, then ap-50 to ap-99, then
             // ap-0 to ap-49, then "old".
             std::vector<std::string> n = named("ap-", 100, 120);
             for (const std::string& s : named("ap-", 50, 100))
                 n.push_back(s);
             for (const std::string& s : named("ap-", 0, 50))
                 n.push_back(s);
             n.push_back("old");
             return n;
         }()},
        // Terminals: positions from 1 in steps of 50, each page in front.
        {{1, 51, 101},
         [] {
             std::vector<std::string> n = named("client-", 100, 120);
             for (const std::string& s : named("client-", 50, 100))
                 n.push_back(s);
             for (const std::string& s : named("client-", 0, 50))
                 n.push_back(s);
             n.push_back("old");
             return n;
         }()},
    };

    const std::vector<Search> all = searches();
    // Lives outside the loop so that an identifier used again by a later search is caught, not
    // just one repeated within a search.
    std::set<std::string> identifiers;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Search& s = all[i];
        SCOPED_TRACE(s.name);
        // The three searches run on one device and share its request record and log, so without
        // this the counts below would include the previous search.
        m_sim->clearRequests();
        clearLog();

        std::vector<std::string> names;
        EXPECT_TRUE(s.run(guid, names));
        EXPECT_EQ(names, expected[i].names);

        const std::vector<simulator::RequestRecord> sent = requests(guid);
        // Has to stop the test on a mismatch: the lines below read sent[0] and use the request
        // index on the expected positions.
        ASSERT_EQ(sent.size(), expected[i].positions.size());
        // The first request sets the identifier; the loop then requires every later page of the
        // same search to carry it.
        const std::string id = sentCondition(sent[0].body).searchID;
        EXPECT_FALSE(id.empty());
        EXPECT_TRUE(identifiers.insert(id).second) << "a new identifier for every search";
        for (std::size_t p = 0; p < sent.size(); ++p) {
            const SentCondition cond = sentCondition(sent[p].body);
            EXPECT_EQ(sent[p].requestLine, s.line);
            EXPECT_EQ(sent[p].recvTimeOut, s.recvTimeOut);
            EXPECT_EQ(cond.searchID, id);
            EXPECT_EQ(cond.maxResults, s.maxResults);
            EXPECT_EQ(cond.position, expected[i].positions[p]);
        }

        // One Info line per page, with the device and the page's body.
        const std::vector<std::string> lines = infos();
        ASSERT_EQ(lines.size(), sent.size());
        // Formatting with an empty body gives, for access points, "Get device {controller} apInfo
        // list ." and dropping the final dot leaves exactly the part that stands before the body.
        // Each line is compared on that prefix only, so the body itself is not checked.
        const std::string head = FormatString(s.pageText, guid.c_str(), "");
        for (const std::string& line : lines)
            EXPECT_EQ(line.compare(0, head.size() - 1, head, 0, head.size() - 1), 0) << line;
        EXPECT_TRUE(errors().empty());
    }
}

// The status is compared exactly: another case, a space before or after, or an empty text all
// count as the last page. The search then still succeeds and keeps the elements of that page.
TEST_F(VexnaSearchTest, OnlyAnExactMoreAsksForAnotherPage)
{
    const std::string guid = addDevice("{controller-statuses}");
    for (const Search& s : searches()) {
        for (const char* status : {"More", "MORE ", "more", " MORE", "", "OK", "NO MATCH"}) {
            SCOPED_TRACE(std::string(s.name) + " status \"" + status + "\"");
            m_sim->clearRequests();
            const int control = m_sim->answerWith(guid, s.line, s.page(status, {"x", "y"}));
            std::vector<std::string> names;
            EXPECT_TRUE(s.run(guid, names));
            EXPECT_EQ(requests(guid).size(), 1u);
            // "old" plus the two elements of the single page.
            EXPECT_EQ(names.size(), 3u);
            m_sim->removeControl(control);
        }

        // "MORE" on the first page only: exactly two requests.
        SCOPED_TRACE(s.name);
        m_sim->clearRequests();
        // The last two numbers pick which matching requests are affected: 0, 1 means the first
        // one, and 2, 1 in the next test means the third.
        simulator::RequestMatch first{guid, s.line, 0, 1};
        const int more = m_sim->answerWith(first, s.page("MORE", {}));
        // This answer also fits the first request. The test depends on the narrower "MORE" answer
        // being used for that one, and on this one taking over from the second request on.
        const int last = m_sim->answerWith(guid, s.line, s.page("OK", {"z"}));
        std::vector<std::string> names;
        EXPECT_TRUE(s.run(guid, names));
        EXPECT_EQ(requests(guid).size(), 2u); // an empty "MORE" page still advances
        EXPECT_EQ(names.size(), 2u);
        m_sim->removeControl(more);
        m_sim->removeControl(last);
    }
}

TEST_F(VexnaSearchTest, AFailedPageEndsTheSearchKeepingEarlierPages)
{
    const std::string guid = addController("{controller-failing}");
    // "old" plus two full pages: 1 + 2 * 15 for the groups, 1 + 2 * 50 for the other two searches.
    const std::vector<std::size_t> keptAfterTwoPages = {1 + 30, 1 + 100, 1 + 100};
    const std::vector<Search> all = searches();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Search& s = all[i];
        SCOPED_TRACE(s.name);

        // The first page fails: the record keeps only what it held.
        clearLog();
        int control = m_sim->failRequest(simulator::RequestMatch{guid, s.line, 0, 1}, 17, 3);
        std::vector<std::string> names;
        EXPECT_FALSE(s.run(guid, names));
        EXPECT_EQ(names, std::vector<std::string>{"old"});
        // Comparing whole vectors also checks the number of errors: one failed search logs exactly
        // one.
        EXPECT_EQ(errors(), std::vector<std::string>{FormatString(s.failureText, guid.c_str())});
        EXPECT_TRUE(infos().empty());
        m_sim->removeControl(control);

        // The third page fails: the first two pages stay.
        clearLog();
        m_sim->clearRequests();
        control = m_sim->failRequest(simulator::RequestMatch{guid, s.line, 2, 1}, 17, 3);
        EXPECT_FALSE(s.run(guid, names));
        EXPECT_EQ(names.size(), keptAfterTwoPages[i]);
        // The refused request is recorded too, so the count is three although only two pages
        // arrived.
        EXPECT_EQ(requests(guid).size(), 3u);
        EXPECT_EQ(errors(), std::vector<std::string>{FormatString(s.failureText, guid.c_str())});
        // Only pages that arrived are logged as Info; the third leaves just the error checked
        // above.
        EXPECT_EQ(infos().size(), 2u);
        m_sim->removeControl(control);
    }
}

// An unreadable body is not treated like a failed request. The search returns true, adds nothing
// to the list and asks for no further page, since no "MORE" could be read from it.
TEST_F(VexnaSearchTest, BrokenPagesEndTheSearch)
{
    const std::string guid = addDevice("{controller-broken}");
    for (const Search& s : searches()) {
        // Covers an empty body, plain text, JSON cut off in the middle, XML, a status of the wrong
        // type, and 10 MiB of opening brackets, which tests very deep nesting as well as size.
        for (const std::string& body : {std::string(), std::string("not json"), std::string("{\"responseStatus\":"),
                                        std::string("<ResponseStatus/>"), std::string("{\"responseStatus\":7}"),
                                        std::string(10u * 1024u * 1024u, '[')}) {
            // Shows the length and not the body, as the largest one would flood the test output.
            SCOPED_TRACE(std::string(s.name) + " body of " + std::to_string(body.size()) + " bytes");
            m_sim->clearRequests();
            const int control = m_sim->answerWith(guid, s.line, body);
            std::vector<std::string> names;
            EXPECT_TRUE(s.run(guid, names));
            EXPECT_EQ(names, std::vector<std::string>{"old"});
            EXPECT_EQ(requests(guid).size(), 1u);
            m_sim->removeControl(control);
        }
    }
}

// A device that answers "MORE" forever is asked a bounded number of times.
TEST_F(VexnaSearchTest, EndlessMoreStopsAtThePageBound)
{
    const std::string guid = addDevice("{controller-endless}");
    // One text for each search, in the order of searches(); %d receives the page bound.
    const std::vector<std::string> boundTexts = {
        "AP group BSS search of device [%s] stopped after %d pages.",
        "AP info search of device [%s] stopped after %d pages.",
        "Terminal info search of device [%s] stopped after %d pages.",
    };
    const std::vector<Search> all = searches();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Search& s = all[i];
        SCOPED_TRACE(s.name);
        m_sim->clearRequests();
        clearLog();
        // The pages are empty, so the list can't grow and the bound is the only thing that ends
        // the search. Reaching it counts as failure, and the list keeps what it held.
        const int control = m_sim->answerWith(guid, s.line, s.page("MORE", {}));
        std::vector<std::string> names;
        EXPECT_FALSE(s.run(guid, names));
        EXPECT_EQ(names, std::vector<std::string>{"old"});
        const std::vector<simulator::RequestRecord> sent = requests(guid);
        ASSERT_EQ(sent.size(), static_cast<std::size_t>(ostrel::VEXNAParamInterface::kMaxSearchPages));
        // The last page has index kMaxSearchPages - 1, hence one step fewer than there are pages.
        // With three pages of groups it would be 1 + 2 * 15 = 31, the last position in the paging
        // test.
        EXPECT_EQ(sentCondition(sent.back().body).position,
                  s.firstPosition + (ostrel::VEXNAParamInterface::kMaxSearchPages - 1) * s.maxResults);
        EXPECT_EQ(errors(), std::vector<std::string>{FormatString(boundTexts[i].c_str(), guid.c_str(),
                                                                  ostrel::VEXNAParamInterface::kMaxSearchPages)});
        m_sim->removeControl(control);
    }
}

// Unlike the searches above, this query is a single request without pages, and success leaves no
// log record at all.
TEST_F(VexnaSearchTest, ConditionQuerySendsTheConditionWhole)
{
    const std::string guid = addDevice("{ap-conditions}", 0, [](simulator::DeviceProfile& p) {
        Abilex::BssParaCfg cfg;
        cfg.bssNum = 2;
        cfg.bssParaCfgInfoList.resize(2);
        cfg.bssParaCfgInfoList[1].ssid = "guest";
        p.bssParaCfg = cfg;
    });
    const std::string line = "POST /VEXNA/System/Network/interfaces/bssParaCfg?format=json";

    // The second condition holds quotes, an ampersand and angle brackets, characters that escaping
    // for JSON, a URL or markup could alter. The empty one must still be sent as a normal request.
    for (const std::string& condition : {std::string(), std::string("band=1&ssid=\"guest\" <all>")}) {
        SCOPED_TRACE(condition);
        m_sim->clearRequests();
        clearLog();
        Abilex::BssParaCfg cfg;
        EXPECT_TRUE(ParamInterface::PostBssParaCfg(cfg, guid, condition));
        const std::vector<simulator::RequestRecord> sent = requests(guid);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].requestLine, line);
        EXPECT_EQ(sent[0].recvTimeOut, 5000);
        Abilex::BssParaCfgSearchCond expected;
        expected.condition = condition;
        // Checked in both directions: the body equals what the condition type itself produces, and
        // parsing it gives back the text unchanged, so escaping loses nothing.
        EXPECT_EQ(sent[0].body, expected.Make());
        EXPECT_EQ(condOf<Abilex::BssParaCfgSearchCond>(sent[0].body).condition, condition);
        EXPECT_TRUE(m_log->records().empty()); // nothing logged on success
    }

    // The answer fills the record.
    Abilex::BssParaCfg cfg;
    // This answer is not removed afterwards. The refusal installed further down fits the same
    // request line and has to win over it for the last checks to hold.
    m_sim->answerWith(guid, line, [] {
        Abilex::BssParaCfg answer;
        answer.bssNum = 1;
        answer.bssParaCfgInfoList.resize(1);
        answer.bssParaCfgInfoList[0].ssid = "office";
        return answer.render();
    }());
    EXPECT_TRUE(ParamInterface::PostBssParaCfg(cfg, guid, "x"));
    ASSERT_EQ(cfg.bssParaCfgInfoList.size(), 1u);
    EXPECT_EQ(cfg.bssParaCfgInfoList[0].ssid, "office");

    // A refused request names the device and leaves the record.
    m_sim->failRequest(guid, line, 17, 2);
    // A value that differs from the 1 in the canned answer, so any write to the record by the
    // refused call would show.
    cfg.bssNum = 42;
    EXPECT_FALSE(ParamInterface::PostBssParaCfg(cfg, guid, "x"));
    EXPECT_EQ(cfg.bssNum, 42);
    // The log was last cleared in the final round of the loop above, so this also proves that the
    // successful call in between logged no error.
    EXPECT_EQ(errors(), std::vector<std::string>{"Failed to Post Bss ParaCfg:[" + guid + "]"});
}

// The shipped controller profile: every page of every list arrives.
TEST_F(VexnaSearchTest, ShippedControllerProfile)
{
    std::string error;
    // An empty guid means the profile could not be loaded; the reason is then in `error`, and
    // going on would make every later check fail without saying why.
    const std::string guid = m_sim->loadProfile(simulator::profilePath("controller-ac.json"), &error);
    ASSERT_FALSE(guid.empty()) << error;

    Abilex::ApInfoList aps;
    ASSERT_TRUE(ParamInterface::getApInfoList(aps, guid));
    EXPECT_EQ(aps.apInfoList.size(), 60u);
    Abilex::AcTerminalInfoList terminals;
    ASSERT_TRUE(ParamInterface::getApTerminalInfoList(terminals, guid));
    EXPECT_EQ(terminals.terminalList.size(), 1500u);
    Abilex::APGroupBSSList groups;
    ASSERT_TRUE(ParamInterface::PostAPGroupBssParaCfg(groups, guid));
    EXPECT_EQ(groups.apGroupList.size(), 3u);

    // 2 AP pages, 30 terminal pages, 1 group page.
    EXPECT_EQ(requests(guid).size(), 2u + 30u + 1u);
    // The element count alone would not notice a page delivered twice in place of another: the
    // list would still hold 1500 entries, but a repeated page of 50 would leave only 1450
    // different addresses.
    std::set<std::string> macs;
    for (const Abilex::AcTerminalInfo& t : terminals.terminalList)
        macs.insert(t.macAddress);
    EXPECT_EQ(macs.size(), 1500u) << "no terminal twice, none lost";
}
