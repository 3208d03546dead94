#pragma once

// A controller's client search as a transport plays it: ready page bodies of
// 50 clients, handed out in order, so that a benchmark holds no device work.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "Abilex/WirelessRecords.h"
#include "Relvar/Transport.h"

namespace ostrel_bench {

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

inline std::shared_ptr<PagesTransport> clientPages(int clients)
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

} // namespace ostrel_bench
