#pragma once

#include <QImage>
#include <QString>

#include <cstddef>

namespace pelmora::engine::exports {

// libtiff: a TIFF of one page per picture (plugin "tiff"). Each function
// throws ExportError naming path when the file cannot be written.
struct TiffPlugin {
    // Opens a TIFF on a copy of the open descriptor; close ends it.
    void* (*open)(int descriptor, const QString& path);
    // Adds the page index of count: the picture, LZW-compressed, at the
    // resolution.
    void (*addPage)(void* tiff, const QImage& picture, int dotsPerInch, std::size_t index, std::size_t count,
                    const QString& path);
    // Writes out what the file still holds.
    void (*finish)(void* tiff, const QString& path);
    void (*close)(void* tiff);
};

} // namespace pelmora::engine::exports
