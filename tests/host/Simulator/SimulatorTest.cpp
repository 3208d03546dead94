// The simulated devices as the query layer meets them through relvar:
// answers to every request line, paging, controls, the request log, device
// changes, topology and port alarms, and calls from several threads.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "Quellon/DeviceManagerDelegate.h"
#include "Relvar/PassThroughComm.h"
#include "Simulator/Simulator.h"
#include "SimulatorTest.h"
#include "Vantel/Error.h"

using namespace std::chrono_literals;

namespace {

// The shipped profiles of every device kind, filed with one simulator.
class ShippedDevices : public ostrel_test::SimulatorTest
{
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so the tests can rely on all
    // seven devices being filed.
    void SetUp() override
    {
        // The override hides the base version, which googletest then does not call by itself, so
        // it has to run here before anything is loaded.
        ostrel_test::SimulatorTest::SetUp();
        s28 = loadShipped("switch-28-poe.json");
        ASSERT_FALSE(s28.empty());
        s52 = loadShipped("switch-52.json");
        ac = loadShipped("controller-ac.json");
        ap = loadShipped("access-point.json");
        bridge = loadShipped("bridge.json");
        router = loadShipped("router.json");
        fiber = loadShipped("fiber-converter.json");
        // The GUIDs address every later request. An empty one would surface only as puzzling
        // failures further on, so it ends the test here.
        ASSERT_FALSE(s52.empty() || ac.empty() || ap.empty() || bridge.empty() || router.empty() || fiber.empty());
    }

    // One VEXNA request through the communication library.
    bool vexna(const std::string& guid, const std::string& line, std::string& body, const std::string& in = "",
               int timeout = 15000)
    {
        // Request and reply are built afresh for each call, so nothing of an earlier exchange can
        // show up in this one.
        protocol::VexnaPassThroughReq request;
        request.requestUrl = line;
        request.inBuffer = in;
        // The time-out is in milliseconds; the delay test below passes 30 and expects the wait to
        // last at least 30ms.
        request.recvTimeOut = timeout;
        protocol::VexnaPassThroughRspData reply;
        const bool ok = relvar::CVEXNAPassThroughComm::request(reply, request, guid);
        // The body is copied after a failure too, so the caller's old text is replaced either way.
        // The reason for a failure is read from Vantel::Error, not from here.
        body = reply.vexnaPassThroughRsp.outBuffer;
        return ok;
    }

    // Expects the exchange itself to succeed. A device that refuses a request still replies, with
    // a status document, so callers have to look into the body to tell a refusal from an answer.
    std::string ask(const std::string& guid, const std::string& line, const std::string& in = "")
    {
        std::string body;
        EXPECT_TRUE(vexna(guid, line, body, in)) << line;
        return body;
    }

    // The GUIDs under which the simulator files the devices, not their file names. Requests,
    // controls, log queries and profile changes all take them.
    std::string s28, s52, ac, ap, bridge, router, fiber;
};

// A plain text search serves both reply formats, since the word appears in the JSON and in the XML
// status document alike.
bool isNotSupport(const std::string& body)
{
    return body.find("notSupport") != std::string::npos;
}

} // namespace

