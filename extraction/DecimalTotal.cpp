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

// Leading blanks, an optional sign, digits with at most one decimal point
// and at least one digit: the value times 10^Scale.
std::optional<WideInteger> ParseDecimal(std::string_view s)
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
    if (whole.empty() && fraction.empty()) return std::nullopt;
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    if (fraction.size() > Scale) return std::nullopt;

    WideInteger value = 0;
    for (char c : whole) {
        if (c < '0' || c > '9' || value >= PowerOfTen(19)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    value *= One;
    WideInteger unit = One;
    for (char c : fraction) {
        if (c < '0' || c > '9') return std::nullopt;
        unit /= 10;
        value += (c - '0') * unit;
    }
    return negative ? -value : value;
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
    std::optional<WideInteger> value;
    try {
        value = static_cast<WideInteger>(AddToTotal(0, s)) * One;
    } catch (const PelmoraError&) {
        value = ParseDecimal(s);
    }
    WideInteger sum = 0;
    if (!value || __builtin_add_overflow(scaled_, *value, &sum))
        throw PelmoraError("'" + std::string(s) + "' is not a valid floating point value");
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
