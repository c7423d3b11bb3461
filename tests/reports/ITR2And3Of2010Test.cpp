// The ITR-2 and ITR-3 returns of 2010 from their layouts ITR2-2010.xml and
// ITR3-2010.xml: the design pages in the forms' order with their margins
// and sheets, the sample returns printed end to end into a PDF, the
// verification switch, and a return without tax payments or TDS.

#include "reports/ReportPreparation.h"
#include "tests/reports/LayoutCheck.h"
#include "tests/support/reports/PrintedReturns.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <set>

namespace pelmora::test {
namespace {

engine::Report Layout(const std::string& file)
{
    // Loads a 2010 layout by file name from the layouts folder.
    return reports::LoadFormLayout(QDir(reports::LayoutsFolder()).filePath(QString::fromStdString(file)));
}

// Describes one expected design page: its name, whether it continues below the previous page, and
// its top and bottom margins. Left and right margins are expected to be 10 on every page.
struct DesignPage {
    const char* name;
    bool continues; // prints below the previous page's output
    double top, bottom;
};

// Pairs a layout file with the sample return printed through it and its design pages in order.
struct FormLayout {
    const char* file;
    const char* sample;
    std::vector<DesignPage> pages;
};

// Both layouts have thirteen pages. They differ in whether Page10 and Page11 continue and in the
// top and bottom margins of Page6, Page7 and Page9.
const std::vector<FormLayout> Forms = {
    {"ITR2-2010.xml",
     "ITR2-2010.xml",
     {{"Page1", false, 10, 10},
      {"Page2", false, 10, 10},
      {"Page3", false, 10, 10},
      {"SeparateVerification", true, 10, 10},
      {"SeparateSalarySchedule", true, 10, 10},
      {"Page6", false, 5.29, 5.29},
      {"Page7", false, 5.29, 5.29},
      {"Page8", false, 10, 10},
      {"Page9", false, 10, 10},
      {"Page10", true, 10, 10},
      {"Page11", true, 10, 10},
      {"Page12", true, 10, 10},
      {"Annexures", false, 10, 10}}},
    {"ITR3-2010.xml",
     "ITR3-2010.xml",
     {{"Page1", false, 10, 10},
      {"Page2", false, 10, 10},
      {"Page3", false, 10, 10},
      {"SeparateVerification", true, 10, 10},
      {"SeparateSalarySchedule", true, 10, 10},
      {"Page6", false, 10, 10},
      {"Page7", false, 7.94, 5.29},
      {"Page8", false, 10, 10},
      {"Page9", false, 10, 5.29},
      {"Page10", false, 10, 10},
      {"Page11", false, 10, 10},
      {"Page12", true, 10, 10},
      {"Annexures", false, 10, 10}}},
};

TEST(ITR2And3Of2010, DesignPagesStandInTheFormsOrderWithTheirMarginsAndSheets)
{
    for (const FormLayout& form : Forms) {
        SCOPED_TRACE(form.file);
        const engine::Report report = Layout(form.file);
        // Fails before the loop would index past the end of the shorter list.
        ASSERT_EQ(report.pages.size(), form.pages.size());
        for (std::size_t i = 0; i < form.pages.size(); ++i) {
            const engine::Page& page = *report.pages[i];
            const DesignPage& expected = form.pages[i];
            SCOPED_TRACE(expected.name);
            EXPECT_EQ(page.name, expected.name);
            EXPECT_EQ(page.printOnPreviousPage, expected.continues);
            // The annexures alone add no sheet where they print nothing.
            EXPECT_EQ(page.skipEmpty, expected.name == std::string("Annexures"));
            EXPECT_DOUBLE_EQ(page.margins.left(), 10);
            EXPECT_DOUBLE_EQ(page.margins.right(), 10);
            EXPECT_DOUBLE_EQ(page.margins.top(), expected.top);
            EXPECT_DOUBLE_EQ(page.margins.bottom(), expected.bottom);
        }
        // Only the first page's after-print hook is checked.
        EXPECT_EQ(report.pages.front()->afterPrintHook, "VerificationSwitch");
    }
}

// The fragments of a fragment file, and those that a layout's includes name.
std::set<std::string> Fragments(const std::string& path, const char* xpath, const char* attribute,
                                 const std::string& ofFile = "")
{
    // For each node the xpath matches, takes the value of attribute. When ofFile is given, only
    // nodes whose file attribute ends in that file name are kept, so a folder in front of the name
    // makes no difference. When ofFile is empty, every match counts.
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    std::set<std::string> names;
    for (const pugi::xpath_node& n : doc.select_nodes(xpath)) {
        const std::string file = std::filesystem::path(n.node().attribute("file").value()).filename().string();
        if (ofFile.empty() || file == ofFile) names.insert(n.node().attribute(attribute).value());
    }
    return names;
}

TEST(ITR2And3Of2010, TheLayoutsBindWhatTheExtractionWritesAndUseEveryFragmentOfTheIndividualsFile)
{
    const std::string layouts = PELMORA_LAYOUTS_SOURCE_DIR;
    const std::string individual = layouts + "/Individual2010.xml";
    ASSERT_TRUE(IsFragmentFile(individual));
    // Includes without a file, inside the individuals' file itself, name its own fragments, so
    // those fragments count as used.
    std::set<std::string> used = Fragments(individual, "//include[not(@file)]", "fragment");
    for (const FormLayout& form : Forms) {
        SCOPED_TRACE(form.file);
        // Each layout is checked against its own report's extraction, with the layout's file name
        // given as the report layout.
        EXPECT_EQ(LayoutProblems(layouts + "/" + form.file, form.file), std::vector<std::string>{});
        used.merge(Fragments(layouts + "/" + form.file, "//include", "fragment", "Individual2010.xml"));
    }
    // The sets must be equal. Every declared fragment must therefore be used, and no include may
    // name a fragment the file does not declare.
    EXPECT_EQ(used, Fragments(individual, "//fragment", "name"));
}

TEST(ITR2And3Of2010, KeysTheFormsLeaveOutAreNotBound)
{
    // The surcharge (tti_2) has no line on the forms of 2010; ITR-2's exempt
    // income has no line for a share in a firm's profit (ei_5).
    const std::vector<std::pair<const char*, std::set<std::string>>> leftOut = {
        {"ITR2-2010.xml", {"dsPartB.tti_2", "dsSchedule_VIA.ei_5"}},
        {"ITR3-2010.xml", {"dsPartB.tti_2"}},
    };
    for (const auto& [file, keys] : leftOut) {
        SCOPED_TRACE(file);
        // Checks every field the layout prints against that form's left-out keys.
        for (const engine::FieldRef& f : PrintedFields(Layout(file)))
            EXPECT_FALSE(keys.count(f.dataSet + "." + f.field)) << f.dataSet << "." << f.field;
    }
}

TEST(ITR2And3Of2010, TheSamplesPrintEveryBoundValueInsideItsBox)
{
    for (const FormLayout& form : Forms) {
        SCOPED_TRACE(form.sample);
        const PrintedReturn printed = PrintSampleReturn(form.sample);
        EXPECT_EQ(printed.layoutFile, form.file);
        // Sets a lower bound so that an almost empty extraction cannot pass the checks that
        // follow.
        EXPECT_GT(BoundValues(printed).size(), 400u);
        EXPECT_EQ(ValuesNotInPdf(printed), std::vector<std::string>{});
        // Each printed value must also fit inside its box.
        EXPECT_EQ(TextsOutsideTheirBoxes(printed.report), std::vector<std::string>{});
        const std::vector<std::string> texts = AllTexts(printed.report);
        // Each heading appears exactly once, so no schedule is printed twice.
        for (const char* fixed : {"INDIAN INCOME TAX RETURN", "Part-A-GEN (General)", "Part-B-TI", "Part-B-TTI",
                                  "Schedule-HP", "Schedule-CG", "V E R I F I C A T I O N", "Schedule-S"})
            EXPECT_EQ(std::count(texts.begin(), texts.end(), fixed), 1) << fixed;
        // The samples print the short salary schedule and never the detailed one.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Schedule-S (In Detail)"), 0);
    }
}

TEST(ITR2And3Of2010, IsVerificationChoosesBetweenTheInPageBlockAndTheSeparatePages)
{
    // The same sample is printed twice, with IsVerification "0" and then "1".
    const PrintedReturn inPage = PrintSampleReturn("ITR3-2010.xml", "0");
    const PrintedReturn separate = PrintSampleReturn("ITR3-2010.xml", "1");
    const std::vector<std::string> inPageTexts = AllTexts(inPage.report);
    const std::vector<std::string> separateTexts = AllTexts(separate.report);
    // Both choices print the verification and Schedule-S exactly once; only the sheet they land on
    // differs.
    for (const std::vector<std::string>* texts : {&inPageTexts, &separateTexts}) {
        EXPECT_EQ(std::count(texts->begin(), texts->end(), "V E R I F I C A T I O N"), 1);
        EXPECT_EQ(std::count(texts->begin(), texts->end(), "Schedule-S"), 1);
    }
    const std::string signatory = inPage.data.Read("PART-B", "veri_signby");
    const std::string place = inPage.data.Read("PART-B", "veri_place");
    ASSERT_FALSE(signatory.empty());

    // In page: verification and salary schedule on the sheet of the refund.
    const std::size_t refund = SheetOf(inPage.report, "Enter your bank account number (mandatory in case of refund)");
    ASSERT_LT(refund, inPage.report.sheets.size());
    EXPECT_EQ(SheetOf(inPage.report, "V E R I F I C A T I O N"), refund);
    EXPECT_EQ(SheetOf(inPage.report, place), refund);
    EXPECT_EQ(SheetOf(inPage.report, "Schedule-S"), refund);

    // Separate: a sheet of its own after the refund's, with its footer; the
    // place is left to be written in.
    ASSERT_EQ(separate.report.sheets.size(), inPage.report.sheets.size() + 1);
    const std::size_t verification = SheetOf(separate.report, "V E R I F I C A T I O N");
    // For example, a refund sheet at index 2 puts the verification at index 3, with the footer
    // "Page: 4".
    ASSERT_EQ(verification, refund + 1);
    EXPECT_EQ(SheetOf(separate.report, signatory), verification);
    EXPECT_EQ(SheetOf(separate.report, "Schedule-S"), verification);
    // The place is not printed in this case, and SheetOf reports that as the number of sheets.
    EXPECT_EQ(SheetOf(separate.report, place), separate.report.sheets.size());
    const std::vector<std::string> own = Texts(separate.report.sheets[verification]);
    EXPECT_EQ(own.front(), "V E R I F I C A T I O N");
    EXPECT_EQ(own.back(), "Page: " + std::to_string(verification + 1));
    // The refund sheet keeps its own footer.
    EXPECT_EQ(Texts(separate.report.sheets[refund]).back(), "Page: " + std::to_string(refund + 1));
}

TEST(ITR2And3Of2010, AReturnWithoutTaxPaymentsOrTDSPrintsTheirPlaceholderRowsAndTotals)
{
    std::string text = ReadText(SamplePath("ITR2-2010.xml"));
    // Removing these schedules leaves the return with no tax payments, TDS or special income to
    // list.
    for (const char* schedule : {"ITRForm:ScheduleIT", "ITRForm:ScheduleTDS1", "ITRForm:ScheduleTDS2",
                                 "ITRForm:ScheduleSPI", "ITRForm:ScheduleSI"})
        text = Without(text, schedule);
    const PrintedReturn printed = PrintReturnText(text);
    EXPECT_EQ(ValuesNotInPdf(printed), std::vector<std::string>{});
    const std::vector<std::string> texts = AllTexts(printed.report);
    auto count = [&](const std::string& t) { return std::count(texts.begin(), texts.end(), t); };
    for (const char* heading : {"Schedule-IT", "Schedule-TDS1", "Schedule-TDS2"}) EXPECT_EQ(count(heading), 1) << heading;
    // Each of the three schedules prints one "." placeholder row, while Schedule-SPI and
    // Schedule-SI vanish entirely.
    EXPECT_EQ(count("."), 3); // one placeholder row in each
    EXPECT_EQ(count("Schedule-SPI"), 0);
    EXPECT_EQ(count("Schedule-SI"), 0);
    for (const char* total : {"it_Tot_1", "tds1_Tot_1", "tds1_Tot_5", "tds2_Tot_1", "tds2_Tot_3"})
        EXPECT_EQ(printed.data.Read("PART-A-GEN", total), "0") << total;
    // At least nine, since other texts on the return may also be "0".
    EXPECT_GE(count("0"), 9); // the nine totals of the three footers
}

} // namespace
} // namespace pelmora::test
