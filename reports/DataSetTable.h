#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

namespace pelmora::reports {

// A set of return form numbers (1 to 6, 8) as bits.
class FormNumbers {
public:
    constexpr FormNumbers(std::initializer_list<int> forms)
    {
        for (int f : forms) bits_ |= 1u << f;
    }
    constexpr bool Has(int form) const { return form >= 0 && form < 32 && (bits_ >> form & 1u); }

private:
    unsigned bits_ = 0;
};

enum class DataSetKind { Single, List };

// One data set of the return report forms: which section (a single record)
// or which row prefix (a list) it reads, and the forms of the earlier years
// and of 2010 that have it.
struct DataSetRow {
    std::string_view name;
    DataSetKind kind;
    std::string_view section; // a list's row prefix ends in "-"
    FormNumbers earlierForms;
    FormNumbers forms2010;
};

std::span<const DataSetRow> DataSetTable();

} // namespace pelmora::reports
