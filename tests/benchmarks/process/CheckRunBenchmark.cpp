// The check program against its floor (FloorProgram.cpp), the two run in
// turn on the same return: the check program writes the data files and the
// PDFs without pictures; the floor parses the same XML, writes the same
// data-file bytes and draws the same items into a PDF from the draw lists
// written here, before anything is timed or counted.
//
// CheckRunAgainstFloor times them: "ratio" is the check program's time over
// the floor's, "cpu_ratio" the same for processor time, and "content_ratio"
// the bytes of its PDFs' page contents, inflated, over the floor's.
// CheckRunInstructions counts the instructions of one run of each under
// valgrind's callgrind, which counts nearly the same on every run (skipped
// where valgrind is not installed): "ratio" is the check program's over the
// floor's. CheckRunInstructionsPerRow counts what the rows of a return with
// many TDS rows (the sample's first TDS item standing rows times) add to
// each program, "ratio" the check program's instructions a row over the
// floor's. CheckRunPictures times the whole run with its PNG pages,
// "png_ms_per_sheet" what a sheet's picture adds.

#include "engine/FontMap.h"
#include "engine/SheetPainter.h"
#include "engine/TextSetting.h"
#include "engine/Units.h"
#include "reports/ReportPreparation.h"
#include "session/ReturnSession.h"
#include "tests/benchmarks/TdsRows.h"
#include "tests/benchmarks/process/ChildProcess.h"
#include "tests/benchmarks/process/DrawList.h"
#include "tests/support/TestSupport.h"

#include <QRawFont>
#include <QStandardPaths>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

namespace {

using namespace pelmora;
using bench::DrawKind;
namespace fs = std::filesystem;

// Writes the draw list of a prepared report (DrawList.h): its items as the
// sheet painter draws them, with a pen where the painter's pen changes and a
// font where a text needs one the list has not named yet; its pictures go
// into PNG files beside the list.
class DrawListWriter {
public:
    explicit DrawListWriter(const fs::path& list) : out_(list, std::ios::binary), folder_(list.parent_path()) {}
    void Add(const engine::Sheet& sheet);

private:
    enum class PenShape { None, Rule, Tick, Text };

    void Write(DrawKind kind, std::array<double, 6> v, const QString& text = {}, const QString& href = {},
               std::uint32_t flags = 0);
    void WriteText(const QString& text);
    void SetPen(PenShape shape, double width, QColor color);
    void AddLine(const engine::PreparedLine& line);
    void AddText(const engine::PreparedText& text);
    void AddCheck(const engine::PreparedCheck& check);
    void AddPicture(const engine::PreparedPicture& picture);
    std::size_t FontOf(const engine::PreparedText& text);

