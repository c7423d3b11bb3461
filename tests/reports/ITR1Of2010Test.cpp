// The ITR-1 return of 2010 ("SARAL-II") from its layout ITR1-2010.xml: what
// each design page binds, the sample returns printed end to end into a PDF,
// and the verification switch with the data file's IsVerification "0" and
// "1".

#include "session/ReturnSession.h"
#include "reports/DataSetTable.h"
#include "reports/ReportPreparation.h"
#include "tests/reports/LayoutCheck.h"
#include "tests/support/Fills.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace pelmora::test {
namespace {

using engine::PreparedReport;

engine::Report Layout()
{
    // Each test that needs the design pages loads the ITR-1 layout of 2010 afresh from the layouts
    // folder.
    return reports::LoadFormLayout(QDir(reports::LayoutsFolder()).filePath(QStringLiteral("ITR1-2010.xml")));
}

// Turns bindings into "dataSet.field" strings so they can be compared with the expected lists. A
// key bound twice collapses into one entry, so a page that binds a key twice still matches a list
// that names it once.
std::set<std::string> Keys(const std::vector<engine::FieldRef>& fields)
{
    std::set<std::string> keys;
    for (const engine::FieldRef& f : fields) keys.insert(f.dataSet + "." + f.field);
    return keys;
}

// "ds.key" for each key, the ranges written out.
std::vector<std::string> Named(const std::string& dataSet, const std::vector<std::string>& keys)
{
    std::vector<std::string> named;
    for (const std::string& k : keys) named.push_back(dataSet + "." + k);
    return named;
}

// Splits suffixes on whitespace and puts prefix before each one. For example, Range("pi_Address",
// "1 2 3 4") gives pi_Address1, pi_Address2, pi_Address3 and pi_Address4. A blank suffix string
// gives no keys.
std::vector<std::string> Range(const std::string& prefix, const std::string& suffixes)
{
    std::vector<std::string> keys;
    std::istringstream in(suffixes);
    for (std::string s; in >> s;) keys.push_back(prefix + s);
    return keys;
}

// What one design page must bind: the name the page must carry and every key its fields and check
// boxes bind, in any order.
struct PageKeys {
    const char* page;
    std::vector<std::string> keys;
};

// Concatenates the parts in order and keeps duplicates. They drop out later, when the page's keys
// become a set.
std::vector<std::string> Join(std::vector<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(ITR1Of2010, EachDesignPageBindsTheKeysOfItsPartOfTheForm)
{
    // Both Page3 and SeparateVerification print the verification block, so both lists include
    // these keys.
    const auto verification = Named("dsPartB", {"veri_signby", "veri_father", "veri_place", "veri_date"});
    // Lists the pages in the order the report must hold them; entry i is compared with
    // report.pages[i].
    const std::vector<PageKeys> pages = {
        {"Page1",
         Join({Named("dsPartA_Gen",
                     Join({{"pi_FirstName", "pi_MiddleName", "pi_LastName", "pi_PAN"}, Range("pi_Address", "1 2 3 4"),
                           {"pi_DOB", "pi_City", "pi_State", "pi_Pin", "pi_Sex1", "pi_Sex2", "pi_Email", "pi_Phone"},
                           Range("pi_Category", "1 2 3"),
                           {"fs_Ward", "fs_Section", "fs_Original", "fs_Revised", "fs_OriginalReceipt"},
                           Range("fs_RStatus", "1 2 3"), {"Last1", "Last2", "AssessmentYear", "User"}})),
               Named("dsPartB", Range("id_", "1 2 3 4 5a 5b 5c 5d 5e 5f 5g 5h 5i 5j 5k 5l 6 7 8 9 10"))})},
        {"Page2",
         Join({Named("dsPartB", Range("id_", "11 12 13 14 15 16a 16b 16c 17 18 19 20 21a 21b 22a 22b1 22b2")),
               Named("dsPartA_Gen", {"SoftwareBy"})})},
        {"Page3",
         Join({Named("dsPartB", Range("id_", "26a 26b 26c 26d 26e 26f 26g 26h 27")), verification,
               Named("dsPartA_Gen", {"AssessmentYear", "SoftwareBy"}),
               Named("dsSchedule_TDS1", {"SrNo", "TAN", "Name", "Income", "Deduction", "TaxPayable", "TaxDeposited", "Balance"}),
               Named("dsSchedule_TDS2", {"SrNo", "TAN", "Name", "AmountPaid", "Date", "TaxDeposited", "Balance"}),
               Named("dsSchedule_IT", {"SrNo", "Bank", "BSRCODE", "Date", "ChallanNo", "Amount"}),
               Named("dsPartA_Gen", Join({Range("tds1_Tot_", "1 2 3 4 5"), Range("tds2_Tot_", "1 2 3"), {"it_Tot_1"}}))})},
        {"SeparateVerification", Join({verification, Named("dsPartA_Gen", {"AssessmentYear", "SoftwareBy"})})},
    };
    // Lists the keys bound as check boxes across all pages. Because fields and checks are merged
    // before the per-page comparison, each of these must also appear in its page's key list above.
    const std::set<std::string> checkBoxes = {
        "dsPartA_Gen.pi_Sex1",      "dsPartA_Gen.pi_Sex2",      "dsPartA_Gen.pi_Category1", "dsPartA_Gen.pi_Category2",
        "dsPartA_Gen.pi_Category3", "dsPartA_Gen.fs_Original",  "dsPartA_Gen.fs_Revised",   "dsPartA_Gen.fs_RStatus1",
        "dsPartA_Gen.fs_RStatus2",  "dsPartA_Gen.fs_RStatus3",  "dsPartB.id_21a",           "dsPartB.id_21b",
        "dsPartB.id_22b1",          "dsPartB.id_22b2",
    };

    const engine::Report report = Layout();
    EXPECT_EQ(report.name, "ITR 1");
    // Fails here rather than indexing report.pages past its end when the page count differs.
    ASSERT_EQ(report.pages.size(), pages.size());
    std::set<std::string> allChecks;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const engine::Page& page = *report.pages[i];
        SCOPED_TRACE(pages[i].page);
        EXPECT_EQ(page.name, pages[i].page);
        const PageBindings bound = BindingsOf(page);
        std::set<std::string> fields = Keys(bound.fields);
        const std::set<std::string> checks = Keys(bound.checks);
        // A page's expected list names fields and check boxes alike, so the check keys are added
        // to the field keys before comparing.
        fields.insert(checks.begin(), checks.end());
        // Gathers check boxes from every page, so the set at the end shows exactly which keys are
        // bound as boxes anywhere in the layout.
        allChecks.insert(checks.begin(), checks.end());
        EXPECT_EQ(fields, std::set<std::string>(pages[i].keys.begin(), pages[i].keys.end()));
    }
    EXPECT_EQ(allChecks, checkBoxes);
    // Page2 starts a sheet of its own, while Page3 and SeparateVerification print below the
    // previous page's output.
    EXPECT_FALSE(report.pages[1]->printOnPreviousPage);
    EXPECT_TRUE(report.pages[2]->printOnPreviousPage);
    EXPECT_TRUE(report.pages[3]->printOnPreviousPage);
}

// Prints a sample through the Form request; the data file stays in folder.
ReportChoice PrintSample(const TempFolder& folder, const std::string& sample)
{
    // Records each report the session shows. PrintForm must show exactly one, or at(0) throws when
    // none was shown.
    ShownReports shown;
    // The session writes its data file into the temporary folder. The caller must keep the folder
    // alive while it reads choice.dataFile.
    ReturnSession session({folder.WithSeparator(), shown.Shower()});
    EXPECT_EQ(session.Browse(SamplePath(sample)), "");
    EXPECT_EQ(session.PrintForm(), "");
    EXPECT_EQ(shown.shown.size(), 1u);
    return shown.shown.at(0);
}

// A value is found in the text as it stands, or, where the layout breaks it
// over lines, word by word.
bool Printed(const std::string& text, const std::string& value)
{
    // A value found whole is printed, whatever its spacing.
    if (text.find(value) != std::string::npos) return true;
    std::istringstream words(value);
    // Otherwise every whitespace-separated word must occur somewhere in the text, though not
    // necessarily next to each other. For example, a value broken over two lines is found when
    // each of its words is.
    for (std::string w; words >> w;)
        if (text.find(w) == std::string::npos) return false;
    // A single-word value that was not found whole fails here, so the word-by-word match counts
    // only for values that contain a space.
    return value.find(' ') != std::string::npos;
}

TEST(ITR1Of2010, EveryValueOfTheSamplesThatTheLayoutBindsIsInThePdf)
{
    // Only field bindings are collected; check boxes are left out of the value search.
    std::vector<engine::FieldRef> bound;
    const engine::Report layout = Layout();
    for (const auto& page : layout.pages) {
        const PageBindings b = BindingsOf(*page);
        bound.insert(bound.end(), b.fields.begin(), b.fields.end());
    }
    for (const char* sample : {"ITR1-2010.xml", "ITR1-2010-revised.xml"}) {
        SCOPED_TRACE(sample);
        TempFolder folder;
        const ReportChoice choice = PrintSample(folder, sample);
        EXPECT_EQ(choice.entry->layoutFile, "ITR1-2010.xml");
        const reports::PreparedChoice prepared = reports::PrepareReport(choice, reports::LayoutsFolder());
        // Both samples must fill exactly three sheets before their text is searched.
        ASSERT_EQ(prepared.report.sheets.size(), 3u);
        const std::string pdf = (folder.Path() / "sITR1.pdf").string();
        ASSERT_TRUE(WritePdf(prepared.report, QString::fromStdString(pdf)));
        const std::string text = PdfText(pdf);

        // The data file that the Form request wrote is read back to learn the values the PDF must
        // show.
        const IniFile data = IniFile::Load(choice.dataFile);
        int values = 0;
        for (const engine::FieldRef& f : bound) {
            // Looks up the bound data set's row to find the INI section or sections it reads. An
            // unknown data set fails the test.
            const auto row = std::find_if(reports::DataSetTable().begin(), reports::DataSetTable().end(),
                                          [&](const reports::DataSetRow& r) { return r.name == f.dataSet; });
            ASSERT_NE(row, reports::DataSetTable().end()) << f.dataSet;
            std::vector<std::string> sections;
            // A Single data set reads its one section under its own name.
            if (row->kind == reports::DataSetKind::Single) sections.push_back(std::string(row->section));
            // A List data set reads numbered sections, section1, section2 and so on, up to the
            // first that has no SrNo. For example, rows 1 and 2 with SrNo and row 3 without give
            // two sections.
            for (int n = 1; row->kind == reports::DataSetKind::List; ++n) {
                const std::string section = std::string(row->section) + std::to_string(n);
                if (data.Read(section, "SrNo").empty()) break;
                sections.push_back(section);
            }
            for (const std::string& section : sections) {
                const std::string value = data.Read(section, f.field);
                // Blank values are skipped, since an empty box has no text to look for.
                if (value.empty()) continue;
                // Counts the non-empty values looked up, so the lower bound below checks that real
                // values were searched for.
                ++values;
                EXPECT_TRUE(Printed(text, value)) << section << "." << f.field << " = \"" << value << "\"";
            }
        }
        // Guards against a pass with nothing checked, for instance when sections or keys are not
        // found.
        EXPECT_GT(values, 100);
        for (const char* fixed : {"SARAL-II", "(ITR-1)", "Page: 1", "Page: 2", "Page: 3", "VERIFICATION"})
            EXPECT_NE(text.find(fixed), std::string::npos) << fixed;
    }
}

// The report of the first sample with the data file's IsVerification set.
PreparedReport WithVerification(const std::string& isVerification)
{
    TempFolder folder;
    const ReportChoice choice = PrintSample(folder, "ITR1-2010.xml");
    IniFile data = IniFile::Load(choice.dataFile);
    // The sample must start at "0". Then the written value is the only change between the two
    // cases.
    EXPECT_EQ(data.Read("PART-A-GEN", "IsVerification"), "0");
    data.Write("PART-A-GEN", "IsVerification", isVerification);
    // Overwrites the data file before preparing the report, so PrepareReport reads the changed
    // switch.
    std::ofstream(choice.dataFile, std::ios::binary) << data.Text();
    return reports::PrepareReport(choice, reports::LayoutsFolder()).report;
}

TEST(ITR1Of2010, ZeroPrintsTheVerificationInPageAndNothingOfTheSeparatePage)
{
    const PreparedReport report = WithVerification("0");
    ASSERT_EQ(report.sheets.size(), 3u);
    const std::vector<std::string> last = Texts(report.sheets[2]);
    // With "0", the verification heading is printed once, inside the last design page's sheet.
    EXPECT_EQ(Count(last, "V E R I F I C A T I O N"), 1u);
    EXPECT_EQ(Count(last, "MEENAKSHI DEVI RAGHAVAN"), 1u);
    EXPECT_EQ(last.back(), "Page: 3"); // one footer: the separate page left none
    EXPECT_EQ(Count(last, "Courtesy : pelmora.org"), 1u);
}

TEST(ITR1Of2010, OnePrintsTheSeparateVerificationOnASheetOfItsOwnWithItsFooter)
{
    const PreparedReport report = WithVerification("1");
    // With "1", the separate verification adds a fourth sheet.
    ASSERT_EQ(report.sheets.size(), 4u);
    EXPECT_EQ(Count(Texts(report.sheets[2]), "V E R I F I C A T I O N"), 0u);
    const std::vector<std::string> separate = Texts(report.sheets[3]);
    EXPECT_EQ(separate.front(), "V E R I F I C A T I O N");
    EXPECT_EQ(Count(separate, "MEENAKSHI DEVI RAGHAVAN"), 1u);
    EXPECT_EQ(Count(separate, "31-07-2010"), 1u);
    EXPECT_EQ(Count(separate, "Counter Signature of TRP"), 1u);
    EXPECT_EQ(separate.back(), "Page: 4");
    const engine::PreparedText* link = FindText(report.sheets[3], "Courtesy : pelmora.org");
    ASSERT_NE(link, nullptr);
    // A later sheet's courtesy line carries a link.
    EXPECT_FALSE(link->look->href.isEmpty());
}

TEST(ITR1Of2010, TheFirstSheetShowsTheCourtesyLineAndEveryLaterSheetItsLink)
{
    const PreparedReport report = WithVerification("0");
    ASSERT_EQ(report.sheets.size(), 3u);
    for (std::size_t i = 0; i < report.sheets.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const engine::PreparedText* courtesy = FindText(report.sheets[i], "Courtesy : pelmora.org");
        ASSERT_NE(courtesy, nullptr);
        // Only the first sheet's courtesy line has no link. It is also printed smaller, at 8
        // pixels against 11 on later sheets.
        EXPECT_EQ(courtesy->look->href.isEmpty(), i == 0);
        EXPECT_EQ(courtesy->look->style.pixelSize, i == 0 ? 8 : 11);
        // Sheets are numbered from 1 in their footers, so sheet index i shows "Page: i+1".
        EXPECT_NE(FindText(report.sheets[i], "Page: " + std::to_string(i + 1)), nullptr);
    }
}

} // namespace
} // namespace pelmora::test
