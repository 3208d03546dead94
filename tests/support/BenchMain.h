#pragma once

// The one main of the benchmark programs (BenchMain.cpp, which every
// benchmark links, as every suite links QtTestMain.cpp): a QApplication on the
// offscreen platform unless QT_QPA_PLATFORM says otherwise, the steps that
// the program's own files add with atStart, then the benchmarks that the
// command line selects, reported as --benchmark_format asks. An argument
// that neither Qt nor the benchmark library knows ends the program with 1
// before any benchmark runs. The program returns 1 when a benchmark stopped
// with an error (SkipWithError: one that read or filled nothing), so that
// such a run, and with it the brief run CTest makes of each program, fails.

namespace ostrel_bench {

// Adds a step that the main takes once the application exists, before the
// first benchmark. Returns true, so that a file adds its step with a
// constant at namespace scope:
//     const bool kEnglish = ostrel_bench::atStart([] { ... });
bool atStart(void (*step)());

} // namespace ostrel_bench