// Every request line of the query layer, with the record its answer fills.
TEST_F(ShippedDevices, EveryQueryLineIsAnsweredFromTheProfile)
{
    using namespace Abilex;
    // One exchange: the device, the line sent to it, and a check that parses the reply with the
    // record class of the query layer and looks at a value known from the profile.
    struct Line
    {
        std::string guid;
        std::string line;
        std::function<bool(const std::string& body)> check;
    };
    // The lines are sent exactly as written, including a trailing CR LF or a format parameter. The
    // basicInfo resource appears with and without CR LF, and each form is read into a record of
    // its own. The one entry that changes a device, portSumClear, stands last, so the reads before
    // it see the profiles as loaded.
    const std::vector<Line> lines = {
        {s28, "GET /VEXNA/System/status\r\n",
         [](const std::string& b) { return DeviceStatus(b).runTime == 1234567u && !DeviceStatus(b).poeList.empty(); }},
        {s28, "GET /VEXNA/Transfers/Switches/portCfg/portBasic",
         [](const std::string& b) { return PortBasicList(b).portBasicList.size() == 28; }},
        {s28, "GET /VEXNA/Transfers/Switches/portCfg/portRate",
         [](const std::string& b) { return PortRateList(b).portRateList.size() == 28; }},
        {s28, "GET /VEXNA/Transfers/Switches/workState",
         [](const std::string& b) {
             const SwitchesWorkState ws(b);
             return ws.portStates.size() == 28 && ws.topLeftPort == "portNO1";
         }},
        {s28, "GET /VEXNA/Transfers/Switches/basicInfo",
         [](const std::string& b) { return SwitchesBasicInfo(b).model == "VK-Kt156"; }},
        {s28, "GET /VEXNA/Transfers/Switches/basicInfo\r\n",
         [](const std::string& b) { return CSwitchBaseInfo(b).portList.size() == 28; }},
        {s52, "GET /VEXNA/Transfers/Switches/workState/search/capabilities\r\n",
         [](const std::string& b) { return SwitchesWorkStateSearchCap(b).maxResults == 8; }},
        {s28, "GET /VEXNA/Transfers/Switches/portCfg/portPOEInfo?format=json\r\n",
         [](const std::string& b) { return PortPoeInfoList(b).portList.size() == 24; }},
        {s28, "GET /VEXNA/Transfers/Switches/portCfg/portPOEInfo/capabilities?format=json\r\n",
         [](const std::string& b) { return PortPoeInfoListCap(b).isSupportPoe; }},
        {s28, "GET /VEXNA/System/Network/POE/server?format=json\r\n",
         [](const std::string& b) { return PortPoeConfiguration(b).powerBudget == 240.0f; }},
        {s28, "GET /VEXNA/Transfers/Switches/slotInfo?format=json\r\n",
         [](const std::string& b) { return SwitchSlotInfolList(b).slotInfos.at(0).role == "master"; }},
        {s28, "GET /VEXNA/Transfers/Switches/slotInfo/1/panelStatus?format=json",
         [](const std::string& b) { return PanelStatus(b).panelList.size() == 1; }},
        {s28, "GET /VEXNA/Transfers/Switches/slotInfo/12/panelStatus?format=json",
         [](const std::string& b) { return PanelStatus(b).panelList.empty() && !isNotSupport(b); }},
        {fiber, "GET /VEXNA/Transfers/FiberConvert/slot?format=json",
         [](const std::string& b) { return FiberConvertSlotList(b).slotList.size() == 8; }},
        {router, "GET /VEXNA/Transfers/Routers/deviceInfo?format=json\r\n",
         [](const std::string& b) { return TerminalInfoList(b).terminalInfoList.size() == 2; }},
        {router, "GET /VEXNA/System/Network/PPPoE/status",
         [](const std::string& b) { return PPPoEStatusList(b).pppoeStatusList.at(0).upRate == 512.5f; }},
        {ap, "GET /VEXNA/Transfers/AP/bssClientInfo?format=json",
         [](const std::string& b) { return BssClientInfoList(b).bssClientList.size() == 5; }},
        {ap, "GET /VEXNA/System/Network/interfaces/rfParaCfg?format=json",
         [](const std::string& b) { return RfParaCfgList(b).rfParaCfgList.size() == 2; }},
        {ap, "GET /VEXNA/System/Network/interfaces/bssParaCfg?format=json",
         [](const std::string& b) { return BssParaCfg(b).bssParaCfgInfoList.size() == 5; }},
        {ap, "POST /VEXNA/System/Network/interfaces/bssParaCfg?format=json",
         [](const std::string& b) { return BssParaCfg(b).bssNum == 5; }},
        {ac, "GET /VEXNA/System/Network/interfaces/bssParaCfg/APGroup?format=json",
         [](const std::string& b) { return APGroupBSSList(b).apGroupList.size() == 3; }},
        {ac, "GET /VEXNA/Transfers/AC/APGroup?format=json",
         [](const std::string& b) { return APGroupInfoList(b).apGroupList.at(0).apCount == 20; }},
        {ac, "GET /VEXNA/Transfers/AC/capabilities?format=json",
         [](const std::string& b) { return AcCapabilities(b).isSupportAPGroupSearch; }},
        {bridge, "GET /VEXNA/System/Network/interfaces/2/wireless",
         [](const std::string& b) { return Wireless(b).channelWidth == "40" && Wireless(b).antennaGain == 14; }},
        {bridge, "GET /VEXNA/System/Network/interfaces/2/wireless/transmissionList",
         [](const std::string& b) {
             // The exact comparison is sound: 54,000,000 is 421,875 times 128 and so fits a float
             // without rounding.
             return TransmissionList(b).transmissionList.at(0).uplinkThroughput == 54000000.0f;
         }},
        {bridge, "GET /VEXNA/System/Network/wirelessServer/Region",
         [](const std::string& b) { return CBridgeRegion(b).region == 1; }},
        {bridge, "GET /VEXNA/System/Network/wirelessServer/RegionCapabilities",
         [](const std::string& b) { return CBridgeRegionCapabilities(b).regionList.size() == 4; }},
        {s28, "PUT /VEXNA/Transfers/Switches/portSumClear",
         [](const std::string& b) { return CBridgeRegionRes(b).statusCode == 1; }},
    };
    for (const Line& l : lines) {
        // rfind with position 0 only looks at the start of the line, so this asks whether it
        // begins with POST. Such lines get an empty JSON object as their body, while GET and PUT
        // go out without one.
        const std::string body = ask(l.guid, l.line, l.line.rfind("POST", 0) == 0 ? "{}" : "");
        // The start of the reply is added to a failure; substr shortens itself when the body has
        // fewer than 300 characters.
        EXPECT_TRUE(l.check(body)) << l.line << "\n" << body.substr(0, 300);
    }
}

