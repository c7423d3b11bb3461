#include "engine/export/CellStyles.h"

#include "engine/Units.h"

#include <tuple>

namespace pelmora::engine::exports {

namespace {

auto Tied(const CellStyle& s)
{
    return std::tie(s.family, s.points, s.bold, s.italic, s.underline, s.align, s.frame.left, s.frame.top,
                    s.frame.right, s.frame.bottom, s.number);
}

} // namespace

bool CellStyle::operator<(const CellStyle& other) const { return Tied(*this) < Tied(other); }

CellStyle CellStyleOf(const GridText& cell)
{
    const PreparedText& t = *cell.source;
    CellStyle style;
    style.family = t.style.family;
    style.points = t.style.pixelSize * PtPerPx;
    style.bold = t.style.bold;
    style.italic = t.style.italic;
    style.underline = t.style.underline;
    style.align = t.rotation == 0 ? t.hAlign : HAlign::Left;
    style.frame = t.frame;
    style.number = PrintedWholeNumber(cell.text).has_value();
    return style;
}

Workbook CollectWorkbook(const ExportJob& job)
{
    Workbook book;
    WalkReport(job.report,
               {.beginSheet =
                    [&](std::size_t, const Sheet& sheet) {
                        book.grids.push_back(CellGrid(sheet, job.report.style));
                        for (const GridText& cell : book.grids.back().texts) book.styles.Of(CellStyleOf(cell));
                    }},
               job.progress);
    return book;
}

QString SheetName(std::size_t index) { return QStringLiteral("Page %1").arg(index + 1); }

} // namespace pelmora::engine::exports
