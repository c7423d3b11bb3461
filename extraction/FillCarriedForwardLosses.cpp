#include "extraction/FillProcedures.h"
#include "extraction/KeyGrid.h"

#include <string>

// The losses carried forward (ScheduleCFL), written into SCHEDULE-CYLA after
// the set-off grids: nine assessment-year labels, the losses of the eight
// previous years with the date each year's return was filed, and four
// summary rows. The kinds of loss, and so the columns, differ by form.

namespace pelmora {

namespace {

constexpr const char* Section = "SCHEDULE-CYLA";

struct LossRow {
    const char* element; // below ScheduleCFL
    const char* detail;  // below the row element
};

// Rows 1 to 8 carry a date of filing in column a; rows 9 to 12 do not.
constexpr LossRow YearRows[] = {
    {"LossCFFromPrev8thYearFromAY", "CarryFwdLossDetail"}, {"LossCFFromPrev7thYearFromAY", "CarryFwdLossDetail"},
    {"LossCFFromPrev6thYearFromAY", "CarryFwdLossDetail"}, {"LossCFFromPrev5thYearFromAY", "CarryFwdLossDetail"},
    {"LossCFFromPrev4thYearFromAY", "CarryFwdLossDetail"}, {"LossCFFromPrev3rdYearFromAY", "CarryFwdLossDetail"},
    {"LossCFFromPrev2ndYearFromAY", "CarryFwdLossDetail"}, {"LossCFFromPrevYrToAY", "CarryFwdLossDetail"},
};

constexpr LossRow SummaryRows[] = {
    {"TotalOfBFLossesEarlierYrs", "LossSummaryDetail"},
    {"AdjTotBFLossInBFLA", "LossSummaryDetail"},
    {"CurrentAYloss", "LossSummaryDetail"},
    {"TotalLossCFSummary", "LossSummaryDetail"},
};

// Column a, the date of filing, is always first; the loss from race horses
// always last. The "Nil" column stands under the printed heading for losses
// from other sources than race horses, which the return does not carry.
constexpr Rule nil = constant("Nil");

constexpr GridColumn ColumnsOf2[] = {
    {'a', "DateOfFiling", xdate},
    {'b', "HPLossCF"},
    {'c', "STCGLossCF"},
    {'d', "LTCGLossCF"},
    {'e', "OthSrcLossRaceHorseCF"},
};

constexpr GridColumn ColumnsOf3[] = {
    {'a', "DateOfFiling", xdate},
    {'b', "HPLossCF"},
    {'c', "BusLossOthThanSpecLossCF"},
    {'d', "STCGLossCF"},
    {'e', "LTCGLossCF"},
    {'f', "", nil},
    {'g', "OthSrcLossRaceHorseCF"},
};

constexpr GridColumn ColumnsOf4To6[] = {
    {'a', "DateOfFiling", xdate},
    {'b', "HPLossCF"},
    {'c', "BusLossOthThanSpecLossCF"},
    {'d', "LossFrmSpecBusCF"},
    {'e', "STCGLossCF"},
    {'f', "LTCGLossCF"},
    {'g', "", nil},
    {'h', "OthSrcLossRaceHorseCF"},
};

GridColumns ColumnsOf(int formNo)
{
    switch (formNo) {
    case 2: return ColumnsOf2;
    case 3: return ColumnsOf3;
    case 4:
    case 5:
    case 6: return ColumnsOf4To6;
    default: return {};
    }
}

std::string RowPath(const LossRow& row) { return std::string(row.element) + "/" + row.detail; }

} // namespace

void FillScheduleCFL(Extraction& x)
{
    const XmlNode schedule = FindChildNode(x.FormNode(), "ITRForm:ScheduleCFL");
    if (!schedule) return;

    // cfl_01 is the year eight years before the assessment year, cfl_09 the
    // assessment year itself.
    for (int k = 1; k <= 9; ++k)
        x.Write(Section, "cfl_0" + std::to_string(k),
                std::to_string(x.AssessYear() - 9 + k) + "-" + std::to_string(x.AssessYear() + 1 - 9 + k));

    const GridColumns columns = ColumnsOf(x.FormNo());
    if (columns.empty()) return;
    int row = 0;
    for (const LossRow& r : YearRows)
        WriteGridRow(x, Section, schedule, "cfl_" + std::to_string(++row), RowPath(r), columns);
    for (const LossRow& r : SummaryRows)
        WriteGridRow(x, Section, schedule, "cfl_" + std::to_string(++row), RowPath(r), columns.subspan(1));
}

} // namespace pelmora
