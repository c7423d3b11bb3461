#include "tests/support/Fills.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

// The sample returns of ITR-5, ITR-6 and ITR-8 through the Form request, as
// the window runs it. What their data files hold, key by key, is compared
// with tests/expected/ by SampleDataFile in SampleReturnsTest.cpp.

// ITR-5 and ITR-8 have no MAT schedule, and the returns of 2010 no fringe
// benefits: their data files have no such section.
TEST(OrganisationSamples, WriteNoScheduleThatTheirFormOrYearLacks)
{
    const struct {
        const char* file;
        std::vector<std::string> sections;
    } cases[] = {
        {"ITR5-2009.xml", {"SCHEDULE-MAT"}},
        {"ITR5-2010.xml", {"SCHEDULE-FBI", "SCHEDULE-MAT"}},
        {"ITR6-2010.xml", {"SCHEDULE-FBI"}},
        {"ITR8-2009.xml", {"SCHEDULE-MAT"}},
    };
    for (const auto& c : cases) {
        const test::FillRun file = test::PrintSample(c.file);
        for (const std::string& section : c.sections) EXPECT_FALSE(file.Has(section)) << c.file << " " << section;
    }
}

TEST(OrganisationSamples, TaxPaymentRowsAddUpToTheTaxesPaid)
{
    const struct {
        const char* file;
        const char* total;
        const char* section;
        const char* paid;
    } cases[] = {
        {"ITR5-2009.xml", "fbt_Tot_1", "PART-B", "prtc_8c"},
        {"ITR6-2009.xml", "fbt_Tot_1", "PART-B", "prtc_8c"},
        {"ITR8-2009.xml", "fbt_Tot_1", "PART-B", "prtc_8c"},
        {"ITR6-2009.xml", "ddtp_Tot_1", "SCHEDULE-MAT", "ddt_7"},
        {"ITR6-2010.xml", "ddtp_Tot_1", "SCHEDULE-MAT", "ddt_7"},
    };
    for (const auto& c : cases) {
        const test::FillRun file = test::PrintSample(c.file);
        ASSERT_NE(file.Value("PART-A-GEN", c.total), "<absent>") << c.file << " " << c.total;
        EXPECT_EQ(file.Value("PART-A-GEN", c.total), file.Value(c.section, c.paid)) << c.file << " " << c.total;
    }
}

} // namespace
} // namespace pelmora
