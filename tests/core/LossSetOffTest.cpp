/*
 * Runs FillScheduleCYLA or FillScheduleBFLA alone on a return of a chosen form number and checks
 * what each writes into the SCHEDULE-CYLA section. The content is one labelled schedule element:
 * every head-and-column leaf holds "head:column" and every total holds its own name, so a cell's
 * value shows which element the form maps it to. Keys() gives the written keys in order and
 * Value() one cell. In these cases "Nil" marks a cell the fill writes as Nil, "" a key written
 * empty, and "<absent>" a key that form never writes. One fixed year is used except in the last
 * test.
 */
#include "extraction/FillProcedures.h"
#include "tests/support/Fills.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::Element;
using test::ElementsAt;
using test::GridKeys;
using test::ReturnOf;
using test::RunFills;

// Both grids write into this one section, so key prefixes (cyla_, bfla_) are what tell them apart.
constexpr const char* Section = "SCHEDULE-CYLA";

// Every head is labelled whether or not a given form has a row for it; the forms differ in which
// heads they read and in what row order.
const char* const Heads[] = {"Salary", "HP", "BusProfInclSpecProf", "STCG", "LTCG", "OthSrcInclRaceHorse"};

// Every head holds every column element any form reads, labelled head:column;
// every total element holds its own name.
std::string LabelledSchedule(const char* schedule, const char* income, std::initializer_list<const char*> columns,
                             std::initializer_list<const char*> totals)
{
    // Each pair is a path below the schedule element and the text it holds; for example
    // "HP/IncCYLA/BusLossSetoff" holds "HP:BusLossSetoff".
    test::PathTexts leaves;
    for (const char* head : Heads)
        for (const char* column : columns)
            leaves.push_back({std::string(head) + "/" + income + "/" + column, std::string(head) + ":" + column});
    // A total's text is its path after the first slash, so "TotalCurYr/TotBusLoss" holds
    // "TotBusLoss". A path with no slash, such as "IncomeOfCurrYrAftCYLABFLA", makes find return
    // npos, and npos + 1 wraps to 0, so the whole name is kept.
    for (const char* total : totals) {
        const std::string path = total;
        leaves.push_back({path, path.substr(path.find('/') + 1)});
    }
    // The leaves are nested under the schedule's own element, such as ScheduleCYLA.
    return Element(schedule, ElementsAt(leaves));
}

// Six heads times five columns give 30 labelled leaves, plus nine totals; every form in the CYLA
// tests reads this same content.
const std::string CurrentYear = LabelledSchedule(
    "ScheduleCYLA", "IncCYLA",
    {"IncOfCurYrUnderThatHead", "HPlossCurYrSetoff", "BusLossSetoff", "OthSrcLossNoRaceHorseSetoff",
     "IncOfCurYrAfterSetOff"},
    {"TotalCurYr/TotHPlossCurYr", "TotalCurYr/TotBusLoss", "TotalCurYr/TotOthSrcLossNoRaceHorse",
     "TotalLossSetOff/TotHPlossCurYrSetoff", "TotalLossSetOff/TotBusLossSetoff",
     "TotalLossSetOff/TotOthSrcLossNoRaceHorseSetoff", "LossRemAftSetOff/BalHPlossCurYrAftSetoff",
     "LossRemAftSetOff/BalBusLossAftSetoff", "LossRemAftSetOff/BalOthSrcLossNoRaceHorseAftSetoff"});

// Thirty head leaves plus four totals, the last of which sits directly under ScheduleBFLA.
const std::string BroughtForward = LabelledSchedule(
    "ScheduleBFLA", "IncBFLA",
    {"IncOfCurYrUndHeadFromCYLA", "BFlossPrevYrUndSameHeadSetoff", "BFUnabsorbedDeprSetoff", "BFAllUs35Cl4Setoff",
     "IncOfCurYrAfterSetOffBFLosses"},
    {"TotalBFLossSetOff/TotBFLossSetoff", "TotalBFLossSetOff/TotUnabsorbedDeprSetoff",
     "TotalBFLossSetOff/TotAllUs35cl4Setoff", "IncomeOfCurrYrAftCYLABFLA"});

// Only the CYLA procedure runs, so any key in the section comes from it alone.
test::FillRun FillCYLA(int formNo, int year, const std::string& content)
{
    return RunFills(ReturnOf(formNo, content), formNo, year, {FillScheduleCYLA});
}

test::FillRun FillBFLA(int formNo, int year, const std::string& content)
{
    return RunFills(ReturnOf(formNo, content), formNo, year, {FillScheduleBFLA});
}

