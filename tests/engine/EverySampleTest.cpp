// Every sample return that is not there to show a failure prints its form
// and its acknowledgement: each report is prepared, every value its layout
// binds is in its PDF, no text needs more room than its box gives it, and
// where two boxes meet they share a rule or stand clear of each other.

#include "reports/ReportPreparation.h"
#include "session/ReturnSession.h"
#include "tests/engine/PrintedReturns.h"
#include "tests/engine/ReportTestSupport.h"

#include <gtest/gtest.h>

namespace pelmora::test {
namespace {

TEST(EverySample, PrintsItsFormWithEveryValueInsideItsBoxAndNoRuleBesideAnother)
{
    const std::vector<std::string> samples = PrintableSamples();
    ASSERT_GE(samples.size(), 25u);
    for (const std::string& sample : samples) {
        SCOPED_TRACE(sample);
        const PrintedReturn printed = PrintSampleReturn(sample);
        EXPECT_FALSE(printed.report.sheets.empty());
        EXPECT_EQ(ValuesNotInPdf(printed), std::vector<std::string>{});
        EXPECT_EQ(TextsOutsideTheirBoxes(printed.report), std::vector<std::string>{});
        EXPECT_EQ(RulesBesideRules(printed.report, 1.2), std::vector<std::string>{});
    }
}

TEST(EverySample, PrintsItsAcknowledgement)
{
    for (const std::string& sample : PrintableSamples()) {
        SCOPED_TRACE(sample);
        TempFolder folder;
        std::size_t sheets = 0;
        StoreSettings settings{folder.WithSeparator(), [&](const ReportChoice& choice) {
                                   sheets = reports::PrepareReport(choice, reports::LayoutsFolder()).report.sheets.size();
                               }};
        ReturnSession session(settings);
        ASSERT_EQ(session.Browse(SamplePath(sample)), "");
        EXPECT_EQ(session.PrintAcknowledgement(), "");
        EXPECT_EQ(sheets, 1u);
    }
}

} // namespace
} // namespace pelmora::test
