// The logical switch panel, against simulated devices (no latency):
//
//   BM_LogicalMeasure/two_rows_52   measuring a 52-port two-row layout
//   BM_LogicalMeasure/stack_4       measuring the four layouts of a 4-member stack
//   BM_LogicalDraw/two_rows_52      drawing that layout's canvas (captions, bands,
//                                   port pictures) over the last drawing
//   BM_LogicalDraw/stack_4          drawing the four members' canvases, stack
//                                   ports with their stack numbers
//   BM_KavroStackLogicalRebuild     one rebuild of the device page's panel area for
//                                   the simulated KAVRO stack: the layout and slot
//                                   queries, one logical panel per member with its
//                                   work-state read behind the wait dialog, and the
//                                   unconfirmed alarms (wall time)
//
// Counters: the ports a drawing covers; the device requests of one rebuild
// and the panels it builds. The figures are read by hand; nothing is asserted.

#include <benchmark/benchmark.h>

#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

#include "Abilex/SwitchRecords.h"
#include "BenchMain.h"
#include "BenchSupport.h"
#include "HostResources/HostResources.h"
#include "JSONStruct/HTTP/SwitchCapabilitiesJSONStruct.h"
#include "Quellon/DeviceManagerDelegate.h"
#include "Simulator/ProfileDirectory.h"
#include "Simulator/Simulator.h"
#include "Vantel/Log.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui/DevicePanelStatus/SwitchLogicalPanel.h"
#include "ui/DeviceStatusWidget.h"

namespace ostrel {

// Reaches the page's panel step alone.
class DeviceStatusWidgetTestAccess
{
public:
    static void rebuildPanel(CDeviceStatusWidget& page)
    {
        page.showPanelStatus();
        page.refreshUnConfirmedPortAlarmByDeviceGuid();
    }
};

} // namespace ostrel

namespace {

using ostrel::CSwitchLogicalPanel;

Abilex::Element element(const char* type, const char* media = "", int portNo = 0, bool up = true)
{
    Abilex::Element e;
    e.type = type;
    e.mediaType = media;
    e.portNo = portNo;
    e.label = portNo ? std::to_string(portNo % 100) : std::string();
    e.direction = up ? "up" : "down";
    return e;
}

// A two-row member layout: a border, `electrical` copper ports, a gap,
// `optical` fiber ports and a border; port numbers start after `first`.
Abilex::Panel memberLayout(int slot, int group, int first, int electrical, int optical)
{
    Abilex::Panel p;
    p.slotNo = slot;
    p.groupNo = group;
    p.rowNum = 2;
    p.portInset = 4;
    auto column = [&p](const Abilex::Element& top, const Abilex::Element& bottom) {
        p.elements.push_back(top);
        p.elements.push_back(bottom);
    };
    column(element("border"), element("border"));
    int no = first;
    for (int i = 0; i < electrical; i += 2, no += 2)
        column(element("port", "electrical", no + 1, true), element("port", "electrical", no + 2, false));
    column(element("septalSpace"), element("septalSpace"));
    for (int i = 0; i < optical; i += 2, no += 2)
        column(element("port", "optical", no + 1, true), element("port", "optical", no + 2, false));
    column(element("border"), element("border"));
    p.colNum = static_cast<int>(p.elements.size()) / 2;
    return p;
}

// The port states of a layout's ports, every kind of state in turn; with
// `stackPorts`, the last two optical ports of the layout are stack ports.
std::string portStates(const Abilex::Panel& layout, int stackPorts, unsigned int stackNo)
{
    static const char* const links[] = {"connected", "disconnected", "connected", "connected"};
    std::vector<const Abilex::Element*> ports;
    for (const Abilex::Element& e : layout.elements)
        if (e.type == "port")
            ports.push_back(&e);
    std::string list;
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const bool stack = i + static_cast<std::size_t>(stackPorts) >= ports.size();
        list += std::string(list.empty() ? "" : ",") + "{\"portNo\":" + std::to_string(ports[i]->portNo) +
                ",\"portType\":\"" + ports[i]->mediaType + "\",\"linkStatus\":\"" + links[i % 4] +
                "\",\"internetConnection\":\"" + (i % 4 == 3 ? "connected" : "notConnected") +
                "\",\"stackLinkState\":" + (stack ? std::string(i % 2 ? "0" : "1") : std::string("-1")) +
                ",\"stackNo\":" + std::to_string(stack ? stackNo : 0xFFFFFFFFu) + "}";
    }
    return list;
}

struct Canvases
{
    std::shared_ptr<simulator::CSimulator> sim = simulator::CSimulator::create();
    std::vector<std::unique_ptr<CSwitchLogicalPanel>> panels;
    std::size_t ports = 0;

