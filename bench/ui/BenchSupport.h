#pragma once

// What the ui benchmarks share: a simulator that belongs to one benchmark,
// and the cost of one table row.

#include <benchmark/benchmark.h>

#include <memory>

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

} // namespace bench_ui
