// Every sample return that is not there to show a failure prints its form
// and its acknowledgement: each report is prepared, every value its layout
// binds is in its PDF, no text needs more room than its box gives it, where
// two boxes meet they share a rule or stand clear of each other, and every
// link of the form leads to the program's web site and names its address.

#include "reports/ReportPreparation.h"
#include "session/ReturnSession.h"
#include "tests/reports/LayoutCheck.h"
#include "tests/support/reports/PrintedReturns.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

namespace pelmora::test {
namespace {

TEST(PrintableSamples, AreFoundInTheSamplesFolder)
{
    EXPECT_GE(PrintableSamples().size(), 25u);
}

class EverySample : public ::testing::TestWithParam<std::string> {};

TEST_P(EverySample, PrintsItsFormWithEveryValueInsideItsBoxAndNoRuleBesideAnother)
{
    const PrintedReturn printed = PrintSampleReturn(GetParam());
    EXPECT_FALSE(printed.report.sheets.empty());
    EXPECT_EQ(ValuesNotInPdf(printed), std::vector<std::string>{});
    EXPECT_EQ(TextsOutsideTheirBoxes(printed.report), std::vector<std::string>{});
    EXPECT_EQ(RulesBesideRules(printed.report, 1.2), std::vector<std::string>{});
    EXPECT_EQ(LinksAstray(printed.report), std::vector<std::string>{});
}

TEST_P(EverySample, PrintsItsAcknowledgement)
{
    TempFolder folder;
    std::size_t sheets = 0;
    SessionSettings settings{folder.WithSeparator(), [&](const ReportChoice& choice) {
                               sheets = reports::PrepareReport(choice, reports::LayoutsFolder()).report.sheets.size();
                           }};
    ReturnSession session(settings);
    ASSERT_EQ(session.Browse(SamplePath(GetParam())), "");
    EXPECT_EQ(session.PrintAcknowledgement(), "");
    EXPECT_EQ(sheets, 1u);
}

INSTANTIATE_TEST_SUITE_P(Samples, EverySample, ::testing::ValuesIn(PrintableSamples()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return SampleTestName(info.param); });

} // namespace
} // namespace pelmora::test
