/*
 * Turns element texts into printed values: zero or blank amounts become "Nil", texts are summed,
 * two-digit codes become state names and year-month-day dates are reordered. ParseWholeNumber
 * reads the whole numbers, and AddToTotal sums them, throwing PelmoraError with the text quoted
 * through QuotedValue. Dates are cut by character, not by byte, through Copy and
 * OffsetOfCharacter, so multibyte text is never split.
 */
#include "extraction/ValueOperations.h"

#include "base/PelmoraError.h"
#include "files/ShownText.h"

#include <array>
#include <limits>
#include <optional>

namespace pelmora {

namespace {

// The byte offset of the character after the first `characters` characters
// of UTF-8 text, or the text's size.
std::size_t OffsetOfCharacter(std::string_view s, std::size_t characters)
{
    std::size_t i = 0;
    // Each step passes one lead byte and then every continuation byte (10xxxxxx) after it; for
    // "aé" (61 C3 A9), two characters give offset 3.
    for (; i < s.size() && characters > 0; --characters) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

// Characters from..from+count-1 of UTF-8 text (counted from 1, a character
// being all its bytes); a piece beyond the end is shortened or empty.
std::string_view Copy(std::string_view s, std::size_t from, std::size_t count)
{
    const std::size_t begin = OffsetOfCharacter(s, from - 1);
    // Both ends are character offsets, so Copy("2007-03-31", 9, 2) spans bytes 8 to 10 and yields
    // "31".
    return s.substr(begin, OffsetOfCharacter(s, from - 1 + count) - begin);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::int64_t> ParseWholeNumber(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;

    bool hex = false;
    if (s.front() == '$' || s.front() == 'x' || s.front() == 'X') {
        hex = true;
        s.remove_prefix(1);
    } else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        hex = true;
        s.remove_prefix(2);
    }
    if (s.empty()) return std::nullopt;

    // Decimal or hexadecimal, the number lies in the signed 64-bit range.
    const std::uint64_t base = hex ? 16 : 10;
    // A negative magnitude may reach 2^63, so the int64 minimum parses.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    std::uint64_t magnitude = 0;
    for (char c : s) {
        const int d = hex ? HexDigit(c) : c >= '0' && c <= '9' ? c - '0' : -1;
        // The test runs before the multiplication, so the unsigned value never wraps. For a
        // positive decimal, (limit - 8) / 10 is 922337203685477579, so "9223372036854775808" is
        // refused while "9223372036854775807" is accepted.
        if (d < 0 || magnitude > (limit - std::uint64_t(d)) / base) return std::nullopt;
        magnitude = magnitude * base + std::uint64_t(d);
    }
    // Negating in unsigned arithmetic keeps 2^63 representable, and the cast then gives the
    // two's-complement result.
    std::uint64_t value = negative ? 0 - magnitude : magnitude;
    return static_cast<std::int64_t>(value);
}

constexpr std::array<const char*, 35> StateNames = {
    "ANDAMAN AND NICOBAR ISLAND", "ANDHRA PRADESH", "ARUNACHAL PRADESH", "ASSAM", "BIHAR",
    "CHANDIGARH", "DADRA AND NAGAR HAVELI", "DAMAN AND DIV", "DELHI", "GOA",
    "GUJARAT", "HARYANA", "HIMACHAL PRADESH", "JAMMU AND KASHMIR", "KARNATAKA",
    "KERELA", "LAKSHWADEEP", "MADHYA PRADESH", "MAHARASHTRA", "MANIPUR",
    "MEGHALAYA", "MIZORAM", "NAGALAND", "ORRISA", "PONDICHERRY",
    "PUNJAB", "RAJESTHAN", "SIKKIM", "TAMILNADU", "TRIPURA",
    "UTTER PRADESH", "WEST BENGAL", "CHHATISHGARH", "UTTARANCHAL", "JHARKHAND",
};

} // namespace

std::string_view TrimControls(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
    return s;
}

std::string NilIfBlank(std::string_view s)
{
    std::string_view t = TrimControls(s);
    // Only a lone "0" counts as zero here; "00" or "0.00" are returned unchanged.
    if (t.empty() || t == "0") return "Nil";
    return std::string(s);
}

std::string AmountOrNil(std::int64_t x)
{
    return x == 0 ? std::string("Nil") : std::to_string(x);
}

std::int64_t AddToTotal(std::int64_t total, std::string_view s)
{
    if (s.empty()) return total;
    std::optional<std::int64_t> n = ParseWholeNumber(s);
    // A sum beyond 64 bits is refused as a number beyond them is.
    std::int64_t sum = 0;
    // Blanks only, a bare sign or a bare hexadecimal prefix also reach this throw, because
    // ParseWholeNumber refuses them.
    if (!n || __builtin_add_overflow(total, *n, &sum))
        throw PelmoraError("'" + QuotedValue(s) + "' is not a valid integer value");
    return sum;
}

std::string StateNameOfCode(std::string_view code)
{
    if (code.size() != 2 || code[0] < '0' || code[0] > '9' || code[1] < '0' || code[1] > '9') return {};
    int n = (code[0] - '0') * 10 + (code[1] - '0');
    // Codes index StateNames from 1, so "09" gives the ninth name, "DELHI", and "00" or "36" give
    // empty text.
    if (n < 1 || n > static_cast<int>(StateNames.size())) return {};
    return StateNames[static_cast<std::size_t>(n - 1)];
}

std::string ChooseStr(bool cond, std::string_view a, std::string_view b)
{
    return std::string(cond ? a : b);
}

std::string ReorderDate(std::string_view s)
{
    // Positions count characters: "2007-03-31" becomes "31-03-2007", and a shorter text gives
    // shorter or empty pieces around the two dashes.
    std::string out(Copy(s, 9, 2));
    out += '-';
    out += Copy(s, 6, 2);
    out += '-';
    out += Copy(s, 1, 4);
    return out;
}

std::string ReformatXmlDate(std::string_view s)
{
    if (s.empty() || s == "-" || s == "--") return {};
    return ReorderDate(s);
}

} // namespace pelmora
