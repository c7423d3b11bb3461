#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pelmora {

// The running totals of one return request: the sums of the amount columns
// of the row tables, named by the row section and column they add up.
enum class RunningTotal {
    TDS1Income,
    TDS1Deduction,
    TDS1TaxPayable,
    TDS1TaxDeposited,
    TDS1Balance,
    TDS2AmountPaid,
    TDS2TaxDeposited,
    TDS2Balance,
    ITAmount,
    SITax,
    IFAmount,
    IFCapital,
    BPSalary,
    BPInterest,
    BPTotal,
    BPExpenses,
    BPNetIncome,
    TCSReceived,
    TCSTaxDeposited,
    TCSBalance,
    FBTAmount,
    DDTPAmount,
};

inline constexpr std::size_t RunningTotalCount = 22;

// One value for each running total, all zero at first.
struct Totals {
    std::array<std::int64_t, RunningTotalCount> values{};

    std::int64_t& operator[](RunningTotal total) { return values[static_cast<std::size_t>(total)]; }
    std::int64_t operator[](RunningTotal total) const { return values[static_cast<std::size_t>(total)]; }
    bool operator==(const Totals&) const = default;
};

} // namespace pelmora
