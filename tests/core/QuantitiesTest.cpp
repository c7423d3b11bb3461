#include "extraction/FillProcedures.h"
#include "tests/support/Fills.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::Element;
using test::ReturnOf;
using test::RunFills;

constexpr const char* Section = "PART-A-QD";

test::FillRun Fill(const std::string& body, int formNo = 4)
{
    return RunFills(ReturnOf(formNo, body), formNo, 2009, {FillPartAQuantities});
}

// One quantity item holding the given leaves.
std::string Item(const std::vector<std::pair<const char*, const char*>>& leaves)
{
    std::string xml;
    for (const auto& [leaf, text] : leaves) xml += Element(leaf, text);
    return Element("QuantitDet", xml);
}

TEST(Quantities, AllNineteenTotalsAreWrittenNilWhenThereIsNothingToAdd)
{
    const std::vector<std::string> keys = {"qd_1",  "qd_2",  "qd_3",  "qd_4",  "qd_5",  "qd_6a", "qd_6b",
                                           "qd_6c", "qd_6d", "qd_6e", "qd_6f", "qd_6g", "qd_6h", "qd_7a",
                                           "qd_7b", "qd_7c", "qd_7d", "qd_7e", "qd_7f"};
    for (const std::string& body :
         {std::string(), Element("PARTA_QD", ""), Element("PARTA_QD", Element("ManfactrConcern", ""))}) {
        const test::FillRun run = Fill(body);
        EXPECT_EQ(run.Keys(Section), keys) << body;
        for (const std::string& key : keys) EXPECT_EQ(run.Value(Section, key), "Nil") << key;
    }
}

TEST(Quantities, EachColumnAddsItsLeafOverTheItemsOfItsGroup)
{
    const std::string trading = Element("TradingConcern", Item({{"OpeningStock", "100"}, {"SaleQty", "40"}}) +
                                                              Element("Unit", "KG") +
                                                              Item({{"OpeningStock", "250"}, {"SaleQty", "-40"}}) +
                                                              Item({{"ClgStock", "2147483647"}}) +
                                                              Item({{"ClgStock", "1"}, {"AnyShortExces", "-20"}}));
    const std::string raw = Element("RawMaterial", Item({{"PrevYrConsum", "75"}, {"PercentYld", "97"}}) +
                                                       Item({{"PrevYrConsum", "25"}, {"PercentYld", "95"}}) +
                                                       Item({{"PrevyrManfact", "999"}}));
    const std::string finished = Element("FinishrByProd", Item({{"PrevyrManfact", "310"}, {"PrevYrConsum", "999"}}));
    // An item straight below the manufacturing group belongs to no column.
    const std::string stray = Item({{"OpeningStock", "999"}, {"PrevyrManfact", "999"}});
    const test::FillRun run =
        Fill(Element("PARTA_QD", trading + Element("ManfactrConcern", stray + raw + finished)), 6);
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"qd_1", "350"},  {"qd_3", "Nil"},  {"qd_4", "2147483648"}, {"qd_5", "-20"}, {"qd_6a", "Nil"},
        {"qd_6c", "100"}, {"qd_6g", "192"}, {"qd_7a", "Nil"},       {"qd_7c", "310"},
    };
    for (const auto& c : cases) EXPECT_EQ(run.Value(Section, c.key), c.value) << c.key;
}

TEST(Quantities, AQuantityThatIsNotAWholeNumberEndsTheRunBeforeAnyTotalIsWritten)
{
    const std::string raw = Element("RawMaterial", Item({{"PercentYld", "97.5"}, {"SaleQty", "97"}}) +
                                                       Item({{"SaleQty", "97.5"}}));
    const std::string trading = Element("TradingConcern", Item({{"OpeningStock", "5"}}));
    const test::FillRun run = test::RunFailingFills(
        ReturnOf(4, Element("PARTA_QD", trading + Element("ManfactrConcern", raw))), 4, 2009, {FillPartAQuantities});
    EXPECT_EQ(run.error, "'97.5' is not a valid integer value");
    EXPECT_FALSE(run.Has(Section));
}

TEST(Quantities, YieldPercentagesAddUpExactlyAsDecimals)
{
    const struct {
        std::vector<const char*> yields;
        const char* written;
    } cases[] = {
        {{"97", "95"}, "192"},
        {{"97.5", "95.25"}, "192.75"},
        {{"92.50"}, "92.5"},
        {{"97.50", "2.5"}, "100"},
        {{"0.1", "0.2"}, "0.3"},
        {{"-2.75", "1"}, "-1.75"},
        {{"-92.5", "92.50"}, "Nil"},
        {{"0.00", ""}, "Nil"},
        {{" 7", "+.5", "3.", "$10"}, "26.5"},
        {{"99999.99", "99999.99"}, "199999.98"},
    };
    for (const auto& c : cases) {
        std::string items;
        for (const char* yield : c.yields) items += Item({{"PercentYld", yield}});
        const test::FillRun run = Fill(Element("PARTA_QD", Element("ManfactrConcern", Element("RawMaterial", items))));
        EXPECT_EQ(run.Value(Section, "qd_6g"), c.written) << c.yields.front();
    }
}

TEST(Quantities, AYieldPercentageThatIsNoNumberEndsTheRun)
{
    for (const char* yield : {"97,5", "9.7.5", "97.5 %", ".", "-", "1e2", "97.5 "}) {
        const std::string raw = Element("RawMaterial", Item({{"PercentYld", "1.5"}}) + Item({{"PercentYld", yield}}));
        const test::FillRun run = test::RunFailingFills(
            ReturnOf(5, Element("PARTA_QD", Element("ManfactrConcern", raw))), 5, 2009, {FillPartAQuantities});
        EXPECT_EQ(run.error, "'" + std::string(yield) + "' is not a valid floating point value");
        EXPECT_FALSE(run.Has(Section)) << yield;
    }
}

} // namespace
} // namespace pelmora