TEST_F(ShippedDevices, LinesDifferingInTheirEndAreOtherResources)
{
    // The status line ends in CR LF; without it the device knows no such line.
    EXPECT_TRUE(isNotSupport(ask(s28, "GET /VEXNA/System/status")));
    // The opposite case to the status line: workState is known without CR LF, and adding it makes
    // the line unknown.
    EXPECT_TRUE(isNotSupport(ask(s28, "GET /VEXNA/Transfers/Switches/workState\r\n")));
    // The slot has to be a number. Slot 12, which the table above asks for, is answered with an
    // empty panel list, but x makes the whole line unknown.
    EXPECT_TRUE(isNotSupport(ask(s28, "GET /VEXNA/Transfers/Switches/slotInfo/x/panelStatus?format=json")));
    // An empty card identifier is asked as it is.
    EXPECT_TRUE(isNotSupport(ask(bridge, "GET /VEXNA/System/Network/interfaces//wireless")));
    // A resource the device lacks answers a status document in the path's format.
    const std::string json = ask(s52, "GET /VEXNA/Transfers/AC/capabilities?format=json");
    // The same refusal in two formats: a path that asks for format=json gets a JSON object, and
    // one without it gets an XML document with ResponseStatus as its root.
    EXPECT_TRUE(isNotSupport(json));
    EXPECT_TRUE(Abilex::engine::isJsonObject(json));
    const std::string xml = ask(s52, "GET /VEXNA/System/Network/PPPoE/status");
    EXPECT_TRUE(Abilex::engine::isXmlDocument(xml, "ResponseStatus"));
}

TEST_F(ShippedDevices, WorkStateSearchPagesByPositionAndSize)
{
    Abilex::SwitchesWorkStateSearchCond cond;
    cond.searchID = "{S}";
    // Equal to the largest page the device offers, so no page is cut and the position can advance
    // by the same 8.
    cond.maxResults = 8;
    std::vector<int> portNos;
    std::vector<std::string> statuses;
    // Positions count from 0 and run 0, 8, 16 up to 48. The bound of 100 only matters if the
    // device never stops answering MORE; the loop then ends after 13 pages.
    for (cond.searchResultPosition = 0; cond.searchResultPosition < 100; cond.searchResultPosition += 8) {
        const Abilex::SwitchesWorkStateSearchRes page(
            ask(s52, "POST /VEXNA/Transfers/Switches/workState/search", cond.createXml()));
        // The search identifier comes back unchanged, which lets a caller match a page to its
        // search.
        EXPECT_EQ(page.searchID, "{S}");
        EXPECT_EQ(page.totalMatches, 52);
        // totalMatches counts the whole search and stays 52 on each page, while numOfMatches
        // counts this page only: 8 on the first six and 4 on the last.
        EXPECT_EQ(page.numOfMatches, static_cast<int>(page.portStates.size()));
        for (const auto& p : page.portStates)
            portNos.push_back(p.portNo);
        // Recorded before the loop can break, so that the closing OK is in the list as well.
        statuses.push_back(page.responseStatus);
        if (page.responseStatus != "MORE")
            break;
    }
    // Six full pages hold 48 ports and the seventh holds the other 4. The assertion also protects
    // the call of back() below.
    ASSERT_EQ(statuses.size(), 7u) << "52 ports in pages of 8";
    EXPECT_EQ(statuses.back(), "OK");
    // Has to be fatal, because the loop below indexes all 52 entries.
    ASSERT_EQ(portNos.size(), 52u);
    // Positions start at 0 but port numbers at 1, so entry 0 is port 1. Matching every entry rules
    // out gaps, repeats and a changed order across the page borders.
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(portNos[i], i + 1);

    // A size beyond the device's own is cut to it; a position past the end
    // finds nothing; a body that is no condition is refused in the reply.
    cond.searchResultPosition = 0;
    cond.maxResults = 1000;
    EXPECT_EQ(Abilex::SwitchesWorkStateSearchRes(
                  ask(s52, "POST /VEXNA/Transfers/Switches/workState/search", cond.createXml()))
                  .portStates.size(),
              8u);
    // The 52 ports take positions 0 to 51, so 52 is the first position past the end.
    cond.searchResultPosition = 52;
    const Abilex::SwitchesWorkStateSearchRes past(
        ask(s52, "POST /VEXNA/Transfers/Switches/workState/search", cond.createXml()));
    // An empty result has a status of its own, so a caller can tell it from a last page, which
    // says OK.
    EXPECT_EQ(past.responseStatus, "NO MATCH");
    EXPECT_TRUE(past.portStates.empty());
    // ask() still passes here: the exchange succeeds, and the refusal is found only in the reply's
    // text.
    EXPECT_NE(ask(s52, "POST /VEXNA/Transfers/Switches/workState/search", "garbage").find("badParameters"),
              std::string::npos);
    // A switch without the paged search does not answer it.
    EXPECT_TRUE(isNotSupport(ask(s28, "POST /VEXNA/Transfers/Switches/workState/search", cond.createXml())));
}

