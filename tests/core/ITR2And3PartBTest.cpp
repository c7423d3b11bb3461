/*
 * Runs the ITR-2 or ITR-3 Part B writer over returns holding chosen PartB-TI, PartB_TTI and
 * Verification elements, and checks the PART-B section it fills: total-income keys ti_, tax keys
 * tti_ and verification keys veri_. ITR-3 has a business-income line that ITR-2 lacks, so its
 * later total-income keys sit one number higher. The bank account number is an amount on ITR-2 but
 * text on ITR-3. With the blocks missing, amounts default to "Nil", text to "" and tick boxes to
 * "0".
 */
#include "extraction/FillProcedures.h"
#include "tests/support/Fills.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::Element;
using test::ElementsAt;
using test::ReturnOf;
using test::RunFills;

// Every total-income element holds its own name, so a key shows where it was read.
const std::string TotalIncomeBlock = Element(
    "PartB-TI", ElementsAt({
                    {"Salaries", "Salaries"},
                    {"IncomeFromHP", "IncomeFromHP"},
                    {"ProfBusGain/TotProfBusGain", "TotProfBusGain"},
                    {"CapGain/ShortTerm/ShortTermUs111A", "ShortTermUs111A"},
                    {"CapGain/ShortTerm/ShortTermOther", "ShortTermOther"},
                    {"CapGain/ShortTerm/TotalShortTerm", "TotalShortTerm"},
                    {"CapGain/LongTerm", "LongTerm"},
                    {"CapGain/TotalCapGains", "TotalCapGains"},
                    {"IncFromOS/OtherSrcThanOwnRaceHorse", "OtherSrcThanOwnRaceHorse"},
                    {"IncFromOS/FromOwnRaceHorse", "FromOwnRaceHorse"},
                    {"IncFromOS/TotIncFromOS", "TotIncFromOS"},
                    {"TotalTI", "TotalTI"},
                    {"CurrentYearLoss", "CurrentYearLoss"},
                    {"BalanceAfterSetoffLosses", "BalanceAfterSetoffLosses"},
                    {"BroughtFwdLossesSetoff", "BroughtFwdLossesSetoff"},
                    {"GrossTotalIncome", "GrossTotalIncome"},
                    {"DeductionsUnderScheduleVIA", "DeductionsUnderScheduleVIA"},
                    {"TotalIncome", "TotalIncome"},
                    {"NetAgricultureIncomeOrOtherIncomeForRate", "NetAgricultureIncomeOrOtherIncomeForRate"},
                    {"AggregateIncome", "AggregateIncome"},
                    {"LossesOfCurrentYearCarriedFwd", "LossesOfCurrentYearCarriedFwd"},
                }));

// Form number 2 picks the ITR-2 writer and any other number picks the ITR-3 writer; the year is
// fixed at 2009.
test::FillRun PartB(int formNo, const std::string& content)
{
    return RunFills(ReturnOf(formNo, content), formNo, 2009, {formNo == 2 ? WriteITR2PartB : WriteITR3PartB});
}

