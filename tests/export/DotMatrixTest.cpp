// Dot-matrix printing: the job written to a file by the test and checked
// byte by byte; a printer that CUPS cannot reach gives its reason.

#include "engine/export/DotMatrix.h"
#include "engine/export/MatrixText.h"
#include "engine/export/ExportError.h"
#include "tests/export/ExportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string_view>


namespace pelmora::test {
namespace {

using namespace engine::exports;

TEST(DotMatrix, AJobIsAResetThenPlainTextWithAFormFeedAfterEverySheet)
{
    for (const ReportUnderTest& r : ReportsUnderTest()) {
        SCOPED_TRACE(r.name);
        TempFolder folder;
        const std::string file = folder.Write("job.prn", DotMatrixJob(r.report).toStdString());
        const std::string job = ReadText(file);
        ASSERT_TRUE(job.starts_with("\x1b@"));
        EXPECT_EQ(job.find('\x1b', 1), std::string::npos) << "a control code beyond the reset";
        EXPECT_TRUE(job.ends_with("\r\n\f"));
        const std::string text = job.substr(2);
        EXPECT_EQ(std::size_t(std::count(text.begin(), text.end(), '\f')), r.report.sheets.size());
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_LT(byte, 0x80) << "a byte outside the printer's character set";
            EXPECT_TRUE(byte >= 0x20 || std::string_view("\r\n\f\x0f\x12").find(c) != std::string_view::npos)
                << "control code " << int(byte);
        }
        const std::vector<std::string> sheets = [&] {
            std::vector<std::string> parts;
            std::istringstream in(text);
            for (std::string part; std::getline(in, part, '\f');) parts.push_back(part);
            return parts;
        }();
        for (std::size_t i = 0; i < r.report.sheets.size(); ++i) {
            std::vector<std::string> expected;
            for (const std::string& t : ExpectedTexts(r.report.sheets[i]))
                expected.push_back(AsciiStandIns(QString::fromStdString(t)).toStdString());
            EXPECT_EQ(Missing(expected, sheets[i]), std::vector<std::string>{});
        }
    }
}

struct StandInCase {
    const char* text;
    const char* ascii;
};

TEST(DotMatrix, EveryCharacterReachesThePrinterAsItsAsciiStandIn)
{
    const StandInCase cases[] = {
        {"\u2018Salaries\u2019", "'Salaries'"},
        {"\u201CHouse Property\u201D", "\"House Property\""},
        {"01-04-2009 \u2013 31-03-2010 \u2014 \u2212300", "01-04-2009 - 31-03-2010 - -300"},
        {"Caf\u00E9 Pun\u00E9", "Cafe Pune"},
        {"\u20B9 5,000\u2026", "Rs 5,000..."},
        {"\u0915\u0930", "??"},
        {"plain ASCII", "plain ASCII"},
    };
    for (const StandInCase& c : cases)
        EXPECT_EQ(AsciiStandIns(QString::fromUtf8(c.text)).toStdString(), c.ascii) << c.text;
}

engine::PreparedText TextAt(double x, double y, const char* text)
{
    engine::PreparedText t;
    t.box = QRectF(x, y, 60, 5);
    t.text = QString::fromUtf8(text);
    return t;
}

TEST(DotMatrix, ASheetWiderThanALinePrintsCondensedWithinItsColumns)
{
    engine::PreparedReport report;
    // A narrow sheet, a wide one (its last text starts about 170 mm to the
    // right, some 80 characters at twelve to the inch) and a narrow one.
    report.sheets.push_back(engine::Sheet{{210, 297}, {TextAt(10, 10, "narrow")}});
    report.sheets.push_back(engine::Sheet{{210, 297}, {TextAt(10, 10, "left"), TextAt(180, 10, "right end")}});
    report.sheets.push_back(engine::Sheet{{210, 297}, {TextAt(10, 10, "narrow again")}});
    const std::string job = DotMatrixJob(report).toStdString();
    EXPECT_EQ(job, std::string("\x1b@") + "narrow\r\n\f" + "\x0f" + job.substr(job.find("left"), job.find("\f", job.find("left")) - job.find("left")) + "\f\x12narrow again\r\n\f");
    const std::string wide = job.substr(job.find("left"), job.find("\r\n", job.find("left")) - job.find("left"));
    EXPECT_TRUE(wide.ends_with("right end"));
    EXPECT_GT(wide.size(), 80u);
    EXPECT_LE(wide.size(), 136u);
}

TEST(DotMatrix, APrinterThatCannotBeReachedGivesCupsReason)
{
    try {
        PrintRaw(QStringLiteral("no-such-printer-here"), QStringLiteral("Acknowledgement"), DotMatrixJob(TwoSheetReport()));
        ADD_FAILURE() << "printed";
    } catch (const ExportError& error) {
        const std::string what = error.what();
        EXPECT_TRUE(what.starts_with("The printer no-such-printer-here takes no job: ")) << what;
        EXPECT_GT(what.size(), std::string("The printer no-such-printer-here takes no job: ").size()) << what;
    }
}

} // namespace
} // namespace pelmora::test
