#pragma once

#include <string>
#include <string_view>

namespace pelmora {

__extension__ typedef __int128 WideInteger;

// The exact sum of decimal texts such as the yield percentages of raw
// materials ("92.50"). Every text the whole-number sum accepts adds as it
// does there; a text that is no number throws PelmoraError("'<s>' is not a
// valid floating point value"), a number of more than 20 whole digits, or
// one that takes the sum beyond its range, PelmoraError("'<s>' is too large
// to add"), and a number of more than 18 decimals, which the sum cannot
// hold exactly, PelmoraError("'<s>' has too many decimals to add").
class DecimalTotal {
public:
    void Add(std::string_view s);

    // "Nil" for zero, the whole number when the sum is whole, otherwise the
    // fewest decimals that show the sum exactly ("192.75").
    std::string Written() const;

private:
    WideInteger scaled_ = 0; // the sum times 10^Scale
};

} // namespace pelmora
