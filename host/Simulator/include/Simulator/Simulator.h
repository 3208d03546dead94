#pragma once

// The simulated devices behind the host's communication library. Tests and
// the demo load device profiles, install the simulator as the relvar
// transport, and then drive the query layer as against real devices:
//
//     auto sim = simulator::CSimulator::create();
//     std::string guid = sim->loadProfile(simulator::profilePath("switch-28-poe.json"));
//     sim->install();                              // relvar now reaches it
//     sim->failRequest(guid, "GET /VEXNA/Transfers/Switches/workState", 17, 99);
//     ... ostrel::ParamInterface::getSwitchesWorkState(state, guid) ...
//     auto log = sim->requests(guid);               // what was asked, exactly
//
// Every VEXNA request line of the query layer is answered from the profile
// (see DeviceProfile.h); searches are paged by the request's position and
// maximum results. KAVRO requests go to the KAVRO answerer (see
// setKavroAnswerer); those that no answerer and no control answers fail
// with relvar::ErrorNotSupported. Unknown
// devices fail with relvar::ErrorDeviceNotFound, devices whose record says
// offline with relvar::ErrorDeviceOffline. All operations are thread-safe.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Relvar/Transport.h"
#include "Simulator/DeviceProfile.h"
#include "Simulator/ProfileDirectory.h"

namespace simulator {

// One request that reached the simulator.
struct RequestRecord
{
    enum Kind
    {
        VEXNA,
        KAVRO,
        Topology,
        PortAlarms,
    };

    Kind kind = VEXNA;
    std::string deviceGuid;
    // VEXNA: the request line exactly as sent (a closing CR LF included).
    // KAVRO: "domain/identifier/operType". Topology and port alarms: empty.
    std::string requestLine;
    std::string body;    // the request body (inBuffer)
    int recvTimeOut = 0; // the request's time-out (milliseconds)
    std::chrono::steady_clock::time_point receivedAt;
    bool answered = false; // false when the request failed
};

// Where a control applies: a device (empty: every device) and a request
// line (empty: every line; for KAVRO "domain/identifier/operType"). The
// first `skip` matching requests pass untouched, then the control acts on
// the next `times` matching requests (-1: on all of them).
struct RequestMatch
{
    std::string deviceGuid;
    std::string requestLine;
    int skip = 0;
    int times = -1;
};

class CSimulator : public relvar::ITransport, public std::enable_shared_from_this<CSimulator>
{
public:
    static std::shared_ptr<CSimulator> create();
    ~CSimulator() override;

    // ---- devices
    // Loads a profile and files the device in the host's device registry
    // (quellon) unless `registerDevice` is false. Returns the device GUID, or
    // an empty text (with the reason in `error`) when the profile is unusable.
    // A profile with the GUID of a loaded device replaces it.
    std::string loadProfile(const std::string& path, std::string* error = nullptr, bool registerDevice = true);
    std::string loadProfileText(const std::string& json, std::string* error = nullptr, bool registerDevice = true);
    std::string addDevice(const DeviceProfile& profile, bool registerDevice = true);
    // Every *.json file of a folder, in name order; returns the GUIDs loaded.
    std::vector<std::string> loadProfileDirectory(const std::string& folder, bool registerDevice = true);
    // Removes the device from the simulator and from the host's registry.
    bool removeDevice(const std::string& guid);
    void removeAllDevices();
    bool hasDevice(const std::string& guid) const;
    std::vector<std::string> deviceGuids() const;
    // A copy of the device's current profile (empty GUID when unknown).
    DeviceProfile profile(const std::string& guid) const;
    // Changes a device in place (the change applies to the next request);
    // the host's registry record follows the profile's "device".
    bool updateProfile(const std::string& guid, const std::function<void(DeviceProfile&)>& change);

    // ---- the relvar transport
    // Installs this simulator as the transport of the communication library.
    void install();
    // Uninstalls it when it is the installed transport.
    void uninstall();

    // ---- per-request controls; each returns an id for removeControl
    // Fail with the error code (module, code) that relvar reports.
    int failRequest(const RequestMatch& match, std::int32_t module, std::int32_t code);
    int failRequest(const std::string& guid, const std::string& requestLine, std::int32_t module, std::int32_t code);
    // Answer after the delay. A delay longer than the request's time-out
    // fails the request with relvar::ErrorTimeout once the time-out passed.
    int delayRequest(const RequestMatch& match, std::chrono::milliseconds delay);
    int delayRequest(const std::string& guid, const std::string& requestLine, std::chrono::milliseconds delay);
    // Answer with this body instead of the profile's.
    int answerWith(const RequestMatch& match, const std::string& body);
    int answerWith(const std::string& guid, const std::string& requestLine, const std::string& body);
    void removeControl(int id);
    void clearControls();

    // ---- the KAVRO device
    // Answers a KAVRO request for a device: true with the reply body, false
    // to fail it with relvar::ErrorNotSupported. Called without the
    // simulator's lock, with a private copy of the profile. Without an
    // answerer every KAVRO request (that no control answers) fails so.
    using KavroAnswerer =
        std::function<bool(DeviceProfile& profile, const protocol::KavroPassThroughReq& request, std::string& body)>;
    void setKavroAnswerer(KavroAnswerer answerer);

    // ---- request log: the latest requests, oldest first. It keeps the last
    // requestLogLimit() of them (kDefaultRequestLogLimit unless set), so a
    // long-running demo or benchmark does not grow without bound.
    static constexpr std::size_t kDefaultRequestLogLimit = 10000;
    std::vector<RequestRecord> requests() const;
    std::vector<RequestRecord> requests(const std::string& guid) const;
    void clearRequests();
    // Drops the oldest entries at once when the log holds more than the new
    // limit; 0 keeps no entry.
    void setRequestLogLimit(std::size_t limit);
    std::size_t requestLogLimit() const;

    // ---- relvar::ITransport
    bool vexnaRequest(protocol::VexnaPassThroughRspData& reply, const protocol::VexnaPassThroughReq& request,
                      const std::string& deviceGuid, Vantel::Error::ErrorCode& error) override;
    bool kavroRequest(protocol::KavroPassThroughRspData& reply, const protocol::KavroPassThroughReq& request,
                      const std::string& deviceGuid, Vantel::Error::ErrorCode& error) override;
    bool getOneDeviceNode(const std::string& deviceGuid, protocol::DeviceNode& node,
                          Vantel::Error::ErrorCode& error) override;
    bool getPortAlarms(protocol::SwitchAlarmListData& alarms, const std::string& deviceGuid,
                       Vantel::Error::ErrorCode& error) override;

    CSimulator(const CSimulator&) = delete;
    CSimulator& operator=(const CSimulator&) = delete;

private:
    CSimulator();
    struct Private;
    std::unique_ptr<Private> d;
};

// The body a simulated device answers a VEXNA request line with, from a
// profile (no controls, no log). Requests that change the device (the port
// counter clear, the region setting) change `profile`. Returns false when the
// device does not know the line (the body is then the "notSupport" status
// document). Exposed for tests of the profiles and for the benchmarks.
bool answerVexna(DeviceProfile& profile, const std::string& requestLine, const std::string& requestBody,
                 std::string& body);

} // namespace simulator
