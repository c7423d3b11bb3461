#include "extraction/FillProcedures.h"
#include "tests/support/Fills.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::Element;
using test::ElementsAt;
using test::ReturnOf;
using test::RunFills;

// All four schedules write into this one section, and every expectation in the file reads it.
constexpr const char* Section = "SCHEDULE-DPM";

// Wraps the body in a return of the given form and runs FillDepreciation alone, so the section
// holds only what that procedure writes. The year defaults to 2009; only the summary test varies
// it, to choose the group names.
test::FillRun Fill(int formNo, const std::string& body, int year = 2009)
{
    return RunFills(ReturnOf(formNo, body), formNo, year, {FillDepreciation});
}

// Empty schedule elements, so a schedule's presence alone decides whether its keys are written;
// the count test relies on this.
const std::string LaterThree = Element("ScheduleDOA", "") + Element("ScheduleDEP", "") + Element("ScheduleDCG", "");
const std::string AllFour = Element("ScheduleDPM", "") + LaterThree;

TEST(Depreciation, TheFourSchedulesWriteTheirKeysInOrder)
{
    const test::FillRun run = Fill(4, AllFour);
    const std::vector<std::string> keys = run.Keys(Section);
    ASSERT_EQ(keys.size(), 227u);
    const struct {
        std::size_t at;
        const char* key;
    } cases[] = {{0, "dpm_3A"},  {14, "dpm_17A"}, {15, "dpm_3B"},  {104, "dpm_17G"}, {105, "doa_3A"},
                 {194, "doa_17F"}, {195, "dep_1a"}, {207, "dep_3"},  {210, "dep_6"},   {211, "dcg_1a"},
                 {226, "dcg_6"}};
    // The index is streamed so a failure names the position that went wrong.
    for (const auto& c : cases) EXPECT_EQ(keys[c.at], c.key) << c.at;
    // With every schedule empty, each written key is expected to hold "Nil", so no value carries
    // over from one key to the next.
    for (const std::string& key : keys) EXPECT_EQ(run.Value(Section, key), "Nil") << key;

    // 122 = 227 - 105: leaving out ScheduleDPM drops exactly its 105 keys and keeps every other
    // schedule's keys.
    EXPECT_EQ(Fill(4, LaterThree).Keys(Section).size(), 122u) << "a missing schedule skips only its own keys";
    // A form-5 return with none of the four schedules is expected to leave the section without any
    // keys.
    EXPECT_FALSE(Fill(5, Element("ScheduleBP", "")).Has(Section));
}

TEST(Depreciation, EachBlockHasTheLetterOfItsPlace)
{
    const struct {
        const char* path;
        const char* key;
    } cases[] = {
        {"ScheduleDPM/PlantMachinery/Rate15", "dpm_3A"},  {"ScheduleDPM/PlantMachinery/Rate30", "dpm_3B"},
        {"ScheduleDPM/PlantMachinery/Rate40", "dpm_3C"},  {"ScheduleDPM/PlantMachinery/Rate50", "dpm_3D"},
        {"ScheduleDPM/PlantMachinery/Rate60", "dpm_3E"},  {"ScheduleDPM/PlantMachinery/Rate80", "dpm_3F"},
        {"ScheduleDPM/PlantMachinery/Rate100", "dpm_3G"}, {"ScheduleDOA/Building/Rate5", "doa_3A"},
        {"ScheduleDOA/Building/Rate10", "doa_3B"},        {"ScheduleDOA/Building/Rate100", "doa_3C"},
        {"ScheduleDOA/FurnitureFittings/Rate10", "doa_3D"}, {"ScheduleDOA/IntangibleAssets/Rate25", "doa_3E"},
        {"ScheduleDOA/Ships/Rate20", "doa_3F"},
    };
    // Each leaf's text is its own expected key, so a value that lands under the wrong letter shows
    // up as a mismatch naming both keys.
    test::PathTexts leaves;
    for (const auto& c : cases) leaves.push_back({std::string(c.path) + "/DepreciationDetail/WDVFirstDay", c.key});
    const test::FillRun run = Fill(6, ElementsAt(leaves));
    for (const auto& c : cases) {
        EXPECT_EQ(run.Value(Section, c.key), c.key) << c.path;
        std::string small = c.key;
        // Turns the final capital into small case, for example "dpm_3A" into "dpm_3a". The test
        // expects the lookup to find the same value, so key lookup ignores the letter's case.
        small.back() = static_cast<char>(small.back() - 'A' + 'a');
        EXPECT_EQ(run.Value(Section, small), c.key) << "read with a small letter";
    }
    EXPECT_EQ(run.Value(Section, "dpm_4A"), "Nil");
}

