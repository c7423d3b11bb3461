#pragma once

#include "engine/PreparedReport.h"
#include "engine/Preparer.h"
#include "reports/ReportForms.h"
#include "store/TIniControlUnit.h"

#include <QString>

#include <optional>

namespace pelmora::reports {

// A prepared report with the preview settings of its report.
struct PreparedChoice {
    engine::PreparedReport report;
    engine::PreviewOptions preview;
};

// The layouts folder beside the running executable.
QString LayoutsFolder();

// Creates the report form that the choice names, reads its data file and
// prepares the chosen report from its layout in layoutsFolder. Throws
// engine::LayoutError for a layout that is missing or cannot be read and
// engine::PreparationError for an error of the preparation.
PreparedChoice PrepareReport(const ReportChoice& choice, const QString& layoutsFolder,
                             const std::optional<engine::PageSetup>& setup = std::nullopt);

} // namespace pelmora::reports
