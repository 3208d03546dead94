// The controller's client and access-point searches with many clients, in
// pages of 50: the library's own time (requests, page parses, gathering),
// behind a transport that hands out ready page bodies, so that the figures
// hold no device work.
//
// The logger formats every line but does not pass it on to log4cxx here.

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "Abilex/WirelessRecords.h"
#include "Relvar/Transport.h"
#include "Vantel/Log.h"
#include "logical/interface/VEXNAParamInterface.h"

namespace {

// Page bodies are rendered once before timing and then replayed from memory: one benchmark runs
// the whole search through the interface, the other parses a single body. The search reaches the
// bodies through the transport given to relvar::setTransport, so that must be set before the first
// search and its position rewound before each one.
constexpr int kPageSize = 50;

// Answers every request with the next of its page bodies.
class PagesTransport : public relvar::ITransport
{
public:
    std::vector<std::string> pages;
    // Index of the next page to serve; it keeps counting past the last page until set back to 0.
    std::atomic<std::size_t> next{0};

    // The request's contents are ignored: pages go out in call order, so the caller must ask for
    // them in ascending order, once each.
    bool vexnaRequest(protocol::VexnaPassThroughRspData& reply, const protocol::VexnaPassThroughReq&,
                      const std::string&, Vantel::Error::ErrorCode& error) override
    {
        const std::size_t at = next++;
        // 1500 clients make 30 pages, so a 31st request fails here.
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

// The last page may be short: 120 clients give pages of 50, 50 and 20. Zero clients give no page.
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
            // Forty clients share an access point: 0 to 39 are on AP-0, 40 starts AP-1.
            client.apName = "AP-" + std::to_string(i / 40);
            client.ipAddress = "10.1." + std::to_string(i / 250 % 256) + "." + std::to_string(i % 250);
            // Not a unique key: clients 0 and 100 get the same address, so a search that merged
            // clients by it would fail the count check.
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
        // Strictly less, so a full last page also ends the search: with 1500 clients the page from
        // 1450 says OK.
        page.responseStatus = first + kPageSize < clients ? "MORE" : "OK";
        transport->pages.push_back(page.render());
    }
    return transport;
}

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
