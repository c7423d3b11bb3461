/*
 * Checks FillScheduleVIA, which copies Chapter VI-A deduction amounts from DeductUndChapVIA under
 * ScheduleVIA. ITR-2 and ITR-3 write them to SCHEDULE-VIA and ITR-4 to ITR-6 to SCHEDULE-10A, each
 * form with its own list of sections mapped in order to via_a, via_b and so on, ending with the
 * stated total. LabelledSchedule puts every section's name in its element, so a key's value names
 * the element it was read from.
 */
#include "extraction/FillProcedures.h"
#include "tests/support/Fills.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::Element;
using test::ElementsAt;
using test::ReturnOf;
using test::RunFills;

// Every deduction element any form lists, each holding its own name.
std::string LabelledSchedule()
{
    test::PathTexts leaves;
    // The 24 names cover the lists of all forms together; each form reads a subset.
    for (const char* section :
         {"Section80C", "Section80CCC", "Section80CCD", "Section80D", "Section80DD", "Section80DDB", "Section80E",
          "Section80G", "Section80GG", "Section80GGA", "Section80GGB", "Section80GGC", "Section80IA", "Section80IAB",
          "Section80IB", "Section80IC", "Section80JJA", "Section80JJAA", "Section80LA", "Section80P",
          "Section80QQB", "Section80RRB", "Section80U", "TotalChapVIADeductions"})
        leaves.push_back({std::string("DeductUndChapVIA/") + section, section});
    return Element("ScheduleVIA", ElementsAt(leaves));
}

// Shared by every test here.
const std::string Labelled = LabelledSchedule();

test::FillRun FillVIA(int formNo, int year, const std::string& schedule)
{
    return RunFills(ReturnOf(formNo, schedule), formNo, year, {FillScheduleVIA});
}

// The deductions each form lists, in the order of its keys via_a, via_b ...
TEST(ChapterVIA, EachFormListsItsOwnSectionsInItsOwnSection)
{
    // ITR-2 and ITR-3 differ only by Section80QQB; ITR-5 and ITR-6 start at Section80G.
    const struct {
        int formNo;
        const char* section;
        std::vector<const char*> deductions;
    } cases[] = {
        {2, "SCHEDULE-VIA",
         {"Section80C", "Section80CCC", "Section80CCD", "Section80D", "Section80DD", "Section80DDB", "Section80E",
          "Section80G", "Section80GG", "Section80GGA", "Section80GGC", "Section80RRB", "Section80U",
          "TotalChapVIADeductions"}},
        {3, "SCHEDULE-VIA",
         {"Section80C", "Section80CCC", "Section80CCD", "Section80D", "Section80DD", "Section80DDB", "Section80E",
          "Section80G", "Section80GG", "Section80GGA", "Section80GGC", "Section80QQB", "Section80RRB", "Section80U",
          "TotalChapVIADeductions"}},
        {4, "SCHEDULE-10A",
         {"Section80C", "Section80CCC", "Section80CCD", "Section80D", "Section80DD", "Section80DDB", "Section80E",
          "Section80G", "Section80GG", "Section80GGC", "Section80IA", "Section80IAB", "Section80IB", "Section80IC",
          "Section80JJA", "Section80QQB", "Section80RRB", "Section80U", "TotalChapVIADeductions"}},
        {5, "SCHEDULE-10A",
         {"Section80G", "Section80GGA", "Section80GGC", "Section80IA", "Section80IAB", "Section80IB", "Section80IC",
          "Section80JJA", "Section80LA", "Section80P", "TotalChapVIADeductions"}},
        {6, "SCHEDULE-10A",
         {"Section80G", "Section80GGA", "Section80GGB", "Section80GGC", "Section80IA", "Section80IAB", "Section80IB",
          "Section80IC", "Section80JJA", "Section80JJAA", "Section80LA", "TotalChapVIADeductions"}},
    };
    for (const auto& c : cases) {
        const auto written = FillVIA(c.formNo, 2009, Labelled);
        EXPECT_EQ(written.Sections(), std::vector<std::string>{c.section}) << "ITR-" << c.formNo;
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < c.deductions.size(); ++i) {
            // Key letters come from 'a' plus the index; the longest list, ITR-4 with 19 entries,
            // ends at via_s.
            const std::string key = std::string("via_") + static_cast<char>('a' + i);
            keys.push_back(key);
            EXPECT_EQ(written.Value(c.section, key), c.deductions[i]) << "ITR-" << c.formNo << " " << key;
        }
        // Comparing the full key list also rules out keys beyond the expected ones.
        EXPECT_EQ(written.Keys(c.section), keys) << "ITR-" << c.formNo;
    }
}

TEST(ChapterVIA, TheStatedTotalIsCopiedAndMissingElementsAreNil)
{
    const std::string schedule = Element(
        "ScheduleVIA", ElementsAt({{"DeductUndChapVIA/Section80C", "100000"},
                                   {"DeductUndChapVIA/Section80D", "0"},
                                   {"DeductUndChapVIA/TotalChapVIADeductions", "99"}}));
    // On ITR-3, via_b (Section80CCC) is missing and via_d (Section80D) holds "0", so both are Nil;
    // via_o, the 15th entry, is the total and keeps 99 although 100000 was given, so the total is
    // copied, not summed.
    const auto written = FillVIA(3, 2010, schedule);
    EXPECT_EQ(written.Value("SCHEDULE-VIA", "via_a"), "100000");
    EXPECT_EQ(written.Value("SCHEDULE-VIA", "via_b"), "Nil");
    EXPECT_EQ(written.Value("SCHEDULE-VIA", "via_d"), "Nil");
    EXPECT_EQ(written.Value("SCHEDULE-VIA", "via_o"), "99");

    // An empty schedule on ITR-5 still writes its 11 keys, the last of them, via_k, being the
    // total as Nil.
    const auto withoutDeductions = FillVIA(5, 2010, Element("ScheduleVIA", ""));
    EXPECT_EQ(withoutDeductions.Keys("SCHEDULE-10A").size(), 11u);
    EXPECT_EQ(withoutDeductions.Value("SCHEDULE-10A", "via_k"), "Nil");
}

TEST(ChapterVIA, NothingWithoutTheScheduleOrForAFormWithoutIt)
{
    // A return holding another schedule element, or forms 0, 1 and 8 given the full schedule,
    // produce no output text at all.
    EXPECT_EQ(FillVIA(2, 2009, Element("ScheduleEI", "")).text, "");
    for (int formNo : {0, 1, 8}) EXPECT_EQ(FillVIA(formNo, 2009, Labelled).text, "") << formNo;
}

} // namespace
} // namespace pelmora