    std::ofstream out_;
    fs::path folder_;
    std::map<std::tuple<QString, double, bool, bool>, std::size_t> fonts_;
    std::set<qint64> pictures_;
    PenShape shape_ = PenShape::None; // of the pen set last, as the sheet painter sets it
    double width_ = 0;
    QColor color_;
};

void DrawListWriter::Write(DrawKind kind, std::array<double, 6> v, const QString& text, const QString& href,
                           std::uint32_t flags)
{
    bench::DrawRecord record{kind, flags, std::uint32_t(text.size()), std::uint32_t(href.size()), {}};
    std::copy(v.begin(), v.end(), record.v);
    out_.write(reinterpret_cast<const char*>(&record), sizeof record);
    WriteText(text);
    WriteText(href);
}

void DrawListWriter::WriteText(const QString& text)
{
    const auto length = std::uint32_t(text.size());
    out_.write(reinterpret_cast<const char*>(text.utf16()), std::streamsize(length) * 2);
    const std::array<char, 8> padding{};
    out_.write(padding.data(), std::streamsize(bench::PaddedBytes(length) - length * 2));
}

// A text is drawn with any pen of its colour, rules and ticks with a black
// one of their own.
void DrawListWriter::SetPen(PenShape shape, double width, QColor color)
{
    if (shape == PenShape::Text ? shape_ != PenShape::None && color_ == color : shape_ == shape && width_ == width)
        return;
    Write(DrawKind::Pen, {width, double(color.rgb() & 0xffffff), double(shape == PenShape::Tick)});
    shape_ = shape, width_ = width, color_ = color;
}

void DrawListWriter::AddLine(const engine::PreparedLine& line)
{
    SetPen(PenShape::Rule, line.width, Qt::black);
    const QPointF from = line.from * engine::PxPerMm, to = line.to * engine::PxPerMm;
    Write(DrawKind::Line, {from.x(), from.y(), to.x(), to.y()});
}

std::size_t DrawListWriter::FontOf(const engine::PreparedText& text)
{
    const QString family = text.setting.font->drawing->familyName();
    const engine::TextStyle& style = text.look->style;
    const auto key = std::make_tuple(family, text.setting.font->pixelSize, style.bold, style.italic);
    const auto [at, added] = fonts_.emplace(key, fonts_.size());
    if (added)
        Write(DrawKind::Font,
              {text.setting.font->pixelSize, double(style.bold), double(style.italic),
               engine::FontOf(style).letterSpacing()},
              family);
    return at->second;
}

void DrawListWriter::AddText(const engine::PreparedText& text)
{
    for (const engine::PreparedLine& line : engine::FrameLines(text)) AddLine(line);
    if (text.setting.lines.empty()) return;
    const QRectF box = engine::ToPx(text.box);
    const engine::TextLook& look = *text.look;
    const std::size_t font = FontOf(text);
    SetPen(PenShape::Text, 1, look.style.color);
    const bool upwards = look.rotation == 90;
    const QPointF corner = upwards ? QPointF() : box.topLeft();
    const std::uint32_t flags = (look.style.underline ? bench::DrawUnderlined : 0)
                                | (text.setting.shaped || !look.href.isEmpty() ? bench::DrawLaidOut : 0)
                                | (upwards ? bench::DrawUpwards : 0);
    for (const engine::TextLine& line : text.setting.lines) {
        if (line.length == 0) continue;
        const QPointF origin = corner + line.origin;
        Write(DrawKind::Text, {box.left(), box.bottom(), origin.x(), origin.y(), line.spaceStretch, double(font)},
              text.text.mid(line.from, line.length), look.href, flags);
    }
}

void DrawListWriter::AddCheck(const engine::PreparedCheck& check)
{
    const QRectF box = engine::ToPx(check.box);
    SetPen(PenShape::Rule, check.width, Qt::black);
    Write(DrawKind::Rect, {box.x(), box.y(), box.width(), box.height()});
    if (!check.checked) return;
    SetPen(PenShape::Tick, engine::TickPenWidthPx(box), Qt::black);
    const std::array<QPointF, 3> tick = engine::TickPoints(box);
    Write(DrawKind::Tick, {tick[0].x(), tick[0].y(), tick[1].x(), tick[1].y(), tick[2].x(), tick[2].y()});
}

void DrawListWriter::AddPicture(const engine::PreparedPicture& picture)
{
    const fs::path file = folder_ / ("picture-" + std::to_string(picture.image.cacheKey()) + ".png");
    if (pictures_.insert(picture.image.cacheKey()).second) picture.image.save(QString::fromStdString(file.string()));
    const QRectF box = engine::ToPx(picture.box);
    Write(DrawKind::Picture, {box.x(), box.y(), box.width(), box.height()}, QString::fromStdString(file.string()));
}

void DrawListWriter::Add(const engine::Sheet& sheet)
{
    Write(DrawKind::Sheet, {sheet.paper.width(), sheet.paper.height()});
    for (const engine::PreparedItem& item : sheet.items) {
        if (const auto* t = std::get_if<engine::PreparedText>(&item)) {
            AddText(*t);
        } else if (const auto* l = std::get_if<engine::PreparedLine>(&item)) {
            AddLine(*l);
        } else if (const auto* r = std::get_if<engine::PreparedRect>(&item)) {
            SetPen(PenShape::Rule, r->width, Qt::black);
            const QRectF box = engine::ToPx(r->box);
            Write(DrawKind::Rect, {box.x(), box.y(), box.width(), box.height()});
        } else if (const auto* c = std::get_if<engine::PreparedCheck>(&item)) {
            AddCheck(*c);
        } else if (const auto* p = std::get_if<engine::PreparedPicture>(&item)) {
            AddPicture(*p);
        }
    }
}

// A return's requests as the floor does them: the data files and the draw
// lists of their reports, in a folder of their own, and the two programs'
// commands with their output folders.
struct FloorInput {
    test::TempFolder folder;
    std::vector<std::string> check;
    std::vector<std::string> floor;
    fs::path checked = folder.Path() / "check";
    fs::path floored = folder.Path() / "floor";
    std::size_t sheets = 0;

