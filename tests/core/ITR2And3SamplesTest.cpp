#include "tests/support/Fills.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>

// The sample returns of ITR-2 and ITR-3 go through the Form request as the
// window runs it. Every element that the extraction reads holds a value of
// its own, so a key that reads the wrong element shows up as a "Nil", an
// empty value or a value that two keys share.

namespace pelmora {
namespace {

struct SampleCase {
    const char* name;
    int formNo;
};

// Failure messages name the sample.
void PrintTo(const SampleCase& sample, std::ostream* os) { *os << sample.name; }

constexpr SampleCase Samples[] = {{"ITR2-2009", 2}, {"ITR2-2010", 2}, {"ITR3-2009", 3}, {"ITR3-2010", 3}};

// The cells that hold "Nil" or nothing whatever the return holds.
const std::set<std::string> ConstantNilOf2 = {"cyla_2b", "bfla_1a", "bfla_1b", "bfla_1c"};
const std::set<std::string> ConstantNilOf3 = {"cyla_1c", "cyla_2b", "bfla_1a", "bfla_1b", "bfla_1c",
                                              "cfl_1f",  "cfl_2f",  "cfl_3f",  "cfl_4f",  "cfl_5f",
                                              "cfl_6f",  "cfl_7f",  "cfl_8f",  "cfl_9f",  "cfl_10f",
                                              "cfl_11f", "cfl_12f"};
const std::set<std::string> ConstantEmptyOf2 = {"cyla_6a", "cyla_6d", "cyla_7a", "cyla_7d", "bfla_6a", "bfla_6c"};
const std::set<std::string> ConstantEmptyOf3 = {"cyla_7a", "cyla_7e", "cyla_8a", "cyla_8e", "bfla_7a", "bfla_7c"};

// Keys that hold the same text by design.
const std::set<std::string> SharedValues = {"AssessmentYear", "cfl_09", "User", "SoftwareBy"};

class ITR2And3Samples : public ::testing::TestWithParam<SampleCase> {};

// The data file holds the sections of the sample's expected data file and no
// other, in the same order (SampleDataFile in SampleReturnsTest.cpp compares
// their keys and values).
TEST_P(ITR2And3Samples, TheFormRequestWritesTheExpectedSectionsAndAValueOfItsOwnInEveryKey)
{
    const SampleCase& sample = GetParam();
    const test::FillRun printed = test::PrintSample(std::string(sample.name) + ".xml");
    const test::DataFile expected = test::ReadDataFile(
        test::ExpectedPath(std::string(sample.name) + "/ITR" + std::to_string(sample.formNo) + ".WIN"));
    EXPECT_EQ(printed.Sections(), expected.Sections());

    const auto& constantNil = sample.formNo == 2 ? ConstantNilOf2 : ConstantNilOf3;
    const auto& constantEmpty = sample.formNo == 2 ? ConstantEmptyOf2 : ConstantEmptyOf3;
    std::set<std::string> nil, empty;
    std::map<std::string, std::string> keyOfValue;
    for (const std::string& section : printed.Sections()) {
        // An annexure repeats the keys that the schedule's section holds
        // beyond its places.
        if (section.starts_with("ANNEXURE-")) continue;
        for (const std::string& key : printed.Keys(section)) {
            const std::string value = printed.Value(section, key);
            if (value == "Nil") nil.insert(key);
            if (value.empty()) empty.insert(key);
            // Check boxes, serial numbers and continuation marks repeat.
            if (value == "Nil" || value.empty() || value == "0" || value == "1" || key == "SrNo") continue;
            if (SharedValues.contains(key)) continue;
            const auto [it, fresh] = keyOfValue.emplace(value, section + " " + key);
            EXPECT_TRUE(fresh) << section << " " << key << " holds the value of " << it->second << ": " << value;
        }
    }
    EXPECT_EQ(nil, constantNil);
    EXPECT_EQ(empty, constantEmpty);
}

INSTANTIATE_TEST_SUITE_P(Samples, ITR2And3Samples, ::testing::ValuesIn(Samples),
                         [](const ::testing::TestParamInfo<SampleCase>& info) {
                             std::string name = info.param.name;
                             name[name.find('-')] = '_';
                             return name;
                         });

} // namespace
} // namespace pelmora
