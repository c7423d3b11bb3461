#pragma once

#include <cstdint>
#include <initializer_list>

namespace pelmora {

// A set of return form numbers (1 to 6 and 8; 0 for a form not recognised).
class FormSet {
public:
    constexpr FormSet() = default;
    constexpr FormSet(std::initializer_list<int> forms)
    {
        for (int f : forms) bits_ |= static_cast<std::uint16_t>(1u << f);
    }
    static constexpr FormSet Range(int first, int last)
    {
        FormSet s{};
        for (int f = first; f <= last; ++f) s.bits_ |= static_cast<std::uint16_t>(1u << f);
        return s;
    }
    constexpr bool Has(int form) const { return form >= 0 && form < 16 && (bits_ >> form) & 1u; }
    constexpr FormSet operator|(FormSet o) const { FormSet s{}; s.bits_ = bits_ | o.bits_; return s; }

private:
    std::uint16_t bits_ = 0;
};

// The recognised forms, ITR-1 to ITR-6 and ITR-8.
inline constexpr FormSet AllForms = FormSet::Range(1, 6) | FormSet{8};
// Every form number, 0 (not recognised) included.
inline constexpr FormSet AnyForm = FormSet::Range(0, 15);

} // namespace pelmora
