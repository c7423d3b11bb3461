// The ITR-4 returns of 2008, 2009 and 2010 end to end: each sample is
// browsed, its Form request extracted, the report prepared from the layout
// of its year and written as a PDF, in which every value the layout prints
// is found; then what differs between the years, a return without list
// rows, the verification switch of 2010 and the headings with expressions.

#include "tests/reports/LayoutCheck.h"
#include "tests/support/reports/PrintedReturns.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelmora::test {
namespace {

struct YearCase {
    const char* sample;
    const char* layoutFile;
};

const YearCase Years[] = {
    {"ITR4-2008.xml", "ITR4-2008.xml"},
    {"ITR4-2009.xml", "ITR4-2009.xml"},
    {"ITR4-2010.xml", "ITR4-2010.xml"},
};

bool Has(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The text printed just before the first text equal to label: an item's
// number stands before its label.
std::string Before(const std::vector<std::string>& texts, const std::string& label)
{
    const auto at = std::find(texts.begin(), texts.end(), label);
    return at == texts.end() || at == texts.begin() ? std::string("(none)") : *(at - 1);
}

// The text printed just after the first text equal to label: a line's box
// number stands after its label.
std::string After(const std::vector<std::string>& texts, const std::string& label)
{
    const auto at = std::find(texts.begin(), texts.end(), label);
    return at == texts.end() || at + 1 == texts.end() ? std::string("(none)") : *(at + 1);
}

// An item number as its box prints it: without the leading zero.
std::string BoxNumber(const std::string& no) { return no.size() == 2 && no[0] == '0' ? no.substr(1) : no; }

std::string Sample2009() { return ReadText(SamplePath("ITR4-2009.xml")); }

// The 2009 sample as a return of 2008: the same data through both layouts.
std::string AsOf2008(const std::string& sample)
{
    return Replaced(sample, "<ITRForm:AssessmentYear>2009<", "<ITRForm:AssessmentYear>2008<");
}

TEST(ITR4Report, EveryValueTheLayoutPrintsIsInThePdfAndEveryTextFitsItsBox)
{
    for (const YearCase& c : Years) {
        SCOPED_TRACE(c.sample);
        const PrintedReturn r = PrintSampleReturn(c.sample);
        EXPECT_EQ(r.layoutFile, c.layoutFile);
        EXPECT_GT(BoundValues(r).size(), 1000u);
        EXPECT_EQ(ValuesNotInPdf(r), std::vector<std::string>{});
        EXPECT_EQ(TextsOutsideTheirBoxes(r.report), std::vector<std::string>{});
    }
}

TEST(ITR4Report, TheVerificationAndSalarySchedulePrintInPageOrOnTheirSeparatePagesIn2010)
{
    const PrintedReturn inPage = PrintSampleReturn("ITR4-2010.xml", "0");
    const PrintedReturn separate = PrintSampleReturn("ITR4-2010.xml", "1");
    for (const PrintedReturn* r : {&inPage, &separate}) {
        const std::vector<std::string> texts = AllTexts(r->report);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "V E R I F I C A T I O N"), 1);
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                [](const std::string& t) { return t.find("Details of Income from Salary") != std::string::npos; }),
                  1);
        EXPECT_TRUE(InPdf(*r, r->data.Read("PART-B", "veri_signby")));
        EXPECT_TRUE(InPdf(*r, r->data.Read("PART-B", "emp_nm1")));
    }
    const std::size_t refund = SheetHolding(inPage.report, "REFUND");
    ASSERT_LT(refund, inPage.report.sheets.size());
    EXPECT_EQ(SheetHolding(inPage.report, "V E R I F I C A T I O N"), refund);
    // The separate verification starts a sheet of its own after Part B; the
    // salary schedule follows it.
    EXPECT_EQ(SheetHolding(separate.report, "REFUND"), refund);
    EXPECT_EQ(SheetHolding(separate.report, "V E R I F I C A T I O N"), refund + 1);
    EXPECT_GE(SheetHolding(separate.report, "Details of Income from Salary"), refund + 1);
    EXPECT_EQ(Texts(separate.report.sheets.at(refund + 1)).front(), "V E R I F I C A T I O N");
}

TEST(ITR4Report, TheHeadingsOfTheAccountsNameTheYearsOfTheReturn)
{
    for (const YearCase& c : Years) {
        SCOPED_TRACE(c.sample);
        const PrintedReturn r = PrintSampleReturn(c.sample);
        const std::string asOn = r.data.Read("PART-A-BS", "AsOn");
        const std::string financialYear = r.data.Read("PART-A-GEN", "FinancialYear");
        ASSERT_FALSE(asOn.empty());
        ASSERT_FALSE(financialYear.empty());
        const std::vector<std::string> texts = AllTexts(r.report);
        EXPECT_TRUE(HasPart(texts, "Balance Sheet as on 31st day of March, " + asOn + "  of the proprietory business"));
        EXPECT_TRUE(HasPart(texts, "information as on 31st march, " + asOn + " in respect of business or profession)"));
        EXPECT_TRUE(HasPart(texts, "P & L Account for the previous year " + financialYear + " of the proprietory business"));
        EXPECT_EQ(HasPart(texts, "the following information for previous year " + financialYear
                                     + " in respect of business or profession"),
                  std::string(c.sample) == "ITR4-2010.xml");
    }
}

