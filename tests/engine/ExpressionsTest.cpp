// The [ds."Field"] expressions of a fixed text, found and filled in.

#include "engine/Expressions.h"

#include <gtest/gtest.h>

namespace pelmora::engine {
namespace {

TEST(Expressions, EachFieldOfAFixedTextIsFilledInAndAnyOtherBracketStandsAsWritten)
{
    const ValueLookup lookup = [](const FieldRef& f) -> std::optional<std::string> {
        if (f.field == "null") return std::nullopt;
        return "<" + f.dataSet + "|" + f.field + ">";
    };
    const struct {
        const char* text;
        const char* expanded;
        int fields;
    } cases[] = {
        {"No field", "No field", 0},
        {R"(As on [dsPartA_Gen."AsOn"] of the year)", "As on <dsPartA_Gen|AsOn> of the year", 1},
        {R"([a."x"][_b2."y z"])", "<a|x><_b2|y z>", 2},
        {R"([a."null"].)", ".", 1},                                // a null value prints nothing
        {R"([PAGE#] of [TOTALPAGES#])", "[PAGE#] of [TOTALPAGES#]", 0}, // left for the page numbering
        {R"([a.[b."x"])", "[a.<b|x>", 1},                         // a '[' that opens none, then one that does
        {R"([2a."x"] [a."x] [a."x"y"] [a.x"])", R"([2a."x"] [a."x] [a."x"y"] [a.x"])", 0},
        {R"([a.""]!)", "<a|>!", 1},
        {"[", "[", 0},
        {R"(tail [a.")", R"(tail [a.")", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExpandFields(c.text, lookup), c.expanded) << c.text;
        EXPECT_EQ(FieldReferences(c.text).size(), std::size_t(c.fields)) << c.text;
    }
    const std::vector<FieldRef> named = FieldReferences(R"([a.[b."x"] and [_c9."y z"])");
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[0].dataSet + "|" + named[0].field + "|" + named[1].dataSet + "|" + named[1].field, "b|x|_c9|y z");
}

} // namespace
} // namespace pelmora::engine
