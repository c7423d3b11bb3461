// The accounts part of the business returns (Accounts.xml): the test layouts
// accounts-*.xml include its fragments as each form and year prints them, one
// test page per design page, and are prepared with the data files that the
// sample returns of ITR-4, ITR-5 and ITR-6 produce.

#include "tests/reports/LayoutCheck.h"
#include "tests/support/Fills.h"
#include "tests/support/reports/PrintedReturns.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <set>

namespace pelmora::test {
namespace {

using engine::PreparedReport;

// The tests walk the keys section by section in this order, and the expected page carries over
// from one key to the next, so these sections must stand in the order the pages print them.
const std::vector<std::string> AccountSections = {"PART-A-BS", "PART-A-PNL", "PART-A-OI", "PART-A-QD"};

// One test layout, with the report whose data sets it reads, the sample that fills it, and what
// each of its design pages should show.
struct AccountsLayout {
    // A file name under PELMORA_TEST_LAYOUTS_DIR.
    const char* layout;
    const char* reportLayout; // of the report whose data sets it reads
    // A sample return's file name, given to PrintSample for the data the layout is prepared with.
    const char* sample;
    // The key that starts each design page, in print order.
    std::vector<std::string> pageStarts;
    // Keys the form writes that this year's layout does not print.
    std::set<std::string> unprinted;
    // Texts that differ between forms and years (those with expressions as
    // they print for the sample).
    std::vector<std::string> texts;
    // Box numbers and the keys whose values print beside them.
    std::vector<std::pair<std::string, std::string>> boxes;
};

// Builds six cases, two years for each of ITR-4, ITR-5 and ITR-6, and both years of a form share
// the form's page starts. The heading lines are assembled from pieces so that the year or the item
// number can vary. They must match a printed text exactly, spaces and line breaks included,
// because the last test compares whole texts.
std::vector<AccountsLayout> Layouts()
{
    // ITR-4 has seven design pages and ITR-5 and ITR-6 have eight each, so their reports must
    // prepare to seven and eight sheets.
    const std::vector<std::string> itr4Starts = {"sof_1a", "aof_2bbiv", "pl1", "pl15f", "pl48", "oi6n", "oi10e"};
    const std::vector<std::string> itr5Starts = {"sof_1a", "aof_1a", "aof_3diic", "pl8c", "pl34b", "oi5f", "oi9a", "qd_4"};
    const std::vector<std::string> itr6Starts = {"sof_1ai", "sof_2biC", "aof_3bv", "pl3j", "pl26", "oi5a", "oi8Ae", "qd_1"};
    const std::string asOn = "Balance Sheet as on 31st day of March, ";
    const std::string proprietory = "  of the proprietory business";
    // Gives the balance-sheet line for an account-less business with the year set in its second
    // line. For "2008" that line reads "information as on 31st march, 2008 in respect of business
    // or profession)".
    const auto noAccountsBS = [](const std::string& year) {
        return "6    In a case where regular books of account of business or profession are not maintained (finish the "
               "following\n      information as on 31st march, "
            + year + " in respect of business or profession)";
    };
    // The item number comes first, for example "51" on ITR-4 and "52" on ITR-5, followed by three
    // spaces before the sentence.
    const auto noAccountsPL = [](const std::string& no, const std::string& year) {
        return no + "   In a case where regular books of account of business or profession are not maintained,furnish\n"
               "       the following information for previous year " + year + " in respect of business or profession";
    };
    const auto pl4 = [](const std::string& year) {
        return "Part-A-P&L\nP & L Account for the previous year " + year + " of the proprietory business";
    };
    const std::string pl2010 = "Part-A-P&L\nProfit and Loss Account for the year 2009-2010";
    const std::string oi = "Part-A-OI\nOther Information";
    const std::string sttRow = "b)    Amount paid as securities transaction tax";
    const std::string fbtRow2009 = "b)    Amount paid as fringe benefit tax";
    const std::string total2008 = "h)    Total amount disallowable under section 40 (Aa to Ag)";
    // In the 2010 layouts oi8Ab is not printed and the boxes move up by one key. Box 8Ab holds
    // oi8Ab in 2008 but oi8Ac in 2010, and the last box is 8Ag beside oi8Ah rather than 8Ah.
    return {
        {"accounts-itr4-2008.xml", "ITR4-2008.xml", "ITR4-2008.xml", itr4Starts, {},
         {"PART A-BS\n" + asOn + "2008" + proprietory, noAccountsBS("2008"), pl4("2007-2008"),
          noAccountsPL("51", "2007-08"), oi, sttRow, total2008},
         {{"8Ab", "oi8Ab"}, {"8Ac", "oi8Ac"}, {"8Ah", "oi8Ah"}}},
        {"accounts-itr4-2010.xml", "ITR4-2010.xml", "ITR4-2010.xml", itr4Starts, {"oi8Ab"},
         {"PART A-BS\n" + asOn + "2010" + proprietory, noAccountsBS("2010"), pl4("2009-2010"),
          noAccountsPL("51", "2009-2010"), oi, fbtRow2009, "g)    Total amount disallowable under section 40 (Aa to Ag)"},
         {{"8Ab", "oi8Ac"}, {"8Ac", "oi8Ad"}, {"8Ag", "oi8Ah"}}},
        {"accounts-itr5-2008.xml", "ITR5-2009.xml", "ITR5-2009.xml", itr5Starts, {},
         {"PART A-BS\n" + asOn + "2009" + proprietory, noAccountsBS("2009"), pl4("2008-2009"),
          noAccountsPL("52", "2007-08"), oi, sttRow, total2008},
         {{"8Ab", "oi8Ab"}, {"8Ac", "oi8Ac"}, {"8Ah", "oi8Ah"}}},
        {"accounts-itr5-2010.xml", "ITR5-2010.xml", "ITR5-2010.xml", itr5Starts, {"oi8Ab"},
         {"PART A-BS\n" + asOn + "2010", noAccountsBS("2010"), pl2010, noAccountsPL("52", "2009-2010"), oi,
          fbtRow2009, "g)    Total amount disallowable under section 40 (Aa to Af)"},
         {{"8Ab", "oi8Ac"}, {"8Ac", "oi8Ad"}, {"8Ag", "oi8Ah"}}},
        {"accounts-itr6-2008.xml", "ITR6-2009.xml", "ITR6-2009.xml", itr6Starts, {},
         {"PART A-BS  ( " + asOn + "2009 )", pl4("2008-2009"), "Part-A-OI  ( Other Information )", sttRow, total2008},
         {{"8Ab", "oi8Ab"}, {"8Ac", "oi8Ac"}, {"8Ah", "oi8Ah"}}},
        {"accounts-itr6-2010.xml", "ITR6-2010.xml", "ITR6-2010.xml", itr6Starts, {"oi8Ab"},
         {"PART A-BS  ( " + asOn + "2010 )", pl2010, "Part-A-OI  ( Other Information )", fbtRow2009,
          "g)    Total amount disallowable under section 40 (Aa to Af)"},
         {{"8Ab", "oi8Ac"}, {"8Ac", "oi8Ad"}, {"8Ag", "oi8Ah"}}},
    };
}


// The data file the sample's Form request writes.
IniFile SampleData(const std::string& sample) { return IniFile::Parse(PrintSample(sample).text); }

// The same data file with every value of the accounts sections replaced by
// its key, AsOn excepted: each value prints where its key is bound.
IniFile KeysAsValues(IniFile data, const DataFile& written)
{
    // data is taken by value, so the caller's file keeps its sample values; only keys the form
    // wrote in these sections are rewritten.
    for (const std::string& section : AccountSections)
        for (const std::string& key : written.Keys(section))
            if (key != "AsOn") data.Write(section, key, key);
    return data;
}

// The sheet (from 0) on which each text prints; a text printed twice maps to
// the sheets joined.
std::map<std::string, std::vector<std::size_t>> SheetsOfTexts(const PreparedReport& report)
{
    // Each text that Texts reports adds one entry in ascending sheet order. A key printed twice on
    // sheet 0 maps to {0, 0}, which differs from the single {0} the key test expects.
    std::map<std::string, std::vector<std::size_t>> sheets;
    for (std::size_t s = 0; s < report.sheets.size(); ++s)
        for (const std::string& t : Texts(report.sheets[s])) sheets[t].push_back(s);
    return sheets;
}

// Whether two texts print on one sheet at the same height.
bool OnOneLine(const PreparedReport& report, const std::string& a, const std::string& b)
{
    // Answers from the first sheet that holds both texts, comparing their tops exactly. If no
    // sheet holds both, the result is false.
    for (const engine::Sheet& sheet : report.sheets) {
        const engine::PreparedText* first = FindText(sheet, a);
        const engine::PreparedText* second = FindText(sheet, b);
        if (first && second) return first->box.top() == second->box.top();
    }
    return false;
}

// Checks each layout against its report layout. It then requires that the fragments included by
// Accounts.xml and by all six layouts equal the fragments Accounts.xml defines, so a fragment that
// is included but not defined fails, and so does one that is defined but never included.
TEST(Accounts, EveryFragmentIsUsedAndBindsOnlyWhatItsFormsWrite)
{
    const std::string accounts = std::string(PELMORA_LAYOUTS_SOURCE_DIR) + "/Accounts.xml";
    // The remaining checks read Accounts.xml as a fragment file, so the test stops here if it is
    // not one.
    ASSERT_TRUE(IsFragmentFile(accounts));
    std::set<std::string> included = AttributeValues(accounts, "include", "fragment");
    for (const AccountsLayout& layout : Layouts()) {
        const std::string path = std::string(PELMORA_TEST_LAYOUTS_DIR) + "/" + layout.layout;
        SCOPED_TRACE(path);
        EXPECT_EQ(LayoutProblems(path, layout.reportLayout), std::vector<std::string>{});
        // merge moves the names into included; names already present stay behind in the temporary
        // set and are dropped.
        included.merge(AttributeValues(path, "include", "fragment"));
    }
    included.erase("PageFooter"); // of the 2010 frame
    included.erase("NatureOfBusiness"); // of the ITR-4 layouts' own fragments
    EXPECT_EQ(included, AttributeValues(accounts, "fragment", "name"));
}

// Every value is replaced by its own key, so a printed text equal to a key shows where that key is
// bound. Each key must then appear exactly once, on the design page it belongs to.
TEST(Accounts, EveryKeyTheFormWritesPrintsOnceOnItsDesignPage)
{
    for (const AccountsLayout& layout : Layouts()) {
        SCOPED_TRACE(layout.layout);
        const DataFile written = DataFileOf(PrintSample(layout.sample).text);
        const IniFile data = KeysAsValues(written.ini, written);
        const PreparedReport report = PrepareTestLayout(layout.layout, layout.reportLayout, data.Text());
        const auto sheets = SheetsOfTexts(report);

        // A page start's position is used as a sheet index, which only holds while each design
        // page fills exactly one sheet.
        EXPECT_EQ(report.sheets.size(), layout.pageStarts.size()) << "a design page takes more than one sheet";
        std::size_t sheet = 0;
        std::vector<std::string> misplaced;
        for (const std::string& section : AccountSections)
            for (const std::string& key : written.Keys(section)) {
                if (key == "AsOn") continue;
                // A key that starts a page moves the expected sheet to that page's index, and the
                // keys after it stay there until the next start. On ITR-4, "pl1" is at index 2, so
                // it and the keys that follow are expected on sheet 2.
                const auto start = std::find(layout.pageStarts.begin(), layout.pageStarts.end(), key);
                if (start != layout.pageStarts.end()) sheet = static_cast<std::size_t>(start - layout.pageStarts.begin());
                const auto found = sheets.find(key);
                const std::vector<std::size_t> expected =
                    layout.unprinted.count(key) ? std::vector<std::size_t>{} : std::vector<std::size_t>{sheet};
                const std::vector<std::size_t> printed = found == sheets.end() ? std::vector<std::size_t>{} : found->second;
                // Sheets are numbered from 1 in the message. A key printed twice on the first
                // sheet reads "key on 2 sheet(s), the first 1".
                if (printed != expected)
                    misplaced.push_back(key + " on " + std::to_string(printed.size()) + " sheet(s), the first "
                                        + (printed.empty() ? "none" : std::to_string(printed[0] + 1)));
            }
        EXPECT_EQ(misplaced, std::vector<std::string>{});
        // In this keys-as-values report, each box prints its number and each bound place prints
        // its key, so both texts can be found by name.
        for (const auto& [box, key] : layout.boxes) EXPECT_TRUE(OnOneLine(report, box, key)) << box << " " << key;
        EXPECT_EQ(TextsOutsideTheirBoxes(report), std::vector<std::string>{});
    }
}

// This test prepares the layouts with the sample's real values instead of keys, so it checks that
// actual lengths fit their boxes and that the year-dependent headings print.
TEST(Accounts, TheSampleValuesFitTheirBoxesAndPagesAndTheHeadingsShowTheirYears)
{
    for (const AccountsLayout& layout : Layouts()) {
        SCOPED_TRACE(layout.layout);
        const PreparedReport report =
            PrepareTestLayout(layout.layout, layout.reportLayout, SampleData(layout.sample).Text());
        EXPECT_EQ(report.sheets.size(), layout.pageStarts.size()) << "a design page takes more than one sheet";
        EXPECT_EQ(TextsOutsideTheirBoxes(report), std::vector<std::string>{});
        // The heading texts are compared whole, so a heading that is split across two texts or
        // printed with extra spaces is not found.
        const std::vector<std::string> texts = AllTexts(report);
        for (const std::string& text : layout.texts)
            EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
}

} // namespace
} // namespace pelmora::test
