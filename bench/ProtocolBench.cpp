// What the message framework costs next to cJSON itself: for a topology node
// of 52 ports and for a list of 2,000 port alarms,
//   (a) cJSON's parse of the text,
//   (b) the record's Parse from that tree,
//   (c) the record's CJSONPtr plus cJSON's unformatted print,
//   (d) cJSON's unformatted print of the tree that (a) made.
// For the topology node also
//   (e) a reader written by hand on plain cJSON calls, filling the same
//       records from the same tree: what the engine's Parse is measured by;
//   (f) cJSON's copy of the tree that (a) made, printed and freed: the least
//       that handing out a new cJSON tree and printing it costs, which is
//       what (c) is measured by.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"
#include "RecordBench.h"

namespace {

using namespace ostrel_bench;

protocol::DeviceNode makeNode()
{
    protocol::DeviceNode node;
    node.guid = "{6F1C2B9E-52A0-4C1D-9E0F-0A1B2C3D4E5F}";
    node.name = "Core switch 52";
    node.ip = "10.20.30.40";
    node.deviceCategory = 120;
    node.online = true;
    for (int p = 1; p <= 52; ++p) {
        protocol::PortNode port;
        port.guid = node.guid;
        port.linkPort = p;
        port.portName = "GE1/0/" + std::to_string(p);
        port.portType = p > 48 ? 2 : 1;
        port.lineGuid = "{LINE-" + std::to_string(p) + "}";
        for (int k = 0; k < 2; ++k) {
            protocol::PeerNode peer;
            peer.guid = "{PEER-" + std::to_string(p) + "-" + std::to_string(k) + "}";
            peer.linkPort = k + 1;
            peer.portName = "eth" + std::to_string(k);
            peer.portType = 1;
            port.peerNodeList.push_back(peer);
        }
        node.portNodeList.push_back(port);
    }
    for (int l = 0; l < 10; ++l) {
        protocol::Line line;
        line.lineGuid = "{LINE-" + std::to_string(l) + "}";
        line.enable = 1;
        line.online = 1;
        line.uploadSpeed = 1000;
        line.downSpeed = 1000;
        for (int e = 0; e < 2; ++e) {
            protocol::PortDevice end;
            end.guid = "{END-" + std::to_string(l) + "-" + std::to_string(e) + "}";
            end.ip = "10.0.0." + std::to_string(l * 2 + e);
            end.linkPort = l + 1;
            end.portName = "GE" + std::to_string(l + 1);
            end.portBandWidth = "1000M";
            end.portMode = "full";
            line.portDeviceList.push_back(end);
        }
        node.lineList.push_back(line);
    }
    return node;
}

protocol::SwitchAlarmListData makeAlarms()
{
    protocol::SwitchAlarmListData list;
    for (int i = 0; i < 2000; ++i) {
        protocol::SwitchAlarm alarm;
        alarm.port = i + 1;
        alarm.isAlarm = (i % 3) == 0;
        list.switchAlarmList.push_back(alarm);
    }
    return list;
}

// The reader one would write without an engine: a look-up per key, the
// value taken when it has the right type.
namespace by_hand {

void text(std::string& v, const cJSON* object, const char* key)
{
    const cJSON* item = cJSON_GetObjectItem(object, key);
    if (item)
        v = cJSON_IsString(item) && item->valuestring ? item->valuestring : "";
}

void number(int& v, const cJSON* object, const char* key)
{
    const cJSON* item = cJSON_GetObjectItem(object, key);
    if (item)
        v = cJSON_IsNumber(item) ? item->valueint : 0;
}

void flag(bool& v, const cJSON* object, const char* key)
{
    const cJSON* item = cJSON_GetObjectItem(object, key);
    if (item)
        v = cJSON_IsTrue(item) || (cJSON_IsNumber(item) && item->valueint == 1);
}

template <class E, class Read>
void list(std::vector<E>& v, const cJSON* object, const char* key, Read read)
{
    const cJSON* array = cJSON_GetObjectItem(object, key);
    v.clear();
    if (!cJSON_IsArray(array))
        return;
    v.reserve(static_cast<size_t>(cJSON_GetArraySize(array)));
    const cJSON* child = nullptr;
    cJSON_ArrayForEach(child, array)
    {
        v.emplace_back();
        read(v.back(), child);
    }
}

void peer(protocol::PeerNode& p, const cJSON* o)
{
    text(p.guid, o, "guid");
    number(p.linkPort, o, "linkPort");
    text(p.portName, o, "portName");
    number(p.portType, o, "portType");
}

void port(protocol::PortNode& p, const cJSON* o)
{
    text(p.guid, o, "guid");
    number(p.linkPort, o, "linkPort");
    text(p.portName, o, "portName");
    number(p.portType, o, "portType");
    number(p.nodePosType, o, "nodePosType");
    text(p.lineGuid, o, "lineGuid");
    list(p.peerNodeList, o, "peerNodeList", peer);
}

void end(protocol::PortDevice& e, const cJSON* o)
{
    number(e.portDeviceType, o, "portDeviceType");
    text(e.guid, o, "guid");
    text(e.ip, o, "ip");
    number(e.linkPort, o, "linkPort");
    text(e.portName, o, "portName");
    number(e.portType, o, "portType");
    text(e.portBandWidth, o, "portBandWidth");
    text(e.portMode, o, "portMode");
}

void line(protocol::Line& l, const cJSON* o)
{
    text(l.lineGuid, o, "lineGuid");
    number(l.enable, o, "enable");
    number(l.online, o, "online");
    number(l.lineType, o, "lineType");
    number(l.uploadSpeed, o, "uploadSpeed");
    number(l.downSpeed, o, "downSpeed");
    number(l.sendUseRatio, o, "sendUseRatio");
    number(l.recvUseRatio, o, "recvUseRatio");
    list(l.portDeviceList, o, "portDeviceList", end);
}

void node(protocol::DeviceNode& n, const cJSON* o)
{
    text(n.guid, o, "guid");
    text(n.name, o, "name");
    text(n.ip, o, "ip");
    number(n.deviceCategory, o, "deviceCategory");
    number(n.sdkDeviceType, o, "sdkDeviceType");
    number(n.deviceClassType, o, "deviceClassType");
    number(n.bridgeWorkType, o, "bridgeWorkType");
    number(n.dataSource, o, "dataSource");
    flag(n.online, o, "online");
    number(n.wifiStrength, o, "wifiStrength");
    text(n.serialNo, o, "serialNo");
    text(n.longSerialNo, o, "longSerialNo");
    flag(n.isRoot, o, "isRoot");
    list(n.portNodeList, o, "portNodeList", port);
    list(n.lineList, o, "lineList", line);
    number(n.clientCount2_4, o, "clientCount2_4");
    number(n.clientCount5, o, "clientCount5");
    number(n.aPclientCount, o, "aPclientCount");
    flag(n.isSupportSafe, o, "isSupportSafe");
    flag(n.isSafe, o, "isSafe");
    number(n.safeMode, o, "safeMode");
}

} // namespace by_hand

void BM_DeviceNodeByHand(benchmark::State& state)
{
    const auto& f = fixture<protocol::DeviceNode, makeNode>();
    for (auto _ : state) {
        protocol::DeviceNode record;
        by_hand::node(record, f.tree);
        if (record.portNodeList.size() != 52)
            state.SkipWithError("node not read");
        benchmark::DoNotOptimize(record);
    }
}

template <class R, R (*make)()>
void BM_CJsonCopyAndPrint(benchmark::State& state)
{
    const auto& f = fixture<R, make>();
    for (auto _ : state) {
        cJSON* json = cJSON_Duplicate(f.tree, 1);
        char* printed = cJSON_PrintUnformatted(json);
        benchmark::DoNotOptimize(printed);
        cJSON_free(printed);
        cJSON_Delete(json);
    }
}

} // namespace

#define OSTREL_PROTOCOL_BENCH(R, make) \
    BENCHMARK_TEMPLATE(BM_CJsonParse, R, make)->Name(#R "/a_cJSON_Parse"); \
    BENCHMARK_TEMPLATE(BM_RecordParse, R, make)->Name(#R "/b_Record_Parse"); \
    BENCHMARK_TEMPLATE(BM_RecordWriteAndPrint, R, make)->Name(#R "/c_CJSONPtr_and_print"); \
    BENCHMARK_TEMPLATE(BM_CJsonPrint, R, make)->Name(#R "/d_cJSON_Print"); \
    BENCHMARK_TEMPLATE(BM_CJsonCopyAndPrint, R, make)->Name(#R "/f_cJSON_copy_and_print");

OSTREL_PROTOCOL_BENCH(protocol::DeviceNode, makeNode)
OSTREL_PROTOCOL_BENCH(protocol::SwitchAlarmListData, makeAlarms)
BENCHMARK(BM_DeviceNodeByHand)->Name("protocol::DeviceNode/e_by_hand_Parse");
