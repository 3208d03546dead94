/*
 * Tests the static ParamInterface calls, which find a device by its identifier and hand the call
 * to one of two shared implementations: protocol code 0 goes to VEXNA, 8 to KAVRO, and the other
 * codes tried here to neither. The tests prefill the output record, make the call, and compare the
 * result, the record, the requests the simulator recorded and the log. The prefilled values show
 * whether a failed or unanswered call left the record alone. The last tests turn to the manager
 * itself, with a first use from several threads and a use after static destruction.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "SimulatorTest.h"
#include "logical/interface/KAVROParamInterface.h"
#include "logical/interface/ParamInterface.h"
#include "logical/interface/ParamInterfaceManager.h"
#include "logical/interface/VEXNAParamInterface.h"
#include "logical/interface/WorkStatusInferface.h"

using ostrel::CParamInterfaceManager;
using ostrel::ParamInterface;
using ostrel::ParamInterfaceCom;

namespace {

// Logged when the identifier is not filed. A filed device with an unsupported code also gives
// false but logs nothing, so this text tells the two failures apart.
const char* const kNoDeviceText = "call deviceManagerDelegate.createDeviceCopy failed.";

class FacadeTest : public ostrel_test::SimulatorTest
{
protected:
    // A device that answers its run time, so that a VEXNA call is visible in
    // the record as well as in the request log.
    std::string addSwitch(const std::string& guid, int protocol)
    {
        return addDevice(guid, protocol, [](simulator::DeviceProfile& p) {
            Abilex::DeviceStatus status;
            // 777 differs from every value the tests prefill, so finding it proves that the
            // device's answer was read.
            status.runTime = 777;
            p.status = status;
        });
    }
};

} // namespace

// Counts the requests that went out over one protocol, whatever they asked.
static std::size_t countOf(const std::vector<simulator::RequestRecord>& sent, simulator::RequestRecord::Kind kind)
{
    std::size_t n = 0;
    for (const simulator::RequestRecord& r : sent)
        n += r.kind == kind ? 1 : 0;
    return n;
}

TEST_F(FacadeTest, ProtocolCodeChoosesTheImplementation)
{
    // VEXNA: asked over VEXNA and filled.
    const std::string vexna = addSwitch("{dev-protocol-0}", 0);
    Abilex::DeviceStatus status;
    status.runTime = 1234;
    EXPECT_TRUE(ParamInterface::getSwitchDeviceStatus(status, vexna));
    EXPECT_EQ(status.runTime, 777u);
    EXPECT_EQ(requests(vexna).size(), 1u);
    // With one request in all and one over VEXNA, nothing can have gone out over KAVRO.
    EXPECT_EQ(countOf(requests(vexna), simulator::RequestRecord::VEXNA), 1u);

    // KAVRO: whatever the KAVRO side asks, nothing goes out over VEXNA.
    const std::string kavro = addSwitch("{dev-protocol-8}", 8);
    // The result is not checked, because this test is about the protocol used and not about what
    // the KAVRO side makes of the device.
    ParamInterface::getSwitchDeviceStatus(status, kavro);
    EXPECT_EQ(countOf(requests(kavro), simulator::RequestRecord::VEXNA), 0u);
    // Holds for no requests as well; it says that whatever was sent went over KAVRO.
    EXPECT_EQ(countOf(requests(kavro), simulator::RequestRecord::KAVRO), requests(kavro).size());

    // Any other code: no implementation, nothing sent, nothing logged.
    for (int protocol : {1, -1, 9, 80}) {
        const std::string guid = addSwitch("{dev-protocol-" + std::to_string(protocol) + "}", protocol);
        // The log is shared by all devices, so it is emptied for each code. The requests are
        // looked up by device and need no reset.
        clearLog();
        status.runTime = 1234;
        EXPECT_FALSE(ParamInterface::getSwitchDeviceStatus(status, guid)) << protocol;
        EXPECT_FALSE(ParamInterface::setSwitchesPortSumClear(guid)) << protocol;
        EXPECT_EQ(status.runTime, 1234u) << protocol;
        EXPECT_TRUE(requests(guid).empty()) << protocol;
        EXPECT_TRUE(m_log->records().empty()) << protocol;
    }
}

TEST_F(FacadeTest, UnknownDeviceFailsEveryCallWithOneLogLine)
{
    const std::string guid = "{not-filed-anywhere}";
    Abilex::DeviceStatus status;
    status.runTime = 5;
    Abilex::SwitchesWorkState state;
    // The values set here must come through the failed calls unchanged.
    state.topLeftPort = "kept";
    Abilex::ApInfoList aps;
    aps.apInfoList.resize(2);

    EXPECT_FALSE(ParamInterface::getSwitchDeviceStatus(status, guid));
    EXPECT_FALSE(ParamInterface::getSwitchesWorkState(state, guid));
    EXPECT_FALSE(ParamInterface::setSwitchesPortSumClear(guid));
    EXPECT_FALSE(ParamInterface::getApInfoList(aps, guid));
    EXPECT_FALSE(ParamInterface::getSearchPortStatistics(state, guid)); // unanswered, but no device

    // Five calls and five equal lines: the lookup logs once for each call and the facade adds
    // nothing.
    EXPECT_EQ(errors(), std::vector<std::string>(5, kNoDeviceText));
    const std::vector<Vantel::details::LogRecord> lines = records();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().category, "");
    // The line carries the place of the lookup in the manager, not that of the facade call.
    EXPECT_NE(lines.front().file.find("logical/interface/ParamInterfaceManager"), std::string::npos);
    EXPECT_NE(lines.front().function.find("CParamInterfaceManager::GetDeviceCommByDevice"), std::string::npos);
    EXPECT_EQ(status.runTime, 5u);
    EXPECT_EQ(state.topLeftPort, "kept");
    EXPECT_EQ(aps.apInfoList.size(), 2u);
    EXPECT_TRUE(m_sim->requests().empty());
}

TEST_F(FacadeTest, ProtocolChangeTakesEffectWithTheNextCall)
{
    const std::string guid = addSwitch("{dev-changes}", 0);
    Abilex::DeviceStatus status;
    ASSERT_TRUE(ParamInterface::getSwitchDeviceStatus(status, guid));
    EXPECT_EQ(requests(guid).size(), 1u);

    // The device stays filed and only its code changes. The next call must see it, so a choice
    // made for an earlier call may not be kept for the device.
    ASSERT_TRUE(m_sim->updateProfile(guid, [](simulator::DeviceProfile& p) { p.device.accessProtocol = 8; }));
    // Without this the VEXNA request of the first call would be counted below.
    m_sim->clearRequests();
    ParamInterface::getSwitchDeviceStatus(status, guid);
    EXPECT_EQ(countOf(requests(guid), simulator::RequestRecord::VEXNA), 0u);
    EXPECT_GE(countOf(requests(guid), simulator::RequestRecord::KAVRO), 1u);
    Abilex::BssParaCfg bss;
    bss.bssNum = 3;
    EXPECT_TRUE(ParamInterface::getBssParaCfg(bss, guid)); // not answered over KAVRO
    EXPECT_EQ(bss.bssNum, 3);

    ASSERT_TRUE(m_sim->updateProfile(guid, [](simulator::DeviceProfile& p) { p.device.accessProtocol = 3; }));
    EXPECT_FALSE(ParamInterface::getSwitchDeviceStatus(status, guid));

    ASSERT_TRUE(m_sim->removeDevice(guid));
    clearLog();
    // Once removed, the device fails like one that was never filed, with the lookup's error line,
    // while code 3 above failed without one.
    EXPECT_FALSE(ParamInterface::getSwitchDeviceStatus(status, guid));
    EXPECT_EQ(errors(), std::vector<std::string>{kNoDeviceText});
}

// Each side has operations it does not answer: statistics and PoE over VEXNA, the two wireless
// queries over KAVRO. They give true and leave the record as it was, so a caller cannot take true
// to mean that the record was filled.
TEST_F(FacadeTest, UnansweredOperationsAnswerTrueAndSendNothing)
{
    const std::string vexna = addSwitch("{dev-vexna}", 0);
    const std::string kavro = addSwitch("{dev-kavro}", 8);

    Abilex::SwitchesWorkState statistics;
    statistics.portStates.resize(3);
    statistics.topLeftPort = "portNO9";
    EXPECT_TRUE(ParamInterface::getSearchPortStatistics(statistics, vexna));
    EXPECT_EQ(statistics.portStates.size(), 3u);
    EXPECT_EQ(statistics.topLeftPort, "portNO9");

    Abilex::POE::SearchPortPoeInfo::ResponseStatusData poe;
    poe.responseStatusStrg = "kept";
    EXPECT_TRUE(ParamInterface::getSearchPortPoeInfo(poe, vexna));
    EXPECT_EQ(poe.responseStatusStrg, "kept");

    Abilex::BssParaCfg bss;
    bss.bssNum = 4;
    EXPECT_TRUE(ParamInterface::getBssParaCfg(bss, kavro));
    EXPECT_EQ(bss.bssNum, 4);
    Abilex::ApInfoList aps;
    aps.apInfoList.resize(1);
    EXPECT_TRUE(ParamInterface::getApInfoList(aps, kavro));
    EXPECT_EQ(aps.apInfoList.size(), 1u);

    // Asked without an identifier, this covers the requests of both devices.
    EXPECT_TRUE(m_sim->requests().empty());
    EXPECT_TRUE(infos().empty());
    EXPECT_TRUE(errors().empty());
}

TEST_F(FacadeTest, ManagerHandsOutTheTwoSharedImplementations)
{
    const std::string vexnaA = addSwitch("{dev-a}", 0);
    const std::string vexnaB = addSwitch("{dev-b}", 0);
    const std::string kavro = addSwitch("{dev-k}", 8);
    const std::string other = addSwitch("{dev-o}", 2);
    CParamInterfaceManager* manager = CParamInterfaceManager::getInstance();
    ASSERT_EQ(manager, CParamInterfaceManager::getInstance());

    std::shared_ptr<ParamInterfaceCom> a, b, k;
    ASSERT_TRUE(manager->GetDeviceCommByDevice(a, vexnaA));
    ASSERT_TRUE(manager->GetDeviceCommByDevice(b, vexnaB));
    ASSERT_TRUE(manager->GetDeviceCommByDevice(k, kavro));
    // Equal pointers mean one object serves both VEXNA devices, so anything stored in an
    // implementation would be shared between devices.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, k);
    EXPECT_NE(dynamic_cast<ostrel::VEXNAParamInterface*>(a.get()), nullptr);
    EXPECT_NE(dynamic_cast<ostrel::KAVROParamInterface*>(k.get()), nullptr);

    // A failed choice leaves the caller's pointer empty.
    std::shared_ptr<ParamInterfaceCom> out = a;
    EXPECT_FALSE(manager->GetDeviceCommByDevice(out, other));
    EXPECT_EQ(out, nullptr);
    // Filled again because the failure above emptied it; otherwise the last check would hold
    // without the lookup doing anything.
    out = a;
    EXPECT_FALSE(manager->GetDeviceCommByDevice(out, "{nobody}"));
    EXPECT_EQ(out, nullptr);
}

// Several threads use the facade at once, for devices of every kind; every
// call gets its own answer and the simulator sees exactly the calls made.
TEST_F(FacadeTest, ConcurrentCallsFromSeveralThreads)
{
    const std::string vexna = addSwitch("{dev-busy-vexna}", 0);
    const std::string kavro = addSwitch("{dev-busy-kavro}", 8);
    const std::string other = addSwitch("{dev-busy-other}", 5);
    const std::string unknown = "{dev-busy-unknown}";

    constexpr int kThreads = 8;
    constexpr int kCalls = 100;
    // The threads only count mismatches, and the assertions are made on the main thread after the
    // joins.
    std::atomic<int> wrong{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // Holds the threads until all have been started, so that their calls overlap.
            while (!go.load())
                std::this_thread::yield();
            for (int i = 0; i < kCalls; ++i) {
                Abilex::DeviceStatus status;
                status.runTime = 1;
                // Over 100 consecutive values of i each thread meets each of the four cases 25
                // times, whatever its t.
                switch ((t + i) % 4) {
                case 0:
                    if (!ParamInterface::getSwitchDeviceStatus(status, vexna) || status.runTime != 777)
                        ++wrong;
                    break;
                case 1: {
                    Abilex::BssParaCfg bss; // not answered over KAVRO: true at once
                    bss.bssNum = 1;
                    if (!ParamInterface::getBssParaCfg(bss, kavro) || bss.bssNum != 1)
                        ++wrong;
                    break;
                }
                case 2:
                    if (ParamInterface::getSwitchDeviceStatus(status, other))
                        ++wrong;
                    break;
                default:
                    if (ParamInterface::getSwitchDeviceStatus(status, unknown))
                        ++wrong;
                    break;
                }
            }
        });
    }
    go = true;
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(wrong.load(), 0);
    // 8 threads with 25 calls each make 200, a quarter of the 800 calls. If kCalls is changed it
    // has to stay a multiple of 4 for this to hold.
    EXPECT_EQ(requests(vexna).size(), static_cast<std::size_t>(kThreads * kCalls / 4));
    EXPECT_TRUE(requests(kavro).empty());
    // Only the unknown device logs an error; the one with code 5 fails silently, so again 200
    // lines are expected.
    EXPECT_EQ(errors(), std::vector<std::string>(kThreads * kCalls / 4, kNoDeviceText));
}

TEST(ParamInterfaceManagerSingleton, OneManagerForAllThreads)
{
    // One slot per thread, so the writes need no lock. The slots are read after the joins.
    std::vector<CParamInterfaceManager*> seen(8, nullptr);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, &go, i] {
            while (!go.load())
                std::this_thread::yield();
            seen[i] = CParamInterfaceManager::getInstance();
        });
    }
    go = true;
    for (std::thread& thread : threads)
        thread.join();
    // Eight null pointers would also be equal to each other, so the first is checked for null.
    EXPECT_NE(seen[0], nullptr);
    for (CParamInterfaceManager* m : seen)
        EXPECT_EQ(m, seen[0]);
}

namespace {

// Runs after every static of the process has been destroyed: registered with
// atexit before any of them was built.
void callAfterStaticDestruction()
{
    // Has to exist before the calls below, as its records are counted at the end.
    Vantel::details::CLogCapture capture;
    std::shared_ptr<ParamInterfaceCom> comm;
    const bool found = CParamInterfaceManager::getInstance()->GetDeviceCommByDevice(comm, "{no-such-device}");
    Abilex::SwitchesWorkState state;
    const bool read = ostrel::WorkStatusInferface::getInstance()->getSwitchesWorkState(state);
    // Shows that the logger itself still takes a line. It is one of the three counted; the failed
    // lookup and the failed read account for the other two.
    VANTEL_LOG_ERROR("after exit");
    // Written to stderr because that is the stream a gtest death test compares with its pattern.
    std::fprintf(stderr, "after exit: found %d read %d lines %zu\n", found, read, capture.records().size());
    std::fflush(stderr);
    // Ends the process without running further handlers; calling std::exit from inside an atexit
    // handler is undefined. The code 0 is the one the test expects.
    std::_Exit(0);
}

} // namespace

// The manager, the work-state reader and the host logger still serve a call
// made after static destruction (from an atexit handler here; a static
// destructor or a pool task during unload is the same case).
TEST(Singletons, ServeCallsAfterStaticDestruction)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process: nothing built yet
    // Handlers and static destructors run in the reverse order of their registration. The callback
    // is therefore registered first and the singletons are used after it, which puts their
    // destruction, if they have any, before the callback. Using one of them ahead of std::atexit
    // would turn that order round and the test would prove nothing.
    EXPECT_EXIT(
        {
            std::atexit(callAfterStaticDestruction);
            VANTEL_LOG_INFO("first use");
            std::shared_ptr<ParamInterfaceCom> comm;
            CParamInterfaceManager::getInstance()->GetDeviceCommByDevice(comm, "{no-such-device}");
            Abilex::SwitchesWorkState state;
            ostrel::WorkStatusInferface::getInstance()->getSwitchesWorkState(state);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "after exit: found 0 read 0 lines 3\n");
}
