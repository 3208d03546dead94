/*
 * Answers requests from device profiles held in memory, standing in for the devices behind
 * relvar's transport. Each request passes through Private::admit, which logs it, lets the injected
 * controls decide on a failure, a delay or a fixed body, and looks up the device; the request
 * method then makes the answer and marks the log entry answered. One mutex guards profiles,
 * controls, log and answerer. It is released while a delay is waited out, so a device may be gone
 * by the time its answer is made.
 */
#include "Simulator/Simulator.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <dirent.h>
#include <map>
#include <thread>

#include "KavroDevice.h"
#include "Quellon/DeviceRegistry.h"

namespace simulator {

namespace {

// One injected behaviour. `kind` decides which value counts: `error` for Fail, `delay` for Delay,
// `body` for Body; the other two stay unused.
struct Control
{
    enum Kind
    {
        Fail,
        Delay,
        Body,
    };

    int id = 0;
    Kind kind = Fail;
    RequestMatch match;
    Vantel::Error::ErrorCode error;
    std::chrono::milliseconds delay{0};
    std::string body;
    int seen = 0;    // matching requests so far
    int applied = 0; // requests it acted on
};

// What the controls say about one request.
struct Verdict
{
    std::chrono::milliseconds delay{0};
    bool fail = false;
    Vantel::Error::ErrorCode error;
    bool hasBody = false;
    std::string body;
};

// The text by which KAVRO requests are logged and matched to controls: domain "a", identifier "b"
// and operType "get" give "a/b/get".
std::string kavroLine(const protocol::KavroPassThroughReq& request)
{
    return request.domain + "/" + request.identifier + "/" + request.operType;
}

// Waits out a delay within the time-out; false (time-out error) when the
// delay is longer.
bool waitOut(const Verdict& verdict, int recvTimeOut, Vantel::Error::ErrorCode& error)
{
    if (verdict.delay.count() <= 0)
        return true;
    // A time-out of 0 or less leaves no waiting time, so a positive delay then fails at once. A
    // delay equal to the limit still passes: with a limit of 500 ms, 500 succeeds, while 501
    // sleeps 500 ms and fails.
    const std::chrono::milliseconds limit(recvTimeOut > 0 ? recvTimeOut : 0);
    if (verdict.delay > limit) {
        std::this_thread::sleep_for(limit);
        error = Vantel::Error::ErrorCode{relvar::ErrorModule, relvar::ErrorTimeout};
        return false;
    }
    std::this_thread::sleep_for(verdict.delay);
    return true;
}

} // namespace

// The mutex is not recursive: arrive, trimLog and impliedTopology expect the caller to hold it,
// while markAnswered, admit and addControl take it themselves.
struct CSimulator::Private
{
    mutable std::mutex mutex;
    // Keyed by guid; addDevice and updateProfile keep the key equal to the profile's own
    // device.guid.
    std::map<std::string, DeviceProfile> devices;
    std::vector<Control> controls;
    int nextControlId = 1;
    // The latest requests, oldest first; at most logLimit of them. Every
    // request has a serial number; log.front() has firstSerial.
    std::deque<RequestRecord> log;
    std::size_t logLimit = CSimulator::kDefaultRequestLogLimit;
    std::uint64_t firstSerial = 0;
    KavroAnswerer kavroAnswerer;

    // Drops the oldest entries beyond the limit (under the lock).
    void trimLog()
    {
        // firstSerial moves with the front, so serials already handed out keep naming the same
        // entries. With a limit of 3 and serials 5 to 8 logged, 5 is dropped and firstSerial
        // becomes 6.
        while (log.size() > logLimit) {
            log.pop_front();
            ++firstSerial;
        }
    }

