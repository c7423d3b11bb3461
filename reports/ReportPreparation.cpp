#include "reports/ReportPreparation.h"

#include "engine/LayoutReader.h"
#include "reports/AcknowledgementForm.h"
#include "reports/ReportHooks.h"
#include "reports/ReturnReportForm.h"

#include <QCoreApplication>
#include <QDir>

namespace pelmora::reports {

QString LayoutsFolder() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("layouts")); }

PreparedChoice PrepareReport(const ReportChoice& choice, const QString& layoutsFolder,
                             const std::optional<engine::PageSetup>& setup)
{
    const ReportFormEntry* form = FindReportForm(choice.formClass);
    const ReportEntry* report = form ? FindReport(*form, choice.report) : nullptr;
    if (!report) throw engine::PreparationError("No report " + choice.report + " on the report form " + choice.formClass);

    const engine::Report layout =
        engine::LoadLayout(QDir(layoutsFolder).filePath(QString::fromUtf8(report->layoutFile.data(), report->layoutFile.size())));
    const engine::Hooks hooks = ReportHooks();
    PreparedChoice prepared{{}, report->preview};
    if (form->formNo == 0) {
        TFormNewAcknowledgement ack(choice.dataFile);
        ack.ReadDataFile();
        engine::DataSetRegistry sets = ack.DataSets();
        prepared.report = engine::Prepare(layout, sets, hooks, setup);
    } else {
        TReturnReportForm returnForm(*form, choice.dataFile);
        returnForm.ReadDataFile();
        engine::DataSetRegistry sets = returnForm.DataSets();
        prepared.report = engine::Prepare(layout, sets, hooks, setup);
    }
    return prepared;
}

} // namespace pelmora::reports