TEST_F(ShippedDevices, ControllerSearchesCountTheirOwnFirstPosition)
{
    // Access points: positions from 0.
    Abilex::ApInfoSearchCond apCond;
    // 60 access points in pages of 50 make two pages, the first with 50 and the second with the
    // other 10.
    apCond.maxResults = 50;
    apCond.searchResultPosition = 0;
    Abilex::ApInfoSearchResult first(ask(ac, "POST /VEXNA/Transfers/AP/basicInfo?format=json", apCond.Make()));
    EXPECT_EQ(first.responseStatus, "MORE");
    ASSERT_EQ(first.apInfoList.size(), 50u);
    EXPECT_EQ(first.apInfoList[0].deviceName, "AP-Office-01");
    // With positions from 0 the first page covers 0 to 49, so the second starts at 50 and not at
    // 51.
    apCond.searchResultPosition = 50;
    Abilex::ApInfoSearchResult second(ask(ac, "POST /VEXNA/Transfers/AP/basicInfo?format=json", apCond.Make()));
    EXPECT_EQ(second.responseStatus, "OK");
    EXPECT_EQ(second.apInfoList.size(), 10u);

    // Terminals: positions from 1; 1,500 clients in 30 pages of 50.
    Abilex::TerminalInfoSearchCond tCond;
    tCond.maxResults = 50;
    int pages = 0;
    std::size_t clients = 0;
    // The loop has no condition of its own and ends by the break below. Positions run 1, 51, 101
    // and so on; the thirtieth page starts at 1451 and ends with client 1500.
    for (tCond.searchResultPosition = 1;; tCond.searchResultPosition += 50) {
        Abilex::TerminalInfoSearchResult page(
            ask(ac, "POST /VEXNA/Transfers/AC/terminalInfo?format=json", tCond.Make()));
        ++pages;
        // Only the first page can show the first client. Had position 1 been counted from 0, the
        // name here would belong to the second one.
        if (pages == 1) {
            EXPECT_EQ(page.terminalList.at(0).deviceName, "client-0001");
        }
        clients += page.terminalList.size();
        // A status other than MORE ends the search. The limit of 100 pages keeps a device that
        // always answers MORE from holding the test forever.
        if (page.responseStatus != "MORE" || pages > 100)
            break;
    }
    EXPECT_EQ(pages, 30);
    EXPECT_EQ(clients, 1500u);

    // AP groups: positions from 1, three groups in one page of 15.
    Abilex::APGroupBssSearchCond gCond;
    gCond.maxResults = 15;
    gCond.searchResultPosition = 1;
    Abilex::APGroupBssSearchResult groups(
        ask(ac, "POST /VEXNA/System/Network/interfaces/bssParaCfg/SearchAPGroup?format=json", gCond.Make()));
    EXPECT_EQ(groups.responseStatus, "OK");
    EXPECT_EQ(groups.apGroupList.size(), 3u);
    // 1 + 15 is where a second page would begin. Only three groups exist, so it finds nothing.
    gCond.searchResultPosition = 16;
    EXPECT_EQ(Abilex::APGroupBssSearchResult(
                  ask(ac, "POST /VEXNA/System/Network/interfaces/bssParaCfg/SearchAPGroup?format=json", gCond.Make()))
                  .responseStatus,
              "NO MATCH");
}

