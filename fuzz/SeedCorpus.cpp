// Writes the seed corpora of the fuzz targets from the simulated devices:
// every query of the library is sent to every device profile, and what the
// devices answered (reply bodies, pass-through requests and replies,
// topology nodes, port alarms) becomes one seed file each, named by a hash of
// its content. Every record of the record table adds its default output, the
// catalogue's test texts add theirs (CatalogueReadCases.h), and both reply
// envelopes get each reply body and the envelope cases of their tests. The
// log masker gets each reply body too, bodies in the loose forms it reads,
// and byte strings that steer its body writer (PlantedSecrets.h).
//
//     ostrel-fuzz-seeds PROFILE_DIR CORPUS_DIR
//
// Run it after a profile or a query changes and commit the files it writes.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "CatalogueReadCases.h"
#include "DeviceQueries.h"
#include "DeviceReplyInput.h"
#include "EnvelopeInput.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "RecordTable.h"
#include "RecordTypes.h"
#include "Simulator/Simulator.h"
#include "Vantel/Log.h"

namespace {

// Bodies larger than this make slow seeds; the small profiles cover their shape.
constexpr std::size_t kMaxSeedSize = 64 * 1024;

std::string hashName(const std::string& bytes)
{
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(h));
    return name;
}

class SeedWriter
{
public:
    explicit SeedWriter(std::string folder)
        : m_folder(std::move(folder))
    {
        ::mkdir(m_folder.c_str(), 0755);
    }

    void write(const std::string& bytes)
    {
        if (bytes.size() > kMaxSeedSize || !m_written.insert(bytes).second)
            return;
        std::ofstream(m_folder + "/" + hashName(bytes), std::ios::binary) << bytes;
    }

    std::size_t count() const { return m_written.size(); }

private:
    std::string m_folder;
    std::set<std::string> m_written;
};

template <class R>
std::string recordSeed(const R& record)
{
    cJSON* json = record.CJSONPtr();
    char* printed = cJSON_PrintUnformatted(json);
    std::string text = ostrel_fuzz::recordPosition<R>();
    text += printed ? printed : "";
    cJSON_free(printed);
    cJSON_Delete(json);
    return text;
}

// A reply text in both envelopes, with the record at `position` as the body.
void writeEnvelopes(SeedWriter& envelopes, std::size_t position, const std::string& reply)
{
    for (const bool rapid : {false, true})
        envelopes.write(ostrel_fuzz::EnvelopeInput{rapid, position, reply}.encode());
}

// A text of the record at `position`; for a reply body also that text as
// the "data" of a reply.
void writeRecordSeeds(SeedWriter& records, SeedWriter& envelopes, std::size_t position, const std::string& text)
{
    records.write(ostrel_fuzz::encodeRecordPosition(position) + text);
    if (ostrel_fuzz::recordTable()[position].makeBody())
        writeEnvelopes(envelopes, position, R"({"code":"0-0","msg":"ok","data":)" + text + "}");
}

