#pragma once

#include "engine/PreparedReport.h"

#include <QPageLayout>

class QPrinter;

namespace pelmora::engine::preview {

// The page of a printer for paper and margins in millimetres, turned to
// landscape for a paper wider than high.
QPageLayout PageLayoutOf(QSizeF paper, QMarginsF margins);

// Prints sheets first to last (counted from 1) on the printer, each on a
// page of its own paper size, drawn from the paper's corner.
bool PrintSheets(QPrinter& printer, const PreparedReport& report, int first, int last);

} // namespace pelmora::engine::preview
