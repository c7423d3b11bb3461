#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelmora {

// The small operations that turn element texts into printed values.

// "Nil" for a text that is blank or exactly "0" once trimmed; any other text
// unchanged (untrimmed).
std::string NilIfBlank(std::string_view s);

// "Nil" for zero, otherwise the whole number in decimal digits.
std::string AmountOrNil(std::int64_t x);

// Adds the whole number in s to total. An empty text adds nothing. Accepted:
// leading blanks, an optional sign, then decimal digits, or a hexadecimal
// number introduced by "$", "x", "X", "0x" or "0X". Any other text throws
// PelmoraError("'<s>' is not a valid integer value"). Sums are 64-bit.
std::int64_t AddToTotal(std::int64_t total, std::string_view s);

// Two-digit state code ("01" to "35") to the state's name; empty otherwise.
std::string StateNameOfCode(std::string_view code);

std::string ChooseStr(bool cond, std::string_view a, std::string_view b);

// Year-month-day to day-month-year; empty for "", "-" and "--".
std::string ReformatXmlDate(std::string_view s);

// The same reordering without the emptiness test: "" gives "--".
std::string ReorderDate(std::string_view s);

// Leading and trailing characters of code 32 and below removed.
std::string_view TrimControls(std::string_view s);

} // namespace pelmora
