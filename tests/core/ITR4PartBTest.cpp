/*
 * Runs WriteITR4PartB alone and checks the PART-B section it writes. One test covers the 59 keys
 * in their fixed order and the defaults they take when the return has no blocks. The other covers
 * which element each key reads when PartB-TI, PartB_TTI and Verification are present.
 */
#include "extraction/FillProcedures.h"
#include "tests/support/Fills.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::ElementsAt;
using test::ReturnOf;
using test::RunFills;

TEST(ITR4PartB, EveryKeyIsWrittenInOrderWhenTheBlocksAreMissing)
{
    const test::FillRun run = RunFills(ReturnOf(4, ""), 4, 2009, {WriteITR4PartB});
    const std::vector<std::string> keys = run.Keys("PART-B");
    // The 23 total-income keys ti_1 to ti_15 fill positions 0 to 22, and the 31 tax keys tti_1a to
    // tti_16b fill positions 23 to 53. The five verification keys close the list.
    ASSERT_EQ(keys.size(), 59u);
    EXPECT_EQ(keys.front(), "ti_1");
    EXPECT_EQ(keys[22], "ti_15");
    EXPECT_EQ(keys[23], "tti_1a");
    EXPECT_EQ(keys[53], "tti_16b");
    EXPECT_EQ(keys[54], "veri_signby");
    EXPECT_EQ(keys.back(), "veri_date");

    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"ti_1", "Nil"},       {"ti_15", "Nil"},    {"tti_1a", "Nil"},    {"tti_2", ""},
        {"tti_3", ""},         {"tti_11c", "Nil"},  {"tti_14", ""},       {"tti_15a", "0"},
        {"tti_15b", "0"},      {"tti_16", ""},      {"tti_16a", "0"},     {"tti_16b", "0"},
        {"veri_signby", ""},   {"veri_PAN", ""},    {"veri_date", "--"},
    };
    // The text keys tti_2, tti_3, tti_14 and tti_16 default to "", the ECS and account-type boxes
    // tti_15a to tti_16b default to "0", and amounts default to "Nil".
    for (const auto& c : cases) EXPECT_EQ(run.Value("PART-B", c.key), c.value) << c.key;
}

TEST(ITR4PartB, EachBlockIsReadBelowItsOwnElement)
{
    // All paths hang off the return body, so one ElementsAt builds the three blocks at once.
    const std::string body =
        ElementsAt({{"PartB-TI/Salaries", "412500"},
                    {"PartB-TI/ProfBusGain/ProfGainSpecBus", "38250"},
                    {"PartB-TI/CapGain/LongTerm", "0"},
                    {"PartB-TI/LossesOfCurrentYearCarriedFwd", "17400"},
                    {"PartB_TTI/ComputationOfTaxLiability/TaxPayableOnTI/TaxAtSpecialRates", "6120"},
                    {"PartB_TTI/ComputationOfTaxLiability/SurchargeOnTaxPayable", "2310"},
                    {"PartB_TTI/ComputationOfTaxLiability/EducationCess", "0.00"},
                    {"PartB_TTI/ComputationOfTaxLiability/IntrstPay/IntrstPayUs234C", "845"},
                    {"PartB_TTI/TaxPaid/TaxesPaid/TCS", "1275"},
                    {"PartB_TTI/TaxPaid/BalTaxPayable", " 0 "},
                    {"PartB_TTI/Refund/BankAccountNumber", "0"},
                    {"PartB_TTI/Refund/EcsRequired", "Y"},
                    {"PartB_TTI/Refund/DepositToBankAccount/MICRCode", "400240015"},
                    {"PartB_TTI/Refund/DepositToBankAccount/BankAccountType", "CUR"},
                    {"Verification/Declaration/FatherName", "SURESH PATIL"},
                    {"Verification/Place", "PUNE"},
                    {"Verification/Date", "2009-10-31"},
                    // A surcharge outside its computation element is not read.
                    {"PartB_TTI/SurchargeOnTaxPayable", "999"}});
    const test::FillRun run = RunFills(ReturnOf(4, body), 4, 2009, {WriteITR4PartB});
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"ti_1", "412500"},       {"ti_3i", "Nil"},        {"ti_3ii", "38250"},    {"ti_4b", "Nil"},
        {"ti_15", "17400"},       {"tti_1b", "6120"},      {"tti_2", ""},          {"tti_3", ""},
        {"tti_4", "2310"},        {"tti_5", "0.00"},       {"tti_9c", "845"},      {"tti_11c", "1275"},
        {"tti_12", "Nil"},        {"tti_14", "0"},         {"tti_15a", "0"},       {"tti_15b", "1"},
        {"tti_16", "400240015"},  {"tti_16a", "0"},        {"tti_16b", "1"},       {"veri_father", "SURESH PATIL"},
        {"veri_place", "PUNE"},   {"veri_date", "31-10-2009"},
    };
    // A zero LongTerm reads "Nil", and so does the padded " 0 " of BalTaxPayable in tti_12. But
    // "0.00" is kept as written in tti_5, and the account number "0" stays as text in tti_14. ECS
    // "Y" ticks tti_15b, and "CUR" ticks tti_16b.
    for (const auto& c : cases) EXPECT_EQ(run.Value("PART-B", c.key), c.value) << c.key;
}

} // namespace
} // namespace pelmora
