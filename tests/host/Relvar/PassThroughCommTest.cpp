// The communication library's calls: forwarding to the installed transport,
// last errors per thread, and changing the transport under load.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "Relvar/PassThroughComm.h"
#include "Relvar/Transport.h"
#include "Vantel/Error.h"

namespace {

// A transport that answers every call by a rule of the test.
class FakeTransport : public relvar::ITransport
{
public:
    bool ok = true;
    // Copied into the caller's error by each call whatever ok says, so a successful call hands
    // back {0, 0} unless a test sets something else.
    Vantel::Error::ErrorCode failure{0, 0};
    std::atomic<int> calls{0};
    std::string lastGuid, lastLine, lastKavro;

    bool vexnaRequest(protocol::VexnaPassThroughRspData& reply, const protocol::VexnaPassThroughReq& request,
                      const std::string& guid, Vantel::Error::ErrorCode& error) override
    {
        ++calls;
        // Several threads may be in the same fake at once, and writing these strings from two
        // threads without the lock would be a data race. The counter is atomic and stays outside
        // it.
        std::lock_guard<std::mutex> lock(m);
        lastGuid = guid;
        lastLine = request.requestUrl;
        // Echoing the request line behind a prefix lets a test see in one string that the request
        // went in and the reply came back.
        reply.vexnaPassThroughRsp.outBuffer = "vexna:" + request.requestUrl;
        error = failure;
        return ok;
    }
    bool kavroRequest(protocol::KavroPassThroughRspData& reply, const protocol::KavroPassThroughReq& request,
                      const std::string& guid, Vantel::Error::ErrorCode& error) override
    {
        ++calls;
        std::lock_guard<std::mutex> lock(m);
        lastGuid = guid;
        lastKavro = request.domain + "/" + request.identifier;
        reply.kavroPassThroughRsp.outBuffer = "{}";
        error = failure;
        return ok;
    }
    bool getOneDeviceNode(const std::string& guid, protocol::DeviceNode& node, Vantel::Error::ErrorCode& error) override
    {
        ++calls;
        // The GUID goes into the caller's own node and no string of the fake is written, so no
        // lock is taken here.
        node.guid = guid;
        error = failure;
        return ok;
    }
    bool getPortAlarms(protocol::SwitchAlarmListData& alarms, const std::string& /*guid*/,
                       Vantel::Error::ErrorCode& error) override
    {
        ++calls;
        // Two default entries are enough for a test to see by the size that the list reached the
        // caller.
        alarms.switchAlarmList.resize(2);
        error = failure;
        return ok;
    }

private:
    std::mutex m;
};

// The four calls, each run once for a GUID.
const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>>& allCalls()
{
    // Built once, on first use, which the language makes safe even when several threads arrive
    // together. Each entry creates its own request and reply, so threads running the same entry
    // share no buffers. The order matters to the tests, which pick entry 0 or t % 4.
    static const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>> calls = {
        {"VEXNA",
         [](const std::string& guid) {
             protocol::VexnaPassThroughRspData reply;
             protocol::VexnaPassThroughReq request;
             request.requestUrl = "GET /VEXNA/System/status\r\n";
             return relvar::CVEXNAPassThroughComm::request(reply, request, guid);
         }},
        {"KAVRO",
         [](const std::string& guid) {
             protocol::KavroPassThroughRspData reply;
             protocol::KavroPassThroughReq request;
             request.domain = "POE";
             request.identifier = "POEPowerCfg";
             return relvar::CKAVROPassThroughComm::request(reply, request, guid);
         }},
        {"topology",
         [](const std::string& guid) {
             protocol::DeviceNode node;
             return relvar::CTopologyConfigComm::getOneDeviceNode(guid, node);
         }},
        {"port alarms",
         [](const std::string& guid) {
             protocol::SwitchAlarmListData alarms;
             return relvar::CTopoAlarmComm::request(alarms, guid);
         }},
    };
    return calls;
}

class RelvarTest : public ::testing::Test
{
protected:
    // The installed transport is shared by the whole process. Taking it out here stops a fake with
    // a test's failure settings from answering later tests.
    void TearDown() override { relvar::setTransport(nullptr); }
};

} // namespace

TEST_F(RelvarTest, WithoutATransportEveryCallFailsWithItsError)
{
    relvar::setTransport(nullptr);
    for (const auto& call : allCalls()) {
        // Clearing the last error before each call means that the expected one must come from this
        // call and not from the one before it.
        Vantel::Error::SetLastError(0, 0);
        EXPECT_FALSE(call.second("{G}")) << call.first;
        EXPECT_EQ(Vantel::Error::GetLastError(),
                  (Vantel::Error::ErrorCode{relvar::ErrorModule, relvar::ErrorNoTransport}))
            << call.first;
    }
}

