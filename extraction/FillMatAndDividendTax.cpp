#include "extraction/Annexure.h"
#include "extraction/FillProcedures.h"
#include "extraction/KeyTable.h"

#include <string>
#include <string_view>
#include <vector>

// SCHEDULE-MAT of ITR-6: the book profit and the minimum alternate tax on it,
// the credit of that tax carried between years, and the tax on distributed
// profits. The payments of that tax are written as SCHEDULE-DDTP rows.

namespace pelmora {

namespace {

constexpr const char* Section = "SCHEDULE-MAT";

// Below ScheduleMAT. The two answers about the profit and loss account are
// printed as the return codes them.
constexpr KeyRow MinimumAlternateTax[] = {
    {"mat_1", "PLAcntPrepSchedVICompAct", text},
    {"mat_2", "PLAcntPrepAsperAGM", text},
    {"mat_3", "ProfBeforeTaxPLAcnt", amount},
    {"mat_4a", "Additions/ITPaidNoFBT", amount},
    {"mat_4b", "Additions/ResvrNo33AC", amount},
    {"mat_4c", "Additions/ProvUncertainLiab", amount},
    {"mat_4d", "Additions/ProvLossOfSubsComp", amount},
    {"mat_4e", "Additions/DividendPaidOrProposed", amount},
    {"mat_4f", "Additions/ExpendExempIncUs10s", amount},
    {"mat_4g", "Additions/DepreciatAttribToRevalAsset", amount},
    {"mat_4h", "Additions/Others", amount},
    {"mat_4i", "Additions/TotAdditions", amount},
    {"mat_5a", "Deducts/AmtWithdrawFromResvrIfCredPL", amount},
    {"mat_5b", "Deducts/IncExempIncUs10s", amount},
    {"mat_5c", "Deducts/AmtWithdrawFromResvrIfCredPLNoAttrib", amount},
    {"mat_5d", "Deducts/UnAbsorbedDepreciat", amount},
    {"mat_5e", "Deducts/ProSickIndustryOrExcedAccumLos", amount},
    {"mat_5f", "Deducts/Others", amount},
    {"mat_5g", "Deducts/TotDeducts", amount},
    {"mat_6", "BookProfUs115JB", amount},
    {"mat_7", "TaxPayableUs115JB", amount},
};

// Below ScheduleMATC.
constexpr KeyRow MatCredit[] = {
    {"matc_1", "TaxUs115JBPrevAssYr", amount},
    {"matc_2", "TaxOthProvPrevAssYr", amount},
    {"matc_3", "AmtMATLiabAllAssYrAvailSubseqYr", amount},
    {"matc_4", "TaxUs115JBCurrAssYr", amount},
    {"matc_5", "TaxOthProvCurrAssYr", amount},
    {"matc_6", "AmtOfTaxCredWithMATLiab", amount},
    {"matc_7", "AmtTaxCredUs115JAA", amount},
    {"matc_8", "BalMATCredAvlAllPrevAssYr", amount},
    {"matc_9", "BalMATCredAvlCurrAssYr", amount},
};

// Below ScheduleDDT: the first declaration (DDT element), the one place of
// the schedule (those after it stand in its annexure), and the schedule's
// totals.
constexpr KeyRow DividendDistributionTax[] = {
    {"ddt_1", "DDT/DateOfDeclareDividProfDomesComp", date},
    {"ddt_2a", "DDT/RateDividPrevYrType", amount},
    {"ddt_2b", "DDT/RateDividPrevYr", amount},
    {"ddt_3", "DDT/AmtAnyDividDeclarOrPaid", amount},
    {"ddt_4a", "DDT/TaxPayOnDividDeclarOrPaid/AddLITPayUs115_O", amount},
    {"ddt_4b", "DDT/TaxPayOnDividDeclarOrPaid/Surcharge", amount},
    {"ddt_4c", "DDT/TaxPayOnDividDeclarOrPaid/EducationCess", amount},
    {"ddt_4d", "DDT/TaxPayOnDividDeclarOrPaid/TotDDTPayable", amount},
    {"ddt_5", "DDT/IntPayUs115P", amount},
    {"ddt_6", "DDT/AddLITPlusIntrestPayable", amount},
    {"ddt_7", "TaxAndInterestPaid", amount},
    {"ddt_8", "NetDDTPayableOrRefund", amount},
};

// "2007-2008": a year, a hyphen and the year after it.
std::string YearLabel(int first) { return std::to_string(first) + "-" + std::to_string(first + 1); }

} // namespace

void FillScheduleMAT(Extraction& x)
{
    if (const XmlNode mat = FindChildNode(x.FormNode(), "ITRForm:ScheduleMAT"))
        WriteKeys(x, Section, mat, MinimumAlternateTax);
}

void FillScheduleMATC(Extraction& x)
{
    const XmlNode credit = FindChildNode(x.FormNode(), "ITRForm:ScheduleMATC");
    if (!credit) return;
    WriteKeys(x, Section, credit, MatCredit);
    // The lines of the schedule name the two years before this one and this one.
    const int year = x.AssessYear();
    x.Write(Section, "matc_ay1", YearLabel(year - 2));
    x.Write(Section, "matc_ay2", YearLabel(year - 1));
    x.Write(Section, "matc_ay3", std::to_string(year) + "-" + std::to_string(x.AssessYear() + 1));
}

void FillScheduleDDT(Extraction& x)
{
    if (const XmlNode ddt = FindChildNode(x.FormNode(), "ITRForm:ScheduleDDT"))
        WriteKeys(x, Section, ddt, DividendDistributionTax);
}

// The declarations beyond the first, numbered from 2 as the return lists
// them: for declaration e the items of the place, ddt_1_<e> to ddt_6_<e>.
void FillAnnexureDDT(Extraction& x)
{
    constexpr const char* Annexure = "ANNEXURE-DDT";
    constexpr std::string_view Below = "DDT/"; // the place's items are read below the first declaration
    const std::vector<XmlNode> declarations =
        FindChildNodes(FindChildNode(x.FormNode(), "ITRForm:ScheduleDDT"), "ITRForm:DDT");
    const int count = static_cast<int>(declarations.size());
    if (!OpenAnnexure(x, Annexure, 1, count, "Declaration", "Declarations")) return;
    for (int e = 2; e <= count; ++e)
        for (const KeyRow& row : DividendDistributionTax)
            if (const std::string_view source = row.source; source.starts_with(Below))
                x.Write(Annexure, std::string(row.key) + "_" + std::to_string(e),
                        ApplyRule(row.rule, ReadPath(declarations[std::size_t(e - 1)], source.substr(Below.size()))));
}

} // namespace pelmora