TEST_F(ShippedDevices, FailDelayAndBodyControls)
{
    const std::string line = "GET /VEXNA/Transfers/Switches/workState";
    std::string body;

    // The third matching request fails with the given code, the others pass.
    const int fail = m_sim->failRequest(simulator::RequestMatch{s28, line, 2, 1}, 17, 99);
    // The last two numbers of the match above are the matching requests to let pass and the number
    // to fail after them: 2 pass, 1 fails, and the fourth passes again.
    std::vector<bool> results;
    for (int i = 0; i < 4; ++i)
        results.push_back(vexna(s28, line, body));
    // The extra parentheses keep the commas inside the braces from being taken as separate
    // arguments of the macro.
    EXPECT_EQ(results, (std::vector<bool>{true, true, false, true}));
    m_sim->removeControl(fail);
    EXPECT_TRUE(vexna(s52, line, body)) << "controls name their device";

    // The short form has no counts and gives only the error's module and code, here 3 and 5.
    m_sim->failRequest(s28, line, 3, 5);
    // Cleared first, so that the pair read below has to come from this request and not from an
    // earlier one.
    Vantel::Error::SetLastError(0, 0);
    EXPECT_FALSE(vexna(s28, line, body));
    EXPECT_EQ(Vantel::Error::GetLastError(), (Vantel::Error::ErrorCode{3, 5}));
    // Without this the failing control would still be in force when the next step expects an
    // answer.
    m_sim->clearControls();

    // A given body replaces the profile's answer.
    m_sim->answerWith(s28, line, "<WorkState><portStates>");
    // The text breaks off in the middle of the XML, yet the request succeeds. The simulator hands
    // a given body over as it is, so tests can feed broken replies to the parsers.
    EXPECT_TRUE(vexna(s28, line, body));
    EXPECT_EQ(body, "<WorkState><portStates>");
    m_sim->clearControls();

    // Slow answers: within the time-out they arrive late; beyond it the
    // request fails once the time-out has passed, long before the answer
    // would have come.
    const int slow = m_sim->delayRequest(s28, line, 120ms);
    // The steady clock is used because a correction of the system time must not change the
    // measured wait.
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(vexna(s28, line, body, "", 5000));
    // Only a lower bound, since a busy machine may add any amount to the 120ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 120ms);
    // The first delay is taken away so that the next request meets the 600 seconds alone.
    m_sim->removeControl(slow);
    m_sim->delayRequest(s28, line, 600s);
    start = std::chrono::steady_clock::now();
    Vantel::Error::SetLastError(0, 0);
    // A time-out of 30ms against an answer due in ten minutes: the request has to give up by
    // itself.
    EXPECT_FALSE(vexna(s28, line, body, "", 30));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 30ms);
    // The bound is wide on purpose of the comparison: it only has to show that the call did not
    // sit out the full delay, and so it holds on a slow machine too.
    EXPECT_LT(waited, 600s);
    // A time-out carries relvar's own module and code, unlike a failing control, which reports the
    // pair it was given.
    EXPECT_EQ(Vantel::Error::GetLastError(), (Vantel::Error::ErrorCode{relvar::ErrorModule, relvar::ErrorTimeout}));
}

TEST_F(ShippedDevices, TheLogRecordsEachRequestExactly)
{
    // Starts from an empty log, so that the counts and indexes below concern these four requests
    // only.
    m_sim->clearRequests();
    std::string body;
    // Called through vexna() and not ask(), since one of these requests is meant to fail and ask()
    // would report that as a test failure.
    vexna(s52, "GET /VEXNA/System/status\r\n", body, "", 15000);
    vexna(s52, "POST /VEXNA/Transfers/Switches/workState/search", body, "<x/>", 20000);
    m_sim->failRequest(s52, "GET /VEXNA/Transfers/Switches/workState", 1, 2);
    vexna(s52, "GET /VEXNA/Transfers/Switches/workState", body);
    vexna(s28, "GET /VEXNA/Transfers/Switches/workState", body);

    // Given a GUID, the log returns that device's requests only, in the order they came: three of
    // the four.
    const auto log = m_sim->requests(s52);
    ASSERT_EQ(log.size(), 3u);
    // The line is kept with its CR LF, which matters because lines that differ in their end are
    // different resources.
    EXPECT_EQ(log[0].requestLine, "GET /VEXNA/System/status\r\n");
    EXPECT_EQ(log[0].recvTimeOut, 15000);
    EXPECT_TRUE(log[0].answered);
    EXPECT_EQ(log[1].body, "<x/>");
    EXPECT_EQ(log[1].recvTimeOut, 20000);
    // A request that a control made fail is still logged and only its answered mark stays false.
    EXPECT_FALSE(log[2].answered);
    // Less or equal, because two quick requests may get the same clock reading.
    EXPECT_LE(log[0].receivedAt, log[1].receivedAt);
    // Without a GUID the log covers all devices, so the request to the other switch is counted
    // too.
    EXPECT_EQ(m_sim->requests().size(), 4u);
}

