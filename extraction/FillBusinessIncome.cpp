/*
 * Copies two schedules of the return into report sections. FillScheduleBP picks the
 * business-income element by form number and hands it, with the BusinessIncome table, to WriteKeys
 * for SCHEDULE-BP. FillScheduleESR builds each read path and key itself from the ResearchRows and
 * ResearchColumns tables and writes them into SCHEDULE-ESR. The two functions share no state and
 * can run in either order. Each reads only the form node and form number of the Extraction it is
 * given, and writes nothing when its schedule element is absent.
 */
#include "extraction/FillProcedures.h"
#include "extraction/KeyTable.h"

#include <string>

// Schedule BP, the computation of income from business or profession, into
// SCHEDULE-BP, and schedule ESR, the deductions for scientific research, into
// SCHEDULE-ESR (a section that the capital-gains and other-sources keys share).

namespace pelmora {

namespace {

// Form sets that tag the BusinessIncome rows whose element differs by form; FillScheduleBP also
// uses them to choose which schedule element to read. bp_5d appears twice, once per set, so that
// key reads TotExempIncPL on form 4 and TotExempInc on forms 5 and 6.
constexpr FormSet ITR4{4};
constexpr FormSet ITR5And6{5, 6};

// Below ITR4ScheduleBP or CorpScheduleBP. Line 12 lists the depreciation under
// section 32(1)(ii) before that under 32(1)(i).
constexpr KeyRow BusinessIncome[] = {
    {"bp_1", "BusinessIncOthThanSpec/ProfBfrTaxPL", amount},
    {"bp_2", "BusinessIncOthThanSpec/NetPLFromSpecBus", amount},
    {"bp_3", "BusinessIncOthThanSpec/IncRecCredPLOthHeads", amount},
    {"bp_4", "BusinessIncOthThanSpec/PLUs44sChapXIIG", amount},
    {"bp_5a", "BusinessIncOthThanSpec/IncCredPL/FirmShareInc", amount},
    {"bp_5b", "BusinessIncOthThanSpec/IncCredPL/AOPBOISharInc", amount},
    {"bp_5c", "BusinessIncOthThanSpec/IncCredPL/OthExempInc", amount},
    {"bp_5d", "BusinessIncOthThanSpec/IncCredPL/TotExempIncPL", amount, ITR4},
    {"bp_5d", "BusinessIncOthThanSpec/IncCredPL/TotExempInc", amount, ITR5And6},
    {"bp_6", "BusinessIncOthThanSpec/BalancePLOthThanSpecBus", amount},
    {"bp_7", "BusinessIncOthThanSpec/ExpDebToPLOthHeads", amount},
    {"bp_8", "BusinessIncOthThanSpec/ExpDebToPLExemptInc", amount},
    {"bp_9", "BusinessIncOthThanSpec/TotExpDebPL", amount},
    {"bp_10", "BusinessIncOthThanSpec/AdjustedPLOthThanSpecBus", amount},
    {"bp_11", "BusinessIncOthThanSpec/DepreciationDebPLCosAct", amount},
    {"bp_12i", "BusinessIncOthThanSpec/DepreciationAllowITAct32/DepreciationAllowUs32_1_ii", amount},
    {"bp_12ii", "BusinessIncOthThanSpec/DepreciationAllowITAct32/DepreciationAllowUs32_1_i", amount},
    {"bp_12iii", "BusinessIncOthThanSpec/DepreciationAllowITAct32/TotDeprAllowITAct", amount},
    {"bp_13", "BusinessIncOthThanSpec/AdjustPLAfterDeprOthSpecInc", amount},
    {"bp_14", "BusinessIncOthThanSpec/AmtDebPLDisallowUs36", amount},
    {"bp_15", "BusinessIncOthThanSpec/AmtDebPLDisallowUs37", amount},
    {"bp_16", "BusinessIncOthThanSpec/AmtDebPLDisallowUs40", amount},
    {"bp_17", "BusinessIncOthThanSpec/AmtDebPLDisallowUs40A", amount},
    {"bp_18", "BusinessIncOthThanSpec/AmtDebPLDisallowUs43B", amount},
    {"bp_19", "BusinessIncOthThanSpec/InterestDisAllowUs23SMEAct", amount},
    {"bp_20", "BusinessIncOthThanSpec/DeemIncUs41", amount},
    {"bp_21", "BusinessIncOthThanSpec/DeemIncUs3380HHD80IA", amount},
    {"bp_22", "BusinessIncOthThanSpec/OthItemDisallowUs28To44DA", amount},
    {"bp_23", "BusinessIncOthThanSpec/AnyOthIncNotInclInExpDisallowPL", amount},
    {"bp_24", "BusinessIncOthThanSpec/TotAfterAddToPLDeprOthSpecInc", amount},
    {"bp_25", "BusinessIncOthThanSpec/DeductUs32_1_iii", amount},
    {"bp_26", "BusinessIncOthThanSpec/DebPLUs35ExcessAmt", amount},
    {"bp_27", "BusinessIncOthThanSpec/AmtDisallUs40NowAllow", amount},
    {"bp_28", "BusinessIncOthThanSpec/AmtDisallUs43BNowAllow", amount},
    {"bp_29a", "BusinessIncOthThanSpec/DeductUs35AC/DebPL35ACAmt", amount},
    {"bp_29b", "BusinessIncOthThanSpec/DeductUs35AC/AmtAllowUs35ACt", amount},
    {"bp_29c", "BusinessIncOthThanSpec/DeductUs35AC/ExcessAmtDeduct35AC", amount},
    {"bp_30", "BusinessIncOthThanSpec/AnyOthAmtAllDeduct", amount},
    {"bp_31", "BusinessIncOthThanSpec/TotDeductionAmts", amount},
    {"bp_32", "BusinessIncOthThanSpec/PLAftAdjDedBusOthThanSpec", amount},
    {"bp_33i", "BusinessIncOthThanSpec/DeemedProfitBusUs/Section44AD", amount},
    {"bp_33ii", "BusinessIncOthThanSpec/DeemedProfitBusUs/Section44AE", amount},
    {"bp_33iii", "BusinessIncOthThanSpec/DeemedProfitBusUs/Section44AF", amount},
    {"bp_33iv", "BusinessIncOthThanSpec/DeemedProfitBusUs/Section44B", amount},
    {"bp_33v", "BusinessIncOthThanSpec/DeemedProfitBusUs/Section44BB", amount},
    {"bp_33vi", "BusinessIncOthThanSpec/DeemedProfitBusUs/Section44BBA", amount},
    {"bp_33vii", "BusinessIncOthThanSpec/DeemedProfitBusUs/Section44BBB", amount},
    {"bp_33viii", "BusinessIncOthThanSpec/DeemedProfitBusUs/Section44D", amount},
    {"bp_33ix", "BusinessIncOthThanSpec/DeemedProfitBusUs/Section44DA", amount},
    {"bp_33x", "BusinessIncOthThanSpec/DeemedProfitBusUs/ChapterXIIG", amount},
    {"bp_33xi", "BusinessIncOthThanSpec/DeemedProfitBusUs/FirstSchTAct", amount},
    {"bp_33xii", "BusinessIncOthThanSpec/DeemedProfitBusUs/TotDeemedProfitBusUs", amount},
    {"bp_34", "BusinessIncOthThanSpec/ProfitLossBfrDeductUs10s", amount},
    {"bp_35i", "BusinessIncOthThanSpec/DeductionUs10s/Section10A", amount},
    {"bp_35ii", "BusinessIncOthThanSpec/DeductionUs10s/Section10AA", amount},
    {"bp_35iii", "BusinessIncOthThanSpec/DeductionUs10s/Section10B", amount},
    {"bp_35iv", "BusinessIncOthThanSpec/DeductionUs10s/Section10BA", amount},
    {"bp_35v", "BusinessIncOthThanSpec/DeductionUs10s/TotDeductionUs10s", amount},
    {"bp_36", "BusinessIncOthThanSpec/NetPLAftAdjBusOthThanSpec", amount},
    {"bp_37", "BusinessIncOthThanSpec/NetPLBusOthThanSpec7A7B7C", amount},
    {"bp_38", "SpecBusinessInc/NetPLFrmSpecBus", amount},
    {"bp_39", "SpecBusinessInc/AdditionUs28to44DA", amount},
    {"bp_40", "SpecBusinessInc/DeductUs28to44DA", amount},
    {"bp_41", "SpecBusinessInc/AdjustedPLFrmSpecuBus", amount},
    {"bp_c", "IncChrgUnHdProftGain", amount},
};

// Schedule ESR: one row per section of the deduction, three columns each.
struct ResearchRow {
    // Suffix of the key after esr_; the column letter is appended to it, so row iv with column c
    // gives esr_ivc.
    const char* number; // the printed row, i to vii
    // Step of the read path between DeductionUs35/ and /DeductUs35/.
    const char* element;
};

// Seven rows times the three columns below give the 21 keys esr_ia to esr_viic.
constexpr ResearchRow ResearchRows[] = {
    {"i", "Section35_1_i"},  {"ii", "Section35_1_ii"}, {"iii", "Section35_1_iii"}, {"iv", "Section35_1_iv"},
    {"v", "Section35_2AA"},  {"vi", "Section35_2AB"},  {"vii", "TotUs35"},
};

// One column of schedule ESR: letter ends the key, leaf ends the read path.
struct ResearchColumn {
    const char* letter;
    const char* leaf;
};

constexpr ResearchColumn ResearchColumns[] = {
    {"a", "AmtDebPL"},           // debited to the profit and loss account
    {"b", "AmtUs35Allowable"},   // allowable
    {"c", "ExcessAmtOverDebPL"}, // allowable in excess of the amount debited
};

} // namespace

// Form 4 reads ITR4ScheduleBP and forms 5 and 6 read CorpScheduleBP, both into the same
// SCHEDULE-BP keys. Any other form leaves schedule default-constructed, and WriteKeys runs only
// when the node tests true.
void FillScheduleBP(Extraction& x)
{
    XmlNode schedule;
    if (x.FormNo() == 4) schedule = FindChildNode(x.FormNode(), "ITRForm:ITR4ScheduleBP");
    else if (ITR5And6.Has(x.FormNo())) schedule = FindChildNode(x.FormNode(), "ITRForm:CorpScheduleBP");
    if (schedule) WriteKeys(x, "SCHEDULE-BP", schedule, BusinessIncome);
}

void FillScheduleESR(Extraction& x)
{
    // Read for any form number whose return carries ScheduleESR; the target section is the one the
    // capital-gains keys of forms 4 to 6 also write into.
    const XmlNode schedule = FindChildNode(x.FormNode(), "ITRForm:ScheduleESR");
    if (!schedule) return;
    // Row-major order: all three columns of one row are written before the next row starts.
    for (const ResearchRow& row : ResearchRows)
        for (const ResearchColumn& column : ResearchColumns) {
            // Example: row v with column a reads DeductionUs35/Section35_2AA/DeductUs35/AmtDebPL
            // and writes the key esr_va.
            const std::string path = std::string("DeductionUs35/") + row.element + "/DeductUs35/" + column.leaf;
            // Called unconditionally once the schedule exists, so each of the 21 keys is written
            // whatever ReadPath yields for a missing leaf, after the amount rule is applied to it.
            x.Write("SCHEDULE-ESR", std::string("esr_") + row.number + column.letter,
                    ApplyRule(amount, ReadPath(schedule, path)));
        }
}

} // namespace pelmora
