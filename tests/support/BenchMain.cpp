/*
 * Runs the queued steps and then the selected benchmarks under one QApplication, and turns a
 * benchmark error into exit code 1. Watch stands between the library and its default reporter and
 * remembers a failed run, which main reads once the runs are over.
 */
#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace ostrel_bench {

namespace {

std::vector<void (*)()>& steps()
{
    // Built on the first call, because atStart may run from another file's namespace-scope
    // constants before this file's own statics exist.
    static std::vector<void (*)()> added;
    return added;
}

// Shows what the default reporter shows and notes whether a run stopped with
// an error.
class Watch : public benchmark::BenchmarkReporter
{
public:
    explicit Watch(benchmark::BenchmarkReporter* shown)
        : m_shown(shown)
    {
    }
    bool ReportContext(const Context& context) override { return m_shown->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            failed = failed || run.error_occurred;
        m_shown->ReportRuns(runs);
    }
    void Finalize() override { m_shown->Finalize(); }

    bool failed = false;

private:
    // Owns the reporter passed to the constructor and deletes it with the Watch.
    std::unique_ptr<benchmark::BenchmarkReporter> m_shown;
};

} // namespace

bool atStart(void (*step)())
{
    steps().push_back(step);
    return true;
}

} // namespace ostrel_bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (void (*step)() : ostrel_bench::steps())
        step();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ostrel_bench::Watch watch(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&watch);
    benchmark::Shutdown();
    return watch.failed ? 1 : 0;
}