    // A VEXNA switch reporting the port states of every layout, and one
    // panel per layout drawn once from them.
    explicit Canvases(std::vector<Abilex::Panel> layouts, int stackPorts)
    {
        Vantel::details::CLog::instance().setForwardToLog4cxx(false);
        std::string states;
        for (std::size_t i = 0; i < layouts.size(); ++i) {
            const std::string member = portStates(layouts[i], stackPorts, static_cast<unsigned int>(i + 1));
            states += (states.empty() || member.empty() ? "" : ",") + member;
        }
        const std::string guid = sim->loadProfileText(
            R"({"device":{"guid":"{LOGICAL-BENCH}","name":"Logical bench","category":120,"protocol":0,)"
            R"("model":"T1","ipAddress":"10.0.0.9"},"workState":{"portStates":[)" +
            states + R"(],"topLeftPort":""}})");
        sim->install();
        ostrel::WorkStatusInferface::getInstance()->initMode(guid, protocol::SwitchCapabilities());
        const auto device = quellon::CDeviceManagerDelegate().createDeviceCopy(guid);
        for (Abilex::Panel& layout : layouts) {
            auto panel = std::make_unique<CSwitchLogicalPanel>(nullptr);
            panel->setDeviceBasicInfo(device);
            panel->showSlotPanel(layout, true, true, true, false);
            for (const Abilex::Element& e : layout.elements)
                ports += e.type == "port" ? 1 : 0;
            panels.push_back(std::move(panel));
        }
    }
    ~Canvases()
    {
        panels.clear();
        sim->uninstall();
        sim->removeAllDevices();
    }

    bool drawn() const
    {
        for (const auto& panel : panels)
            if (panel->canvas().isNull())
                return false;
        return !panels.empty();
    }
};

std::vector<Abilex::Panel> twoRows52()
{
    return {memberLayout(1, 0, 0, 48, 4)};
}

std::vector<Abilex::Panel> stack4()
{
    std::vector<Abilex::Panel> members;
    for (int member = 1; member <= 4; ++member)
        members.push_back(memberLayout(1, member, member * 100, 24, 4));
    return members;
}

void BM_LogicalMeasure(benchmark::State& state, std::vector<Abilex::Panel> (*layouts)(), int stackPorts)
{
    Canvases canvases(layouts(), stackPorts);
    if (!canvases.drawn()) {
        state.SkipWithError("no canvas");
        return;
    }
    for (auto _ : state)
        for (const auto& panel : canvases.panels)
            benchmark::DoNotOptimize(panel->measureLayout());
    state.counters["ports"] = static_cast<double>(canvases.ports);
}
BENCHMARK_CAPTURE(BM_LogicalMeasure, two_rows_52, &twoRows52, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LogicalMeasure, stack_4, &stack4, 2)->Unit(benchmark::kMicrosecond);

void BM_LogicalDraw(benchmark::State& state, std::vector<Abilex::Panel> (*layouts)(), int stackPorts)
{
    Canvases canvases(layouts(), stackPorts);
    if (!canvases.drawn()) {
        state.SkipWithError("no canvas");
        return;
    }
    for (auto _ : state) {
        for (const auto& panel : canvases.panels)
            panel->drawPanelContent();
        benchmark::ClobberMemory();
    }
    state.counters["ports"] = static_cast<double>(canvases.ports);
}
BENCHMARK_CAPTURE(BM_LogicalDraw, two_rows_52, &twoRows52, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LogicalDraw, stack_4, &stack4, 2)->Unit(benchmark::kMicrosecond);

void BM_KavroStackLogicalRebuild(benchmark::State& state)
{
    Vantel::details::CLog::instance().setForwardToLog4cxx(false);
    auto sim = simulator::CSimulator::create();
    const std::string guid = sim->loadProfile(simulator::profilePath("kavro-stack-switch-52.json"));
    if (guid.empty()) {
        state.SkipWithError("the profile did not load");
        return;
    }
    sim->install();
    ostrel::CDeviceStatusWidget page;
    page.setDeviceBasicInfo(quellon::CDeviceManagerDelegate().createDeviceCopy(guid));
    ostrel::WorkStatusInferface::getInstance()->initMode(guid, protocol::SwitchCapabilities());

    std::size_t requests = 0;
    std::size_t rebuilds = 0;
    for (auto _ : state) {
        sim->clearRequests();
        ostrel::DeviceStatusWidgetTestAccess::rebuildPanel(page);
        state.PauseTiming();
        const std::size_t sent = sim->requests().size();
        if (sent == 0) {
            state.SkipWithError("a rebuild sent no request");
            break;
        }
        requests += sent;
        ++rebuilds;
        state.ResumeTiming();
    }
    const int panels = page.panelLayout() ? page.panelLayout()->count() : 0;
    if (panels == 0 || !qobject_cast<CSwitchLogicalPanel*>(page.panelLayout()->itemAt(0)->widget()))
        state.SkipWithError("no logical panel was built");
    state.counters["requests_per_rebuild"] = benchmark::Counter(rebuilds ? double(requests) / double(rebuilds) : 0.0);
    state.counters["panels"] = static_cast<double>(panels);
    sim->uninstall();
    sim->removeAllDevices();
}
BENCHMARK(BM_KavroStackLogicalRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

// The host's pictures; the texts stay as the sources write them.
const bool kResources = ostrel_bench::atStart(HostResources::registerResources);

} // namespace
