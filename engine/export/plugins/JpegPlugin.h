#pragma once

#include <QImage>
#include <QString>

namespace pelmora::engine::exports {

// libjpeg: a picture coded as a JPEG with its resolution in the JFIF header
// (plugin "jpeg").
struct JpegPlugin {
    // Codes the picture into a copy of the open descriptor of the file that
    // becomes finalName; throws ExportError naming finalName when it cannot.
    void (*write)(const QImage& picture, int dotsPerInch, int descriptor, const QString& finalName);
};

} // namespace pelmora::engine::exports
