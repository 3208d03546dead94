#pragma once

// A harness for the model panel tests: a simulated device that answers
// scripted port states (or fails its work-state query), the work-state
// reader pointed at it, panels made by class name through the chooser's
// registry, and read-back of what a panel shows: the picture id each port
// shows, the positions, and the paints that a call causes.
//
//     class MyPanelTest : public ostrel_test::PanelHarness {};
//     TEST_F(MyPanelTest, X) {
//         answer({{1, "electrical", "connected"}});
//         auto panel = make("ostrel::CKt256SwitchPanel");
//         EXPECT_EQ(paintsDuring(*panel, [&] { panel->showPanelStatus(); }), 1);
//         EXPECT_EQ(shown(*panel, 1), 6);
//     }

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostResources/HostResources.h"
#include "JSONStruct/HTTP/SwitchCapabilitiesJSONStruct.h"
#include "Simulator/Simulator.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"
#include "ui/PanelChooser.h"

namespace ostrel_test {

// One port of the scripted work state.
struct ScriptedPort
{
    int port;
    std::string type; // "electrical", "optical", "multiplex" or anything else
    std::string link; // "connected" for a link that is up
};

class PanelHarness : public ::testing::Test
{
public:
    static constexpr int kNoPicture = -1;      // no current picture
    static constexpr int kForeignPicture = -2; // a picture that is none of the panel's

    static constexpr const char* kWorkStateLine = "GET /VEXNA/Transfers/Switches/workState";

public:
    void SetUp() override
    {
        ASSERT_TRUE(HostResources::installEnglishTranslation(qApp));
        m_sim = simulator::CSimulator::create();
        m_sim->install();
    }

    void TearDown() override
    {
        m_sim->uninstall();
        m_sim->removeAllDevices();
    }

    // Files (or replaces) a switch answering these ports and points the
    // work-state reader at it; returns its GUID.
    std::string answer(const std::vector<ScriptedPort>& ports, const std::string& guid = "{PANEL-HARNESS}")
    {
        std::string list;
        for (const ScriptedPort& p : ports) {
            if (!list.empty())
                list += ",";
            list += "{\"portNo\":" + std::to_string(p.port) + ",\"portType\":\"" + p.type + "\",\"linkStatus\":\"" +
                    p.link + "\"}";
        }
        const std::string text = "{\"device\":{\"guid\":\"" + guid +
                                 "\",\"name\":\"Harness switch\",\"category\":120,\"protocol\":0,"
                                 "\"model\":\"harness\",\"ipAddress\":\"10.0.0.9\"},"
                                 "\"workState\":{\"portStates\":[" +
                                 list + "],\"topLeftPort\":\"" + topLeftPort + "\"}}";
        std::string error;
        const std::string loaded = m_sim->loadProfileText(text, &error);
        EXPECT_FALSE(loaded.empty()) << error;
        ostrel::WorkStatusInferface::getInstance()->initMode(loaded, protocol::SwitchCapabilities());
        m_guid = loaded;
        return loaded;
    }

    // From now on every work-state query of the current device fails.
    void failReads() { m_sim->failRequest(m_guid, kWorkStateLine, 3, 7); }

    // How many work-state queries reached the current device.
    int reads() const
    {
        int n = 0;
        for (const simulator::RequestRecord& r : m_sim->requests(m_guid))
            n += r.requestLine.rfind(kWorkStateLine, 0) == 0 ? 1 : 0;
        return n;
    }

    // A panel of a registered class, without parent; fails the test and
    // gives null for an unknown class.
    static std::unique_ptr<ostrel::CPanelStatusBase> make(const std::string& className, int variant = 0)
    {
        const auto factory = ostrel::CPanelChooser::registry().find(className);
        EXPECT_NE(factory, nullptr) << className;
        return std::unique_ptr<ostrel::CPanelStatusBase>(factory ? factory(variant, nullptr) : nullptr);
    }

    // The id of the picture the port shows now.
    static int shown(const ostrel::CPanelStatusBase& panel, unsigned int port)
    {
        const QPixmap* current = panel.currentPicture(port);
        if (!current)
            return kNoPicture;
        for (unsigned int id = 0; id < 64; ++id)
            if (panel.picture(id) == current)
                return static_cast<int>(id);
        return kForeignPicture;
    }

    // Where the port's picture stands from the frame's corner; (-1, -1)
    // for a port without a position.
    static QPoint at(const ostrel::CPanelStatusBase& panel, unsigned int port)
    {
        const auto it = panel.portPositions().find(port);
        return it == panel.portPositions().end() ? QPoint(-1, -1) : it->second;
    }

    // The size of one of the panel's pictures (0 x 0 when it has none).
    static QSize size(const ostrel::CPanelStatusBase& panel, unsigned int id)
    {
        const QPixmap* p = panel.picture(id);
        return p ? p->size() : QSize(0, 0);
    }

    // How many times the panel paints because of what `call` does: the
    // panel is shown, pending paints are flushed first, then `call` runs
    // and the paints it caused are counted.
    static int paintsDuring(QWidget& panel, const std::function<void()>& call)
    {
        struct Counter : QObject
        {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                paints += e->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        } counter;
        if (!panel.isVisible()) {
            panel.resize(panel.sizeHint().expandedTo(QSize(700, 200)));
            panel.show();
        }
        QApplication::processEvents();
        QApplication::processEvents();
        panel.installEventFilter(&counter);
        call();
        QApplication::processEvents();
        panel.removeEventFilter(&counter);
        return counter.paints;
    }

    // The "topLeftPort" text of the work states that answer() files.
    std::string topLeftPort;

    std::shared_ptr<simulator::CSimulator> m_sim;
    std::string m_guid;
};

} // namespace ostrel_test
