// The ITR-5 returns of 2008, 2009 and 2010 and the ITR-8 return end to end:
// each sample is browsed, its Form request extracted, the report prepared
// from its layout and written as a PDF, in which every value the layout
// prints is found; then the cases that change what the pages show.

#include "tests/reports/LayoutCheck.h"
#include "tests/support/reports/PrintedReturns.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace pelmora::test {
namespace {

struct SampleCase {
    const char* file;
    const char* layout;
    std::vector<const char*> texts; // texts of the form that the report prints
};

const char* const FirmScope = "[For firsm, AOPs and BOIs]";
const char* const HousePropertyTotal = "Total (4a + 4b + 1i + 2i + 3i)";
const char* const PartnersQuestion =
    "A. Whether there was any change during the previous year in the partners/members of the firm/AOP/BOI";

const SampleCase Samples[] = {
    {"ITR5-2008.xml", "ITR5-2008.xml",
     {"(Including Fringe Benefit Tax Return)", FirmScope, "Part-C", "Schedule-FBI", "Schedule-FB", "Schedule-FBT",
      "Schedule-STTC", "Rebate under section 88E", "Schedule-BA", PartnersQuestion, HousePropertyTotal}},
    {"ITR5-2009.xml", "ITR5-2009.xml",
     {"(Including Fringe Benefit Tax Return)", FirmScope, "Part-C", "Schedule-FBI", "Schedule-FB", "Schedule-FBT",
      ", holding parmanent account number", "Unique Transaction Number (UTN)", PartnersQuestion}},
    {"ITR5-2010.xml", "ITR5-2010.xml", {FirmScope, "Schedule-BA", "Schedule-VI-A", PartnersQuestion, HousePropertyTotal}},
    {"ITR8-2009.xml", "ITR8.xml",
     {"(Return of Fringe Benefit)", "Part-B", "Refund", "If Domestic Company (Tick)", "Schedule-FBI", "Schedule-FB",
      "Schedule-FBT"}},
};

TEST(ITR5And8Report, EverySamplePrintsEveryValueItsLayoutBindsWithinItsBox)
{
    for (const SampleCase& c : Samples) {
        SCOPED_TRACE(c.file);
        const PrintedReturn r = PrintSampleReturn(c.file);
        EXPECT_EQ(r.layoutFile, c.layout);
        EXPECT_GT(BoundValues(r).size(), 150u);
        EXPECT_EQ(ValuesNotInPdf(r), std::vector<std::string>{});
        EXPECT_EQ(TextsOutsideTheirBoxes(r.report), std::vector<std::string>{});
        for (const char* text : c.texts) EXPECT_NE(r.pdfWords.find(text), std::string::npos) << text;
    }
}

// Part-B-TTI prints its item numbers with two digits and, as ITR-4 and
// ITR-6 do, its boxes without the leading zero, in every year.
TEST(ITR5And8Report, TaxLiabilityBoxesPrintTheItemNumberWithoutALeadingZero)
{
    struct Item {
        const char* sample;
        const char* label;
        const char* no;
        const char* box;
    };
    const Item items[] = {
        {"ITR5-2008.xml", "Education cess, including secondary and higher education cess on (3+4)", "05", "5"},
        {"ITR5-2008.xml", "Gross tax liability (3+4+5)", "06", "6"},
        {"ITR5-2008.xml", "Net tax liability (6-7c)", "08", "8"},
        {"ITR5-2009.xml", "Education cess, including secondary and higher education cess on (2+3)", "04", "4"},
        {"ITR5-2009.xml", "Aggregate liability (7+8d)", "09", "9"},
        {"ITR5-2010.xml", "Gross tax liability (1c+2)", "03", "3"},
        {"ITR5-2010.xml", "Amount payable (enter if 7 is greater than 8e, else enter 0)", "09", "9"},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(std::string(item.sample) + ": " + item.label);
        const std::vector<std::string> texts = AllTexts(PrintSampleReturn(item.sample).report);
        const auto at = std::find(texts.begin(), texts.end(), item.label);
        ASSERT_TRUE(at != texts.end() && at != texts.begin() && at + 1 != texts.end());
        EXPECT_EQ(*(at - 1), item.no);
        EXPECT_EQ(*(at + 1), item.box);
    }
}

// The texts that set the return's dates into the headings.
TEST(ITR5And8Report, HeadingsCarryTheBalanceSheetDateAndThePreviousYear)
{
    for (const char* sample : {"ITR5-2008.xml", "ITR5-2010.xml"}) {
        SCOPED_TRACE(sample);
        const PrintedReturn r = PrintSampleReturn(sample);
        const std::string asOn = r.data.Read("PART-A-BS", "AsOn");
        const std::string year = r.data.Read("PART-A-GEN", "FinancialYear");
        ASSERT_FALSE(asOn.empty());
        ASSERT_FALSE(year.empty());
        for (const std::string& text :
             {"B. Particulars of persons who were partners/members in the firm/AOP/BOI on 31st day of March," + asOn,
              "Balance Sheet as on 31st day of March, " + asOn})
            EXPECT_NE(r.pdfWords.find(text), std::string::npos) << text;
        EXPECT_NE(r.pdfWords.find(year), std::string::npos);
    }
}

// The two boxes beside the question on a change of partners, as drawn.
std::optional<std::pair<bool, bool>> PartnerChangeBoxes(const engine::PreparedReport& report)
{
    for (const engine::Sheet& sheet : report.sheets) {
        bool questionSeen = false;
        std::vector<bool> boxes;
        for (const engine::PreparedItem& item : sheet.items) {
            if (const auto* t = std::get_if<engine::PreparedText>(&item))
                questionSeen = questionSeen || t->text.toStdString() == PartnersQuestion;
            else if (const auto* c = std::get_if<engine::PreparedCheck>(&item); c && questionSeen)
                boxes.push_back(c->checked);
            if (boxes.size() == 2) return std::pair{boxes[0], boxes[1]};
        }
    }
    return std::nullopt;
}

TEST(ITR5And8Report, TheChangeOfPartnersTicksYesOrNoAndNeitherWithoutAnAnswer)
{
    const std::string sample = ReadText(SamplePath("ITR5-2009.xml"));
    const std::string answer = "<ITRForm:PrevYrMemPartChange>N</ITRForm:PrevYrMemPartChange>";
    struct Case {
        std::string text;
        std::pair<bool, bool> ticked; // Yes, No
    };
    for (const Case& c : {Case{Replaced(sample, answer, "<ITRForm:PrevYrMemPartChange>Y</ITRForm:PrevYrMemPartChange>"),
                               {true, false}},
                          Case{sample, {false, true}}, Case{Replaced(sample, answer, ""), {false, false}}}) {
        SCOPED_TRACE(c.ticked.first ? "Y" : c.ticked.second ? "N" : "no answer");
        const PrintedReturn r = PrintReturnText(c.text);
        EXPECT_EQ(PartnerChangeBoxes(r.report), std::optional(c.ticked));
    }
}

// Without partners the table prints its heading block with the placeholder
// row; without payments of fringe-benefit tax the table prints the
// placeholder row and the total 0.
TEST(ITR5And8Report, WithoutPartnersOrFringeBenefitTaxPaymentsThePlaceholderRowsPrint)
{
    struct Case {
        std::string file;
        const char* part; // the part of the return that takes the total
    };
    for (const Case& c : {Case{"ITR5-2008.xml", "Part-C"}, Case{"ITR8-2009.xml", "Part-B"}}) {
        const std::string& file = c.file;
        SCOPED_TRACE(file);
        std::string text = ReadText(SamplePath(file));
        while (text.find("<ITRForm:PartnerOrMemberInfo>") != std::string::npos)
            text = Without(text, "ITRForm:PartnerOrMemberInfo");
        text = Without(text, "ITRForm:ScheduleFBT");
        const PrintedReturn r = PrintReturnText(text);
        EXPECT_EQ(ValuesNotInPdf(r), std::vector<std::string>{});
        EXPECT_EQ(r.data.Read("PART-A-GEN", "fbt_Tot_1"), "0");
        const std::vector<std::string> texts = AllTexts(r.report);
        const auto heading = std::find(texts.begin(), texts.end(), "Details of Payments of Fringe Benefit Tax");
        ASSERT_NE(heading, texts.end());
        const auto amount = std::find(heading, texts.end(), "Amount");
        ASSERT_NE(amount, texts.end());
        // The amounts' column number, the placeholder row, the note and the total.
        EXPECT_EQ(std::vector<std::string>(amount + 1, amount + 5),
                  (std::vector<std::string>{"(v)", ".", std::string("NOTE : Enter the totals of v in 8a and 8b of ") + c.part, "0"}));
        if (file.starts_with("ITR5")) {
            const auto question = std::find(texts.begin(), texts.end(), PartnersQuestion);
            ASSERT_NE(question, texts.end());
            const auto pan = std::find(question, texts.end(), "PAN");
            ASSERT_NE(pan, texts.end());
            EXPECT_EQ(*(pan + 1), ".");
            EXPECT_EQ(Count(texts, PartnersQuestion), 1u);
        }
    }
}

// What the 2009 layout leaves out or words otherwise than the 2008 one.
TEST(ITR5And8Report, The2009LayoutDropsTheRebateAndNumbersTheTaxOneLower)
{
    const PrintedReturn of2008 = PrintSampleReturn("ITR5-2008.xml");
    const PrintedReturn of2009 = PrintSampleReturn("ITR5-2009.xml");
    const auto printed = [](const PrintedReturn& r, const char* text) { return r.pdfWords.find(text) != std::string::npos; };
    struct Difference {
        const char* of2008;
        const char* of2009; // nullptr: not printed in 2009
    };
    for (const Difference& d : {
             // printed by 2008 only, or (the last two) by 2009 only
             Difference{"Rebate under section 88E", nullptr},
             Difference{"Balance tax payable (1c-2)", nullptr},
             Difference{"Amount paid as securities transaction tax", nullptr},
             Difference{"Schedule-STTC", nullptr},
             Difference{"Total (7a+7b)", "Total (6a+6b)"},
             Difference{"Net tax liability (6-7c)", "Net tax liability (5-6d)"},
             Difference{"Refund (if 11e is greater than 10, also give Bank Account details below)",
                        "Refund (if 10e is greater than 9, also give Bank Account details below)"},
             Difference{", holding parmanent account number", nullptr},
             Difference{"Unique Transaction Number (UTN)", nullptr},
         }) {
        SCOPED_TRACE(d.of2008);
        if (d.of2009) {
            EXPECT_TRUE(printed(of2008, d.of2008));
            EXPECT_TRUE(printed(of2009, d.of2009));
            EXPECT_FALSE(printed(of2008, d.of2009));
        }
        else
            EXPECT_NE(printed(of2008, d.of2008), printed(of2009, d.of2008));
    }
    // The fixed percentages of Schedule-FB items 13 and 14.
    const std::vector<std::string> texts2008 = AllTexts(of2008.report);
    const std::vector<std::string> texts2009 = AllTexts(of2009.report);
    EXPECT_EQ(std::vector<std::size_t>({Count(texts2008, "20%"), Count(texts2008, "50%"), Count(texts2008, "0%")}),
              std::vector<std::size_t>({1, 1, 0}));
    EXPECT_EQ(std::vector<std::size_t>({Count(texts2009, "0%"), Count(texts2009, "20%"), Count(texts2009, "50%")}),
              std::vector<std::size_t>({1, 1, 0}));
    EXPECT_NE(of2009.pdfWords.find(of2009.data.Read("PART-B", "veri_PAN")), std::string::npos);
    EXPECT_EQ(of2008.pdfWords.find(of2008.data.Read("PART-B", "veri_PAN")), std::string::npos);
}

// The TCS table of 2009, which gives a column to the UTN, leaves the name
// and address of the collector room for a long word of an address.
TEST(ITR5And8Report, TheTCSTableWithTheUTNHoldsALongWordOfTheCollectorsAddress)
{
    const std::string text = Replaced(ReadText(SamplePath("ITR5-2009.xml")),
                                      "<ITRForm:AddrDetail>Mettupalayam Road</ITRForm:AddrDetail>",
                                      "<ITRForm:AddrDetail>THIRUVANANTHAPURAM</ITRForm:AddrDetail>");
    const PrintedReturn r = PrintReturnText(text);
    EXPECT_NE(r.pdfWords.find("THIRUVANANTHAPURAM"), std::string::npos);
    EXPECT_EQ(TextsOutsideTheirBoxes(r.report), std::vector<std::string>{});
}

// Runs of schedules that one design page prints share a sheet: the end of
// Schedule-BP with DPM and DOA on the 2008/2009 layouts; on the 2010 one
// the heading of Schedule-HP with its first property when the verification
// is printed in page (which leaves too little room for the property).
TEST(ITR5And8Report, DesignPagesKeepTheirSchedulesOnOneSheet)
{
    struct Case {
        const char* sample;
        const char* isVerification;
        std::vector<const char*> texts; // printed on one sheet
    };
    for (const Case& c : {Case{"ITR5-2008.xml", "", {"Additions in accordance with section 28 to 44DA", "Schedule-DPM", "Schedule-DOA"}},
                          Case{"ITR5-2009.xml", "", {"Additions in accordance with section 28 to 44DA", "Schedule-DPM", "Schedule-DOA"}},
                          Case{"ITR5-2010.xml", "0", {"Schedule-HP", "Address of property 1"}},
                          Case{"ITR5-2010.xml", "1", {"Schedule-HP", "Address of property 1"}}}) {
        SCOPED_TRACE(std::string(c.sample) + " " + c.isVerification);
        const PrintedReturn r = PrintSampleReturn(c.sample, c.isVerification);
        const std::size_t first = SheetOf(r.report, c.texts.front());
        ASSERT_LT(first, r.report.sheets.size());
        for (const char* text : c.texts) EXPECT_EQ(SheetOf(r.report, text), first) << text;
    }
}

// The 2010 layout prints the verification in page below Part-B-TTI, or on
// a sheet of its own when IsVerification is 1, and none of the
// fringe-benefit part.
TEST(ITR5And8Report, The2010VerificationPrintsInPageOrOnItsOwnSheet)
{
    const PrintedReturn inPage = PrintSampleReturn("ITR5-2010.xml", "0");
    const PrintedReturn separate = PrintSampleReturn("ITR5-2010.xml", "1");
    for (const PrintedReturn* r : {&inPage, &separate}) {
        const std::vector<std::string> texts = AllTexts(r->report);
        EXPECT_EQ(Count(texts, "V E R I F I C A T I O N"), 1u);
        for (const char* absent : {"Schedule-FBI", "Schedule-FB", "Schedule-FBT", "Part-C"})
            EXPECT_EQ(Count(texts, absent), 0u) << absent;
        for (const char* key : {"veri_signby", "veri_father", "veri_PAN", "veri_desig"})
            EXPECT_NE(r->pdfWords.find(r->data.Read("PART-B", key)), std::string::npos) << key;
    }
    const std::size_t tax = SheetOf(inPage.report, "Part-B-TTI");
    EXPECT_EQ(SheetOf(inPage.report, "V E R I F I C A T I O N"), tax);
    EXPECT_EQ(SheetOf(separate.report, "V E R I F I C A T I O N"), tax + 1);
    // In page the date is printed; the separate sheet leaves it blank.
    const std::string date = inPage.data.Read("PART-B", "veri_date");
    EXPECT_NE(inPage.pdfWords.find(date), std::string::npos);
    EXPECT_EQ(separate.pdfWords.find(date), std::string::npos);
}

// ITR-8 has one layout for every year: a return of 2010 prints with it and
// shows its year in the title block and the verification.
TEST(ITR5And8Report, AnITR8ReturnOf2010PrintsWithTheSameLayout)
{
    const std::string text = Replaced(ReadText(SamplePath("ITR8-2009.xml")),
                                      "<ITRForm:AssessmentYear>2009</ITRForm:AssessmentYear>",
                                      "<ITRForm:AssessmentYear>2010</ITRForm:AssessmentYear>");
    const PrintedReturn r = PrintReturnText(text);
    EXPECT_EQ(r.layoutFile, "ITR8.xml");
    EXPECT_EQ(ValuesNotInPdf(r), std::vector<std::string>{});
    EXPECT_EQ(Count(AllTexts(r.report), "2010-2011"), 2u);
}

} // namespace
} // namespace pelmora::test
