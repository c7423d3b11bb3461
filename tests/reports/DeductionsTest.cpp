// The deduction and reporting schedules of Deductions.xml, included by test
// layouts as the return layouts of each form include them and prepared with
// the data files the sample returns write: every key that the form writes
// into the section of these schedules is bound and printed, each page holds
// the pieces of its schedules, each Chapter VI-A row stands beside its
// section, the ITR-2 exempt income has no firm's share, and no text stands
// outside its box.

#include "reports/ReportPreparation.h"
#include "tests/reports/DeductionKeys.h"
#include "tests/reports/LayoutCheck.h"
#include "tests/support/Fills.h"
#include "tests/support/reports/PrintedReturns.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

namespace pelmora::test {
namespace {

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string TestLayoutPath(const std::string& file)
{
    return QDir(QStringLiteral(PELMORA_TEST_LAYOUTS_DIR)).filePath(QString::fromStdString(file)).toStdString();
}

struct FormCase {
    std::string layout;                // test layout of tests/reports/layouts
    std::string reportLayout;          // of the report whose data sets it reads
    std::vector<std::string> samples;  // sample returns of the form
    std::string section;               // the data-file section of these schedules
    std::vector<std::string> unprinted; // keys the form writes that its layouts leave out
    std::vector<std::string> viaLabels; // the form's Chapter VI-A list, via_a onwards, the total last
    std::string exemptOthers;          // the label of the item that prints ei_6
};

const Keys IndividualSections = {"80C", "80CCC", "80CCD", "80D", "80DD", "80DDB", "80E", "80G", "80GG"};

const std::vector<FormCase>& Cases()
{
    static const std::vector<FormCase> cases = {
        {"deductions-itr2.xml", "ITR2.xml", {"ITR2-2009.xml", "ITR2-2010.xml", "ITR2-2009-schema.xml"}, "SCHEDULE-VIA", {"ei_5"},
         IndividualSections
             + Keys{"80GGA", "80GGC", "80RRB", "80U", "Total deductions under Chapter VI-A (Total of a to m)"},
         "Others, including exempt income of minor children"},
        {"deductions-itr3.xml", "ITR3.xml", {"ITR3-2009.xml", "ITR3-2010.xml", "ITR3-2009-schema.xml"}, "SCHEDULE-VIA", {},
         IndividualSections
             + Keys{"80GGA", "80GGC", "80QQB", "80RRB", "80U", "Total deductions under Chapter VI-A (Total of a to n)"},
         "Others, including exempt income of minor children"},
        {"deductions-itr4.xml", "ITR4-2009.xml", {"ITR4-2008.xml", "ITR4-2009.xml", "ITR4-2010.xml", "ITR4-2009-schema.xml"}, "SCHEDULE-10A", {},
         IndividualSections + Keys{"80GGC", "80IA", "80IAB", "80IB", "80IC", "80JJA", "80QQB", "80RRB", "80U",
                                   "Total deductions under Chapter VI-A (Total of a to r)"},
         "Others, including exempt income of minor children"},
        {"deductions-itr5.xml", "ITR5-2009.xml", {"ITR5-2009.xml", "ITR5-2010.xml", "ITR5-2009-schema.xml"}, "SCHEDULE-10A", {},
         {"80G", "80GGA", "80GGC", "80IA", "80IAB", "80IB", "80IC", "80JJA", "80LA", "80P",
          "Total deductions under Chapter VI-A (Total of a to j)"},
         "Others"},
        {"deductions-itr6.xml", "ITR6-2009.xml", {"ITR6-2009.xml", "ITR6-2010.xml", "ITR6-2009-schema.xml"}, "SCHEDULE-10A", {},
         {"80G", "80GGA", "80GGB", "80GGC", "80IA", "80IAB", "80IB", "80IC", "80JJA", "80JJAA", "80LA",
          "Total deductions under Chapter VI-A (Total of a to k)"},
         "Others"},
    };
    return cases;
}

// A donee beyond the lines of the printed form: three in groups A and B of
// Schedule-80G, five in group C. Their amounts count in the group's total.
bool BeyondTheDoneeLines(const std::string& key)
{
    static const std::regex donee("80g_([abc])([0-9]+)[abc]");
    std::smatch m;
    const std::string lower = Lower(key);
    if (!std::regex_match(lower, m, donee)) return false;
    return std::stoi(m[2]) > (m[1] == "c" ? 5 : 3);
}

// A sample's data file and the test layout prepared with it.
struct Prepared {
    FillRun run;
    engine::PreparedReport report;
    std::string pdfWords;
};

Prepared PrepareWithSample(const FormCase& form, const std::string& sample)
{
    Prepared p;
    p.run = PrintSample(sample);
    p.report = PrepareTestLayout(form.layout, form.reportLayout, p.run.text);
    TempFolder folder;
    const std::string pdf = (folder.Path() / "deductions.pdf").string();
    EXPECT_TRUE(WritePdf(p.report, QString::fromStdString(pdf)));
    p.pdfWords = PdfWords(pdf);
    return p;
}

// The texts printed on the line of the first text equal to label, in the
// boxes that follow it (item box and value).
std::vector<std::string> LineOf(const engine::PreparedReport& report, const std::string& label)
{
    for (const engine::Sheet& sheet : report.sheets) {
        const engine::PreparedText* at = FindText(sheet, label);
        if (!at) continue;
        std::vector<std::string> line;
        for (const engine::PreparedItem& item : sheet.items) {
            const auto* t = std::get_if<engine::PreparedText>(&item);
            if (t && t != at && std::abs(t->box.top() - at->box.top()) < 0.01
                && t->box.left() > at->box.right() - 0.01 && t->box.left() < at->box.right() + 50)
                line.push_back(t->text.toStdString());
        }
        return line;
    }
    ADD_FAILURE() << "no line \"" << label << "\"";
    return {};
}

bool Holds(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}


TEST(Deductions, EveryFragmentIsIncluded)
{
    const std::string file = std::string(PELMORA_LAYOUTS_SOURCE_DIR) + "/Deductions.xml";
    ASSERT_TRUE(IsFragmentFile(file));
    // Its own includes; those of another file's fragments (the annexures' foot lines) name none of its.
    std::set<std::string> included = AttributeValues(file, "include[not(@file)]", "fragment");
    for (const FormCase& form : Cases())
        included.merge(AttributeValues(TestLayoutPath(form.layout), "include", "fragment"));
    EXPECT_EQ(included, AttributeValues(file, "fragment", "name"));
}

TEST(Deductions, TheTestLayoutsUseOnlyWhatTheirFormsHave)
{
    for (const FormCase& form : Cases()) {
        SCOPED_TRACE(form.layout);
        EXPECT_EQ(LayoutProblems(TestLayoutPath(form.layout), form.reportLayout), std::vector<std::string>{});
    }
}

struct PageKeys {
    std::string layout;
    std::string page;
    Keys keys;
};

// The test layouts' design pages, each holding the pieces that the design
// page of the form's layout holds (ITR-4 and ITR-5 as in 2008, ITR-6 as in
// 2008, where it ends a page after 80-IC/IE item 4g). Beside each group's
// total of Schedule-80G stands the annexure's note for the group, and below
// each schedule of undertakings its annexure's Note.
std::vector<PageKeys> PagesOfTheTestLayouts()
{
    const Keys groupsAB = Schedule80GGroupsABKeys() + Keys{"NoteA", "NoteB"};
    const Keys groupC = Schedule80GGroupCKeys() + Keys{"NoteC"};
    const Keys itr4And5Page18 = Schedule10AItems1To3bKeys();
    const Keys itr4And5Page19 = Schedule10AItems3cTo6Keys() + Schedule10AAKeys() + Schedule10BKeys()
                                + Schedule10BAKeys() + groupsAB + Keys{"Note"};
    const Keys itr4And5Page20 = groupC + Schedule80IAKeys() + Schedule80IBKeys();
    const Keys schedule80IC = Schedule80ICItems1To4gKeys() + Schedule80ICItems4hTo5Keys();
    return {
        {"deductions-itr2.xml", "ChapterVIA", ChapterVIAKeys(2)},
        {"deductions-itr2.xml", "ExemptIncomeAndAIR",
         ExemptIncomeWithoutFirmShareKeys() + AnnualInformationReturnKeys()},
        {"deductions-itr3.xml", "ChapterVIAExemptIncomeAndAIR",
         ChapterVIAKeys(3) + ExemptIncomeKeys() + AnnualInformationReturnKeys()},
        {"deductions-itr4.xml", "Page18", itr4And5Page18},
        {"deductions-itr4.xml", "Page19", itr4And5Page19},
        {"deductions-itr4.xml", "Page20", itr4And5Page20},
        {"deductions-itr4.xml", "Page21", schedule80IC + ChapterVIAKeys(4) + RebateUnderSection88EKeys()},
        {"deductions-itr4.xml", "Page24", ExemptIncomeKeys() + AnnualInformationReturnKeys()},
        {"deductions-itr5.xml", "Page18", itr4And5Page18},
        {"deductions-itr5.xml", "Page19", itr4And5Page19},
        {"deductions-itr5.xml", "Page20", itr4And5Page20},
        {"deductions-itr5.xml", "Page21",
         schedule80IC + ChapterVIAKeys(5) + RebateUnderSection88EKeys() + ExemptIncomeKeys()},
        {"deductions-itr6.xml", "Page18", Schedule10AItems1To3bKeys() + Schedule10AItems3cTo6Keys() + Keys{"Note"}},
        {"deductions-itr6.xml", "Page19",
         Schedule10AAKeys() + Schedule10BKeys() + Schedule10BAKeys() + groupsAB + groupC + Keys{"Note"}},
        {"deductions-itr6.xml", "Page20", Schedule80IAKeys() + Schedule80IBKeys() + Schedule80ICItems1To4gKeys()},
        {"deductions-itr6.xml", "Page21",
         Schedule80ICItems4hTo5Keys() + ChapterVIAKeys(6) + RebateUnderSection88EKeys() + ExemptIncomeKeys()},
    };
}

TEST(Deductions, EachDesignPagePrintsExactlyTheKeysOfItsPieces)
{
    for (const PageKeys& expected : PagesOfTheTestLayouts()) {
        SCOPED_TRACE(expected.layout + " " + expected.page);
        const engine::Report layout = reports::LoadFormLayout(QString::fromStdString(TestLayoutPath(expected.layout)));
        const auto page = std::find_if(layout.pages.begin(), layout.pages.end(),
                                       [&](const auto& p) { return p->name == expected.page; });
        ASSERT_NE(page, layout.pages.end());
        std::set<std::string> bound;
        for (const engine::FieldRef& f : BindingsOf(**page).fields) bound.insert(Lower(f.field));
        std::set<std::string> keys;
        for (const std::string& k : expected.keys) keys.insert(Lower(k));
        EXPECT_EQ(bound, keys);
    }
}

// Every text and frame of a band stands inside the band and the page's width.
TEST(Deductions, EveryObjectStandsInsideItsBand)
{
    for (const FormCase& form : Cases()) {
        const engine::Report layout = reports::LoadFormLayout(QString::fromStdString(TestLayoutPath(form.layout)));
        for (const auto& page : layout.pages)
            for (const engine::DataBand& band : page->dataBands)
                for (const engine::LayoutObject& object : band.objects) {
                    QRectF box;
                    if (const auto* t = std::get_if<engine::TextObject>(&object)) box = t->box;
                    else if (const auto* r = std::get_if<engine::RectObject>(&object)) box = r->box;
                    else continue;
                    EXPECT_TRUE(box.left() >= 0 && box.top() >= 0 && box.right() <= 190.001
                                && box.bottom() <= band.height + 0.001)
                        << form.layout << " " << page->name << " " << band.name << ": " << box.left() << ","
                        << box.top() << " to " << box.right() << "," << box.bottom() << " in " << band.height;
                }
    }
}

TEST(Deductions, EveryKeyOfTheseSchedulesThatTheFormWritesIsBoundAndPrinted)
{
    for (const FormCase& form : Cases()) {
        std::set<std::string> bound;
        const engine::Report layout = reports::LoadFormLayout(QString::fromStdString(TestLayoutPath(form.layout)));
        for (const engine::FieldRef& f : PrintedFields(layout)) bound.insert(Lower(f.field));
        for (const std::string& sample : form.samples) {
            SCOPED_TRACE(sample);
            const Prepared p = PrepareWithSample(form, sample);
            int printed = 0;
            for (const std::string& key : p.run.Keys(form.section)) {
                const bool leftOut = Holds(form.unprinted, key) || BeyondTheDoneeLines(key);
                EXPECT_EQ(bound.count(Lower(key)), leftOut ? 0u : 1u) << key;
                if (leftOut) continue;
                const std::string value = p.run.Value(form.section, key);
                EXPECT_NE(p.pdfWords.find(" " + value + " "), std::string::npos) << key << " = " << value;
                ++printed;
            }
            EXPECT_GT(printed, 20);
            EXPECT_EQ(TextsOutsideTheirBoxes(p.report), std::vector<std::string>{});
        }
    }
}

TEST(Deductions, EachChapterVIARowPrintsItsSectionOfTheForm)
{
    for (const FormCase& form : Cases()) {
        SCOPED_TRACE(form.layout);
        const Prepared p = PrepareWithSample(form, form.samples.front());
        std::vector<std::string> written;
        for (const std::string& key : p.run.Keys(form.section))
            if (Lower(key).rfind("via_", 0) == 0) written.push_back(key);
        ASSERT_EQ(written.size(), form.viaLabels.size());
        for (std::size_t i = 0; i < written.size(); ++i) {
            const std::string letter(1, static_cast<char>('a' + i));
            EXPECT_EQ(written[i], "via_" + letter);
            const std::vector<std::string> line = LineOf(p.report, form.viaLabels[i]);
            EXPECT_TRUE(Holds(line, letter)) << form.viaLabels[i];
            EXPECT_TRUE(Holds(line, p.run.Value(form.section, written[i]))) << form.viaLabels[i];
        }
    }
}

TEST(Deductions, ExemptIncomeOfITR2HasNoItemForAFirmsProfit)
{
    for (const FormCase& form : Cases()) {
        SCOPED_TRACE(form.layout);
        const Prepared p = PrepareWithSample(form, form.samples.front());
        const auto value = [&](const char* key) { return p.run.Value(form.section, key); };
        const bool itr2 = form.reportLayout == "ITR2.xml";
        EXPECT_NE(value("ei_5"), "Nil"); // the sample states a share, which ITR-2 does not print
        EXPECT_EQ(p.pdfWords.find(" " + value("ei_5") + " ") == std::string::npos, itr2);
        if (!itr2) {
            EXPECT_TRUE(Holds(LineOf(p.report, "Share in the profit of firm/AOP etc."), value("ei_5")));
        }
        const std::vector<std::string> others = LineOf(p.report, form.exemptOthers);
        EXPECT_TRUE(Holds(others, value("ei_6")));
        EXPECT_TRUE(Holds(others, itr2 ? "5" : "6"));
        const std::vector<std::string> total = LineOf(p.report, "Total (1 to 6)");
        EXPECT_TRUE(Holds(total, value("ei_7")));
        EXPECT_TRUE(Holds(total, itr2 ? "6" : "7"));
    }
}

} // namespace
} // namespace pelmora::test
