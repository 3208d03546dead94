/*
 * Drives the process-wide work-state reader against simulated switches and checks the ports it
 * returns, the requests it sends and the errors it logs. initMode picks the device and either the
 * plain or the paged read; getSwitchesWorkState then performs that read. The simulator records
 * requests and can be told to fail them or to answer with scripted pages, which is how paging,
 * broken-off reads and the limits are reached. The reader outlives the fixture, so every test that
 * reads calls initMode first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "SimulatorTest.h"
#include "Vantel/StringUtil.h"
#include "logical/interface/WorkStatusInferface.h"

using ostrel::WorkStatusInferface;

namespace {

const char* const kWorkStateLine = "GET /VEXNA/Transfers/Switches/workState";
const char* const kSearchLine = "POST /VEXNA/Transfers/Switches/workState/search";
// The trailing line break is part of this request line but not of the two above. Recorded lines
// are compared whole, so dropping it would break the match.
const char* const kAbilityLine = "GET /VEXNA/Transfers/Switches/workState/search/capabilities\r\n";

protocol::SwitchCapabilities caps(bool batch)
{
    protocol::SwitchCapabilities c;
    c.supportWorkStatusBatch = batch;
    return c;
}

std::vector<std::string> portNames(const Abilex::SwitchesWorkState& state)
{
    std::vector<std::string> names;
    for (const Abilex::PortState& p : state.portStates)
        names.push_back(p.portName);
    return names;
}

// Counts from 1 as addSwitch does: ("p", 3) gives p1, p2, p3. The order matters, because the tests
// compare whole lists.
std::vector<std::string> expectedNames(const std::string& prefix, int count)
{
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(prefix + std::to_string(i));
    return names;
}

Abilex::SwitchesWorkStateSearchCond sentCondition(const simulator::RequestRecord& request)
{
    Abilex::SwitchesWorkStateSearchCond cond;
    cond.Parse(request.body);
    return cond;
}

// Status and port count are independent, so a page can say "MORE" and carry no ports. The ports
// are left unnamed: tests that use these pages can check counts only.
std::string searchPage(const std::string& status, int ports)
{
    Abilex::SwitchesWorkStateSearchRes page;
    page.responseStatus = status;
    page.portStates.resize(static_cast<std::size_t>(ports));
    return page.render();
}

class WorkStateReaderTest : public ostrel_test::SimulatorTest
{
protected:
    // A switch whose ports are named prefix1, prefix2 ...; pageSize > 0 makes
    // it answer the paged work-state search with pages of that size.
    std::string addSwitch(const std::string& guid, const std::string& prefix, int ports, int pageSize, int protocol = 0)
    {
        return addDevice(guid, protocol, [&](simulator::DeviceProfile& p) {
            Abilex::SwitchesWorkState state;
            for (int i = 1; i <= ports; ++i) {
                Abilex::PortState port;
                port.portNo = i;
                port.portName = prefix + std::to_string(i);
                port.portType = "electrical";
                port.linkStatus = i % 2 ? "connected" : "disconnected";
                state.portStates.push_back(port);
            }
            state.topLeftPort = "portNO1";
            p.workState = state;
            if (pageSize > 0) {
                Abilex::SwitchesWorkStateSearchCap cap;
                cap.maxResults = pageSize;
                p.workStateSearch = cap;
            }
        });
    }

    // The same object serves every test in the process, so the page size learned in one test is
    // still there in the next until another ability query succeeds.
    WorkStatusInferface* reader() { return WorkStatusInferface::getInstance(); }
};

} // namespace

TEST_F(WorkStateReaderTest, PlainModeAsksOnceAndReplacesThePortList)
{
    const std::string guid = addSwitch("{plain}", "p", 28, 0);
    reader()->initMode(guid, caps(false));
    EXPECT_TRUE(requests(guid).empty()) << "no ability query without batch mode";

    Abilex::SwitchesWorkState state;
    // Three leftover ports: a read that appended would return 31 entries instead of 28.
    state.portStates.resize(3);
    ASSERT_TRUE(reader()->getSwitchesWorkState(state));
    EXPECT_EQ(portNames(state), expectedNames("p", 28));
    EXPECT_EQ(state.topLeftPort, "portNO1");
    EXPECT_EQ(requestLines(guid), std::vector<std::string>{kWorkStateLine});
}

TEST_F(WorkStateReaderTest, BatchModePagesWithTheReportedPageSize)
{
    const std::string guid = addSwitch("{batch}", "b", 20, 8);
    reader()->initMode(guid, caps(true));
    EXPECT_EQ(requestLines(guid), std::vector<std::string>{kAbilityLine});
    // Drops the ability query, so that the list checked below holds search requests only.
    m_sim->clearRequests();

    Abilex::SwitchesWorkState state;
    state.portStates.resize(2);
    // A marker value: the plain read overwrites this field, the paged read must leave it alone.
    state.topLeftPort = "kept";
    ASSERT_TRUE(reader()->getSwitchesWorkState(state));
    EXPECT_EQ(portNames(state), expectedNames("b", 20));
    EXPECT_EQ(state.topLeftPort, "kept") << "only the port list is filled";

    const std::vector<simulator::RequestRecord> sent = requests(guid);
    // 20 ports in pages of 8 arrive as 8 + 8 + 4, asked at positions 0, 8 and 16.
    ASSERT_EQ(sent.size(), 3u);
    const std::string id = sentCondition(sent[0]).searchID;
    EXPECT_FALSE(id.empty());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].requestLine, kSearchLine);
        EXPECT_EQ(sent[i].recvTimeOut, 15000);
        const Abilex::SwitchesWorkStateSearchCond cond = sentCondition(sent[i]);
        EXPECT_EQ(cond.searchID, id);
        EXPECT_EQ(cond.maxResults, 8);
        EXPECT_EQ(cond.searchResultPosition, static_cast<int>(i) * 8);
    }

    // The next read is a new search.
    m_sim->clearRequests();
    ASSERT_TRUE(reader()->getSwitchesWorkState(state));
    EXPECT_EQ(state.portStates.size(), 20u);
    EXPECT_NE(sentCondition(requests(guid).at(0)).searchID, id);
}

TEST_F(WorkStateReaderTest, EveryInitModeRePointsTheReader)
{
    const std::string a = addSwitch("{switch-a}", "a", 12, 8);
    const std::string b = addSwitch("{switch-b}", "b", 6, 0);
    const std::string c = addSwitch("{switch-c}", "c", 30, 10);
    Abilex::SwitchesWorkState state;

    // This call is needed although device a is never read: its successful ability query leaves 8
    // in the reader, which the failed query of device c further down falls back on.
    reader()->initMode(a, caps(true)); // page size 8
    reader()->initMode(b, caps(false));
    ASSERT_TRUE(reader()->getSwitchesWorkState(state));
    EXPECT_EQ(portNames(state), expectedNames("b", 6));

    // Batch again, but the ability query fails: the page size of device a stays.
    m_sim->failRequest(c, kAbilityLine, 17, 4);
    clearLog();
    reader()->initMode(c, caps(true));
    EXPECT_EQ(errors().back(), "Failed to getSwitchesWorkStateSearchAbility");
    const Vantel::details::LogRecord line = records().back();
    EXPECT_EQ(line.category, "");
    EXPECT_NE(line.file.find("logical/interface/WorkStatusInferface"), std::string::npos) << line.file;
    EXPECT_NE(line.function.find("WorkStatusInferface::initMode("), std::string::npos) << line.function;
    // Also forgets the ability query sent to device a, without which the last check of this test
    // would find a request there.
    m_sim->clearRequests();
    ASSERT_TRUE(reader()->getSwitchesWorkState(state));
    EXPECT_EQ(portNames(state), expectedNames("c", 30));
    const std::vector<simulator::RequestRecord> sent = requests(c);
    // With the 10 that device c offers, 30 ports would take three requests. Four requests show
    // that the 8 from device a is in use.
    ASSERT_EQ(sent.size(), 4u); // 8 + 8 + 8 + 6
    EXPECT_EQ(sentCondition(sent[3]).searchResultPosition, 24);
    EXPECT_EQ(sentCondition(sent[3]).maxResults, 8);
    EXPECT_TRUE(requests(a).empty()) << "reads follow the latest initMode only";
}

TEST_F(WorkStateReaderTest, OnlyAnExactMoreAsksForAnotherPage)
{
    const std::string guid = addSwitch("{statuses}", "s", 4, 4);
    reader()->initMode(guid, caps(true));
    // Each of these is close to "MORE" but differs in case, in a trailing space or altogether, so
    // the reader must take the page as the last one.
    for (const char* status : {"More", "MORE ", "more", "", "OK"}) {
        SCOPED_TRACE(status);
        m_sim->clearRequests();
        // The switch itself would answer with its 4 ports, so finding 3 proves that the scripted
        // page was read. The handle is kept to take this answer away before the next status is
        // tried.
        const int control = m_sim->answerWith(guid, kSearchLine, searchPage(status, 3));
        Abilex::SwitchesWorkState state;
        EXPECT_TRUE(reader()->getSwitchesWorkState(state));
        EXPECT_EQ(state.portStates.size(), 3u);
        EXPECT_EQ(requests(guid).size(), 1u);
        m_sim->removeControl(control);
    }

    // "MORE" with 8 ports, then another status with 4: 12 ports, the second
    // page asked at the page size; an empty "MORE" page still advances.
    m_sim->clearRequests();
    // The two numbers choose which matching requests are answered: 0, 1 means the first one alone,
    // and 1, 1 below means the second alone. The third request gets the answer without such
    // limits.
    const int first = m_sim->answerWith(simulator::RequestMatch{guid, kSearchLine, 0, 1}, searchPage("MORE", 8));
    const int empty = m_sim->answerWith(simulator::RequestMatch{guid, kSearchLine, 1, 1}, searchPage("MORE", 0));
    const int last = m_sim->answerWith(guid, kSearchLine, searchPage("OK", 4));
    Abilex::SwitchesWorkState state;
    EXPECT_TRUE(reader()->getSwitchesWorkState(state));
    EXPECT_EQ(state.portStates.size(), 12u);
    const std::vector<simulator::RequestRecord> sent = requests(guid);
    ASSERT_EQ(sent.size(), 3u);
    // The position grows by the page size of 4 and not by the ports received: it is 4 after a page
    // of 8 ports and 8 after an empty page.
    EXPECT_EQ(sentCondition(sent[1]).searchResultPosition, 4);
    EXPECT_EQ(sentCondition(sent[2]).searchResultPosition, 8);
    m_sim->removeControl(first);
    m_sim->removeControl(empty);
    m_sim->removeControl(last);
}

TEST_F(WorkStateReaderTest, FailuresKeepWhatArrivedAndNeverStalePorts)
{
    const std::string paged = addSwitch("{fails-paged}", "f", 24, 8);
    const std::string plain = addSwitch("{fails-plain}", "g", 10, 0);

    // The third page fails: the ports of the first two pages stay.
    reader()->initMode(paged, caps(true));
    // Skips two searches and fails the one after them. The codes 17 and 9 must turn up in the
    // logged text.
    m_sim->failRequest(simulator::RequestMatch{paged, kSearchLine, 2, 1}, 17, 9);
    clearLog();
    Abilex::SwitchesWorkState state;
    // A false result does not mean an empty record: callers find f1 to f16 in it, the pages that
    // came before the failure.
    EXPECT_FALSE(reader()->getSwitchesWorkState(state));
    EXPECT_EQ(portNames(state), std::vector<std::string>(expectedNames("f", 16)));
    // Comparing the whole list also proves that the broken-off search logs one error, not one for
    // each page.
    EXPECT_EQ(errors(), std::vector<std::string>{Vantel::StringUtil::FormatString(
                            "Failed to Get Switch Work StateEx:[%s].Error code is %d-%d.", kSearchLine, 17, 9)});

    // A failed plain read still empties the record it was given.
    reader()->initMode(plain, caps(false));
    m_sim->failRequest(plain, kWorkStateLine, 17, 1);
    state.portStates.resize(5);
    EXPECT_FALSE(reader()->getSwitchesWorkState(state));
    EXPECT_TRUE(state.portStates.empty());

    // A device the host does not know.
    reader()->initMode("{unknown-switch}", caps(false));
    state.portStates.resize(5);
    EXPECT_FALSE(reader()->getSwitchesWorkState(state));
    EXPECT_TRUE(state.portStates.empty());
}

TEST_F(WorkStateReaderTest, EndlessMoreStopsAtThePageBound)
{
    const std::string guid = addSwitch("{endless}", "e", 4, 2);
    reader()->initMode(guid, caps(true));
    m_sim->clearRequests();
    clearLog();
    // Every page asks for another and brings no ports, so nothing in the answers can end the
    // search. Only the reader's own page limit does.
    m_sim->answerWith(guid, kSearchLine, searchPage("MORE", 0));

    Abilex::SwitchesWorkState state;
    EXPECT_FALSE(reader()->getSwitchesWorkState(state));
    EXPECT_EQ(requests(guid).size(), static_cast<std::size_t>(WorkStatusInferface::kMaxSearchPages));
    EXPECT_EQ(errors(), std::vector<std::string>{
                            Vantel::StringUtil::FormatString("Work state search of device [%s] stopped after %d pages.",
                                                             guid.c_str(), WorkStatusInferface::kMaxSearchPages)});
}

TEST_F(WorkStateReaderTest, PositionThatWouldOverflowEndsTheSearch)
{
    const std::string guid = addSwitch("{huge-pages}", "h", 4, 2);
    // Must be in place before initMode, which is where the reader asks for the page size. The
    // scripted value is the largest 32-bit int and replaces the 2 given to addSwitch.
    m_sim->answerWith(guid, kAbilityLine, [] {
        Abilex::SwitchesWorkStateSearchCap cap;
        cap.maxResults = 2147483647;
        return cap.render();
    }());
    reader()->initMode(guid, caps(true));
    m_sim->clearRequests();
    clearLog();
    m_sim->answerWith(guid, kSearchLine, searchPage("MORE", 1));

    Abilex::SwitchesWorkState state;
    EXPECT_FALSE(reader()->getSwitchesWorkState(state));
    // 0 + 2147483647 still fits an int and is sent. The next step would give 4294967294, which
    // does not fit, so the search stops before a third request.
    EXPECT_EQ(requests(guid).size(), 2u); // positions 0 and 2147483647
    EXPECT_EQ(state.portStates.size(), 2u);
    ASSERT_EQ(errors().size(), 1u);
    // The message shows the full sum rather than a wrapped negative number, so the sum must be
    // formed in a type wider than int before the range check.
    EXPECT_NE(errors()[0].find("position 4294967294 out of range"), std::string::npos) << errors()[0];
}

TEST_F(WorkStateReaderTest, KavroDeviceInBatchModeReadsNothing)
{
    // The last argument is the protocol, 8 instead of the default 0. It is what sets this switch
    // apart from the other paged ones.
    const std::string guid = addSwitch("{kavro-batch}", "k", 8, 4, 8);
    reader()->initMode(guid, caps(true));
    Abilex::SwitchesWorkState state;
    state.portStates.resize(3);
    // Success with an empty list: for this protocol a true result does not tell that the switch
    // has no ports. The requests were not cleared after initMode, so the ability query is ruled
    // out too.
    EXPECT_TRUE(reader()->getSwitchesWorkState(state));
    EXPECT_TRUE(state.portStates.empty());
    EXPECT_TRUE(requests(guid).empty());
}

TEST_F(WorkStateReaderTest, ShippedFiftyTwoPortSwitch)
{
    std::string error;
    const std::string guid = m_sim->loadProfile(simulator::profilePath("switch-52.json"), &error);
    ASSERT_FALSE(guid.empty()) << error;
    reader()->initMode(guid, caps(true));
    m_sim->clearRequests();
    Abilex::SwitchesWorkState state;
    ASSERT_TRUE(reader()->getSwitchesWorkState(state));
    ASSERT_EQ(state.portStates.size(), 52u);
    // Ascending numbers without gaps show that the pages were joined in the order they were asked.
    for (std::size_t i = 0; i < state.portStates.size(); ++i)
        EXPECT_EQ(state.portStates[i].portNo, static_cast<int>(i) + 1);
    EXPECT_EQ(requests(guid).size(), 7u); // pages of 8
}

// Reads on pool threads while the GUI thread re-points the reader between a
// paged and a plain device: every read works on one device from start to
// end, so it returns that device's ports and nothing else.
TEST_F(WorkStateReaderTest, ReadsStayConsistentWhileInitModeRePoints)
{
    const std::string paged = addSwitch("{concurrent-paged-0000-0000-000000000001}", "paged-", 20, 6);
    const std::string plain = addSwitch("{concurrent-plain-0000-0000-000000000002}", "plain-", 28, 0);
    // Built before the threads start and only read afterwards, so the threads can share both lists
    // without a lock.
    const std::vector<std::string> pagedNames = expectedNames("paged-", 20);
    const std::vector<std::string> plainNames = expectedNames("plain-", 28);
    reader()->initMode(paged, caps(true));

    std::atomic<bool> stop{false};
    std::atomic<int> pagedReads{0};
    std::atomic<int> plainReads{0};
    std::atomic<int> inconsistent{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            while (!stop.load()) {
                Abilex::SwitchesWorkState state;
                const bool ok = reader()->getSwitchesWorkState(state);
                const std::vector<std::string> names = portNames(state);
                // The whole list must match one device. A failed read, a partial one or a mixture
                // of both prefixes lands in the last branch.
                if (ok && names == pagedNames)
                    ++pagedReads;
                else if (ok && names == plainNames)
                    ++plainReads;
                else
                    ++inconsistent;
            }
        });
    }
    // Re-point until both kinds of read have been seen often enough; after
    // each re-pointing wait for a read of the new kind to finish (reads that
    // start after it take the new device), so the loop needs no clock.
    const auto waitForRise = [&](const std::atomic<int>& count) {
        const int before = count.load();
        // Watching inconsistent as well keeps this loop from spinning forever when reads go wrong
        // and the awaited count no longer rises.
        while (count.load() == before && inconsistent.load() == 0)
            std::this_thread::yield();
    };
    // Even rounds select the paged switch and odd rounds the plain one. Each round waits for a
    // rise, so both counts get to 50 unless an inconsistent read ends the loop early.
    for (int i = 0; (pagedReads.load() < 50 || plainReads.load() < 50) && inconsistent.load() == 0; ++i) {
        if (i % 2) {
            reader()->initMode(plain, caps(false));
            waitForRise(plainReads);
        } else {
            reader()->initMode(paged, caps(true));
            waitForRise(pagedReads);
        }
    }
    // Has to come before the joins, as the threads run until they see it.
    stop = true;
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_GE(pagedReads.load(), 50);
    EXPECT_GE(plainReads.load(), 50);
    EXPECT_EQ(inconsistent.load(), 0);
    // Every paged search asked one device only.
    std::map<std::string, std::set<std::string>> devicesBySearch;
    // Takes the requests of all devices, so a search that moved to the plain switch halfway would
    // show two GUIDs under one search ID.
    for (const simulator::RequestRecord& r : m_sim->requests())
        if (r.requestLine == kSearchLine)
            devicesBySearch[sentCondition(r).searchID].insert(r.deviceGuid);
    EXPECT_FALSE(devicesBySearch.empty());
    for (const auto& entry : devicesBySearch)
        EXPECT_EQ(entry.second, std::set<std::string>{paged}) << entry.first;
}

TEST(WorkStateReaderSingleton, OneReaderForAllThreads)
{
    std::vector<WorkStatusInferface*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // Each thread writes its own element of a vector that already has its final size, so no lock
    // is needed. The values are compared only after the joins.
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = WorkStatusInferface::getInstance(); });
    for (std::thread& thread : threads)
        thread.join();
    for (WorkStatusInferface* r : seen)
        EXPECT_EQ(r, seen[0]);
    EXPECT_NE(seen[0], nullptr);
}

// Before any ability query has succeeded the reader has no page size of its
// own: the search asks for -1 results. Only a fresh process shows it, as the
// reader lives as long as the process.
TEST(WorkStateReaderFreshProcess, PageSizeIsMinusOneUntilAnAbilityQuerySucceeds)
{
    // This style starts the test program anew for the child, which therefore gets an unused
    // reader. A plain fork would inherit the page size that earlier tests left behind.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through stderr, which is matched against the pattern, and must leave with
    // code 0 by itself.
    EXPECT_EXIT(
        {
            const std::shared_ptr<simulator::CSimulator> sim = simulator::CSimulator::create();
            sim->install();
            simulator::DeviceProfile profile;
            profile.device.guid = "{fresh-0000-0000-0000-000000000001}";
            profile.device.name = "switch whose ability query fails";
            profile.workState = Abilex::SwitchesWorkState();
            profile.workStateSearch = Abilex::SwitchesWorkStateSearchCap();
            profile.workStateSearch->maxResults = 8;
            const std::string guid = sim->addDevice(profile);
            sim->failRequest(guid, kAbilityLine, 1, 2);
            Vantel::details::CLogCapture log;
            WorkStatusInferface::getInstance()->initMode(guid, caps(true)); // the ability query fails
            Abilex::SwitchesWorkState state;
            WorkStatusInferface::getInstance()->getSwitchesWorkState(state);
            for (const simulator::RequestRecord& r : sim->requests(guid))
                if (r.requestLine == kSearchLine)
                    std::fprintf(stderr, "maxResults %d\n", sentCondition(r).maxResults);
            std::fprintf(stderr, "ability failure logged %d\n",
                         log.contains("Failed to getSwitchesWorkStateSearchAbility"));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "maxResults -1\nability failure logged 1\n");
}