// The log keeps the latest requests only, and an answer that arrives after
// its request left the log marks no other entry.
TEST_F(ShippedDevices, TheLogKeepsTheLastRequestsOnly)
{
    EXPECT_EQ(m_sim->requestLogLimit(), 10000u);
    m_sim->clearRequests();
    // Small enough that the six requests below push out the first three.
    m_sim->setRequestLogLimit(3);
    std::string body;
    m_sim->failRequest(s52, "GET /VEXNA/Transfers/Switches/workState", 1, 2);
    // The loop counter goes along as the body, which marks each log entry so that the survivors
    // can be told apart.
    for (int i = 0; i < 5; ++i)
        vexna(s52, "GET /VEXNA/System/status\r\n", body, std::to_string(i));
    vexna(s52, "GET /VEXNA/Transfers/Switches/workState", body, "refused");
    std::vector<std::string> kept;
    std::vector<bool> answered;
    for (const simulator::RequestRecord& r : m_sim->requests()) {
        kept.push_back(r.body);
        answered.push_back(r.answered);
    }
    // Of 0, 1, 2, 3, 4 and refused, the last three remain, oldest first. The answered marks have
    // to stay with their own entries while older ones drop out.
    EXPECT_EQ(kept, (std::vector<std::string>{"3", "4", "refused"}));
    EXPECT_EQ(answered, (std::vector<bool>{true, true, false}));

    m_sim->setRequestLogLimit(1); // trims at once
    ASSERT_EQ(m_sim->requests(s52).size(), 1u);
    EXPECT_EQ(m_sim->requests(s52)[0].body, "refused");
    // A limit of 0 means that nothing is kept; it does not stand for an unlimited log.
    m_sim->setRequestLogLimit(0);
    vexna(s52, "GET /VEXNA/System/status\r\n", body);
    EXPECT_TRUE(m_sim->requests().empty());
}

// A long run stays within the default bound.
TEST_F(ShippedDevices, TheLogStaysWithinItsDefaultBound)
{
    std::string body;
    // 50 requests more than the default limit of 10,000 allows.
    for (int i = 0; i < 10050; ++i)
        vexna(s28, "GET /VEXNA/System/status\r\n", body, std::to_string(i));
    const auto log = m_sim->requests();
    ASSERT_EQ(log.size(), 10000u);
    // Bodies 0 to 49 were dropped, so the oldest entry left is 50 and the newest is 10,049.
    EXPECT_EQ(log.front().body, "50");
    EXPECT_EQ(log.back().body, "10049");
}

TEST_F(ShippedDevices, UnknownOfflineAndKavroDevicesFailClearly)
{
    std::string body;
    Vantel::Error::SetLastError(0, 0);
    EXPECT_FALSE(vexna("{no such device}", "GET /VEXNA/System/status\r\n", body));
    // The error is not cleared between the following cases. Each expects a different code, so a
    // value left over from the case before would be noticed.
    EXPECT_EQ(Vantel::Error::GetLastError().code, relvar::ErrorDeviceNotFound);

    // The device stays filed and only goes offline, hence a different error from the one for an
    // unknown GUID.
    m_sim->updateProfile(s28, [](simulator::DeviceProfile& p) { p.device.online = false; });
    EXPECT_FALSE(vexna(s28, "GET /VEXNA/System/status\r\n", body));
    EXPECT_EQ(Vantel::Error::GetLastError().code, relvar::ErrorDeviceOffline);
    // The copy is fetched after the change; it has to show the state that updateProfile passed on
    // to the host.
    EXPECT_FALSE(quellon::CDeviceManagerDelegate().createDeviceCopy(s28)->isOnline())
        << "the host's record follows the profile";

    // A KAVRO request has no request line. Controls and the log name it by domain, identifier and
    // operType joined with slashes, here PortMgr/SearchPortStatus/OPERATE.
    protocol::KavroPassThroughReq kavro;
    kavro.domain = "PortMgr";
    kavro.identifier = "SearchPortStatus";
    kavro.operType = "OPERATE";
    protocol::KavroPassThroughRspData reply;
    // With neither a control nor an answerer to supply a body, the request fails as a whole
    // instead of returning a status document as the VEXNA side does.
    EXPECT_FALSE(relvar::CKAVROPassThroughComm::request(reply, kavro, s52));
    EXPECT_EQ(Vantel::Error::GetLastError().code, relvar::ErrorNotSupported);
    // The refused request is logged all the same, as the latest entry of its device.
    EXPECT_EQ(m_sim->requests(s52).back().requestLine, "PortMgr/SearchPortStatus/OPERATE");

    // The seam of the KAVRO device: a control or an answerer gives the body.
    m_sim->answerWith(s52, "PortMgr/SearchPortStatus/OPERATE", "{\"a\":1}");
    EXPECT_TRUE(relvar::CKAVROPassThroughComm::request(reply, kavro, s52));
    EXPECT_EQ(reply.kavroPassThroughRsp.outBuffer, "{\"a\":1}");
    // Removes the fixed body, so that the next one can only come from the answerer.
    m_sim->clearControls();
    // The answerer gets the profile of the device that was asked, writes the body to out, and
    // returns whether it handled the request.
    m_sim->setKavroAnswerer([](simulator::DeviceProfile& p, const protocol::KavroPassThroughReq& r, std::string& out) {
        out = p.device.guid + ":" + r.identifier;
        return r.domain == "PortMgr";
    });
    EXPECT_TRUE(relvar::CKAVROPassThroughComm::request(reply, kavro, s52));
    EXPECT_EQ(reply.kavroPassThroughRsp.outBuffer, s52 + ":SearchPortStatus");
    kavro.domain = "POE";
    // For the domain POE the answerer returns false, and the request fails although out was
    // filled.
    EXPECT_FALSE(relvar::CKAVROPassThroughComm::request(reply, kavro, s52));
}

