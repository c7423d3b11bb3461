#include "extraction/FillProcedures.h"
#include "extraction/KeyTable.h"

#include <span>
#include <string>

// SCHEDULE-DPM: the four depreciation schedules of ITR-4, ITR-5 and ITR-6 in
// one section. Plant and machinery (DPM) and other assets (DOA) are blocks of
// lines 3 to 17, one block per rate, keyed by line and block letter ("dpm_3A",
// "doa_17F"); the summary of depreciation (DEP) and the deemed capital gains
// on depreciable assets (DCG) share one set of rows.

namespace pelmora {

namespace {

constexpr const char* Section = "SCHEDULE-DPM";

// A line of a block and its leaf below DepreciationDetail; lines 8 and 13 are
// named differently on ITR-4.
struct DepreciationLine {
    int number;
    const char* leafITR4;
    const char* leafITR5And6;
};

constexpr DepreciationLine Lines[] = {
    {3, "WDVFirstDay", "WDVFirstDay"},
    {4, "AdditionsGrThan180Days", "AdditionsGrThan180Days"},
    {5, "RealizationTotalPeriod", "RealizationTotalPeriod"},
    {6, "FullRateDeprAmt", "FullRateDeprAmt"},
    {7, "AdditionsLessThan180Days", "AdditionsLessThan180Days"},
    {8, "RealizationPeriodLessThan180days", "RealizationPeriodDuringYear"},
    {9, "HalfRateDeprAmt", "HalfRateDeprAmt"},
    {10, "DepreciationAtFullRate", "DepreciationAtFullRate"},
    {11, "DepreciationAtHalfRate", "DepreciationAtHalfRate"},
    {12, "AddlnDeprOnGT180DayAdditions", "AddlnDeprOnGT180DayAdditions"},
    {13, "AddlnDeprOnLessThan180DayAdditions", "AddlnDeprDuringYearAdditions"},
    {14, "TotalDepreciation", "TotalDepreciation"},
    {15, "ExpdrOnTrforSaleAsset", "ExpdrOnTrforSaleAsset"},
    {16, "CapGainUs50", "CapGainUs50"},
    {17, "WDVLastDay", "WDVLastDay"},
};

// The blocks in letter order: the n-th block is lettered by character code
// 64 + n, "A" for the first.
constexpr const char* PlantMachineryBlocks[] = {
    "PlantMachinery/Rate15", "PlantMachinery/Rate30", "PlantMachinery/Rate40",  "PlantMachinery/Rate50",
    "PlantMachinery/Rate60", "PlantMachinery/Rate80", "PlantMachinery/Rate100",
};

constexpr const char* OtherAssetBlocks[] = {
    "Building/Rate5",           "Building/Rate10",         "Building/Rate100",
    "FurnitureFittings/Rate10", "IntangibleAssets/Rate25", "Ships/Rate20",
};

struct BlockSchedule {
    const char* element;
    const char* prefix;
    std::span<const char* const> blocks;
};

constexpr BlockSchedule BlockSchedules[] = {
    {"ITRForm:ScheduleDPM", "dpm_", PlantMachineryBlocks},
    {"ITRForm:ScheduleDOA", "doa_", OtherAssetBlocks},
};

// A row of the summary: its item, the group below the summary element (none
// for the rows read straight below it) and the leaf.
struct SummaryRow {
    const char* item;
    const char* group;
    const char* leaf;
};

constexpr SummaryRow SummaryRows[] = {
    {"1a", "PlantMachinerySummary", "DeprBlockTot15Percent"},
    {"1b", "PlantMachinerySummary", "DeprBlockTot30Percent"},
    {"1c", "PlantMachinerySummary", "DeprBlockTot40Percent"},
    {"1d", "PlantMachinerySummary", "DeprBlockTot50Percent"},
    {"1e", "PlantMachinerySummary", "DeprBlockTot60Percent"},
    {"1f", "PlantMachinerySummary", "DeprBlockTot80Percent"},
    {"1g", "PlantMachinerySummary", "DeprBlockTot100Percent"},
    {"1h", "PlantMachinerySummary", "TotPlntMach"},
    {"2a", "BuildingSummary", "DeprBlockTot5Percent"},
    {"2b", "BuildingSummary", "DeprBlockTot10Percent"},
    {"2c", "BuildingSummary", "DeprBlockTot100Percent"},
    {"2d", "BuildingSummary", "TotBuildng"},
    {"3", nullptr, "FurnitureSummary"},
    {"4", nullptr, "IntangibleAssetSummary"},
    {"5", nullptr, "ShipsSummary"},
    {"6", nullptr, "TotalDepreciation"},
};

void WriteBlocks(Extraction& x, const BlockSchedule& schedule)
{
    const XmlNode node = FindChildNode(x.FormNode(), schedule.element);
    if (!node) return;
    for (std::size_t n = 1; n <= schedule.blocks.size(); ++n) {
        const char letter = static_cast<char>(64 + n);
        for (const DepreciationLine& line : Lines) {
            const char* leaf = x.FormNo() == 4 ? line.leafITR4 : line.leafITR5And6;
            const std::string path = std::string(schedule.blocks[n - 1]) + "/DepreciationDetail/" + leaf;
            x.Write(Section, schedule.prefix + std::to_string(line.number) + letter,
                    ApplyRule(amount, ReadPath(node, path)));
        }
    }
}

// groupSuffix is added to the summary element and to its groups, not to the
// leaves read straight below it.
void WriteSummary(Extraction& x, const char* element, const char* prefix, const std::string& groupSuffix)
{
    const XmlNode node = FindChildNode(x.FormNode(), element);
    if (!node) return;
    for (const SummaryRow& row : SummaryRows) {
        std::string path = "SummaryFromDeprSch" + groupSuffix + "/";
        if (row.group) path += row.group + groupSuffix + "/";
        path += row.leaf;
        x.Write(Section, std::string(prefix) + row.item, ApplyRule(amount, ReadPath(node, path)));
    }
}

} // namespace

void FillDepreciation(Extraction& x)
{
    for (const BlockSchedule& schedule : BlockSchedules) WriteBlocks(x, schedule);
    WriteSummary(x, "ITRForm:ScheduleDEP", "dep_", "");
    // Returns of every recognised year name the deemed-capital-gains groups
    // with a "CG" suffix; only an unrecognised year keeps the summary's names.
    WriteSummary(x, "ITRForm:ScheduleDCG", "dcg_", x.AssessYear() >= 2008 ? "CG" : "");
}

} // namespace pelmora