TEST(ITR4Report, TheLayoutOf2009NumbersPartBOneLowerWithoutTheRebateRows)
{
    struct Item {
        const char* label;
        const char* no2008;
        const char* no2009;
    };
    // Part-B-TTI's lines whose numbers or references change, as each year prints them.
    const Item items[] = {
        {"Interest payable", "09", "08"},
        {"Taxes paid", "11", "10"},
    };
    const PrintedReturn of2008 = PrintReturnText(AsOf2008(Sample2009()));
    const PrintedReturn of2009 = PrintReturnText(Sample2009());
    ASSERT_EQ(of2008.layoutFile, "ITR4-2008.xml");
    ASSERT_EQ(of2009.layoutFile, "ITR4-2009.xml");
    const std::vector<std::string> texts2008 = AllTexts(of2008.report);
    const std::vector<std::string> texts2009 = AllTexts(of2009.report);
    for (const Item& item : items) {
        SCOPED_TRACE(item.label);
        EXPECT_EQ(Before(texts2008, item.label), item.no2008);
        EXPECT_EQ(Before(texts2009, item.label), item.no2009);
    }

    // Lines one year words differently, with the number before each.
    const std::pair<const char*, const char*> only2008[] = {
        {"Rebate under section 88E (4 of Schedule-STTR)", "02"},
        {"Balance tax payable (1c-2)", "03"},
        {"Surcharge on 3", "04"},
        {"Education cess, including secondary and higher education cess on (3+4)", "05"},
        {"Gross tax liability (3+4+5)", "06"},
        {"Net tax liability (6-7d)", "08"},
        {"Aggregate liability (8+9d)", "10"},
        {"Amount payable (enter if 10 is greater than 11e, else enter 0)", "12"},
        {"Refund (if 11e is greater than 10, also give Bank Account details below)", "13"},
    };
    const std::pair<const char*, const char*> only2009[] = {
        {"Tax payable on total income (1a+1b)", "02"},
        {"Surcharge on 2", "03"},
        {"Education cess, including secondary and higher education cess on (2+3)", "04"},
        {"Gross tax liability (2+3+4)", "05"},
        {"Net tax liability (5-6d)", "07"},
        {"Aggregate liability (7+8d)", "09"},
        {"Amount payable (enter if 9 is greater than 10e, else enter 0)", "11"},
        {"Refund (if 10e is greater than 9, also give Bank Account details below)", "12"},
    };
    // Both years print the item numbers with two digits and, as Part-B-TI
    // does, the boxes without the leading zero.
    for (const auto& [label, no] : only2008) {
        SCOPED_TRACE(label);
        EXPECT_EQ(Before(texts2008, label), no);
        EXPECT_EQ(After(texts2008, label), BoxNumber(no));
        EXPECT_FALSE(Has(texts2009, label));
    }
    for (const auto& [label, no] : only2009) {
        SCOPED_TRACE(label);
        EXPECT_EQ(Before(texts2009, label), no);
        EXPECT_EQ(After(texts2009, label), BoxNumber(no));
        EXPECT_FALSE(Has(texts2008, label));
    }
}

// Part-B-TTI of 2010 numbers its items from the total tax on: the item
// column with two digits, the boxes without the leading zero.
TEST(ITR4Report, TheLayoutOf2010NumbersItsBoxesWithoutALeadingZero)
{
    const std::vector<std::string> texts = AllTexts(PrintSampleReturn("ITR4-2010.xml").report);
    const std::pair<const char*, const char*> items[] = {
        {"Education cess, including secondary and higher education cess on 1c", "02"},
        {"Gross tax liability (1c+2)", "03"},
        {"Net tax liability (3-4d)", "05"},
        {"Aggregate liability (5+6d)", "07"},
        {"Amount payable (enter if 7 is greater than 8e, else enter 0)", "09"},
        {"Refund (if 8e is greater than 7, also give Bank Account details below)", "10"},
    };
    for (const auto& [label, no] : items) {
        SCOPED_TRACE(label);
        EXPECT_EQ(Before(texts, label), no);
        EXPECT_EQ(After(texts, label), BoxNumber(no));
    }
}

