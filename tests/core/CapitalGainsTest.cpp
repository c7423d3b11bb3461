/*
 * Checks FillScheduleCG across two layouts: ITR-2 and ITR-3 write SCHEDULE-CG from
 * ScheduleCGFor23, while ITR-4, ITR-5 and ITR-6 write SCHEDULE-ESR from ScheduleCGFor4 or
 * ScheduleCG. LabelledSchedule fills every element any form might read with text naming that
 * element, so each key's value shows where it was read from. Shape holds the per-form element
 * names, and ShapeOf and SectionOf pick the shape and section by form number. The tests fix key
 * counts by form and year, which element backs each key, the date-range grid, and how amounts are
 * copied.
 */
#include "extraction/FillProcedures.h"
#include "tests/support/Fills.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::Element;
using test::ElementsAt;
using test::ReturnOf;
using test::RunFills;

// The schedule element and its groups as each form's return names them.
struct Shape {
    const char* schedule;
    const char* shortTerm;
    const char* longTerm;
    // A leaf placed directly under the schedule, not inside either group.
    const char* chargeable;
};

constexpr Shape ShapeOf23{"ScheduleCGFor23", "ShortTermCapGainFor23", "LongTermCapGain23", "TotScheduleCGFor23"};
constexpr Shape ShapeOf4{"ScheduleCGFor4", "ShortTermCapGainFor4", "LongTermCapGain4", "IncChargeableHeadCapGains"};
constexpr Shape ShapeOf56{"ScheduleCG", "ShortTermCapGain", "LongTermCapGain", "IncChargeableHeadCapGain"};

// Forms 1 to 3 share one shape, form 4 has its own, and 5, 6 and any higher number get ScheduleCG.
const Shape& ShapeOf(int formNo) { return formNo <= 3 ? ShapeOf23 : formNo == 4 ? ShapeOf4 : ShapeOf56; }

// Every element any form reads; each holds a label naming it: "S:" or "L:"
// and the path below the short-term or long-term group, "C" for the income
// chargeable, and block:column for the date ranges.
const char* const GroupItems[] = {
    "CapGainSlumpSale/FullConsideration", "CapGainSlumpSale/NetWorthOfUTDivn", "CapGainSlumpSale/CGSlumpSale",
    "CapGainSlumpSale/DednUs54s", "CapGainSlumpSale/NetCGSlumpSale", "NRIAssetSec48",
    "OtherAsset/FullConsideration", "OtherAsset/DeductSec48/AquisitCost", "OtherAsset/BalanceCG",
    "OtherAsset/LossSec94of7Or94of8", "OtherAsset/BalCG", "OtherAsset/BalSCG", "DeemedSTCGDeprAsset",
    "AmtDeemedCGSec54", "TotalSTCG", "STCGSec111A", "STCGNotSec111A",
    "OtherAssetNoProviso112/FullConsideration", "OtherAssetNoProviso112/BalLTCGNo112",
    "OtherAssetProviso112/FullConsideration", "OtherAssetProviso112/DeductSec48/AquisitCostNoIndex",
    "OtherAssetProviso112/BalLTCG112", "TotalLTCG",
};
// Block and column names of the date-range leaves under AccruOrRecOfCG; each form reads four of
// the five columns.
const char* const DateBlocks[] = {"Long-Term-112_1_Applicable", "Long-Term", "Short-Term-Under-111A", "Short-Term"};
const char* const DateColumns[] = {"Upto15Of9", "Up16Of6To15Of9", "Up16Of9To15Of12", "Up16Of12To15Of3",
                                   "Up16Of3To31Of3"};

std::string LabelledSchedule(const Shape& shape, bool withDateRanges = true)
{
    // With date ranges the schedule holds 23 short-term, 23 long-term, one chargeable and 4 × 5 =
    // 20 date leaves, 67 in all.
    test::PathTexts leaves;
    for (const char* item : GroupItems)
        leaves.push_back({std::string(shape.shortTerm) + "/" + item, std::string("S:") + item});
    for (const char* item : GroupItems)
        leaves.push_back({std::string(shape.longTerm) + "/" + item, std::string("L:") + item});
    leaves.push_back({shape.chargeable, "C"});
    if (withDateRanges)
        for (const char* block : DateBlocks)
            for (const char* column : DateColumns)
                leaves.push_back({std::string("AccruOrRecOfCG/") + block + "/DateRange/" + column,
                                  std::string(block) + ":" + column});
    return Element(shape.schedule, ElementsAt(leaves));
}

test::FillRun FillCG(int formNo, int year, const std::string& schedule)
{
    return RunFills(ReturnOf(formNo, schedule), formNo, year, {FillScheduleCG});
}

test::FillRun CapitalGains(int formNo, int year)
{
    return FillCG(formNo, year, LabelledSchedule(ShapeOf(formNo)));
}

// ITR-4 and later forms write capital gains into SCHEDULE-ESR, not SCHEDULE-CG.
const char* SectionOf(int formNo) { return formNo <= 3 ? "SCHEDULE-CG" : "SCHEDULE-ESR"; }

