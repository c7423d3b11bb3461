#include "engine/ReportFiles.h"

#include "engine/SheetPainter.h"
#include "engine/Units.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QThread>

#include <algorithm>
#include <array>
#include <cstring>

#include <png.h>

namespace pelmora::engine {

namespace {

// Coding a sheet's picture takes one core and tens of megabytes; a few at a
// time keep the machine usable.
constexpr int MostPngCoders = 4;

QPageSize PageSizeOf(const Sheet& sheet)
{
    return QPageSize(sheet.paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyOrientationMatch);
}

void AppendPng(png_structp png, png_bytep data, png_size_t size)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A picture in 8-bit grey or 8-bit red, green and blue coded as a PNG with
// its resolution. Each row goes as it stands, without libpng trying its
// filters on it, and is deflated quickly: a file a little larger than the
// smallest libpng makes, in a third of the time. False when it cannot be.
bool CodePng(const QImage& picture, QByteArray& png)
{
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    if (!info || setjmp(png_jmpbuf(writer))) {
        png_destroy_write_struct(&writer, &info);
        return false;
    }
    png_set_write_fn(writer, &png, AppendPng, nullptr);
    const bool grey = picture.format() == QImage::Format_Grayscale8;
    png_set_IHDR(writer, info, png_uint_32(picture.width()), png_uint_32(picture.height()), 8,
                 grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_set_pHYs(writer, info, png_uint_32(picture.dotsPerMeterX()), png_uint_32(picture.dotsPerMeterY()),
                 PNG_RESOLUTION_METER);
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(writer, 1);
    png_write_info(writer, info);
    for (int y = 0; y < picture.height(); ++y) png_write_row(writer, picture.constScanLine(y));
    png_write_end(writer, info);
    png_destroy_write_struct(&writer, &info);
    return true;
}

// Writes the blue of each pixel of a row into a row of grey bytes; false
// when the red or the green of a pixel differs from its blue. The pixels go
// in runs of sixteen: a run's bytes are gathered apart from the row and
// each of its pixels is folded into a lane of its own, which lets the
// compiler take a run in a few vector instructions, some three
// instructions a pixel where a pixel at a time took twenty.
bool GreyRow(const QRgb* in, uchar* out, int width)
{
    constexpr int Run = 16;
    // The bits in which a pixel's green differs from its blue (in the
    // green's byte) or its red from its green (in the red's byte), for some
    // pixel of each lane.
    std::array<QRgb, Run> mixed{};
    int x = 0;
    for (; x + Run <= width; x += Run) {
        std::array<uchar, Run> bytes;
        for (int i = 0; i < Run; ++i) {
            mixed[std::size_t(i)] |= in[x + i] ^ (in[x + i] << 8);
            bytes[std::size_t(i)] = uchar(in[x + i]);
        }
        std::memcpy(out + x, bytes.data(), Run);
    }
    for (; x < width; ++x) {
        mixed[0] |= in[x] ^ (in[x] << 8);
        out[x] = uchar(in[x]);
    }
    QRgb all = 0;
    for (const QRgb lane : mixed) all |= lane;
    return (all & 0xffff00) == 0;
}

// The PNG of a sheet's picture, written to its temporary file.
std::unique_ptr<AtomicFile> WritePng(const QImage& image, const QString& path)
{
    const QImage grey = GreyPicture(image);
    QByteArray png;
    if (!CodePng(grey.isNull() ? image.convertToFormat(QImage::Format_RGB888) : grey, png))
        throw FileError(path.toStdString(), "the picture cannot be coded");
    auto file = std::make_unique<AtomicFile>(QFile::encodeName(path).toStdString(), NewFileMode);
    file->Write(std::string_view(png.constData(), std::size_t(png.size())));
    file->Finish();
    return file;
}

} // namespace

PdfFile::PdfFile(QIODevice* device, const QString& title) : writer_(device)
{
    writer_.setTitle(title);
    writer_.setCreator(QCoreApplication::applicationName());
    writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
}

bool PdfFile::Begin()
{
    open_ = painter_.begin(&writer_);
    return *open_;
}

bool PdfFile::AddSheet(const Sheet& sheet)
{
    // The first page takes its size before the file is begun, the others
    // before they are.
    writer_.setPageSize(PageSizeOf(sheet));
    if (!open_) {
        if (!Begin()) return false;
    } else {
        if (!*open_) return false;
        writer_.newPage();
    }
    PaintSheet(painter_, sheet, writer_.resolution() / MmPerInch);
    return true;
}

bool PdfFile::Finish() { return (open_ || Begin()) && *open_ && painter_.end(); }

QImage SheetImage(const Sheet& sheet, int dpi)
{
    const double dotsPerMm = dpi / MmPerInch;
    QImage image(qRound(sheet.paper.width() * dotsPerMm), qRound(sheet.paper.height() * dotsPerMm),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerMm * 1000));
    image.setDotsPerMeterY(qRound(dotsPerMm * 1000));
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintSheet(painter, sheet, dotsPerMm);
    painter.end();
    return image;
}

QImage GreyPicture(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QImage grey(rgb.size(), QImage::Format_Grayscale8);
    grey.setDotsPerMeterX(rgb.dotsPerMeterX());
    grey.setDotsPerMeterY(rgb.dotsPerMeterY());
    for (int y = 0; y < rgb.height(); ++y)
        if (!GreyRow(reinterpret_cast<const QRgb*>(rgb.constScanLine(y)), grey.scanLine(y), rgb.width())) return {};
    return grey;
}

PngFiles::PngFiles(QString folder, QString baseName, int dpi)
    : folder_(std::move(folder)), baseName_(std::move(baseName)), dpi_(dpi)
{
}

// The sheets still being coded are waited for, and their files removed with
// those already written.
PngFiles::~PngFiles() = default;

void PngFiles::Collect()
{
    auto [sheet, file] = std::move(coding_.front());
    coding_.pop_front();
    files_[sheet] = file.get();
}

void PngFiles::Add(const Sheet& sheet)
{
    const std::size_t coders = std::size_t(std::clamp(QThread::idealThreadCount(), 1, MostPngCoders));
    if (coding_.size() == coders) Collect();
    const std::size_t index = files_.size();
    paths_ << QDir(folder_).filePath(baseName_ + QLatin1Char('-') + QString::number(index + 1) + QStringLiteral(".png"));
    files_.emplace_back();
    // Drawn on this thread: the fonts that set the texts serve one thread.
    QImage image = SheetImage(sheet, dpi_);
    coding_.emplace_back(index, std::async(std::launch::async, [image = std::move(image), path = paths_.back()] {
                             return WritePng(image, path);
                         }));
}

QStringList PngFiles::Commit()
{
    while (!coding_.empty()) Collect();
    for (const std::unique_ptr<AtomicFile>& file : files_) file->Commit();
    return paths_;
}

QStringList WritePngs(const PreparedReport& report, const QString& folder, const QString& baseName, int dpi)
{
    PngFiles files(folder, baseName, dpi);
    for (const Sheet& sheet : report.sheets) files.Add(sheet);
    return files.Commit();
}

} // namespace pelmora::engine
