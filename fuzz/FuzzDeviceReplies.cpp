// Device reply bodies -> query layer -> host records. The first input byte
// picks the protocol (high bit: KAVRO, else VEXNA) and the query (the low
// seven bits, modulo the number of queries); the rest is the body that the
// device answers every request of that query with. A search that keeps
// asking is answered a few times and then times out, so every input ends.
// Whatever the body, the query must return without a crash, a hang or a
// sanitizer report.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "DeviceQueries.h"
#include "DeviceReplyInput.h"
#include "FuzzTarget.h"
#include "Quellon/DeviceRegistry.h"
#include "Relvar/Transport.h"
#include "Talora/Device.h"
#include "Vantel/Log.h"

namespace {

// How many requests of one input the device answers before it stops.
constexpr int kAnswersPerInput = 3;

class FuzzedDevice : public relvar::ITransport
{
public:
    void reset(std::string body)
    {
        m_body = std::move(body);
        m_answersLeft = kAnswersPerInput;
    }

    bool vexnaRequest(protocol::VexnaPassThroughRspData& reply, const protocol::VexnaPassThroughReq&,
                      const std::string&, Vantel::Error::ErrorCode& error) override
    {
        if (!take(error))
            return false;
        reply.vexnaPassThroughRsp.outBuffer = m_body;
        return true;
    }

    bool kavroRequest(protocol::KavroPassThroughRspData& reply, const protocol::KavroPassThroughReq&,
                      const std::string&, Vantel::Error::ErrorCode& error) override
    {
        if (!take(error))
            return false;
        reply.kavroPassThroughRsp.outBuffer = m_body;
        return true;
    }

    bool getOneDeviceNode(const std::string&, protocol::DeviceNode&, Vantel::Error::ErrorCode& error) override
    {
        error = {relvar::ErrorModule, relvar::ErrorTopologyMissing};
        return false;
    }

    bool getPortAlarms(protocol::SwitchAlarmListData&, const std::string&, Vantel::Error::ErrorCode& error) override
    {
        error = {relvar::ErrorModule, relvar::ErrorNotSupported};
        return false;
    }

private:
    bool take(Vantel::Error::ErrorCode& error)
    {
        if (m_answersLeft.fetch_sub(1) <= 0) {
            error = {relvar::ErrorModule, relvar::ErrorTimeout};
            return false;
        }
        return true;
    }

    std::string m_body;
    std::atomic<int> m_answersLeft{0};
};

FuzzedDevice& device()
{
    static const std::shared_ptr<FuzzedDevice> instance = [] {
        Vantel::details::CLog::instance().setForwardToLog4cxx(false);
        auto made = std::make_shared<FuzzedDevice>();
        quellon::CDeviceRegistry::instance().addDevice(talora::CDevice(
            ostrel_fuzz::kVexnaGuid, talora::AccessProtocolVEXNA, talora::Device::Switch, "fuzz", "fuzzed VEXNA"));
        quellon::CDeviceRegistry::instance().addDevice(talora::CDevice(
            ostrel_fuzz::kKavroGuid, talora::AccessProtocolKAVRO, talora::Device::Switch, "fuzz", "fuzzed KAVRO"));
        return made;
    }();
    return *instance;
}

int fuzzDeviceReplies(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    FuzzedDevice& fuzzed = device();
    const ostrel_fuzz::DeviceReplyInput input = ostrel_fuzz::DeviceReplyInput::decode(data, size);
    fuzzed.reset(input.body);
    // Installed per input: a test that replays the corpus may have installed
    // another transport in between.
    relvar::setTransport(std::shared_ptr<relvar::ITransport>(std::shared_ptr<relvar::ITransport>{}, &fuzzed));
    ostrel_fuzz::deviceQueries()[input.query].run(input.kavro ? ostrel_fuzz::kKavroGuid : ostrel_fuzz::kVexnaGuid);
    relvar::setTransport(nullptr);
    return 0;
}

} // namespace

OSTREL_FUZZ_TARGET(device_replies, fuzzDeviceReplies)
