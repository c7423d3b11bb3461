#pragma once

#include "engine/export/ExportFormats.h"

#include <QImage>
#include <QString>

#include <functional>

namespace pelmora::engine::exports {

// Where the picture of a sheet goes: the chosen name itself for a report of
// one sheet, else the name with the sheet number added ("report-1.jpg",
// "report-2.jpg" ...).
QString SheetPicturePath(const QString& path, std::size_t index, std::size_t count);

// Draws every sheet at the job's resolution and hands the picture to
// encode, which writes it to a file; encode throws ExportError with the
// final name when it fails.
using PictureEncoder = std::function<void(const QImage& picture, int dotsPerInch, const QString& file,
                                          const QString& finalName)>;
void WritePicturePerSheet(const ExportJob& job, const PictureEncoder& encode);

} // namespace pelmora::engine::exports