// The first vector is taken by value and extended, so the caller's grid is left unchanged; the
// total-row keys are appended after the grid keys.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each entry "row:columns" yields one key per column letter, such as cyla_0b and cyla_0c from
// "0:bc". ITR-2 has 2 + 7×4 = 30 keys, ITR-3 and ITR-4 3 + 8×5 = 43, ITR-5 and ITR-6 3 + 7×5 = 38.
// The lists are compared as vectors, so the order of writing matters as well as the set.
TEST(LossSetOff, CurrentYearGridKeysByForm)
{
    const auto ofITR2 =
        GridKeys("cyla_", {"0:bc", "1:abcd", "2:abcd", "3:abcd", "4:abcd", "5:abcd", "6:abcd", "7:abcd"});
    const auto ofITR3And4 = GridKeys(
        "cyla_", {"0:bcd", "1:abcde", "2:abcde", "3:abcde", "4:abcde", "5:abcde", "6:abcde", "7:abcde", "8:abcde"});
    const auto ofITR5And6 =
        GridKeys("cyla_", {"0:bcd", "1:abcde", "2:abcde", "3:abcde", "4:abcde", "5:abcde", "6:abcde", "7:abcde"});
    // The references point to the locals above, which outlive the loop; forms sharing a layout
    // share one vector.
    const struct {
        int formNo;
        const std::vector<std::string>& keys;
    } cases[] = {{2, ofITR2}, {3, ofITR3And4}, {4, ofITR3And4}, {5, ofITR5And6}, {6, ofITR5And6}};
    // Checked first so that a changed GridKeys expansion shows up as a count before any key-by-key
    // mismatch.
    ASSERT_EQ(ofITR2.size(), 30u);
    ASSERT_EQ(ofITR3And4.size(), 43u);
    ASSERT_EQ(ofITR5And6.size(), 38u);
    for (const auto& c : cases)
        EXPECT_EQ(FillCYLA(c.formNo, 2009, CurrentYear).Keys(Section), c.keys) << "ITR-" << c.formNo;
}

// Row numbers move between forms: ITR-2 puts salary in row 1 and house property in row 2, ITR-3
// and ITR-4 add business in row 3, and ITR-5 and ITR-6 drop salary. Row 0 holds current-year
// losses, the second-to-last row the set-off totals and the last row the balances.
TEST(LossSetOff, CurrentYearCellsByForm)
{
    const struct {
        int formNo;
        const char* key;
        const char* value;
    } cases[] = {
        // ITR-2: no business head or column.
        {2, "cyla_0b", "TotHPlossCurYr"},
        {2, "cyla_0c", "TotOthSrcLossNoRaceHorse"},
        {2, "cyla_1a", "Salary:IncOfCurYrUnderThatHead"},
        {2, "cyla_1c", "Salary:OthSrcLossNoRaceHorseSetoff"},
        {2, "cyla_2b", "Nil"},
        {2, "cyla_2d", "HP:IncOfCurYrAfterSetOff"},
        {2, "cyla_3a", "STCG:IncOfCurYrUnderThatHead"},
        {2, "cyla_5b", "OthSrcInclRaceHorse:HPlossCurYrSetoff"},
        {2, "cyla_6a", ""},
        {2, "cyla_6b", "TotHPlossCurYrSetoff"},
        {2, "cyla_6c", "TotOthSrcLossNoRaceHorseSetoff"},
        {2, "cyla_6d", ""},
        {2, "cyla_7c", "BalOthSrcLossNoRaceHorseAftSetoff"},
        {2, "cyla_7d", ""},
        // ITR-3 and ITR-4: the business head is row 3 and the business loss column c.
        {3, "cyla_0a", "<absent>"},
        {3, "cyla_0c", "TotBusLoss"},
        {3, "cyla_0d", "TotOthSrcLossNoRaceHorse"},
        {3, "cyla_1b", "Salary:HPlossCurYrSetoff"},
        {3, "cyla_1c", "Nil"},
        {4, "cyla_2b", "Nil"},
        {4, "cyla_2c", "HP:BusLossSetoff"},
        {3, "cyla_3a", "BusProfInclSpecProf:IncOfCurYrUnderThatHead"},
        {4, "cyla_3c", "BusProfInclSpecProf:BusLossSetoff"},
        {3, "cyla_6e", "OthSrcInclRaceHorse:IncOfCurYrAfterSetOff"},
        {3, "cyla_7a", ""},
        {4, "cyla_7c", "TotBusLossSetoff"},
        {3, "cyla_7e", ""},
        {4, "cyla_8c", "BalBusLossAftSetoff"},
        {3, "cyla_8d", "BalOthSrcLossNoRaceHorseAftSetoff"},
        {4, "cyla_8e", ""},
        // ITR-5 and ITR-6: no salary head; house property is row 1.
        {5, "cyla_1a", "HP:IncOfCurYrUnderThatHead"},
        {5, "cyla_1b", "Nil"},
        {6, "cyla_1c", "HP:BusLossSetoff"},
        {6, "cyla_2b", "BusProfInclSpecProf:HPlossCurYrSetoff"},
        {5, "cyla_5e", "OthSrcInclRaceHorse:IncOfCurYrAfterSetOff"},
        {6, "cyla_6a", ""},
        {6, "cyla_6c", "TotBusLossSetoff"},
        {5, "cyla_7b", "BalHPlossCurYrAftSetoff"},
        {5, "cyla_7e", ""},
    };
    // A fresh fill runs for every case because each form lays out the same content differently.
    for (const auto& c : cases)
        EXPECT_EQ(FillCYLA(c.formNo, 2009, CurrentYear).Value(Section, c.key), c.value)
            << "ITR-" << c.formNo << " " << c.key;
}

