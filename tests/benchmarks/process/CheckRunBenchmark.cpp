// The check program against its floor (FloorProgram.cpp), the two run in
// turn on the same return: the check program writes the data files and the
// PDFs without pictures, the floor parses the same XML, writes the same
// data-file bytes and draws the same texts, rules and rectangles into a
// PDF. "ratio" is the check program's time over the floor's, "cpu_ratio"
// the same for processor time. CheckRunPictures times the whole run with
// its PNG pages, "png_ms_per_sheet" what a sheet's picture adds.

#include "engine/SheetPainter.h"
#include "engine/TextSetting.h"
#include "engine/Units.h"
#include "reports/ReportPreparation.h"
#include "session/ReturnSession.h"
#include "tests/benchmarks/process/ChildProcess.h"
#include "tests/support/TestSupport.h"

#include <QRawFont>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace pelmora;
namespace fs = std::filesystem;

// Writes the draw list of a prepared report, as the floor reads it.
void WriteDrawList(const engine::PreparedReport& report, const fs::path& path)
{
    using engine::PxPerMm;
    std::ofstream out(path);
    const auto line = [&](const engine::PreparedLine& l) {
        out << "L\t" << l.from.x() * PxPerMm << '\t' << l.from.y() * PxPerMm << '\t' << l.to.x() * PxPerMm << '\t'
            << l.to.y() * PxPerMm << '\t' << l.width << '\n';
    };
    const auto rect = [&](const QRectF& mm, double width) {
        const QRectF b = engine::ToPx(mm);
        out << "R\t" << b.x() << '\t' << b.y() << '\t' << b.width() << '\t' << b.height() << '\t' << width << '\n';
    };
    for (const engine::Sheet& sheet : report.sheets) {
        out << "S\t" << sheet.paper.width() << '\t' << sheet.paper.height() << '\n';
        for (const engine::PreparedItem& item : sheet.items) {
            if (const auto* t = std::get_if<engine::PreparedText>(&item)) {
                for (const engine::PreparedLine& l : engine::FrameLines(*t)) line(l);
                const QRectF box = engine::ToPx(t->box);
                const QStringList texts = engine::LineTexts(*t);
                for (qsizetype i = 0; i < texts.size(); ++i) {
                    const engine::TextLine& l = t->setting.lines[i];
                    out << "T\t" << box.left() << '\t' << box.top() << '\t' << box.height() << '\t' << t->look->rotation << '\t'
                        << l.origin.x() << '\t' << l.origin.y() << '\t'
                        << t->setting.font->drawing->familyName().toStdString() << '\t' << t->setting.font->pixelSize << '\t'
                        << t->look->style.bold << '\t' << t->look->style.italic << '\t' << texts[i].toStdString() << '\n';
                }
            } else if (const auto* l = std::get_if<engine::PreparedLine>(&item)) {
                line(*l);
            } else if (const auto* r = std::get_if<engine::PreparedRect>(&item)) {
                rect(r->box, r->width);
            } else if (const auto* c = std::get_if<engine::PreparedCheck>(&item)) {
                rect(c->box, c->width);
            }
        }
    }
}

// A sample's requests as the floor does them: the data files and the draw
// lists of their reports, in a folder of their own.
struct FloorInput {
    test::TempFolder folder;
    std::vector<std::string> arguments; // data file, draw list ...
    std::size_t sheets = 0;

    explicit FloorInput(const std::string& sample)
    {
        const fs::path lists = folder.Path() / "lists";
        fs::create_directories(lists);
        ReturnSession session({folder.WithSeparator(), [&](const ReportChoice& choice) {
                                   const fs::path data = lists / fs::path(choice.dataFile).filename();
                                   fs::copy_file(choice.dataFile, data);
                                   const fs::path list = lists / (fs::path(choice.dataFile).stem().string() + ".draw");
                                   const engine::PreparedReport report =
                                       reports::PrepareReport(choice, reports::LayoutsFolder()).report;
                                   WriteDrawList(report, list);
                                   sheets += report.sheets.size();
                                   arguments.insert(arguments.end(), {data.string(), list.string()});
                               }});
        if (!session.Browse(sample).empty()) throw std::runtime_error("the sample is not recognised");
        session.PrintForm();
        session.PrintAcknowledgement();
    }
};

void CheckRunAgainstFloor(benchmark::State& state, const char* sample)
{
    const std::string path = test::SamplePath(sample);
    const FloorInput floor(path);
    const std::string checked = (floor.folder.Path() / "check").string();
    const std::string floored = (floor.folder.Path() / "floor").string();
    fs::create_directories(floored);
    std::vector<std::string> floorCommand = {PELMORA_FLOOR_PROGRAM, path, floored};
    floorCommand.insert(floorCommand.end(), floor.arguments.begin(), floor.arguments.end());
    double wall = 0, floorWall = 0, cpu = 0, floorCpu = 0;
    for (auto _ : state) {
        const bench::ChildRun check = bench::RunChild({PELMORA_CHECK_PROGRAM, "--no-png", path, checked});
        const bench::ChildRun least = bench::RunChild(floorCommand);
        state.SetIterationTime(check.wallSeconds);
        wall += check.wallSeconds, floorWall += least.wallSeconds;
        cpu += check.cpuSeconds, floorCpu += least.cpuSeconds;
    }
    state.counters["floor_ms"] = floorWall / double(state.iterations()) * 1000;
    state.counters["ratio"] = wall / floorWall;
    state.counters["cpu_ratio"] = cpu / floorCpu;
    state.counters["sheets"] = double(floor.sheets);
}

void CheckRunPictures(benchmark::State& state, const char* sample)
{
    const std::string path = test::SamplePath(sample);
    const FloorInput floor(path); // for the number of sheets
    const std::string output = (floor.folder.Path() / "check").string();
    double withPictures = 0, without = 0;
    for (auto _ : state) {
        const bench::ChildRun all = bench::RunChild({PELMORA_CHECK_PROGRAM, path, output});
        const bench::ChildRun pdfOnly = bench::RunChild({PELMORA_CHECK_PROGRAM, "--no-png", path, output});
        state.SetIterationTime(all.wallSeconds);
        withPictures += all.wallSeconds, without += pdfOnly.wallSeconds;
    }
    state.counters["png_ms_per_sheet"] = (withPictures - without) / double(state.iterations()) / double(floor.sheets) * 1000;
    state.counters["sheets"] = double(floor.sheets);
}

BENCHMARK_CAPTURE(CheckRunAgainstFloor, ITR6_2010, "ITR6-2010.xml")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK_CAPTURE(CheckRunAgainstFloor, ITR1_2009, "ITR1-2009.xml")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK_CAPTURE(CheckRunPictures, ITR6_2010, "ITR6-2010.xml")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