// The envelope texts of the envelopes' tests, with a device result list as
// the body: keys in other cases, values of other types, a code without its
// hyphen or with a sign, text after the value, a root that is a list.
void writeEnvelopeCases(SeedWriter& envelopes)
{
    const char* const cases[] = {
        R"({"Code":"3-4","MSG":"done","data":{"deviceResultList":[{"guid":"x"}]}} {"x":1})",
        R"({"data":5,"msg":7})",
        R"({"code":5,"msg":"m","data":{"a":1}})",
        R"({"code":"0-0","msg":"x",)",
        R"({"code":"-1-5","msg":"partly done","data":{}})",
        R"({"code":"7-12","msg":"ok","data":{"deviceResultList":[)"
        R"({"alias":"front door","guid":"{G-1}","deviceCategory":3,"code":""},)"
        R"({"alias":"","guid":"","deviceCategory":-1,"code":"7-12"}]}})",
        R"({"code":"99999999999-1","msg":"","data":null})",
        R"({"code":"1-2-3"})",
        R"([{"code":"5-5"}])",
        R"({"code":"2-2"} {})",
        R"({"msg":"[[[[{{{{"})",
        R"({"msg":"nul \u0000 inside","data":{"deviceResultList":[1,"x",null]}})",
    };
    for (const char* text : cases)
        writeEnvelopes(envelopes,
                       ostrel_fuzz::RecordIndex<protocol::DeviceResultListData, ostrel_fuzz::FuzzedRecords>::value,
                       text);
}

// Forwards every request to the simulator and keeps what went and came back.
class RecordingTransport : public relvar::ITransport
{
public:
    explicit RecordingTransport(std::shared_ptr<simulator::CSimulator> sim)
        : m_sim(std::move(sim))
    {
    }

    std::vector<std::string> bodies;
    std::vector<std::string> records;

    bool vexnaRequest(protocol::VexnaPassThroughRspData& reply, const protocol::VexnaPassThroughReq& request,
                      const std::string& guid, Vantel::Error::ErrorCode& error) override
    {
        const bool ok = m_sim->vexnaRequest(reply, request, guid, error);
        std::lock_guard<std::mutex> lock(m_mutex);
        records.push_back(recordSeed(request));
        if (ok) {
            bodies.push_back(reply.vexnaPassThroughRsp.outBuffer);
            records.push_back(recordSeed(reply));
        }
        return ok;
    }

    bool kavroRequest(protocol::KavroPassThroughRspData& reply, const protocol::KavroPassThroughReq& request,
                      const std::string& guid, Vantel::Error::ErrorCode& error) override
    {
        const bool ok = m_sim->kavroRequest(reply, request, guid, error);
        std::lock_guard<std::mutex> lock(m_mutex);
        records.push_back(recordSeed(request));
        if (ok) {
            bodies.push_back(reply.kavroPassThroughRsp.outBuffer);
            records.push_back(recordSeed(reply));
        }
        return ok;
    }

    bool getOneDeviceNode(const std::string& guid, protocol::DeviceNode& node, Vantel::Error::ErrorCode& error) override
    {
        return m_sim->getOneDeviceNode(guid, node, error);
    }

    bool getPortAlarms(protocol::SwitchAlarmListData& alarms, const std::string& guid,
                       Vantel::Error::ErrorCode& error) override
    {
        return m_sim->getPortAlarms(alarms, guid, error);
    }

private:
    std::shared_ptr<simulator::CSimulator> m_sim;
    std::mutex m_mutex;
};

// Bodies in the loose forms the log masker reads, each with a secret; and
// byte strings of several lengths that steer the masker's body writer
// through its forms.
void writeMaskerSeeds(SeedWriter& masker)
{
    const char* const loose[] = {
        R"({"tokens":["a","b"],"password":{"value":"x"},"p\u0061ssword":"y"})",
        "{\"password\"\x01:\"x\",\"wpaKey\" \"y\",psk: z,'pin':'1'}",
        R"({"outBuffer":"{\"sessionId\":\"s\",\"cookie\":[1,2]}"})",
        "<?xml version=\"1.0\"?><Wireless><ssid>a</ssid><wpaKey>k</wpaKey><WPA key='x'/></Wireless>",
        "<r><password><![CDATA[a</password>b]]></password><data>{&quot;psk&quot;:&quot;x&quot;}</data></r>",
        "error <password>x</password> end",
    };
    for (const char* text : loose)
        masker.write(text);
    std::mt19937 random(20260311);
    for (std::size_t length : {8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096}) {
        for (int n = 0; n < 4; ++n) {
            std::string bytes(length, '\0');
            for (char& byte : bytes)
                byte = static_cast<char>(random() & 0xFF);
            masker.write(bytes);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: ostrel-fuzz-seeds PROFILE_DIR CORPUS_DIR\n";
        return 2;
    }
    Vantel::details::CLog::instance().setForwardToLog4cxx(false);
    const std::string corpus = argv[2];
    ::mkdir(corpus.c_str(), 0755);
    SeedWriter replies(corpus + "/device_replies");
    SeedWriter records(corpus + "/protocol_records");
    SeedWriter envelopes(corpus + "/reply_envelopes");
    SeedWriter masker(corpus + "/log_masker");

    auto sim = simulator::CSimulator::create();
    const std::vector<std::string> guids = sim->loadProfileDirectory(argv[1]);
    auto recorder = std::make_shared<RecordingTransport>(sim);
    relvar::setTransport(recorder);

    for (const std::string& guid : guids) {
        const bool kavro = sim->profile(guid).device.accessProtocol == talora::AccessProtocolKAVRO;
        const auto& queries = ostrel_fuzz::deviceQueries();
        for (std::size_t q = 0; q < queries.size(); ++q) {
            recorder->bodies.clear();
            recorder->records.clear();
            queries[q].run(guid);
            // The first two answers of a query: a search's first page and the
            // page after it show the paging.
            for (std::size_t i = 0; i < recorder->bodies.size() && i < 2; ++i) {
                replies.write(ostrel_fuzz::DeviceReplyInput{kavro, q, recorder->bodies[i]}.encode());
                masker.write(recorder->bodies[i]);
            }
            for (const std::string& seed : recorder->records)
                records.write(seed);
        }
        protocol::DeviceNode node;
        Vantel::Error::ErrorCode error;
        if (sim->getOneDeviceNode(guid, node, error))
            records.write(recordSeed(node));
        protocol::SwitchAlarmListData alarms;
        if (sim->getPortAlarms(alarms, guid, error))
            records.write(recordSeed(alarms));
    }
    records.write(recordSeed(protocol::SwitchCapabilities{}));
    relvar::setTransport(nullptr);

    const auto& table = ostrel_fuzz::recordTable();
    for (std::size_t position = 0; position < table.size(); ++position)
        writeRecordSeeds(records, envelopes, position, ostrel_fuzz::writtenText(*table[position].make()));
    ostrel_fuzz::catalogueReadCases([&](auto tag, const char* text) {
        using R = typename decltype(tag)::type;
        writeRecordSeeds(records, envelopes, ostrel_fuzz::RecordIndex<R, ostrel_fuzz::FuzzedRecords>::value, text);
    });
    writeEnvelopeCases(envelopes);
    writeMaskerSeeds(masker);
    std::cout << guids.size() << " devices: " << replies.count() << " reply seeds, " << records.count()
              << " record seeds, " << envelopes.count() << " envelope seeds, " << masker.count() << " masker seeds in "
              << corpus << "\n";
    return 0;
}
