// The check program on returns of 1,000 to 100,000 TDS rows (the sample's
// first TDS item repeated), writing the data files and the PDFs without
// pictures: the peak resident size of the whole run and that size per row
// ("KiB_per_row", the peak over the rows), which should stay about the
// same as the rows grow.

#include "tests/benchmarks/TdsRows.h"
#include "tests/benchmarks/process/ChildProcess.h"
#include "tests/support/TestSupport.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pelmora;

void CheckRunWithRows(benchmark::State& state, const char* sample)
{
    const long rows = state.range(0);
    test::TempFolder folder;
    const std::string path = folder.Write("return.xml", bench::WithTdsRows(sample, rows));
    const std::string output = (folder.Path() / "out").string();
    long peakKiB = 0;
    for (auto _ : state) {
        const bench::ChildRun run = bench::RunChild({PELMORA_CHECK_PROGRAM, "--no-png", path, output});
        state.SetIterationTime(run.wallSeconds);
        peakKiB = std::max(peakKiB, run.peakKiB);
    }
    state.counters["peak_MiB"] = double(peakKiB) / 1024;
    state.counters["KiB_per_row"] = double(peakKiB) / double(rows);
}

void RowCounts(benchmark::internal::Benchmark* b)
{
    for (long rows : {1000, 10000, 100000}) b->Arg(rows);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

BENCHMARK_CAPTURE(CheckRunWithRows, ITR6_2010, "ITR6-2010.xml")->Apply(RowCounts);
BENCHMARK_CAPTURE(CheckRunWithRows, ITR1_2009, "ITR1-2009.xml")->Apply(RowCounts);

} // namespace
