#pragma once

#include "engine/export/ReportWalker.h"

#include <QByteArray>

namespace pelmora::engine::exports {

// The report as text for a matrix printer, at one character per column of
// the character grid and one line per row (scale 1.0 by 1.0): no borders and
// no pseudographics, empty lines dropped, the blank margin at the left that
// every line of a sheet shares dropped, lines ended by CR LF and every sheet
// by a form feed; UTF-8.
QByteArray MatrixText(const PreparedReport& report, const Progress& progress);

} // namespace pelmora::engine::exports
