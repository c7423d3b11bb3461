// Every layout file is checked against the report that uses it.

#include "base/ReportTable.h"
#include "reports/ReportPreparation.h"
#include "tests/reports/LayoutCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace pelmora::test {
namespace {

// Walks the layouts source folder. For each .xml layout that is not a fragment, it expects exactly
// one ReportTable entry to name the file, and it expects LayoutProblems to find nothing when the
// file is checked against the report that its own file name names.
TEST(LayoutCheck, EveryLayoutFileBelongsToOneReportAndBindsOnlyWhatItsFormHas)
{
    // operator[] inserts 0 for a file name that no entry has. A layout that no report uses
    // therefore fails the count check with 0, and a layout shared by two reports fails it with 2.
    std::map<std::string, int> reportsOfLayout;
    for (const ReportEntry& report : ReportTable()) ++reportsOfLayout[std::string(report.layoutFile)];
    int checked = 0;
    for (const auto& file : std::filesystem::directory_iterator(PELMORA_LAYOUTS_SOURCE_DIR)) {
        if (file.path().extension() != ".xml") continue;
        const std::string name = file.path().filename().string();
        SCOPED_TRACE(name);
        if (IsFragmentFile(file.path().string())) continue; // checked through the layouts that include it
        EXPECT_EQ(reportsOfLayout[name], 1) << "reports of " << name;
        // The result is compared with an empty vector rather than tested with empty(), so a
        // failure prints every problem string, and SCOPED_TRACE adds the layout's name.
        EXPECT_EQ(LayoutProblems(file.path().string(), name), std::vector<std::string>{});
        ++checked;
    }
    // Without this floor, a folder path that matched no .xml file would let the test pass with
    // nothing checked.
    EXPECT_GE(checked, 2); // the acknowledgement's two layouts at least
}

// The flawed layout is checked as the report of ITR1.xml. Turning the problems into a set drops
// their order, so only which problems are reported counts: a missing data set, an unknown hook,
// two unknown fields and a check box on a text key.
TEST(LayoutCheck, FindsUnknownFieldsDataSetsHooksAndCheckBoxesOnTextKeys)
{
    const std::vector<std::string> problems =
        LayoutProblems(std::string(PELMORA_TEST_LAYOUTS_DIR) + "/flawed-itr1.xml", "ITR1.xml");
    const std::set<std::string> found(problems.begin(), problems.end());
    const std::set<std::string> expected = {
        "the report of ITR1.xml has no data set dsPartA_BS",
        "no page hook NoSuchHook",
        "dsPartA_Gen.\"pi_Nickname\" is written by no writer of the report of ITR1.xml",
        "dsPartA_BS.\"AsOn\" is written by no writer of the report of ITR1.xml",
        "the check box dsPartA_Gen.\"pi_FirstName\" is bound to a key not written 1 or 0",
    };
    EXPECT_EQ(found, expected);
}

TEST(LayoutCheck, FindsKeysThatAPageDoesNotPrintAsListed)
{
    const engine::Report report = reports::LoadFormLayout(QStringLiteral(PELMORA_TEST_LAYOUTS_DIR "/flawed-itr1.xml"));
    const std::vector<PagePrints> listed = {
        {"flawed-itr1.xml", "Page1", "dsPartA_Gen", {"PI_PAN", "pi_LastName", "AsOn"}, {"pi_Sex1", "pi_Sex2", "pi_PAN"}},
        {"flawed-itr1.xml", "Page1", "dsPartB", {"pi_PAN"}, {}},
        {"flawed-itr1.xml", "Page2", "dsPartB", {"ti_1"}, {}},
    };
    const std::vector<std::string> problems = UnprintedKeys(report, listed);
    const std::set<std::string> expected = {
        "Page1 does not print dsPartA_Gen.\"pi_LastName\"",
        "Page1 does not print dsPartA_Gen.\"AsOn\"",            // the expression names dsPartA_BS."AsOn"
        "Page1 has no check box for dsPartA_Gen.\"pi_Sex2\"",
        "Page1 has no check box for dsPartA_Gen.\"pi_PAN\"",    // a field is no check box
        "Page1 does not print dsPartB.\"pi_PAN\"",
        "the layout has no design page Page2",
    };
    EXPECT_EQ(std::set<std::string>(problems.begin(), problems.end()), expected);
    // This size check catches a problem reported twice, which the set comparison above would hide.
    // "PI_PAN" is absent from the expected set because keys are compared without regard to letter
    // case.
    EXPECT_EQ(problems.size(), expected.size());
}

} // namespace
} // namespace pelmora::test
