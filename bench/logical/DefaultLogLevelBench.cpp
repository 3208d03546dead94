// What the query layer's Info lines cost when the host's logger writes only
// warnings and errors (its level when nothing else is configured): the
// controller's client search in pages of 50 and the work-state query of a
// 52-port switch. Logging stays on as a host has it (lines passed on to
// log4cxx, no capture installed, OSTREL_LOG_LEVEL unset); the
// second figure of each pair turns the passing on off, so that no line is
// formatted at all: the difference is what lines that no one reads cost.

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "Abilex/Abilex.h"
#include "Abilex/WirelessRecords.h"
#include "Relvar/Transport.h"
#include "Simulator/Simulator.h"
#include "Vantel/Log.h"
#include "logical/interface/ParamInterface.h"
#include "logical/interface/VEXNAParamInterface.h"

namespace {

constexpr int kPageSize = 50;

// Answers every VEXNA request with the next of its page bodies.
class PagesTransport : public relvar::ITransport
{
public:
    std::vector<std::string> pages;
    std::atomic<std::size_t> next{0};

    bool vexnaRequest(protocol::VexnaPassThroughRspData& reply, const protocol::VexnaPassThroughReq&,
                      const std::string&, Vantel::Error::ErrorCode& error) override
    {
        const std::size_t at = next++;
        if (at >= pages.size()) {
            error = {relvar::ErrorModule, relvar::ErrorNotSupported};
            return false;
        }
        reply.vexnaPassThroughRsp.outBuffer = pages[at];
        return true;
    }
    bool kavroRequest(protocol::KavroPassThroughRspData&, const protocol::KavroPassThroughReq&, const std::string&,
                      Vantel::Error::ErrorCode& error) override
    {
        error = {relvar::ErrorModule, relvar::ErrorNotSupported};
        return false;
    }
    bool getOneDeviceNode(const std::string&, protocol::DeviceNode&, Vantel::Error::ErrorCode& error) override
    {
        error = {relvar::ErrorModule, relvar::ErrorNotSupported};
        return false;
    }
    bool getPortAlarms(protocol::SwitchAlarmListData&, const std::string&, Vantel::Error::ErrorCode& error) override
    {
        error = {relvar::ErrorModule, relvar::ErrorNotSupported};
        return false;
    }
};

std::shared_ptr<PagesTransport> clientPages(int clients)
{
    auto transport = std::make_shared<PagesTransport>();
    for (int first = 0; first < clients; first += kPageSize) {
        Abilex::TerminalInfoSearchResult page;
        page.searchID = "bench";
        page.totalMatches = clients;
        for (int i = first; i < clients && i < first + kPageSize; ++i) {
            Abilex::AcTerminalInfo client;
            client.deviceName = "client-" + std::to_string(i);
            client.apName = "AP-" + std::to_string(i / 40);
            client.ipAddress = "10.1." + std::to_string(i / 250 % 256) + "." + std::to_string(i % 250);
            client.macAddress = "02:00:00:00:" + std::to_string(i / 256 % 100) + ":" + std::to_string(i % 100);
            client.apMac = "04:00:00:00:00:" + std::to_string(i / 40 % 100);
            client.rssi = -40 - i % 50;
            client.receiveRate = 1000.5 + i % 7;
            client.sendRate = 300.25 + i % 11;
            client.onlineTime = i;
            client.band = i % 3;
            client.ssid = "corp";
            page.terminalList.push_back(client);
        }
        page.numOfMatches = static_cast<int>(page.terminalList.size());
        page.responseStatus = first + kPageSize < clients ? "MORE" : "OK";
        transport->pages.push_back(page.render());
    }
    return transport;
}

// Arg 1: lines passed on to log4cxx, as a host has it; 0: passed to no one.
void setLogging(benchmark::State& state)
{
    Vantel::details::CLog::instance().setForwardToLog4cxx(state.range(0) != 0);
    state.SetLabel(state.range(0) != 0 ? "default level" : "no logging");
}

void BM_ClientSearch1500(benchmark::State& state)
{
    setLogging(state);
    const int clients = 1500;
    const std::shared_ptr<PagesTransport> transport = clientPages(clients);
    relvar::setTransport(transport);
    ostrel::VEXNAParamInterface vexna;
    for (auto _ : state) {
        transport->next = 0;
        Abilex::AcTerminalInfoList list;
        if (!vexna.getApTerminalInfoList(list, "{bench-controller}") ||
            list.terminalList.size() != static_cast<std::size_t>(clients))
            state.SkipWithError("client search failed");
        benchmark::DoNotOptimize(list);
    }
    relvar::setTransport(nullptr);
    Vantel::details::CLog::instance().setForwardToLog4cxx(true);
}
BENCHMARK(BM_ClientSearch1500)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_WorkState52(benchmark::State& state)
{
    setLogging(state);
    static const std::shared_ptr<simulator::CSimulator> sim = simulator::CSimulator::create();
    static const std::string guid = sim->loadProfile(simulator::profilePath("switch-52.json"));
    sim->install();
    for (auto _ : state) {
        Abilex::SwitchesWorkState ports;
        if (!ostrel::ParamInterface::getSwitchesWorkState(ports, guid) || ports.portStates.size() != 52)
            state.SkipWithError("work state not read");
        benchmark::DoNotOptimize(ports);
        state.PauseTiming();
        sim->clearRequests();
        state.ResumeTiming();
    }
    sim->uninstall();
    Vantel::details::CLog::instance().setForwardToLog4cxx(true);
}
BENCHMARK(BM_WorkState52)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
