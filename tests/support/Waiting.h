#pragma once

// Waiting on what a test observes, never on the clock. The suites run on
// busy machines under sanitizers that slow every allocation, where no sleep
// is ever long enough and no deadline short enough:
//   - a Gate holds a thread (a work on the pool, a simulated device) until
//     the test has looked at what happens meanwhile, then lets it go;
//   - HeldAnswers holds a device's answers back that way, so that a page is
//     seen waiting for them for as long as the test looks;
//   - waitUntil runs the GUI thread's events until a condition holds.
// Each wait has one bound, kHangBound, far beyond any honest wait: it only
// turns a hang into a failure that says what never came.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace simulator {
class CSimulator;
}

namespace ostrel_test {

constexpr std::chrono::seconds kHangBound(120);

// A door threads wait at until it is opened; once open it stays open.
// Thread-safe.
class Gate
{
public:
    void open();
    bool isOpen() const;
    // How many threads wait at the door now.
    int waiting() const;
    // Waits until the door is open. Fails the test (and goes through) after
    // kHangBound.
    void pass();
    // Blocks until `count` threads wait at the door (or it is open). For a
    // thread other than the one that would open it.
    void waitForWaiting(int count = 1) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_open = false;
    int m_waiting = 0;
};

// Holds back the simulator's answers to a device's VEXNA requests with a
// line (matched as the simulator's controls match them), until release(): a
// transport in front of the simulator for as long as it lives. A request is
// answered by the simulator (and logged there) at once; its caller gets the
// answer when released. Requests made on the GUI thread before the release
// are not held (they would block the thread that releases them) and fail
// the test.
class HeldAnswers
{
public:
    HeldAnswers(std::shared_ptr<simulator::CSimulator> sim, std::string guid, std::string line);
    // Releases what is still held and puts the simulator back.
    ~HeldAnswers();
    HeldAnswers(const HeldAnswers&) = delete;
    HeldAnswers& operator=(const HeldAnswers&) = delete;

    // Lets every held and every later answer through.
    void release();
    // How many callers wait for a held answer now.
    int waiting() const;
    // Blocks until a caller waits for a held answer: for a test on the GUI
    // thread whose work runs on the pool without it.
    void waitUntilHeld() const;

private:
    class Transport;
    std::shared_ptr<simulator::CSimulator> m_sim;
    std::shared_ptr<Transport> m_transport;
};

// Runs the GUI thread's events until `done` holds; fails the test with
// `what` after kHangBound. Returns whether `done` holds.
bool waitUntil(const std::function<bool()>& done, const char* what);

} // namespace ostrel_test
