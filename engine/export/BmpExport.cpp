// BMP: a 24-bit picture of each sheet at the chosen resolution.

#include "engine/export/ExportError.h"
#include "engine/export/OutputFiles.h"
#include "engine/export/SheetPictures.h"
#include "engine/export/Writers.h"

#include <QBuffer>

namespace pelmora::engine::exports {

void WriteBmpExport(const ExportJob& job)
{
    WritePicturePerSheet(job, [](const QImage& picture, int, AtomicFile& file, const QString& finalName) {
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
            throw ExportError(WriteFailure(finalName, QStringLiteral("the picture cannot be coded")));
        WriteStep(finalName, [&] { file.Write(std::string_view(bmp.constData(), std::size_t(bmp.size()))); });
    });
}

} // namespace pelmora::engine::exports
