// The work-state query of a 52-port switch (XML body) through the whole road
// (facade, device record copy, request, simulated device, parse), next to its
// parts: the record's parse of the body, the XML parser's own parse of the
// same body, the simulated device's answer and the success log text that
// carries the body. The road minus the record's parse is the cost of
// everything else. The record's parse is measured by a reader written by
// hand on plain XML parser calls that fills the same records. Then a batch read of a 1,000-port
// switch through the work-state reader, in search pages of 50.
//
// The logger formats every line but does not pass it on to log4cxx here, so
// that the figures do not depend on where log output goes.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "Abilex/Abilex.h"
#include "Profile.h"
#include "Simulator/Simulator.h"
#include "Vantel/Log.h"
#include "Vantel/StringUtil.h"
#include "logical/interface/ParamInterface.h"
#include "logical/interface/WorkStatusInferface.h"

namespace {

const char* const kWorkStateLine = "GET /VEXNA/Transfers/Switches/workState";

// The simulated devices, loaded once for every benchmark of the run.
struct Devices
{
    std::shared_ptr<simulator::CSimulator> sim = simulator::CSimulator::create();
    std::string switch52;
    std::string switch1000;
    std::string body52; // the XML body that the 52-port switch answers

    Devices()
    {
        Vantel::details::CLog::instance().setForwardToLog4cxx(false);
        switch52 = sim->loadProfile(simulator::profilePath("switch-52.json"));
        sim->install();

        simulator::DeviceProfile big;
        ostrel_test::Profile("{BENCH000-1000-4000-8000-000000001000}").name("Bench switch 1000").read(big);
        Abilex::SwitchesWorkState state;
        for (int i = 1; i <= 1000; ++i) {
            Abilex::PortState port;
            port.portNo = i;
            port.portName = "GE1/0/" + std::to_string(i);
            port.linkStatus = i % 3 ? "connected" : "disconnected";
            port.speed = "1000M";
            port.duplex = "duplex";
            port.portType = i > 960 ? "optical" : "electrical";
            port.sendBytes = std::to_string(1234567890ull * i);
            port.receiveBytes = std::to_string(987654321ull * i);
            port.sendRate = std::to_string(1000 * i);
            port.receiveRate = std::to_string(2000 * i);
            state.portStates.push_back(port);
        }
        big.workState = state;
        Abilex::SwitchesWorkStateSearchCap cap;
        cap.maxResults = 50;
        big.workStateSearch = cap;
        switch1000 = sim->addDevice(big);

        simulator::DeviceProfile profile = sim->profile(switch52);
        simulator::answerVexna(profile, kWorkStateLine, std::string(), body52);
    }
};

Devices& devices()
{
    static Devices d;
    return d;
}

void BM_WorkState52_WholeRoad(benchmark::State& state)
{
    Devices& d = devices();
    for (auto _ : state) {
        Abilex::SwitchesWorkState ports;
        const bool ok = ostrel::ParamInterface::getSwitchesWorkState(ports, d.switch52);
        if (!ok || ports.portStates.size() != 52)
            state.SkipWithError("work state not read");
        benchmark::DoNotOptimize(ports);
    }
    d.sim->clearRequests();
    state.SetLabel(std::to_string(d.body52.size()) + " bytes");
}
BENCHMARK(BM_WorkState52_WholeRoad)->Unit(benchmark::kMicrosecond);

void BM_WorkState52_RecordParse(benchmark::State& state)
{
    const std::string& body = devices().body52;
    for (auto _ : state) {
        Abilex::SwitchesWorkState ports;
        ports.Parse(body);
        if (ports.portStates.size() != 52)
            state.SkipWithError("body not read");
        benchmark::DoNotOptimize(ports);
    }
}
BENCHMARK(BM_WorkState52_RecordParse)->Unit(benchmark::kMicrosecond);

void BM_WorkState52_XmlParserOnly(benchmark::State& state)
{
    const std::string& body = devices().body52;
    for (auto _ : state) {
        pugi::xml_document doc;
        const pugi::xml_parse_result result =
            doc.load_buffer(body.data(), body.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result)
            state.SkipWithError("body not XML");
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_WorkState52_XmlParserOnly)->Unit(benchmark::kMicrosecond);

// The reader one would write without an engine: the same parse, then one
// look-up by name per field.
void readPortByHand(Abilex::PortState& p, const pugi::xml_node& n)
{
    p.portNo = n.child("portNo").text().as_int(p.portNo);
    p.portName = n.child_value("portName");
    p.flag = n.child("flag").text().as_bool(p.flag);
    p.linkStatus = n.child_value("linkStatus");
    p.speed = n.child_value("speed");
    p.flowControl = n.child("flowControl").text().as_bool(p.flowControl);
    p.duplex = n.child_value("duplex");
    p.portType = n.child_value("portType");
    p.sendBytes = n.child_value("sendBytes");
    p.sendRate = n.child_value("sendRate");
    p.sendPackets = n.child_value("sendPackets");
    p.receiveBytes = n.child_value("receiveBytes");
    p.receiveRate = n.child_value("receiveRate");
    p.receivePackets = n.child_value("receivePackets");
    p.peakSendRate = n.child_value("peakSendRate");
    p.peakReceiveRate = n.child_value("peakReceiveRate");
    p.poeOutputPower = n.child("poeOutputPower").text().as_float(p.poeOutputPower);
    p.internetConnection = n.child_value("internetConnection");
    p.poeStatus = n.child("poeStatus").text().as_int(p.poeStatus);
    p.stackLinkState = n.child("stackLinkState").text().as_int(p.stackLinkState);
    p.stackNo = n.child("stackNo").text().as_uint(p.stackNo);
}

void BM_WorkState52_ByHandParse(benchmark::State& state)
{
    const std::string& body = devices().body52;
    for (auto _ : state) {
        Abilex::SwitchesWorkState ports;
        pugi::xml_document doc;
        if (doc.load_buffer(body.data(), body.size(), pugi::parse_default | pugi::parse_embed_pcdata,
                            pugi::encoding_utf8)) {
            const pugi::xml_node root = doc.child("WorkState");
            for (pugi::xml_node n : root.child("portStates").children("portState")) {
                ports.portStates.emplace_back();
                readPortByHand(ports.portStates.back(), n);
            }
            ports.topLeftPort = root.child_value("topLeftPort");
        }
        if (ports.portStates.size() != 52)
            state.SkipWithError("body not read");
        benchmark::DoNotOptimize(ports);
    }
}
BENCHMARK(BM_WorkState52_ByHandParse)->Unit(benchmark::kMicrosecond);

void BM_WorkState52_DeviceAnswer(benchmark::State& state)
{
    Devices& d = devices();
    simulator::DeviceProfile profile = d.sim->profile(d.switch52);
    for (auto _ : state) {
        std::string body;
        simulator::answerVexna(profile, kWorkStateLine, std::string(), body);
        benchmark::DoNotOptimize(body);
    }
}
BENCHMARK(BM_WorkState52_DeviceAnswer)->Unit(benchmark::kMicrosecond);

// The success log line, which carries the whole reply body.
void BM_WorkState52_SuccessLogText(benchmark::State& state)
{
    const std::string& body = devices().body52;
    for (auto _ : state) {
        std::string text = Vantel::StringUtil::FormatString("Get Switch Work State:[%s].", body.c_str());
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_WorkState52_SuccessLogText)->Unit(benchmark::kMicrosecond);

void BM_WorkState1000_BatchReadInPagesOf50(benchmark::State& state)
{
    Devices& d = devices();
    protocol::SwitchCapabilities caps;
    caps.supportWorkStatusBatch = true;
    ostrel::WorkStatusInferface* reader = ostrel::WorkStatusInferface::getInstance();
    reader->initMode(d.switch1000, caps);
    for (auto _ : state) {
        Abilex::SwitchesWorkState ports;
        if (!reader->getSwitchesWorkState(ports) || ports.portStates.size() != 1000)
            state.SkipWithError("batch read failed");
        benchmark::DoNotOptimize(ports);
        state.PauseTiming();
        d.sim->clearRequests();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_WorkState1000_BatchReadInPagesOf50)->Unit(benchmark::kMillisecond);

} // namespace
