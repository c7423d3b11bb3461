// The exact decimal sum at the ends of its range: 20 whole digits and 18
// decimals a text (a number beyond them is refused as too large or as
// having too many decimals, never as no number), sums as far as 2^127
// units of 10^-18 either way. The sanitizer build of the core tests runs
// these too.

#include "base/PelmoraError.h"
#include "extraction/DecimalTotal.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelmora {
namespace {

// Half of 2^127 units of 10^-18.
constexpr const char* Half = "85070591730234615865.843651857942052864";

std::string SumOf(const std::vector<std::string>& texts)
{
    DecimalTotal total;
    try {
        for (const std::string& text : texts) total.Add(text);
    } catch (const PelmoraError& error) {
        return error.what();
    }
    return total.Written();
}

TEST(DecimalTotal, SumsToTheEndsOfItsRangeExactlyAndRefusesThemBeyond)
{
    const std::string minus = std::string("-") + Half;
    const struct {
        std::vector<std::string> texts;
        std::string written;
    } cases[] = {
        {{minus, minus}, "-170141183460469231731.687303715884105728"},
        {{Half, "85070591730234615865.843651857942052863"}, "170141183460469231731.687303715884105727"},
        {{Half, Half}, std::string("'") + Half + "' is too large to add"},
        {{minus, minus, "-0.000000000000000001"}, "'-0.000000000000000001' is too large to add"},
        {{minus, minus, "1"}, "-170141183460469231730.687303715884105728"},
        {{"99999999999999999999.999999999999999999"}, "99999999999999999999.999999999999999999"},
        {{"-99999999999999999999.999999999999999999"}, "-99999999999999999999.999999999999999999"},
        {{"100000000000000000000"}, "'100000000000000000000' is too large to add"},
        {{"-100000000000000000000.5"}, "'-100000000000000000000.5' is too large to add"},
        {{"000000000000000000000000000001.5"}, "1.5"},
        {{"100000000000000000000x"}, "'100000000000000000000x' is not a valid floating point value"},
        {{"1.5.5"}, "'1.5.5' is not a valid floating point value"},
        {{"0.000000000000000001"}, "0.000000000000000001"},
        {{"0.0000000000000000001"}, "'0.0000000000000000001' has too many decimals to add"},
        {{"-97.5000000000000000001"}, "'-97.5000000000000000001' has too many decimals to add"},
        {{"1.5", "0.1234567890123456789000"}, "'0.1234567890123456789000' has too many decimals to add"},
        {{"0.0000000000000000001x"}, "'0.0000000000000000001x' is not a valid floating point value"},
        {{"2.5000000000000000000000"}, "2.5"},
        {{"-9223372036854775808", "-9223372036854775808"}, "-18446744073709551616"},
        {{"9223372036854775807", "0.5"}, "9223372036854775807.5"},
        {{"$7FFFFFFFFFFFFFFF", "0.5"}, "9223372036854775807.5"},
        {{"$FFFFFFFFFFFFFFFF", "0.25"}, "'$FFFFFFFFFFFFFFFF' is not a valid floating point value"},
    };
    for (const auto& c : cases) EXPECT_EQ(SumOf(c.texts), c.written) << c.texts.front() << " ...";
}

TEST(DecimalTotal, ARefusedTextLeavesTheSumAsItWas)
{
    DecimalTotal total;
    total.Add(Half);
    EXPECT_THROW(total.Add(Half), PelmoraError);
    EXPECT_EQ(total.Written(), Half);
}

} // namespace
} // namespace pelmora
