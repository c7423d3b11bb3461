#include "session/ReturnSession.h"
#include "tests/support/Fills.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

namespace pelmora {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::SamplePath;
using test::TempFolder;

// Each sample return with a folder tests/expected/<sample>/ runs through
// Browse, Form and Acknowledgement as the window runs it; every data file
// checked in under that folder (the form's, and for ITR-1 the
// acknowledgement's) must equal, byte for byte, the one the program writes:
// each key holds the value of its element, in the order the program writes
// it.
TEST(SampleReturns, DataFilesHoldEveryValueOfTheReturn)
{
    int samples = 0;
    for (const auto& entry : fs::directory_iterator(test::ExpectedPath(""))) {
        if (!entry.is_directory()) continue;
        ++samples;
        const std::string sample = entry.path().filename().string();
        SCOPED_TRACE(sample);
        TempFolder folder;
        test::ShownReports reports;
        ReturnSession session({folder.WithSeparator(), reports.Shower()});
        ASSERT_EQ(session.Browse(SamplePath(sample + ".xml")), "");
        ASSERT_EQ(session.PrintForm(), "");
        ASSERT_EQ(session.PrintAcknowledgement(), "");
        ASSERT_EQ(reports.shown.size(), 2u);
        for (const auto& expected : fs::directory_iterator(entry.path())) {
            const fs::path written = folder.Path() / expected.path().filename();
            ASSERT_TRUE(fs::exists(written)) << written;
            EXPECT_EQ(ReadText(written.string()), ReadText(expected.path().string())) << expected.path();
        }
    }
    EXPECT_GT(samples, 0) << "no expected data files under " << test::ExpectedPath("");
}

// A sample return with an expected data file tests/expected/<sample>/<data
// file>, and the report its Form request shows.
struct Sample {
    const char* name;
    const char* layoutFile;
    const char* dataFile;
};

void PrintTo(const Sample& sample, std::ostream* os) { *os << sample.name; }

constexpr Sample Samples[] = {
    {"ITR2-2009", "ITR2.xml", "ITR2.WIN"},
    {"ITR2-2010", "ITR2-2010.xml", "ITR2.WIN"},
    {"ITR3-2009", "ITR3.xml", "ITR3.WIN"},
    {"ITR3-2010", "ITR3-2010.xml", "ITR3.WIN"},
    {"ITR4-2008", "ITR4-2008.xml", "ITR4.WIN"},
    {"ITR4-2009", "ITR4-2009.xml", "ITR4.WIN"},
    {"ITR4-2010", "ITR4-2010.xml", "ITR4.WIN"},
    {"ITR5-2009", "ITR5-2009.xml", "ITR5.WIN"},
    {"ITR5-2010", "ITR5-2010.xml", "ITR5.WIN"},
    {"ITR6-2009", "ITR6-2009.xml", "ITR6.WIN"},
    {"ITR6-2010", "ITR6-2010.xml", "ITR6.WIN"},
    {"ITR8-2009", "ITR8.xml", "ITR8.WIN"},
};

class SampleDataFile : public ::testing::TestWithParam<Sample> {};

// The Form request on the sample writes, in every section of its expected
// data file, the keys listed there in the same order, each with the value of
// its element. A section that several procedures write into (SCHEDULE-ESR,
// SCHEDULE-10A, SCHEDULE-CYLA) lists the keys of every writer, in the order
// the driver calls them.
TEST_P(SampleDataFile, HoldsEveryKeyOfItsSectionsWithTheValueOfItsElement)
{
    const Sample& sample = GetParam();
    const test::FillRun printed = test::PrintSample(std::string(sample.name) + ".xml");
    ASSERT_EQ(printed.shown.size(), 1u);
    EXPECT_EQ(printed.shown[0].entry->layoutFile, sample.layoutFile);
    EXPECT_EQ(fs::path(printed.shown[0].dataFile).filename(), sample.dataFile);

    const test::DataFile expected =
        test::ReadDataFile(test::ExpectedPath(std::string(sample.name) + "/" + sample.dataFile));
    test::ExpectEverySectionAsIn(printed, expected);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleDataFile, ::testing::ValuesIn(Samples),
                         [](const ::testing::TestParamInfo<Sample>& info) {
                             std::string name = info.param.name;
                             name[name.find('-')] = '_';
                             return name;
                         });

} // namespace
} // namespace pelmora