    // Under the lock: logs the request, applies the controls and returns the
    // request's serial number.
    std::uint64_t arrive(RequestRecord record, Verdict& verdict)
    {
        for (Control& c : controls) {
            // An empty guid or request line in the match fits every request; otherwise the text
            // must be equal.
            if (!c.match.deviceGuid.empty() && c.match.deviceGuid != record.deviceGuid)
                continue;
            if (!c.match.requestLine.empty() && c.match.requestLine != record.requestLine)
                continue;
            // Counted before the skip test: with skip 1 and times 2 the control lets the first
            // match pass, acts on the second and third, and ignores the rest. A negative times
            // sets no upper bound.
            ++c.seen;
            if (c.seen <= c.match.skip)
                continue;
            if (c.match.times >= 0 && c.applied >= c.match.times)
                continue;
            ++c.applied;
            switch (c.kind) {
            case Control::Fail:
                // The first failure in the order of adding wins; later ones still use up one of
                // their times.
                if (!verdict.fail) {
                    verdict.fail = true;
                    verdict.error = c.error;
                }
                break;
            // Delays do not add up: controls of 200 ms and 500 ms make the request wait 500 ms.
            case Control::Delay: verdict.delay = std::max(verdict.delay, c.delay); break;
            case Control::Body:
                // The flag, not the text, records that a body was given, so an empty body can be
                // injected too.
                if (!verdict.hasBody) {
                    verdict.hasBody = true;
                    verdict.body = c.body;
                }
                break;
            }
        }
        record.receivedAt = std::chrono::steady_clock::now();
        // Must be taken before the push: with firstSerial 4 and three entries logged, the new one
        // gets 7. With a log limit of 0 the entry is trimmed at once and its serial then matches
        // nothing.
        const std::uint64_t serial = firstSerial + log.size();
        log.push_back(std::move(record));
        trimLog();
        return serial;
    }

    // Marks the request answered, if it is still in the log.
    void markAnswered(std::uint64_t serial)
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The entry may have been trimmed or cleared while the request was running. Serial 7 with
        // firstSerial 5 is the entry at index 2.
        if (serial >= firstSerial && serial - firstSerial < log.size())
            log[static_cast<std::size_t>(serial - firstSerial)].answered = true;
    }

    // Logs the request and applies the controls; `peek` sees the device's
    // profile under the lock when the device is known. Then waits out a
    // delay and refuses the request for an injected failure or an unknown
    // device. On true, `index` is the request's serial number in the log.
    template <class Peek>
    bool admit(RequestRecord record, int recvTimeOut, Verdict& verdict, std::uint64_t& index,
               Vantel::Error::ErrorCode& error, Peek&& peek)
    {
        // Copied first, because the record is moved into the log before the lookup needs the guid.
        const std::string guid = record.deviceGuid;
        bool known;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Comes before the lookup, so requests to unknown devices are logged and counted by
            // the controls as well.
            index = arrive(std::move(record), verdict);
            auto it = devices.find(guid);
            known = it != devices.end();
            // The verdict is already complete here, so `peek` may read it, as kavroRequest does.
            // It runs with the mutex held and must not call a method that locks it.
            if (known)
                peek(it->second);
        }
        // The order sets which error is reported: a delay beyond the time-out hides an injected
        // failure, and an injected failure hides an unknown device. The sleep happens without the
        // lock, so other requests go on meanwhile.
        if (!waitOut(verdict, recvTimeOut, error))
            return false;
        if (verdict.fail) {
            error = verdict.error;
            return false;
        }
        if (!known) {
            error = Vantel::Error::ErrorCode{relvar::ErrorModule, relvar::ErrorDeviceNotFound};
            return false;
        }
        return true;
    }

    // Under the lock: the topology node of a device whose profile has none,
    // from its device record and the links that the other devices'
    // topologies name to it (each such link a port of its own, its peer the
    // device that names it).
    protocol::DeviceNode impliedTopology(const DeviceProfile& device) const
    {
        protocol::DeviceNode node;
        node.guid = device.device.guid;
        node.name = device.device.name;
        node.ip = device.device.ipAddress;
        node.deviceCategory = static_cast<int>(device.device.category);
        node.online = device.device.online;
        node.serialNo = device.device.serialNumber;
        for (const auto& other : devices) {
            // Only topologies given in a profile are read, never implied ones, and a device's own
            // entry is passed over.
            if (!other.second.topology || other.first == node.guid)
                continue;
            for (const protocol::PortNode& port : other.second.topology->portNodeList) {
                for (const protocol::PeerNode& peer : port.peerNodeList) {
                    if (peer.guid != node.guid)
                        continue;
                    // The link is turned round: if device A's port 3 names port 5 of this device
                    // as its peer, this device gets a port 5 whose peer is A's port 3. Several
                    // links to one device give several ports.
                    protocol::PortNode own;
                    own.guid = node.guid;
                    own.linkPort = peer.linkPort;
                    own.portName = peer.portName;
                    own.portType = peer.portType;
                    protocol::PeerNode back;
                    back.guid = other.first;
                    back.linkPort = port.linkPort;
                    back.portName = port.portName;
                    back.portType = port.portType;
                    own.peerNodeList.push_back(std::move(back));
                    node.portNodeList.push_back(std::move(own));
                }
            }
        }
        return node;
    }

    int addControl(Control c)
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Numbered under the same lock that appends, so ids are unique and rise in the order the
        // controls are applied. They are not reused after a removal.
        c.id = nextControlId++;
        controls.push_back(std::move(c));
        return controls.back().id;
    }
};