TEST(CapitalGains, SectionAndNumberOfKeysByFormAndYear)
{
    // 2010 adds eight keys on both layouts, 42 to 50 and 53 to 61, from two further date blocks of
    // four columns each.
    const struct {
        int formNo;
        int year;
        std::size_t keys;
    } cases[] = {
        {2, 2009, 42}, {3, 2008, 42}, {2, 2010, 50}, {3, 2010, 50},
        {4, 2009, 53}, {5, 2008, 53}, {4, 2010, 61}, {6, 2010, 61},
    };
    for (const auto& c : cases) {
        const auto written = CapitalGains(c.formNo, c.year);
        EXPECT_EQ(written.Keys(SectionOf(c.formNo)).size(), c.keys) << "ITR-" << c.formNo << " " << c.year;
        // A single entry in Sections() shows the fill writes nothing outside the expected section.
        EXPECT_EQ(written.Sections(), std::vector<std::string>{SectionOf(c.formNo)});
    }
}

TEST(CapitalGains, TheTwoLayoutsShareKeyNamesButNotTheirMeaning)
{
    // Forms 4 to 6 put a slump-sale group at A1, so every later short-term line moves down one
    // number: NRIAssetSec48 is cg_A1 on ITR-2 but cg_A2 on ITR-4. cg_A3f reads BalCG on ITR-4 but
    // BalSCG on ITR-5 and ITR-6.
    const struct {
        int formNo;
        const char* key;
        const char* value;
    } cases[] = {
        {2, "cg_A1", "S:NRIAssetSec48"},
        {2, "cg_A2", "<absent>"},
        {2, "cg_A2a", "S:OtherAsset/FullConsideration"},
        {2, "cg_A2bi", "S:OtherAsset/DeductSec48/AquisitCost"},
        {3, "cg_A2f", "S:OtherAsset/BalCG"},
        {3, "cg_A3", "S:AmtDeemedCGSec54"},
        {3, "cg_A6", "S:STCGNotSec111A"},
        {2, "cg_A7", "<absent>"},
        {2, "cg_B1", "L:NRIAssetSec48"},
        {2, "cg_B2e", "L:OtherAssetNoProviso112/BalLTCGNo112"},
        {3, "cg_B3a", "L:OtherAssetProviso112/FullConsideration"},
        {3, "cg_B3bi", "L:OtherAssetProviso112/DeductSec48/AquisitCostNoIndex"},
        {2, "cg_B5", "L:TotalLTCG"},
        {3, "cg_C", "C"},
        {4, "cg_A1a", "S:CapGainSlumpSale/FullConsideration"},
        {5, "cg_A1e", "S:CapGainSlumpSale/NetCGSlumpSale"},
        {4, "cg_A2", "S:NRIAssetSec48"},
        {6, "cg_A3a", "S:OtherAsset/FullConsideration"},
        {4, "cg_A3f", "S:OtherAsset/BalCG"},
        {5, "cg_A3f", "S:OtherAsset/BalSCG"},
        {6, "cg_A3f", "S:OtherAsset/BalSCG"},
        {4, "cg_A4", "S:DeemedSTCGDeprAsset"},
        {5, "cg_A8", "S:STCGNotSec111A"},
        {6, "cg_B1c", "L:CapGainSlumpSale/CGSlumpSale"},
        {4, "cg_B3a", "L:OtherAssetNoProviso112/FullConsideration"},
        {5, "cg_B4bi", "L:OtherAssetProviso112/DeductSec48/AquisitCostNoIndex"},
        {6, "cg_B4e", "L:OtherAssetProviso112/BalLTCG112"},
        {4, "cg_B6", "L:TotalLTCG"},
        {4, "cg_C", "C"},
        {5, "cg_C", "C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CapitalGains(c.formNo, 2009).Value(SectionOf(c.formNo), c.key), c.value)
            << "ITR-" << c.formNo << " " << c.key;
}

TEST(CapitalGains, KeysFollowTheShortTermThenLongTermThenChargeableThenDateOrder)
{
    // ITR-2 in 2009 writes 14 short-term keys (indices 0 to 13), 19 long-term keys (14 to 32),
    // cg_C at 33, then eight date keys from 34.
    const auto keys = CapitalGains(2, 2009).Keys("SCHEDULE-CG");
    ASSERT_EQ(keys.size(), 42u);
    EXPECT_EQ(keys[0], "cg_A1");
    EXPECT_EQ(keys[13], "cg_A6");
    EXPECT_EQ(keys[14], "cg_B1");
    EXPECT_EQ(keys[32], "cg_B5");
    EXPECT_EQ(keys[33], "cg_C");
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 34, keys.end()),
              test::GridKeys("cg_D", {"1:abcd", "2:abcd"}));
}

