#include "engine/preview/SheetPrinting.h"

#include "engine/SheetPainter.h"
#include "engine/Units.h"

#include <QPainter>
#include <QPrinter>

namespace pelmora::engine::preview {

QPageLayout PageLayoutOf(QSizeF paper, QMarginsF margins)
{
    const bool landscape = paper.width() > paper.height();
    const QSizeF portrait = landscape ? paper.transposed() : paper;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

bool PrintSheets(QPrinter& printer, const PreparedReport& report, int first, int last)
{
    first = std::max(first, 1);
    last = std::min(last, int(report.sheets.size()));
    if (first > last) return false;
    printer.setFullPage(true);
    printer.setPageLayout(PageLayoutOf(report.sheets[first - 1].paper, {}));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const double dotsPerMm = printer.resolution() / MmPerInch;
    for (int i = first; i <= last; ++i) {
        if (i > first) {
            printer.setPageLayout(PageLayoutOf(report.sheets[i - 1].paper, {}));
            printer.newPage();
        }
        PaintSheet(painter, report.sheets[i - 1], dotsPerMm);
    }
    return painter.end();
}

} // namespace pelmora::engine::preview