std::shared_ptr<CSimulator> CSimulator::create()
{
    // The answerer needs a pointer to the finished simulator, which a constructor cannot supply,
    // so it is set here. It is handed over as a weak pointer, since a strong one stored inside the
    // simulator would keep it alive forever.
    std::shared_ptr<CSimulator> sim(new CSimulator());
    sim->setKavroAnswerer(makeKavroAnswerer(sim)); // the simulated KAVRO device
    return sim;
}

CSimulator::CSimulator()
    : d(new Private)
{
}

CSimulator::~CSimulator() = default;

// ---------------------------------------------------------------- devices

std::string CSimulator::addDevice(const DeviceProfile& profile, bool registerDevice)
{
    const std::string guid = profile.device.guid;
    if (guid.empty())
        return std::string();
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        // A profile with a guid already present replaces the earlier one.
        d->devices[guid] = profile;
    }
    // Called after the mutex is released, so a registry reaction that comes back to the simulator
    // does not deadlock.
    if (registerDevice)
        quellon::CDeviceRegistry::instance().addDevice(profile.device);
    return guid;
}

std::string CSimulator::loadProfile(const std::string& path, std::string* error, bool registerDevice)
{
    DeviceProfile profile;
    if (!DeviceProfile::fromFile(path, profile, error))
        return std::string();
    return addDevice(profile, registerDevice);
}

std::string CSimulator::loadProfileText(const std::string& json, std::string* error, bool registerDevice)
{
    DeviceProfile profile;
    if (!DeviceProfile::fromJson(json, profile, error))
        return std::string();
    return addDevice(profile, registerDevice);
}

std::vector<std::string> CSimulator::loadProfileDirectory(const std::string& folder, bool registerDevice)
{
    std::vector<std::string> files;
    // A folder that cannot be opened gives an empty list.
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            // The size test keeps the subtraction from wrapping on short names and leaves out a
            // file named just ".json".
            if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0)
                files.push_back(folder + "/" + name);
        }
        closedir(dir);
    }
    // readdir promises no order. Sorting makes it predictable which file wins when two carry the
    // same guid: the later name.
    std::sort(files.begin(), files.end());
    std::vector<std::string> guids;
    for (const std::string& file : files) {
        // A file that does not load is skipped without a message, and the rest are still read.
        const std::string guid = loadProfile(file, nullptr, registerDevice);
        if (!guid.empty())
            guids.push_back(guid);
    }
    return guids;
}

bool CSimulator::removeDevice(const std::string& guid)
{
    bool had;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        had = d->devices.erase(guid) != 0;
    }
    // A guid the simulator does not hold leaves the registry untouched.
    if (had)
        quellon::CDeviceRegistry::instance().removeDevice(guid);
    return had;
}

void CSimulator::removeAllDevices()
{
    // deviceGuids returns a copy and has let go of the mutex, so removeDevice can lock and erase
    // during the loop.
    for (const std::string& guid : deviceGuids())
        removeDevice(guid);
}

bool CSimulator::hasDevice(const std::string& guid) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->devices.count(guid) != 0;
}

std::vector<std::string> CSimulator::deviceGuids() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    std::vector<std::string> guids;
    for (const auto& entry : d->devices)
        guids.push_back(entry.first);
    return guids;
}

DeviceProfile CSimulator::profile(const std::string& guid) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto it = d->devices.find(guid);
    if (it == d->devices.end()) {
        // An empty guid tells the caller that the device is unknown; addDevice refuses such
        // profiles, so it cannot be mistaken for a stored one.
        DeviceProfile none;
        none.device.guid.clear();
        return none;
    }
    return it->second;
}

bool CSimulator::updateProfile(const std::string& guid, const std::function<void(DeviceProfile&)>& change)
{
    talora::CDevice record;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        auto it = d->devices.find(guid);
        if (it == d->devices.end())
            return false;
        // Runs under the mutex, so requests see the change whole or not at all; `change` must not
        // call back into the simulator.
        change(it->second);
        it->second.device.guid = guid; // the key stays the device's identity
        // Copied under the lock so that the registry can be told after it is released.
        record = it->second.device;
    }
    quellon::CDeviceRegistry::instance().updateDevice(record);
    return true;
}