TEST_F(ShippedDevices, WritingRequestsChangeTheDevice)
{
    // The reply is not looked at here; what counts is that the state read next reflects the write.
    ask(s28, "PUT /VEXNA/Transfers/Switches/portSumClear");
    const Abilex::SwitchesWorkState ws(ask(s28, "GET /VEXNA/Transfers/Switches/workState"));
    for (const auto& p : ws.portStates) {
        // The counters are texts in this record, so a cleared one is "0" and not an empty string.
        EXPECT_EQ(p.sendBytes, "0");
        EXPECT_EQ(p.receivePackets, "0");
    }

    Abilex::CBridgeRegion region;
    region.region = 3;
    EXPECT_EQ(
        Abilex::CBridgeRegionRes(ask(bridge, "PUT /VEXNA/System/Network/wirelessServer/Region", region.createXml()))
            .statusCode,
        1);
    // Read back with a separate request, which shows that the write reached the device's own
    // record and not just the reply.
    EXPECT_EQ(Abilex::CBridgeRegion(ask(bridge, "GET /VEXNA/System/Network/wirelessServer/Region")).region, 3);
    // The refusal comes in the body, so ask() still passes; the parsed reply carries it in
    // subStatusCode.
    region.region = 9; // not offered
    EXPECT_EQ(
        Abilex::CBridgeRegionRes(ask(bridge, "PUT /VEXNA/System/Network/wirelessServer/Region", region.createXml()))
            .subStatusCode,
        "badParameters");
    // A refused value must leave the former one in place: still 3, neither 9 nor the 1 from the
    // profile.
    EXPECT_EQ(Abilex::CBridgeRegion(ask(bridge, "GET /VEXNA/System/Network/wirelessServer/Region")).region, 3);
}

TEST_F(ShippedDevices, TopologyAndPortAlarms)
{
    protocol::DeviceNode node;
    ASSERT_TRUE(relvar::CTopologyConfigComm::getOneDeviceNode(s28, node));
    EXPECT_EQ(node.guid, s28);
    // Fatal, because the next line reads the third entry.
    ASSERT_EQ(node.portNodeList.size(), 3u);
    EXPECT_EQ(node.portNodeList[2].peerNodeList.at(0).guid, s52) << "neighbours are devices of the simulator";
    // A device without a topology of its own answers the node that its
    // record and the other devices' links imply: the access point hangs on
    // port 2 of the PoE switch (and nowhere else).
    ASSERT_TRUE(relvar::CTopologyConfigComm::getOneDeviceNode(ap, node)) << "implied by the switch's topology";
    // The same node object is filled again for each query, so these values must have replaced
    // those of the switch.
    EXPECT_EQ(node.guid, ap);
    EXPECT_EQ(node.name, "Meeting room AP");
    EXPECT_EQ(node.deviceCategory, 125);
    // Compared with the live profile and not with a literal, so the address can change in the file
    // without touching this test.
    EXPECT_EQ(node.ip, m_sim->profile(ap).device.ipAddress);
    ASSERT_EQ(node.portNodeList.size(), 1u);
    EXPECT_EQ(node.portNodeList[0].portName, "LAN");
    ASSERT_EQ(node.portNodeList[0].peerNodeList.size(), 1u);
    // The link is stored with the switch and is turned round here: the access point's peer is the
    // switch, and linkPort 2 and GE2 describe the switch's end of it.
    EXPECT_EQ(node.portNodeList[0].peerNodeList[0].guid, s28);
    EXPECT_EQ(node.portNodeList[0].peerNodeList[0].linkPort, 2);
    EXPECT_EQ(node.portNodeList[0].peerNodeList[0].portName, "GE2");
    // A device that nobody links to is alone; an unknown one is not found.
    ASSERT_TRUE(relvar::CTopologyConfigComm::getOneDeviceNode(bridge, node));
    // Being alone is a successful answer with no ports, while an unknown GUID makes the call fail.
    EXPECT_TRUE(node.portNodeList.empty());
    Vantel::Error::SetLastError(0, 0);
    EXPECT_FALSE(relvar::CTopologyConfigComm::getOneDeviceNode("{no such device}", node));
    EXPECT_EQ(Vantel::Error::GetLastError().code, relvar::ErrorDeviceNotFound);

    protocol::SwitchAlarmListData alarms;
    ASSERT_TRUE(relvar::CTopoAlarmComm::request(alarms, s28));
    // Fatal, since the first entry is read next.
    ASSERT_EQ(alarms.switchAlarmList.size(), 2u);
    EXPECT_EQ(alarms.switchAlarmList[0].port, 5);
    ASSERT_TRUE(relvar::CTopoAlarmComm::request(alarms, ap));
    // The list still held the switch's two alarms before this call. A device without alarms has to
    // leave it empty, not untouched.
    EXPECT_TRUE(alarms.switchAlarmList.empty());
    EXPECT_FALSE(relvar::CTopoAlarmComm::request(alarms, "{no such device}"));
}

