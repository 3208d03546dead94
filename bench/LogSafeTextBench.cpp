// What the log form of a reply body costs (LogSafeText.h), for a 1 MB body:
// a JSON list of Wi-Fi configurations with keys, the same as XML, JSON
// carried in the strings of a JSON body (as pass-through replies carry it),
// and a whole body carried in one string: the JSON list in the string of a
// pass-through reply, and in the text of an XML element.
//   log_line: the piece an Info line logs, from the start; masking stops
//             once the cut is reached, so this is what every logged reply
//             costs whatever its size;
//   whole:    the piece from the last bytes on, which masks the whole body
//             first (a parse error near the end is logged so).

#include <benchmark/benchmark.h>

#include <string>

#include "Protocol/JSONStruct/LogSafeText.h"

namespace {

constexpr std::size_t kBodySize = 1 << 20;

std::string jsonBody()
{
    std::string body = "{\"WirelessConfigList\":[";
    for (int i = 0; body.size() < kBodySize; ++i) {
        const std::string n = std::to_string(i);
        body += (i ? "," : "");
        body += "{\"networkCardID\":1,\"id\":" + n + ",\"SSID\":\"net-" + n +
                "\",\"securityMode\":\"WPA2-personal\",\"key\":\"k-" + n + "\",\"password\":{\"value\":\"p-" + n +
                "\"},\"channelWidth\":\"80\",\"enabled\":true}";
    }
    return body + "]}";
}

std::string xmlBody()
{
    std::string body = "<?xml version=\"1.0\"?><WirelessList>";
    for (int i = 0; body.size() < kBodySize; ++i) {
        const std::string n = std::to_string(i);
        body += "<Wireless><id>" + n + "</id><ssid>net-" + n +
                "</ssid><securityMode>WPA2-personal</securityMode><WPA><sharedKey>k-" + n +
                "</sharedKey></WPA><wpaKey>k-" + n + "</wpaKey><channelWidth>80</channelWidth></Wireless>";
    }
    return body + "</WirelessList>";
}

std::string carriedBody()
{
    std::string body = "{\"list\":[";
    for (int i = 0; body.size() < kBodySize; ++i) {
        const std::string n = std::to_string(i);
        body += (i ? "," : "");
        body +=
            "{\"outBuffer\":\"{\\\"id\\\":" + n + ",\\\"sessionId\\\":\\\"s-" + n + "\\\",\\\"name\\\":\\\"n\\\"}\"}";
    }
    return body + "]}";
}

std::string jsonEscaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string xmlEscaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (const char c : text) {
        if (c == '"')
            out += "&quot;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

std::string carriedInAString()
{
    return "{\"vexnaPassThroughRsp\":{\"outBuffer\":\"" + jsonEscaped(jsonBody()) + "\"}}";
}

std::string carriedInAText()
{
    return "<Reply><outBuffer>" + xmlEscaped(jsonBody()) + "</outBuffer></Reply>";
}

template <std::string (*make)()>
void BM_LogLine(benchmark::State& state)
{
    static const std::string body = make();
    for (auto _ : state)
        benchmark::DoNotOptimize(protocol::logSafeText(body));
}

template <std::string (*make)()>
void BM_Whole(benchmark::State& state)
{
    static const std::string body = make();
    for (auto _ : state)
        benchmark::DoNotOptimize(protocol::logSafeText(body, body.size() - 16));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}

} // namespace

BENCHMARK_TEMPLATE(BM_LogLine, jsonBody)->Name("LogSafeText/json_1MB/log_line");
BENCHMARK_TEMPLATE(BM_Whole, jsonBody)->Name("LogSafeText/json_1MB/whole");
BENCHMARK_TEMPLATE(BM_LogLine, xmlBody)->Name("LogSafeText/xml_1MB/log_line");
BENCHMARK_TEMPLATE(BM_Whole, xmlBody)->Name("LogSafeText/xml_1MB/whole");
BENCHMARK_TEMPLATE(BM_LogLine, carriedBody)->Name("LogSafeText/carried_json_1MB/log_line");
BENCHMARK_TEMPLATE(BM_Whole, carriedBody)->Name("LogSafeText/carried_json_1MB/whole");
BENCHMARK_TEMPLATE(BM_LogLine, carriedInAString)->Name("LogSafeText/json_1MB_in_one_string/log_line");
BENCHMARK_TEMPLATE(BM_Whole, carriedInAString)->Name("LogSafeText/json_1MB_in_one_string/whole");
BENCHMARK_TEMPLATE(BM_LogLine, carriedInAText)->Name("LogSafeText/json_1MB_in_one_xml_text/log_line");
BENCHMARK_TEMPLATE(BM_Whole, carriedInAText)->Name("LogSafeText/json_1MB_in_one_xml_text/whole");
