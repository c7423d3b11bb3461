#include "extraction/DecimalTotal.h"

#include "base/PelmoraError.h"
#include "extraction/ValueOperations.h"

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

// What a text adds: its value times 10^Scale when it is a number that fits.
struct Parsed {
    bool number = false; // false: no number at all
    bool fits = false;   // false: a number of more than 20 whole digits
    WideInteger value = 0;
};

// Leading blanks, an optional sign, digits with at most one decimal point
// and at least one digit.
Parsed ParseDecimal(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    const std::size_t point = s.find('.');
    const std::string_view whole = s.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : s.substr(point + 1);
    if (whole.empty() && fraction.empty()) return {};
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    if (fraction.size() > Scale) return {};

    Parsed parsed{true, true, 0};
    WideInteger& value = parsed.value;
    for (char c : whole) {
        if (c < '0' || c > '9') return {};
        if (value >= PowerOfTen(19)) parsed.fits = false;
        if (parsed.fits) value = value * 10 + (c - '0');
    }
    value *= One;
    WideInteger unit = One;
    for (char c : fraction) {
        if (c < '0' || c > '9') return {};
        unit /= 10;
        value += (c - '0') * unit;
    }
    if (negative) value = -value;
    return parsed;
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
        parsed = {true, true, static_cast<WideInteger>(AddToTotal(0, s)) * One};
    } catch (const PelmoraError&) {
        parsed = ParseDecimal(s);
    }
    if (!parsed.number) throw PelmoraError("'" + std::string(s) + "' is not a valid floating point value");
    WideInteger sum = 0;
    if (!parsed.fits || __builtin_add_overflow(scaled_, parsed.value, &sum))
        throw PelmoraError("'" + std::string(s) + "' is too large to add");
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
