// Preparing reports from their data files and exporting all their sheets to
// a PDF: the acknowledgement and the ITR-1 report of the 2009 sample, the
// ITR-4 report of the 2010 sample, the ITR-6 report of the 2010 sample (the
// largest return report: every schedule of a company filled), and a
// test layout with a long list that flows over several sheets, the largest
// report there is, which is also exported as simple text and written as the
// PNG pictures of the check program.

#include "session/ReturnSession.h"
#include "engine/ReportFiles.h"
#include "engine/export/ExportFormats.h"
#include "reports/ReportHooks.h"
#include "reports/ReportPreparation.h"
#include "reports/ReturnReportForm.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace pelmora;

// The data files of a sample's Form and Acknowledgement requests.
struct SampleRequests {
    test::TempFolder folder;
    std::vector<ReportChoice> choices;

    explicit SampleRequests(const char* sample)
    {
        ReturnSession session({folder.WithSeparator(), [this](const ReportChoice& c) { choices.push_back(c); }});
        if (!session.Browse(test::SamplePath(sample)).empty()) throw std::runtime_error("sample not recognised");
        session.PrintForm();
        session.PrintAcknowledgement();
    }
    const ReportChoice& Of(const std::string& layoutFile) const
    {
        for (const ReportChoice& c : choices)
            if (c.entry->layoutFile == layoutFile) return c;
        throw std::runtime_error("no request for " + layoutFile);
    }
};

bool HasLayout(const char* file) { return QFile::exists(QDir(reports::LayoutsFolder()).filePath(QString::fromLatin1(file))); }

void PrepareReport(benchmark::State& state, const char* sample, const char* layoutFile)
{
    if (!HasLayout(layoutFile)) return state.SkipWithError("the layout is not written yet");
    const SampleRequests requests(sample);
    const ReportChoice& choice = requests.Of(layoutFile);
    for (auto _ : state) benchmark::DoNotOptimize(reports::PrepareReport(choice, reports::LayoutsFolder()));
}

void WritePdf(benchmark::State& state, const char* sample, const char* layoutFile)
{
    if (!HasLayout(layoutFile)) return state.SkipWithError("the layout is not written yet");
    const SampleRequests requests(sample);
    const engine::PreparedReport report = reports::PrepareReport(requests.Of(layoutFile), reports::LayoutsFolder()).report;
    const QString pdf = QString::fromStdString((requests.folder.Path() / "report.pdf").string());
    for (auto _ : state) engine::exports::ExportReport(report, engine::exports::Format::Pdf, pdf);
    state.counters["sheets"] = double(report.sheets.size());
    state.counters["per sheet"] = benchmark::Counter(double(report.sheets.size()) * double(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(PrepareReport, Acknowledgement, "ITR1-2009.xml", "Acknowledgement.xml")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePdf, Acknowledgement, "ITR1-2009.xml", "Acknowledgement.xml")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrepareReport, ITR1_2009, "ITR1-2009.xml", "ITR1.xml")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePdf, ITR1_2009, "ITR1-2009.xml", "ITR1.xml")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrepareReport, ITR4_2010, "ITR4-2010.xml", "ITR4-2010.xml")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePdf, ITR4_2010, "ITR4-2010.xml", "ITR4-2010.xml")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrepareReport, ITR6_2010, "ITR6-2010.xml", "ITR6-2010.xml")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePdf, ITR6_2010, "ITR6-2010.xml", "ITR6-2010.xml")->Unit(benchmark::kMillisecond);

// A list of 300 tax payments on the test layout of the list arrangements.
struct LongList {
    test::TempFolder folder;
    std::string dataFile;
    engine::Report layout;

    LongList()
    {
        std::string ini = "[PART-A-GEN]\r\nUser=Courtesy\r\npi_Sex1=1\r\nit_Tot_1=300\r\n";
        for (int i = 1; i <= 300; ++i)
            ini += "[SCHEDULE-IT-" + std::to_string(i) + "]\r\nSrNo=" + std::to_string(i) + "\r\nBank=State Bank of India "
                   + std::to_string(i) + "\r\nBsrCode=0510308\r\nAmount=" + std::to_string(i * 100) + "\r\n";
        dataFile = folder.Write("ITR1.WIN", ini);
        layout = reports::LoadFormLayout(QStringLiteral(PELMORA_TEST_LAYOUTS_DIR "/arrangements.xml"));
    }
    engine::PreparedReport Prepare() const
    {
        reports::ReturnReportForm form(*FindReport("ITR1", 2009), dataFile);
        form.ReadDataFile();
        engine::DataSetRegistry sets = form.DataSets();
        return engine::Prepare(layout, sets, reports::ReportHooks());
    }
};

void PrepareLongList(benchmark::State& state)
{
    const LongList list;
    for (auto _ : state) benchmark::DoNotOptimize(list.Prepare());
}

// An export filter on the long list; reports the time per sheet too.
void ExportLongList(benchmark::State& state, engine::exports::Format format)
{
    const LongList list;
    const engine::PreparedReport report = list.Prepare();
    const std::string_view suffix = engine::exports::EntryOf(format).suffix;
    const QString path = QString::fromStdString((list.folder.Path() / ("list." + std::string(suffix))).string());
    for (auto _ : state) engine::exports::ExportReport(report, format, path);
    state.counters["sheets"] = double(report.sheets.size());
    state.counters["per sheet"] = benchmark::Counter(double(report.sheets.size()) * double(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void WriteLongListPngs(benchmark::State& state)
{
    const LongList list;
    const engine::PreparedReport report = list.Prepare();
    const QString folder = QString::fromStdString(list.folder.Path().string());
    for (auto _ : state) engine::WritePngs(report, folder, QStringLiteral("list"), 96);
    state.counters["sheets"] = double(report.sheets.size());
    state.counters["per sheet"] = benchmark::Counter(double(report.sheets.size()) * double(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(PrepareLongList)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportLongList, Pdf, engine::exports::Format::Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteLongListPngs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportLongList, Text, engine::exports::Format::Text)->Unit(benchmark::kMillisecond);

} // namespace

// Text is measured and drawn on the offscreen platform.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
