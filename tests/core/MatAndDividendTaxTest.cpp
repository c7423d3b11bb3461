/*
 * Runs the MAT, MAT-credit and dividend-tax fill procedures on form-6 returns and checks what they
 * write into the one SCHEDULE-MAT section. RunCompanySchedules wraps the given schedule text in a
 * form-6 return and runs the three procedures in that fixed order. The keys therefore come out in
 * MAT, credit, dividend order, whatever order the schedules take in the text. The tests cover
 * which key blocks appear, how each value becomes text, the assessment-year labels taken from the
 * return's year, the positional reordering of the declaration date, and how declarations after the
 * first move into ANNEXURE-DDT.
 */
#include "extraction/FillProcedures.h"
#include "tests/support/Fills.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::KeyList;
using test::ReturnOf;
using test::RunFills;

// Every key of the three procedures lands in this one section; ANNEXURE-DDT is the only other
// section these tests read.
constexpr const char* Section = "SCHEDULE-MAT";

// Key block of the MAT schedule, in the order the keys are expected to be written.
constexpr const char* MatKeys = "mat_1 mat_2 mat_3 mat_4a mat_4b mat_4c mat_4d mat_4e mat_4f mat_4g mat_4h mat_4i "
                                "mat_5a mat_5b mat_5c mat_5d mat_5e mat_5f mat_5g mat_6 mat_7";
// Credit block, ending with the three assessment-year labels that the year test checks.
constexpr const char* CreditKeys = "matc_1 matc_2 matc_3 matc_4 matc_5 matc_6 matc_7 matc_8 matc_9 "
                                   "matc_ay1 matc_ay2 matc_ay3";
constexpr const char* DdtKeys = "ddt_1 ddt_2a ddt_2b ddt_3 ddt_4a ddt_4b ddt_4c ddt_4d ddt_5 ddt_6 ddt_7 ddt_8";

constexpr const char* Mat = R"(
    <ITRForm:ScheduleMAT>
      <ITRForm:PLAcntPrepSchedVICompAct>Y</ITRForm:PLAcntPrepSchedVICompAct>
      <ITRForm:PLAcntPrepAsperAGM>N</ITRForm:PLAcntPrepAsperAGM>
      <ITRForm:ProfBeforeTaxPLAcnt>4820150</ITRForm:ProfBeforeTaxPLAcnt>
      <ITRForm:Additions>
        <ITRForm:ProvUncertainLiab>0</ITRForm:ProvUncertainLiab>
        <ITRForm:Others>61200</ITRForm:Others>
        <ITRForm:TotAdditions>61200</ITRForm:TotAdditions>
      </ITRForm:Additions>
      <ITRForm:Deducts>
        <ITRForm:Others>17350</ITRForm:Others>
        <ITRForm:TotDeducts>17350</ITRForm:TotDeducts>
      </ITRForm:Deducts>
      <ITRForm:BookProfUs115JB>4864000</ITRForm:BookProfUs115JB>
    </ITRForm:ScheduleMAT>)";

constexpr const char* Credit = R"(
    <ITRForm:ScheduleMATC>
      <ITRForm:TaxUs115JBPrevAssYr>310400</ITRForm:TaxUs115JBPrevAssYr>
      <ITRForm:AmtTaxCredUs115JAA>0.00</ITRForm:AmtTaxCredUs115JAA>
      <ITRForm:BalMATCredAvlCurrAssYr>96120</ITRForm:BalMATCredAvlCurrAssYr>
    </ITRForm:ScheduleMATC>)";

