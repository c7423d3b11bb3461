#include "tests/check/SheetPngs.h"

#include "engine/ReportFiles.h"
#include "files/AtomicFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace pelmora::check {

namespace {

// Drawing and encoding a sheet takes one core and tens of megabytes; a few
// at a time keep the machine usable.
constexpr int MaxWorkers = 4;

// The PNG of a sheet, written to its temporary file.
std::unique_ptr<AtomicFile> WritePng(const engine::Sheet& sheet, int dpi, const QString& path)
{
    const QImage image = engine::SheetImage(sheet, dpi);
    const QImage grey = GreyPicture(image);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!(grey.isNull() ? image : grey).save(&buffer, "PNG"))
        throw FileError(path.toStdString(), "the picture cannot be coded");
    auto file = std::make_unique<AtomicFile>(QFile::encodeName(path).toStdString(), 0666);
    file->Write(std::string_view(png.constData(), std::size_t(png.size())));
    file->Finish();
    return file;
}

} // namespace

QImage GreyPicture(const QImage& sheet)
{
    const QImage rgb = sheet.convertToFormat(QImage::Format_RGB32);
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

QStringList WriteSheetPngs(const engine::PreparedReport& report, const QString& folder, const QString& baseName, int dpi)
{
    const int sheets = int(report.sheets.size());
    QStringList paths;
    for (int i = 0; i < sheets; ++i) paths << QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(baseName).arg(i + 1));

    std::vector<std::unique_ptr<AtomicFile>> files(static_cast<std::size_t>(sheets));
    std::atomic<int> nextSheet = 0;
    std::mutex failureMutex;
    std::exception_ptr failure;
    // An error of a worker ends the work of all and reaches the caller; it
    // must not end the program from inside a thread.
    auto work = [&] {
        try {
            for (int i; (i = nextSheet++) < sheets;)
                files[std::size_t(i)] = WritePng(report.sheets[std::size_t(i)], dpi, paths[i]);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(failureMutex);
            if (!failure) failure = std::current_exception();
            nextSheet = sheets;
        }
    };
    const int workers = std::clamp(std::min(QThread::idealThreadCount(), sheets), 1, MaxWorkers);
    std::vector<std::thread> threads;
    for (int w = 1; w < workers; ++w) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
    for (const std::unique_ptr<AtomicFile>& file : files) file->Commit();
    return paths;
}

} // namespace pelmora::check
