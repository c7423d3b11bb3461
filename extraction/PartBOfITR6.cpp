/*
 * Writes PART-B of ITR-6, the companies' return, by passing the shared organisation writer a table
 * of printed keys and paths below PartB_TTI. The table opens with tax on deemed total income under
 * section 115JB, gross tax payable and the section 115JAA credit. From the surcharge (tti_8) on,
 * each row names the same path as the ITR-5 row four numbers lower (tti_4). The blank section 88E
 * rows, tti_6 and tti_7, have no path and an empty constant.
 */
#include "extraction/FillProcedures.h"
#include "extraction/OrganisationPartB.h"

// PART-B of ITR-6 (companies).

namespace pelmora {

namespace {

// Below PartB_TTI. The rebate under section 88E (tti_6) and the balance
// after it (tti_7) are printed blank.
constexpr KeyRow TaxComputation[] = {
    {"tti_1", "ComputationOfTaxLiability/TaxOnDeemedTotIncSec115JB", amount},
    {"tti_2a", "ComputationOfTaxLiability/TaxPayableOnTI/TaxAtNormalRates", amount},
    {"tti_2b", "ComputationOfTaxLiability/TaxPayableOnTI/TaxAtSpecialRates", amount},
    {"tti_2c", "ComputationOfTaxLiability/TaxPayableOnTI/TaxPayableOnTotInc", amount},
    {"tti_3", "ComputationOfTaxLiability/GrossTaxPayable", amount},
    {"tti_4", "ComputationOfTaxLiability/CredUs115JAATaxPaid", amount},
    {"tti_5", "ComputationOfTaxLiability/TaxPayableAfterCredUs115JAA", amount},
    {"tti_6", "", constant("")},
    {"tti_7", "", constant("")},
    {"tti_8", "ComputationOfTaxLiability/SurchargeOnTaxPayable", amount},
    {"tti_9", "ComputationOfTaxLiability/EducationCess", amount},
    {"tti_10", "ComputationOfTaxLiability/GrossTaxLiability", amount},
    {"tti_11a", "ComputationOfTaxLiability/TaxRelief/Section90", amount},
    {"tti_11b", "ComputationOfTaxLiability/TaxRelief/Section91", amount},
    {"tti_11c", "ComputationOfTaxLiability/TaxRelief/TotTaxRelief", amount},
    {"tti_12", "ComputationOfTaxLiability/NetTaxLiability", amount},
    {"tti_13a", "ComputationOfTaxLiability/IntrstPay/IntrstPayUs234A", amount},
    {"tti_13b", "ComputationOfTaxLiability/IntrstPay/IntrstPayUs234B", amount},
    {"tti_13c", "ComputationOfTaxLiability/IntrstPay/IntrstPayUs234C", amount},
    {"tti_13d", "ComputationOfTaxLiability/IntrstPay/TotalIntrstPay", amount},
    {"tti_14", "ComputationOfTaxLiability/AggregateTaxInterestLiability", amount},
    {"tti_15a", "TaxPaid/TaxesPaid/AdvanceTax", amount},
    {"tti_15b", "TaxPaid/TaxesPaid/TDS", amount},
    {"tti_15c", "TaxPaid/TaxesPaid/TCS", amount},
    {"tti_15d", "TaxPaid/TaxesPaid/SelfAssessmentTax", amount},
    {"tti_15e", "TaxPaid/TaxesPaid/TotalTaxesPaid", amount},
    {"tti_16", "TaxPaid/BalTaxPayable", amount},
    {"tti_17", "RefundsDue", amount},
};

} // namespace

// Every path from the surcharge on also appears in ITR-5's table, which is handed to the same
// writer.
void WriteITR6PartB(Extraction& x) { organisations::WriteFirmOrCompanyPartB(x, TaxComputation); }

} // namespace pelmora
