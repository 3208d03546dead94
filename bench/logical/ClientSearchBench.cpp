// The controller's client and access-point searches with many clients, in
// pages of 50: the library's own time (requests, page parses, gathering),
// behind a transport that hands out ready page bodies, so that the figures
// hold no device work.
//
// The logger formats every line but does not pass it on to log4cxx here.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Abilex/WirelessRecords.h"
#include "ClientPages.h"
#include "Relvar/Transport.h"
#include "Vantel/Log.h"
#include "logical/interface/VEXNAParamInterface.h"

namespace {

using ostrel_bench::clientPages;
using ostrel_bench::kPageSize;
using ostrel_bench::PagesTransport;

void BM_ClientSearch(benchmark::State& state)
{
    Vantel::details::CLog::instance().setForwardToLog4cxx(false);
    const int clients = static_cast<int>(state.range(0));
    const std::shared_ptr<PagesTransport> transport = clientPages(clients);
    relvar::setTransport(transport);
    ostrel::VEXNAParamInterface vexna;
    for (auto _ : state) {
        // Without the rewind, the second iteration would find the pages used up and fail.
        transport->next = 0;
        Abilex::AcTerminalInfoList list;
        if (!vexna.getApTerminalInfoList(list, "{bench-controller}") ||
            list.terminalList.size() != static_cast<std::size_t>(clients))
            state.SkipWithError("client search failed");
        benchmark::DoNotOptimize(list);
    }
    relvar::setTransport(nullptr);
    // Reports clients per second, which makes the three list sizes comparable.
    state.SetItemsProcessed(state.iterations() * clients);
}
BENCHMARK(BM_ClientSearch)->Arg(1500)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One page of 50 clients: the record's parse of the body, the part of the
// search that grows with the number of clients.
void BM_ClientPageParse(benchmark::State& state)
{
    // The body is copied because the transport holding it is destroyed at the end of this
    // statement.
    const std::string body = clientPages(kPageSize)->pages.front();
    for (auto _ : state) {
        Abilex::TerminalInfoSearchResult page{std::string()};
        page.Parse(body);
        if (page.terminalList.size() != static_cast<std::size_t>(kPageSize))
            state.SkipWithError("page not read");
        benchmark::DoNotOptimize(page);
    }
    state.SetLabel(std::to_string(body.size()) + " bytes");
}
BENCHMARK(BM_ClientPageParse)->Unit(benchmark::kMicrosecond);

} // namespace