// Two declarations: the first carries the items written into the schedule itself, the second only
// a date and a dividend amount, which the annexure test expects under keys ending in _2. The net
// payable element holds only a space.
constexpr const char* Ddt = R"(
    <ITRForm:ScheduleDDT>
      <ITRForm:DDT>
        <ITRForm:DateOfDeclareDividProfDomesComp>2009-03-31</ITRForm:DateOfDeclareDividProfDomesComp>
        <ITRForm:RateDividPrevYrType>0</ITRForm:RateDividPrevYrType>
        <ITRForm:RateDividPrevYr>12</ITRForm:RateDividPrevYr>
        <ITRForm:TaxPayOnDividDeclarOrPaid>
          <ITRForm:Surcharge>8500</ITRForm:Surcharge>
          <ITRForm:TotDDTPayable>95120</ITRForm:TotDDTPayable>
        </ITRForm:TaxPayOnDividDeclarOrPaid>
        <ITRForm:AddLITPlusIntrestPayable>96300</ITRForm:AddLITPlusIntrestPayable>
      </ITRForm:DDT>
      <ITRForm:DDT>
        <ITRForm:DateOfDeclareDividProfDomesComp>2008-09-30</ITRForm:DateOfDeclareDividProfDomesComp>
        <ITRForm:AmtAnyDividDeclarOrPaid>440000</ITRForm:AmtAnyDividDeclarOrPaid>
      </ITRForm:DDT>
      <ITRForm:TaxAndInterestPaid>96300</ITRForm:TaxAndInterestPaid>
      <ITRForm:NetDDTPayableOrRefund> </ITRForm:NetDDTPayableOrRefund>
    </ITRForm:ScheduleDDT>)";

test::FillRun RunCompanySchedules(const std::string& content, int year = 2009)
{
    // The default year 2009 is the one the value tests expect; the year test passes other years to
    // move the credit labels.
    return RunFills(ReturnOf(6, content), 6, year, {FillScheduleMAT, FillScheduleMATC, FillScheduleDDT});
}

TEST(ScheduleMAT, EachBlockIsWrittenOnlyWhenItsScheduleIsThere)
{
    const struct {
        const char* what;
        std::string content;
        std::vector<std::string> keys;
    } cases[] = {
        {"all three", std::string(Ddt) + Credit + Mat, KeyList({MatKeys, CreditKeys, DdtKeys})},
        {"without the credit", std::string(Mat) + Ddt, KeyList({MatKeys, DdtKeys})},
        {"credit only", Credit, KeyList({CreditKeys})},
        {"none", "<ITRForm:ScheduleDDTP/>", {}},
    };
    // The "all three" content puts the dividend schedule first, yet the keys are expected in call
    // order. "none" holds only ScheduleDDTP, which does not count as ScheduleDDT, so no key at all
    // is written.
    for (const auto& c : cases) EXPECT_EQ(RunCompanySchedules(c.content).Keys(Section), c.keys) << c.what;
}

TEST(ScheduleMAT, ValuesAreCopiedByTheirRules)
{
    // Nil stands for a zero or missing amount (mat_4a, mat_7, matc_2), while the text 0.00 is kept
    // as written (matc_7).
    const test::FillRun file = RunCompanySchedules(std::string(Mat) + Credit + Ddt);
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"mat_1", "Y"},        {"mat_2", "N"},        {"mat_3", "4820150"},  {"mat_4a", "Nil"},
        {"mat_4c", "Nil"},     {"mat_4h", "61200"},   {"mat_4i", "61200"},   {"mat_5f", "17350"},
        {"mat_5g", "17350"},   {"mat_6", "4864000"},  {"mat_7", "Nil"},      {"matc_1", "310400"},
        {"matc_2", "Nil"},     {"matc_7", "0.00"},    {"matc_9", "96120"},   {"ddt_1", "31-03-2009"},
        {"ddt_2a", "Nil"},     {"ddt_2b", "12"},      {"ddt_3", "Nil"},      {"ddt_4a", "Nil"},
        {"ddt_4b", "8500"},    {"ddt_4d", "95120"},   {"ddt_6", "96300"},    {"ddt_7", "96300"},
        {"ddt_8", "Nil"},
    };
    // ddt_1 is the first declaration's date, reordered; the second declaration's date, 2008-09-30,
    // does not appear in the schedule.
    for (const auto& c : cases) EXPECT_EQ(file.Value(Section, c.key), c.value) << c.key;
}

