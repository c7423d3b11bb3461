#include "engine/ReportFiles.h"

#include "engine/SheetPainter.h"
#include "engine/Units.h"
#include "files/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPageSize>

namespace pelmora::engine {

namespace {

QPageSize PageSizeOf(const Sheet& sheet)
{
    return QPageSize(sheet.paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyOrientationMatch);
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

bool WritePdf(const PreparedReport& report, const QString& path)
{
    try {
        AtomicFile file(QFile::encodeName(path).toStdString(), 0666);
        QFile device;
        if (!device.open(file.Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) return false;
        PdfFile pdf(&device, report);
        if (!pdf.IsOpen()) return false;
        for (const Sheet& sheet : report.sheets) pdf.AddSheet(sheet);
        if (!pdf.Finish() || !device.flush() || device.error() != QFileDevice::NoError) return false;
        device.close();
        file.Commit();
        return true;
    } catch (const FileError&) {
        return false;
    }
}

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

QStringList WritePngs(const PreparedReport& report, const QString& folder, const QString& baseName, int dpi)
{
    QStringList written;
    for (std::size_t i = 0; i < report.sheets.size(); ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(baseName).arg(i + 1));
        if (!SheetImage(report.sheets[i], dpi).save(path, "PNG")) return {};
        written << path;
    }
    return written;
}

} // namespace pelmora::engine
