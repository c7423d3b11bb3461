// The PDF export read back with poppler's tools: a page per sheet holding
// that sheet's texts, fonts embedded, pictures compressed, no outline and no
// restrictions.

#include "engine/export/ExportFormats.h"
#include "tests/export/ExportTestSupport.h"

#include <gtest/gtest.h>

#include <regex>

namespace pelmora::test {
namespace {

using engine::exports::ExportReport;
using engine::exports::Format;

TEST(PdfExport, EveryPageHoldsItsSheetsTextsAsText)
{
    for (const ReportUnderTest& r : ReportsUnderTest()) {
        SCOPED_TRACE(r.name);
        TempFolder folder;
        const QString pdf = PathIn(folder, "report.pdf");
        EXPECT_EQ(ExportReport(r.report, Format::Pdf, pdf), QStringList{pdf});
        const std::string file = pdf.toStdString();
        const std::string info = CommandOutput("pdfinfo '" + file + "'");
        EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+" + std::to_string(r.report.sheets.size()) + "\n")))
            << info;
        EXPECT_TRUE(std::regex_search(info, std::regex("Encrypted:\\s+no\n"))) << info;
        for (std::size_t i = 0; i < r.report.sheets.size(); ++i) {
            const std::string page = std::to_string(i + 1);
            const std::string text = CommandOutput("pdftotext -layout -f " + page + " -l " + page + " '" + file + "' -");
            EXPECT_EQ(Missing(ExpectedTexts(r.report.sheets[i]), text), std::vector<std::string>{}) << "page " << page;
        }
        // pdffonts: a line per font, its columns "emb", "sub" and "uni".
        const std::string fonts = CommandOutput("pdffonts '" + file + "'");
        const std::regex font("\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s");
        int embedded = 0;
        for (auto m = std::sregex_iterator(fonts.begin(), fonts.end(), font); m != std::sregex_iterator(); ++m) {
            EXPECT_EQ((*m)[1], "yes") << "a font is not embedded:\n" << fonts;
            ++embedded;
        }
        EXPECT_GT(embedded, 0) << fonts;
        EXPECT_EQ(ReadText(file).find("/Outlines"), std::string::npos);
    }
}

TEST(PdfExport, PicturesAreCompressed)
{
    const ReportUnderTest& ack = ReportsUnderTest().back();
    TempFolder folder;
    const QString pdf = PathIn(folder, "ack.pdf");
    ExportReport(ack.report, Format::Pdf, pdf);
    const std::string images = CommandOutput("pdfimages -list '" + pdf.toStdString() + "'");
    // Below the header lines, one line per picture; its "enc" column names
    // the compression, "image" meaning none.
    EXPECT_NE(images.find("   1     0 image"), std::string::npos) << images;
    EXPECT_TRUE(images.find(" jpeg ") != std::string::npos || images.find(" flate ") != std::string::npos) << images;
}

} // namespace
} // namespace pelmora::test
