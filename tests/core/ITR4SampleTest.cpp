#include "app/core/ReturnSession.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace pelmora {
namespace {

using test::KeysOf;
using test::ReadText;
using test::SamplePath;
using test::SectionNames;

// Sections that fill procedures of other schedules write into as well: only
// the expected keys are compared there, not the section's whole key list.
const std::set<std::string> SharedSections = {"SCHEDULE-10A", "SCHEDULE-ESR"};

struct Sample {
    const char* name;
    const char* formClass;
    const char* report;
};

void PrintTo(const Sample& sample, std::ostream* os) { *os << sample.name; }

class ITR4Sample : public ::testing::TestWithParam<Sample> {};

// The Form request on a sample return writes every key with the value of its
// element, as listed in the sample's expected data file.
TEST_P(ITR4Sample, TheFormRequestWritesEveryKeyWithTheValueOfItsElement)
{
    const Sample& sample = GetParam();
    test::TempFolder folder;
    test::ShownReports reports;
    ReturnSession session({folder.WithSeparator(), reports.Shower()});
    ASSERT_EQ(session.Browse(SamplePath(std::string(sample.name) + ".xml")), "");
    ASSERT_EQ(session.Return().FormNo, 4);
    ASSERT_EQ(session.PrintForm(), "");
    ASSERT_EQ(reports.shown.size(), 1u);
    EXPECT_EQ(reports.shown[0].formClass, sample.formClass);
    EXPECT_EQ(reports.shown[0].report, sample.report);

    const std::string written = ReadText(reports.shown[0].dataFile);
    const IniFile file = IniFile::Parse(written);
    const std::string expectedText = ReadText(SamplePath(std::string("expected/") + sample.name + ".ini"));
    const IniFile expected = IniFile::Parse(expectedText);
    for (const std::string& section : SectionNames(expectedText)) {
        const std::vector<std::string> keys = KeysOf(expectedText, section);
        for (const std::string& key : keys) {
            const std::string* value = file.Find(section, key);
            ASSERT_NE(value, nullptr) << section << " " << key;
            EXPECT_EQ(*value, *expected.Find(section, key)) << section << " " << key;
        }
        if (!SharedSections.count(section)) {
            EXPECT_EQ(KeysOf(written, section), keys) << section;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, ITR4Sample,
                         ::testing::Values(Sample{"ITR4-2008", "TFormITR4", "frxReport"},
                                           Sample{"ITR4-2009", "TFormITR4", "frxReport_2009_2010"},
                                           Sample{"ITR4-2010", "TFormITR4_2010", "frxReport1"}),
                         [](const auto& info) { return std::string(info.param.name).substr(5); });

} // namespace
} // namespace pelmora
