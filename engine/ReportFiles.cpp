#include "engine/ReportFiles.h"

#include "engine/SheetPainter.h"
#include "engine/Units.h"
#include "files/AtomicFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QThread>

#include <algorithm>
#include <deque>
#include <future>
#include <memory>
#include <utility>
#include <vector>

namespace pelmora::engine {

namespace {

// Coding a sheet's picture takes one core and tens of megabytes; a few at a
// time keep the machine usable.
constexpr int MostPngCoders = 4;

QPageSize PageSizeOf(const Sheet& sheet)
{
    return QPageSize(sheet.paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyOrientationMatch);
}

// The PNG of a sheet's picture, written to its temporary file.
std::unique_ptr<AtomicFile> WritePng(const QImage& image, const QString& path)
{
    const QImage grey = GreyPicture(image);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!(grey.isNull() ? image : grey).save(&buffer, "PNG"))
        throw FileError(path.toStdString(), "the picture cannot be coded");
    auto file = std::make_unique<AtomicFile>(QFile::encodeName(path).toStdString(), NewFileMode);
    file->Write(std::string_view(png.constData(), std::size_t(png.size())));
    file->Finish();
    return file;
}

} // namespace

PdfFile::PdfFile(QIODevice* device, const PreparedReport& report) : writer_(device)
{
    writer_.setTitle(QString::fromStdString(report.name));
    writer_.setCreator(QCoreApplication::applicationName());
    writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!report.sheets.empty()) writer_.setPageSize(PageSizeOf(report.sheets.front()));
    open_ = painter_.begin(&writer_);
}

void PdfFile::AddSheet(const Sheet& sheet)
{
    if (!first_) {
        writer_.setPageSize(PageSizeOf(sheet));
        writer_.newPage();
    }
    first_ = false;
    PaintSheet(painter_, sheet, writer_.resolution() / MmPerInch);
}

bool PdfFile::Finish() { return open_ && painter_.end(); }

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
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const int red = qRed(in[x]);
            if (qGreen(in[x]) != red || qBlue(in[x]) != red) return {};
            out[x] = uchar(red);
        }
    }
    return grey;
}

QStringList WritePngs(const PreparedReport& report, const QString& folder, const QString& baseName, int dpi)
{
    const std::size_t sheets = report.sheets.size();
    QStringList paths;
    for (std::size_t i = 0; i < sheets; ++i)
        paths << QDir(folder).filePath(baseName + QLatin1Char('-') + QString::number(i + 1) + QStringLiteral(".png"));

    std::vector<std::unique_ptr<AtomicFile>> files(sheets);
    // The sheets coded while the next ones are drawn. A failure reaches the
    // caller from the sheet's get(); the sheets still being coded are waited
    // for and their files removed, as are those already written.
    std::deque<std::pair<std::size_t, std::future<std::unique_ptr<AtomicFile>>>> coding;
    const auto collect = [&] {
        files[coding.front().first] = coding.front().second.get();
        coding.pop_front();
    };
    const std::size_t coders = std::size_t(std::clamp(QThread::idealThreadCount(), 1, MostPngCoders));
    for (std::size_t i = 0; i < sheets; ++i) {
        if (coding.size() == coders) collect();
        // Drawn on this thread: the fonts that set the texts serve one thread.
        QImage image = SheetImage(report.sheets[i], dpi);
        coding.emplace_back(i, std::async(std::launch::async, [image = std::move(image), path = paths[qsizetype(i)]] {
                                return WritePng(image, path);
                            }));
    }
    while (!coding.empty()) collect();
    for (const std::unique_ptr<AtomicFile>& file : files) file->Commit();
    return paths;
}

} // namespace pelmora::engine
