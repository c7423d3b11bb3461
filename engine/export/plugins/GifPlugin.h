#pragma once

#include <QImage>
#include <QString>

namespace pelmora::engine::exports {

// giflib: a picture coded as a GIF of 256 colours (plugin "gif").
struct GifPlugin {
    // Codes the picture into a copy of the open descriptor of the file that
    // becomes finalName; throws ExportError naming finalName when it cannot.
    void (*write)(const QImage& picture, int descriptor, const QString& finalName);
};

} // namespace pelmora::engine::exports
