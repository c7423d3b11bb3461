#include "extraction/DecimalTotal.h"
#include "extraction/FillProcedures.h"
#include "extraction/KeyTable.h"
#include "extraction/ValueOperations.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The last two blocks of Part A of ITR-4, ITR-5 and ITR-6: the other
// information (PART-A-OI) and the quantitative details of the principal goods
// (PART-A-QD), the latter as column totals over all items of a group.

namespace pelmora {

namespace {

constexpr const char* OtherInfoSection = "PART-A-OI";
constexpr const char* QuantitySection = "PART-A-QD";

constexpr FormSet ITR4{4};
constexpr FormSet ITR5And6{5, 6};

// Below PARTA_OI, after the method of accounting and its change.
constexpr KeyRow ProfitDeviationAndStockValuation[] = {
    {"oi3", "ProfDeviatDueAcctMeth", text},
    {"oi4a", "MethodOfValClgStk/ValRawMaterial", text},
    {"oi4b", "MethodOfValClgStk/ValFinishedGoods", text},
};

// Below PARTA_OI, after the change in the valuation of stock. A few leaves are
// named differently on ITR-4 and on ITR-5 and ITR-6.
constexpr KeyRow AmountsAndDisallowances[] = {
    {"oi4d", "MethodOfValClgStk/EffectOnPL", text},
    {"oi5a", "NoCredToPLAmt/Section28Items", amount},
    {"oi5b", "NoCredToPLAmt/ProformaCreditsDue", amount},
    {"oi5c", "NoCredToPLAmt/PrevYrEscalClaim", amount},
    {"oi5d", "NoCredToPLAmt/OthItemInc", amount},
    {"oi5e", "NoCredToPLAmt/CapReceipt", amount},
    {"oi5f", "NoCredToPLAmt/TotNoCredToPLAmt", amount},
    {"oi6a", "AmtDisallUs36/StkInsurPrem", amount},
    {"oi6b", "AmtDisallUs36/EmpHealthInsurPrem", amount},
    {"oi6c", "AmtDisallUs36/EmpBonusCommSum", amount},
    {"oi6d", "AmtDisallUs36/IntOnBorrCap", amount},
    {"oi6e", "AmtDisallUs36/ZeroCoupBondDisc", amount},
    {"oi6f", "AmtDisallUs36/RecogPFContribAmt", amount},
    {"oi6g", "AmtDisallUs36/AppSuperAnnFundAmt", amount},
    {"oi6h", "AmtDisallUs36/AppGratFundAmt", amount},
    {"oi6i", "AmtDisallUs36/OthFundAmt", amount},
    {"oi6j", "AmtDisallUs36/BadDebtDoubtAmt", amount},
    {"oi6k", "AmtDisallUs36/BadDebtDoubtProvn", amount},
    {"oi6l", "AmtDisallUs36/SpecResrvTranfr", amount},
    {"oi6m", "AmtDisallUs36/FamPlanPromoExp", amount},
    {"oi6n", "AmtDisallUs36/EmpContributionCredits", amount},
    {"oi6o", "AmtDisallUs36/AnyOthDisallowance", amount, ITR5And6},
    {"oi6o", "AmtDisallUs36/OthDisallowances", amount, ITR4},
    {"oi6p", "AmtDisallUs36/TotAmtDisallUs36", amount},
    {"oi7a", "AmtDisallUs37/PersonalExp", amount},
    {"oi7b", "AmtDisallUs37/PoliticPartyExp", amount},
    {"oi7c", "AmtDisallUs37/LawVoilatPenalExp", amount},
    {"oi7d", "AmtDisallUs37/OthPenalFineExp", amount},
    {"oi7e", "AmtDisallUs37/OffenceExp", amount},
    {"oi7f", "AmtDisallUs37/ContigentLiability", amount},
    {"oi7g", "AmtDisallUs37/AmtNotPartTotInc", amount},
    {"oi7h", "AmtDisallUs37/OthAmtNotAllowUs37", amount},
    {"oi7i", "AmtDisallUs37/TotAmtDisallUs37", amount},
    {"oi8Aa", "AmtDisallUs40/NonCompChapXVIIBAmt", amount},
    {"oi8Ab", "AmtDisallUs40/STTAmt", amount},
    {"oi8Ac", "AmtDisallUs40/FBTAmt", amount},
    {"oi8Ad", "AmtDisallUs40/TaxAmtOnProfits", amount},
    {"oi8Ae", "AmtDisallUs40/WTAmt", amount},
    {"oi8Af", "AmtDisallUs40/IntSalBonPartner", amount},
    {"oi8Ag", "AmtDisallUs40/AnyOthDisallowance", amount, ITR5And6},
    {"oi8Ag", "AmtDisallUs40/OthDisallow", amount, ITR4},
    {"oi8Ah", "AmtDisallUs40/TotAmtDisallUs40", amount},
    {"oi8B", "AmtDisallUs40/AnyAmtOfSec40AllowPrevYr", amount, ITR5And6},
    {"oi8B", "AmtDisallUs40/AmtDisallUs40PyNowAll", amount, ITR4},
    {"oi9a", "AmtDisallUs40A/AmtPaidUs40A2b", amount},
    {"oi9b", "AmtDisallUs40A/AmtGT20kCash", amount},
    {"oi9c", "AmtDisallUs40A/ProvPmtGrat", amount},
    {"oi9d", "AmtDisallUs40A/ContToSetupTrust", amount},
    {"oi9e", "AmtDisallUs40A/AnyOthDisallowance", amount, ITR5And6},
    {"oi9e", "AmtDisallUs40A/OthDisallow", amount, ITR4},
    {"oi9f", "AmtDisallUs40A/TotAmtDisallUs40A", amount},
    {"oi10a", "AmtDisallUs43BPyNowAll/AmtUs43B/TaxDutyCesAmt", amount},
    {"oi10b", "AmtDisallUs43BPyNowAll/AmtUs43B/ContToEmpPFSFGF", amount},
    {"oi10c", "AmtDisallUs43BPyNowAll/AmtUs43B/EmpBonusComm", amount},
    {"oi10d", "AmtDisallUs43BPyNowAll/AmtUs43B/IntPayaleToFI", amount},
    {"oi10e", "AmtDisallUs43BPyNowAll/AmtUs43B/IntPayaleToFISchBank", amount},
    {"oi10f", "AmtDisallUs43BPyNowAll/AmtUs43B/LeaveEncashPayable", amount},
    {"oi10g", "AmtDisallUs43BPyNowAll/AmtUs43B/TotAmtUs43b", amount},
    {"oi11a", "AmtDisall43B/AmtUs43B/TaxDutyCesAmt", amount},
    {"oi11b", "AmtDisall43B/AmtUs43B/ContToEmpPFSFGF", amount},
    {"oi11c", "AmtDisall43B/AmtUs43B/EmpBonusComm", amount},
    {"oi11d", "AmtDisall43B/AmtUs43B/IntPayaleToFI", amount},
    {"oi11e", "AmtDisall43B/AmtUs43B/IntPayaleToFISchBank", amount},
    {"oi11f", "AmtDisall43B/AmtUs43B/LeaveEncashPayable", amount},
    {"oi11g", "AmtDisall43B/AmtUs43B/TotAmtUs43b", amount},
    {"oi12a", "AmtExciseCustomsVATOutstanding/ExciseCustomsVAT/UnionExciseDuty", amount},
    {"oi12b", "AmtExciseCustomsVATOutstanding/ExciseCustomsVAT/ServiceTax", amount},
    {"oi12c", "AmtExciseCustomsVATOutstanding/ExciseCustomsVAT/VATorSaleTax", amount},
    {"oi12d", "AmtExciseCustomsVATOutstanding/ExciseCustomsVAT/OthDutyTaxCess", amount},
    {"oi12e", "AmtExciseCustomsVATOutstanding/ExciseCustomsVAT/TotExciseCustomsVAT", amount},
    {"oi13", "DeemedProfUs33ABs", amount},
    {"oi14", "ProfTaxAmtUs41", amount},
    {"oi15", "PriorAmtIncCrDrPL", amount},
};

// The method of accounting as the layouts print it: "1" mercantile, "2" cash,
// "0" anything else.
std::string MethodOfAccounting(const std::string& method)
{
    if (method == "MERC") return "1";
    if (method == "CASH") return "2";
    return "0";
}

std::string YesOrNo(const std::string& answer) { return ChooseStr(answer == "Y", "Yes", "No"); }

// One column of the quantitative details: its key and the leaf of an item
// whose texts it adds up, as whole numbers unless fractional.
struct QuantityColumn {
    const char* key;
    const char* leaf;
    bool fractional = false;
};

// The running sum of one column.
class ColumnTotal {
public:
    explicit ColumnTotal(bool fractional) : fractional_(fractional) {}

