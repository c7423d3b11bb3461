// Simple text, CSV and text for matrix printers: every printed text is
// there, on the line of its printed row, and the columns of the page stay
// columns of the file.

#include "engine/export/ExportFormats.h"
#include "tests/export/ExportTestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>
#include <set>

namespace pelmora::test {
namespace {

using engine::exports::ExportReport;
using engine::exports::Format;

std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at - from));
        if (at == std::string::npos) return parts;
        from = at + separator.size();
    }
}

std::string Exported(const engine::PreparedReport& report, Format format, const TempFolder& folder)
{
    const QString path = PathIn(folder, "report");
    ExportReport(report, format, path);
    return ReadText(path.toStdString());
}

// The line that holds text, and where text starts and ends on it (in
// characters, counting UTF-8 bytes of plain ASCII lines).
struct Place {
    std::size_t line = std::string::npos;
    std::size_t start = 0;
    std::size_t end = 0;
};

Place Find(const std::vector<std::string>& lines, const std::string& text, std::size_t fromLine = 0)
{
    for (std::size_t i = fromLine; i < lines.size(); ++i)
        if (const std::size_t at = lines[i].find(text); at != std::string::npos) return {i, at, at + text.size()};
    return {};
}

// A printed row of each report, its texts from left to right, and texts
// that are aligned on one edge of the page.
struct Layout {
    std::vector<std::string> row;
    std::vector<std::string> rightAligned; // end on one column
    std::vector<std::string> leftAligned;  // start on one column
};

const Layout Layouts[] = {
    {{"2", "Bank of \"Baroda\" & Co 2", "051032", "200"}, {"100", "200", "300"}, {"Bank of \"Baroda\" & Co 1", "Bank of \"Baroda\" & Co 3"}},
    {{"4", "Net Tax Payable", "4", "49332"}, {"654875", "164300", "490575", "49332"},
     {"Gross Total Income", "Deduction Under Chapter VI-A", "Net Tax Payable"}},
};

// The texts of a row stand on one line in their printed order.
void ExpectRowInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& row)
{
    const Place anchor = Find(lines, row[1]);
    ASSERT_NE(anchor.line, std::string::npos) << row[1];
    const std::string& line = lines[anchor.line];
    std::size_t from = 0;
    for (const std::string& text : row) {
        const std::size_t at = line.find(text, from);
        ASSERT_NE(at, std::string::npos) << text << " is not on the line of " << row[1] << ":\n" << line;
        from = at + text.size();
    }
}

// Where a text stands on its line, for each text of a list looked up line
// after line, by position.
std::set<std::size_t> Columns(const std::vector<std::string>& lines, const std::vector<std::string>& texts,
                              const std::function<std::size_t(const std::string& line, const Place&)>& column)
{
    std::set<std::size_t> columns;
    std::size_t line = 0;
    for (const std::string& text : texts) {
        const Place p = Find(lines, text, line);
        if (p.line == std::string::npos) {
            ADD_FAILURE() << text << " not found";
            return {};
        }
        columns.insert(column(lines[p.line], p));
        line = p.line + 1;
    }
    return columns;
}

void ExpectLaidOutAsPrinted(const std::vector<std::string>& lines, const Layout& layout)
{
    ExpectRowInOrder(lines, layout.row);
    EXPECT_EQ(Columns(lines, layout.rightAligned, [](const std::string&, const Place& p) { return p.end; }).size(), 1u)
        << layout.rightAligned.front() << " ... do not end on one column";
    EXPECT_EQ(Columns(lines, layout.leftAligned, [](const std::string&, const Place& p) { return p.start; }).size(), 1u)
        << layout.leftAligned.front() << " ... do not start on one column";
}