TEST(CapitalGains, DateBlocksByYearAndFirstDateColumnByForm)
{
    // In 2010 the four blocks become D1 to D4 in DateBlocks order; earlier years write only
    // Long-Term and Short-Term, as D1 and D2. Column a reads Upto15Of9 on ITR-2 to ITR-4 but
    // Up16Of6To15Of9 on ITR-5 and ITR-6; b, c and d are the last three columns on every form.
    const struct {
        int formNo;
        int year;
        const char* key;
        const char* value;
    } cases[] = {
        {2, 2010, "cg_D1a", "Long-Term-112_1_Applicable:Upto15Of9"},
        {2, 2010, "cg_D2b", "Long-Term:Up16Of9To15Of12"},
        {3, 2010, "cg_D3c", "Short-Term-Under-111A:Up16Of12To15Of3"},
        {3, 2010, "cg_D4d", "Short-Term:Up16Of3To31Of3"},
        {2, 2009, "cg_D1a", "Long-Term:Upto15Of9"},
        {3, 2008, "cg_D2d", "Short-Term:Up16Of3To31Of3"},
        {2, 2009, "cg_D3a", "<absent>"},
        {3, 2008, "cg_D4d", "<absent>"},
        {4, 2010, "cg_D1a", "Long-Term-112_1_Applicable:Upto15Of9"},
        {4, 2009, "cg_D2a", "Short-Term:Upto15Of9"},
        {5, 2010, "cg_D4a", "Short-Term:Up16Of6To15Of9"},
        {6, 2009, "cg_D1a", "Long-Term:Up16Of6To15Of9"},
        {6, 2009, "cg_D1b", "Long-Term:Up16Of9To15Of12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CapitalGains(c.formNo, c.year).Value(SectionOf(c.formNo), c.key), c.value)
            << "ITR-" << c.formNo << " " << c.year << " " << c.key;

    // Without Up16Of6To15Of9 the column is Nil on ITR-5 even when Upto15Of9 is there.
    const std::string onlyUpto = Element(
        "ScheduleCG", ElementsAt({{"AccruOrRecOfCG/Long-Term/DateRange/Upto15Of9", "7100"}}));
    EXPECT_EQ(FillCG(5, 2009, onlyUpto).Value("SCHEDULE-ESR", "cg_D1a"), "Nil");
}

TEST(CapitalGains, AScheduleWithoutDateRangesGetsNilBlocks)
{
    const auto written = FillCG(3, 2009, LabelledSchedule(ShapeOf23, false));
    // The eight date keys of 2009 are still written, as Nil, when the schedule has no
    // AccruOrRecOfCG element; cg_D3a stays unwritten since 2009 has only two blocks.
    for (const std::string& key : test::GridKeys("cg_D", {"1:abcd", "2:abcd"}))
        EXPECT_EQ(written.Value("SCHEDULE-CG", key), "Nil") << key;
    EXPECT_EQ(written.Value("SCHEDULE-CG", "cg_D3a"), "<absent>");
}

TEST(CapitalGains, EachFormReadsOnlyItsOwnElementNames)
{
    const struct {
        int formNo;
        const Shape& shape;
    } cases[] = {
        {2, ShapeOf4}, {3, ShapeOf56}, {4, ShapeOf56}, {5, ShapeOf4}, {6, ShapeOf23}, {1, ShapeOf23}, {8, ShapeOf56},
    };
    // A shape that does not match the form, and ITR-1 or ITR-8 given a schedule, leave the whole
    // output text empty, not just the section.
    for (const auto& c : cases)
        EXPECT_EQ(FillCG(c.formNo, 2010, LabelledSchedule(c.shape)).text, "")
            << "ITR-" << c.formNo << " with " << c.shape.schedule;

    // The income chargeable of ITR-4 ends in "s", that of ITR-5 and ITR-6 does not.
    const std::string swapped4 = Element("ScheduleCGFor4", ElementsAt({{"IncChargeableHeadCapGain", "900"}}));
    EXPECT_EQ(FillCG(4, 2009, swapped4).Value("SCHEDULE-ESR", "cg_C"), "Nil");
    const std::string swapped5 = Element("ScheduleCG", ElementsAt({{"IncChargeableHeadCapGains", "900"}}));
    EXPECT_EQ(FillCG(5, 2009, swapped5).Value("SCHEDULE-ESR", "cg_C"), "Nil");
}

TEST(CapitalGains, AmountsAreCopiedAsTheyStand)
{
    const struct {
        const char* text;
        const char* value;
    } cases[] = {{"0", "Nil"}, {"  ", "Nil"}, {"0.00", "0.00"}, {"-1500", "-1500"}, {" 250", " 250"}};
    // "0" and blank text become Nil; any other text is copied unchanged, so " 250" keeps its
    // leading space.
    for (const auto& c : cases) {
        const std::string schedule =
            Element("ScheduleCGFor23", ElementsAt({{"ShortTermCapGainFor23/TotalSTCG", c.text}}));
        // On ITR-2, cg_A4 is backed by ShortTermCapGainFor23/TotalSTCG.
        EXPECT_EQ(FillCG(2, 2009, schedule).Value("SCHEDULE-CG", "cg_A4"), c.value) << c.text;
    }
}

} // namespace
} // namespace pelmora
