// TIFF: one file of as many pages as the report has sheets, each page the
// sheet's picture at the chosen resolution, LZW-compressed.

#include "engine/ReportFiles.h"
#include "engine/export/ExportError.h"
#include "engine/export/OutputFiles.h"
#include "engine/export/Writers.h"

#include <QFile>

#include <unistd.h>

#include <memory>

#include <tiffio.h>

namespace pelmora::engine::exports {

namespace {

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

} // namespace

void WriteTiffExport(const ExportJob& job)
{
    const AtomicFile& file = job.files.Add(job.path);
    // libtiff would print its messages on the terminal; its results are
    // checked instead.
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    // libtiff closes the descriptor it is given: it gets a copy.
    const int fd = ::dup(file.Descriptor());
    const std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(
        fd < 0 ? nullptr : TIFFFdOpen(fd, QFile::encodeName(job.path).constData(), "w"), TIFFClose);
    if (!tiff) {
        if (fd >= 0) ::close(fd);
        throw ExportError(WriteFailure(job.path, QStringLiteral("the file cannot be opened")));
    }
    const int dpi = job.options.dotsPerInch;
    const std::size_t count = job.report.sheets.size();
    WalkReport(job.report,
               {.beginSheet =
                    [&](std::size_t index, const Sheet& sheet) {
                        const QImage rgb = SheetImage(sheet, dpi).convertToFormat(QImage::Format_RGB888);
                        if (!WritePage(tiff.get(), rgb, dpi, index, count))
                            throw ExportError(WriteFailure(
                                job.path, LibraryWriteReason(QStringLiteral("the picture cannot be written"))));
                    }},
               job.progress);
    if (!TIFFFlush(tiff.get()))
        throw ExportError(WriteFailure(job.path, LibraryWriteReason(QStringLiteral("the file cannot be written"))));
}

} // namespace pelmora::engine::exports
