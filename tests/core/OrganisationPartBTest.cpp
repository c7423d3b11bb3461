/*
 * Runs the organisation drivers and checks the PART-B section they write. The tests cover which
 * key blocks appear for each form and year, the values that missing elements produce, how present
 * values are copied, and how the bank account check boxes are set. The tax block differs between
 * ITR-5 and ITR-6, and ti_15 appears only on ITR-6. ITR-8 writes no income or tax block and puts
 * its bank block before verification.
 */
#include "tests/support/ExtractionRun.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::KeyList;
using test::ReturnOf;
using test::RunDriver;

// Key blocks in expected order; the tests join several with KeyList to form a whole PART-B key
// list.
constexpr const char* TotalIncome = "ti_1 ti_2i ti_2ii ti_2iii ti_3ai ti_3aii ti_3aiii ti_3b ti_3c ti_4a ti_4b ti_4c "
                                    "ti_5 ti_6 ti_7 ti_8 ti_9 ti_10 ti_11 ti_12 ti_13 ti_14";
constexpr const char* DeemedIncome = "ti_15";
constexpr const char* TaxOfITR5 = "tti_1a tti_1b tti_1c tti_2 tti_3 tti_4 tti_5 tti_6 tti_7a tti_7b tti_7c tti_8 "
                                  "tti_9a tti_9b tti_9c tti_9d tti_10 tti_11a tti_11b tti_11c tti_11d tti_11e "
                                  "tti_12 tti_13";
constexpr const char* TaxOfITR6 = "tti_1 tti_2a tti_2b tti_2c tti_3 tti_4 tti_5 tti_6 tti_7 tti_8 tti_9 tti_10 "
                                  "tti_11a tti_11b tti_11c tti_12 tti_13a tti_13b tti_13c tti_13d tti_14 tti_15a "
                                  "tti_15b tti_15c tti_15d tti_15e tti_16 tti_17";
constexpr const char* FringeBenefitTax = "prtc_1a prtc_1b prtc_1c prtc_1d prtc_1e prtc_2 prtc_3 prtc_4 prtc_5 "
                                         "prtc_6a prtc_6b prtc_6c prtc_7 prtc_8a prtc_8b prtc_8c prtc_9 prtc_10";
constexpr const char* Verification = "veri_signby veri_father veri_PAN veri_desig veri_place veri_date";
constexpr const char* BankAccount = "ba_1 ba_2a ba_2b ba_3 ba_3a ba_3b";
// The four check boxes alone, written in place of the whole bank block when the return has no
// ScheduleBA.
constexpr const char* BankCheckBoxes = "ba_2a ba_2b ba_3a ba_3b";

constexpr const char* WithFringeBenefitTax =
    "<ITRForm:PartCAnd8B><ITRForm:FBTPayable>41250</ITRForm:FBTPayable></ITRForm:PartCAnd8B>";
constexpr const char* WithBankAccount =
    "<ITRForm:ScheduleBA><ITRForm:BankAccountNumber>0112200345</ITRForm:BankAccountNumber></ITRForm:ScheduleBA>";

TEST(OrganisationPartB, BlocksByFormAndYear)
{
    const std::string withBank = std::string(WithFringeBenefitTax) + WithBankAccount;
    // The fringe benefit block follows the year, not the content. It is written for 2008, 2009 and
    // year 0 even without PartCAnd8B (see ITR-8 of year 0 with empty content), and dropped for
    // 2010. The bank block is full only when ScheduleBA is present; otherwise only the check boxes
    // are written.
    const struct {
        int form;
        int year;
        std::string content;
        std::vector<std::string> keys;
    } cases[] = {
        {5, 2008, withBank, KeyList({TotalIncome, TaxOfITR5, FringeBenefitTax, Verification, BankAccount})},
        {5, 2009, WithFringeBenefitTax, KeyList({TotalIncome, TaxOfITR5, FringeBenefitTax, Verification, BankCheckBoxes})},
        {5, 2010, withBank, KeyList({TotalIncome, TaxOfITR5, Verification, BankAccount})},
        {5, 0, withBank, KeyList({TotalIncome, TaxOfITR5, FringeBenefitTax, Verification, BankAccount})},
        {6, 2009, withBank, KeyList({TotalIncome, DeemedIncome, TaxOfITR6, FringeBenefitTax, Verification, BankAccount})},
        {6, 2010, WithFringeBenefitTax, KeyList({TotalIncome, DeemedIncome, TaxOfITR6, Verification, BankCheckBoxes})},
        {8, 2009, withBank, KeyList({FringeBenefitTax, BankAccount, Verification})},
        {8, 2010, WithFringeBenefitTax, KeyList({FringeBenefitTax, BankCheckBoxes, Verification})},
        {8, 0, "", KeyList({FringeBenefitTax, BankCheckBoxes, Verification})},
    };
    for (const auto& c : cases) {
        const test::DataFile file = RunDriver(ReturnOf(c.form, c.content), c.form, c.year);
        EXPECT_EQ(file.Keys("PART-B"), c.keys) << "ITR-" << c.form << " of " << c.year;
    }
}

