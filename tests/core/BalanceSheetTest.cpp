/*
 * Checks how FillPartABalanceSheet writes the PART-A-BS section of the report for ITR-4, ITR-5 and
 * ITR-6. Each test builds a return body from test elements, runs only that one fill through Fill,
 * and reads the result back by key. ITR-4 and ITR-5 take the sheet from the PARTA_BS element and
 * ITR-6 from PARTA_BSFor6, as SheetOf picks. The tests pin down key counts and order, which
 * element names each form reads, the AsOn year, and how amount text is copied.
 */
#include "extraction/FillProcedures.h"
#include "tests/support/Fills.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelmora {
namespace {

using test::Element;
using test::ElementsAt;
using test::ReturnOf;
using test::RunFills;

// The report section every test here reads; both Keys and Value take it.
constexpr const char* Section = "PART-A-BS";

// Only form 6 maps to the company element; every other number gets PARTA_BS, including forms that
// write no balance sheet.
const char* SheetOf(int formNo) { return formNo == 6 ? "PARTA_BSFor6" : "PARTA_BS"; }

// The year defaults to 2009; only the AsOn test varies it.
test::FillRun Fill(int formNo, const std::string& body, int year = 2009)
{
    return RunFills(ReturnOf(formNo, body), formNo, year, {FillPartABalanceSheet});
}

TEST(BalanceSheet, EachLayoutWritesAllItsKeysAfterAsOn)
{
    // keys counts the lines after AsOn, last is the final key written, and notWritten is a key of
    // another layout that this form must not get.
    const struct {
        int formNo;
        std::size_t keys;
        const char* last;
        const char* notWritten;
    } cases[] = {
        {4, 68, "aof_6d", "aof_3diif"},
        {5, 69, "aof_6d", "sof_1ai"},
        {6, 85, "aof_5", "aof_6a"},
    };
    for (const auto& c : cases) {
        // An empty sheet element leaves every line missing, so each one must come out as Nil.
        const test::FillRun run = Fill(c.formNo, Element(SheetOf(c.formNo), ""));
        const std::vector<std::string> keys = run.Keys(Section);
        // The count includes AsOn, so ITR-4 writes 69 keys in all; ASSERT stops this case before
        // front and back are read from a short list.
        ASSERT_EQ(keys.size(), c.keys + 1) << "ITR-" << c.formNo;
        EXPECT_EQ(keys.front(), "AsOn");
        EXPECT_EQ(keys.back(), c.last);
        // Index 0 is AsOn, which holds the year rather than Nil, so the loop starts at 1.
        for (std::size_t i = 1; i < keys.size(); ++i) EXPECT_EQ(run.Value(Section, keys[i]), "Nil") << keys[i];
        // "<absent>" is what Value gives for a key the run never wrote.
        EXPECT_EQ(run.Value(Section, c.notWritten), "<absent>") << "ITR-" << c.formNo;
    }
    // The company layout writes this one key with capitals; it is read without regard to case.
    const std::vector<std::string> company = Fill(6, Element(SheetOf(6), "")).Keys(Section);
    EXPECT_NE(std::find(company.begin(), company.end(), "sof_2bIII"), company.end());
}

TEST(BalanceSheet, AsOnIsTheAssessmentYearAndStandsAloneWithoutTheSheet)
{
    // The body has no sheet element at all, yet AsOn is still written and is the only key.
    for (int year : {2008, 2009, 2010}) {
        const test::FillRun run = Fill(4, "", year);
        EXPECT_EQ(run.Keys(Section), std::vector<std::string>{"AsOn"});
        EXPECT_EQ(run.Value(Section, "AsOn"), std::to_string(year));
    }
}

TEST(BalanceSheet, EachFormReadsOnlyItsOwnSheetElement)
{
    // 1111 and 6666 mark which sheet a value came from.
    const std::string plain = ElementsAt({{"PARTA_BS/FundSrc/TotFundSrc", "1111"}});
    const std::string company = ElementsAt({{"PARTA_BSFor6/FundSrc/TotFundSrc", "6666"}});
    const struct {
        int formNo;
        std::string body;
        const char* sof4;
    } cases[] = {
        {4, company, "<absent>"},
        {5, company, "<absent>"},
        {6, plain, "<absent>"},
        {6, plain + company, "6666"},
        {4, company + plain, "1111"},
        {1, plain, "<absent>"},
    };
    // ITR-6 given only PARTA_BS gets nothing, and the order of the two elements does not matter:
    // {4, company + plain} still gives 1111. ITR-1 reads neither element.
    for (const auto& c : cases) EXPECT_EQ(Fill(c.formNo, c.body).Value(Section, "sof_4"), c.sof4) << c.body;
}

// Lines whose element names or keys differ between the forms: each row is
// read by the forms listed and by no other. A form that reads an element of
// the row's path as a leaf finds an element in it, and its request ends with
// the reader's error. Keys are looked up without regard to case, as the
// report does.
TEST(BalanceSheet, EachLayoutReadsItsOwnFormsElementNames)
{
    // key and path name one line; readBy lists the forms that must copy the value into key, failOn
    // the forms whose run must end with an error; any other form must leave key without the
    // marker.
    const struct {
        const char* key;
        const char* path;
        std::vector<int> readBy;
        std::vector<int> failOn{};
    } cases[] = {
        {"sof_1a", "FundSrc/PropFund/PropCap", {4}},
        {"sof_1a", "FundSrc/PartnerOrMemberFund/PartnerOrMemberCap", {5}},
        {"sof_1bv", "FundSrc/PropFund/ResrNSurp/TotResrNSurp", {4}},
        {"sof_1bv", "FundSrc/PartnerOrMemberFund/ResrNSurp/TotResrNSurp", {5}},
        {"sof_1bv", "FundSrc/ShareHolderFund/ResrNSurp/DebunRedResr", {6}},
        {"sof_1c", "FundSrc/ShareHolderFund/TotShareHolderFund", {6}},
        {"sof_2biii", "FundSrc/LoanFunds/UnsecrLoan/TotUnSecrLoan", {6}},
        {"sof_2bc", "FundSrc/LoanFunds/UnsecrLoan/TotUnSecrLoan", {4, 5}},
        {"sof_3", "FundSrc/DeferredTax", {4, 5}},
        {"sof_3", "FundSrc/DeferredTaxLiability", {6}},
        {"aof_2aai", "FundApply/Investments/LongTermInv/GovtOthSecQuoted", {4, 5}},
        {"aof_2ai", "FundApply/Investments/LongTermInv/GovtOthSecQuoted", {6}},
        {"aof_2aaii", "FundApply/Investments/LongTermInv/GovOthSecUnQoted", {4, 5}},
        {"aof_3aie", "FundApply/CurrAssetLoanAdv/CurrAsset/Inventories/TotInventries", {4, 5, 6}},
        {"aof_3aii", "FundApply/CurrAssetLoanAdv/CurrAsset/SndryDebtors", {4}},
        {"aof_3aii", "FundApply/CurrAssetLoanAdv/CurrAsset/SundryDebtors", {5}},
        {"aof_3aiic", "FundApply/CurrAssetLoanAdv/CurrAsset/SundryDebtors/TotSundryDebtors", {6}, {5}},
        {"aof_3aiiia", "FundApply/CurrAssetLoanAdv/CurrAsset/CashOrBankBal/CashinHand", {4, 5, 6}},
        {"aof_3dic", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/CurrLiabilities/AccrIntonLeasedAsset", {4, 5}},
        {"aof_3diib", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/WTProvision", {4}},
        {"aof_3diib", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/FBTProvision", {5, 6}},
        {"aof_3diie", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/TotProvisions", {4}},
        {"aof_3diie", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/OthProvision", {5, 6}},
        {"aof_3diif", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/TotProvisions", {5}},
        {"aof_3diih", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/Provisions/TotProvisions", {6}},
        {"aof_3ddiii", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/TotCurrLiabilitiesProvision", {4, 5}},
        {"aof_3diii", "FundApply/CurrAssetLoanAdv/CurrLiabilitiesProv/TotCurrLiabilitiesProvision", {6}},
        {"aof_4b", "FundApply/MiscAdjust/DefTaxAsset", {4, 5}},
        {"aof_4b", "FundApply/MiscAdjust/DefferTaxAsset", {6}},
        {"aof_4c", "FundApply/MiscAdjust/AccumaltedLosses", {4}},
        {"aof_4c", "FundApply/MiscAdjust/AccumultedLosses", {5}},
        {"aof_4c", "FundApply/MiscAdjust/ProfLossAcnt", {6}},
        {"aof_6d", "NoBooksOfAccBS/CashBalAmt", {4, 5}},
    };
    // Each row is tried on all three forms, with its path placed under that form's own sheet
    // element.
    for (const auto& c : cases) {
        for (int formNo : {4, 5, 6}) {
            // -4711 is a marker no Nil default can produce, so finding it in key proves that
            // element was read for that key.
            const std::string body = ElementsAt({{std::string(SheetOf(formNo)) + "/" + c.path, "-4711"}});
            // For aof_3aiic, ITR-5 reads .../CurrAsset/SundryDebtors itself as aof_3aii, so the
            // TotSundryDebtors child placed under it makes that read fail.
            if (std::ranges::count(c.failOn, formNo)) {
                const test::FillRun run =
                    test::RunFailingFills(ReturnOf(formNo, body), formNo, 2009, {FillPartABalanceSheet});
                EXPECT_EQ(run.error, "Element does not contain a single text node") << "ITR-" << formNo << " " << c.path;
                continue;
            }
            const bool reads = std::ranges::count(c.readBy, formNo) > 0;
            // Compares two booleans, so the check fails both when a listed form misses the value
            // and when an unlisted form picks it up.
            EXPECT_EQ(Fill(formNo, body).Value(Section, c.key) == "-4711", reads)
                << "ITR-" << formNo << " " << c.key << " " << c.path;
        }
    }
}

TEST(BalanceSheet, AmountsAreCopiedAsWritten)
{
    const struct {
        const char* text;
        const char* value;
    } cases[] = {{"0", "Nil"}, {"  ", "Nil"}, {"0.00", "0.00"}, {"00", "00"}, {"-1500", "-1500"}, {"12,500", "12,500"}};
    // Only the exact text "0" and blank text become Nil; "0.00", "00", a sign or a comma pass
    // through unchanged, so the amount is not parsed as a number.
    for (const auto& c : cases)
        EXPECT_EQ(Fill(4, ElementsAt({{"PARTA_BS/FundApply/TotFundApply", c.text}})).Value(Section, "aof_5"),
                  c.value)
            << "'" << c.text << "'";
}

} // namespace
} // namespace pelmora