TEST(Depreciation, LinesEightAndThirteenAreNamedByTheForm)
{
    const struct {
        int formNo;
        const char* path;
        const char* key;
        const char* value;
    } cases[] = {
        {4, "ScheduleDPM/PlantMachinery/Rate40/DepreciationDetail/RealizationPeriodLessThan180days", "dpm_8C", "915"},
        {4, "ScheduleDPM/PlantMachinery/Rate40/DepreciationDetail/RealizationPeriodDuringYear", "dpm_8C", "Nil"},
        {5, "ScheduleDPM/PlantMachinery/Rate40/DepreciationDetail/RealizationPeriodDuringYear", "dpm_8C", "915"},
        {6, "ScheduleDPM/PlantMachinery/Rate40/DepreciationDetail/RealizationPeriodLessThan180days", "dpm_8C", "Nil"},
        {4, "ScheduleDOA/IntangibleAssets/Rate25/DepreciationDetail/AddlnDeprOnLessThan180DayAdditions", "doa_13E", "915"},
        {5, "ScheduleDOA/IntangibleAssets/Rate25/DepreciationDetail/AddlnDeprOnLessThan180DayAdditions", "doa_13E", "Nil"},
        {6, "ScheduleDOA/IntangibleAssets/Rate25/DepreciationDetail/AddlnDeprDuringYearAdditions", "doa_13E", "915"},
        {4, "ScheduleDOA/Ships/Rate20/DepreciationDetail/ExpdrOnTrforSaleAsset", "doa_15F", "915"},
        {5, "ScheduleDPM/PlantMachinery/Rate100/DepreciationDetail/WDVLastDay", "dpm_17G", "915"},
    };
    // Each case fills a single leaf with 915 in a return of its own, so "Nil" means the form reads
    // some other element for that line. ITR-4 takes dpm_8C from RealizationPeriodLessThan180days
    // and ITR-5 from RealizationPeriodDuringYear. doa_13E comes from
    // AddlnDeprOnLessThan180DayAdditions on ITR-4 and from AddlnDeprDuringYearAdditions on ITR-6.
    for (const auto& c : cases)
        EXPECT_EQ(Fill(c.formNo, ElementsAt({{c.path, "915"}})).Value(Section, c.key), c.value)
            << "ITR-" << c.formNo << " " << c.path;
}

TEST(Depreciation, TheBuildingBlocksAreAllReadBelowTheFirstBuildingElement)
{
    // The same detail goes under both buildings, so only the rate element tells which block gets
    // 880.
    const std::string detail = Element("DepreciationDetail", Element("WDVFirstDay", "880"));
    const std::string body = Element("ScheduleDOA", Element("Building", Element("Rate10", detail)) +
                                                        Element("Building", Element("Rate5", detail)));
    const test::FillRun run = Fill(4, body);
    EXPECT_EQ(run.Value(Section, "doa_3B"), "880");
    EXPECT_EQ(run.Value(Section, "doa_3A"), "Nil");
}

TEST(Depreciation, TheSummaryAndTheDeemedCapitalGainsGroupNames)
{
    const std::string summary =
        ElementsAt({{"ScheduleDEP/SummaryFromDeprSch/PlantMachinerySummary/DeprBlockTot40Percent", "140"},
                    {"ScheduleDEP/SummaryFromDeprSch/BuildingSummary/TotBuildng", "240"},
                    {"ScheduleDEP/SummaryFromDeprSch/ShipsSummary", "540"}});
    const std::string plain =
        ElementsAt({{"ScheduleDCG/SummaryFromDeprSch/PlantMachinerySummary/DeprBlockTot40Percent", "41"},
                    {"ScheduleDCG/SummaryFromDeprSch/FurnitureSummary", "43"}});
    const std::string suffixed =
        ElementsAt({{"ScheduleDCG/SummaryFromDeprSchCG/PlantMachinerySummaryCG/DeprBlockTot40Percent", "51"},
                    {"ScheduleDCG/SummaryFromDeprSchCG/BuildingSummaryCG/DeprBlockTot100Percent", "52"},
                    {"ScheduleDCG/SummaryFromDeprSchCG/FurnitureSummary", "53"},
                    {"ScheduleDCG/SummaryFromDeprSchCG/TotalDepreciation", "56"},
                    {"ScheduleDCG/SummaryFromDeprSchCG/FurnitureSummaryCG", "99"}});
    // The DEP summary maps its 40 percent plant total to dep_1c, TotBuildng to dep_2d and
    // ShipsSummary to dep_5.
    const test::FillRun dep = Fill(5, summary);
    EXPECT_EQ(dep.Value(Section, "dep_1c"), "140");
    EXPECT_EQ(dep.Value(Section, "dep_2d"), "240");
    EXPECT_EQ(dep.Value(Section, "dep_5"), "540");
    EXPECT_EQ(dep.Value(Section, "dep_3"), "Nil");

    const struct {
        int year;
        std::string body;
        const char* dcg1c;
        const char* dcg2c;
        const char* dcg3;
        const char* dcg6;
    } cases[] = {
        {2008, suffixed, "51", "52", "53", "56"},
        {2009, suffixed, "51", "52", "53", "56"},
        {2010, suffixed, "51", "52", "53", "56"},
        {2010, plain, "Nil", "Nil", "Nil", "Nil"},
        {0, plain, "41", "Nil", "43", "Nil"},
        {0, suffixed, "Nil", "Nil", "Nil", "Nil"},
    };
    for (const auto& c : cases) {
        const test::FillRun run = Fill(4, c.body, c.year);
        // The year and body are streamed so a failure shows which case broke.
        EXPECT_EQ(run.Value(Section, "dcg_1c"), c.dcg1c) << c.year << c.body;
        EXPECT_EQ(run.Value(Section, "dcg_2c"), c.dcg2c) << c.year << c.body;
        EXPECT_EQ(run.Value(Section, "dcg_3"), c.dcg3) << c.year << c.body;
        EXPECT_EQ(run.Value(Section, "dcg_6"), c.dcg6) << c.year << c.body;
    }
}

} // namespace
} // namespace pelmora
