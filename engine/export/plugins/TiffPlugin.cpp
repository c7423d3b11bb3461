#include "engine/export/plugins/TiffPlugin.h"

#include "engine/export/ExportError.h"
#include "engine/export/Plugin.h"

#include <QFile>

#include <unistd.h>

#include <tiffio.h>

namespace pelmora::engine::exports {

namespace {

void* Open(int descriptor, const QString& path)
{
    // libtiff would print its messages on the terminal; its results are
    // checked instead.
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    // libtiff closes the descriptor it is given: it gets a copy.
    const int fd = ::dup(descriptor);
    TIFF* tiff = fd < 0 ? nullptr : TIFFFdOpen(fd, QFile::encodeName(path).constData(), "w");
    if (!tiff) {
        if (fd >= 0) ::close(fd);
        throw ExportError(WriteFailure(path, QStringLiteral("the file cannot be opened")));
    }
    return tiff;
}

bool WritePage(TIFF* tiff, const QImage& rgb, int dotsPerInch, std::size_t index, std::size_t count)
{
    TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
    TIFFSetField(tiff, TIFFTAG_PAGENUMBER, uint16_t(index), uint16_t(count));
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(rgb.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(rgb.height()));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, float(dotsPerInch));
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, float(dotsPerInch));
    for (int y = 0; y < rgb.height(); ++y)
        if (TIFFWriteScanline(tiff, const_cast<uchar*>(rgb.constScanLine(y)), uint32_t(y), 0) < 0) return false;
    return TIFFWriteDirectory(tiff) != 0;
}

void AddPage(void* tiff, const QImage& picture, int dotsPerInch, std::size_t index, std::size_t count,
             const QString& path)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    if (!WritePage(static_cast<TIFF*>(tiff), rgb, dotsPerInch, index, count))
        throw ExportError(WriteFailure(path, LibraryWriteReason(QStringLiteral("the picture cannot be written"))));
}

void Finish(void* tiff, const QString& path)
{
    if (!TIFFFlush(static_cast<TIFF*>(tiff)))
        throw ExportError(WriteFailure(path, LibraryWriteReason(QStringLiteral("the file cannot be written"))));
}

void Close(void* tiff) { TIFFClose(static_cast<TIFF*>(tiff)); }

constexpr TiffPlugin Table{Open, AddPage, Finish, Close};

} // namespace

} // namespace pelmora::engine::exports

PELMORA_PLUGIN_TABLE(pelmora::engine::exports::Table)
