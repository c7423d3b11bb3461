// GIF: a picture of each sheet at the chosen resolution, reduced to the 256
// colours a GIF holds (giflib, through its plugin).

#include "engine/export/Plugin.h"
#include "engine/export/SheetPictures.h"
#include "engine/export/Writers.h"
#include "engine/export/plugins/GifPlugin.h"

namespace pelmora::engine::exports {

void WriteGifExport(const ExportJob& job)
{
    const GifPlugin& gif = Plugin<GifPlugin>("gif");
    WritePicturePerSheet(job, [&](const QImage& picture, int, AtomicFile& file, const QString& finalName) {
        gif.write(picture, file.Descriptor(), finalName);
    });
}

} // namespace pelmora::engine::exports