TEST(OrganisationPartB, MissingBlocksAreWrittenWithTheValuesOfMissingElements)
{
    // Year 2009 with an empty return: every PART-B key is written, so each key's fallback can be
    // checked.
    for (int form : {5, 6, 8}) {
        const test::DataFile file = RunDriver(ReturnOf(form, ""), form, 2009);
        for (const std::string& key : file.Keys("PART-B")) {
            // Amounts fall back to Nil and verification texts to empty. The exception is the date,
            // whose positional reordering of an empty text leaves two dashes. The check boxes fall
            // back to 0.
            std::string expected = "Nil";
            if (key.starts_with("veri_")) expected = key == "veri_date" ? "--" : "";
            if (key.starts_with("ba_")) expected = "0";
            // These two tax keys on each form are expected empty, not Nil, when missing.
            if ((form == 5 && (key == "tti_2" || key == "tti_3")) || (form == 6 && (key == "tti_6" || key == "tti_7")))
                expected = "";
            EXPECT_EQ(*file.Find("PART-B", key), expected) << "ITR-" << form << " " << key;
        }
    }
}

TEST(OrganisationPartB, ValuesFollowTheirRules)
{
    // Texts with odd spacing and zeros, plus a second PartB-TI element, check how each value is
    // copied.
    const std::string content = R"(
      <ITRForm:PartB-TI>
        <ITRForm:IncomeFromHP>0</ITRForm:IncomeFromHP>
        <ITRForm:ProfBusGain><ITRForm:ProfGainSpecBus>   </ITRForm:ProfGainSpecBus>
          <ITRForm:TotProfBusGain>0.00</ITRForm:TotProfBusGain></ITRForm:ProfBusGain>
        <ITRForm:CapGain><ITRForm:ShortTerm><ITRForm:ShortTermOther> 2750</ITRForm:ShortTermOther></ITRForm:ShortTerm>
          <ITRForm:LongTerm>88410</ITRForm:LongTerm></ITRForm:CapGain>
        <ITRForm:DeemedTotIncSec115JB>1250000</ITRForm:DeemedTotIncSec115JB>
      </ITRForm:PartB-TI>
      <ITRForm:PartB-TI><ITRForm:TotalTI>999</ITRForm:TotalTI></ITRForm:PartB-TI>
      <ITRForm:PartB_TTI>
        <ITRForm:ComputationOfTaxLiability>
          <ITRForm:TaxOnDeemedTotIncSec115JB>127500</ITRForm:TaxOnDeemedTotIncSec115JB>
          <ITRForm:IntrstPay><ITRForm:IntrstPayUs234C>1120</ITRForm:IntrstPayUs234C></ITRForm:IntrstPay>
        </ITRForm:ComputationOfTaxLiability>
        <ITRForm:TaxPaid><ITRForm:TaxesPaid><ITRForm:TCS>640</ITRForm:TCS></ITRForm:TaxesPaid>
          <ITRForm:BalTaxPayable>3310</ITRForm:BalTaxPayable></ITRForm:TaxPaid>
        <ITRForm:RefundsDue>0</ITRForm:RefundsDue>
      </ITRForm:PartB_TTI>
      <ITRForm:PartCAnd8B>
        <ITRForm:FBTInterestPayable><ITRForm:DefaultFileUs115WK>215</ITRForm:DefaultFileUs115WK></ITRForm:FBTInterestPayable>
        <ITRForm:RefundFBT>78</ITRForm:RefundFBT>
      </ITRForm:PartCAnd8B>
      <ITRForm:Verification>
        <ITRForm:Declaration><ITRForm:AssesseeVerName>ANITA DESAI</ITRForm:AssesseeVerName>
          <ITRForm:Capacity>MANAGING DIRECTOR</ITRForm:Capacity></ITRForm:Declaration>
        <ITRForm:Place>NASHIK</ITRForm:Place>
        <ITRForm:Date>31/07/2009</ITRForm:Date>
      </ITRForm:Verification>
      <ITRForm:ScheduleBA>
        <ITRForm:BankAccountNumber> 00210045 </ITRForm:BankAccountNumber>
        <ITRForm:DepositToBankAccount><ITRForm:MICRCode>422002003</ITRForm:MICRCode></ITRForm:DepositToBankAccount>
      </ITRForm:ScheduleBA>)";
    const test::DataFile file = RunDriver(ReturnOf(6, content), 6, 2009);
    // An amount that is zero, white space only or missing reads Nil (for example ti_1, ti_2ii,
    // tti_17). By contrast, 0.00 and a leading space are kept as written (ti_2iii, ti_3aii), and
    // the account number keeps its spaces. The verification date is reordered by position, so
    // 31/07/2009 becomes 09-/2-31/0.
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"ti_1", "Nil"},           {"ti_2ii", "Nil"},          {"ti_2iii", "0.00"},      {"ti_3aii", " 2750"},
        {"ti_3b", "88410"},        {"ti_5", "Nil"},            {"ti_15", "1250000"},     {"tti_1", "127500"},
        {"tti_13c", "1120"},       {"tti_15c", "640"},         {"tti_16", "3310"},       {"tti_17", "Nil"},
        {"tti_6", ""},             {"prtc_6b", "215"},         {"prtc_10", "78"},        {"veri_signby", "ANITA DESAI"},
        {"veri_father", ""},       {"veri_desig", "MANAGING DIRECTOR"}, {"veri_place", "NASHIK"},
        {"veri_date", "09-/2-31/0"}, {"ba_1", " 00210045 "},   {"ba_3", "422002003"},
    };
    for (const auto& c : cases) {
        const std::string* value = file.Find("PART-B", c.key);
        // Find gives null for a key that was not written; ASSERT stops the test before that
        // pointer is dereferenced.
        ASSERT_NE(value, nullptr) << c.key;
        EXPECT_EQ(*value, c.value) << c.key;
    }
}

