#include "reports/ReportPreparation.h"

#include "base/Branding.h"
#include "engine/LayoutReader.h"
#include "reports/ExportName.h"
#include "reports/ReportHooks.h"

#include <QCoreApplication>
#include <QDir>

#include <map>
#include <mutex>

namespace pelmora::reports {

QString LayoutsFolder() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("layouts")); }

engine::PreviewOptions PreviewOptionsOf(const ReportEntry& report)
{
    return {report.preview.pageWidth ? engine::ZoomMode::PageWidth : engine::ZoomMode::None, report.preview.editing};
}

engine::Report LoadFormLayout(const QString& path)
{
    return engine::LoadLayout(path, {{.family = QStringLiteral("Book Antiqua")},
                                     "dsPartA_Gen",
                                     {{"WebAddress", std::string(WebAddress)}}});
}

namespace {

// A layout as it was first read in this run: layouts change between runs,
// never within one, so each is read and checked once however many requests
// print it.
engine::Report KeptFormLayout(const QString& path)
{
    static std::mutex guard;
    static std::map<QString, engine::Report> kept;
    const std::lock_guard lock(guard);
    auto it = kept.find(path);
    if (it == kept.end()) it = kept.emplace(path, LoadFormLayout(path)).first;
    return it->second;
}

} // namespace

ChosenReport::ChosenReport(const ReportChoice& choice, const QString& layoutsFolder)
{
    const ReportEntry& report = *choice.entry;
    layout_ =
        KeptFormLayout(QDir(layoutsFolder).filePath(QString::fromUtf8(report.layoutFile.data(), report.layoutFile.size())));
    preview_ = PreviewOptionsOf(report);
    if (report.FormNo() == 0) {
        acknowledgement_ = std::make_unique<AcknowledgementForm>(choice.dataFile);
        acknowledgement_->ReadDataFile();
        const auto personal = [&](const char* field) { return acknowledgement_->Value(field).value_or(""); };
        exportName_ = ExportBaseName(personal("FormNo"), personal("Pan"), personal("AsstYear"), true);
    } else {
        returnForm_ = std::make_unique<ReturnReportForm>(report, choice.dataFile);
        returnForm_->ReadDataFile();
        exportName_ = ExportBaseName(std::to_string(report.FormNo()), returnForm_->ReadIniValue("PART-A-GEN", "pi_PAN"),
                                     returnForm_->ReadIniValue("PART-A-GEN", "AssessmentYear"), false);
    }
    if (choice.dataFileRead) choice.dataFileRead();
}

PreparedChoice ChosenReport::Prepare(const std::optional<engine::PageSetup>& setup, const engine::SheetSink& sink)
{
    engine::DataSetRegistry sets = acknowledgement_ ? acknowledgement_->DataSets() : returnForm_->DataSets();
    return {engine::Prepare(layout_, sets, ReportHooks(), setup, sink), preview_};
}

PreparedChoice PrepareReport(const ReportChoice& choice, const QString& layoutsFolder)
{
    return ChosenReport(choice, layoutsFolder).Prepare();
}

} // namespace pelmora::reports
