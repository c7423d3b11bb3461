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

constexpr const char* Section = "PART-A-PNL";

const char* AccountOf(int formNo) { return formNo == 6 ? "PARTA_PLFor6" : "PARTA_PL"; }

test::FillRun Fill(int formNo, const std::string& body)
{
    return RunFills(ReturnOf(formNo, body), formNo, 2010, {FillPartAProfitLoss});
}

TEST(ProfitLoss, EachLayoutWritesExactlyItsKeys)
{
    const struct {
        int formNo;
        std::size_t keys;
        const char* last;
        std::vector<const char*> notWritten;
    } cases[] = {
        {4, 94, "pl51d", {"pl15l", "pl50a", "pl52a"}},
        {5, 96, "pl52d", {"pl50a", "pl51a"}},
        {6, 96, "pl51", {"pl50", "pl51a", "pl52a"}},
    };
    for (const auto& c : cases) {
        const test::FillRun run = Fill(c.formNo, Element(AccountOf(c.formNo), ""));
        const std::vector<std::string> keys = run.Keys(Section);
        ASSERT_EQ(keys.size(), c.keys) << "ITR-" << c.formNo;
        EXPECT_EQ(keys.front(), "pl1");
        EXPECT_EQ(keys[19], "pl6") << "the debits follow the credits";
        EXPECT_EQ(keys.back(), c.last);
        for (const std::string& key : keys) EXPECT_EQ(run.Value(Section, key), "Nil") << key;
        for (const char* key : c.notWritten) EXPECT_EQ(run.Value(Section, key), "<absent>") << c.formNo << key;
    }
}

TEST(ProfitLoss, WithoutItsOwnAccountElementAFormWritesNothing)
{
    const std::string plain = ElementsAt({{"PARTA_PL/CreditsToPL/BusinessReceipts", "5000"}});
    const std::string company = ElementsAt({{"PARTA_PLFor6/CreditsToPL/BusinessReceipts", "6000"}});
    const struct {
        int formNo;
        std::string body;
    } cases[] = {{4, ""}, {5, company}, {6, plain}, {4, company}, {1, plain}, {3, plain}};
    for (const auto& c : cases) EXPECT_FALSE(Fill(c.formNo, c.body).Has(Section)) << c.formNo << c.body;
    EXPECT_EQ(Fill(6, plain + company).Value(Section, "pl1"), "6000");
}

// Lines whose place in the return differs between the forms: each row is
// read by the forms listed and by no other.
TEST(ProfitLoss, EachLayoutReadsItsOwnFormsNesting)
{
    const struct {
        const char* key;
        const char* path;
        std::vector<int> readBy;
    } cases[] = {
        {"pl1", "CreditsToPL/BusinessReceipts", {4, 5, 6}},
        {"pl3b", "CreditsToPL/OthIncome/Comissions", {4, 5, 6}},
        {"pl6", "DebitsToPL/OpeningStock", {4}},
        {"pl6", "DebitsToPL/DebitPlAcnt/OpeningStock", {5}},
        {"pl6", "DebitsToPLFor6/DebitPlAcnt/OpeningStock", {6}},
        {"pl8b", "DebitsToPL/DutyTaxPay/ExciseCustomsVAT/CounterVailDuty", {4}},
        {"pl34e", "DebitsToPL/DebitPlAcnt/RatesTaxesPays/ExciseCustomsVAT/Cess", {5}},
        {"pl43", "DebitsToPLFor6/DebitPlAcnt/PBT", {6}},
        {"pl15k", "DebitsToPL/EmployeeComp/TotEmployeeComp", {4}},
        {"pl15k", "DebitsToPL/DebitPlAcnt/EmployeeComp/FBTPay", {5}},
        {"pl15k", "DebitsToPLFor6/DebitPlAcnt/EmployeeComp/FBTPay", {6}},
        {"pl15l", "DebitsToPL/DebitPlAcnt/EmployeeComp/TotEmployeeComp", {5}},
        {"pl15l", "DebitsToPLFor6/DebitPlAcnt/EmployeeComp/TotEmployeeComp", {6}},
        {"pl44", "TaxProvAppr/ProvForCurrTax", {4}},
        {"pl44", "DebitsToPL/TaxProvAppr/ProvForCurrTax", {5}},
        {"pl44", "DebitsToPLFor6/TaxProvApprFor6/ProvForCurrTax", {6}},
        {"pl45", "TaxProvAppr/ProvDefTax", {4}},
        {"pl45", "DebitsToPL/TaxProvAppr/ProvFBT", {5}},
        {"pl46", "DebitsToPL/TaxProvAppr/ProvDefTax", {5}},
        {"pl50", "TaxProvAppr/ProprietorAccBalTrf", {4}},
        {"pl50", "DebitsToPL/TaxProvAppr/TrfToReserves", {5}},
        {"pl50a", "DebitsToPLFor6/TaxProvApprFor6/Appropriations/TrfToReserves", {6}},
        {"pl50e", "DebitsToPLFor6/TaxProvApprFor6/Appropriations/TotAppropriations", {6}},
        {"pl51", "DebitsToPL/TaxProvAppr/PartnerAccBalTrf", {5}},
        {"pl51", "DebitsToPLFor6/TaxProvApprFor6/BalToBalSheet", {6}},
        {"pl51a", "NoBooksOfAccPL/GrossReceipt", {4}},
        {"pl52d", "NoBooksOfAccPL/NetProfit", {5}},
    };
    for (const auto& c : cases) {
        for (int formNo : {4, 5, 6}) {
            const bool reads = std::find(c.readBy.begin(), c.readBy.end(), formNo) != c.readBy.end();
            const test::FillRun run =
                Fill(formNo, ElementsAt({{std::string(AccountOf(formNo)) + "/" + c.path, "0.00"}}));
            EXPECT_EQ(run.Value(Section, c.key) == "0.00", reads) << "ITR-" << formNo << " " << c.key << " " << c.path;
        }
    }
}

} // namespace
} // namespace pelmora
