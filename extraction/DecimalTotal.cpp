#include "extraction/DecimalTotal.h"

#include "base/PelmoraError.h"
#include "extraction/ValueOperations.h"
#include "files/ShownText.h"

#include <optional>

namespace pelmora {

namespace {

// Decimals kept exactly; a text with more non-zero decimals is refused.
constexpr int Scale = 18;

constexpr WideInteger PowerOfTen(int n)
{
    WideInteger p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

constexpr WideInteger One = PowerOfTen(Scale);

// What a text adds: its value times 10^Scale when it is a number that the
// sum holds exactly.
struct Parsed {
    enum Kind { NoNumber, TooLarge, TooManyDecimals, Fits } kind = NoNumber;
    WideInteger value = 0;
};

bool AllDigits(std::string_view s)
{
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Leading blanks, an optional sign, digits with at most one decimal point
// and at least one digit. More than 20 whole digits (leading zeros aside)
// are too large, more than Scale decimals (trailing zeros aside) too many.
Parsed ParseDecimal(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    const std::size_t point = s.find('.');
    std::string_view whole = s.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : s.substr(point + 1);
    if ((whole.empty() && fraction.empty()) || !AllDigits(whole) || !AllDigits(fraction)) return {};
    while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    if (whole.size() > 20) return {Parsed::TooLarge};
    if (fraction.size() > Scale) return {Parsed::TooManyDecimals};

    WideInteger value = 0;
    for (char c : whole) value = value * 10 + (c - '0');
    value *= One;
    WideInteger unit = One;
    for (char c : fraction) {
        unit /= 10;
        value += (c - '0') * unit;
    }
    return {Parsed::Fits, negative ? -value : value};
}

__extension__ typedef unsigned __int128 WideMagnitude;

std::string Digits(WideMagnitude n)
{
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n > 0);
    return text;
}

} // namespace

void DecimalTotal::Add(std::string_view s)
{
    if (s.empty()) return;
    Parsed parsed;
    try {
        parsed = {Parsed::Fits, static_cast<WideInteger>(AddToTotal(0, s)) * One};
    } catch (const PelmoraError&) {
        parsed = ParseDecimal(s);
    }
    const std::string quoted = "'" + QuotedValue(s) + "'";
    if (parsed.kind == Parsed::NoNumber) throw PelmoraError(quoted + " is not a valid floating point value");
    if (parsed.kind == Parsed::TooManyDecimals) throw PelmoraError(quoted + " has too many decimals to add");
    WideInteger sum = 0;
    if (parsed.kind == Parsed::TooLarge || __builtin_add_overflow(scaled_, parsed.value, &sum))
        throw PelmoraError(quoted + " is too large to add");
    scaled_ = sum;
}

std::string DecimalTotal::Written() const
{
    if (scaled_ == 0) return "Nil";
    // Negated as an unsigned number, which the smallest sum survives.
    const WideMagnitude magnitude = scaled_ < 0 ? WideMagnitude{0} - static_cast<WideMagnitude>(scaled_)
                                                : static_cast<WideMagnitude>(scaled_);
    std::string text = (scaled_ < 0 ? "-" : "") + Digits(magnitude / One);
    std::string fraction = Digits(magnitude % One + One).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

} // namespace pelmora
