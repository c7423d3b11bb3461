/*
 * Checks FillScheduleFBI, which writes the SCHEDULE-FBI section from a return's ScheduleFBI
 * employee details and ScheduleFB benefit values. The tests feed the two schedules together,
 * separately and in either order. Each schedule is expected to write its own block of keys only
 * when it is present, with employee keys always before benefit keys. The tests then check chosen
 * values copied from nested elements, with "Nil" where an element is missing or blank. Last, they
 * confirm that neither form number nor assessment year changes the written file.
 */
#include "extraction/FillProcedures.h"
#include "tests/support/Fills.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::KeyList;
using test::ReturnOf;
using test::RunFills;

constexpr const char* Section = "SCHEDULE-FBI";

// The five employee keys, space-separated, in the order expected in the file.
constexpr const char* EmployeeKeys = "fbi_1 fbi_2 fbi_3a fbi_3b fbi_3c";
constexpr const char* BenefitKeys =
    "fb_1a fb_1b fb_2a fb_2b fb_3a fb_3b fb_4aa fb_4ab fb_4ba fb_4bb fb_4ca fb_4cb fb_4da fb_4db fb_5a fb_5b "
    "fb_6a fb_6b fb_7a fb_7b fb_8aa fb_8ab fb_8ba fb_8bb fb_8ca fb_8cb fb_8da fb_8db fb_9aa fb_9ab fb_9ba fb_9bb "
    "fb_9ca fb_9cb fb_9da fb_9db fb_9ea fb_9eb fb_10aa fb_10ab fb_10ba fb_10bb fb_11a fb_11b fb_12a fb_12b "
    "fb_13a fb_13b fb_14a fb_14b fb_15a fb_15b fb_16a fb_16b fb_17a fb_17b fb_18a fb_18b fb_19a fb_19b "
    "fb_20 fb_21 fb_22 fb_23 fb_24";

// One flag or count for each of the five employee keys.
constexpr const char* Employees = R"(
    <ITRForm:ScheduleFBI>
      <ITRForm:EmployeesInOutIndiaFlg>Y</ITRForm:EmployeesInOutIndiaFlg>
      <ITRForm:SeparateAcntMaintainForIndiaForeignFlg>N</ITRForm:SeparateAcntMaintainForIndiaForeignFlg>
      <ITRForm:TotEmpDetails>
        <ITRForm:NoOfIndianEmps>212</ITRForm:NoOfIndianEmps>
        <ITRForm:NoOfOutsideIndiaEmps>0</ITRForm:NoOfOutsideIndiaEmps>
        <ITRForm:TotNoOfEmps>212</ITRForm:TotNoOfEmps>
      </ITRForm:TotEmpDetails>
    </ITRForm:ScheduleFBI>)";

// Built to probe the copy rules. It has a ValueOfFB wrapped in SchedFBAmtFBVal, a zero expenditure
// next to a value written "0.00", and two TourTravelIncludForeign elements where only the first
// carries ValueOfFB. It also has a whitespace-only element among the totals.
constexpr const char* Benefits = R"(
    <ITRForm:ScheduleFB>
      <ITRForm:FreeOrConcTktForEmpl>
        <ITRForm:SchedFBAmtFBVal><ITRForm:ValueOfFB>5000</ITRForm:ValueOfFB></ITRForm:SchedFBAmtFBVal>
      </ITRForm:FreeOrConcTktForEmpl>
      <ITRForm:Entertainment><ITRForm:ValueOfFB>900</ITRForm:ValueOfFB></ITRForm:Entertainment>
      <ITRForm:Hospitality>
        <ITRForm:BusOfShip><ITRForm:SchedFBAmtFBVal>
          <ITRForm:AmtOrValueOfExpenditure>64200</ITRForm:AmtOrValueOfExpenditure>
          <ITRForm:ValueOfFB>3210</ITRForm:ValueOfFB>
        </ITRForm:SchedFBAmtFBVal></ITRForm:BusOfShip>
      </ITRForm:Hospitality>
      <ITRForm:HotelBoardLodge>
        <ITRForm:ShipBus><ITRForm:SchedFBAmtFBVal>
          <ITRForm:AmtOrValueOfExpenditure>0</ITRForm:AmtOrValueOfExpenditure>
          <ITRForm:ValueOfFB>0.00</ITRForm:ValueOfFB>
        </ITRForm:SchedFBAmtFBVal></ITRForm:ShipBus>
      </ITRForm:HotelBoardLodge>
      <ITRForm:TourTravelIncludForeign><ITRForm:SchedFBAmtFBVal>
        <ITRForm:AmtOrValueOfExpenditure>118000</ITRForm:AmtOrValueOfExpenditure>
        <ITRForm:ValueOfFB>5900</ITRForm:ValueOfFB>
      </ITRForm:SchedFBAmtFBVal></ITRForm:TourTravelIncludForeign>
      <ITRForm:TourTravelIncludForeign><ITRForm:SchedFBAmtFBVal>
        <ITRForm:AmtOrValueOfExpenditure>7</ITRForm:AmtOrValueOfExpenditure>
      </ITRForm:SchedFBAmtFBVal></ITRForm:TourTravelIncludForeign>
      <ITRForm:ValueOfFringeBenefit>15010</ITRForm:ValueOfFringeBenefit>
      <ITRForm:ValueOfFBIf2OfSchFBIisYes>   </ITRForm:ValueOfFBIf2OfSchFBIisYes>
      <ITRForm:TotValueOfFB>15010</ITRForm:TotValueOfFB>
    </ITRForm:ScheduleFB>)";

