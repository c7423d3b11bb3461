/*
 * Checks FillScheduleBP and FillScheduleESR. Schedule BP runs in year 2008 and ESR in 2009. BP
 * reads ITR4ScheduleBP on ITR-4 and CorpScheduleBP on the other forms, and the tests fix its 64
 * keys, which forms write the section at all, and which of several look-alike element names feeds
 * each key. ESR is written only when a ScheduleESR element is present, as a grid of rows and
 * columns.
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

// Every form other than 4 gets CorpScheduleBP here, ITR-3 included.
const char* ScheduleOf(int formNo) { return formNo == 4 ? "ITR4ScheduleBP" : "CorpScheduleBP"; }

test::FillRun FillBP(int formNo, const std::string& body)
{
    return RunFills(ReturnOf(formNo, body), formNo, 2008, {FillScheduleBP});
}

test::FillRun FillESR(int formNo, const std::string& body)
{
    return RunFills(ReturnOf(formNo, body), formNo, 2009, {FillScheduleESR});
}

TEST(ScheduleBP, EachFormReadsItsOwnScheduleElementAndWritesSixtyFourLines)
{
    for (int formNo : {4, 5, 6}) {
        // An empty schedule element still yields the full key list, each key Nil.
        const test::FillRun run = FillBP(formNo, Element(ScheduleOf(formNo), ""));
        const std::vector<std::string> keys = run.Keys("SCHEDULE-BP");
        ASSERT_EQ(keys.size(), 64u) << "ITR-" << formNo;
        EXPECT_EQ(keys.front(), "bp_1");
        // bp_41 is the 63rd key and bp_c follows it as the last.
        EXPECT_EQ(keys[62], "bp_41");
        EXPECT_EQ(keys.back(), "bp_c");
        for (const std::string& key : keys) EXPECT_EQ(run.Value("SCHEDULE-BP", key), "Nil") << key;
    }
    const struct {
        int formNo;
        const char* schedule;
    } others[] = {{4, "CorpScheduleBP"}, {5, "ITR4ScheduleBP"}, {6, "ITR4ScheduleBP"}, {3, "ITR4ScheduleBP"}};
    for (const auto& c : others)
        EXPECT_FALSE(FillBP(c.formNo, Element(c.schedule, "")).Has("SCHEDULE-BP")) << c.schedule;
}

TEST(ScheduleBP, LinesWhoseElementsAreEasilyConfused)
{
    // 7150 marks the value read; a row expecting Nil shows that a near-miss name, such as
    // NetPLFrmSpecBus on ITR-4 or IncChrgUnHdProftGain nested under SpecBusinessInc, is not read
    // for that key.
    const struct {
        int formNo;
        const char* path;
        const char* key;
        const char* value;
    } cases[] = {
        {4, "BusinessIncOthThanSpec/IncCredPL/TotExempIncPL", "bp_5d", "7150"},
        {4, "BusinessIncOthThanSpec/IncCredPL/TotExempInc", "bp_5d", "Nil"},
        {5, "BusinessIncOthThanSpec/IncCredPL/TotExempInc", "bp_5d", "7150"},
        {6, "BusinessIncOthThanSpec/IncCredPL/TotExempIncPL", "bp_5d", "Nil"},
        {4, "BusinessIncOthThanSpec/DepreciationAllowITAct32/DepreciationAllowUs32_1_ii", "bp_12i", "7150"},
        {5, "BusinessIncOthThanSpec/DepreciationAllowITAct32/DepreciationAllowUs32_1_i", "bp_12ii", "7150"},
        {4, "BusinessIncOthThanSpec/NetPLFromSpecBus", "bp_2", "7150"},
        {4, "BusinessIncOthThanSpec/NetPLFrmSpecBus", "bp_2", "Nil"},
        {6, "SpecBusinessInc/NetPLFrmSpecBus", "bp_38", "7150"},
        {6, "SpecBusinessInc/AdjustedPLFrmSpecuBus", "bp_41", "7150"},
        {4, "BusinessIncOthThanSpec/DeductUs35AC/AmtAllowUs35ACt", "bp_29b", "7150"},
        {5, "BusinessIncOthThanSpec/DeemedProfitBusUs/FirstSchTAct", "bp_33xi", "7150"},
        {4, "IncChrgUnHdProftGain", "bp_c", "7150"},
        {4, "SpecBusinessInc/IncChrgUnHdProftGain", "bp_c", "Nil"},
    };
    for (const auto& c : cases) {
        // The return holds only this one element, so any non-Nil value in key can only come from
        // that path.
        const test::FillRun run =
            FillBP(c.formNo, ElementsAt({{std::string(ScheduleOf(c.formNo)) + "/" + c.path, "7150"}}));
        EXPECT_EQ(run.Value("SCHEDULE-BP", c.key), c.value) << "ITR-" << c.formNo << " " << c.path;
    }
}

TEST(ScheduleESR, NothingWithoutTheScheduleAndTwentyOneKeysRowByRowWithIt)
{
    EXPECT_FALSE(FillESR(4, Element("ScheduleOS", "")).Has("SCHEDULE-ESR"));
    const test::FillRun run = FillESR(6, Element("ScheduleESR", ""));
    const std::vector<std::string> keys = run.Keys("SCHEDULE-ESR");
    // Seven rows of three columns give the 21 keys, each named esr_ plus a row numeral and a
    // column letter.
    ASSERT_EQ(keys.size(), 21u);
    const std::vector<std::string> start(keys.begin(), keys.begin() + 4);
    EXPECT_EQ(start, (std::vector<std::string>{"esr_ia", "esr_ib", "esr_ic", "esr_iia"}));
    EXPECT_EQ(keys.back(), "esr_viic");
}

TEST(ScheduleESR, EachKeyReadsItsRowAndColumn)
{
    // Row elements map to numerals: Section35_1_i is row i, Section35_1_iv row iv, Section35_2AA
    // row v, Section35_2AB row vi and TotUs35 row vii; AmtDebPL, AmtUs35Allowable and
    // ExcessAmtOverDebPL are columns a, b and c.
    const test::FillRun run =
        FillESR(5, ElementsAt({{"ScheduleESR/DeductionUs35/Section35_1_i/DeductUs35/AmtDebPL", "1200"},
                               {"ScheduleESR/DeductionUs35/Section35_2AA/DeductUs35/AmtDebPL", "5300"},
                               {"ScheduleESR/DeductionUs35/Section35_2AB/DeductUs35/AmtUs35Allowable", "0.00"},
                               {"ScheduleESR/DeductionUs35/TotUs35/DeductUs35/ExcessAmtOverDebPL", "6500"},
                               {"ScheduleESR/DeductionUs35/Section35_1_iv/DeductUs35/ExcessAmtOverDebPL", "0"}}));
    // esr_ib and esr_viia are Nil because those cells were not given; esr_ivc is Nil because "0"
    // becomes Nil, while "0.00" in esr_vib stays as written.
    const struct {
        const char* key;
        const char* value;
    } cases[] = {{"esr_ia", "1200"}, {"esr_ib", "Nil"}, {"esr_va", "5300"}, {"esr_vib", "0.00"},
                 {"esr_viic", "6500"}, {"esr_ivc", "Nil"}, {"esr_viia", "Nil"}};
    for (const auto& c : cases) EXPECT_EQ(run.Value("SCHEDULE-ESR", c.key), c.value) << c.key;
}

} // namespace
} // namespace pelmora
