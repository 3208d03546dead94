// The largest reply of the device catalogue, a list of 10,000 device
// records, next to cJSON itself:
//   (a) cJSON's parse of the text,
//   (b) the record's Parse from that tree,
//   (c) the record's CJSONPtr plus cJSON's unformatted print,
//   (d) cJSON's unformatted print of the tree that (a) made.
// The same for a list of 10,000 device results (small elements), and for
// the zones of a partition, 10,000 zone elements (each with a number kept as
// its text), and for the recordings found on a Sarvo device, 10,000 file
// records (nine keys each, the name under a key with blanks).

#include <benchmark/benchmark.h>

#include <string>

#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"
#include "RecordBench.h"

namespace {

using namespace ostrel_bench;

constexpr int kElements = 10000;

protocol::DeviceResponseListData makeDevices()
{
    protocol::DeviceResponseListData list;
    list.deviceResponseList.reserve(kElements);
    for (int i = 0; i < kElements; ++i) {
        protocol::DeviceResponse d;
        d.guid = "{6F1C2B9E-52A0-4C1D-9E0F-" + std::to_string(100000000000 + i) + "}";
        d.alias = "Camera " + std::to_string(i);
        d.deviceCategory = 1;
        d.deviceType = 30 + i % 7;
        d.address =
            "10." + std::to_string(i / 65536) + "." + std::to_string(i / 256 % 256) + "." + std::to_string(i % 256);
        d.port = 8000;
        d.username = "admin";
        d.serialNo = "SN" + std::to_string(900000 + i);
        d.isOnline = i % 5 != 0;
        d.loginIp = d.address;
        d.loginPort = 8000;
        d.httpPort = 80;
        d.softwareVersion = "V5.7.3 build 240110";
        d.support = 0x7fff;
        d.loginTime = "2026-12-27 10:00:00";
        d.failTimes = 0;
        d.deviceUpgrade.version = "V5.7.3";
        for (int c = 0; c < 2; ++c) {
            protocol::Channel ch;
            ch.guid = d.guid + "-ch" + std::to_string(c);
            ch.name = "Channel " + std::to_string(c + 1);
            ch.no = c + 1;
            ch.enable = true;
            ch.online = d.isOnline;
            d.channelList.push_back(ch);
        }
        protocol::AlarmInput in;
        in.guid = d.guid + "-in0";
        in.name = "Input 1";
        in.no = 1;
        d.alarmInputList.push_back(in);
        list.deviceResponseList.push_back(std::move(d));
    }
    return list;
}

protocol::DeviceResultListData makeResults()
{
    protocol::DeviceResultListData list;
    list.deviceResultList.reserve(kElements);
    for (int i = 0; i < kElements; ++i) {
        protocol::DeviceResult r;
        r.alias = "Camera " + std::to_string(i);
        r.guid = "{6F1C2B9E-52A0-4C1D-9E0F-" + std::to_string(100000000000 + i) + "}";
        r.deviceCategory = 1;
        r.code = i % 10 ? "0-0" : "3-17";
        list.deviceResultList.push_back(std::move(r));
    }
    return list;
}

protocol::PartitionZoneInfoData makeZones()
{
    protocol::PartitionZoneInfoData data;
    auto& zones = data.partitionZoneInfo.zoneList;
    zones.reserve(kElements);
    for (int i = 0; i < kElements; ++i) {
        protocol::Zone z;
        z.guid = "{9A3E51C0-7B2D-4E8F-A1C6-" + std::to_string(200000000000 + i) + "}";
        z.name = "Zone " + std::to_string(i + 1);
        z.no = i + 1;
        z.online = i % 9 != 0;
        z.partitionNo = i / 64 + 1;
        z.detectorType = std::to_string(i % 12);
        zones.push_back(std::move(z));
    }
    return data;
}

protocol::SarvoRecFindResult makeRecordings()
{
    protocol::SarvoRecFindResult found;
    auto& files = found.RecFileInfoList;
    files.reserve(kElements);
    for (int i = 0; i < kElements; ++i) {
        protocol::RecFileInfo f;
        const int minute = i % 1440;
        const std::string hhmm =
            std::to_string(100 + minute / 60).substr(1) + ":" + std::to_string(100 + minute % 60).substr(1);
        f.FileName = "ch01_2026122" + std::to_string(i / 1440) + "_" + std::to_string(1000000 + i) + ".mp4";
        f.StartTime = "2026-12-2" + std::to_string(i / 1440) + " " + hhmm + ":00";
        f.stopTime = "2026-12-2" + std::to_string(i / 1440) + " " + hhmm + ":59";
        f.FileSize = 12000000 + i * 37;
        f.FileMainType = 1;
        f.FileSubType = i % 4;
        f.FileIndex = i;
        f.TimeDiffH = 8;
        f.TimeDiffM = 0;
        files.push_back(std::move(f));
    }
    return found;
}

} // namespace

#define OSTREL_CATALOGUE_BENCH(R, make) \
    BENCHMARK_TEMPLATE(BM_CJsonParse, R, make)->Name(#R "/a_cJSON_Parse")->Unit(benchmark::kMillisecond); \
    BENCHMARK_TEMPLATE(BM_RecordParse, R, make)->Name(#R "/b_Record_Parse")->Unit(benchmark::kMillisecond); \
    BENCHMARK_TEMPLATE(BM_RecordWriteAndPrint, R, make) \
        ->Name(#R "/c_CJSONPtr_and_print") \
        ->Unit(benchmark::kMillisecond); \
    BENCHMARK_TEMPLATE(BM_CJsonPrint, R, make)->Name(#R "/d_cJSON_Print")->Unit(benchmark::kMillisecond);

OSTREL_CATALOGUE_BENCH(protocol::DeviceResponseListData, makeDevices)
OSTREL_CATALOGUE_BENCH(protocol::DeviceResultListData, makeResults)
OSTREL_CATALOGUE_BENCH(protocol::PartitionZoneInfoData, makeZones)
OSTREL_CATALOGUE_BENCH(protocol::SarvoRecFindResult, makeRecordings)