TEST(ScheduleFBI, EachBlockIsWrittenOnlyWhenItsScheduleIsThere)
{
    const std::string both = std::string(Employees) + Benefits;
    const std::vector<std::string> employees = KeyList({EmployeeKeys});
    const std::vector<std::string> benefits = KeyList({BenefitKeys});
    std::vector<std::string> all = employees;
    // Employee keys come first in the expected list even when ScheduleFB precedes ScheduleFBI in
    // the return, as the second case checks.
    all.insert(all.end(), benefits.begin(), benefits.end());
    const struct {
        const char* what;
        std::string content;
        std::vector<std::string> keys;
    } cases[] = {
        {"both", both, all},
        {"both, benefits first", std::string(Benefits) + Employees, all},
        {"employees only", Employees, employees},
        {"benefits only", Benefits, benefits},
        {"neither", "<ITRForm:ScheduleFBT/>", {}},
    };
    for (const auto& c : cases) {
        // Form 6, year 2009. The "neither" case uses an unrelated ScheduleFBT element, so the
        // return is not empty yet no key is expected.
        const test::FillRun file = RunFills(ReturnOf(6, c.content), 6, 2009, {FillScheduleFBI});
        EXPECT_EQ(file.Keys(Section), c.keys) << c.what;
    }
}

TEST(ScheduleFBI, ValuesAreCopiedByTheirRules)
{
    const test::FillRun file = RunFills(ReturnOf(5, std::string(Employees) + Benefits), 5, 2009, {FillScheduleFBI});
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"fbi_1", "Y"},      {"fbi_2", "N"},       {"fbi_3a", "212"},    {"fbi_3b", "0"},     {"fbi_3c", "212"},
        {"fb_1a", "Nil"},    {"fb_1b", "5000"},    {"fb_2a", "Nil"},     {"fb_2b", "Nil"},    {"fb_3b", "Nil"},
        {"fb_4da", "64200"}, {"fb_4db", "3210"},   {"fb_9ea", "Nil"},    {"fb_9eb", "0.00"},  {"fb_19a", "118000"},
        {"fb_19b", "5900"},  {"fb_20", "15010"},   {"fb_21", "Nil"},     {"fb_22", "Nil"},    {"fb_24", "15010"},
    };
    // Rules shown by the cases: fb_1b takes the wrapped ValueOfFB, and the "0.00" value is copied
    // as text into fb_9eb while fb_9ea is expected "Nil". fb_19a takes 118000 from the first
    // TourTravelIncludForeign, never the 7 of the second. Blank or missing elements give "Nil".
    for (const auto& c : cases) EXPECT_EQ(file.Value(Section, c.key), c.value) << c.key;
}

TEST(ScheduleFBI, NeitherFormNorYearChangesWhatIsWritten)
{
    const std::string content = std::string(Employees) + Benefits;
    // The file text of a form-5, 2009 run serves as the reference.
    const std::string reference = RunFills(ReturnOf(5, content), 5, 2009, {FillScheduleFBI}).text;
    // Each of forms 5, 6 and 8 with years 2008, 2010 and 0 must reproduce the reference text
    // exactly.
    for (int form : {5, 6, 8})
        for (int year : {2008, 2010, 0})
            EXPECT_EQ(RunFills(ReturnOf(form, content), form, year, {FillScheduleFBI}).text, reference)
                << "ITR-" << form << " of " << year;
}

} // namespace
} // namespace pelmora
