/*
 * Picks one of two key tables by assessment year and writes it below the ITR1FORM:ITR1 child of
 * the return node, then writes the shared verification keys below that element's Verification
 * child. The 2010 table uses id_ keys with paths below ITR1_IncomeDeductions and
 * ITR1_TaxComputation. The earlier table uses ti_ keys below IncomeDeductions and TaxComputation,
 * and gives income from other sources, agricultural income, surcharge and interest lines of their
 * own. Both read the same TaxPaid and Refund paths. Unprefixed names in these tables become
 * ITRForm: names in ReadPath, so only the outer element carries the ITR1FORM prefix.
 */
#include "extraction/FillProcedures.h"
#include "extraction/KeyTable.h"
#include "extraction/VerificationKeys.h"

// PART-B of ITR-1: income, deductions, tax, taxes paid, refund and the
// verification, read below the ITR1FORM:ITR1 element of the return.

namespace pelmora {

namespace {

// Assessment year 2010 (SARAL-II).
constexpr KeyRow PartB2010[] = {
    {"id_1", "ITR1_IncomeDeductions/IncomeFromSal", amount},
    {"id_2", "ITR1_IncomeDeductions/TotalIncomeOfHP", amount},
    {"id_3", "ITR1_IncomeDeductions/IncomeOthSrc", amount},
    {"id_4", "ITR1_IncomeDeductions/GrossTotIncome", amount},
    {"id_5a", "ITR1_IncomeDeductions/DeductUndChapVIA/Section80C", amount},
    {"id_5b", "ITR1_IncomeDeductions/DeductUndChapVIA/Section80CCC", amount},
    {"id_5c", "ITR1_IncomeDeductions/DeductUndChapVIA/Section80CCD", amount},
    {"id_5d", "ITR1_IncomeDeductions/DeductUndChapVIA/Section80D", amount},
    {"id_5e", "ITR1_IncomeDeductions/DeductUndChapVIA/Section80DD", amount},
    {"id_5f", "ITR1_IncomeDeductions/DeductUndChapVIA/Section80DDB", amount},
    {"id_5g", "ITR1_IncomeDeductions/DeductUndChapVIA/Section80E", amount},
    {"id_5h", "ITR1_IncomeDeductions/DeductUndChapVIA/Section80G", amount},
    {"id_5i", "ITR1_IncomeDeductions/DeductUndChapVIA/Section80GG", amount},
    {"id_5j", "ITR1_IncomeDeductions/DeductUndChapVIA/Section80GGA", amount},
    {"id_5k", "ITR1_IncomeDeductions/DeductUndChapVIA/Section80GGC", amount},
    {"id_5l", "ITR1_IncomeDeductions/DeductUndChapVIA/Section80U", amount},
    {"id_6", "ITR1_IncomeDeductions/DeductUndChapVIA/TotalChapVIADeductions", amount},
    {"id_7", "ITR1_IncomeDeductions/TotalIncome", amount},
    {"id_8", "ITR1_TaxComputation/TotalTaxPayable", amount},
    {"id_9", "ITR1_TaxComputation/EducationCess", amount},
    {"id_10", "ITR1_TaxComputation/GrossTaxLiability", amount},
    {"id_11", "ITR1_TaxComputation/Section89", amount},
    {"id_12", "ITR1_TaxComputation/Section90and91", amount},
    {"id_13", "ITR1_TaxComputation/NetTaxLiability", amount},
    {"id_14", "ITR1_TaxComputation/TotalIntrstPay", amount},
    {"id_15", "ITR1_TaxComputation/TotTaxPlusIntrstPay", amount},
    {"id_16a", "TaxPaid/TaxesPaid/AdvanceTax", amount},
    {"id_16b", "TaxPaid/TaxesPaid/TDS", amount},
    {"id_16c", "TaxPaid/TaxesPaid/SelfAssessmentTax", amount},
    {"id_17", "TaxPaid/TaxesPaid/TotalTaxesPaid", amount},
    {"id_18", "TaxPaid/BalTaxPayable", amount},
    {"id_19", "Refund/RefundDue", amount},
    {"id_20", "Refund/BankAccountNumber", text},
    {"id_21a", "Refund/EcsRequired", flag("N")},
    {"id_21b", "Refund/EcsRequired", flag("Y")},
    {"id_22a", "Refund/DepositToBankAccount/MICRCode", text},
    {"id_22b1", "Refund/DepositToBankAccount/BankAccountType", flag("SAV")},
    {"id_22b2", "Refund/DepositToBankAccount/BankAccountType", flag("CUR")},
};

// Assessment years 2008 and 2009, and an unrecognised year.
constexpr KeyRow PartBEarlier[] = {
    {"ti_1", "IncomeDeductions/IncomeFromSal", amount},
    {"ti_2a", "IncomeDeductions/IncomeOthSrc/FamPension", amount},
    {"ti_2b", "IncomeDeductions/IncomeOthSrc/IndInterest", amount},
    {"ti_2c", "IncomeDeductions/IncomeOthSrc/IncomeFromOS", amount},
    {"ti_3", "IncomeDeductions/GrossTotIncome", amount},
    {"ti_4a", "IncomeDeductions/DeductUndChapVIA/Section80C", amount},
    {"ti_4b", "IncomeDeductions/DeductUndChapVIA/Section80CCC", amount},
    {"ti_4c", "IncomeDeductions/DeductUndChapVIA/Section80CCD", amount},
    {"ti_4d", "IncomeDeductions/DeductUndChapVIA/Section80D", amount},
    {"ti_4e", "IncomeDeductions/DeductUndChapVIA/Section80DD", amount},
    {"ti_4f", "IncomeDeductions/DeductUndChapVIA/Section80DDB", amount},
    {"ti_4g", "IncomeDeductions/DeductUndChapVIA/Section80E", amount},
    {"ti_4h", "IncomeDeductions/DeductUndChapVIA/Section80G", amount},
    {"ti_4i", "IncomeDeductions/DeductUndChapVIA/Section80GG", amount},
    {"ti_4j", "IncomeDeductions/DeductUndChapVIA/Section80GGA", amount},
    {"ti_4k", "IncomeDeductions/DeductUndChapVIA/Section80GGC", amount},
    {"ti_4l", "IncomeDeductions/DeductUndChapVIA/Section80U", amount},
    {"ti_4m", "IncomeDeductions/DeductUndChapVIA/TotalChapVIADeductions", amount},
    {"ti_5", "IncomeDeductions/TotalIncome", amount},
    {"ti_6", "IncomeDeductions/NetAgriculturalIncome", amount},
    {"ti_7", "IncomeDeductions/AggregateIncome", amount},
    {"ti_8a", "TaxComputation/TaxOnAggregateInc", amount},
    {"ti_8b", "TaxComputation/RebateOnAgriInc", amount},
    {"ti_9a", "TaxComputation/TotalTaxPayable", amount},
    {"ti_9b", "TaxComputation/SurchargeOnTaxPayable", amount},
    {"ti_9c", "TaxComputation/EducationCess", amount},
    {"ti_9d", "TaxComputation/GrossTaxLiability", amount},
    {"ti_10", "TaxComputation/Section89", amount},
    {"ti_11", "TaxComputation/Section90and91", amount},
    {"ti_12", "TaxComputation/NetTaxLiability", amount},
    {"ti_13a", "TaxComputation/IntrstPay/IntrstPayUs234A", amount},
    {"ti_13b", "TaxComputation/IntrstPay/IntrstPayUs234B", amount},
    {"ti_13c", "TaxComputation/IntrstPay/IntrstPayUs234C", amount},
    {"ti_13d", "TaxComputation/IntrstPay/TotalIntrstPay", amount},
    {"ti_14", "TaxComputation/TotTaxPlusIntrstPay", amount},
    {"ti_15a", "TaxPaid/TaxesPaid/AdvanceTax", amount},
    {"ti_15b", "TaxPaid/TaxesPaid/TDS", amount},
    {"ti_15c", "TaxPaid/TaxesPaid/SelfAssessmentTax", amount},
    {"ti_15d", "TaxPaid/TaxesPaid/TotalTaxesPaid", amount},
    {"ti_16", "TaxPaid/BalTaxPayable", amount},
    {"ti_17", "Refund/RefundDue", amount},
    {"ti_18", "Refund/BankAccountNumber", text},
    {"ti_19a", "Refund/EcsRequired", flag("N")},
    {"ti_19b", "Refund/EcsRequired", flag("Y")},
    {"ti_20", "Refund/DepositToBankAccount/MICRCode", text},
    {"ti_20a", "Refund/DepositToBankAccount/BankAccountType", flag("SAV")},
    {"ti_20b", "Refund/DepositToBankAccount/BankAccountType", flag("CUR")},
};

} // namespace

// The ITR-1 data is taken from the ITR1FORM:ITR1 child of x.ReturnNode(), whereas the other PART-B
// writers start from x.FormNode().
void WriteITR1PartB(Extraction& x)
{
    // The layout follows the recognised year, not the elements found.
    const XmlNode itr1 = FindChildNode(x.ReturnNode(), "ITR1FORM:ITR1");
    // Only exactly 2010 picks PartB2010; 2008, 2009, 2011 or any unrecognised year takes
    // PartBEarlier. No row narrows its form set, so every listed key is written, a blank text
    // giving "Nil" amounts, empty texts and "0" flags. Each flag pair reads one element against
    // two literals. EcsRequired "Y" gives id_21a "0" and id_21b "1", while a blank element clears
    // both.
    WriteKeys(x, "PART-B", itr1, x.AssessYear() == 2010 ? KeyTable(PartB2010) : KeyTable(PartBEarlier));
    // The verification is looked up below itr1, not below the form node, so a Verification element
    // elsewhere in the return is not read. The same VerificationKeys table serves ITR-2, ITR-3 and
    // ITR-4.
    WriteKeys(x, "PART-B", FindChildNode(itr1, "ITRForm:Verification"), VerificationKeys);
}

} // namespace pelmora
