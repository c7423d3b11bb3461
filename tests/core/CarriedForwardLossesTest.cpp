/*
 * Checks FillScheduleCFL, which writes SCHEDULE-CYLA from a ScheduleCFL element. The section opens
 * with nine year labels, cfl_01 to cfl_09, computed from the assessment year, then twelve rows,
 * cfl_1 to cfl_12: eight from the per-year elements and four from the summary elements. The number
 * of loss columns per row depends on the form, and year rows carry a date of filing in column a
 * that summary rows lack. LabelledSchedule marks every loss with its row and element, so a value
 * shows which element filled each cell.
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

constexpr const char* Section = "SCHEDULE-CYLA";

// Oldest first, so YearRows[0] fills row 1 and the last entry fills row 8.
const char* const YearRows[] = {
    "LossCFFromPrev8thYearFromAY", "LossCFFromPrev7thYearFromAY", "LossCFFromPrev6thYearFromAY",
    "LossCFFromPrev5thYearFromAY", "LossCFFromPrev4thYearFromAY", "LossCFFromPrev3rdYearFromAY",
    "LossCFFromPrev2ndYearFromAY", "LossCFFromPrevYrToAY",
};
// These fill rows 9 to 12 in this order.
const char* const SummaryRows[] = {"TotalOfBFLossesEarlierYrs", "AdjTotBFLossInBFLA", "CurrentAYloss",
                                   "TotalLossCFSummary"};
// Six loss kinds; each form reads only some of them, in this order across its columns.
const char* const LossElements[] = {"HPLossCF", "BusLossOthThanSpecLossCF", "LossFrmSpecBusCF", "STCGLossCF",
                                    "LTCGLossCF", "OthSrcLossRaceHorseCF"};

// Every loss of every row holds row:element; every row, the summary rows
// included, holds a date of filing.
std::string LabelledSchedule()
{
    test::PathTexts leaves;
    auto addRow = [&leaves](const char* row, const char* detail) {
        const std::string path = std::string(row) + "/" + detail + "/";
        // The date is given in year-month-day order and comes out as 31-10-2003.
        leaves.push_back({path + "DateOfFiling", "2003-10-31"});
        for (const char* loss : LossElements) leaves.push_back({path + loss, std::string(row) + ":" + loss});
    };
    for (const char* row : YearRows) addRow(row, "CarryFwdLossDetail");
    for (const char* row : SummaryRows) addRow(row, "LossSummaryDetail");
    return Element("ScheduleCFL", ElementsAt(leaves));
}

// Built once and shared by every test; the dates under summary rows are present, but no summary
// key has a date column to take them.
const std::string Labelled = LabelledSchedule();

test::FillRun FillCFL(int formNo, int year, const std::string& schedule)
{
    return RunFills(ReturnOf(formNo, schedule), formNo, year, {FillScheduleCFL});
}

TEST(CarriedForwardLosses, YearLabelsRunFromEightYearsBeforeToTheAssessmentYear)
{
    const struct {
        int year;
        const char* first;
        const char* eighth;
        const char* ninth;
    } cases[] = {
        {2008, "2000-2001", "2007-2008", "2008-2009"},
        {2009, "2001-2002", "2008-2009", "2009-2010"},
        {2010, "2002-2003", "2009-2010", "2010-2011"},
    };
    // For year Y, cfl_01 runs from Y-8 to Y-7 and cfl_09 from Y to Y+1: 2009 gives 2001-2002 and
    // 2009-2010.
    for (const auto& c : cases) {
        const auto written = FillCFL(3, c.year, Labelled);
        EXPECT_EQ(written.Value(Section, "cfl_01"), c.first) << c.year;
        EXPECT_EQ(written.Value(Section, "cfl_08"), c.eighth) << c.year;
        EXPECT_EQ(written.Value(Section, "cfl_09"), c.ninth) << c.year;
    }
    // The labels stand for any form once the schedule is there; the rows need a form that has them.
    const auto ofITR8 = FillCFL(8, 2009, Labelled);
    EXPECT_EQ(ofITR8.Keys(Section), GridKeys("cfl_", {"0:123456789"}));
}

TEST(CarriedForwardLosses, KeysByForm)
{
    const std::vector<std::string> labels = GridKeys("cfl_", {"0:123456789"});
    // Builds the expected order: the nine labels, then each row's columns by letter; rows 1 to 8
    // use yearColumns and rows 9 to 12 use summaryColumns, which lack the date column a.
    auto keys = [&labels](std::string_view yearColumns, std::string_view summaryColumns) {
        std::vector<std::string> all = labels;
        for (int row = 1; row <= 12; ++row) {
            const std::string_view columns = row <= 8 ? yearColumns : summaryColumns;
            const std::string rowColumns = std::to_string(row) + ":" + std::string(columns);
            for (const std::string& k : GridKeys("cfl_", {rowColumns})) all.push_back(k);
        }
        return all;
    };
    // ITR-2 gives 9 + 8 × 5 + 4 × 4 = 65 keys, ITR-3 9 + 8 × 7 + 4 × 6 = 89, and ITR-4 to ITR-6 9
    // + 8 × 8 + 4 × 7 = 101.
    const struct {
        int formNo;
        std::vector<std::string> keys;
        std::size_t count;
    } cases[] = {
        {2, keys("abcde", "bcde"), 65},
        {3, keys("abcdefg", "bcdefg"), 89},
        {4, keys("abcdefgh", "bcdefgh"), 101},
        {5, keys("abcdefgh", "bcdefgh"), 101},
        {6, keys("abcdefgh", "bcdefgh"), 101},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.keys.size(), c.count);
        EXPECT_EQ(FillCFL(c.formNo, 2009, Labelled).Keys(Section), c.keys) << "ITR-" << c.formNo;
    }
}

TEST(CarriedForwardLosses, ColumnsByForm)
{
    // ITR-2 reads HPLossCF, STCGLossCF, LTCGLossCF and OthSrcLossRaceHorseCF into b to e; ITR-3
    // has BusLossOthThanSpecLossCF in c, STCG in d, LTCG in e, Nil in f and OthSrc in g; ITR-4 to
    // ITR-6 have LossFrmSpecBusCF in d, STCG in e, LTCG in f, Nil in g and OthSrc in h. Summary
    // rows have no column a.
    const struct {
        int formNo;
        const char* key;
        const char* value;
    } cases[] = {
        {2, "cfl_1a", "31-10-2003"},
        {2, "cfl_1b", "LossCFFromPrev8thYearFromAY:HPLossCF"},
        {2, "cfl_2c", "LossCFFromPrev7thYearFromAY:STCGLossCF"},
        {2, "cfl_3d", "LossCFFromPrev6thYearFromAY:LTCGLossCF"},
        {2, "cfl_8e", "LossCFFromPrevYrToAY:OthSrcLossRaceHorseCF"},
        {2, "cfl_9b", "TotalOfBFLossesEarlierYrs:HPLossCF"},
        {2, "cfl_12e", "TotalLossCFSummary:OthSrcLossRaceHorseCF"},
        {3, "cfl_4c", "LossCFFromPrev5thYearFromAY:BusLossOthThanSpecLossCF"},
        {3, "cfl_4d", "LossCFFromPrev5thYearFromAY:STCGLossCF"},
        {3, "cfl_5e", "LossCFFromPrev4thYearFromAY:LTCGLossCF"},
        {3, "cfl_1f", "Nil"},
        {3, "cfl_12f", "Nil"},
        {3, "cfl_6g", "LossCFFromPrev3rdYearFromAY:OthSrcLossRaceHorseCF"},
        {3, "cfl_10c", "AdjTotBFLossInBFLA:BusLossOthThanSpecLossCF"},
        {4, "cfl_7d", "LossCFFromPrev2ndYearFromAY:LossFrmSpecBusCF"},
        {4, "cfl_8e", "LossCFFromPrevYrToAY:STCGLossCF"},
        {5, "cfl_11f", "CurrentAYloss:LTCGLossCF"},
        {6, "cfl_1g", "Nil"},
        {5, "cfl_12g", "Nil"},
        {6, "cfl_12h", "TotalLossCFSummary:OthSrcLossRaceHorseCF"},
        {4, "cfl_9a", "<absent>"},
        {2, "cfl_12a", "<absent>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillCFL(c.formNo, 2009, Labelled).Value(Section, c.key), c.value)
            << "ITR-" << c.formNo << " " << c.key;
}

TEST(CarriedForwardLosses, DatesOfFiling)
{
    // The date is rearranged by fixed character positions, not parsed: "31/10/2007" becomes
    // "07-/2-31/1" from characters 8-9, 5-6 and 0-3. "-", "--", an empty element and a missing one
    // all give an empty date, while the loss in cfl_6b, row 6 from LossCFFromPrev3rdYearFromAY, is
    // written regardless.
    const struct {
        const char* date; // nullptr: no element
        const char* value;
    } cases[] = {
        {"2007-10-31", "31-10-2007"}, {"", ""}, {"-", ""}, {"--", ""}, {nullptr, ""}, {"31/10/2007", "07-/2-31/1"},
    };
    for (const auto& c : cases) {
        test::PathTexts leaves{{"LossCFFromPrev3rdYearFromAY/CarryFwdLossDetail/HPLossCF", "410"}};
        if (c.date) leaves.push_back({"LossCFFromPrev3rdYearFromAY/CarryFwdLossDetail/DateOfFiling", c.date});
        const auto written = FillCFL(2, 2009, Element("ScheduleCFL", ElementsAt(leaves)));
        EXPECT_EQ(written.Value(Section, "cfl_6a"), c.value) << (c.date ? c.date : "missing");
        EXPECT_EQ(written.Value(Section, "cfl_6b"), "410");
    }
}

TEST(CarriedForwardLosses, AScheduleWithoutRowsGetsLabelsEmptyDatesAndNil)
{
    // An empty schedule still gives all 101 keys: labels from the year (2010 - 4 gives cfl_05 as
    // 2006-2007), empty dates in column a, and Nil in every loss cell.
    const auto written = FillCFL(4, 2010, Element("ScheduleCFL", ""));
    EXPECT_EQ(written.Keys(Section).size(), 101u);
    EXPECT_EQ(written.Value(Section, "cfl_05"), "2006-2007");
    for (const char* key : {"cfl_1a", "cfl_8a"}) EXPECT_EQ(written.Value(Section, key), "") << key;
    for (const char* key : {"cfl_1b", "cfl_8h", "cfl_9b", "cfl_12h", "cfl_12g"})
        EXPECT_EQ(written.Value(Section, key), "Nil") << key;

    // Any other schedule element leaves the output text empty.
    EXPECT_EQ(FillCFL(4, 2010, Element("ScheduleCYLA", "")).text, "");
}

} // namespace
} // namespace pelmora
