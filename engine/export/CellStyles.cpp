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
    const TextLook& look = *cell.source->look;
    CellStyle style;
    style.family = look.style.family;
    style.points = look.style.pixelSize * PtPerPx;
    style.bold = look.style.bold;
    style.italic = look.style.italic;
    style.underline = look.style.underline;
    style.align = look.rotation == 0 ? look.hAlign : HAlign::Left;
    style.frame = look.frame;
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