// ---------------------------------------------------------------- transport

void CSimulator::install()
{
    // shared_from_this needs a simulator owned by a shared_ptr, as create() returns it.
    relvar::setTransport(shared_from_this());
}

void CSimulator::uninstall()
{
    // A transport that someone else has installed since then stays in place.
    if (relvar::getTransport().get() == this)
        relvar::setTransport(nullptr);
}

void CSimulator::setKavroAnswerer(KavroAnswerer answerer)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // Requests already admitted keep the answerer they copied. With an empty one, KAVRO requests
    // without an injected body end in ErrorNotSupported.
    d->kavroAnswerer = std::move(answerer);
}

// ---------------------------------------------------------------- controls

int CSimulator::failRequest(const RequestMatch& match, std::int32_t module, std::int32_t code)
{
    Control c;
    c.kind = Control::Fail;
    c.match = match;
    c.error = Vantel::Error::ErrorCode{module, code};
    return d->addControl(std::move(c));
}

int CSimulator::failRequest(const std::string& guid, const std::string& requestLine, std::int32_t module,
                            std::int32_t code)
{
    // Skip 0 and times -1: the control acts on every matching request until it is removed.
    return failRequest(RequestMatch{guid, requestLine, 0, -1}, module, code);
}

int CSimulator::delayRequest(const RequestMatch& match, std::chrono::milliseconds delay)
{
    Control c;
    c.kind = Control::Delay;
    c.match = match;
    c.delay = delay;
    return d->addControl(std::move(c));
}

int CSimulator::delayRequest(const std::string& guid, const std::string& requestLine, std::chrono::milliseconds delay)
{
    return delayRequest(RequestMatch{guid, requestLine, 0, -1}, delay);
}

// The body stands in for the profile's answer only; the device must still be known and online.
// Topology and port alarm requests take no notice of it.
int CSimulator::answerWith(const RequestMatch& match, const std::string& body)
{
    Control c;
    c.kind = Control::Body;
    c.match = match;
    c.body = body;
    return d->addControl(std::move(c));
}

int CSimulator::answerWith(const std::string& guid, const std::string& requestLine, const std::string& body)
{
    return answerWith(RequestMatch{guid, requestLine, 0, -1}, body);
}

void CSimulator::removeControl(int id)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // An unknown id removes nothing, and the remaining controls keep their order and counts.
    d->controls.erase(
        std::remove_if(d->controls.begin(), d->controls.end(), [id](const Control& c) { return c.id == id; }),
        d->controls.end());
}

void CSimulator::clearControls()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->controls.clear();
}

// ---------------------------------------------------------------- log

std::vector<RequestRecord> CSimulator::requests() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return std::vector<RequestRecord>(d->log.begin(), d->log.end());
}

std::vector<RequestRecord> CSimulator::requests(const std::string& guid) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    std::vector<RequestRecord> out;
    for (const RequestRecord& r : d->log)
        if (r.deviceGuid == guid)
            out.push_back(r);
    return out;
}

void CSimulator::clearRequests()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // Moves past the cleared entries, so a request still running cannot mark a newer entry as
    // answered.
    d->firstSerial += d->log.size();
    d->log.clear();
}

void CSimulator::setRequestLogLimit(std::size_t limit)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->logLimit = limit;
    // A lower limit takes effect at once, dropping the oldest entries; 0 keeps the log empty.
    d->trimLog();
}

std::size_t CSimulator::requestLogLimit() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->logLimit;
}

// ---------------------------------------------------------------- requests

bool CSimulator::vexnaRequest(protocol::VexnaPassThroughRspData& reply, const protocol::VexnaPassThroughReq& request,
                              const std::string& deviceGuid, Vantel::Error::ErrorCode& error)
{
    RequestRecord record;
    record.kind = RequestRecord::VEXNA;
    record.deviceGuid = deviceGuid;
    record.requestLine = request.requestUrl;
    record.body = request.inBuffer;
    record.recvTimeOut = request.recvTimeOut;

    Verdict verdict;
    std::uint64_t index;
    bool online = false;
    if (!d->admit(std::move(record), request.recvTimeOut, verdict, index, error,
                  [&](const DeviceProfile& device) { online = device.device.online; }))
        return false;
    // Tested after admit, so requests to an offline device are logged too, and injected delays and
    // failures come first.
    if (!online) {
        error = Vantel::Error::ErrorCode{relvar::ErrorModule, relvar::ErrorDeviceOffline};
        return false;
    }

    std::string body;
    if (verdict.hasBody) {
        body = verdict.body;
    } else {
        // Requests may change the device (counter clear, region), so the
        // answer is made under the lock on the device itself.
        std::lock_guard<std::mutex> lock(d->mutex);
        // Looked up again, because the device may have been removed between admit and this lock.
        auto it = d->devices.find(deviceGuid);
        if (it == d->devices.end()) {
            error = Vantel::Error::ErrorCode{relvar::ErrorModule, relvar::ErrorDeviceNotFound};
            return false;
        }
        answerVexna(it->second, request.requestUrl, request.inBuffer, body);
    }
    reply.vexnaPassThroughRsp.outBuffer = std::move(body);
    reply.vexnaPassThroughRsp.statusBuffer = "200";
    // Reached only on success; a refused request stays in the log without the answered mark.
    d->markAnswered(index);
    return true;
}