TEST(ScheduleMAT, TheCreditNamesTheTwoYearsBeforeAndTheYearOfTheReturn)
{
    // Labels start two years before the return's year, each a year and the next joined by a dash:
    // for 2009, ay1 is 2007-2008, ay2 is 2008-2009 and ay3 is 2009-2010.
    const struct {
        int year;
        const char* ay1;
        const char* ay2;
        const char* ay3;
    } cases[] = {
        {2008, "2006-2007", "2007-2008", "2008-2009"},
        {2009, "2007-2008", "2008-2009", "2009-2010"},
        {2010, "2008-2009", "2009-2010", "2010-2011"},
    };
    for (const auto& c : cases) {
        // Only the credit schedule is given, which is enough for the labels to be written.
        const test::FillRun file = RunCompanySchedules(Credit, c.year);
        EXPECT_EQ(file.Value(Section, "matc_ay1"), c.ay1) << c.year;
        EXPECT_EQ(file.Value(Section, "matc_ay2"), c.ay2) << c.year;
        EXPECT_EQ(file.Value(Section, "matc_ay3"), c.ay3) << c.year;
    }
}

TEST(ScheduleMAT, TheDeclarationDateIsReorderedByPosition)
{
    // The date is rebuilt by position, not parsed: characters 8-9, a dash, characters 5-6, a dash,
    // then characters 0-3. For 31/03/2009 that gives 09, /2 and 31/0, hence 09-/2-31/0; an empty
    // text gives just the two dashes.
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"2009-03-31", "31-03-2009"},
        {"", "--"},
        {"31/03/2009", "09-/2-31/0"},
    };
    for (const auto& c : cases) {
        const std::string ddt = std::string("<ITRForm:ScheduleDDT><ITRForm:DDT><ITRForm:DateOfDeclareDividProfDomesComp>") +
                                c.text + "</ITRForm:DateOfDeclareDividProfDomesComp></ITRForm:DDT></ITRForm:ScheduleDDT>";
        EXPECT_EQ(RunCompanySchedules(ddt).Value(Section, "ddt_1"), c.written) << c.text;
    }
}

// The declarations after the first, the schedule's one place, stand in its
// annexure with the items of the place; the schedule's totals stay in it.
TEST(ScheduleMAT, DeclarationsBeyondTheFirstStandInTheAnnexureOfScheduleDDT)
{
    // Only the dividend schedule and its annexure are run, in that order.
    const test::FillRun run = RunFills(ReturnOf(6, Ddt), 6, 2009, {FillScheduleDDT, FillAnnexureDDT});
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {Section, "ddt_1", "31-03-2009"},
        {Section, "ddt_7", "96300"},
        {"ANNEXURE-DDT", "From", "2"},
        {"ANNEXURE-DDT", "To", "2"},
        {"ANNEXURE-DDT", "Entries", "Declaration 2"},
        {"ANNEXURE-DDT", "Note", "Declaration 2: see the annexure"},
        {"ANNEXURE-DDT", "ddt_1_2", "30-09-2008"},
        {"ANNEXURE-DDT", "ddt_3_2", "440000"},
        {"ANNEXURE-DDT", "ddt_4d_2", "Nil"},
        {"ANNEXURE-DDT", "ddt_6_2", "Nil"},
        {"ANNEXURE-DDT", "ddt_7_2", "<absent>"},
    };
    for (const auto& c : cases) EXPECT_EQ(run.Value(c.section, c.key), c.value) << c.section << " " << c.key;
    // Four annexure keys (From, To, Entries, Note) plus ten keys for the one extra declaration,
    // each ending in _2; the schedule-level total ddt_7 has no _2 copy.
    EXPECT_EQ(run.Keys("ANNEXURE-DDT").size(), 4u + 10u);
    const std::string one = "<ITRForm:ScheduleDDT><ITRForm:DDT/></ITRForm:ScheduleDDT>";
    // A schedule with a single, empty declaration has nothing beyond the first, so no annexure
    // section is written at all.
    EXPECT_FALSE(RunFills(ReturnOf(6, one), 6, 2009, {FillScheduleDDT, FillAnnexureDDT}).Has("ANNEXURE-DDT"));
}

} // namespace
} // namespace pelmora
