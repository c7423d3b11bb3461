#pragma once

#include "engine/PreparedReport.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace pelmora::check {

// The same picture with one byte per pixel when every pixel of the sheet is
// a grey (red, green and blue equal); a null image otherwise.
QImage GreyPicture(const QImage& sheet);

// Writes one PNG per sheet, named baseName-1.png, baseName-2.png ... in the
// folder, drawn at dpi dots per inch; a sheet that is all grey is written as
// an 8-bit grey picture. Sheets are drawn and encoded by a few workers at a
// time. The files take their names only when all of them are written whole
// (replacing files or links of those names). Returns the files in sheet
// order; throws FileError naming a file that cannot be written, and leaves
// none of them then.
QStringList WriteSheetPngs(const engine::PreparedReport& report, const QString& folder, const QString& baseName, int dpi);

} // namespace pelmora::check
