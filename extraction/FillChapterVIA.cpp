/*
 * Writes the Chapter VI-A deductions of the return into a report section. FillScheduleVIA chooses
 * the section name and the key table by form number, finds ScheduleVIA below the form node and
 * passes both to WriteKeys. Each table maps the letters via_a onward, in order, to one
 * DeductUndChapVIA element, and its last letter always takes TotalChapVIADeductions. So both the
 * letter of the total and the section behind a given letter change from form to form.
 */
#include "extraction/FillProcedures.h"
#include "extraction/KeyTable.h"

// Deductions under Chapter VI-A: one amount per section that the form lists,
// then the total as the return states it. Each form lists other sections, so
// each has its own list of keys via_a, via_b ... in the order of its list.

namespace pelmora {

namespace {

// Below ScheduleVIA.
constexpr KeyRow DeductionsOf2[] = {
    {"via_a", "DeductUndChapVIA/Section80C", amount},
    {"via_b", "DeductUndChapVIA/Section80CCC", amount},
    {"via_c", "DeductUndChapVIA/Section80CCD", amount},
    {"via_d", "DeductUndChapVIA/Section80D", amount},
    {"via_e", "DeductUndChapVIA/Section80DD", amount},
    {"via_f", "DeductUndChapVIA/Section80DDB", amount},
    {"via_g", "DeductUndChapVIA/Section80E", amount},
    {"via_h", "DeductUndChapVIA/Section80G", amount},
    {"via_i", "DeductUndChapVIA/Section80GG", amount},
    {"via_j", "DeductUndChapVIA/Section80GGA", amount},
    {"via_k", "DeductUndChapVIA/Section80GGC", amount},
    {"via_l", "DeductUndChapVIA/Section80RRB", amount},
    {"via_m", "DeductUndChapVIA/Section80U", amount},
    {"via_n", "DeductUndChapVIA/TotalChapVIADeductions", amount},
};

// Form 3 adds 80QQB at via_l, so 80RRB and 80U move one letter on and the total lands at via_o
// instead of via_n. via_l therefore means 80RRB on form 2 but 80QQB on form 3.
constexpr KeyRow DeductionsOf3[] = {
    {"via_a", "DeductUndChapVIA/Section80C", amount},
    {"via_b", "DeductUndChapVIA/Section80CCC", amount},
    {"via_c", "DeductUndChapVIA/Section80CCD", amount},
    {"via_d", "DeductUndChapVIA/Section80D", amount},
    {"via_e", "DeductUndChapVIA/Section80DD", amount},
    {"via_f", "DeductUndChapVIA/Section80DDB", amount},
    {"via_g", "DeductUndChapVIA/Section80E", amount},
    {"via_h", "DeductUndChapVIA/Section80G", amount},
    {"via_i", "DeductUndChapVIA/Section80GG", amount},
    {"via_j", "DeductUndChapVIA/Section80GGA", amount},
    {"via_k", "DeductUndChapVIA/Section80GGC", amount},
    {"via_l", "DeductUndChapVIA/Section80QQB", amount},
    {"via_m", "DeductUndChapVIA/Section80RRB", amount},
    {"via_n", "DeductUndChapVIA/Section80U", amount},
    {"via_o", "DeductUndChapVIA/TotalChapVIADeductions", amount},
};

// Form 4 lacks 80GGA and adds the 80IA to 80JJA group, putting the total at via_s, the latest
// letter of any table here.
constexpr KeyRow DeductionsOf4[] = {
    {"via_a", "DeductUndChapVIA/Section80C", amount},
    {"via_b", "DeductUndChapVIA/Section80CCC", amount},
    {"via_c", "DeductUndChapVIA/Section80CCD", amount},
    {"via_d", "DeductUndChapVIA/Section80D", amount},
    {"via_e", "DeductUndChapVIA/Section80DD", amount},
    {"via_f", "DeductUndChapVIA/Section80DDB", amount},
    {"via_g", "DeductUndChapVIA/Section80E", amount},
    {"via_h", "DeductUndChapVIA/Section80G", amount},
    {"via_i", "DeductUndChapVIA/Section80GG", amount},
    {"via_j", "DeductUndChapVIA/Section80GGC", amount},
    {"via_k", "DeductUndChapVIA/Section80IA", amount},
    {"via_l", "DeductUndChapVIA/Section80IAB", amount},
    {"via_m", "DeductUndChapVIA/Section80IB", amount},
    {"via_n", "DeductUndChapVIA/Section80IC", amount},
    {"via_o", "DeductUndChapVIA/Section80JJA", amount},
    {"via_p", "DeductUndChapVIA/Section80QQB", amount},
    {"via_q", "DeductUndChapVIA/Section80RRB", amount},
    {"via_r", "DeductUndChapVIA/Section80U", amount},
    {"via_s", "DeductUndChapVIA/TotalChapVIADeductions", amount},
};

// Forms 5 and 6 start at 80G, so via_a is 80G rather than 80C. Form 5 alone carries 80P, and its
// total is at via_k.
constexpr KeyRow DeductionsOf5[] = {
    {"via_a", "DeductUndChapVIA/Section80G", amount},
    {"via_b", "DeductUndChapVIA/Section80GGA", amount},
    {"via_c", "DeductUndChapVIA/Section80GGC", amount},
    {"via_d", "DeductUndChapVIA/Section80IA", amount},
    {"via_e", "DeductUndChapVIA/Section80IAB", amount},
    {"via_f", "DeductUndChapVIA/Section80IB", amount},
    {"via_g", "DeductUndChapVIA/Section80IC", amount},
    {"via_h", "DeductUndChapVIA/Section80JJA", amount},
    {"via_i", "DeductUndChapVIA/Section80LA", amount},
    {"via_j", "DeductUndChapVIA/Section80P", amount},
    {"via_k", "DeductUndChapVIA/TotalChapVIADeductions", amount},
};

// Form 6 adds 80GGB and 80JJAA and lacks 80P, so its total falls at via_l.
constexpr KeyRow DeductionsOf6[] = {
    {"via_a", "DeductUndChapVIA/Section80G", amount},
    {"via_b", "DeductUndChapVIA/Section80GGA", amount},
    {"via_c", "DeductUndChapVIA/Section80GGB", amount},
    {"via_d", "DeductUndChapVIA/Section80GGC", amount},
    {"via_e", "DeductUndChapVIA/Section80IA", amount},
    {"via_f", "DeductUndChapVIA/Section80IAB", amount},
    {"via_g", "DeductUndChapVIA/Section80IB", amount},
    {"via_h", "DeductUndChapVIA/Section80IC", amount},
    {"via_i", "DeductUndChapVIA/Section80JJA", amount},
    {"via_j", "DeductUndChapVIA/Section80JJAA", amount},
    {"via_k", "DeductUndChapVIA/Section80LA", amount},
    {"via_l", "DeductUndChapVIA/TotalChapVIADeductions", amount},
};

// Each array converts to a KeyTable on return; a form number other than 2 to 6 gets an empty
// table.
KeyTable DeductionsOf(int formNo)
{
    switch (formNo) {
    case 2: return DeductionsOf2;
    case 3: return DeductionsOf3;
    case 4: return DeductionsOf4;
    case 5: return DeductionsOf5;
    case 6: return DeductionsOf6;
    default: return {};
    }
}

} // namespace

void FillScheduleVIA(Extraction& x)
{
    // Forms in Range(4, 6) write under SCHEDULE-10A and all others under SCHEDULE-VIA; the key
    // letters come from the same table either way. The name is chosen before the schedule is
    // looked up but is used only when ScheduleVIA is found.
    const char* section = FormSet::Range(4, 6).Has(x.FormNo()) ? "SCHEDULE-10A" : "SCHEDULE-VIA";
    if (const XmlNode schedule = FindChildNode(x.FormNode(), "ITRForm:ScheduleVIA"))
        WriteKeys(x, section, schedule, DeductionsOf(x.FormNo()));
}

} // namespace pelmora
