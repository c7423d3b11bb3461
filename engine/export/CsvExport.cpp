// CSV: a line per row of each sheet's cell grid, the cells separated by ";"
// so that a column of the file is a column of the page; UTF-8 behind a
// byte-order mark (which tells spreadsheet programs the encoding), fields
// with a separator, a quote or a line break quoted. A text that a
// spreadsheet program would take for a formula (one that begins with "=",
// "+", "-", "@", a tab or a carriage return, such as a name
// "=cmd|' /C calc'!A0") gets a leading apostrophe and stays text; a number
// such as "-1500" stays as printed.

#include "engine/export/OutputFiles.h"
#include "engine/export/TextGrid.h"
#include "engine/export/Writers.h"

#include <QRegularExpression>

namespace pelmora::engine::exports {

namespace {

constexpr QLatin1Char Separator(';');

// The first characters with which a spreadsheet program starts a formula.
const QString FormulaStarts = QStringLiteral("=+-@\t\r");

// A number as the reports print it: a sign, digits and "," or "." between them.
bool IsNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)*$"));
    return number.match(text).hasMatch();
}

QString AsText(const QString& text)
{
    if (text.isEmpty() || !FormulaStarts.contains(text.front()) || IsNumber(text)) return text;
    return QLatin1Char('\'') + text;
}

QString Field(const QString& cell)
{
    const QString text = AsText(cell);
    const bool quoted = text.contains(Separator) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')) ||
                        text.contains(QLatin1Char('\r'));
    if (!quoted) return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

} // namespace

void WriteCsvExport(const ExportJob& job)
{
    QString csv;
    WalkReport(job.report,
               {.beginSheet =
                    [&](std::size_t, const Sheet& sheet) {
                        const TextGrid grid = CellGrid(sheet, job.report.style);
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
