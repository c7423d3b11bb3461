#pragma once

// The keys that each fragment of Deductions.xml prints, for the tables of
// what a design page prints: a page that includes a fragment prints these.

#include "tests/reports/KeyRanges.h"

namespace pelmora::test {

// Chapter VI-A of form 2 to 6: via_a onwards, the total last.
inline Keys ChapterVIAKeys(int formNo)
{
    static const std::size_t count[] = {14, 15, 19, 11, 12}; // forms 2 to 6
    return Lettered("via_", std::string("abcdefghijklmnopqrs").substr(0, count[formNo - 2]));
}

inline Keys ExemptIncomeKeys() { return Numbered("ei_", 1, 7); }
inline Keys ExemptIncomeWithoutFirmShareKeys() { return Numbered("ei_", 1, 4) + Keys{"ei_6", "ei_7"}; }
inline Keys AnnualInformationReturnKeys() { return Numbered("air_", 1, 8); }

inline Keys Schedule10AItems1To3bKeys()
{
    return Lettered("10a_1", "abcdef") + Lettered("10a_2", "abcd") + Lettered("10a_3", "ab");
}
inline Keys Schedule10AItems3cTo6Keys()
{
    return Lettered("10a_3", "cd") + Lettered("10a_4", "abcd") + Lettered("10a_5", "abcd") + Keys{"10a_6"};
}
inline Keys Schedule10AAKeys() { return Lettered("10aa_1", "abcd"); }
inline Keys Schedule10BKeys() { return Lettered("10b_1", "abcdef"); }
inline Keys Schedule10BAKeys() { return Lettered("10ba_1", "abcdef"); }

inline Keys Schedule80GGroupsABKeys()
{
    Keys keys{"80G_A", "80G_B"};
    for (const char* group : {"80G_A", "80G_B"})
        for (int n = 1; n <= 3; ++n) keys = keys + Lettered(group + std::to_string(n), "ab");
    return keys;
}
inline Keys Schedule80GGroupCKeys()
{
    Keys keys{"80G_C"};
    for (int n = 1; n <= 5; ++n) keys = keys + Lettered("80G_C" + std::to_string(n), "abc");
    return keys;
}

inline Keys Schedule80IAKeys() { return Lettered("80IA_", "abcdef"); }
inline Keys Schedule80IBKeys() { return Lettered("80IB_", "abcdefghijklmn"); }
inline Keys Schedule80ICItems1To4gKeys() { return Numbered("80IC_", 1, 3) + Lettered("80IC_4", "abcdefg"); }
inline Keys Schedule80ICItems4hTo5Keys() { return Keys{"80IC_4h", "80IC_5"}; }
inline Keys RebateUnderSection88EKeys() { return Suffixed("sttr_", "1i 1ii 1iii 2 3 4"); }

} // namespace pelmora::test
