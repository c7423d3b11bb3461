/*
 * Writes PART-B of ITR-5 by passing the shared organisation writer a table of rows, each pairing a
 * printed key with a path below PartB_TTI and how its value is printed. The rows follow the
 * printed order, from tax at normal rates to refunds due. The two section 88E rows have no path
 * and an empty constant, so they keep their places in the numbering.
 */
#include "extraction/FillProcedures.h"
#include "extraction/OrganisationPartB.h"

// PART-B of ITR-5 (firms, associations of persons, bodies of individuals).

namespace pelmora {

namespace {

// Below PartB_TTI. The rebate under section 88E (tti_2) and the balance
// after it (tti_3) are printed blank.
constexpr KeyRow TaxComputation[] = {
    {"tti_1a", "ComputationOfTaxLiability/TaxPayableOnTI/TaxAtNormalRates", amount},
    {"tti_1b", "ComputationOfTaxLiability/TaxPayableOnTI/TaxAtSpecialRates", amount},
    {"tti_1c", "ComputationOfTaxLiability/TaxPayableOnTI/TaxPayableOnTotInc", amount},
    {"tti_2", "", constant("")},
    {"tti_3", "", constant("")},
    {"tti_4", "ComputationOfTaxLiability/SurchargeOnTaxPayable", amount},
    {"tti_5", "ComputationOfTaxLiability/EducationCess", amount},
    {"tti_6", "ComputationOfTaxLiability/GrossTaxLiability", amount},
    {"tti_7a", "ComputationOfTaxLiability/TaxRelief/Section90", amount},
    {"tti_7b", "ComputationOfTaxLiability/TaxRelief/Section91", amount},
    {"tti_7c", "ComputationOfTaxLiability/TaxRelief/TotTaxRelief", amount},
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
    {"tti_13", "RefundsDue", amount},
};

} // namespace

// Only the table belongs to ITR-5; ITR-6 passes its own table to the same writer. In ITR-6 the
// keys run four numbers higher from the surcharge on, because its table begins with the section
// 115JB and 115JAA rows.
void WriteITR5PartB(Extraction& x) { organisations::WriteFirmOrCompanyPartB(x, TaxComputation); }

} // namespace pelmora
