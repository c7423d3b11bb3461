// What the sheets of the business returns of 2008 and 2009 show when looked
// at whole: the deduction schedules that one design page of ITR-6 holds on
// one sheet, Part-B-TI in the type of Part-B-TTI below it, and the number
// over the unique transaction number's column of the TDS and TCS tables.
#include "tests/support/reports/PrintedReturns.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

namespace pelmora::test {
namespace {

// The printed text equal to text on the sheet that first prints it.
const engine::PreparedText* Printed(const engine::PreparedReport& report, const std::string& text)
{
    const std::size_t sheet = SheetOf(report, text);
    return sheet < report.sheets.size() ? FindText(report.sheets[sheet], text) : nullptr;
}

// For every caption of the unique transaction number, in the order printed,
// the text in the numbers' line under it ("" where that cell is empty).
std::vector<std::string> NumbersUnderTheUTNCaption(const engine::PreparedReport& report)
{
    std::vector<std::string> numbers;
    for (const engine::Sheet& sheet : report.sheets) {
        const std::vector<const engine::PreparedText*> texts = TextItems(sheet);
        for (const engine::PreparedText* caption : texts) {
            if (caption->text != "Unique Transaction Number (UTN)") continue;
            std::string below;
            for (const engine::PreparedText* t : texts)
                if (std::abs(t->box.top() - caption->box.bottom()) < 0.6 && t->box.left() >= caption->box.left() - 0.6 &&
                    t->box.right() <= caption->box.right() + 0.6)
                    below = t->text.toStdString();
            numbers.push_back(below);
        }
    }
    return numbers;
}

} // namespace

// ITR-6 of 2008 and 2009 prints 80-IA, 80-IB and 80-IC/IE to item 4g on one
// sheet, and the rest of 80-IC/IE with Chapter VI-A, (2008) Schedule-STTC,
// Schedule-SI, Schedule-EI and Schedule-MAT's first items on the next.
TEST(BusinessReturnSheets, ITR6DesignPagesOfTheDeductionsKeepTheirSchedulesOnOneSheet)
{
    const std::vector<std::vector<const char*>> pages = {
        {"Schedule-80-IA  ( Deduction Under Section 80-IA )", "Schedule-80-IB  ( Deduction Under Section 80-IB )",
         "Schedule-80-IC/IE  ( Deduction Under Section 80IC/IE )", "g   Tripura"},
        {"Total deduction under section 80-IC or 80-IE (1 + 2 + 3 + 4h)", "Schedule-VI-A ( Deduction Under Chapter VI-A )",
         "Schedule-EI", "Computation of Minimum Alternate Tax payable under section 115JB"},
    };
    for (const char* sample : {"ITR6-2008.xml", "ITR6-2009.xml", "ITR6-2009-schema.xml"}) {
        SCOPED_TRACE(sample);
        const PrintedReturn r = PrintSampleReturn(sample);
        for (const auto& texts : pages) {
            const std::size_t first = SheetOf(r.report, texts.front());
            ASSERT_LT(first, r.report.sheets.size());
            for (const char* text : texts) EXPECT_EQ(SheetOf(r.report, text), first) << text;
        }
    }
    const PrintedReturn r = PrintSampleReturn("ITR6-2008.xml");
    EXPECT_EQ(SheetOf(r.report, "Rebate Under Section 88E"), SheetOf(r.report, "Schedule-EI"));
}

// Part-B-TI of ITR-5 and ITR-6 prints its items in the size and on the
// lines of Part-B-TTI, from item 1 to item 14.
TEST(BusinessReturnSheets, TotalIncomeIsPrintedInTheTypeOfTheTaxLiability)
{
    for (const char* sample : {"ITR5-2008.xml", "ITR5-2009.xml", "ITR6-2008.xml", "ITR6-2009.xml"}) {
        SCOPED_TRACE(sample);
        const PrintedReturn r = PrintSampleReturn(sample);
        const engine::PreparedText* taxRelief = Printed(r.report, "Tax relief");
        ASSERT_TRUE(taxRelief);
        for (const char* label : {"Income from house property (4c of Schedule-HP) (enter nil if loss)", "Total income (9 - 10)",
                                  "Losses of current year to be carried forward (total of row xi of Schedule CFL)"}) {
            const engine::PreparedText* item = Printed(r.report, label);
            ASSERT_TRUE(item) << label;
            EXPECT_EQ(item->look->style.pixelSize, taxRelief->look->style.pixelSize) << label;
            EXPECT_NEAR(item->box.height(), taxRelief->box.height(), 0.01) << label;
        }
    }
}

// The business returns of 2009 number the unique transaction number's
// column after the table's last one, as each form writes it: 09 in
// Schedule-TDS1 and 08 in Schedule-TDS2 and Schedule-TCS on ITR-4 and ITR-5,
// (08) on ITR-6. ITR-1, whose notes count the columns without it, leaves it
// unnumbered.
TEST(BusinessReturnSheets, TheUTNColumnIsNumberedOnTheBusinessReturnsOf2009)
{
    const struct {
        const char* sample;
        std::vector<std::string> numbers; // under each UTN caption, as printed
    } cases[] = {
        {"ITR4-2009.xml", {"09", "08", "08"}},
        {"ITR5-2009.xml", {"08", "08"}},
        {"ITR6-2009.xml", {"(08)", "(08)"}},
        {"ITR6-2009-schema.xml", {"(08)", "(08)"}},
        {"ITR1-2009.xml", {"", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        EXPECT_EQ(NumbersUnderTheUTNCaption(PrintSampleReturn(c.sample).report), c.numbers);
    }
}

// Without the unique transaction number (2008), the collector's number in
// Schedule-TCS is printed in the size of the rest of its row.
TEST(BusinessReturnSheets, TheCollectorsNumberTakesItsRowsSizeWhereTheTableHasRoom)
{
    for (const char* sample : {"ITR5-2008.xml", "ITR6-2008.xml"}) {
        SCOPED_TRACE(sample);
        const PrintedReturn r = PrintSampleReturn(sample);
        const engine::PreparedText* number = Printed(r.report, r.data.Read("SCHEDULE-TCS-1", "TDS"));
        const engine::PreparedText* date = Printed(r.report, r.data.Read("SCHEDULE-TCS-1", "Date"));
        ASSERT_TRUE(number && date);
        EXPECT_EQ(number->look->style.pixelSize, date->look->style.pixelSize);
    }
}

} // namespace pelmora::test