// Key counts are 5×3+4 = 19 for ITR-2, 6×3+4 = 22 for ITR-3, 6×5+8 = 38 for ITR-4 and 5×5+10 = 35
// for ITR-5. From ITR-4 on, the total keys alternate between two rows column by column.
TEST(LossSetOff, BroughtForwardGridKeysByForm)
{
    const struct {
        int formNo;
        std::vector<std::string> keys;
    } cases[] = {
        {2, Joined(GridKeys("bfla_", {"1:abc", "2:abc", "3:abc", "4:abc", "5:abc"}),
                   {"bfla_6a", "bfla_6b", "bfla_6c", "bfla_7c"})},
        {3, Joined(GridKeys("bfla_", {"1:abc", "2:abc", "3:abc", "4:abc", "5:abc", "6:abc"}),
                   {"bfla_7a", "bfla_7b", "bfla_7c", "bfla_8c"})},
        {4, Joined(GridKeys("bfla_", {"1:abcde", "2:abcde", "3:abcde", "4:abcde", "5:abcde", "6:abcde"}),
                   {"bfla_7a", "bfla_8a", "bfla_7b", "bfla_8b", "bfla_7c", "bfla_8c", "bfla_7d", "bfla_8d"})},
        {5, Joined(GridKeys("bfla_", {"1:abcde", "2:abcde", "3:abcde", "4:abcde", "5:abcde"}),
                   {"bfla_6a", "bfla_7a", "bfla_6b", "bfla_7b", "bfla_6c", "bfla_7c", "bfla_6d", "bfla_7d",
                    "bfla_6e", "bfla_7e"})},
    };
    // Counts in the same order as cases, checked so a wrong expected list is caught before it is
    // compared with the fill.
    const std::size_t counts[] = {19, 22, 38, 35};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].keys.size(), counts[i]);
        EXPECT_EQ(FillBFLA(cases[i].formNo, 2009, BroughtForward).Keys(Section), cases[i].keys)
            << "ITR-" << cases[i].formNo;
    }
    // ITR-6 writes exactly the keys of ITR-5.
    EXPECT_EQ(FillBFLA(6, 2009, BroughtForward).Keys(Section), cases[3].keys);
}

