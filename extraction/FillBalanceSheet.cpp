#include "extraction/FillProcedures.h"
#include "extraction/KeyTable.h"

#include <string>

// PART-A-BS: the balance sheet of a proprietary business (ITR-4), of a firm,
// association or body of individuals (ITR-5) or of a company (ITR-6). A key is
// the printed item number of its line, so the same key can stand for another
// line on another form, and each form's rows use the element names of that
// form's return.

namespace pelmora {

namespace {

constexpr const char* Section = "PART-A-BS";

constexpr FormSet ITR4{4};
constexpr FormSet ITR5{5};

// ITR-4 and ITR-5, below PARTA_BS. Where the two differ, the ITR-4 row comes
// first and the ITR-5 row right after it; aof_3diif is written for ITR-5 only.
constexpr KeyRow ProprietorAndFirm[] = {
    {"sof_1a", "FundSrc/PropFund/PropCap", amount, ITR4},
    {"sof_1a", "FundSrc/PartnerOrMemberFund/PartnerOrMemberCap", amount, ITR5},
    {"sof_1bi", "FundSrc/PropFund/ResrNSurp/RevResr", amount, ITR4},
    {"sof_1bi", "FundSrc/PartnerOrMemberFund/ResrNSurp/RevResr", amount, ITR5},
    {"sof_1bii", "FundSrc/PropFund/ResrNSurp/CapResr", amount, ITR4},
    {"sof_1bii", "FundSrc/PartnerOrMemberFund/ResrNSurp/CapResr", amount, ITR5},
    {"sof_1biii", "FundSrc/PropFund/ResrNSurp/StatResr", amount, ITR4},
    {"sof_1biii", "FundSrc/PartnerOrMemberFund/ResrNSurp/StatResr", amount, ITR5},
    {"sof_1biv", "FundSrc/PropFund/ResrNSurp/OthResr", amount, ITR4},
    {"sof_1biv", "FundSrc/PartnerOrMemberFund/ResrNSurp/OthResr", amount, ITR5},
    {"sof_1bv", "FundSrc/PropFund/ResrNSurp/TotResrNSurp", amount, ITR4},
    {"sof_1bv", "FundSrc/PartnerOrMemberFund/ResrNSurp/TotResrNSurp", amount, ITR5},
    {"sof_1c", "FundSrc/PropFund/TotPropFund", amount, ITR4},
    {"sof_1c", "FundSrc/PartnerOrMemberFund/TotPartnerOrMemberFund", amount, ITR5},
    {"sof_2ai", "FundSrc/LoanFunds/SecrLoan/ForeignCurrLoan", amount},
    {"sof_2aiia", "FundSrc/LoanFunds/SecrLoan/RupeeLoan/FrmBank", amount},
    {"sof_2aiib", "FundSrc/LoanFunds/SecrLoan/RupeeLoan/FrmOthrs", amount},
    {"sof_2aiic", "FundSrc/LoanFunds/SecrLoan/RupeeLoan/TotRupeeLoan", amount},
    {"sof_2aiii", "FundSrc/LoanFunds/SecrLoan/TotSecrLoan", amount},
    {"sof_2ba", "FundSrc/LoanFunds/UnsecrLoan/FrmBank", amount},
    {"sof_2bb", "FundSrc/LoanFunds/UnsecrLoan/FrmOthrs", amount},
    {"sof_2bc", "FundSrc/LoanFunds/UnsecrLoan/TotUnSecrLoan", amount},
    {"sof_2c", "FundSrc/LoanFunds/TotLoanFund", amount},
    {"sof_3", "FundSrc/DeferredTax", amount},
    {"sof_4", "FundSrc/TotFundSrc", amount},
    {"aof_1a", "FundApply/FixedAsset/GrossBlock", amount},
    {"aof_1b", "FundApply/FixedAsset/Depreciation", amount},
    {"aof_1c", "FundApply/FixedAsset/NetBlock", amount},
    {"aof_1d", "FundApply/FixedAsset/CapWrkProg", amount},
    {"aof_1e", "FundApply/FixedAsset/TotFixedAsset", amount},
    {"aof_2aai", "FundApply/Investments/LongTermInv/GovtOthSecQuoted", amount},
    {"aof_2aaii", "FundApply/Investments/LongTermInv/GovOthSecUnQoted", amount},
    {"aof_2aaiii", "FundApply/Investments/LongTermInv/TotLongTermInv", amount},
    {"aof_2bbi", "FundApply/Investments/TradeInv/EquityShares", amount},
    {"aof_2bbii", "FundApply/Investments/TradeInv/PreferShares", amount},
    {"aof_2bbiii", "FundApply/Investments/TradeInv/Debenture", amount},
    {"aof_2bbiv", "FundApply/Investments/TradeInv/TotTradeInv", amount},
    {"aof_2c", "FundApply/Investments/TotInvestments", amount},
    {"aof_3aia", "FundApply/CurrAssetLoanAdv/CurrAsset/Inventories/StoresConsumables", amount},
    {"aof_3aib", "FundApply/CurrAssetLoanAdv/CurrAsset/Inventories/RawMatl", amount},
    {"aof_3aic", "FundApply/CurrAssetLoanAdv/CurrAsset/Inventories/StkInProcess", amount},
    {"aof_3aid", "FundApply/CurrAssetLoanAdv/CurrAsset/Inventories/FinOrTradGood", amount},
    {"aof_3aie", "FundApply/CurrAssetLoanAdv/CurrAsset/Inventories/TotInventries", amount},
    {"aof_3aii", "FundApply/CurrAssetLoanAdv/CurrAsset/SndryDebtors", amount, ITR4},
    {"aof_3aii", "FundApply/CurrAssetLoanAdv/CurrAsset/SundryDebtors", amount, ITR5},
    {"aof_3aiiia", "FundApply/CurrAssetLoanAdv/CurrAsset/CashOrBankBal/CashinHand", amount},
    {"aof_3aiiib", "FundApply/CurrAssetLoanAdv/CurrAsset/CashOrBankBal/BankBal", amount},
    {"aof_3aiiic", "FundApply/CurrAssetLoanAdv/CurrAsset/CashOrBankBal/TotCashOrBankBal", amount},
    {"aof_3aaiv", "FundApply/CurrAssetLoanAdv/CurrAsset/OthCurrAsset", amount},
    {"aof_3aav", "FundApply/CurrAssetLoanAdv/CurrAsset/TotCurrAsset", amount},
    {"aof_3bbi", "FundApply/CurrAssetLoanAdv/LoanAdv/AdvRecoverable", amount},
    {"aof_3bbii", "FundApply/CurrAssetLoanAdv/LoanAdv/Deposits", amount},
    {"aof_3bbiii", "FundApply/CurrAssetLoanAdv/LoanAdv/BalWithRevAuth", amount},
    {"aof_3bbiv", "FundApply/CurrAssetLoanAdv/LoanAdv/TotLoanAdv", amount},
    {"aof_3c", "FundApply/CurrAssetLoanAdv/TotCurrAssetLoanAdv", amount},
    {"aof_3dia", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/CurrLiabilities/SundryCred", amount},
    {"aof_3dib", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/CurrLiabilities/LiabForLeasedAsset", amount},
    {"aof_3dic", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/CurrLiabilities/AccrIntonLeasedAsset", amount},
    {"aof_3did", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/CurrLiabilities/AccrIntNotDue", amount},
    {"aof_3die", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/CurrLiabilities/TotCurrLiabilities", amount},
    {"aof_3diia", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/ITProvision", amount},
    {"aof_3diib", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/WTProvision", amount, ITR4},
    {"aof_3diib", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/FBTProvision", amount, ITR5},
    {"aof_3diic", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/ELSuperAnnGratProvision", amount, ITR4},
    {"aof_3diic", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/WTProvision", amount, ITR5},
    {"aof_3diid", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/OthProvision", amount, ITR4},
    {"aof_3diid", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/ELSuperAnnGratProvision", amount, ITR5},
    {"aof_3diie", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/TotProvisions", amount, ITR4},
    {"aof_3diie", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/OthProvision", amount, ITR5},
    {"aof_3diif", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/TotProvisions", amount, ITR5},
    {"aof_3ddiii", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/TotCurrLiabilitiesProvision", amount},
    {"aof_3e", "FundApply/CurrAssetLoanAdv/NetCurrAsset", amount},
    {"aof_4a", "FundApply/MiscAdjust/MiscExpndr", amount},
    {"aof_4b", "FundApply/MiscAdjust/DefTaxAsset", amount},
    {"aof_4c", "FundApply/MiscAdjust/AccumaltedLosses", amount, ITR4},
    {"aof_4c", "FundApply/MiscAdjust/AccumultedLosses", amount, ITR5},
    {"aof_4d", "FundApply/MiscAdjust/TotMiscAdjust", amount},
    {"aof_5", "FundApply/TotFundApply", amount},
    {"aof_6a", "NoBooksOfAccBS/TotSundryDbtAmt", amount},
    {"aof_6b", "NoBooksOfAccBS/TotSundryCrdAmt", amount},
    {"aof_6c", "NoBooksOfAccBS/TotStkInTradAmt", amount},
    {"aof_6d", "NoBooksOfAccBS/CashBalAmt", amount},
};

// ITR-6, below PARTA_BSFor6. The unsecured-loans total is written "sof_2bIII"
// as the company layouts have always had it; keys are matched without regard
// to case when they are read.
constexpr KeyRow Company[] = {
    {"sof_1ai", "FundSrc/ShareHolderFund/ShareCapital/Authorised", amount},
    {"sof_1aii", "FundSrc/ShareHolderFund/ShareCapital/IssuedSubsPaidUp", amount},
    {"sof_1aiii", "FundSrc/ShareHolderFund/ShareCapital/ShareAppMoney", amount},
    {"sof_1aiv", "FundSrc/ShareHolderFund/ShareCapital/TotShareCapital", amount},
    {"sof_1bi", "FundSrc/ShareHolderFund/ResrNSurp/RevResr", amount},
    {"sof_1bii", "FundSrc/ShareHolderFund/ResrNSurp/CapResr", amount},
    {"sof_1biii", "FundSrc/ShareHolderFund/ResrNSurp/CapRedempResr", amount},
    {"sof_1biv", "FundSrc/ShareHolderFund/ResrNSurp/SecurPremResr", amount},
    {"sof_1bv", "FundSrc/ShareHolderFund/ResrNSurp/DebunRedResr", amount},
    {"sof_1bvi", "FundSrc/ShareHolderFund/ResrNSurp/StatResr", amount},
    {"sof_1bvii", "FundSrc/ShareHolderFund/ResrNSurp/GenResr", amount},
    {"sof_1bviii", "FundSrc/ShareHolderFund/ResrNSurp/PLAccount", amount},
    {"sof_1bix", "FundSrc/ShareHolderFund/ResrNSurp/TotResrNSurp", amount},
    {"sof_1c", "FundSrc/ShareHolderFund/TotShareHolderFund", amount},
    {"sof_2ai", "FundSrc/LoanFunds/SecrLoan/Debentures", amount},
    {"sof_2aii", "FundSrc/LoanFunds/SecrLoan/ForeignCurrLoan", amount},
    {"sof_2aiiiA", "FundSrc/LoanFunds/SecrLoan/RupeeLoan/FrmBank", amount},
    {"sof_2aiiiB", "FundSrc/LoanFunds/SecrLoan/RupeeLoan/FrmOthrs", amount},
    {"sof_2aiiiC", "FundSrc/LoanFunds/SecrLoan/RupeeLoan/TotRupeeLoan", amount},
    {"sof_2aiv", "FundSrc/LoanFunds/SecrLoan/TotSecrLoan", amount},
    {"sof_2biA", "FundSrc/LoanFunds/UnsecrLoan/LongTermLoan/FrmBank", amount},
    {"sof_2biB", "FundSrc/LoanFunds/UnsecrLoan/LongTermLoan/FrmOthrs", amount},
    {"sof_2biC", "FundSrc/LoanFunds/UnsecrLoan/LongTermLoan/TotLongTermLoan", amount},
    {"sof_2biiA", "FundSrc/LoanFunds/UnsecrLoan/ShortTermLoan/FrmBank", amount},
    {"sof_2biiB", "FundSrc/LoanFunds/UnsecrLoan/ShortTermLoan/FrmOthrs", amount},
    {"sof_2biiC", "FundSrc/LoanFunds/UnsecrLoan/ShortTermLoan/TotShortTermLoan", amount},
    {"sof_2bIII", "FundSrc/LoanFunds/UnsecrLoan/TotUnSecrLoan", amount},
    {"sof_2c", "FundSrc/LoanFunds/TotLoanFund", amount},
    {"sof_3", "FundSrc/DeferredTaxLiability", amount},
    {"sof_4", "FundSrc/TotFundSrc", amount},
    {"aof_1a", "FundApply/FixedAsset/GrossBlock", amount},
    {"aof_1b", "FundApply/FixedAsset/Depreciation", amount},
    {"aof_1c", "FundApply/FixedAsset/NetBlock", amount},
    {"aof_1d", "FundApply/FixedAsset/CapWrkProg", amount},
    {"aof_1e", "FundApply/FixedAsset/TotFixedAsset", amount},
    {"aof_2ai", "FundApply/Investments/LongTermInv/GovtOthSecQuoted", amount},
    {"aof_2aii", "FundApply/Investments/LongTermInv/GovOthSecUnQoted", amount},
    {"aof_2aiii", "FundApply/Investments/LongTermInv/TotLongTermInv", amount},
    {"aof_2bi", "FundApply/Investments/TradeInv/EquityShares", amount},
    {"aof_2bii", "FundApply/Investments/TradeInv/PreferShares", amount},
    {"aof_2biii", "FundApply/Investments/TradeInv/Debenture", amount},
    {"aof_2biv", "FundApply/Investments/TradeInv/TotTradeInv", amount},
    {"aof_2c", "FundApply/Investments/TotInvestments", amount},
    {"aof_3aiA", "FundApply/CurrAssetLoanAdv/CurrAsset/Inventories/StoresConsumables", amount},
    {"aof_3aiB", "FundApply/CurrAssetLoanAdv/CurrAsset/Inventories/RawMatl", amount},
    {"aof_3aiC", "FundApply/CurrAssetLoanAdv/CurrAsset/Inventories/StkInProcess", amount},
    {"aof_3aiD", "FundApply/CurrAssetLoanAdv/CurrAsset/Inventories/FinOrTradGood", amount},
    {"aof_3aiE", "FundApply/CurrAssetLoanAdv/CurrAsset/Inventories/TotInventries", amount},
    {"aof_3aiiA", "FundApply/CurrAssetLoanAdv/CurrAsset/SundryDebtors/OverSixMonthSD", amount},
    {"aof_3aiiB", "FundApply/CurrAssetLoanAdv/CurrAsset/SundryDebtors/OthSD", amount},
    {"aof_3aiiC", "FundApply/CurrAssetLoanAdv/CurrAsset/SundryDebtors/TotSundryDebtors", amount},
    {"aof_3aiiiA", "FundApply/CurrAssetLoanAdv/CurrAsset/CashOrBankBal/CashinHand", amount},
    {"aof_3aiiiB", "FundApply/CurrAssetLoanAdv/CurrAsset/CashOrBankBal/BankBal", amount},
    {"aof_3aiiiC", "FundApply/CurrAssetLoanAdv/CurrAsset/CashOrBankBal/TotCashOrBankBal", amount},
    {"aof_3aiv", "FundApply/CurrAssetLoanAdv/CurrAsset/OthCurrAsset", amount},
    {"aof_3av", "FundApply/CurrAssetLoanAdv/CurrAsset/TotCurrAsset", amount},
    {"aof_3bi", "FundApply/CurrAssetLoanAdv/LoanAdv/LoanToSubsComp", amount},
    {"aof_3bii", "FundApply/CurrAssetLoanAdv/LoanAdv/AdvRecoverable", amount},
    {"aof_3biii", "FundApply/CurrAssetLoanAdv/LoanAdv/Deposits", amount},
    {"aof_3biv", "FundApply/CurrAssetLoanAdv/LoanAdv/BalWithRevAuth", amount},
    {"aof_3bv", "FundApply/CurrAssetLoanAdv/LoanAdv/TotLoanAdv", amount},
    {"aof_3c", "FundApply/CurrAssetLoanAdv/TotCurrAssetLoanAdv", amount},
    {"aof_3diA", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/CurrLiabilities/SundryCred", amount},
    {"aof_3diB", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/CurrLiabilities/LiabForLeasedAsset", amount},
    {"aof_3diC", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/CurrLiabilities/UnpaidDividend", amount},
    {"aof_3diD", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/CurrLiabilities/UnpaidMatureDebenture", amount},
    {"aof_3diE", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/CurrLiabilities/UnpaidCallMoney", amount},
    {"aof_3diF", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/CurrLiabilities/AccrInterest", amount},
    {"aof_3diG", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/CurrLiabilities/AccrInterestNotDue", amount},
    {"aof_3diH", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/CurrLiabilities/TotCurrLiabilities", amount},
    {"aof_3diiA", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/ITProvision", amount},
    {"aof_3diiB", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/FBTProvision", amount},
    {"aof_3diiC", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/WTProvision", amount},
    {"aof_3diiD", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/ELSuperAnnGratProvision", amount},
    {"aof_3diiE", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/OthProvision", amount},
    {"aof_3diiF", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/ProposedDividend", amount},
    {"aof_3diiG", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/TaxOnDividend", amount},
    {"aof_3diiH", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/TotProvisions", amount},
    {"aof_3diii", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/TotCurrLiabilitiesProvision", amount},
    {"aof_3e", "FundApply/CurrAssetLoanAdv/NetCurrAsset", amount},
    {"aof_4a", "FundApply/MiscAdjust/MiscExpndr", amount},
    {"aof_4b", "FundApply/MiscAdjust/DefferTaxAsset", amount},
    {"aof_4c", "FundApply/MiscAdjust/ProfLossAcnt", amount},
    {"aof_4d", "FundApply/MiscAdjust/TotMiscAdjust", amount},
    {"aof_5", "FundApply/TotFundApply", amount},
};

} // namespace

void FillPartABalanceSheet(Extraction& x)
{
    const bool company = x.FormNo() == 6;
    const XmlNode sheet = FindChildNode(x.FormNode(), company ? "ITRForm:PARTA_BSFor6" : "ITRForm:PARTA_BS");
    // The year of the heading is written even when the return has no balance sheet.
    x.Write(Section, "AsOn", std::to_string(x.AssessYear()));
    if (!sheet) return;
    if (company) WriteKeys(x, Section, sheet, Company);
    else if (x.FormNo() == 4 || x.FormNo() == 5) WriteKeys(x, Section, sheet, ProprietorAndFirm);
}

} // namespace pelmora
