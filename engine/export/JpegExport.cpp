// JPEG: a picture of each sheet at the chosen resolution, coded by libjpeg
// (through its plugin) with the resolution in its JFIF header.

#include "engine/export/Plugin.h"
#include "engine/export/SheetPictures.h"
#include "engine/export/Writers.h"
#include "engine/export/plugins/JpegPlugin.h"

namespace pelmora::engine::exports {

void WriteJpegExport(const ExportJob& job)
{
    const JpegPlugin& jpeg = Plugin<JpegPlugin>("jpeg");
    WritePicturePerSheet(job, [&](const QImage& picture, int dotsPerInch, AtomicFile& file, const QString& finalName) {
        jpeg.write(picture, dotsPerInch, file.Descriptor(), finalName);
    });
}

} // namespace pelmora::engine::exports
