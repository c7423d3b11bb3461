#include "engine/ReportFiles.h"

#include "engine/SheetPainter.h"

#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace pelmora::engine {

namespace {

QPageSize PageSizeOf(const Sheet& sheet)
{
    return QPageSize(sheet.paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyOrientationMatch);
}

} // namespace

bool WritePdf(const PreparedReport& report, const QString& path)
{
    QPdfWriter writer(path);
    writer.setTitle(QString::fromStdString(report.name));
    writer.setCreator(QStringLiteral("Pelmora"));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!report.sheets.empty()) writer.setPageSize(PageSizeOf(report.sheets.front()));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    const double dotsPerMm = writer.resolution() / 25.4;
    for (std::size_t i = 0; i < report.sheets.size(); ++i) {
        if (i > 0) {
            writer.setPageSize(PageSizeOf(report.sheets[i]));
            writer.newPage();
        }
        PaintSheet(painter, report.sheets[i], dotsPerMm);
    }
    return painter.end();
}

QStringList WritePngs(const PreparedReport& report, const QString& folder, const QString& baseName, int dpi)
{
    QStringList written;
    const double dotsPerMm = dpi / 25.4;
    for (std::size_t i = 0; i < report.sheets.size(); ++i) {
        const Sheet& sheet = report.sheets[i];
        QImage image(qRound(sheet.paper.width() * dotsPerMm), qRound(sheet.paper.height() * dotsPerMm),
                     QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dotsPerMm * 1000));
        image.setDotsPerMeterY(qRound(dotsPerMm * 1000));
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintSheet(painter, sheet, dotsPerMm);
        painter.end();
        const QString path = QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(baseName).arg(i + 1));
        if (!image.save(path, "PNG")) return {};
        written << path;
    }
    return written;
}

} // namespace pelmora::engine