// In ITR-4 some totals appear in two rows: rows 7 and 8 both hold TotBFLossSetoff in column b and
// TotUnabsorbedDeprSetoff in column c, while column d of row 8 holds the final income.
TEST(LossSetOff, BroughtForwardCellsByForm)
{
    const struct {
        int formNo;
        const char* key;
        const char* value;
    } cases[] = {
        // The salary row of ITR-2 to ITR-4 is Nil though the return holds a salary head.
        {2, "bfla_1a", "Nil"},
        {2, "bfla_1c", "Nil"},
        {2, "bfla_2a", "HP:IncOfCurYrUndHeadFromCYLA"},
        {2, "bfla_3b", "STCG:BFlossPrevYrUndSameHeadSetoff"},
        {2, "bfla_5c", "OthSrcInclRaceHorse:IncOfCurYrAfterSetOffBFLosses"},
        {2, "bfla_6a", ""},
        {2, "bfla_6b", "TotBFLossSetoff"},
        {2, "bfla_6c", ""},
        {2, "bfla_7c", "IncomeOfCurrYrAftCYLABFLA"},
        {3, "bfla_1b", "Nil"},
        {3, "bfla_3a", "BusProfInclSpecProf:IncOfCurYrUndHeadFromCYLA"},
        {3, "bfla_6c", "OthSrcInclRaceHorse:IncOfCurYrAfterSetOffBFLosses"},
        {3, "bfla_7b", "TotBFLossSetoff"},
        {3, "bfla_8c", "IncomeOfCurrYrAftCYLABFLA"},
        {4, "bfla_1d", "Nil"},
        {4, "bfla_1e", "Nil"},
        {4, "bfla_3c", "BusProfInclSpecProf:BFUnabsorbedDeprSetoff"},
        {4, "bfla_4d", "STCG:BFAllUs35Cl4Setoff"},
        {4, "bfla_6e", "OthSrcInclRaceHorse:IncOfCurYrAfterSetOffBFLosses"},
        {4, "bfla_7a", ""},
        {4, "bfla_8a", ""},
        {4, "bfla_7b", "TotBFLossSetoff"},
        {4, "bfla_8b", "TotBFLossSetoff"},
        {4, "bfla_7c", "TotUnabsorbedDeprSetoff"},
        {4, "bfla_8c", "TotUnabsorbedDeprSetoff"},
        {4, "bfla_7d", "TotAllUs35cl4Setoff"},
        {4, "bfla_8d", "IncomeOfCurrYrAftCYLABFLA"},
        {4, "bfla_7e", "<absent>"},
        {5, "bfla_1a", "HP:IncOfCurYrUndHeadFromCYLA"},
        {5, "bfla_2d", "BusProfInclSpecProf:BFAllUs35Cl4Setoff"},
        {6, "bfla_5e", "OthSrcInclRaceHorse:IncOfCurYrAfterSetOffBFLosses"},
        {5, "bfla_6d", "TotAllUs35cl4Setoff"},
        {6, "bfla_7d", "TotAllUs35cl4Setoff"},
        {5, "bfla_6e", "IncomeOfCurrYrAftCYLABFLA"},
        {6, "bfla_7e", "IncomeOfCurrYrAftCYLABFLA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillBFLA(c.formNo, 2009, BroughtForward).Value(Section, c.key), c.value)
            << "ITR-" << c.formNo << " " << c.key;
}

// A fill whose schedule element is missing writes no text at all, not a section of Nil cells.
TEST(LossSetOff, EachGridNeedsItsOwnScheduleAndAFormThatHasIt)
{
    EXPECT_EQ(FillCYLA(3, 2009, BroughtForward).text, "");
    EXPECT_EQ(FillBFLA(3, 2009, CurrentYear).text, "");
    // With both schedules present, BFLA finds its own and writes the 22 keys of ITR-3.
    EXPECT_EQ(FillBFLA(3, 2009, CurrentYear + BroughtForward).Keys(Section).size(), 22u);
    // Form numbers 0, 1 and 8 have neither grid, so both fills stay silent even with the matching
    // schedule.
    for (int formNo : {0, 1, 8}) {
        EXPECT_EQ(FillCYLA(formNo, 2009, CurrentYear).text, "") << formNo;
        EXPECT_EQ(FillBFLA(formNo, 2009, BroughtForward).text, "") << formNo;
    }
}

TEST(LossSetOff, MissingElementsGiveNilAndTheTwoCasesOfTheSection35Element)
{
    // The head column is BFAllUs35Cl4Setoff, the total TotAllUs35cl4Setoff:
    // each spelling is read exactly.
    const std::string schedule = Element(
        "ScheduleBFLA", ElementsAt({{"STCG/IncBFLA/BFAllUs35cl4Setoff", "610"},
                                    {"TotalBFLossSetOff/TotAllUs35Cl4Setoff", "620"}}));
    // ITR-5 layout: house property is row 1, so STCG is row 3 and the totals are row 6.
    const auto written = FillBFLA(5, 2010, schedule);
    // The content spells the column "cl" in lower case, so the element read, BFAllUs35Cl4Setoff,
    // is not found and the cell is Nil.
    EXPECT_EQ(written.Value(Section, "bfla_3d"), "Nil");
    // Here the content uses the upper-case spelling, while the total is read as
    // TotAllUs35cl4Setoff, so it is Nil too.
    EXPECT_EQ(written.Value(Section, "bfla_6d"), "Nil");
    // No head leaf exists for house property, so its income cell is Nil rather than empty.
    EXPECT_EQ(written.Value(Section, "bfla_1a"), "Nil");
    // Column a of the total row is written empty whatever the content holds.
    EXPECT_EQ(written.Value(Section, "bfla_6a"), "");
}

} // namespace
} // namespace pelmora
