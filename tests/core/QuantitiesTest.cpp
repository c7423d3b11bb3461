#include "extraction/ITRFillUnit.h"
#include "tests/core/FillFixture.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::El;
using test::RunFills;

constexpr const char* Section = "PART-A-QD";

test::FillRun Fill(const std::string& body, int formNo = 4) { return RunFills(formNo, 2009, body, {FillPartAQuantities}); }

// One quantity item holding the given leaves.
std::string Item(const std::vector<std::pair<const char*, const char*>>& leaves)
{
    std::string xml;
    for (const auto& [leaf, text] : leaves) xml += El(leaf, text);
    return El("QuantitDet", xml);
}

TEST(Quantities, AllNineteenTotalsAreWrittenNilWhenThereIsNothingToAdd)
{
    const std::vector<std::string> keys = {"qd_1",  "qd_2",  "qd_3",  "qd_4",  "qd_5",  "qd_6a", "qd_6b",
                                           "qd_6c", "qd_6d", "qd_6e", "qd_6f", "qd_6g", "qd_6h", "qd_7a",
                                           "qd_7b", "qd_7c", "qd_7d", "qd_7e", "qd_7f"};
    for (const std::string& body : {std::string(), El("PARTA_QD", ""), El("PARTA_QD", El("ManfactrConcern", ""))}) {
        const test::FillRun run = Fill(body);
        EXPECT_EQ(run.Keys(Section), keys) << body;
        for (const std::string& key : keys) EXPECT_EQ(run.Value(Section, key), "Nil") << key;
    }
}

TEST(Quantities, EachColumnAddsItsLeafOverTheItemsOfItsGroup)
{
    const std::string trading = El("TradingConcern", Item({{"OpeningStock", "100"}, {"SaleQty", "40"}}) +
                                                         El("Unit", "KG") +
                                                         Item({{"OpeningStock", "250"}, {"SaleQty", "-40"}}) +
                                                         Item({{"ClgStock", "2147483647"}}) +
                                                         Item({{"ClgStock", "1"}, {"AnyShortExces", "-20"}}));
    const std::string raw = El("RawMaterial", Item({{"PrevYrConsum", "75"}, {"PercentYld", "97"}}) +
                                                  Item({{"PrevYrConsum", "25"}, {"PercentYld", "95"}}) +
                                                  Item({{"PrevyrManfact", "999"}}));
    const std::string finished = El("FinishrByProd", Item({{"PrevyrManfact", "310"}, {"PrevYrConsum", "999"}}));
    // An item straight below the manufacturing group belongs to no column.
    const std::string stray = Item({{"OpeningStock", "999"}, {"PrevyrManfact", "999"}});
    const test::FillRun run =
        Fill(El("PARTA_QD", trading + El("ManfactrConcern", stray + raw + finished)), 6);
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
    const std::string raw = El("RawMaterial", Item({{"PercentYld", "97"}}) + Item({{"PercentYld", "97.5"}}));
    const test::FillRun run =
        Fill(El("PARTA_QD", El("TradingConcern", Item({{"OpeningStock", "5"}})) + El("ManfactrConcern", raw)));
    EXPECT_EQ(run.error, "'97.5' is not a valid integer value");
    EXPECT_FALSE(run.Has(Section));
}

} // namespace
} // namespace pelmora
