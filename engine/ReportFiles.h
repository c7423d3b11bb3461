#pragma once

#include "engine/PreparedReport.h"

#include <QString>
#include <QStringList>

namespace pelmora::engine {

// Writes the sheets as one PDF of that many pages, each page the size of its
// sheet; text stays text. Returns false when the file cannot be written.
bool WritePdf(const PreparedReport& report, const QString& path);

// Writes one PNG per sheet, named baseName-1.png, baseName-2.png ... in the
// folder, drawn at dpi dots per inch. Returns the files written, or an empty
// list when one could not be written.
QStringList WritePngs(const PreparedReport& report, const QString& folder, const QString& baseName, int dpi);

} // namespace pelmora::engine