bool CSimulator::kavroRequest(protocol::KavroPassThroughRspData& reply, const protocol::KavroPassThroughReq& request,
                              const std::string& deviceGuid, Vantel::Error::ErrorCode& error)
{
    RequestRecord record;
    record.kind = RequestRecord::KAVRO;
    record.deviceGuid = deviceGuid;
    record.requestLine = kavroLine(request);
    record.body = request.inBuffer;
    record.recvTimeOut = request.recvTimeOut;

    Verdict verdict;
    std::uint64_t index;
    bool online = false;
    // The answerer works on this copy without the mutex, since writing the device's changes back
    // into the simulator needs that mutex.
    DeviceProfile copy;
    KavroAnswerer answerer;
    if (!d->admit(std::move(record), request.recvTimeOut, verdict, index, error, [&](const DeviceProfile& device) {
            online = device.device.online;
            answerer = d->kavroAnswerer;
            // Spares copying the whole profile when a control has already supplied the body.
            if (!verdict.hasBody && answerer)
                copy = device;
        }))
        return false;
    if (!online) {
        error = Vantel::Error::ErrorCode{relvar::ErrorModule, relvar::ErrorDeviceOffline};
        return false;
    }
    std::string body;
    if (verdict.hasBody) {
        body = verdict.body;
    } else if (!answerer || !answerer(copy, request, body)) {
        // The simulated KAVRO device comes with its own answerer.
        error = Vantel::Error::ErrorCode{relvar::ErrorModule, relvar::ErrorNotSupported};
        return false;
    }
    reply.kavroPassThroughRsp.outBuffer = std::move(body);
    d->markAnswered(index);
    return true;
}

bool CSimulator::getOneDeviceNode(const std::string& deviceGuid, protocol::DeviceNode& node,
                                  Vantel::Error::ErrorCode& error)
{
    RequestRecord record;
    // No request line is set, so only controls whose request line is empty can match a topology
    // request.
    record.kind = RequestRecord::Topology;
    record.deviceGuid = deviceGuid;
    Verdict verdict;
    std::uint64_t index;
    protocol::DeviceNode topology;
    // The call brings no time-out of its own, so 15000 ms bounds an injected delay: one of 20000
    // ms fails after 15 seconds. An offline device is not refused here.
    if (!d->admit(std::move(record), 15000, verdict, index, error, [&](const DeviceProfile& device) {
            // impliedTopology reads all the other devices, which is possible here because admit
            // runs this under the mutex.
            topology = device.topology ? *device.topology : d->impliedTopology(device);
        }))
        return false;
    // Assigned only after admit has succeeded, so a refused request leaves the caller's node as it
    // was.
    node = std::move(topology);
    d->markAnswered(index);
    return true;
}

bool CSimulator::getPortAlarms(protocol::SwitchAlarmListData& alarms, const std::string& deviceGuid,
                               Vantel::Error::ErrorCode& error)
{
    RequestRecord record;
    record.kind = RequestRecord::PortAlarms;
    record.deviceGuid = deviceGuid;
    Verdict verdict;
    std::uint64_t index;
    std::optional<protocol::SwitchAlarmListData> list;
    // Follows getOneDeviceNode: the same fixed time-out, no request line to match and no online
    // test.
    if (!d->admit(std::move(record), 15000, verdict, index, error,
                  [&](const DeviceProfile& device) { list = device.portAlarms; }))
        return false;
    // A switch without unconfirmed alarms answers an empty list.
    alarms.switchAlarmList = list ? list->switchAlarmList : std::vector<protocol::SwitchAlarm>();
    d->markAnswered(index);
    return true;
}

} // namespace simulator
