#pragma once

#include "engine/export/ReportWalker.h"

#include <QByteArray>

namespace pelmora::engine::exports {

// The report as text for a matrix printer, at one character per column of
// the character grid and one line per row (scale 1.0 by 1.0): no borders and
// no pseudographics, empty lines dropped, the blank margin at the left that
// every line of a sheet shares dropped, lines ended by CR LF and every sheet
// by a form feed. A printer takes bytes of its own character set: every
// character is ASCII, typographic quotes, dashes and accented letters given
// by their plain stand-ins. A sheet wider than the 80 columns of a line is
// printed condensed (ESC/P SI, 17 characters to the inch, at most 136
// columns) and the next normal sheet switches back (DC2).
QByteArray MatrixText(const PreparedReport& report, const Progress& progress);

// A text with every character that is not ASCII replaced by its stand-in:
// "'" for typographic single quotes, '"' for double ones, "-" for dashes
// and hyphens, "Rs" for the rupee sign, the letter for an accented letter,
// "?" for the rest.
QString AsciiStandIns(const QString& text);

} // namespace pelmora::engine::exports
