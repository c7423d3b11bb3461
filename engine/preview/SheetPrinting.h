#pragma once

#include "engine/PreparedReport.h"

class QPrinter;

namespace pelmora::engine::preview {

// Prints sheets first to last (counted from 1) on the printer, each on a
// page of its own paper size, drawn from the paper's corner.
bool PrintSheets(QPrinter& printer, const PreparedReport& report, int first, int last);

} // namespace pelmora::engine::preview
