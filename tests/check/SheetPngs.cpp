#include "tests/check/SheetPngs.h"

#include "engine/ReportFiles.h"

#include <QDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace pelmora::check {

namespace {

// Drawing and encoding a sheet takes one core and tens of megabytes; a few
// at a time keep the machine usable.
constexpr int MaxWorkers = 4;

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

    std::atomic<int> nextSheet = 0;
    std::atomic<bool> failed = false;
    auto work = [&] {
        for (int i; !failed && (i = nextSheet++) < sheets;) {
            const QImage image = engine::SheetImage(report.sheets[std::size_t(i)], dpi);
            const QImage grey = GreyPicture(image);
            if (!(grey.isNull() ? image : grey).save(paths[i], "PNG")) failed = true;
        }
    };
    const int workers = std::clamp(std::min(QThread::idealThreadCount(), sheets), 1, MaxWorkers);
    std::vector<std::thread> threads;
    for (int w = 1; w < workers; ++w) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    return failed ? QStringList{} : paths;
}

} // namespace pelmora::check