TEST_F(RelvarTest, CallsReachTheTransportAndCarryItsFailure)
{
    // The test keeps its own pointer to the installed fake, so it can read what arrived and later
    // change the answers without installing another.
    auto fake = std::make_shared<FakeTransport>();
    relvar::setTransport(fake);

    protocol::VexnaPassThroughRspData reply;
    protocol::VexnaPassThroughReq request;
    request.requestUrl = "GET /VEXNA/Transfers/Switches/workState";
    ASSERT_TRUE(relvar::CVEXNAPassThroughComm::request(reply, request, "{G}"));
    EXPECT_EQ(reply.vexnaPassThroughRsp.outBuffer, "vexna:GET /VEXNA/Transfers/Switches/workState");
    EXPECT_EQ(fake->lastGuid, "{G}");
    protocol::DeviceNode node;
    ASSERT_TRUE(relvar::CTopologyConfigComm::getOneDeviceNode("{N}", node));
    EXPECT_EQ(node.guid, "{N}");
    protocol::SwitchAlarmListData alarms;
    ASSERT_TRUE(relvar::CTopoAlarmComm::request(alarms, "{G}"));
    EXPECT_EQ(alarms.switchAlarmList.size(), 2u);

    fake->ok = false;
    fake->failure = Vantel::Error::ErrorCode{17, 42};
    // The four calls go through different classes, and each has to pass on the transport's pair
    // {17, 42} unchanged.
    for (const auto& call : allCalls()) {
        Vantel::Error::SetLastError(0, 0);
        EXPECT_FALSE(call.second("{G}")) << call.first;
        EXPECT_EQ(Vantel::Error::GetLastError(), (Vantel::Error::ErrorCode{17, 42})) << call.first;
    }
    // A transport that fails without naming an error still leaves one.
    fake->failure = Vantel::Error::ErrorCode{0, 0};
    // With {0, 0} set first, a call that failed without setting an error would leave {0, 0} and be
    // caught below. Which error is filled in is left open; it only has to differ from {0, 0}.
    Vantel::Error::SetLastError(0, 0);
    EXPECT_FALSE(allCalls()[0].second("{G}"));
    EXPECT_NE(Vantel::Error::GetLastError(), (Vantel::Error::ErrorCode{0, 0}));
}

TEST_F(RelvarTest, TheLastErrorBelongsToTheFailingThread)
{
    auto fake = std::make_shared<FakeTransport>();
    fake->ok = false;
    fake->failure = Vantel::Error::ErrorCode{17, 7};
    relvar::setTransport(fake);
    // A marker for this thread: the failure in the other thread must not overwrite it.
    Vantel::Error::SetLastError(1, 1);
    std::thread other([] {
        EXPECT_FALSE(allCalls()[0].second("{G}"));
        EXPECT_EQ(Vantel::Error::GetLastError(), (Vantel::Error::ErrorCode{17, 7}));
    });
    // Joining first makes sure that the other thread's failure has already happened when this
    // thread's error is checked.
    other.join();
    EXPECT_EQ(Vantel::Error::GetLastError(), (Vantel::Error::ErrorCode{1, 1}));
}

// Many threads call while the transport is swapped and removed: every call
// either reaches a live transport or fails with "no transport".
TEST_F(RelvarTest, ConcurrentCallsWhileTheTransportChanges)
{
    std::atomic<bool> stop{false};
    // Each call ends in exactly one of these counters: it succeeded, it found no transport, or it
    // failed with some other error, which must not happen.
    std::atomic<int> carried{0}, refused{0}, wrongError{0};
    std::vector<std::thread> callers;
    // Six threads share four calls through t % 4: threads 0 and 4 use VEXNA, 1 and 5 KAVRO, 2 the
    // topology and 3 the port alarms.
    for (int t = 0; t < 6; ++t)
        callers.emplace_back([&, t] {
            while (!stop) {
                // The fakes installed below keep ok at true, so a call that reaches one succeeds
                // and a failure can only mean that none was installed. The error is read on the
                // calling thread, where it belongs.
                if (allCalls()[t % 4].second("{G}"))
                    ++carried;
                else if (Vantel::Error::GetLastError() ==
                         Vantel::Error::ErrorCode{relvar::ErrorModule, relvar::ErrorNoTransport})
                    ++refused;
                else
                    ++wrongError;
            }
        });
    // Changes go on until the callers have been served often enough (they
    // may start late on a busy machine).
    for (int i = 0; i < 2000 || carried.load() + refused.load() < 100; ++i)
        relvar::setTransport(i % 3 == 2 ? nullptr : std::make_shared<FakeTransport>());
    // On a loaded machine the callers may not have run yet: let them finish
    // at least one call before they stop.
    while (carried.load() + refused.load() == 0)
        std::this_thread::yield();
    // The swaps run new fake, new fake, none, and the test keeps no pointer to the fakes, so one
    // may be replaced while a call is still inside it. Callers test the flag between calls, so
    // each finishes its current call before it ends.
    stop = true;
    for (auto& c : callers)
        c.join();
    EXPECT_EQ(wrongError.load(), 0);
    EXPECT_GT(carried.load() + refused.load(), 0);
}
