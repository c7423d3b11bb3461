#include "tests/support/Fills.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pelmora {
namespace {

struct Sample {
    const char* name;
    const char* formClass;
    const char* report;
};

void PrintTo(const Sample& sample, std::ostream* os) { *os << sample.name; }

class ITR4Sample : public ::testing::TestWithParam<Sample> {};

// The Form request on a sample return writes every key with the value of its
// element, as listed in the sample's expected data file under tests/expected/.
// Sections that several procedures write into (SCHEDULE-ESR, SCHEDULE-10A,
// SCHEDULE-CYLA) are listed with the keys of every writer, in the order the
// driver calls them.
TEST_P(ITR4Sample, TheFormRequestWritesEveryKeyWithTheValueOfItsElement)
{
    const Sample& sample = GetParam();
    const test::FillRun printed = test::PrintSample(std::string(sample.name) + ".xml");
    ASSERT_EQ(printed.shown.size(), 1u);
    EXPECT_EQ(printed.shown[0].entry->formClass, sample.formClass);
    EXPECT_EQ(printed.shown[0].entry->report, sample.report);

    const test::DataFile expected = test::ReadDataFile(test::ExpectedPath(std::string(sample.name) + ".ini"));
    test::ExpectEverySectionAsIn(printed, expected);
}

INSTANTIATE_TEST_SUITE_P(Samples, ITR4Sample,
                         ::testing::Values(Sample{"ITR4-2008", "TFormITR4", "frxReport"},
                                           Sample{"ITR4-2009", "TFormITR4", "frxReport_2009_2010"},
                                           Sample{"ITR4-2010", "TFormITR4_2010", "frxReport1"}),
                         [](const auto& info) { return std::string(info.param.name).substr(5); });

} // namespace
} // namespace pelmora
