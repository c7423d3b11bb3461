// Excel workbook (.xlsx), written natively by libxlsxwriter: a worksheet
// per sheet, each text in the cell that its place on the page gives (see
// CellGrid), merged across the columns its box covers; column widths and
// row heights follow the page. Amounts are shown exactly as printed: plain
// whole numbers become numbers of the format "0", everything else stays
// text.

#include "engine/FontMap.h"
#include "engine/Units.h"
#include "engine/export/CellStyles.h"
#include "engine/export/ClassicNumbers.h"
#include "engine/export/ExportError.h"
#include "engine/export/OutputFiles.h"
#include "engine/export/Writers.h"

#include <xlsxwriter.h>

namespace pelmora::engine::exports {

namespace {

constexpr uint8_t A4Paper = 9;

double Pixels(double mm) { return mm * PxPerInch / MmPerInch; }

uint8_t Alignment(HAlign align)
{
    switch (align) {
    case HAlign::Center: return LXW_ALIGN_CENTER;
    case HAlign::Right: return LXW_ALIGN_RIGHT;
    case HAlign::Justify: return LXW_ALIGN_JUSTIFY;
    default: return LXW_ALIGN_LEFT;
    }
}

lxw_format* NewFormat(lxw_workbook* book, const CellStyle& style)
{
    lxw_format* format = workbook_add_format(book);
    // The face that draws the typeface here, as the PDF shows it, and its
    // generic family for readers without it (1 roman, 2 swiss).
    const TextStyle text{.family = style.family};
    format_set_font_name(format, FontFamilies(text).back().toUtf8().constData());
    format_set_font_family(format, GenericFamilyOf(text) == GenericFamily::Roman ? 1 : 2);
    format_set_font_size(format, style.points);
    if (style.bold) format_set_bold(format);
    if (style.italic) format_set_italic(format);
    if (style.underline) format_set_underline(format, LXW_UNDERLINE_SINGLE);
    format_set_align(format, Alignment(style.align));
    format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
    if (style.frame.left) format_set_left(format, LXW_BORDER_THIN);
    if (style.frame.top) format_set_top(format, LXW_BORDER_THIN);
    if (style.frame.right) format_set_right(format, LXW_BORDER_THIN);
    if (style.frame.bottom) format_set_bottom(format, LXW_BORDER_THIN);
    if (style.number) format_set_num_format(format, "0");
    return format;
}

} // namespace

void WriteXlsxExport(const ExportJob& job)
{
    // The library writes sizes and numbers with printf, and the file by its name.
    const ClassicNumbers numbers;
    lxw_workbook* book = workbook_new(job.files.Add(job.path).TemporaryPath().c_str());
    if (!book) throw ExportError(WriteFailure(job.path, QStringLiteral("the workbook cannot be made")));
    CellStyles styles;
    std::vector<lxw_format*> formats;
    auto formatOf = [&](const GridText& cell) {
        const int id = styles.Of(CellStyleOf(cell));
        if (std::size_t(id) == formats.size()) formats.push_back(NewFormat(book, styles.InOrder()[std::size_t(id)]));
        return formats[std::size_t(id)];
    };
    lxw_error failure = LXW_NO_ERROR;
    auto check = [&](lxw_error result) {
        if (failure == LXW_NO_ERROR) failure = result;
    };
    try {
        WalkReport(job.report,
                   {.beginSheet =
                        [&](std::size_t index, const Sheet& sheet) {
                            lxw_worksheet* ws = workbook_add_worksheet(book, SheetName(index).toUtf8().constData());
                            worksheet_set_paper(ws, A4Paper);
                            if (sheet.paper.width() > sheet.paper.height()) worksheet_set_landscape(ws);
                            worksheet_gridlines(ws, LXW_HIDE_ALL_GRIDLINES);
                            // Each sheet of the report prints on one page.
                            worksheet_fit_to_pages(ws, 1, 1);
                            const TextGrid grid = CellGrid(sheet, job.report.style);
                            for (std::size_t c = 0; c + 1 < grid.columnEdges.size(); ++c)
                                check(worksheet_set_column_pixels(ws, lxw_col_t(c), lxw_col_t(c),
                                                                  uint32_t(Pixels(ColumnWidthMm(grid, c)) + 0.5), nullptr));
                            for (std::size_t r = 0; r < grid.rowTops.size(); ++r)
                                check(worksheet_set_row_pixels(ws, lxw_row_t(r), uint32_t(Pixels(RowHeightMm(grid, r)) + 0.5),
                                                               nullptr));
                            for (const GridText& cell : grid.texts) {
                                const auto row = lxw_row_t(cell.row);
                                const auto column = lxw_col_t(cell.column);
                                lxw_format* format = formatOf(cell);
                                const QByteArray text = cell.text.toUtf8();
                                if (cell.span > 1)
                                    check(worksheet_merge_range(ws, row, column, row, lxw_col_t(cell.column + cell.span - 1),
                                                                text.constData(), format));
                                if (const auto number = PrintedWholeNumber(cell.text))
                                    check(worksheet_write_number(ws, row, column, *number, format));
                                else if (cell.span == 1)
                                    check(worksheet_write_string(ws, row, column, text.constData(), format));
                            }
                        }},
                   job.progress);
    } catch (...) {
        workbook_close(book);
        throw;
    }
    check(workbook_close(book));
    if (failure != LXW_NO_ERROR)
        throw ExportError(WriteFailure(job.path, LibraryWriteReason(QString::fromUtf8(lxw_strerror(failure)))));
}

} // namespace pelmora::engine::exports
