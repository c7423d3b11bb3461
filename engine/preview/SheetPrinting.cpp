#include "engine/preview/SheetPrinting.h"

#include "engine/SheetPainter.h"
#include "engine/Units.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace pelmora::engine::preview {

namespace {

QPageLayout LayoutOf(const Sheet& sheet)
{
    const bool landscape = sheet.paper.width() > sheet.paper.height();
    const QSizeF portrait = landscape ? sheet.paper.transposed() : sheet.paper;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

} // namespace

bool PrintSheets(QPrinter& printer, const PreparedReport& report, int first, int last)
{
    first = std::max(first, 1);
    last = std::min(last, int(report.sheets.size()));
    if (first > last) return false;
    printer.setFullPage(true);
    printer.setPageLayout(LayoutOf(report.sheets[first - 1]));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const double dotsPerMm = printer.resolution() / MmPerInch;
    for (int i = first; i <= last; ++i) {
        if (i > first) {
            printer.setPageLayout(LayoutOf(report.sheets[i - 1]));
            printer.newPage();
        }
        PaintSheet(painter, report.sheets[i - 1], dotsPerMm);
    }
    return painter.end();
}

} // namespace pelmora::engine::preview