TEST(ITR2And3PartB, BusinessIncomeShiftsTheLaterTotalIncomeKeysOfITR3ByOne)
{
    const struct {
        const char* element;
        const char* itr2Key; // nullptr: ITR-2 has no key for it
        const char* itr3Key;
    } cases[] = {
        {"Salaries", "ti_1", "ti_1"},
        {"IncomeFromHP", "ti_2", "ti_2"},
        {"TotProfBusGain", nullptr, "ti_3"},
        {"ShortTermUs111A", "ti_3ai", "ti_4ai"},
        {"ShortTermOther", "ti_3aii", "ti_4aii"},
        {"TotalShortTerm", "ti_3aiii", "ti_4aiii"},
        {"LongTerm", "ti_3b", "ti_4b"},
        {"TotalCapGains", "ti_3c", "ti_4c"},
        {"OtherSrcThanOwnRaceHorse", "ti_4a", "ti_5a"},
        {"FromOwnRaceHorse", "ti_4b", "ti_5b"},
        {"TotIncFromOS", "ti_4c", "ti_5c"},
        {"TotalTI", "ti_5", "ti_6"},
        {"CurrentYearLoss", "ti_6", "ti_7"},
        {"BalanceAfterSetoffLosses", "ti_7", "ti_8"},
        {"BroughtFwdLossesSetoff", "ti_8", "ti_9"},
        {"GrossTotalIncome", "ti_9", "ti_10"},
        {"DeductionsUnderScheduleVIA", "ti_10", "ti_11"},
        {"TotalIncome", "ti_11", "ti_12"},
        {"NetAgricultureIncomeOrOtherIncomeForRate", "ti_12", "ti_13"},
        {"AggregateIncome", "ti_13", "ti_14"},
        {"LossesOfCurrentYearCarriedFwd", "ti_14", "ti_15"},
    };
    // The same block goes through both forms, so each element's two keys can be compared side by
    // side.
    const auto itr2 = PartB(2, TotalIncomeBlock);
    const auto itr3 = PartB(3, TotalIncomeBlock);
    std::vector<std::string> itr2Keys, itr3Keys;
    for (const auto& c : cases) {
        // ITR-2 has no key for the business-income element, so that row is checked only on ITR-3.
        if (c.itr2Key) {
            EXPECT_EQ(itr2.Value("PART-B", c.itr2Key), c.element) << c.itr2Key;
            itr2Keys.push_back(c.itr2Key);
        }
        EXPECT_EQ(itr3.Value("PART-B", c.itr3Key), c.element) << c.itr3Key;
        itr3Keys.push_back(c.itr3Key);
    }
    // The total-income keys come first, in the order of the statement.
    auto firstKeys = [](const test::FillRun& f, std::size_t n) {
        auto keys = f.Keys("PART-B");
        // Capping at the number of keys written keeps resize from padding with empty strings, so a
        // short key list fails showing its real contents.
        keys.resize(std::min(n, keys.size()));
        return keys;
    };
    EXPECT_EQ(firstKeys(itr2, itr2Keys.size()), itr2Keys);
    EXPECT_EQ(firstKeys(itr3, itr3Keys.size()), itr3Keys);
    // ITR-2 starts its capital gains at ti_3ai, so it has no plain ti_3, and its list ends at
    // ti_14.
    EXPECT_EQ(itr2.Value("PART-B", "ti_3"), "<absent>") << "ITR-2 has no business-income line";
    EXPECT_EQ(itr2.Value("PART-B", "ti_15"), "<absent>");
}

TEST(ITR2And3PartB, TheBankAccountNumberIsAnAmountOnITR2AndATextOnITR3)
{
    const struct {
        const char* refund; // content of Refund; nullptr for no Refund element
        const char* itr2;
        const char* itr3;
    } cases[] = {
        {"<ITRForm:BankAccountNumber>00231450098765</ITRForm:BankAccountNumber>", "00231450098765",
         "00231450098765"},
        {"<ITRForm:BankAccountNumber>0</ITRForm:BankAccountNumber>", "Nil", "0"},
        {"<ITRForm:BankAccountNumber>  </ITRForm:BankAccountNumber>", "Nil", ""},
        {"<ITRForm:RefundDue>450</ITRForm:RefundDue>", "Nil", ""},
        {nullptr, "Nil", ""},
    };
    // On ITR-2 the account number is read as an amount: "0", a blank or a missing element gives
    // "Nil", while digits with leading zeros are kept whole. On ITR-3 it is text: "0" stays "0",
    // and a blank or a missing element gives "".
    for (const auto& c : cases) {
        // A null refund leaves out PartB_TTI entirely, not just its Refund child.
        const std::string tti = c.refund ? Element("PartB_TTI", Element("Refund", c.refund)) : "";
        EXPECT_EQ(PartB(2, tti).Value("PART-B", "tti_12"), c.itr2) << (c.refund ? c.refund : "no refund");
        EXPECT_EQ(PartB(3, tti).Value("PART-B", "tti_12"), c.itr3) << (c.refund ? c.refund : "no refund");
    }
}

