// The Excel workbook, the XML spreadsheet and the OpenDocument spreadsheet
// read back with Python's zipfile and xml modules: a worksheet per sheet
// holding its texts on the grid of the page, whole-number amounts as
// numbers shown as printed and every other text as it is printed.

#include "engine/export/ExportFormats.h"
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

struct SpreadsheetCase {
    Format format;
    const char* suffix;
    const char* reader;
};

const SpreadsheetCase Spreadsheets[] = {
    {Format::Xlsx, "xlsx", "xlsx_cells.py"},
    {Format::ExcelXml, "xml", "excelxml_cells.py"},
    {Format::Ods, "ods", "ods_cells.py"},
};

// Printed texts of each report that are numbers in a spreadsheet, and
// texts that are not.
struct Amounts {
    std::vector<std::string> numbers;
    std::vector<std::string> texts;
};

const Amounts AmountsOf[] = {
    {{"100", "200", "300", "1250"}, {"051031", "1 of 2", "01"}},
    {{"654875", "164300", "780", "2"}, {"Nil", "01", "2009-10", "3a", "ABCPI1234K"}},
};

bool Contains(const QJsonArray& list, const std::string& text)
{
    return list.contains(QJsonValue(QString::fromStdString(text)));
}

TEST(SpreadsheetExport, AWorksheetPerSheetWithItsTextsOnThePagesGrid)
{
    for (const SpreadsheetCase& c : Spreadsheets)
        for (std::size_t r = 0; r < ReportsUnderTest().size(); ++r) {
            const ReportUnderTest& report = ReportsUnderTest()[r];
            SCOPED_TRACE(std::string(c.suffix) + ", " + report.name);
            TempFolder folder;
            const QString path = PathIn(folder, std::string("report.") + c.suffix);
            ExportReport(report.report, c.format, path);
            const std::string read = RunReader(c.reader, path.toStdString());
            const QJsonObject book = QJsonDocument::fromJson(QByteArray::fromStdString(read)).object();
            ASSERT_FALSE(book.isEmpty()) << read;
            EXPECT_TRUE(book[QStringLiteral("problems")].toArray().isEmpty()) << read;
            const QJsonArray sheets = book[QStringLiteral("sheets")].toArray();
            ASSERT_EQ(std::size_t(sheets.size()), report.report.sheets.size());
            std::string numbers;
            QJsonArray allNumbers;
            for (std::size_t i = 0; i < report.report.sheets.size(); ++i) {
                const QJsonObject sheet = sheets[int(i)].toObject();
                EXPECT_EQ(sheet[QStringLiteral("name")].toString().toStdString(), "Page " + std::to_string(i + 1));
                EXPECT_EQ(Missing(ExpectedTexts(report.report.sheets[i]), CellTexts(sheet)), std::vector<std::string>{});
                for (const QJsonValue& n : sheet[QStringLiteral("numbers")].toArray()) allNumbers.append(n);
            }
            ExpectCellsAsPrinted(sheets[0].toObject(), LayoutOf(r));
            for (const std::string& n : AmountsOf[r].numbers) EXPECT_TRUE(Contains(allNumbers, n)) << n << " is not a number";
            for (const std::string& t : AmountsOf[r].texts) EXPECT_FALSE(Contains(allNumbers, t)) << t << " became a number";
        }
}

// (LibreOffice prints the .xlsx and ODS workbooks a page per sheet; its
// import of XML Spreadsheet 2003 reads no page set-up, which Excel does.)
TEST(SpreadsheetExport, AnXmlSpreadsheetFitsEachWorksheetToOneA4Page)
{
    const engine::PreparedReport& report = ReportsUnderTest()[0].report;
    TempFolder folder;
    const QString path = PathIn(folder, "report.xml");
    ExportReport(report, Format::ExcelXml, path);
    const std::string xml = ReadText(path.toStdString());
    const int sheets = int(report.sheets.size());
    EXPECT_EQ(Occurrences(xml, "<FitToPage/>"), sheets);
    EXPECT_EQ(Occurrences(xml, "<FitWidth>1</FitWidth>"), sheets);
    EXPECT_EQ(Occurrences(xml, "<FitHeight>1</FitHeight>"), sheets);
    EXPECT_EQ(Occurrences(xml, "<PaperSizeIndex>9</PaperSizeIndex>"), sheets);
}

} // namespace
} // namespace pelmora::test