TEST_F(ShippedDevices, DevicesJoinAndLeaveTheHostRegistry)
{
    const quellon::CDeviceManagerDelegate delegate;
    // The delegate stands for the host's view of the devices, so this shows that filing a device
    // with the simulator also registers it there.
    auto copy = delegate.createDeviceCopy(ac);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getDeviceCategory(), talora::Device::WirelessController);
    EXPECT_EQ(copy->getDeviceModel(), "VK-Gy239");

    m_sim->updateProfile(ac, [](simulator::DeviceProfile& p) { p.device.accessProtocol = 8; });
    // A new copy is made after the change, because the one taken above was made from the earlier
    // state.
    EXPECT_EQ(delegate.createDeviceCopy(ac)->getAccessProtocol(), 8);
    EXPECT_TRUE(m_sim->removeDevice(ac));
    // Removal has to take effect on both sides: the host finds no device to copy, and the
    // simulator no longer knows the GUID.
    EXPECT_FALSE(delegate.createDeviceCopy(ac));
    EXPECT_FALSE(m_sim->hasDevice(ac));

    const std::string quiet = m_sim->loadProfile(simulator::profilePath("router.json"), nullptr, false);
    // The router is already filed. Loading its file again yields the same GUID, since that comes
    // from the profile itself.
    EXPECT_EQ(quiet, router);
    // Loads whatever profiles the folder holds and returns their GUIDs.
    const std::vector<std::string> all = m_sim->loadProfileDirectory(simulator::profileDirectory());
    // Each GUID is searched for instead of comparing the whole list, so other profiles in the
    // folder and their order do not matter.
    for (const std::string& guid : {s28, s52, ac, ap, bridge, router, fiber})
        EXPECT_NE(std::find(all.begin(), all.end(), guid), all.end()) << guid;
    EXPECT_TRUE(delegate.createDeviceCopy(ac)) << "loaded again from the folder";
}

// Requests from several threads while the device changes and controls come
// and go: every request is answered or fails with a simulator error, and
// each answer is a whole document.
TEST_F(ShippedDevices, ConcurrentRequestsStayConsistent)
{
    // Tells the readers to finish. It is atomic, as are the counters, because several threads use
    // them at the same time.
    std::atomic<bool> stop{false};
    std::atomic<int> answered{0}, broken{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&, t] {
            // Odd threads read the 28-port switch, whose profile keeps changing, and even ones the
            // 52-port switch, which is given failing controls for moments at a time.
            const std::string guid = t % 2 ? s28 : s52;
            std::string body;
            while (!stop) {
                // A failed request is counted nowhere, because a failing control may be in force
                // just then; the thread simply asks again.
                if (vexna(guid, "GET /VEXNA/Transfers/Switches/workState", body)) {
                    ++answered;
                    const Abilex::SwitchesWorkState ws(body);
                    // The port count shows whether the document is whole: 28 or 52, depending on
                    // the thread. Readers only count a mismatch, and the test judges the sum after
                    // they have ended.
                    if (ws.portStates.size() != (t % 2 ? 28u : 52u))
                        ++broken;
                }
            }
        });
    // Changes go on until the readers have been answered often enough (they
    // may start late on a busy machine).
    for (int i = 0; i < 300 || answered.load() < 50; ++i) {
        // i is captured by value, and the port's state flips on every round, so the readers keep
        // meeting a record that is being changed.
        m_sim->updateProfile(s28, [i](simulator::DeviceProfile& p) {
            p.workState->portStates[0].linkStatus = i % 2 ? "connected" : "disconnected";
        });
        // The control lives for one yield only, so the reads of the 52-port switch fall before,
        // during and after it.
        const int id = m_sim->failRequest(s52, "", 17, 1);
        std::this_thread::yield();
        m_sim->removeControl(id);
        // No control is set on this switch, so ask() may expect success even in the middle of the
        // other changes.
        ask(s28, "PUT /VEXNA/Transfers/Switches/portSumClear");
    }
    // On a loaded machine the readers may not have run yet: let them finish
    // at least one read before they stop.
    while (answered.load() == 0)
        std::this_thread::yield();
    // Set before the joins, since the readers run until they see it. The threads hold references
    // to the local variables here, so all of them must have ended before the test returns.
    stop = true;
    for (auto& t : threads)
        t.join();
    // Without at least one answered read the zero below would prove nothing.
    EXPECT_GT(answered.load(), 0);
    EXPECT_EQ(broken.load(), 0);
}
