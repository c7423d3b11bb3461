#include "BundledReport.h"

#include "base/ReportTable.h"
#include "engine/ReportFiles.h"
#include "reports/ReportPreparation.h"

#include <QBuffer>

#include <fstream>
#include <stdexcept>

namespace pelmora::fuzz {

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

const ReportEntry& ReportOf(const std::string& layoutFile)
{
    for (const ReportEntry& report : ReportTable())
        if (report.layoutFile == layoutFile) return report;
    return ReportTable().front();
}

} // namespace

void MakeBundledReport(const std::vector<BundledFile>& files, const fs::path& folder, const std::string& emblem)
{
    const fs::path layouts = folder / "layouts";
    fs::remove_all(layouts);
    fs::create_directories(layouts);
    WriteFile(layouts / "emblem.png", emblem);
    const ReportEntry& report = ReportOf(files.front().name);
    const fs::path dataFile = folder / std::string(report.dataFile);
    WriteFile(dataFile, "");
    for (const BundledFile& file : files) {
        if (file.name == report.dataFile) WriteFile(dataFile, file.bytes);
        else WriteFile(layouts / (&file == &files.front() ? std::string(report.layoutFile) : file.name), file.bytes);
    }

    reports::ChosenReport chosen({&report, dataFile.string(), {}}, QString::fromStdString(layouts.string()));
    const reports::PreparedChoice prepared = chosen.Prepare();
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    engine::PdfFile file(&pdf, QString::fromStdString(prepared.report.name));
    for (const engine::Sheet& sheet : prepared.report.sheets) file.AddSheet(sheet);
    if (!file.Finish()) throw std::runtime_error("the PDF of the report cannot be written into memory");
}

} // namespace pelmora::fuzz
