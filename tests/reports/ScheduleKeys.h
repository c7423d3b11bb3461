/*
 * Builds the lists of keys expected from schedules that several business returns share. Each
 * function returns a Keys value assembled with + from fixed names and from the Lettered, Suffixed
 * and Numbered helpers, each applied to a key prefix, in the order the terms are added. The flag
 * or count arguments choose between variants of a schedule: an optional UTN column, the number of
 * accrual rows, or a range of property slots.
 */
#pragma once

// The keys of the schedules that several business returns print alike, for
// the tables of what a design page prints.

#include "tests/reports/KeyRanges.h"

#include <string>

namespace pelmora::test {

inline Keys BankAccount() { return {"ba_1", "ba_3"}; }

inline Keys BankAccountChecks() { return {"ba_2a", "ba_2b", "ba_3a", "ba_3b"}; }

// accrualRows sets how many cg_D rows follow cg_C, each with columns a to d; zero gives none, and
// the list then ends at cg_C.
inline Keys CapitalGainsFromB4biii(int accrualRows)
{
    Keys keys = Suffixed("cg_B", "4biii 4biv 4c 4d 4e 5 6") + Keys{"cg_C"};
    for (int r = 1; r <= accrualRows; ++r) keys = keys + Lettered("cg_D" + std::to_string(r), "abcd");
    return keys;
}

// Continues where CapitalGainsFromB4biii starts, so the two together cover the whole capital gains
// schedule.
inline Keys CapitalGainsToB4bii()
{
    return Lettered("cg_A1", "abcde") + Suffixed("cg_A", "2 3a 3bi 3bii 3biii 3biv 3c 3d 3e 3f 4 5 6 7 8")
           + Lettered("cg_B1", "abcde") + Suffixed("cg_B", "2 3a 3bi 3bii 3biii 3biv 3c 3d 3e 4a 4bi 4bii");
}

// Schedule-CYLA and Schedule-BFLA of firms and companies, which have no
// salary row.
inline Keys OrganisationsCurrentYearLosses()
{
    // Row 0 and rows 6 and 7 take only columns b to d, while rows 1 to 5 take all of a to e.
    Keys keys = Lettered("cyla_0", "bcd");
    for (int r = 1; r <= 5; ++r) keys = keys + Lettered("cyla_" + std::to_string(r), "abcde");
    return keys + Lettered("cyla_6", "bcd") + Lettered("cyla_7", "bcd");
}

inline Keys OrganisationsBroughtForwardLosses()
{
    Keys keys;
    for (int r = 1; r <= 5; ++r) keys = keys + Lettered("bfla_" + std::to_string(r), "abcde");
    // Row 7 keeps just its column e.
    return keys + Lettered("bfla_6", "bcd") + Keys{"bfla_7e"};
}

inline Keys CarriedForwardLosses()
{
    // The nine zero-padded keys come first, then rows 1 to 8 with columns a to h, and rows 9 to 12
    // without column a.
    Keys keys = Suffixed("cfl_", "01 02 03 04 05 06 07 08 09");
    for (int r = 1; r <= 8; ++r) keys = keys + Lettered("cfl_" + std::to_string(r), "abcdefgh");
    for (int r = 9; r <= 12; ++r) keys = keys + Lettered("cfl_" + std::to_string(r), "bcdefgh");
    return keys;
}

// With utn true, UTN is added after Balance; with it false, the list ends at Balance.
inline Keys CollectedTax(bool utn)
{
    return Keys{"SrNo", "TDS", "Name", "Received", "Date", "TaxDeposited", "Balance"} + (utn ? Keys{"UTN"} : Keys{});
}

inline Keys Depreciation()
{
    Keys keys;
    // For each n from 3 to 17, the dpm_ row is followed by the doa_ row, rather than all dpm_ rows
    // first.
    for (int n = 3; n <= 17; ++n)
        keys = keys + Lettered("dpm_" + std::to_string(n), "abcdefg") + Lettered("doa_" + std::to_string(n), "abcdef");
    return keys;
}

inline Keys DepreciationSummaryAndDeemedGain()
{
    Keys keys;
    // dep_ and dcg_ share one layout, with every dep_ key before any dcg_ key.
    for (const char* s : {"dep_", "dcg_"})
        keys = keys + Lettered(std::string(s) + "1", "abcdefgh") + Lettered(std::string(s) + "2", "abcd")
               + Numbered(s, 3, 6);
    return keys;
}

// Schedule-FB, items 1 to 17, each with its columns a and b.
inline Keys FringeBenefitItems1To17()
{
    Keys keys;
    for (const char* item : {"1", "2", "3", "4a", "4b", "4c", "4d", "5", "6", "7", "8a", "8b", "8c", "8d", "9a", "9b",
                             "9c", "9d", "9e", "10a", "10b", "11", "12", "13", "14", "15", "16", "17"})
        keys = keys + Lettered(std::string("fb_") + item, "ab");
    return keys;
}

inline Keys FringeBenefitsFrom18() { return Lettered("fb_18", "ab") + Lettered("fb_19", "ab") + Numbered("fb_", 20, 24); }

inline Keys GeneralFields()
{
    return Keys{"AssessmentYear", "User", "pi_Name", "pi_PAN"} + Numbered("pi_Address", 1, 4)
           + Keys{"pi_DOB", "pi_Status", "pi_City", "pi_State", "pi_Pin", "pi_Section1", "pi_Email", "pi_Phone"}
           + Suffixed("fs_", "Ward AreaCode AOType RangeCode AONo OriginalReceipt RepName RepAddress RepPAN")
           + Suffixed("ai_", "AuditorName MembershipNo AuditorFirmName AuditorPAN AuditDate") + Keys{"Last1", "Last2"};
}

inline Keys NatureOfBusiness()
{
    return Numbered("nob_TradeCode", 1, 3) + Numbered("nob_TradeName", 1, 3) + Numbered("nob_Description", 1, 3);
}

inline Keys OtherSources()
{
    return Lettered("os_1", "abcde") + Suffixed("os_1f", "i ii iii") + Keys{"os_1g", "os_2", "os_3"}
           + Lettered("os_4", "abc") + Keys{"os_5"};
}

// from and to are both included, and from greater than to gives an empty list. Each slot adds six
// suffixed keys, then nine lettered ones.
inline Keys PropertySlots(int from, int to)
{
    Keys keys;
    for (int slot = from; slot <= to; ++slot) {
        const std::string p = "hp_" + std::to_string(slot);
        keys = keys + Suffixed(p, "1 2 3 4 6 7") + Lettered(p, "abcdefghi");
    }
    return keys;
}

inline Keys ScientificResearch()
{
    Keys keys;
    for (const char* r : {"i", "ii", "iii", "iv", "v", "vi", "vii"}) keys = keys + Lettered(std::string("esr_") + r, "abc");
    return keys;
}

inline Keys SpecialRates() { return {"SrNo", "SectionCode", "SpecialRate", "Income", "Tax"}; }

inline Keys TaxPayments() { return {"SrNo", "Bank", "BSRCODE", "Date", "ChallanNo", "Amount"}; }

inline Keys TdsOtherThanSalary(bool utn)
{
    return Keys{"SrNo", "TAN", "Name", "AmountPaid", "Date", "TaxDeposited", "Balance"} + (utn ? Keys{"UTN"} : Keys{});
}

} // namespace pelmora::test
