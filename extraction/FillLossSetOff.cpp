#include "extraction/FillProcedures.h"
#include "extraction/KeyGrid.h"

#include <span>
#include <string>

// The loss set-off grids: the current year's losses set off against the
// other heads of income (cyla_ keys) and the losses brought forward from
// earlier years (bfla_ keys). One row per head of income, one column per
// kind of loss, and total rows; heads and loss kinds differ by form, so the
// same key names a different cell on different forms. Both grids go into
// SCHEDULE-CYLA, which the carried-forward losses share.

namespace pelmora {

namespace {

constexpr const char* Section = "SCHEDULE-CYLA";

// A text written empty whatever the return holds (the first and last cell of
// a total row).
constexpr Rule blank = constant("");

// A head-of-income row: its number, its element below the schedule and the
// columns printed "Nil" whatever the return holds. An empty head is a row
// that the return does not carry.
struct HeadRow {
    int row;
    const char* head;
    const char* nilColumns = "";
};

struct SetOffLayout {
    FormSet forms;
    GridColumns columns;               // below head/IncCYLA or head/IncBFLA
    std::span<const HeadRow> heads;
    KeyTable before;                   // rows written before the heads
    KeyTable after;                    // rows written after the heads
};

// Current-year loss adjustment (ScheduleCYLA).

constexpr GridColumn CurrentYearColumnsOf2[] = {
    {'a', "IncOfCurYrUnderThatHead"},
    {'b', "HPlossCurYrSetoff"},
    {'c', "OthSrcLossNoRaceHorseSetoff"},
    {'d', "IncOfCurYrAfterSetOff"},
};

constexpr GridColumn CurrentYearColumnsOf3To6[] = {
    {'a', "IncOfCurYrUnderThatHead"},
    {'b', "HPlossCurYrSetoff"},
    {'c', "BusLossSetoff"},
    {'d', "OthSrcLossNoRaceHorseSetoff"},
    {'e', "IncOfCurYrAfterSetOff"},
};

constexpr HeadRow CurrentYearHeadsOf2[] = {
    {1, "Salary"}, {2, "HP", "b"}, {3, "STCG"}, {4, "LTCG"}, {5, "OthSrcInclRaceHorse"},
};

constexpr HeadRow CurrentYearHeadsOf3And4[] = {
    {1, "Salary", "c"}, {2, "HP", "b"}, {3, "BusProfInclSpecProf"}, {4, "STCG"}, {5, "LTCG"},
    {6, "OthSrcInclRaceHorse"},
};

constexpr HeadRow CurrentYearHeadsOf5And6[] = {
    {1, "HP", "b"}, {2, "BusProfInclSpecProf"}, {3, "STCG"}, {4, "LTCG"}, {5, "OthSrcInclRaceHorse"},
};

constexpr KeyRow LossesOfTheYearOf2[] = {
    {"cyla_0b", "TotalCurYr/TotHPlossCurYr", amount},
    {"cyla_0c", "TotalCurYr/TotOthSrcLossNoRaceHorse", amount},
};

constexpr KeyRow LossesOfTheYearOf3To6[] = {
    {"cyla_0b", "TotalCurYr/TotHPlossCurYr", amount},
    {"cyla_0c", "TotalCurYr/TotBusLoss", amount},
    {"cyla_0d", "TotalCurYr/TotOthSrcLossNoRaceHorse", amount},
};

constexpr KeyRow CurrentYearTotalsOf2[] = {
    {"cyla_6a", "", blank},
    {"cyla_6b", "TotalLossSetOff/TotHPlossCurYrSetoff", amount},
    {"cyla_6c", "TotalLossSetOff/TotOthSrcLossNoRaceHorseSetoff", amount},
    {"cyla_6d", "", blank},
    {"cyla_7a", "", blank},
    {"cyla_7b", "LossRemAftSetOff/BalHPlossCurYrAftSetoff", amount},
    {"cyla_7c", "LossRemAftSetOff/BalOthSrcLossNoRaceHorseAftSetoff", amount},
    {"cyla_7d", "", blank},
};

constexpr KeyRow CurrentYearTotalsOf3And4[] = {
    {"cyla_7a", "", blank},
    {"cyla_7b", "TotalLossSetOff/TotHPlossCurYrSetoff", amount},
    {"cyla_7c", "TotalLossSetOff/TotBusLossSetoff", amount},
    {"cyla_7d", "TotalLossSetOff/TotOthSrcLossNoRaceHorseSetoff", amount},
    {"cyla_7e", "", blank},
    {"cyla_8a", "", blank},
    {"cyla_8b", "LossRemAftSetOff/BalHPlossCurYrAftSetoff", amount},
    {"cyla_8c", "LossRemAftSetOff/BalBusLossAftSetoff", amount},
    {"cyla_8d", "LossRemAftSetOff/BalOthSrcLossNoRaceHorseAftSetoff", amount},
    {"cyla_8e", "", blank},
};

constexpr KeyRow CurrentYearTotalsOf5And6[] = {
    {"cyla_6a", "", blank},
    {"cyla_6b", "TotalLossSetOff/TotHPlossCurYrSetoff", amount},
    {"cyla_6c", "TotalLossSetOff/TotBusLossSetoff", amount},
    {"cyla_6d", "TotalLossSetOff/TotOthSrcLossNoRaceHorseSetoff", amount},
    {"cyla_6e", "", blank},
    {"cyla_7a", "", blank},
    {"cyla_7b", "LossRemAftSetOff/BalHPlossCurYrAftSetoff", amount},
    {"cyla_7c", "LossRemAftSetOff/BalBusLossAftSetoff", amount},
    {"cyla_7d", "LossRemAftSetOff/BalOthSrcLossNoRaceHorseAftSetoff", amount},
    {"cyla_7e", "", blank},
};

const SetOffLayout CurrentYearLayouts[] = {
    {{2}, CurrentYearColumnsOf2, CurrentYearHeadsOf2, LossesOfTheYearOf2, CurrentYearTotalsOf2},
    {{3, 4}, CurrentYearColumnsOf3To6, CurrentYearHeadsOf3And4, LossesOfTheYearOf3To6, CurrentYearTotalsOf3And4},
    {{5, 6}, CurrentYearColumnsOf3To6, CurrentYearHeadsOf5And6, LossesOfTheYearOf3To6, CurrentYearTotalsOf5And6},
};

// Brought-forward loss adjustment (ScheduleBFLA). The salary row of ITR-2 to
// ITR-4 is not in the return and is printed "Nil".

constexpr GridColumn BroughtForwardColumnsOf2And3[] = {
    {'a', "IncOfCurYrUndHeadFromCYLA"},
    {'b', "BFlossPrevYrUndSameHeadSetoff"},
    {'c', "IncOfCurYrAfterSetOffBFLosses"},
};

constexpr GridColumn BroughtForwardColumnsOf4To6[] = {
    {'a', "IncOfCurYrUndHeadFromCYLA"},
    {'b', "BFlossPrevYrUndSameHeadSetoff"},
    {'c', "BFUnabsorbedDeprSetoff"},
    {'d', "BFAllUs35Cl4Setoff"},
    {'e', "IncOfCurYrAfterSetOffBFLosses"},
};

constexpr HeadRow BroughtForwardHeadsOf2[] = {
    {1, "", "abc"}, {2, "HP"}, {3, "STCG"}, {4, "LTCG"}, {5, "OthSrcInclRaceHorse"},
};

constexpr HeadRow BroughtForwardHeadsOf3[] = {
    {1, "", "abc"}, {2, "HP"}, {3, "BusProfInclSpecProf"}, {4, "STCG"}, {5, "LTCG"}, {6, "OthSrcInclRaceHorse"},
};

constexpr HeadRow BroughtForwardHeadsOf4[] = {
    {1, "", "abcde"}, {2, "HP"}, {3, "BusProfInclSpecProf"}, {4, "STCG"}, {5, "LTCG"}, {6, "OthSrcInclRaceHorse"},
};

constexpr HeadRow BroughtForwardHeadsOf5And6[] = {
    {1, "HP"}, {2, "BusProfInclSpecProf"}, {3, "STCG"}, {4, "LTCG"}, {5, "OthSrcInclRaceHorse"},
};

// TotalBFLossSetOff is a child of the schedule, IncomeOfCurrYrAftCYLABFLA a
// leaf of it; the order of the keys is the printed form's.
constexpr KeyRow BroughtForwardTotalsOf2[] = {
    {"bfla_6a", "", blank},
    {"bfla_6b", "TotalBFLossSetOff/TotBFLossSetoff", amount},
    {"bfla_6c", "", blank},
    {"bfla_7c", "IncomeOfCurrYrAftCYLABFLA", amount},
};

constexpr KeyRow BroughtForwardTotalsOf3[] = {
    {"bfla_7a", "", blank},
    {"bfla_7b", "TotalBFLossSetOff/TotBFLossSetoff", amount},
    {"bfla_7c", "", blank},
    {"bfla_8c", "IncomeOfCurrYrAftCYLABFLA", amount},
};

constexpr KeyRow BroughtForwardTotalsOf4[] = {
    {"bfla_7a", "", blank},
    {"bfla_8a", "", blank},
    {"bfla_7b", "TotalBFLossSetOff/TotBFLossSetoff", amount},
    {"bfla_8b", "TotalBFLossSetOff/TotBFLossSetoff", amount},
    {"bfla_7c", "TotalBFLossSetOff/TotUnabsorbedDeprSetoff", amount},
    {"bfla_8c", "TotalBFLossSetOff/TotUnabsorbedDeprSetoff", amount},
    {"bfla_7d", "TotalBFLossSetOff/TotAllUs35cl4Setoff", amount},
    {"bfla_8d", "IncomeOfCurrYrAftCYLABFLA", amount},
};

constexpr KeyRow BroughtForwardTotalsOf5And6[] = {
    {"bfla_6a", "", blank},
    {"bfla_7a", "", blank},
    {"bfla_6b", "TotalBFLossSetOff/TotBFLossSetoff", amount},
    {"bfla_7b", "TotalBFLossSetOff/TotBFLossSetoff", amount},
    {"bfla_6c", "TotalBFLossSetOff/TotUnabsorbedDeprSetoff", amount},
    {"bfla_7c", "TotalBFLossSetOff/TotUnabsorbedDeprSetoff", amount},
    {"bfla_6d", "TotalBFLossSetOff/TotAllUs35cl4Setoff", amount},
    {"bfla_7d", "TotalBFLossSetOff/TotAllUs35cl4Setoff", amount},
    {"bfla_6e", "IncomeOfCurrYrAftCYLABFLA", amount},
    {"bfla_7e", "IncomeOfCurrYrAftCYLABFLA", amount},
};

const SetOffLayout BroughtForwardLayouts[] = {
    {{2}, BroughtForwardColumnsOf2And3, BroughtForwardHeadsOf2, {}, BroughtForwardTotalsOf2},
    {{3}, BroughtForwardColumnsOf2And3, BroughtForwardHeadsOf3, {}, BroughtForwardTotalsOf3},
    {{4}, BroughtForwardColumnsOf4To6, BroughtForwardHeadsOf4, {}, BroughtForwardTotalsOf4},
    {{5, 6}, BroughtForwardColumnsOf4To6, BroughtForwardHeadsOf5And6, {}, BroughtForwardTotalsOf5And6},
};

// Writes the grid of the form's layout, when the return holds the schedule.
void WriteSetOffGrid(Extraction& x, const char* scheduleName, const char* prefix, const char* incomeElement,
                     std::span<const SetOffLayout> layouts)
{
    const XmlNode schedule = FindChildNode(x.FormNode(), scheduleName);
    if (!schedule) return;
    for (const SetOffLayout& layout : layouts) {
        if (!layout.forms.Has(x.FormNo())) continue;
        WriteKeys(x, Section, schedule, layout.before);
        for (const HeadRow& h : layout.heads)
            WriteGridRow(x, Section, schedule, prefix + std::to_string(h.row),
                         std::string(h.head) + "/" + incomeElement, layout.columns, h.nilColumns);
        WriteKeys(x, Section, schedule, layout.after);
        return;
    }
}

} // namespace

void FillScheduleCYLA(Extraction& x)
{
    WriteSetOffGrid(x, "ITRForm:ScheduleCYLA", "cyla_", "IncCYLA", CurrentYearLayouts);
}

void FillScheduleBFLA(Extraction& x)
{
    WriteSetOffGrid(x, "ITRForm:ScheduleBFLA", "bfla_", "IncBFLA", BroughtForwardLayouts);
}

} // namespace pelmora
