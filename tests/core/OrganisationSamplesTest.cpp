#include "tests/core/OrganisationSampleValues.h"
#include "tests/support/Fills.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace pelmora {
namespace {

// The sections these drivers write themselves or through their own schedules.
constexpr const char* OwnSections[] = {"PART-B", "SCHEDULE-FBI", "SCHEDULE-MAT"};

struct Sample {
    const char* file;
    const char* expected;
    // The expected data file under tests/expected/ of Part A and the schedules
    // of house property, business, depreciation, capital gains, losses and
    // deductions; nullptr for a form without them.
    const char* schedules;
    const char* formClass;
    const char* report;
    const char* dataFile;
};

constexpr Sample Samples[] = {
    {"ITR5-2009.xml", test::ExpectedITR5Of2009, "ITR5-2009.ini", "TFormITR5", "frxReport_2009_2010", "ITR5.WIN"},
    {"ITR5-2010.xml", test::ExpectedITR5Of2010, "ITR5-2010.ini", "TFormITR5_2010", "frxReport1", "ITR5.WIN"},
    {"ITR6-2009.xml", test::ExpectedITR6Of2009, "ITR6-2009.ini", "TFormITR6", "frxReport_2009_2010", "ITR6.WIN"},
    {"ITR6-2010.xml", test::ExpectedITR6Of2010, "ITR6-2010.ini", "TFormITR6_2010", "frxReport1", "ITR6.WIN"},
    {"ITR8-2009.xml", test::ExpectedITR8Of2009, nullptr, "TFormITR8", "frxReport8", "ITR8.WIN"},
};

// Prints the sample through the Form command, as the window does, into the
// data file of its form.
test::FillRun Print(const Sample& sample)
{
    SCOPED_TRACE(sample.file);
    test::FillRun printed = test::PrintSample(sample.file);
    if (printed.shown.size() == 1) {
        const ReportChoice& shown = printed.shown[0];
        EXPECT_EQ(shown.entry->formClass, sample.formClass);
        EXPECT_EQ(shown.entry->report, sample.report);
        EXPECT_EQ(std::filesystem::path(shown.dataFile).filename(), sample.dataFile);
    }
    return printed;
}

const Sample& SampleOf(const std::string& file)
{
    return *std::ranges::find_if(Samples, [&](const Sample& s) { return s.file == file; });
}

TEST(OrganisationSamples, EveryKeyHoldsTheValueOfItsElement)
{
    for (const Sample& sample : Samples) {
        SCOPED_TRACE(sample.file);
        const test::FillRun file = Print(sample);
        const test::DataFile expected = test::DataFileOf(sample.expected);
        for (const char* section : OwnSections) test::ExpectSectionAsIn(file, expected, section);
    }
}

// The sections that ITR-5 and ITR-6 share with ITR-4 hold every key of each
// form's own layout with the value of its element; SCHEDULE-ESR, SCHEDULE-CYLA
// and SCHEDULE-10A with the keys of all their writers.
TEST(OrganisationSamples, PartAAndTheSchedulesHoldTheValuesOfTheirElements)
{
    for (const Sample& sample : Samples) {
        if (!sample.schedules) continue;
        SCOPED_TRACE(sample.file);
        const test::FillRun file = Print(sample);
        test::ExpectEverySectionAsIn(file, test::ReadDataFile(test::ExpectedPath(sample.schedules)));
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
        const test::FillRun file = Print(SampleOf(c.file));
        ASSERT_NE(file.Value("PART-A-GEN", c.total), "<absent>") << c.file << " " << c.total;
        EXPECT_EQ(file.Value("PART-A-GEN", c.total), file.Value(c.section, c.paid)) << c.file << " " << c.total;
    }
}

} // namespace
} // namespace pelmora
