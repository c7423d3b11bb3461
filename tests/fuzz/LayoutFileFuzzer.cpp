// Takes a layout with its fragment files and a data file, bundled in one
// input (FileBundle.h), and makes the report of them as the window does:
// reads the layout and the data file, prepares the report (its texts set in
// their boxes) and writes it as a PDF. The first file of the bundle is the
// layout; its name chooses the report of the report table whose layout it
// is (the first report for any other name), and the file named as that
// report's data file is the data file (an empty one when there is none).
// The other files stand beside the layout, with the picture of the program's
// layouts. A layout or a data file that the program refuses ends a run with
// its error (LayoutError, PreparationError), as the window shows it;
// anything else (a crash, a sanitizer's report, another exception) is a
// fault.

#include "FileBundle.h"
#include "RunFolder.h"
#include "engine/Expressions.h"
#include "engine/LayoutReader.h"
#include "engine/ReportFiles.h"
#include "reports/ReportPreparation.h"
#include "base/ReportTable.h"

#include <QBuffer>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

const pelmora::ReportEntry& ReportOf(const std::string& layoutFile)
{
    for (const pelmora::ReportEntry& report : pelmora::ReportTable())
        if (report.layoutFile == layoutFile) return report;
    return pelmora::ReportTable().front();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string emblem = ReadFile(PELMORA_SOURCE_DIR "/reports/layouts/emblem.png");
    const std::vector<pelmora::fuzz::BundledFile> files =
        pelmora::fuzz::Unbundle(std::string_view(reinterpret_cast<const char*>(data), size));
    if (files.empty()) return 0;

    const fs::path layouts = pelmora::fuzz::RunFolder() / "layouts";
    fs::remove_all(layouts);
    fs::create_directory(layouts);
    WriteFile(layouts / "emblem.png", emblem);
    const pelmora::ReportEntry& report = ReportOf(files.front().name);
    const fs::path dataFile = pelmora::fuzz::RunFolder() / std::string(report.dataFile);
    WriteFile(dataFile, "");
    for (const pelmora::fuzz::BundledFile& file : files) {
        if (file.name == report.dataFile) WriteFile(dataFile, file.bytes);
        else WriteFile(layouts / (&file == &files.front() ? std::string(report.layoutFile) : file.name), file.bytes);
    }

    try {
        pelmora::reports::ChosenReport chosen({&report, dataFile.string(), {}}, QString::fromStdString(layouts.string()));
        const pelmora::reports::PreparedChoice prepared = chosen.Prepare();
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        pelmora::engine::PdfFile file(&pdf, QString::fromStdString(prepared.report.name));
        for (const pelmora::engine::Sheet& sheet : prepared.report.sheets) file.AddSheet(sheet);
        if (!file.Finish()) std::abort();
    } catch (const pelmora::engine::LayoutError&) {
    } catch (const pelmora::engine::PreparationError&) {
    }
    return 0;
}
