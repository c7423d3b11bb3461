// The exports that write text without drawing (simple text, CSV, text for
// matrix printers and the three spreadsheets) show each check box as "[X]"
// when ticked and "[ ]" when clear, at its place, so that a reader can tell
// an original return from a revised one.

#include "engine/export/ExportFormats.h"
#include "reports/ReportPreparation.h"
#include "session/ReturnSession.h"
#include "tests/export/ExportTestSupport.h"
#include "tests/export/GridChecks.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace pelmora::test {
namespace {

using engine::exports::ExportReport;
using engine::exports::Format;

struct Marks {
    int ticked = 0;
    int clear = 0;
};

Marks MarksOf(const engine::PreparedReport& report)
{
    Marks marks;
    for (const engine::Sheet& sheet : report.sheets)
        for (const engine::PreparedItem& item : sheet.items)
            if (const auto* c = std::get_if<engine::PreparedCheck>(&item)) ++(c->checked ? marks.ticked : marks.clear);
    return marks;
}

struct MarkCase {
    Format format;
    const char* file;
    const char* reader; // for a spreadsheet: the reader of its cells
};

// Everything an export wrote, as one text: the file itself, or the cells of
// a spreadsheet.
std::string ExportedText(const engine::PreparedReport& report, const MarkCase& c, const TempFolder& folder)
{
    const QString path = PathIn(folder, c.file);
    ExportReport(report, c.format, path);
    if (!*c.reader) return ReadText(path.toStdString());
    const QJsonObject book =
        QJsonDocument::fromJson(QByteArray::fromStdString(RunReader(c.reader, path.toStdString()))).object();
    std::string all;
    for (const QJsonValue& sheet : book[QStringLiteral("sheets")].toArray()) all += CellTexts(sheet.toObject());
    return all;
}

// The ITR-1 return of the 2009 sample, whose first sheets tick some boxes
// and leave others clear.
engine::PreparedReport ITR1Return()
{
    TempFolder folder;
    engine::PreparedReport report;
    SessionSettings settings{folder.WithSeparator(), [&](const ReportChoice& choice) {
                               report = reports::PrepareReport(choice, reports::LayoutsFolder()).report;
                           }};
    ReturnSession session(settings);
    EXPECT_EQ(session.Browse(SamplePath("ITR1-2009.xml")), "");
    EXPECT_EQ(session.PrintForm(), "");
    return report;
}

TEST(CheckMarks, EveryCheckBoxIsShownTickedOrClearInTheTextExports)
{
    const engine::PreparedReport form = ITR1Return();
    const Marks marks = MarksOf(form);
    ASSERT_GT(marks.ticked, 0);
    ASSERT_GT(marks.clear, 0);
    const MarkCase cases[] = {
        {Format::Text, "report.txt", ""},        {Format::Csv, "report.csv", ""},
        {Format::MatrixText, "report.prn", ""},  {Format::Xlsx, "report.xlsx", "xlsx_cells.py"},
        {Format::ExcelXml, "report.xml", "excelxml_cells.py"}, {Format::Ods, "report.ods", "ods_cells.py"},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.file);
        TempFolder folder;
        const std::string text = ExportedText(form, c, folder);
        EXPECT_EQ(Occurrences(text, "[X]"), marks.ticked);
        EXPECT_EQ(Occurrences(text, "[ ]"), marks.clear);
    }
}

} // namespace
} // namespace pelmora::test