    explicit FloorInput(const std::string& path)
    {
        const fs::path lists = folder.Path() / "lists";
        fs::create_directories(lists);
        fs::create_directories(floored);
        check = {PELMORA_CHECK_PROGRAM, "--no-png", path, checked.string()};
        floor = {PELMORA_FLOOR_PROGRAM, path, floored.string()};
        ReturnSession session({folder.WithSeparator(), [&](const ReportChoice& choice) {
                                   const fs::path data = lists / fs::path(choice.dataFile).filename();
                                   fs::copy_file(choice.dataFile, data);
                                   const fs::path list = lists / (fs::path(choice.dataFile).stem().string() + ".draw");
                                   DrawListWriter writer(list);
                                   const engine::PreparedReport report =
                                       reports::PrepareReport(choice, reports::LayoutsFolder()).report;
                                   for (const engine::Sheet& sheet : report.sheets) writer.Add(sheet);
                                   sheets += report.sheets.size();
                                   floor.insert(floor.end(), {data.string(), list.string()});
                               }});
        if (!session.Browse(path).empty()) throw std::runtime_error("the return is not recognised");
        session.PrintForm();
        session.PrintAcknowledgement();
    }
};

// The bytes a deflated stream inflates to.
std::size_t InflatedBytes(std::string_view deflated)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw std::runtime_error("zlib cannot inflate");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
    z.avail_in = uInt(deflated.size());
    std::array<Bytef, 1 << 16> out;
    std::size_t bytes = 0;
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = out.data();
        z.avail_out = uInt(out.size());
        status = inflate(&z, Z_NO_FLUSH);
        bytes += out.size() - z.avail_out;
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END) throw std::runtime_error("a page's content does not inflate");
    return bytes;
}

// The bytes of the page contents of the PDFs in a folder, inflated: Qt
// writes the content of a page as one deflated stream, the object that the
// page's /Contents names.
std::size_t PageContentBytes(const fs::path& folder)
{
    std::size_t bytes = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".pdf") continue;
        const std::string pdf = test::ReadText(entry.path().string());
        const std::string_view contents = "/Contents ";
        for (std::size_t at = pdf.find(contents); at != std::string::npos; at = pdf.find(contents, at + 1)) {
            const std::size_t number = at + contents.size();
            const std::string object = "\n" + pdf.substr(number, pdf.find(' ', number) - number) + " 0 obj\n";
            const std::size_t stream = pdf.find("stream\n", pdf.find(object));
            bytes += InflatedBytes(std::string_view(pdf).substr(stream + 7));
        }
    }
    return bytes;
}

void CheckRunAgainstFloor(benchmark::State& state, const char* sample)
{
    const FloorInput input(test::SamplePath(sample));
    double wall = 0, floorWall = 0, cpu = 0, floorCpu = 0;
    for (auto _ : state) {
        const bench::ChildRun check = bench::RunChild(input.check);
        const bench::ChildRun least = bench::RunChild(input.floor);
        state.SetIterationTime(check.wallSeconds);
        wall += check.wallSeconds, floorWall += least.wallSeconds;
        cpu += check.cpuSeconds, floorCpu += least.cpuSeconds;
    }
    state.counters["floor_ms"] = floorWall / double(state.iterations()) * 1000;
    state.counters["ratio"] = wall / floorWall;
    state.counters["cpu_ratio"] = cpu / floorCpu;
    state.counters["content_ratio"] = double(PageContentBytes(input.checked)) / double(PageContentBytes(input.floored));
    state.counters["sheets"] = double(input.sheets);
}

