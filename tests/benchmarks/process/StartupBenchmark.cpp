// From start to the first painted window: Pelmora's window (its own main(),
// ended at the first paint) against a bare window with a line edit and
// three buttons, run in turn, on the platform QT_QPA_PLATFORM names (the
// offscreen one when none is named). "ratio" is Pelmora's time over the
// bare window's, "cpu_ratio" the same for processor time. To count
// instructions instead, run each program under valgrind --tool=callgrind.

#include "tests/benchmarks/process/ChildProcess.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pelmora;

void StartUpToFirstPaint(benchmark::State& state)
{
    double pelmoraWall = 0, bareWall = 0, pelmoraCpu = 0, bareCpu = 0;
    long pelmoraPeak = 0, barePeak = 0;
    for (auto _ : state) {
        const bench::ChildRun pelmora = bench::RunChild({PELMORA_FIRST_PAINT_PROGRAM});
        const bench::ChildRun bare = bench::RunChild({PELMORA_BARE_WINDOW_PROGRAM});
        state.SetIterationTime(pelmora.wallSeconds);
        pelmoraWall += pelmora.wallSeconds, bareWall += bare.wallSeconds;
        pelmoraCpu += pelmora.cpuSeconds, bareCpu += bare.cpuSeconds;
        pelmoraPeak = std::max(pelmoraPeak, pelmora.peakKiB), barePeak = std::max(barePeak, bare.peakKiB);
    }
    const double runs = double(state.iterations());
    state.counters["bare_ms"] = bareWall / runs * 1000;
    state.counters["ratio"] = pelmoraWall / bareWall;
    state.counters["cpu_ratio"] = pelmoraCpu / bareCpu;
    state.counters["peak_MiB"] = double(pelmoraPeak) / 1024;
    state.counters["bare_peak_MiB"] = double(barePeak) / 1024;
}

BENCHMARK(StartUpToFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace
