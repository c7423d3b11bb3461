// The ITR-1 return of 2008 and 2009 end to end: a return is browsed, its
// Form request extracted, the report prepared from its layout and written as
// a PDF, in which every value the layout prints is found.

#include "tests/reports/LayoutCheck.h"
#include "tests/support/reports/PrintedReturns.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelmora::test {
namespace {

std::string Sample() { return ReadText(SamplePath("ITR1-2009.xml")); }

struct YearCase {
    const char* year;
    const char* assessmentYear;
};

TEST(ITR1Report, EveryValueTheLayoutPrintsIsInThePdfForBothYears)
{
    for (const YearCase& c : {YearCase{"2009", "2009-2010"}, YearCase{"2008", "2008-2009"}}) {
        SCOPED_TRACE(c.year);
        const PrintedReturn r = PrintReturnText(Replaced(Sample(), "<ITRForm:AssessmentYear>2009<",
                                                         std::string("<ITRForm:AssessmentYear>") + c.year + "<"));
        EXPECT_EQ(r.layoutFile, "ITR1.xml");
        EXPECT_EQ(r.data.Read("PART-A-GEN", "AssessmentYear"), c.assessmentYear);
        EXPECT_GT(BoundValues(r).size(), 50u);
        EXPECT_EQ(ValuesNotInPdf(r), std::vector<std::string>{});

        for (const char* text : {"INDIAN INCOME TAX RETURN", "F O R M", "ITR-1", "Assessment Year",
                                 "[For Individuals having Income from salary/pension/family pension/interest]",
                                 "(Please see Rule 12 of the Income-tax Rules,1962)", "(Also see attached instructions)",
                                 "V E R I F I C A T I O N", "Printed with Pelmora - pelmora.org", "1 of 3", "3 of 3"})
            EXPECT_NE(r.pdfWords.find(text), std::string::npos) << text;
        // Schedule-S has no rows and Last1 and Last2 are never written.
        EXPECT_EQ(r.report.sheets.size(), 3u);
        EXPECT_EQ(r.pdfWords.find("Details of Income from Salary"), std::string::npos);
    }
}

TEST(ITR1Report, AReturnWithoutTdsOnSalaryPrintsThePlaceholderRowAndZeroTotals)
{
    const PrintedReturn r = PrintReturnText(Without(Sample(), "ITRForm:TDSonSalaries"));
    const std::vector<std::string> texts = AllTexts(r.report);
    const auto heading = std::find(texts.begin(), texts.end(),
                                   "21. Details of TDS From Salary [as per Form No.16 issued by employer(s)]");
    const auto next = std::find(texts.begin(), texts.end(),
                                "22. Details of TDS on Income [as per Form No.16A issued by Deductor(s)]");
    ASSERT_NE(heading, texts.end());
    ASSERT_LT(heading + 6, next);
    EXPECT_NE(std::find(heading, next, "Name and address of the employer"), next);
    // the placeholder row's serial number, then the five totals of the footer
    EXPECT_EQ(std::vector<std::string>(next - 6, next), (std::vector<std::string>{".", "0", "0", "0", "0", "0"}));
}

} // namespace
} // namespace pelmora::test
