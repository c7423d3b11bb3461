#include "app/core/ReturnSession.h"
#include "tests/core/OrganisationSampleValues.h"
#include "tests/support/ExtractionRun.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelmora {
namespace {

using test::SamplePath;
using test::TempFolder;

// The sections these drivers write themselves or through their own schedules.
constexpr const char* OwnSections[] = {"PART-B", "SCHEDULE-FBI", "SCHEDULE-MAT"};

struct Sample {
    const char* file;
    const char* expected;
    const char* formClass;
    const char* report;
    const char* dataFile;
};

constexpr Sample Samples[] = {
    {"ITR5-2009.xml", test::ExpectedITR5Of2009, "TFormITR5", "frxReport_2009_2010", "ITR5.WIN"},
    {"ITR5-2010.xml", test::ExpectedITR5Of2010, "TFormITR5_2010", "frxReport1", "ITR5.WIN"},
    {"ITR6-2009.xml", test::ExpectedITR6Of2009, "TFormITR6", "frxReport_2009_2010", "ITR6.WIN"},
    {"ITR6-2010.xml", test::ExpectedITR6Of2010, "TFormITR6_2010", "frxReport1", "ITR6.WIN"},
    {"ITR8-2009.xml", test::ExpectedITR8Of2009, "TFormITR8", "frxReport8", "ITR8.WIN"},
};

// Prints the sample through the Form command, as the window does.
test::DataFile PrintSample(const Sample& sample)
{
    TempFolder folder;
    test::ShownReports reports;
    ReturnSession session({folder.WithSeparator(), reports.Shower()});
    EXPECT_EQ(session.Browse(SamplePath(sample.file)), "");
    EXPECT_EQ(session.PrintForm(), "");
    if (reports.shown.size() != 1) {
        ADD_FAILURE() << sample.file << ": " << reports.shown.size() << " reports shown";
        return {};
    }
    const ReportChoice& shown = reports.shown[0];
    EXPECT_EQ(shown.formClass, sample.formClass) << sample.file;
    EXPECT_EQ(shown.report, sample.report) << sample.file;
    EXPECT_EQ(shown.dataFile, folder.WithSeparator() + sample.dataFile) << sample.file;
    return test::ReadDataFile(shown.dataFile);
}

const Sample& SampleOf(const std::string& file)
{
    return *std::ranges::find_if(Samples, [&](const Sample& s) { return s.file == file; });
}

TEST(OrganisationSamples, EveryKeyHoldsTheValueOfItsElement)
{
    for (const Sample& sample : Samples) {
        const test::DataFile file = PrintSample(sample);
        const test::DataFile expected{sample.expected, IniFile::Parse(sample.expected)};
        for (const char* section : OwnSections) {
            EXPECT_EQ(file.Keys(section), expected.Keys(section)) << sample.file << " [" << section << "]";
            for (const std::string& key : expected.Keys(section)) {
                const std::string* value = file.Find(section, key);
                EXPECT_EQ(value ? *value : "(missing)", *expected.Find(section, key))
                    << sample.file << " [" << section << "] " << key;
            }
        }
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
        const test::DataFile file = PrintSample(SampleOf(c.file));
        ASSERT_NE(file.Find("PART-A-GEN", c.total), nullptr) << c.file << " " << c.total;
        EXPECT_EQ(*file.Find("PART-A-GEN", c.total), *file.Find(c.section, c.paid)) << c.file << " " << c.total;
    }
}

} // namespace
} // namespace pelmora
