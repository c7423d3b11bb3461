#include "engine/export/SheetPictures.h"

#include "engine/ReportFiles.h"
#include "engine/export/OutputFiles.h"

#include <QDir>
#include <QFileInfo>

namespace pelmora::engine::exports {

QString SheetPicturePath(const QString& path, std::size_t index, std::size_t count)
{
    if (count == 1) return path;
    const QFileInfo info(path);
    const QString numbered = QStringLiteral("%1-%2").arg(info.completeBaseName()).arg(index + 1);
    return info.dir().filePath(info.suffix().isEmpty() ? numbered : numbered + QLatin1Char('.') + info.suffix());
}

void WritePicturePerSheet(const ExportJob& job, const PictureEncoder& encode)
{
    const std::size_t count = job.report.sheets.size();
    const int dpi = job.options.dotsPerInch;
    WalkReport(job.report,
               {.beginSheet =
                    [&](std::size_t index, const Sheet& sheet) {
                        const QString name = SheetPicturePath(job.path, index, count);
                        encode(SheetImage(sheet, dpi), dpi, job.files.Add(name), name);
                    }},
               job.progress);
}

} // namespace pelmora::engine::exports