TEST(OrganisationPartB, BankAccountCheckBoxesTestOneTextPerPair)
{
    // Each box is 1 only when its text matches exactly. Y with SAV sets ba_2b and ba_3a, and N
    // with CUR sets ba_2a and ba_3b. Lower case, empty or longer texts such as YES or SAVINGS
    // leave all four at 0.
    const struct {
        const char* ecs;
        const char* accountType;
        const char* ba_2a;
        const char* ba_2b;
        const char* ba_3a;
        const char* ba_3b;
    } cases[] = {
        {"Y", "SAV", "0", "1", "1", "0"}, {"N", "CUR", "1", "0", "0", "1"}, {"y", "sav", "0", "0", "0", "0"},
        {"", "", "0", "0", "0", "0"},     {"YES", "SAVINGS", "0", "0", "0", "0"},
    };
    for (const auto& c : cases) {
        // ScheduleBA is present, so the full bank block is written, but only the ECS flag and
        // account type are given.
        const std::string content = std::string("<ITRForm:ScheduleBA><ITRForm:EcsRequired>") + c.ecs +
                                    "</ITRForm:EcsRequired><ITRForm:DepositToBankAccount><ITRForm:BankAccountType>" +
                                    c.accountType + "</ITRForm:BankAccountType></ITRForm:DepositToBankAccount>"
                                                    "</ITRForm:ScheduleBA>";
        // The same texts must set the same boxes on every organisation form.
        for (int form : {5, 6, 8}) {
            const test::DataFile file = RunDriver(ReturnOf(form, content), form, 2009);
            const std::string where = "ITR-" + std::to_string(form) + " " + c.ecs + "/" + c.accountType;
            EXPECT_EQ(*file.Find("PART-B", "ba_2a"), c.ba_2a) << where;
            EXPECT_EQ(*file.Find("PART-B", "ba_2b"), c.ba_2b) << where;
            EXPECT_EQ(*file.Find("PART-B", "ba_3a"), c.ba_3a) << where;
            EXPECT_EQ(*file.Find("PART-B", "ba_3b"), c.ba_3b) << where;
        }
    }
}

} // namespace
} // namespace pelmora
