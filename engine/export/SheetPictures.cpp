#include "engine/export/SheetPictures.h"

#include "engine/ReportFiles.h"
#include "engine/export/ExportError.h"
#include "engine/export/OutputFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

namespace pelmora::engine::exports {

QString SheetPicturePath(const QString& path, std::size_t index, std::size_t count)
{
    if (count == 1) return path;
    const QFileInfo info(path);
    const QString numbered = info.completeBaseName() + QLatin1Char('-') + QString::number(index + 1);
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

QByteArray PngOf(const QImage& picture, const QString& path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) throw ExportError(WriteFailure(path, QStringLiteral("a picture cannot be coded")));
    return png;
}

QString PngPictures::NameOf(const QImage& picture)
{
    const auto [at, added] = byKey_.emplace(picture.cacheKey(), pictures_.size());
    if (added) pictures_.emplace_back(name_(pictures_.size() + 1), PngOf(picture, path_));
    return pictures_[at->second].first;
}

} // namespace pelmora::engine::exports