// The instructions of one run of a program to its end, as callgrind counts
// them.
double Instructions(const std::string& valgrind, const std::vector<std::string>& command, const fs::path& counts)
{
    std::vector<std::string> counted = {valgrind, "--tool=callgrind", "--callgrind-out-file=" + counts.string()};
    counted.insert(counted.end(), command.begin(), command.end());
    bench::RunChild(counted);
    std::ifstream in(counts);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("totals: ")) return std::stod(line.substr(8));
    throw std::runtime_error("callgrind counted nothing");
}

// The instructions of the check program and of its floor on a return.
struct Counted {
    double check = 0;
    double floor = 0;
};

Counted CountInstructions(const std::string& valgrind, const FloorInput& input)
{
    return {Instructions(valgrind, input.check, input.folder.Path() / "check.callgrind"),
            Instructions(valgrind, input.floor, input.folder.Path() / "floor.callgrind")};
}

std::string Valgrind() { return QStandardPaths::findExecutable(QStringLiteral("valgrind")).toStdString(); }

void CheckRunInstructions(benchmark::State& state, const char* sample)
{
    const std::string valgrind = Valgrind();
    if (valgrind.empty()) return state.SkipWithError("valgrind is not installed");
    const FloorInput input(test::SamplePath(sample));
    Counted counted;
    for (auto _ : state) counted = CountInstructions(valgrind, input);
    state.counters["check_M"] = counted.check / 1e6;
    state.counters["floor_M"] = counted.floor / 1e6;
    state.counters["ratio"] = counted.check / counted.floor;
}

void CheckRunInstructionsPerRow(benchmark::State& state, const char* sample)
{
    const std::string valgrind = Valgrind();
    if (valgrind.empty()) return state.SkipWithError("valgrind is not installed");
    const long rows = state.range(0);
    test::TempFolder folder;
    const FloorInput once(test::SamplePath(sample));
    const FloorInput repeated(folder.Write("return.xml", bench::WithTdsRows(sample, rows)));
    Counted one, many;
    for (auto _ : state) one = CountInstructions(valgrind, once), many = CountInstructions(valgrind, repeated);
    // The sample holds the item once: the rows add rows - 1 of it.
    const double checkPerRow = (many.check - one.check) / double(rows - 1);
    const double floorPerRow = (many.floor - one.floor) / double(rows - 1);
    state.counters["check_per_row_M"] = checkPerRow / 1e6;
    state.counters["floor_per_row_M"] = floorPerRow / 1e6;
    state.counters["ratio"] = checkPerRow / floorPerRow;
}

void CheckRunPictures(benchmark::State& state, const char* sample)
{
    const FloorInput input(test::SamplePath(sample)); // for the number of sheets
    const std::string path = test::SamplePath(sample), output = input.checked.string();
    double withPictures = 0, without = 0;
    for (auto _ : state) {
        const bench::ChildRun all = bench::RunChild({PELMORA_CHECK_PROGRAM, path, output});
        const bench::ChildRun pdfOnly = bench::RunChild({PELMORA_CHECK_PROGRAM, "--no-png", path, output});
        state.SetIterationTime(all.wallSeconds);
        withPictures += all.wallSeconds, without += pdfOnly.wallSeconds;
    }
    state.counters["png_ms_per_sheet"] = (withPictures - without) / double(state.iterations()) / double(input.sheets) * 1000;
    state.counters["sheets"] = double(input.sheets);
}

BENCHMARK_CAPTURE(CheckRunAgainstFloor, ITR6_2010, "ITR6-2010.xml")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK_CAPTURE(CheckRunAgainstFloor, ITR4_2010, "ITR4-2010.xml")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK_CAPTURE(CheckRunAgainstFloor, ITR1_2009, "ITR1-2009.xml")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK_CAPTURE(CheckRunInstructions, ITR6_2010, "ITR6-2010.xml")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(CheckRunInstructions, ITR4_2010, "ITR4-2010.xml")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(CheckRunInstructions, ITR1_2009, "ITR1-2009.xml")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(CheckRunInstructionsPerRow, ITR6_2010, "ITR6-2010.xml")->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(CheckRunPictures, ITR6_2010, "ITR6-2010.xml")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
