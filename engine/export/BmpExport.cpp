// BMP: a 24-bit picture of each sheet at the chosen resolution.

#include "engine/export/ExportError.h"
#include "engine/export/OutputFiles.h"
#include "engine/export/SheetPictures.h"
#include "engine/export/Writers.h"

namespace pelmora::engine::exports {

void WriteBmpExport(const ExportJob& job)
{
    WritePicturePerSheet(job, [](const QImage& picture, int, const QString& file, const QString& finalName) {
        if (!picture.convertToFormat(QImage::Format_RGB888).save(file, "BMP"))
            throw ExportError(WriteFailure(finalName, QStringLiteral("the picture cannot be written")));
    });
}

} // namespace pelmora::engine::exports