TEST(TextExports, SimpleTextHasEveryTextOnItsLineAndAFormFeedBetweenSheets)
{
    for (std::size_t r = 0; r < ReportsUnderTest().size(); ++r) {
        const ReportUnderTest& report = ReportsUnderTest()[r];
        SCOPED_TRACE(report.name);
        TempFolder folder;
        const std::string text = Exported(report.report, Format::Text, folder);
        const std::vector<std::string> sheets = Split(text, "\f");
        ASSERT_EQ(sheets.size(), report.report.sheets.size());
        for (std::size_t i = 0; i < sheets.size(); ++i)
            EXPECT_EQ(Missing(ExpectedTexts(report.report.sheets[i]), sheets[i]), std::vector<std::string>{});
        EXPECT_EQ(text.find("\n\n"), std::string::npos) << "an empty line";
        EXPECT_EQ(text.find('\r'), std::string::npos);
        ExpectLaidOutAsPrinted(Split(text, "\n"), Layouts[r]);
    }
}

TEST(TextExports, MatrixTextEndsEverySheetWithAFormFeedAndDropsTheMargin)
{
    for (std::size_t r = 0; r < ReportsUnderTest().size(); ++r) {
        const ReportUnderTest& report = ReportsUnderTest()[r];
        SCOPED_TRACE(report.name);
        TempFolder folder;
        const std::string text = Exported(report.report, Format::MatrixText, folder);
        const std::vector<std::string> sheets = Split(text, "\f");
        ASSERT_EQ(sheets.size(), report.report.sheets.size() + 1);
        EXPECT_EQ(sheets.back(), "");
        for (std::size_t i = 0; i + 1 < sheets.size(); ++i) {
            EXPECT_EQ(Missing(ExpectedTexts(report.report.sheets[i]), sheets[i]), std::vector<std::string>{});
            const std::vector<std::string> lines = Split(sheets[i], "\r\n");
            EXPECT_EQ(lines.back(), "");
            bool atLeftEdge = false;
            for (std::size_t l = 0; l + 1 < lines.size(); ++l) {
                EXPECT_FALSE(lines[l].empty()) << "an empty line";
                EXPECT_EQ(lines[l].find('\n'), std::string::npos);
                atLeftEdge = atLeftEdge || lines[l][0] != ' ';
            }
            EXPECT_TRUE(atLeftEdge) << "the margin is still there";
        }
        EXPECT_EQ(text.find("\x1b"), std::string::npos) << "no printer codes in the file";
        ExpectLaidOutAsPrinted(Split(text, "\r\n"), Layouts[r]);
    }
}

TEST(TextExports, CsvPutsEachTextInTheColumnOfItsPlace)
{
    for (std::size_t r = 0; r < ReportsUnderTest().size(); ++r) {
        const ReportUnderTest& report = ReportsUnderTest()[r];
        SCOPED_TRACE(report.name);
        TempFolder folder;
        const QString path = PathIn(folder, "report.csv");
        ExportReport(report.report, Format::Csv, path);
        const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(RunReader("csv_cells.py", path.toStdString()))).array();
        ASSERT_FALSE(rows.isEmpty());
        // A row as its fields joined by a unit separator: a text's column is
        // the number of separators before it.
        static constexpr char Unit = '\x1f';
        std::vector<std::string> lines;
        std::string all;
        for (const QJsonValue& row : rows) {
            std::string line;
            for (const QJsonValue& field : row.toArray()) line += Squeezed(field.toString().toStdString()) + Unit;
            lines.push_back(line);
            all += line + "\n";
        }
        for (const engine::Sheet& sheet : report.report.sheets)
            EXPECT_EQ(Missing(ExpectedTexts(sheet), all), std::vector<std::string>{});
        const Layout& layout = Layouts[r];
        ExpectRowInOrder(lines, layout.row);
        auto fieldNumber = [](const std::string& line, const Place& p) {
            return std::size_t(std::count(line.begin(), line.begin() + std::ptrdiff_t(p.start), Unit));
        };
        for (const auto& texts : {layout.rightAligned, layout.leftAligned}) {
            std::vector<std::string> wholeFields;
            for (const std::string& text : texts) wholeFields.push_back(text + Unit);
            EXPECT_EQ(Columns(lines, wholeFields, fieldNumber).size(), 1u) << texts.front() << " ... are not in one column";
        }
    }
}

} // namespace
} // namespace pelmora::test
