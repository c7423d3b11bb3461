// A CSV cell never carries a formula into a spreadsheet program: a text that
// begins as a formula would gets a leading apostrophe, a number stays as
// printed.

#include "engine/export/ExportFormats.h"
#include "tests/export/ExportTestSupport.h"

#include <gtest/gtest.h>

namespace pelmora::test {
namespace {

using namespace engine::exports;

TEST(CsvExport, ATextThatWouldStartAFormulaStaysText)
{
    const struct {
        QString printed;
        std::string cell; // as the file holds it
    } cases[] = {
        {QStringLiteral("=cmd|' /C calc'!A0"), "'=cmd|' /C calc'!A0"},
        {QStringLiteral("@SUM(1+1)*cmd|' /C calc'!A0"), "'@SUM(1+1)*cmd|' /C calc'!A0"},
        {QStringLiteral("+HYPERLINK(\"http://example.org\",\"x\")"), "\"'+HYPERLINK(\"\"http://example.org\"\",\"\"x\"\")\""},
        {QStringLiteral("-2+3+cmd|' /C calc'!A0"), "'-2+3+cmd|' /C calc'!A0"},
        {QStringLiteral("\t=1+1"), "'\t=1+1"},
        {QStringLiteral("\r=1+1"), "\"'\r=1+1\""},
        {QStringLiteral("-"), "'-"},
        {QStringLiteral("--"), "'--"},
        {QStringLiteral("-1500"), "-1500"},
        {QStringLiteral("+1500"), "+1500"},
        {QStringLiteral("-1,500.25"), "-1,500.25"},
        {QStringLiteral("1500"), "1500"},
        {QStringLiteral("Nil"), "Nil"},
        {QStringLiteral("a=b; c"), "\"a=b; c\""},
    };
    engine::PreparedReport report;
    report.name = "cells";
    engine::Sheet sheet;
    double top = 10;
    for (const auto& c : cases) {
        engine::PreparedText text;
        text.box = QRectF(10, top, 80, 5);
        text.text = c.printed;
        sheet.items.push_back(text);
        top += 8;
    }
    report.sheets.push_back(sheet);

    TempFolder folder;
    const QString path = PathIn(folder, "cells.csv");
    ExportReport(report, Format::Csv, path);
    std::string csv = ReadText(path.toStdString());
    ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF"));
    csv.erase(0, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const std::string line = c.cell + "\r\n";
        EXPECT_TRUE(csv.starts_with(line)) << csv.substr(0, 80);
        if (csv.starts_with(line)) csv.erase(0, line.size());
    }
    EXPECT_EQ(csv, "");
}

} // namespace
} // namespace pelmora::test
