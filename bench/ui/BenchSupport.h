#pragma once

// What the ui benchmarks share: a simulator that belongs to one benchmark,
// and the cost of one table row.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Simulator/Simulator.h"
#include "Vantel/Log.h"

namespace bench_ui {

// A simulator of one run of one benchmark: it holds only the devices that
// benchmark loads and is the installed transport from construction to
// destruction. Benchmarks run in any order (random interleaving runs each in
// several slices between the others), so none may rely on a transport or a
// device that another one installed, loaded or removed.
class OwnSimulator
{
public:
    OwnSimulator()
        : m_sim(simulator::CSimulator::create())
    {
        Vantel::details::CLog::instance().setForwardToLog4cxx(false);
        m_sim->install();
    }
    ~OwnSimulator()
    {
        m_sim->uninstall();
        m_sim->removeAllDevices();
    }
    OwnSimulator(const OwnSimulator&) = delete;
    OwnSimulator& operator=(const OwnSimulator&) = delete;

    simulator::CSimulator* operator->() const { return m_sim.get(); }
    simulator::CSimulator& operator*() const { return *m_sim; }

private:
    std::shared_ptr<simulator::CSimulator> m_sim;
};

// The CPU time of one row of `rows` filled per iteration, in seconds (shown
// with a prefix: "1.2u" is 1.2 us a row).
inline benchmark::Counter perRow(double rows)
{
    return benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Runs the benchmarks that the command line selects, reported as
// --benchmark_format asks. Returns 1 when one of them stopped with an error
// (SkipWithError: a benchmark that filled nothing), so that such a run, and
// with it the brief run CTest makes of each program, fails.
inline int runBenchmarks()
{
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
        std::unique_ptr<benchmark::BenchmarkReporter> m_shown;
    };
    Watch watch(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&watch);
    benchmark::Shutdown();
    return watch.failed ? 1 : 0;
}

} // namespace bench_ui
