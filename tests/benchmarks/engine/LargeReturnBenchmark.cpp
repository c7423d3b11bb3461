// Returns with many TDS rows, from the Form request to the prepared report:
// the sample's first TDS item (other than salary) repeated rows times. The
// time per row (the "per_row" counter) should stay the same from 100 to
// 50,000 rows. ITR-4 has no report layout yet: its request ends with the
// data file read back as its report form would read it.

#include "session/ReturnSession.h"
#include "reports/ReportPreparation.h"
#include "reports/ReturnReportForm.h"
#include "tests/benchmarks/TdsRows.h"
#include "tests/support/TestSupport.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

namespace {

using namespace pelmora;

// Prepares the report of a request, or reads the data file back where the
// form has no layout yet.
void PrepareOrRead(const ReportChoice& choice)
{
    const std::string_view layoutFile = choice.entry->layoutFile;
    const QString layout =
        QDir(reports::LayoutsFolder()).filePath(QString::fromUtf8(layoutFile.data(), qsizetype(layoutFile.size())));
    if (QFile::exists(layout)) {
        benchmark::DoNotOptimize(reports::PrepareReport(choice, reports::LayoutsFolder()));
        return;
    }
    reports::ReturnReportForm reader(*choice.entry, choice.dataFile);
    reader.ReadDataFile();
    benchmark::DoNotOptimize(reader.ReadIniValue("PART-B", "tti_1"));
}

void FormRequestWithRows(benchmark::State& state, const char* sample)
{
    const long rows = state.range(0);
    test::TempFolder folder;
    const std::string path = folder.Write("return.xml", bench::WithTdsRows(sample, rows));
    ReturnSession session({folder.WithSeparator(), PrepareOrRead});
    if (!session.Browse(path).empty()) throw std::runtime_error("the return is not recognised");
    for (auto _ : state) session.PrintForm();
    state.counters["per_row"] =
        benchmark::Counter(double(rows), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RowCounts(benchmark::internal::Benchmark* b)
{
    for (long rows : {100, 1000, 10000, 50000}) b->Arg(rows);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(FormRequestWithRows, ITR1_2009, "ITR1-2009.xml")->Apply(RowCounts);
BENCHMARK_CAPTURE(FormRequestWithRows, ITR4_2009, "ITR4-2009.xml")->Apply(RowCounts);

} // namespace
