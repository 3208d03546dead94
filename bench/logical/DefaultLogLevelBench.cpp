// What the query layer's Info lines cost when the host's logger writes only
// warnings and errors (its level when nothing else is configured): the
// controller's client search in pages of 50 and the work-state query of a
// 52-port switch. Logging stays on as a host has it (lines passed on to
// log4cxx, no capture installed, OSTREL_LOG_LEVEL unset); the
// second figure of each pair turns the passing on off, so that no line is
// formatted at all: the difference is what lines that no one reads cost.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Abilex/Abilex.h"
#include "Abilex/WirelessRecords.h"
#include "ClientPages.h"
#include "Relvar/Transport.h"
#include "Simulator/Simulator.h"
#include "Vantel/Log.h"
#include "logical/interface/ParamInterface.h"
#include "logical/interface/VEXNAParamInterface.h"

namespace {

using ostrel_bench::clientPages;
using ostrel_bench::PagesTransport;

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
