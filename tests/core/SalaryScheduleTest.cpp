#include "extraction/FillProcedures.h"
#include "tests/support/Fills.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::Element;
using test::ReturnOf;
using test::RunFills;

std::string Employer(const std::string& name, const std::string& city, const std::string& income)
{
    const std::string address = Element("AddrDetail", "1 MG ROAD") + Element("CityOrTownOrDistrict", city)
                                + Element("StateCode", "19") + Element("PinCode", "400001");
    const std::string amounts = Element("Salary", "100") + Element("IncomeFromSalary", income);
    return Element("Salaries", Element("NameOfEmployer", name) + Element("PANofEmployer", "AAACE1234F")
                                   + Element("AddressDetail", address) + Element("Salarys", amounts));
}

// The one place of Schedule-S holds the first employer; those after it stand
// in its annexure, each name and address as one text.
TEST(ScheduleS, EmployersBeyondTheFirstStandInTheAnnexure)
{
    const std::string schedule = Element("ScheduleS", Employer("FIRST LTD", "PUNE", "500") + Element("Other", "")
                                                          + Employer("SECOND LTD", "", "700")
                                                          + Employer("THIRD LTD", "NASIK", "")
                                                          + Element("TotIncUnderHeadSalaries", "1200"));
    for (int formNo : {2, 3, 4}) {
        const test::FillRun run = RunFills(ReturnOf(formNo, schedule), formNo, 2009, {FillScheduleS, FillAnnexureS});
        const struct {
            const char* section;
            const char* key;
            const char* value;
        } cases[] = {
            {"PART-B", "emp_nm1", "FIRST LTD"},
            {"PART-B", "s6", "500"},
            {"ANNEXURE-S", "From", "2"},
            {"ANNEXURE-S", "To", "3"},
            {"ANNEXURE-S", "Entries", "Employers 2 to 3"},
            {"ANNEXURE-S", "Note", "Employers 2 to 3: see the annexure"},
            {"ANNEXURE-S", "Employer2", "SECOND LTD, 1 MG ROAD, MAHARASHTRA, 400001"},
            {"ANNEXURE-S", "PAN2", "AAACE1234F"},
            {"ANNEXURE-S", "s1_2", "100"},
            {"ANNEXURE-S", "s2_2", "Nil"},
            {"ANNEXURE-S", "s6_2", "700"},
            {"ANNEXURE-S", "Employer3", "THIRD LTD, 1 MG ROAD, NASIK, MAHARASHTRA, 400001"},
            {"ANNEXURE-S", "s6_3", "Nil"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(run.Value(c.section, c.key), c.value) << "ITR-" << formNo << " " << c.section << " " << c.key;
    }
    const std::string one = Element("ScheduleS", Employer("FIRST LTD", "PUNE", "500"));
    EXPECT_FALSE(RunFills(ReturnOf(2, one), 2, 2009, {FillScheduleS, FillAnnexureS}).Has("ANNEXURE-S"));
}

} // namespace
} // namespace pelmora
