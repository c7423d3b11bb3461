/*
 * WriteITR4PartB runs WriteKeys three times with fixed tables and makes no choice by form or year,
 * since every row keeps the default form set. Compared with ITR-2 and ITR-3, the total-income
 * table splits business income into ti_3i to ti_3iii and has no form-tagged pairs. Its tax
 * computation adds TCS as tti_11c, which moves the taxes-paid total to tti_11e.
 */
#include "extraction/FillProcedures.h"
#include "extraction/KeyTable.h"
#include "extraction/VerificationKeys.h"

// PART-B of ITR-4: the statement of total income, the computation of tax with
// taxes paid and refund, and the verification, each block read below its own
// element of the form. Every key is written whatever the return holds.

namespace pelmora {

namespace {

constexpr const char* Section = "PART-B";

// Below PartB-TI.
constexpr KeyRow TotalIncome[] = {
    {"ti_1", "Salaries", amount},
    {"ti_2", "IncomeFromHP", amount},
    {"ti_3i", "ProfBusGain/ProfGainNoSpecBus", amount},
    {"ti_3ii", "ProfBusGain/ProfGainSpecBus", amount},
    {"ti_3iii", "ProfBusGain/TotProfBusGain", amount},
    {"ti_4ai", "CapGain/ShortTerm/ShortTermUs111A", amount},
    {"ti_4aii", "CapGain/ShortTerm/ShortTermOther", amount},
    {"ti_4aiii", "CapGain/ShortTerm/TotalShortTerm", amount},
    {"ti_4b", "CapGain/LongTerm", amount},
    {"ti_4c", "CapGain/TotalCapGains", amount},
    {"ti_5a", "IncFromOS/OtherSrcThanOwnRaceHorse", amount},
    {"ti_5b", "IncFromOS/FromOwnRaceHorse", amount},
    {"ti_5c", "IncFromOS/TotIncFromOS", amount},
    {"ti_6", "TotalTI", amount},
    {"ti_7", "CurrentYearLoss", amount},
    {"ti_8", "BalanceAfterSetoffLosses", amount},
    {"ti_9", "BroughtFwdLossesSetoff", amount},
    {"ti_10", "GrossTotalIncome", amount},
    {"ti_11", "DeductionsUnderScheduleVIA", amount},
    {"ti_12", "TotalIncome", amount},
    {"ti_13", "NetAgricultureIncomeOrOtherIncomeForRate", amount},
    {"ti_14", "AggregateIncome", amount},
    {"ti_15", "LossesOfCurrentYearCarriedFwd", amount},
};

// Below PartB_TTI. Lines 2 and 3 of the printed computation stay empty; the
// surcharge and the cess follow as lines 4 and 5.
constexpr KeyRow TaxComputation[] = {
    {"tti_1a", "ComputationOfTaxLiability/TaxPayableOnTI/TaxAtNormalRatesOnAggrInc", amount},
    {"tti_1b", "ComputationOfTaxLiability/TaxPayableOnTI/TaxAtSpecialRates", amount},
    {"tti_1c", "ComputationOfTaxLiability/TaxPayableOnTI/TaxPayableOnTotInc", amount},
    {"tti_2", "", constant("")},
    {"tti_3", "", constant("")},
    {"tti_4", "ComputationOfTaxLiability/SurchargeOnTaxPayable", amount},
    {"tti_5", "ComputationOfTaxLiability/EducationCess", amount},
    {"tti_6", "ComputationOfTaxLiability/GrossTaxLiability", amount},
    {"tti_7a", "ComputationOfTaxLiability/TaxRelief/Section89", amount},
    {"tti_7b", "ComputationOfTaxLiability/TaxRelief/Section90", amount},
    {"tti_7c", "ComputationOfTaxLiability/TaxRelief/Section91", amount},
    {"tti_7d", "ComputationOfTaxLiability/TaxRelief/TotTaxRelief", amount},
    {"tti_8", "ComputationOfTaxLiability/NetTaxLiability", amount},
    {"tti_9a", "ComputationOfTaxLiability/IntrstPay/IntrstPayUs234A", amount},
    {"tti_9b", "ComputationOfTaxLiability/IntrstPay/IntrstPayUs234B", amount},
    {"tti_9c", "ComputationOfTaxLiability/IntrstPay/IntrstPayUs234C", amount},
    {"tti_9d", "ComputationOfTaxLiability/IntrstPay/TotalIntrstPay", amount},
    {"tti_10", "ComputationOfTaxLiability/AggregateTaxInterestLiability", amount},
    {"tti_11a", "TaxPaid/TaxesPaid/AdvanceTax", amount},
    {"tti_11b", "TaxPaid/TaxesPaid/TDS", amount},
    {"tti_11c", "TaxPaid/TaxesPaid/TCS", amount},
    {"tti_11d", "TaxPaid/TaxesPaid/SelfAssessmentTax", amount},
    {"tti_11e", "TaxPaid/TaxesPaid/TotalTaxesPaid", amount},
    {"tti_12", "TaxPaid/BalTaxPayable", amount},
    {"tti_13", "Refund/RefundDue", amount},
    {"tti_14", "Refund/BankAccountNumber", text},
    {"tti_15a", "Refund/EcsRequired", flag("N")},
    {"tti_15b", "Refund/EcsRequired", flag("Y")},
    {"tti_16", "Refund/DepositToBankAccount/MICRCode", text},
    {"tti_16a", "Refund/DepositToBankAccount/BankAccountType", flag("SAV")},
    {"tti_16b", "Refund/DepositToBankAccount/BankAccountType", flag("CUR")},
};

} // namespace

// Unlike ITR-1, nothing here depends on the assessment year.
void WriteITR4PartB(Extraction& x)
{
    // The 23 rows of this table are written in table order, their paths taken relative to the
    // PartB-TI child.
    WriteKeys(x, Section, FindChildNode(x.FormNode(), "ITRForm:PartB-TI"), TotalIncome);
    // tti_2 and tti_3 are constant rows: ReadSource skips their empty source and ApplyRule returns
    // the empty literal. Every later line therefore sits two numbers above its ITR-2/ITR-3 key, so
    // NetTaxLiability is tti_8 here and tti_6 there.
    WriteKeys(x, Section, FindChildNode(x.FormNode(), "ITRForm:PartB_TTI"), TaxComputation);
    // The shared verification table is read below the form node's Verification child, as for ITR-2
    // and ITR-3.
    WriteKeys(x, Section, FindChildNode(x.FormNode(), "ITRForm:Verification"), VerificationKeys);
}

} // namespace pelmora
