// Simple text, CSV and text for matrix printers: every printed text is
// there, on the line of its printed row, and the columns of the page stay
// columns of the file.

#include "engine/export/ExportFormats.h"
#include "engine/export/MatrixText.h"
#include "tests/export/ExportTestSupport.h"
#include "tests/export/GridChecks.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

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

// What the text formats must hold of a sheet: each line of a text, and of a
// text that wraps in its box each word, since the text keeps the lines it
// wraps into.
std::vector<std::string> TextLines(const engine::Sheet& sheet)
{
    std::vector<std::string> texts;
    for (const engine::PreparedItem& item : sheet.items) {
        const auto* t = std::get_if<engine::PreparedText>(&item);
        if (!t || t->text.trimmed().isEmpty()) continue;
        const QRegularExpression split(t->look->wrap ? QStringLiteral("\\s+") : QStringLiteral("\n"));
        for (const QString& part : t->text.split(split, Qt::SkipEmptyParts))
            if (!part.trimmed().isEmpty()) texts.push_back(Squeezed(part.toStdString()));
    }
    return texts;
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
            EXPECT_EQ(Missing(TextLines(report.report.sheets[i]), sheets[i]), std::vector<std::string>{});
        EXPECT_EQ(text.find("\n\n"), std::string::npos) << "an empty line";
        EXPECT_EQ(text.find('\r'), std::string::npos);
        ExpectLinesAsPrinted(Split(text, "\n"), LayoutOf(r));
    }
}

// The texts of a sheet as a matrix printer gets them: in ASCII.
std::vector<std::string> AsciiTexts(const engine::Sheet& sheet)
{
    std::vector<std::string> texts;
    for (const std::string& text : TextLines(sheet))
        texts.push_back(engine::exports::AsciiStandIns(QString::fromStdString(text)).toStdString());
    return texts;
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
            EXPECT_EQ(Missing(AsciiTexts(report.report.sheets[i]), sheets[i]), std::vector<std::string>{});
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
        ExpectLinesAsPrinted(Split(text, "\r\n"), LayoutOf(r));
    }
}

TEST(TextExports, CsvStartsWithAByteOrderMarkAndPutsEachTextInTheColumnOfItsPlace)
{
    for (std::size_t r = 0; r < ReportsUnderTest().size(); ++r) {
        const ReportUnderTest& report = ReportsUnderTest()[r];
        SCOPED_TRACE(report.name);
        TempFolder folder;
        const QString path = PathIn(folder, "report.csv");
        ExportReport(report.report, Format::Csv, path);
        const QJsonObject read =
            QJsonDocument::fromJson(QByteArray::fromStdString(RunReader("csv_cells.py", path.toStdString()))).object();
        EXPECT_TRUE(read[QStringLiteral("byteOrderMark")].toBool());
        const QJsonObject sheet = read[QStringLiteral("sheets")].toArray().at(0).toObject();
        for (const engine::Sheet& printed : report.report.sheets)
            EXPECT_EQ(Missing(ExpectedTexts(printed), CellTexts(sheet)), std::vector<std::string>{});
        ExpectCellsAsPrinted(sheet, LayoutOf(r));
    }
}

engine::PreparedText TextIn(QRectF box, const char* text, bool wrap)
{
    engine::PreparedText t;
    t.box = box;
    t.text = QString::fromUtf8(text);
    engine::TextLook look;
    look.frame = engine::Frame{true, true, true, true, 1};
    look.wrap = wrap;
    t.look = engine::KeptLook(look);
    return t;
}

TEST(TextExports, AColumnHeadingThatWrapsInItsBoxKeepsItsLines)
{
    // Two headings side by side, the first wrapping in its 30 mm box.
    engine::PreparedReport report;
    report.sheets.push_back(engine::Sheet{
        {210, 297},
        {TextIn({10, 10, 30, 20}, "Name and address of the employer", true), TextIn({40, 10, 30, 20}, "Income", false)}});
    TempFolder folder;
    for (const Format format : {Format::Text, Format::MatrixText}) {
        std::vector<std::string> lines = Split(Exported(report, format, folder), format == Format::Text ? "\n" : "\r\n");
        std::erase_if(lines, [](const std::string& l) { return l.empty() || l == "\f"; });
        ASSERT_GE(lines.size(), 3u);
        // Each line of the heading stands in the heading's column, within
        // its box's characters, and "Income" in the column of its own box.
        const std::size_t at = lines[0].find("Name");
        ASSERT_NE(at, std::string::npos);
        for (const char* word : {"Name", "address", "employer"}) {
            const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(word) != std::string::npos; });
            ASSERT_NE(line, lines.end()) << word;
            EXPECT_LE(line->find_first_not_of(' '), at + 1) << *line;
        }
        const auto income = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Income") != std::string::npos; });
        ASSERT_NE(income, lines.end());
        EXPECT_LT(income->find("Income"), at + 30 / 2.117 + 3) << *income;
    }
}

} // namespace
} // namespace pelmora::test
