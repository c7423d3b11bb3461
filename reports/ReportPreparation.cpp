#include "reports/ReportPreparation.h"

#include "engine/LayoutReader.h"
#include "reports/ExportName.h"
#include "reports/ReportHooks.h"

#include <QCoreApplication>
#include <QDir>

namespace pelmora::reports {

QString LayoutsFolder() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("layouts")); }

engine::PreviewOptions PreviewOptionsOf(const ReportEntry& report)
{
    return {report.preview.pageWidth ? engine::ZoomMode::PageWidth : engine::ZoomMode::None, report.preview.editing};
}

engine::Report LoadFormLayout(const QString& path)
{
    return engine::LoadLayout(path, {{.family = QStringLiteral("Book Antiqua")}, "dsPartA_Gen"});
}

ChosenReport::ChosenReport(const ReportChoice& choice, const QString& layoutsFolder)
{
    const ReportEntry& report = *choice.entry;
    layout_ =
        LoadFormLayout(QDir(layoutsFolder).filePath(QString::fromUtf8(report.layoutFile.data(), report.layoutFile.size())));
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

PreparedChoice ChosenReport::Prepare(const std::optional<engine::PageSetup>& setup)
{
    engine::DataSetRegistry sets = acknowledgement_ ? acknowledgement_->DataSets() : returnForm_->DataSets();
    return {engine::Prepare(layout_, sets, ReportHooks(), setup), preview_};
}

PreparedChoice PrepareReport(const ReportChoice& choice, const QString& layoutsFolder)
{
    return ChosenReport(choice, layoutsFolder).Prepare();
}

} // namespace pelmora::reports
