// Excel workbook (.xlsx), written natively by libxlsxwriter (through its
// plugin): a worksheet per sheet, each text in the cell that its place on
// the page gives (see CellGrid), merged across the columns its box covers;
// column widths and row heights follow the page. Amounts are shown exactly
// as printed: plain whole numbers become numbers of the format "0",
// everything else stays text.

#include "engine/FontMap.h"
#include "engine/Units.h"
#include "engine/export/CellStyles.h"
#include "engine/export/ClassicNumbers.h"
#include "engine/export/OutputFiles.h"
#include "engine/export/Plugin.h"
#include "engine/export/Writers.h"
#include "engine/export/plugins/XlsxPlugin.h"

namespace pelmora::engine::exports {

namespace {

double Pixels(double mm) { return mm * PxPerInch / MmPerInch; }

// The face that draws the typeface here, as the PDF shows it, and its
// generic family for readers without it.
XlsxFormat FormatOf(const CellStyle& style)
{
    TextStyle text;
    text.family = style.family;
    return {FontFamilies(text).back().toUtf8(), GenericFamilyOf(text) == GenericFamily::Roman, style.points, style.bold,
            style.italic, style.underline, style.align, style.frame, style.number};
}

} // namespace

void WriteXlsxExport(const ExportJob& job)
{
    const XlsxPlugin& xlsx = Plugin<XlsxPlugin>("xlsx");
    // The library writes sizes and numbers with printf, and the file by its name.
    const ClassicNumbers numbers;
    void* book = xlsx.open(job.files.Add(job.path).TemporaryPath().c_str());
    if (!book) throw ExportError(WriteFailure(job.path, QStringLiteral("the workbook cannot be made")));
    CellStyles styles;
    std::vector<void*> formats;
    auto formatOf = [&](const GridText& cell) {
        const int id = styles.Of(CellStyleOf(cell));
        if (std::size_t(id) == formats.size())
            formats.push_back(xlsx.addFormat(book, FormatOf(styles.InOrder()[std::size_t(id)])));
        return formats[std::size_t(id)];
    };
    int failure = 0;
    auto check = [&](int result) {
        if (failure == 0) failure = result;
    };
    try {
        WalkReport(job.report,
                   {.beginSheet =
                        [&](std::size_t index, const Sheet& sheet) {
                            void* ws = xlsx.addSheet(book, SheetName(index).toUtf8(),
                                                     sheet.paper.width() > sheet.paper.height());
                            const TextGrid grid = CellGrid(sheet, job.report.style);
                            for (std::size_t c = 0; c + 1 < grid.columnEdges.size(); ++c)
                                check(xlsx.setColumn(ws, int(c), unsigned(Pixels(ColumnWidthMm(grid, c)) + 0.5)));
                            for (std::size_t r = 0; r < grid.rowTops.size(); ++r)
                                check(xlsx.setRow(ws, int(r), unsigned(Pixels(RowHeightMm(grid, r)) + 0.5)));
                            for (const GridText& cell : grid.texts) {
                                void* format = formatOf(cell);
                                const QByteArray text = cell.text.toUtf8();
                                if (cell.span > 1)
                                    check(xlsx.merge(ws, cell.row, cell.column, cell.column + cell.span - 1, text,
                                                     format));
                                if (const auto number = PrintedWholeNumber(cell.text))
                                    check(xlsx.writeNumber(ws, cell.row, cell.column, *number, format));
                                else if (cell.span == 1)
                                    check(xlsx.writeText(ws, cell.row, cell.column, text, format));
                            }
                        }},
                   job.progress);
    } catch (...) {
        xlsx.close(book);
        throw;
    }
    check(xlsx.close(book));
    if (failure != 0) throw ExportError(WriteFailure(job.path, LibraryWriteReason(xlsx.errorText(failure))));
}

} // namespace pelmora::engine::exports