TEST(ITR4Report, TheLayoutOf2009LeavesOutTheSecuritiesTransactionTaxAndAddsUtnAndTheSignatorysPan)
{
    const PrintedReturn of2008 = PrintReturnText(AsOf2008(Sample2009()));
    const PrintedReturn of2009 = PrintReturnText(Sample2009());
    const IniFile& data = of2009.data;
    // Values that only 2008 prints: the disallowed securities transaction
    // tax (8Ab) and Schedule-STTR.
    for (const char* key : {"oi8Ab"}) {
        SCOPED_TRACE(key);
        const std::string value = data.Read("PART-A-OI", key);
        ASSERT_FALSE(value.empty());
        EXPECT_TRUE(InPdf(of2008, value));
        EXPECT_FALSE(InPdf(of2009, value));
    }
    for (const char* key : {"sttr_1i", "sttr_1ii", "sttr_1iii", "sttr_2", "sttr_3", "sttr_4"}) {
        SCOPED_TRACE(key);
        const std::string value = data.Read("SCHEDULE-10A", key);
        ASSERT_FALSE(value.empty());
        EXPECT_TRUE(InPdf(of2008, value));
        EXPECT_FALSE(InPdf(of2009, value));
    }
    // Values that only 2009 prints: the UTN of every TDS and TCS row and
    // the signatory's PAN.
    std::vector<std::string> only2009 = {data.Read("PART-B", "veri_PAN")};
    for (const char* list : {"SCHEDULE-TDS1-", "SCHEDULE-TDS2-", "SCHEDULE-TCS-"})
        for (int n = 1; !data.Read(list + std::to_string(n), "SrNo").empty(); ++n)
            if (const std::string utn = data.Read(list + std::to_string(n), "UTN"); !utn.empty()) only2009.push_back(utn);
    ASSERT_GE(only2009.size(), 4u);
    for (const std::string& value : only2009) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(InPdf(of2008, value));
        EXPECT_TRUE(InPdf(of2009, value));
    }
    const auto utnColumns = [](const PrintedReturn& r) {
        const std::vector<std::string> texts = AllTexts(r.report);
        return std::count(texts.begin(), texts.end(), "Unique Transaction Number (UTN)");
    };
    EXPECT_EQ(utnColumns(of2008), 0);
    // Schedule-TDS1, Schedule-TDS2 and Schedule-TCS; a table that goes on to
    // a further sheet repeats its captions there.
    EXPECT_GE(utnColumns(of2009), 3);
    // The 2009 declaration names the signatory's PAN before "solemnly declare".
    const std::string holding = ",holding permanent account number";
    EXPECT_FALSE(Has(AllTexts(of2008.report), holding));
    const std::vector<std::string> texts2009 = AllTexts(of2009.report);
    const auto at = std::find(texts2009.begin(), texts2009.end(), holding);
    ASSERT_NE(at, texts2009.end());
    ASSERT_LT(at + 2, texts2009.end());
    EXPECT_EQ(*(at + 1), data.Read("PART-B", "veri_PAN"));
    EXPECT_EQ((at + 2)->rfind("solemnly declare that", 0), 0u);
}

// A return without any list schedule: the tax payment, TDS and TCS tables
// print their headings, a placeholder row and zero totals; the tables of
// specified persons, special rates and firms print nothing.
TEST(ITR4Report, AReturnWithoutListsPrintsThePlaceholderRowsAndZeroTotals)
{
    std::string sample = Sample2009();
    for (const char* schedule : {"ITRForm:ScheduleSPI", "ITRForm:ScheduleSI", "ITRForm:ScheduleIF", "ITRForm:ScheduleIT",
                                 "ITRForm:ScheduleTDS1", "ITRForm:ScheduleTDS2", "ITRForm:ScheduleTCS"})
        sample = Without(sample, schedule);
    struct Case {
        const char* year;
        std::string text;
        std::string paid; // the item of Part-B-TTI with the taxes paid, which the notes name
    };
    const std::string of2010 = Replaced(sample, "<ITRForm:AssessmentYear>2009<", "<ITRForm:AssessmentYear>2010<");
    for (const Case& c : {Case{"2008", AsOf2008(sample), "11"}, Case{"2009", sample, "10"}, Case{"2010", of2010, "8"}}) {
        SCOPED_TRACE(c.year);
        const PrintedReturn r = PrintReturnText(c.text);
        const std::vector<std::string> texts = AllTexts(r.report);
        for (const char* absent : {"Schedule-SPI", "Schedule-SI", "Schedule-IF"}) EXPECT_FALSE(Has(texts, absent)) << absent;
        struct Table {
            std::string note;
            std::size_t totals;
        };
        const std::string& p = c.paid;
        for (const Table& t :
             {Table{"NOTE : Enter the totals of Advance tax and Self Assessment tax in Sr.No." + p + "a & " + p + "d of Part-B-TTI", 1},
              Table{"NOTE : Please enter total of column 7 of Schedule-TDS1 in " + p + "(b) of Part-B-TTI", 5},
              Table{"NOTE : Please enter total of column 7 of Schedule-TDS2 in " + p + "(b) of Part-B-TTI", 3},
              Table{"NOTE : Please enter total of column 7 of Schedule-TCS in " + p + "(c) of Part-B-TTI", 3}}) {
            SCOPED_TRACE(t.note);
            const auto note = std::find(texts.begin(), texts.end(), t.note);
            ASSERT_NE(note, texts.end());
            ASSERT_GT(note - texts.begin(), 1);
            EXPECT_EQ(*(note - 1), ".");  // the placeholder row's serial number
            EXPECT_EQ(std::vector<std::string>(note + 1, note + 1 + t.totals), std::vector<std::string>(t.totals, "0"));
        }
    }
}

} // namespace
} // namespace pelmora::test
