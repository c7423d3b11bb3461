#include "base/PelmoraError.h"
#include "extraction/ValueOperations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace pelmora {
namespace {

TEST(NilIfBlank, BlankAndZeroBecomeNilAnythingElseStaysAsWritten)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", "Nil"},      {"   ", "Nil"},   {" 0 ", "Nil"},  {"\t0\r\n", "Nil"}, {"0", "Nil"},
        {"0.00", "0.00"}, {"00", "00"},     {"-0", "-0"},    {" 250", " 250"},   {"1500", "1500"},
    };
    for (const auto& c : cases) EXPECT_EQ(NilIfBlank(c.in), c.out) << "'" << c.in << "'";
}

TEST(AmountOrNil, ZeroIsNilOtherWholeNumbersInDigits)
{
    EXPECT_EQ(AmountOrNil(0), "Nil");
    EXPECT_EQ(AmountOrNil(1500), "1500");
    EXPECT_EQ(AmountOrNil(-20), "-20");
    EXPECT_EQ(AmountOrNil(5000000000LL), "5000000000");
}

TEST(AddToTotal, AcceptsWholeNumbersInDecimalAndHexadecimal)
{
    const struct {
        const char* text;
        std::int64_t added;
    } cases[] = {
        {"", 0},        {"12", 12},      {" 12", 12},     {"   +7", 7},   {"-15", -15},   {"$1F", 31},
        {"x10", 16},    {"X10", 16},     {"0x10", 16},    {"0X1a", 26},   {"-$10", -16},  {"007", 7},
        {"2147483648", 2147483648LL},    {"-2147483648", -2147483648LL},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"$7FFFFFFFFFFFFFFF", std::numeric_limits<std::int64_t>::max()},
        {"-$8000000000000000", std::numeric_limits<std::int64_t>::min()},
        {"$0000000000000000001", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(AddToTotal(0, c.text), c.added) << "'" << c.text << "'";
    EXPECT_EQ(AddToTotal(100, "23"), 123);
}

TEST(AddToTotal, RejectsAnyOtherTextWithTheConversionMessage)
{
    // Hexadecimal numbers too must lie in the signed 64-bit range: none
    // stands for a negative number by its bit pattern.
    for (const char* text : {" ", "12 ", "12.50", "1,500", "abc", "+", "-", "$", "0x", "1e3", "12a",
                             "9223372036854775808", "$FFFFFFFFFFFFFFFFF", "$FFFFFFFFFFFFFFFF", "0x8000000000000000",
                             "-$8000000000000001"}) {
        try {
            AddToTotal(0, text);
            ADD_FAILURE() << "'" << text << "' was accepted";
        } catch (const PelmoraError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
    // A text of many characters is quoted by its first ones and its length.
    try {
        AddToTotal(0, std::string(20000000, '7') + "\u20ac");
        ADD_FAILURE() << "accepted";
    } catch (const PelmoraError& e) {
        EXPECT_EQ(e.what(), "'" + std::string(200, '7') + "... (20000001 characters)' is not a valid integer value");
    }
}

TEST(AddToTotal, SumsPastTheOld32BitLimitStayCorrect)
{
    std::int64_t total = AddToTotal(0, "2147483647");
    total = AddToTotal(total, "2147483647");
    EXPECT_EQ(total, 4294967294LL);
}

TEST(AddToTotal, ASumBeyond64BitsIsRefusedWithTheConversionMessage)
{
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();
    const struct {
        std::int64_t total;
        const char* text;
        std::optional<std::int64_t> sum; // nullopt: refused
    } cases[] = {
        {Most, "1", std::nullopt},
        {Most, "$1", std::nullopt},
        {Least, "-1", std::nullopt},
        {Least, "-$1", std::nullopt},
        {-1, "-9223372036854775808", std::nullopt},
        {Most, "-1", Most - 1},
        {Least, "9223372036854775807", -1},
        {Most, "0", Most},
        {Most, "", Most},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " + '" + c.text + "'");
        try {
            const std::int64_t sum = AddToTotal(c.total, c.text);
            EXPECT_EQ(std::optional<std::int64_t>(sum), c.sum);
        } catch (const PelmoraError& e) {
            EXPECT_FALSE(c.sum) << "refused";
            EXPECT_EQ(e.what(), "'" + std::string(c.text) + "' is not a valid integer value");
        }
    }
}

TEST(StateNameOfCode, TwoDigitCodesOnly)
{
    const struct {
        const char* code;
        const char* name;
    } cases[] = {
        {"01", "ANDAMAN AND NICOBAR ISLAND"}, {"09", "DELHI"}, {"16", "KERELA"}, {"24", "ORRISA"},
        {"27", "RAJESTHAN"}, {"31", "UTTER PRADESH"}, {"33", "CHHATISHGARH"}, {"35", "JHARKHAND"},
        {"9", ""}, {" 09", ""}, {"36", ""}, {"00", ""}, {"", ""}, {"1a", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StateNameOfCode(c.code), c.name) << "'" << c.code << "'";
}

TEST(Dates, ReformatAndReorderDifferOnlyForEmptyTexts)
{
    const struct {
        const char* in;
        const char* reformatted;
        const char* reordered;
    } cases[] = {
        {"2009-03-31", "31-03-2009", "31-03-2009"},
        {"2009", "--2009", "--2009"},
        {"", "", "--"},
        {"-", "", "---"},
        {"--", "", "----"},
        {"2010-7-4", "-7--2010", "-7--2010"},
        // Characters, not bytes: hyphens of three bytes (U+2010) and a letter of two.
        {"2009\u20103\u201031", "1-3\u2010-2009", "1-3\u2010-2009"},
        {"\u00e9\u00e9\u00e9\u00e9-03-31", "31-03-\u00e9\u00e9\u00e9\u00e9", "31-03-\u00e9\u00e9\u00e9\u00e9"},
        {"2009\u201003\u201031", "31-03-2009", "31-03-2009"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReformatXmlDate(c.in), c.reformatted) << "'" << c.in << "'";
        EXPECT_EQ(ReorderDate(c.in), c.reordered) << "'" << c.in << "'";
    }
}

TEST(ChooseStr, PicksByCondition)
{
    EXPECT_EQ(ChooseStr(true, "1", "0"), "1");
    EXPECT_EQ(ChooseStr(false, "1", "0"), "0");
}

} // namespace
} // namespace pelmora
