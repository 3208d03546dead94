// A full KAVRO work-state read of the simulated 52-port stack (three pages:
// the stack gives at most 20 matches a page), and one page of it split into
// its parts:
//
//   BM_KavroStackWorkStateRead   the whole read through the facade and the simulator
//   BM_PageParse                 cJSON parse of one 20-match page body (and its delete)
//   BM_PageRecordRead            reading the parsed tree into the reply record
//   BM_PageQuery / BM_EmptyPageQuery
//                                one search through the implementation with that page,
//                                and with a page of no matches of the same length (request,
//                                log, transport);
//                                conversion = PageQuery - EmptyPageQuery - parse - read
//   BM_SimulatorPageAnswer       the simulated device's own work for one page
//
// The figures are read by hand; nothing is asserted.

#include <benchmark/benchmark.h>

#include <cjson/cJSON.h>

#include <string>

#include "Abilex/KavroSearchRecords.h"
#include "KavroDevice.h"
#include "Simulator/Simulator.h"
#include "Vantel/Log.h"
#include "logical/interface/KAVROParamInterface.h"
#include "logical/interface/ParamInterface.h"

namespace {

const char* const kTriple = "PortMgr/SearchPortStatus/OPERATE";

struct Stack
{
    std::shared_ptr<simulator::CSimulator> sim = simulator::CSimulator::create();
    std::string guid;
    std::string firstPage; // the body the stack answers for position 1

    Stack()
    {
        Vantel::details::CLog::instance().setForwardToLog4cxx(false);
        guid = sim->loadProfile(simulator::profilePath("kavro-stack-switch-52.json"));
        sim->install();
        simulator::DeviceProfile profile = sim->profile(guid);
        protocol::KavroPassThroughReq request;
        request.domain = "PortMgr";
        request.identifier = "SearchPortStatus";
        request.operType = "OPERATE";
        request.inBuffer = R"({"searchID": "bench", "searchResultPosition": 1, "maxResults": 50})";
        simulator::answerKavro(profile, request, firstPage);
    }
    ~Stack()
    {
        sim->uninstall();
        sim->removeAllDevices();
    }
};

void BM_KavroStackWorkStateRead(benchmark::State& state)
{
    Stack stack;
    std::size_t ports = 0;
    for (auto _ : state) {
        Abilex::SwitchesWorkState work;
        ostrel::ParamInterface::getSwitchesWorkState(work, stack.guid);
        ports = work.portStates.size();
        benchmark::DoNotOptimize(work);
    }
    stack.sim->clearRequests();
    state.counters["ports"] = static_cast<double>(ports);
    state.counters["pages"] = 3;
}

void BM_PageParse(benchmark::State& state)
{
    Stack stack;
    for (auto _ : state) {
        const char* stop = nullptr;
        cJSON* tree = cJSON_ParseWithLengthOpts(stack.firstPage.c_str(), stack.firstPage.size(), &stop, 0);
        benchmark::DoNotOptimize(tree);
        cJSON_Delete(tree);
    }
    state.counters["bytes"] = static_cast<double>(stack.firstPage.size());
}

void BM_PageRecordRead(benchmark::State& state)
{
    Stack stack;
    cJSON* tree = cJSON_Parse(stack.firstPage.c_str());
    for (auto _ : state) {
        Abilex::PortMgr::SearchPortStatus::ResponseStatusData page;
        page.Parse(tree);
        benchmark::DoNotOptimize(page);
    }
    cJSON_Delete(tree);
}

void pageQuery(benchmark::State& state, const std::string& body)
{
    Stack stack;
    stack.sim->answerWith(stack.guid, kTriple, body);
    ostrel::KAVROParamInterface kavro;
    for (auto _ : state) {
        Abilex::SwitchesWorkState work;
        kavro.getSwitchesWorkState(work, stack.guid);
        benchmark::DoNotOptimize(work);
        state.PauseTiming();
        stack.sim->clearRequests();
        state.ResumeTiming();
    }
}

void BM_PageQuery(benchmark::State& state)
{
    Stack stack;
    // The first page, as the last one: one request.
    std::string body = stack.firstPage;
    body.replace(body.find("\"MORE\""), 6, "\"OK\"");
    pageQuery(state, body);
}

void BM_EmptyPageQuery(benchmark::State& state)
{
    // As long as the first page (blanks before the closing brace), so that
    // carrying and logging the body cost the same.
    Stack stack;
    std::string body = R"({"responseStatusStrg":"OK","numOfMatches":0,"MatchList":[])";
    body.append(stack.firstPage.size() > body.size() + 1 ? stack.firstPage.size() - body.size() - 1 : 0, ' ');
    body += "}";
    pageQuery(state, body);
}

// What the simulated stack spends answering one page (reading its profile
// and rendering the page): the device's share of the full read.
void BM_SimulatorPageAnswer(benchmark::State& state)
{
    Stack stack;
    simulator::DeviceProfile profile = stack.sim->profile(stack.guid);
    protocol::KavroPassThroughReq request;
    request.domain = "PortMgr";
    request.identifier = "SearchPortStatus";
    request.operType = "OPERATE";
    request.inBuffer = R"({"searchID": "bench", "searchResultPosition": 1, "maxResults": 50})";
    for (auto _ : state) {
        std::string body;
        simulator::answerKavro(profile, request, body);
        benchmark::DoNotOptimize(body);
    }
}

} // namespace

BENCHMARK(BM_KavroStackWorkStateRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageRecordRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageQuery)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyPageQuery)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimulatorPageAnswer)->Unit(benchmark::kMicrosecond);
