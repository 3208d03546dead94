/*
 * Lets tests wait for events instead of fixed times, with a limit that turns a hang into a
 * failure. A Gate keeps a flag and a counter under one mutex, and one condition variable serves
 * both the threads held in pass() and those in waitForWaiting(). HeldAnswers sets a transport with
 * such a gate before the simulator: requests are forwarded, and those for one device and line stop
 * at the gate on the way back.
 */
#include "Waiting.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include "Relvar/Transport.h"
#include "Simulator/Simulator.h"

namespace ostrel_test {

void Gate::open()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
    }
    m_changed.notify_all();
}

bool Gate::isOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

int Gate::waiting() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_waiting;
}

void Gate::pass()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_waiting;
    // The arrival is announced because waitForWaiting() sleeps on the same condition variable:
    // without this, waitForWaiting(2) could sleep on after the second thread came. The count rises
    // before the wait and falls after it, both under the lock, so it covers only threads still
    // held.
    m_changed.notify_all();
    const bool opened = m_changed.wait_for(lock, kHangBound, [this] { return m_open; });
    --m_waiting;
    lock.unlock();
    if (!opened)
        ADD_FAILURE() << "a gate was never opened";
}

void Gate::waitForWaiting(int count) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_changed.wait_for(lock, kHangBound, [&] { return m_open || m_waiting >= count; }))
        ADD_FAILURE() << "nothing came to wait at a gate";
}

class HeldAnswers::Transport : public relvar::ITransport
{
public:
    Transport(std::shared_ptr<simulator::CSimulator> sim, std::string guid, std::string line)
        : m_sim(std::move(sim))
        , m_guid(std::move(guid))
        , m_line(std::move(line))
    {
    }

    bool vexnaRequest(protocol::VexnaPassThroughRspData& reply, const protocol::VexnaPassThroughReq& request,
                      const std::string& deviceGuid, Vantel::Error::ErrorCode& error) override
    {
        // The simulator fills reply and error before the thread stops at the gate, so changes a
        // test makes to the simulator meanwhile do not alter the answer being held.
        const bool answered = m_sim->vexnaRequest(reply, request, deviceGuid, error);
        if (deviceGuid == m_guid && request.requestUrl == m_line && !gate.isOpen()) {
            // A work the GUI thread waits for before it has started runs on
            // the GUI thread itself.
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                ADD_FAILURE() << "a held answer was asked for on the GUI thread: " << m_line;
            else
                gate.pass();
        }
        return answered;
    }
    bool kavroRequest(protocol::KavroPassThroughRspData& reply, const protocol::KavroPassThroughReq& request,
                      const std::string& deviceGuid, Vantel::Error::ErrorCode& error) override
    {
        return m_sim->kavroRequest(reply, request, deviceGuid, error);
    }
    bool getOneDeviceNode(const std::string& deviceGuid, protocol::DeviceNode& node,
                          Vantel::Error::ErrorCode& error) override
    {
        return m_sim->getOneDeviceNode(deviceGuid, node, error);
    }
    bool getPortAlarms(protocol::SwitchAlarmListData& alarms, const std::string& deviceGuid,
                       Vantel::Error::ErrorCode& error) override
    {
        return m_sim->getPortAlarms(alarms, deviceGuid, error);
    }

    Gate gate;

private:
    std::shared_ptr<simulator::CSimulator> m_sim;
    std::string m_guid;
    std::string m_line;
};

// m_sim takes a copy because the next initializer moves sim away; the members are declared in that
// order, so the copy comes first.
HeldAnswers::HeldAnswers(std::shared_ptr<simulator::CSimulator> sim, std::string guid, std::string line)
    : m_sim(sim)
    , m_transport(std::make_shared<Transport>(std::move(sim), std::move(guid), std::move(line)))
{
    relvar::setTransport(m_transport);
}

HeldAnswers::~HeldAnswers()
{
    // Callers may still be held inside the transport, so the gate opens before the simulator takes
    // its place again.
    release();
    m_sim->install();
}

void HeldAnswers::release()
{
    m_transport->gate.open();
}

int HeldAnswers::waiting() const
{
    return m_transport->gate.waiting();
}

void HeldAnswers::waitUntilHeld() const
{
    m_transport->gate.waitForWaiting();
}

bool waitUntil(const std::function<bool()>& done, const char* what)
{
    const auto bound = std::chrono::steady_clock::now() + kHangBound;
    // The condition is checked before the clock, so one that already holds returns true without
    // running any events.
    while (!done()) {
        if (std::chrono::steady_clock::now() > bound) {
            ADD_FAILURE() << "never came: " << what;
            return false;
        }
        // What is awaited may come from another thread without an event:
        // look again every millisecond.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    }
    return true;
}

} // namespace ostrel_test
