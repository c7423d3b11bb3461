/*
 * One WritePartB serves both forms. It writes three tables below three children of the form node,
 * and WriteKeys checks each row's FormSet against the return's form number to decide which rows
 * apply. Rows tagged ITR2 or ITR3 come in pairs that read the same element under different keys,
 * while untagged rows keep the default form set. A key name may appear in both forms' rows with
 * different sources: ti_4b is FromOwnRaceHorse for ITR2 but CapGain/LongTerm for ITR3. Only one of
 * the two meanings is written for any one return.
 */
#include "extraction/FillProcedures.h"
#include "extraction/KeyTable.h"
#include "extraction/VerificationKeys.h"

// PART-B of ITR-2 and ITR-3: the statement of total income, the computation
// of tax with taxes paid and refund, and the verification. ITR-3 has a line
// for business income (ti_3), so its later total-income keys are numbered one
// higher than those of ITR-2; and ITR-3 copies the refund's bank account
// number as text where ITR-2 treats it as an amount.

namespace pelmora {

namespace {

constexpr const char* Section = "PART-B";

// Tags rows numbered without a business line, so TotalTI is written as ti_5 and the bank account
// number as an amount.
constexpr FormSet ITR2{2};
// Tags rows shifted by the business line, so TotalTI becomes ti_6 and the bank account number is
// read as text.
constexpr FormSet ITR3{3};

// Below PartB-TI.
constexpr KeyRow TotalIncome[] = {
    {"ti_1", "Salaries", amount},
    {"ti_2", "IncomeFromHP", amount},
    {"ti_3", "ProfBusGain/TotProfBusGain", amount, ITR3},
    {"ti_3ai", "CapGain/ShortTerm/ShortTermUs111A", amount, ITR2},
    {"ti_4ai", "CapGain/ShortTerm/ShortTermUs111A", amount, ITR3},
    {"ti_3aii", "CapGain/ShortTerm/ShortTermOther", amount, ITR2},
    {"ti_4aii", "CapGain/ShortTerm/ShortTermOther", amount, ITR3},
    {"ti_3aiii", "CapGain/ShortTerm/TotalShortTerm", amount, ITR2},
    {"ti_4aiii", "CapGain/ShortTerm/TotalShortTerm", amount, ITR3},
    {"ti_3b", "CapGain/LongTerm", amount, ITR2},
    {"ti_4b", "CapGain/LongTerm", amount, ITR3},
    {"ti_3c", "CapGain/TotalCapGains", amount, ITR2},
    {"ti_4c", "CapGain/TotalCapGains", amount, ITR3},
    {"ti_4a", "IncFromOS/OtherSrcThanOwnRaceHorse", amount, ITR2},
    {"ti_5a", "IncFromOS/OtherSrcThanOwnRaceHorse", amount, ITR3},
    {"ti_4b", "IncFromOS/FromOwnRaceHorse", amount, ITR2},
    {"ti_5b", "IncFromOS/FromOwnRaceHorse", amount, ITR3},
    {"ti_4c", "IncFromOS/TotIncFromOS", amount, ITR2},
    {"ti_5c", "IncFromOS/TotIncFromOS", amount, ITR3},
    {"ti_5", "TotalTI", amount, ITR2},
    {"ti_6", "TotalTI", amount, ITR3},
    {"ti_6", "CurrentYearLoss", amount, ITR2},
    {"ti_7", "CurrentYearLoss", amount, ITR3},
    {"ti_7", "BalanceAfterSetoffLosses", amount, ITR2},
    {"ti_8", "BalanceAfterSetoffLosses", amount, ITR3},
    {"ti_8", "BroughtFwdLossesSetoff", amount, ITR2},
    {"ti_9", "BroughtFwdLossesSetoff", amount, ITR3},
    {"ti_9", "GrossTotalIncome", amount, ITR2},
    {"ti_10", "GrossTotalIncome", amount, ITR3},
    {"ti_10", "DeductionsUnderScheduleVIA", amount, ITR2},
    {"ti_11", "DeductionsUnderScheduleVIA", amount, ITR3},
    {"ti_11", "TotalIncome", amount, ITR2},
    {"ti_12", "TotalIncome", amount, ITR3},
    {"ti_12", "NetAgricultureIncomeOrOtherIncomeForRate", amount, ITR2},
    {"ti_13", "NetAgricultureIncomeOrOtherIncomeForRate", amount, ITR3},
    {"ti_13", "AggregateIncome", amount, ITR2},
    {"ti_14", "AggregateIncome", amount, ITR3},
    {"ti_14", "LossesOfCurrentYearCarriedFwd", amount, ITR2},
    {"ti_15", "LossesOfCurrentYearCarriedFwd", amount, ITR3},
};

// Below PartB_TTI.
constexpr KeyRow TaxComputation[] = {
    {"tti_1a", "ComputationOfTaxLiability/TaxPayableOnTI/TaxAtNormalRatesOnAggrInc", amount},
    {"tti_1b", "ComputationOfTaxLiability/TaxPayableOnTI/TaxAtSpecialRates", amount},
    {"tti_1c", "ComputationOfTaxLiability/TaxPayableOnTI/TaxPayableOnTotInc", amount},
    {"tti_2", "ComputationOfTaxLiability/SurchargeOnTaxPayable", amount},
    {"tti_3", "ComputationOfTaxLiability/EducationCess", amount},
    {"tti_4", "ComputationOfTaxLiability/GrossTaxLiability", amount},
    {"tti_5a", "ComputationOfTaxLiability/TaxRelief/Section89", amount},
    {"tti_5b", "ComputationOfTaxLiability/TaxRelief/Section90", amount},
    {"tti_5c", "ComputationOfTaxLiability/TaxRelief/Section91", amount},
    {"tti_5d", "ComputationOfTaxLiability/TaxRelief/TotTaxRelief", amount},
    {"tti_6", "ComputationOfTaxLiability/NetTaxLiability", amount},
    {"tti_7a", "ComputationOfTaxLiability/IntrstPay/IntrstPayUs234A", amount},
    {"tti_7b", "ComputationOfTaxLiability/IntrstPay/IntrstPayUs234B", amount},
    {"tti_7c", "ComputationOfTaxLiability/IntrstPay/IntrstPayUs234C", amount},
    {"tti_7d", "ComputationOfTaxLiability/IntrstPay/TotalIntrstPay", amount},
    {"tti_8", "ComputationOfTaxLiability/AggregateTaxInterestLiability", amount},
    {"tti_9a", "TaxPaid/TaxesPaid/AdvanceTax", amount},
    {"tti_9b", "TaxPaid/TaxesPaid/TDS", amount},
    {"tti_9c", "TaxPaid/TaxesPaid/SelfAssessmentTax", amount},
    {"tti_9d", "TaxPaid/TaxesPaid/TotalTaxesPaid", amount},
    {"tti_10", "TaxPaid/BalTaxPayable", amount},
    {"tti_11", "Refund/RefundDue", amount},
    {"tti_12", "Refund/BankAccountNumber", amount, ITR2},
    {"tti_12", "Refund/BankAccountNumber", text, ITR3},
    {"tti_13a", "Refund/EcsRequired", flag("N")},
    {"tti_13b", "Refund/EcsRequired", flag("Y")},
    {"tti_14", "Refund/DepositToBankAccount/MICRCode", text},
    {"tti_14a", "Refund/DepositToBankAccount/BankAccountType", flag("SAV")},
    {"tti_14b", "Refund/DepositToBankAccount/BankAccountType", flag("CUR")},
};

// Every key is written whether or not its block is in the return.
void WritePartB(Extraction& x)
{
    // Of the 39 rows here, 2 are untagged, 18 are tagged ITR2 and 19 are tagged ITR3. An ITR-2
    // return therefore gets 20 ti_ keys and an ITR-3 return gets 21, the extra one being ti_3.
    WriteKeys(x, Section, FindChildNode(x.FormNode(), "ITRForm:PartB-TI"), TotalIncome);
    // Of the 29 rows, only tti_12 is doubled, so each form writes 28 keys. ITR-2 applies the
    // amount rule to it, turning a blank into "Nil", and ITR-3 applies the text rule, leaving a
    // blank empty.
    WriteKeys(x, Section, FindChildNode(x.FormNode(), "ITRForm:PartB_TTI"), TaxComputation);
    // The verification is found below the form node here, whereas ITR-1 looks below its own
    // ITR1FORM:ITR1 element.
    WriteKeys(x, Section, FindChildNode(x.FormNode(), "ITRForm:Verification"), VerificationKeys);
}

} // namespace

// Both entry points run the same code; only the form number carried by x tells the two apart
// inside WriteKeys.
void WriteITR2PartB(Extraction& x) { WritePartB(x); }
void WriteITR3PartB(Extraction& x) { WritePartB(x); }

} // namespace pelmora
