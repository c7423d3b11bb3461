/*
 * Runs the whole extraction driver for ITR-5, ITR-6 and ITR-8 over one return that carries every
 * list and schedule those drivers read. It then checks the order in which sections first appear in
 * the data file. The first positions must follow the driver's call order, with PART-A-GEN written
 * last. ITR-8 must write only its four sections. The three company schedules must share
 * SCHEDULE-MAT in call order.
 */
#include "tests/support/ExtractionRun.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelmora {
namespace {

using test::KeyList;
using test::ReturnOf;
using test::RunDriver;

// One item in every list these drivers read, and every schedule of their own.
constexpr const char* Content = R"(
    <ITRForm:PartA_GEN1><ITRForm:OrgFirmInfo><ITRForm:PAN>AAFFK4410M</ITRForm:PAN></ITRForm:OrgFirmInfo></ITRForm:PartA_GEN1>
    <ITRForm:PartA_GEN2><ITRForm:PartnerOrMemberInfo><ITRForm:PAN>AKLPS7761Q</ITRForm:PAN></ITRForm:PartnerOrMemberInfo></ITRForm:PartA_GEN2>
    <ITRForm:PartA_GEN2For6>
      <ITRForm:ShareHolderInfo><ITRForm:ShareHolderPAN>ABGPR1102D</ITRForm:ShareHolderPAN></ITRForm:ShareHolderInfo>
      <ITRForm:KeyPersons><ITRForm:KeyPerPAN>AEVPM3381H</ITRForm:KeyPerPAN></ITRForm:KeyPersons>
    </ITRForm:PartA_GEN2For6>
    <ITRForm:ScheduleSI><ITRForm:SplCodeRateTax><ITRForm:SecCode>1A</ITRForm:SecCode></ITRForm:SplCodeRateTax></ITRForm:ScheduleSI>
    <ITRForm:ScheduleFB><ITRForm:TotValueOfFB>18200</ITRForm:TotValueOfFB></ITRForm:ScheduleFB>
    <ITRForm:ScheduleDDT><ITRForm:TaxAndInterestPaid>4400</ITRForm:TaxAndInterestPaid></ITRForm:ScheduleDDT>
    <ITRForm:ScheduleMATC><ITRForm:TaxUs115JBCurrAssYr>7150</ITRForm:TaxUs115JBCurrAssYr></ITRForm:ScheduleMATC>
    <ITRForm:ScheduleMAT><ITRForm:TaxPayableUs115JB>7150</ITRForm:TaxPayableUs115JB></ITRForm:ScheduleMAT>
    <ITRForm:PartB-TI><ITRForm:TotalTI>81250</ITRForm:TotalTI></ITRForm:PartB-TI>)";

// Where each section first stands in the file; -1 for one that is missing.
std::vector<std::ptrdiff_t> PositionsOf(const std::vector<std::string>& sections, const std::vector<std::string>& wanted)
{
    std::vector<std::ptrdiff_t> positions;
    for (const std::string& name : wanted) {
        // Searching from the start means a section written more than once counts at its first
        // place.
        const auto at = std::find(sections.begin(), sections.end(), name);
        positions.push_back(at == sections.end() ? -1 : at - sections.begin());
    }
    return positions;
}

TEST(OrganisationCallOrder, SectionsFirstStandInTheOrderOfTheCalls)
{
    // Sections that other procedures of these drivers share are left out:
    // only the order of these matters here.
    const struct {
        int form;
        int year;
        const char* sections;
    } cases[] = {
        {5, 2009, "PART-B SCHEDULE-SI-1 SCHEDULE-FBI SCHEDULE-IT-1 SCHEDULE-TDS2-1 SCHEDULE-TCS-1 "
                  "PART-A-PARTNERS-1 SCHEDULE-FBT-1 PART-A-GEN"},
        {6, 2010, "PART-A-KEYPERSON-1 PART-A-SHAREHOLDER-1 PART-B SCHEDULE-SI-1 SCHEDULE-MAT SCHEDULE-FBI "
                  "SCHEDULE-IT-1 SCHEDULE-TDS2-1 SCHEDULE-TCS-1 SCHEDULE-FBT-1 SCHEDULE-DDTP-1 PART-A-GEN"},
        {8, 2009, "PART-B SCHEDULE-FBI SCHEDULE-FBT-1 PART-A-GEN"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> sections = RunDriver(ReturnOf(c.form, Content), c.form, c.year).Sections();
        const std::vector<std::ptrdiff_t> positions = PositionsOf(sections, KeyList({c.sections}));
        // Both checks are needed: a missing section gives -1, which is_sorted alone would accept
        // when it comes first.
        EXPECT_TRUE(std::ranges::find(positions, -1) == positions.end() && std::ranges::is_sorted(positions))
            << "ITR-" << c.form << ": " << testing::PrintToString(sections);
        // Whatever else is written, PART-A-GEN must close the file on every form.
        EXPECT_EQ(sections.back(), "PART-A-GEN") << "ITR-" << c.form;
    }
}

TEST(OrganisationCallOrder, ITR8WritesOnlyItsOwnSectionsAndTheFringeBenefitTaxPayments)
{
    const test::DataFile file = RunDriver(ReturnOf(8, Content), 8, 2009);
    // Exact equality: the shared content also carries ScheduleSI, the MAT and DDT schedules and
    // the partner lists, and ITR-8 must write none of them.
    EXPECT_EQ(file.Sections(), KeyList({"PART-B SCHEDULE-FBI SCHEDULE-FBT-1 PART-A-GEN"}));
}

TEST(OrganisationCallOrder, TheCompanySchedulesShareOneSectionInCallOrder)
{
    // On ITR-6 of 2009 the MAT keys open the shared section, the credit keys come before the
    // dividend keys, and ddt_8 closes it.
    const std::vector<std::string> keys = RunDriver(ReturnOf(6, Content), 6, 2009).Keys("SCHEDULE-MAT");
    // ASSERT stops the test before front() and back() are called on an empty list.
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front(), "mat_1");
    const auto credit = std::ranges::find(keys, "matc_1");
    const auto dividend = std::ranges::find(keys, "ddt_1");
    EXPECT_TRUE(credit != keys.end() && dividend != keys.end() && credit < dividend) << testing::PrintToString(keys);
    EXPECT_EQ(keys.back(), "ddt_8");
}

} // namespace
} // namespace pelmora