TEST(ITR2And3PartB, RefundChoicesTickOneBoxPerAlternative)
{
    const struct {
        const char* ecs;
        const char* accountType;
        const char* tti13a;
        const char* tti13b;
        const char* tti14a;
        const char* tti14b;
    } cases[] = {
        {"N", "SAV", "1", "0", "1", "0"},
        {"Y", "CUR", "0", "1", "0", "1"},
        {"y", "sav", "0", "0", "0", "0"},
        {"", "", "0", "0", "0", "0"},
    };
    // Only the exact uppercase codes tick a box: ECS "N" ticks tti_13a and "Y" ticks tti_13b,
    // while account type "SAV" ticks tti_14a and "CUR" ticks tti_14b. Lowercase or empty codes
    // tick neither box of a pair.
    for (const auto& c : cases) {
        const std::string refund = ElementsAt({{"Refund/EcsRequired", c.ecs},
                                               {"Refund/DepositToBankAccount/MICRCode", "400240015"},
                                               {"Refund/DepositToBankAccount/BankAccountType", c.accountType}});
        const auto written = PartB(3, Element("PartB_TTI", refund));
        EXPECT_EQ(written.Value("PART-B", "tti_13a"), c.tti13a) << c.ecs;
        EXPECT_EQ(written.Value("PART-B", "tti_13b"), c.tti13b) << c.ecs;
        EXPECT_EQ(written.Value("PART-B", "tti_14a"), c.tti14a) << c.accountType;
        EXPECT_EQ(written.Value("PART-B", "tti_14b"), c.tti14b) << c.accountType;
        // The MICR code reaches tti_14 whatever the ticks are.
        EXPECT_EQ(written.Value("PART-B", "tti_14"), "400240015");
    }
}

TEST(ITR2And3PartB, TaxComputationAndVerificationAreReadBelowTheirOwnBlocks)
{
    // Paths are relative to PartB_TTI and Verification, which sit side by side in the return body.
    const std::string content =
        Element("PartB_TTI", ElementsAt({{"ComputationOfTaxLiability/TaxPayableOnTI/TaxAtSpecialRates", "2210"},
                                         {"ComputationOfTaxLiability/TaxRelief/Section91", "330"},
                                         {"ComputationOfTaxLiability/IntrstPay/TotalIntrstPay", "780"},
                                         {"ComputationOfTaxLiability/AggregateTaxInterestLiability", "51112"},
                                         {"TaxPaid/TaxesPaid/TotalTaxesPaid", "50550"},
                                         {"TaxPaid/BalTaxPayable", "0"}})) +
        Element("Verification", ElementsAt({{"Declaration/AssesseeVerName", "ANITA RAO"},
                                            {"Declaration/AssesseeVerPAN", "AAPPR1234Q"},
                                            {"Place", "MYSORE"},
                                            {"Date", "2009-07-31"}}));
    // TaxAtSpecialRates goes to tti_1b, Section91 to tti_5c, TotalIntrstPay to tti_7d,
    // AggregateTaxInterestLiability to tti_8 and TotalTaxesPaid to tti_9d. A BalTaxPayable of "0"
    // reads "Nil", and the date 2009-07-31 is rewritten day first as 31-07-2009.
    const auto written = PartB(2, content);
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"tti_1a", "Nil"},      {"tti_1b", "2210"},        {"tti_5c", "330"},   {"tti_7d", "780"},
        {"tti_8", "51112"},     {"tti_9d", "50550"},       {"tti_10", "Nil"},   {"veri_signby", "ANITA RAO"},
        {"veri_father", ""},    {"veri_PAN", "AAPPR1234Q"}, {"veri_place", "MYSORE"}, {"veri_date", "31-07-2009"},
    };
    for (const auto& c : cases) EXPECT_EQ(written.Value("PART-B", c.key), c.value) << c.key;
}

TEST(ITR2And3PartB, AReturnWithoutTheBlocksStillGetsEveryKey)
{
    const struct {
        int formNo;
        std::size_t keys;
    } cases[] = {{2, 53}, {3, 54}};
    for (const auto& c : cases) {
        const auto written = PartB(c.formNo, "");
        const auto keys = written.Keys("PART-B");
        EXPECT_EQ(keys.size(), c.keys) << "ITR-" << c.formNo;
        for (const std::string& key : keys) {
            const std::string value = written.Value("PART-B", key);
            // The four refund tick boxes default to "0". The verification keys, the MICR key
            // tti_14 and, on ITR-3 only, the account number tti_12 default to "". Every other key
            // is an amount and defaults to "Nil".
            const bool isFlag = key == "tti_13a" || key == "tti_13b" || key == "tti_14a" || key == "tti_14b";
            const bool isText = key.starts_with("veri_") || key == "tti_14" || (c.formNo == 3 && key == "tti_12");
            // An empty date still gets its two separators, giving "--".
            if (key == "veri_date")
                EXPECT_EQ(value, "--");
            else if (isFlag)
                EXPECT_EQ(value, "0") << key;
            else if (isText)
                EXPECT_EQ(value, "") << key;
            else
                EXPECT_EQ(value, "Nil") << key;
        }
        // The verification date is always the last key written.
        EXPECT_EQ(keys.back(), "veri_date");
    }
}

} // namespace
} // namespace pelmora
