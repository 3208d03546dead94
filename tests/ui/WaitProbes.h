#pragma once

// Probes for the tests that destroy a dialog while one of its pages waits
// behind the wait dialog: a transport in front of the simulated devices that
// holds the pool threads' requests at a gate until the test opens it, or
// slows them, and a spy that calls the test back when a wait dialog appears
// (what it posts runs inside the nested event loop that shows it).

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Relvar/Transport.h"
#include "TaloraGUIToolkit/WaitWatcher.h"

namespace ostrel_test {

// Forwards every request to the transport behind it. A request made on a
// thread other than the GUI thread (a fetch: the work behind a wait dialog,
// the access point list's read) first waits while the gate is shut and its
// condition holds (until the gate opens or the condition stops holding; the
// condition is asked on that thread), then for its device's latency, as a
// slow device answers. Requests of the GUI thread pass at once: they block
// the window whatever they take, and no event loop runs meanwhile.
class FetchTransport : public relvar::ITransport
{
public:
    explicit FetchTransport(std::shared_ptr<relvar::ITransport> behind)
        : m_behind(std::move(behind))
    {
    }

    void setLatency(const std::string& deviceGuid, std::chrono::milliseconds latency)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_latency[deviceGuid] = latency;
    }

    void shut(std::function<bool()> when = [] { return true; })
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_shut = true;
        m_when = std::move(when);
        m_changed.notify_all();
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_shut = false;
        m_changed.notify_all();
    }
    // Blocks until a request waits at the shut gate; false when none came
    // within the bound (which only keeps a broken test from hanging).
    bool waitForHeldRequest(std::chrono::milliseconds bound = std::chrono::seconds(30))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, bound, [this] { return m_waiting > 0; });
    }

    bool vexnaRequest(protocol::VexnaPassThroughRspData& reply, const protocol::VexnaPassThroughReq& request,
                      const std::string& deviceGuid, Vantel::Error::ErrorCode& error) override
    {
        pass(deviceGuid);
        return m_behind->vexnaRequest(reply, request, deviceGuid, error);
    }
    bool kavroRequest(protocol::KavroPassThroughRspData& reply, const protocol::KavroPassThroughReq& request,
                      const std::string& deviceGuid, Vantel::Error::ErrorCode& error) override
    {
        pass(deviceGuid);
        return m_behind->kavroRequest(reply, request, deviceGuid, error);
    }
    bool getOneDeviceNode(const std::string& deviceGuid, protocol::DeviceNode& node,
                          Vantel::Error::ErrorCode& error) override
    {
        pass(deviceGuid);
        return m_behind->getOneDeviceNode(deviceGuid, node, error);
    }
    bool getPortAlarms(protocol::SwitchAlarmListData& alarms, const std::string& deviceGuid,
                       Vantel::Error::ErrorCode& error) override
    {
        pass(deviceGuid);
        return m_behind->getPortAlarms(alarms, deviceGuid, error);
    }

private:
    void pass(const std::string& deviceGuid)
    {
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            return;
        std::chrono::milliseconds latency{0};
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_shut && m_when()) {
                ++m_waiting;
                m_changed.notify_all();
                while (m_shut && m_when())
                    m_changed.wait(lock);
                --m_waiting;
            }
            auto it = m_latency.find(deviceGuid);
            if (it != m_latency.end())
                latency = it->second;
        }
        if (latency.count() > 0)
            std::this_thread::sleep_for(latency);
    }

    std::shared_ptr<relvar::ITransport> m_behind;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_shut = false;
    std::function<bool()> m_when = [] { return true; };
    int m_waiting = 0; // requests held at the gate now
    std::map<std::string, std::chrono::milliseconds> m_latency;
};

// Calls `shown` each time a wait dialog is shown, while it is being shown
// (its nested event loop has not run yet). What the callback posts with
// later() runs inside that loop.
class WaitDialogSpy : public QObject
{
public:
    explicit WaitDialogSpy(std::function<void(TaloraGUIToolkit::CChaseDialog*)> shown)
        : m_shown(std::move(shown))
    {
        qApp->installEventFilter(this);
    }
    ~WaitDialogSpy() override { qApp->removeEventFilter(this); }

    int shownCount() const { return m_count; }

    static void later(std::function<void()> call)
    {
        QMetaObject::invokeMethod(qApp, std::move(call), Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* chase = qobject_cast<TaloraGUIToolkit::CChaseDialog*>(watched)) {
                ++m_count;
                if (m_shown)
                    m_shown(chase);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(TaloraGUIToolkit::CChaseDialog*)> m_shown;
    int m_count = 0;
};

} // namespace ostrel_test
