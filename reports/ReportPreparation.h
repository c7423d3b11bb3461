#pragma once

#include "engine/LayoutModel.h"
#include "engine/PreparedReport.h"
#include "engine/Preparer.h"
#include "reports/AcknowledgementForm.h"
#include "reports/ReturnReportForm.h"
#include "store/DataFileStore.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace pelmora::reports {

// A prepared report with the preview settings of its report.
struct PreparedChoice {
    engine::PreparedReport report;
    engine::PreviewOptions preview;
};

// The layouts folder beside the running executable.
QString LayoutsFolder();

// How the preview opens a report of the report table.
engine::PreviewOptions PreviewOptionsOf(const ReportEntry& report);

// Reads a layout of the report forms: its texts are set in Book Antiqua
// where it names no typeface, the totals of its lists come from the general
// part's data set, which holds the running totals, and [WebAddress] in its
// texts and links is the program's web address.
engine::Report LoadFormLayout(const QString& path);

// The report a choice names, with its layout and the data its data file held
// when it was chosen. It prepares from that data every time, so a page setup
// in an open preview keeps the return it showed, whatever another request
// (of this program or of another run beside the same executable) has written
// to the data file since.
class ChosenReport {
public:
    // Creates the report form of the chosen report, reads its data file (and
    // then tells the store so, through choice.dataFileRead) and the report's
    // layout from layoutsFolder, once in a run: the layout read first is
    // kept for later requests. Throws engine::LayoutError for a layout that
    // is missing or cannot be read.
    ChosenReport(const ReportChoice& choice, const QString& layoutsFolder);

    // Throws engine::PreparationError for an error of the preparation. A
    // sink takes the sheets as they are finished (engine::Prepare).
    PreparedChoice Prepare(const std::optional<engine::PageSetup>& setup = std::nullopt,
                           const engine::SheetSink& sink = {});

    // The report's name, the title of its files.
    const std::string& Name() const { return layout_.name; }

    // The name under which the report's exports are first offered, without
    // an extension (ExportName.h).
    const QString& ExportName() const { return exportName_; }

private:
    engine::Report layout_;
    engine::PreviewOptions preview_;
    // The acknowledgement's form, or else the return's.
    std::unique_ptr<AcknowledgementForm> acknowledgement_;
    std::unique_ptr<ReturnReportForm> returnForm_;
    QString exportName_;
};

// Reads and prepares the chosen report once.
PreparedChoice PrepareReport(const ReportChoice& choice, const QString& layoutsFolder);

} // namespace pelmora::reports
