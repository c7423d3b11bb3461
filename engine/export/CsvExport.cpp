// CSV: a line per row of each sheet's cell grid, the cells separated by ";"
// so that a column of the file is a column of the page; UTF-8 behind a
// byte-order mark (which tells spreadsheet programs the encoding), fields
// with a separator, a quote or a line break quoted.

#include "engine/export/OutputFiles.h"
#include "engine/export/TextGrid.h"
#include "engine/export/Writers.h"

namespace pelmora::engine::exports {

namespace {

constexpr QLatin1Char Separator(';');

QString Field(const QString& text)
{
    if (!text.contains(Separator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))) return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

} // namespace

void WriteCsvExport(const ExportJob& job)
{
    QString csv;
    WalkReport(job.report,
               {.beginSheet =
                    [&](std::size_t, const Sheet& sheet) {
                        const TextGrid grid = CellGrid(sheet);
                        std::vector<QStringList> rows(grid.rowTops.size());
                        for (const GridText& cell : grid.texts) {
                            QStringList& row = rows[std::size_t(cell.row)];
                            while (row.size() < cell.column) row << QString();
                            row << Field(cell.text);
                        }
                        for (const QStringList& row : rows) csv += row.join(Separator) + QLatin1String("\r\n");
                    }},
               job.progress);
    WriteWholeFile(job.files, job.path, QByteArray("\xEF\xBB\xBF") + csv.toUtf8());
}

} // namespace pelmora::engine::exports