    void Add(std::string_view s)
    {
        if (fractional_)
            decimal_.Add(s);
        else
            whole_ = AddToTotal(whole_, s);
    }

    std::string Written() const { return fractional_ ? decimal_.Written() : AmountOrNil(whole_); }

private:
    bool fractional_;
    std::int64_t whole_ = 0;
    DecimalTotal decimal_;
};

constexpr QuantityColumn TradingColumns[] = {
    {"qd_1", "OpeningStock"}, {"qd_2", "PurchaseQty"}, {"qd_3", "SaleQty"},
    {"qd_4", "ClgStock"},     {"qd_5", "AnyShortExces"},
};

constexpr QuantityColumn RawMaterialColumns[] = {
    {"qd_6a", "OpeningStock"}, {"qd_6b", "PurchaseQty"},  {"qd_6c", "PrevYrConsum"}, {"qd_6d", "SaleQty"},
    {"qd_6e", "ClgStock"},     {"qd_6f", "yldFinisProd"}, {"qd_6g", "PercentYld", true},   {"qd_6h", "AnyShortExces"},
};

constexpr QuantityColumn FinishedProductColumns[] = {
    {"qd_7a", "OpeningStock"}, {"qd_7b", "PurchaseQty"}, {"qd_7c", "PrevyrManfact"},
    {"qd_7d", "SaleQty"},      {"qd_7e", "ClgStock"},    {"qd_7f", "AnyShortExces"},
};

// A group of items below PARTA_QD; its items are the QuantitDet children.
struct QuantityGroup {
    const char* path;
    std::span<const QuantityColumn> columns;
};

constexpr QuantityGroup QuantityGroups[] = {
    {"TradingConcern", TradingColumns},
    {"ManfactrConcern/RawMaterial", RawMaterialColumns},
    {"ManfactrConcern/FinishrByProd", FinishedProductColumns},
};

} // namespace

void FillPartAOtherInfo(Extraction& x)
{
    const XmlNode info = FindChildNode(x.FormNode(), "ITRForm:PARTA_OI");
    if (!info) return;
    x.Write(OtherInfoSection, "oi1", MethodOfAccounting(ReadPath(info, "MethodOfAcct")));
    x.Write(OtherInfoSection, "oi2", YesOrNo(ReadPath(info, "ChangeInAcctMethFlg")));
    WriteKeys(x, OtherInfoSection, info, ProfitDeviationAndStockValuation);
    x.Write(OtherInfoSection, "oi4c", YesOrNo(ReadPath(info, "MethodOfValClgStk/ChngStockValMetFlg")));
    WriteKeys(x, OtherInfoSection, info, AmountsAndDisallowances);
}

void FillPartAQuantities(Extraction& x)
{
    // Every total is formed before the first key is written, so a quantity
    // that is not a whole number leaves the section unwritten.
    const XmlNode details = FindChildNode(x.FormNode(), "ITRForm:PARTA_QD");
    std::vector<ColumnTotal> totals;
    for (const QuantityGroup& group : QuantityGroups) {
        const std::size_t first = totals.size();
        for (const QuantityColumn& column : group.columns) totals.emplace_back(column.fractional);
        const XmlNode items = FindPath(details, group.path);
        for (XmlNode item = items.first_child(); item; item = item.next_sibling()) {
            if (NodeName(item) != "ITRForm:QuantitDet") continue;
            for (std::size_t c = 0; c < group.columns.size(); ++c)
                totals[first + c].Add(ReadPath(item, group.columns[c].leaf));
        }
    }
    std::size_t t = 0;
    for (const QuantityGroup& group : QuantityGroups)
        for (const QuantityColumn& column : group.columns) x.Write(QuantitySection, column.key, totals[t++].Written());
}

} // namespace pelmora
