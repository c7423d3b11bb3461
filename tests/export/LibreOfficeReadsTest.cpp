// LibreOffice opens the word-processor and spreadsheet exports: each is
// converted to PDF by LibreOffice without a display; the RTF and the
// OpenDocument text keep a page per sheet with that sheet's texts, the
// workbooks show every amount. (What the workbooks' cells hold is read by
// the spreadsheet tests; LibreOffice may cut a text short where its font
// runs wider than the cell.)

#include "engine/FontMap.h"
#include "engine/export/ExportFormats.h"
#include "tests/export/ExportTestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace pelmora::test {
namespace {

using engine::exports::ExportReport;
using engine::exports::Format;

struct OfficeCase {
    Format format;
    const char* suffix;
    bool pagePerSheet;
    bool declaresFonts; // names the face that draws each typeface here
    bool printsFitted;  // a workbook whose page set-up LibreOffice reads
};

const OfficeCase Documents[] = {
    {Format::Rtf, "rtf", true, true, false},
    {Format::Odt, "odt", true, true, false},
    {Format::Ods, "ods", false, true, true},
    {Format::Xlsx, "xlsx", false, true, true},
    // LibreOffice's import of XML Spreadsheet 2003 skips its page set-up
    // and does not always take the font it names.
    {Format::ExcelXml, "xml", false, false, false},
};

// A page's text as pdftotext reads it both by its layout and in the order
// it was drawn, which keeps a text that a frame wraps together.
std::string PageText(const std::string& pdf, int page)
{
    const std::string range = " -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' -";
    return CommandOutput("pdftotext -layout" + range) + "\n" + CommandOutput("pdftotext -raw" + range);
}

std::vector<std::string> Amounts(const engine::Sheet& sheet)
{
    std::vector<std::string> amounts;
    for (const std::string& text : ExpectedTexts(sheet))
        if (text == "Nil" || std::regex_match(text, std::regex("[1-9][0-9]*"))) amounts.push_back(text);
    return amounts;
}

// The faces that draw the report's texts here, as a PDF names them
// in small letters ("p052", "dejavusans").
std::set<std::string> FacesDrawn(const engine::PreparedReport& report)
{
    std::set<std::string> faces;
    for (const engine::Sheet& sheet : report.sheets)
        for (const engine::PreparedItem& item : sheet.items)
            if (const auto* t = std::get_if<engine::PreparedText>(&item); t && !t->text.trimmed().isEmpty())
                faces.insert(engine::FontFamilies(t->look->style).back().remove(QLatin1Char(' ')).toLower().toStdString());
    return faces;
}

TEST(LibreOffice, OpensTheDocumentsAndWorkbooks)
{
    TempFolder folder;
    std::string files;
    for (std::size_t r = 0; r < ReportsUnderTest().size(); ++r)
        for (const OfficeCase& c : Documents) {
            const std::string name = std::to_string(r) + "-" + c.suffix + "." + c.suffix;
            ExportReport(ReportsUnderTest()[r].report, c.format, PathIn(folder, name));
            files += " '" + (folder.Path() / name).string() + "'";
        }
    const std::string pdfs = (folder.Path() / "pdf").string();
    const std::string profile = "file://" + (folder.Path() / "profile").string();
    const std::string conversion = CommandOutput("soffice --headless --norestore -env:UserInstallation=" + profile +
                                                 " --convert-to pdf --outdir '" + pdfs + "'" + files);
    for (std::size_t r = 0; r < ReportsUnderTest().size(); ++r)
        for (const OfficeCase& c : Documents) {
            const engine::PreparedReport& report = ReportsUnderTest()[r].report;
            SCOPED_TRACE(ReportsUnderTest()[r].name + ", " + c.suffix);
            const std::string pdf = pdfs + "/" + std::to_string(r) + "-" + c.suffix + ".pdf";
            const std::string info = CommandOutput("pdfinfo '" + pdf + "'");
            std::smatch pages;
            ASSERT_TRUE(std::regex_search(info, pages, std::regex("Pages:\\s+(\\d+)"))) << conversion << "\n" << info;
            // Book Antiqua and Verdana are not on this machine: LibreOffice
            // draws with the faces the document names for them, as we do.
            if (c.declaresFonts) {
                const std::string fonts = QString::fromStdString(CommandOutput("pdffonts '" + pdf + "'")).toLower().toStdString();
                for (const std::string& face : FacesDrawn(report))
                    EXPECT_NE(fonts.find(face), std::string::npos) << face << " is not used:\n" << fonts;
            }
            if (c.pagePerSheet) {
                ASSERT_EQ(std::stoul(pages[1]), report.sheets.size());
                for (std::size_t i = 0; i < report.sheets.size(); ++i)
                    EXPECT_EQ(Missing(ExpectedTexts(report.sheets[i]), PageText(pdf, int(i + 1))), std::vector<std::string>{})
                        << "page " << i + 1;
            } else {
                // A workbook prints each sheet of the report on one page.
                if (c.printsFitted) {
                    EXPECT_EQ(std::stoul(pages[1]), report.sheets.size());
                }
                std::string text;
                for (int page = 1; page <= std::stoi(pages[1]); ++page) text += PageText(pdf, page);
                for (const engine::Sheet& sheet : report.sheets)
                    EXPECT_EQ(Missing(Amounts(sheet), text), std::vector<std::string>{});
            }
        }
}

} // namespace
} // namespace pelmora::test
