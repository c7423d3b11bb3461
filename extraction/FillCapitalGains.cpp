#include "extraction/FillProcedures.h"
#include "extraction/KeyGrid.h"

#include <string>
#include <string_view>

// The capital-gains schedule: short-term and long-term computation (cg_A,
// cg_B), the income chargeable under the head (cg_C) and the gains of each
// date range of the year (cg_D). The return carries the schedule in three
// shapes (ITR-2 and ITR-3, ITR-4, ITR-5 and ITR-6); they map onto two key
// layouts, one for ITR-2 and ITR-3 and one for ITR-4 to ITR-6, and onto the
// section that each form's report reads for its capital-gains page.

namespace pelmora {

namespace {

constexpr FormSet ITR4{4};
constexpr FormSet ITR5And6{5, 6};

// ITR-2 and ITR-3, below the short-term group.
constexpr KeyRow ShortTermOf2And3[] = {
    {"cg_A1", "NRIAssetSec48", amount},
    {"cg_A2a", "OtherAsset/FullConsideration", amount},
    {"cg_A2bi", "OtherAsset/DeductSec48/AquisitCost", amount},
    {"cg_A2bii", "OtherAsset/DeductSec48/ImproveCost", amount},
    {"cg_A2biii", "OtherAsset/DeductSec48/ExpOnTrans", amount},
    {"cg_A2biv", "OtherAsset/DeductSec48/TotalDedn", amount},
    {"cg_A2c", "OtherAsset/BalanceCG", amount},
    {"cg_A2d", "OtherAsset/LossSec94of7Or94of8", amount},
    {"cg_A2e", "OtherAsset/ExemptionOrDednUs54s", amount},
    {"cg_A2f", "OtherAsset/BalCG", amount},
    {"cg_A3", "AmtDeemedCGSec54", amount},
    {"cg_A4", "TotalSTCG", amount},
    {"cg_A5", "STCGSec111A", amount},
    {"cg_A6", "STCGNotSec111A", amount},
};

// ITR-2 and ITR-3, below the long-term group.
constexpr KeyRow LongTermOf2And3[] = {
    {"cg_B1", "NRIAssetSec48", amount},
    {"cg_B2a", "OtherAssetNoProviso112/FullConsideration", amount},
    {"cg_B2bi", "OtherAssetNoProviso112/DeductSec48/AquisitCostIndexed", amount},
    {"cg_B2bii", "OtherAssetNoProviso112/DeductSec48/ImproveCostIndexed", amount},
    {"cg_B2biii", "OtherAssetNoProviso112/DeductSec48/ExpOnTrans", amount},
    {"cg_B2biv", "OtherAssetNoProviso112/DeductSec48/TotalDedn", amount},
    {"cg_B2c", "OtherAssetNoProviso112/BalanceCG", amount},
    {"cg_B2d", "OtherAssetNoProviso112/ExemptionOrDednUs54s", amount},
    {"cg_B2e", "OtherAssetNoProviso112/BalLTCGNo112", amount},
    {"cg_B3a", "OtherAssetProviso112/FullConsideration", amount},
    {"cg_B3bi", "OtherAssetProviso112/DeductSec48/AquisitCostNoIndex", amount},
    {"cg_B3bii", "OtherAssetProviso112/DeductSec48/ImproveCostNoIndex", amount},
    {"cg_B3biii", "OtherAssetProviso112/DeductSec48/ExpOnTrans", amount},
    {"cg_B3biv", "OtherAssetProviso112/DeductSec48/TotalDedn", amount},
    {"cg_B3c", "OtherAssetProviso112/BalanceCG", amount},
    {"cg_B3d", "OtherAssetProviso112/ExemptionOrDednUs54s", amount},
    {"cg_B3e", "OtherAssetProviso112/BalLTCG112", amount},
    {"cg_B4", "AmtDeemedCGSec54", amount},
    {"cg_B5", "TotalLTCG", amount},
};

// ITR-4 to ITR-6, below the short-term group: a slump sale comes first and
// a deemed gain on depreciable assets is added, so the numbers move on.
constexpr KeyRow ShortTermOf4To6[] = {
    {"cg_A1a", "CapGainSlumpSale/FullConsideration", amount},
    {"cg_A1b", "CapGainSlumpSale/NetWorthOfUTDivn", amount},
    {"cg_A1c", "CapGainSlumpSale/CGSlumpSale", amount},
    {"cg_A1d", "CapGainSlumpSale/DednUs54s", amount},
    {"cg_A1e", "CapGainSlumpSale/NetCGSlumpSale", amount},
    {"cg_A2", "NRIAssetSec48", amount},
    {"cg_A3a", "OtherAsset/FullConsideration", amount},
    {"cg_A3bi", "OtherAsset/DeductSec48/AquisitCost", amount},
    {"cg_A3bii", "OtherAsset/DeductSec48/ImproveCost", amount},
    {"cg_A3biii", "OtherAsset/DeductSec48/ExpOnTrans", amount},
    {"cg_A3biv", "OtherAsset/DeductSec48/TotalDedn", amount},
    {"cg_A3c", "OtherAsset/BalanceCG", amount},
    {"cg_A3d", "OtherAsset/LossSec94of7Or94of8", amount},
    {"cg_A3e", "OtherAsset/ExemptionOrDednUs54s", amount},
    {"cg_A3f", "OtherAsset/BalCG", amount, ITR4},
    {"cg_A3f", "OtherAsset/BalSCG", amount, ITR5And6},
    {"cg_A4", "DeemedSTCGDeprAsset", amount},
    {"cg_A5", "AmtDeemedCGSec54", amount},
    {"cg_A6", "TotalSTCG", amount},
    {"cg_A7", "STCGSec111A", amount},
    {"cg_A8", "STCGNotSec111A", amount},
};

// ITR-4 to ITR-6, below the long-term group.
constexpr KeyRow LongTermOf4To6[] = {
    {"cg_B1a", "CapGainSlumpSale/FullConsideration", amount},
    {"cg_B1b", "CapGainSlumpSale/NetWorthOfUTDivn", amount},
    {"cg_B1c", "CapGainSlumpSale/CGSlumpSale", amount},
    {"cg_B1d", "CapGainSlumpSale/DednUs54s", amount},
    {"cg_B1e", "CapGainSlumpSale/NetCGSlumpSale", amount},
    {"cg_B2", "NRIAssetSec48", amount},
    {"cg_B3a", "OtherAssetNoProviso112/FullConsideration", amount},
    {"cg_B3bi", "OtherAssetNoProviso112/DeductSec48/AquisitCostIndexed", amount},
    {"cg_B3bii", "OtherAssetNoProviso112/DeductSec48/ImproveCostIndexed", amount},
    {"cg_B3biii", "OtherAssetNoProviso112/DeductSec48/ExpOnTrans", amount},
    {"cg_B3biv", "OtherAssetNoProviso112/DeductSec48/TotalDedn", amount},
    {"cg_B3c", "OtherAssetNoProviso112/BalanceCG", amount},
    {"cg_B3d", "OtherAssetNoProviso112/ExemptionOrDednUs54s", amount},
    {"cg_B3e", "OtherAssetNoProviso112/BalLTCGNo112", amount},
    {"cg_B4a", "OtherAssetProviso112/FullConsideration", amount},
    {"cg_B4bi", "OtherAssetProviso112/DeductSec48/AquisitCostNoIndex", amount},
    {"cg_B4bii", "OtherAssetProviso112/DeductSec48/ImproveCostNoIndex", amount},
    {"cg_B4biii", "OtherAssetProviso112/DeductSec48/ExpOnTrans", amount},
    {"cg_B4biv", "OtherAssetProviso112/DeductSec48/TotalDedn", amount},
    {"cg_B4c", "OtherAssetProviso112/BalanceCG", amount},
    {"cg_B4d", "OtherAssetProviso112/ExemptionOrDednUs54s", amount},
    {"cg_B4e", "OtherAssetProviso112/BalLTCG112", amount},
    {"cg_B5", "AmtDeemedCGSec54", amount},
    {"cg_B6", "TotalLTCG", amount},
};

// The schedule as each form's return carries it, and where it is written.
struct CapitalGainsShape {
    FormSet forms;
    const char* section;
    const char* schedule;
    const char* shortTermGroup;
    const char* longTermGroup;
    const char* chargeable; // cg_C, below the schedule element
    KeyTable shortTerm;
    KeyTable longTerm;
    const char* firstDateRange; // column a of the date ranges
};

const CapitalGainsShape Shapes[] = {
    {{2, 3}, "SCHEDULE-CG", "ScheduleCGFor23", "ShortTermCapGainFor23", "LongTermCapGain23",
     "TotScheduleCGFor23", ShortTermOf2And3, LongTermOf2And3, "Upto15Of9"},
    {ITR4, "SCHEDULE-ESR", "ScheduleCGFor4", "ShortTermCapGainFor4", "LongTermCapGain4",
     "IncChargeableHeadCapGains", ShortTermOf4To6, LongTermOf4To6, "Upto15Of9"},
    {ITR5And6, "SCHEDULE-ESR", "ScheduleCG", "ShortTermCapGain", "LongTermCapGain", "IncChargeableHeadCapGain",
     ShortTermOf4To6, LongTermOf4To6, "Up16Of6To15Of9"},
};

// The blocks of gains by date range: four from the assessment year 2010 on,
// two before; the same block element lands in different blocks by year.
constexpr const char* DateBlocksOf2010[] = {"Long-Term-112_1_Applicable", "Long-Term", "Short-Term-Under-111A",
                                            "Short-Term"};
constexpr const char* DateBlocksEarlier[] = {"Long-Term", "Short-Term"};

void WriteDateRanges(Extraction& x, const CapitalGainsShape& shape, XmlNode schedule)
{
    const GridColumn columns[] = {
        {'a', shape.firstDateRange, amount},
        {'b', "Up16Of9To15Of12", amount},
        {'c', "Up16Of12To15Of3", amount},
        {'d', "Up16Of3To31Of3", amount},
    };
    const std::span<const char* const> blocks =
        x.AssessYear() == 2010 ? std::span<const char* const>(DateBlocksOf2010) : DateBlocksEarlier;
    for (std::size_t n = 0; n < blocks.size(); ++n) {
        const std::string path = std::string("AccruOrRecOfCG/") + blocks[n] + "/DateRange";
        WriteGridRow(x, shape.section, schedule, "cg_D" + std::to_string(n + 1), path, columns);
    }
}

} // namespace

void FillScheduleCG(Extraction& x)
{
    for (const CapitalGainsShape& shape : Shapes) {
        if (!shape.forms.Has(x.FormNo())) continue;
        const XmlNode schedule = FindChildNode(x.FormNode(), QualifiedName(shape.schedule));
        if (!schedule) return;
        WriteKeys(x, shape.section, FindChildNode(schedule, QualifiedName(shape.shortTermGroup)), shape.shortTerm);
        WriteKeys(x, shape.section, FindChildNode(schedule, QualifiedName(shape.longTermGroup)), shape.longTerm);
        x.Write(shape.section, "cg_C", ApplyRule(amount, ReadPath(schedule, shape.chargeable)));
        WriteDateRanges(x, shape, schedule);
        return;
    }
}

} // namespace pelmora
