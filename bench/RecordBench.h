#pragma once

// What the record benchmarks share: a record made once per type, its text
// and cJSON's tree of that text, and the four measures every record gets:
// cJSON's parse of the text, the record's Parse from the tree, the record's
// CJSONPtr plus cJSON's unformatted print, and cJSON's print of the tree.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>

#include <cjson/cJSON.h>

namespace ostrel_bench {

template <class R>
std::string textOf(const R& record)
{
    cJSON* json = record.CJSONPtr();
    char* printed = cJSON_PrintUnformatted(json);
    std::string text = printed;
    cJSON_free(printed);
    cJSON_Delete(json);
    return text;
}

template <class R>
struct Fixture
{
    R record;
    std::string text;
    cJSON* tree;
    explicit Fixture(R r)
        : record(std::move(r))
        , text(textOf(record))
        , tree(cJSON_Parse(text.c_str()))
    {
    }
    ~Fixture() { cJSON_Delete(tree); }
};

template <class R, R (*make)()>
const Fixture<R>& fixture()
{
    static const Fixture<R> f(make());
    return f;
}

template <class R, R (*make)()>
void BM_CJsonParse(benchmark::State& state)
{
    const auto& f = fixture<R, make>();
    for (auto _ : state) {
        cJSON* tree = cJSON_Parse(f.text.c_str());
        benchmark::DoNotOptimize(tree);
        cJSON_Delete(tree);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}

template <class R, R (*make)()>
void BM_RecordParse(benchmark::State& state)
{
    const auto& f = fixture<R, make>();
    for (auto _ : state) {
        R record;
        record.Parse(f.tree);
        benchmark::DoNotOptimize(record);
    }
}

template <class R, R (*make)()>
void BM_RecordWriteAndPrint(benchmark::State& state)
{
    const auto& f = fixture<R, make>();
    for (auto _ : state) {
        cJSON* json = f.record.CJSONPtr();
        char* printed = cJSON_PrintUnformatted(json);
        benchmark::DoNotOptimize(printed);
        cJSON_free(printed);
        cJSON_Delete(json);
    }
}

template <class R, R (*make)()>
void BM_CJsonPrint(benchmark::State& state)
{
    const auto& f = fixture<R, make>();
    for (auto _ : state) {
        char* printed = cJSON_PrintUnformatted(f.tree);
        benchmark::DoNotOptimize(printed);
        cJSON_free(printed);
    }
}

} // namespace ostrel_bench
