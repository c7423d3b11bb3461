/*
 * Builds schedules with more entries than a form prints, runs the schedule's fill unit and its
 * annexure unit (or the whole driver), and checks the annexure section's keys, values and place
 * among the sections. Element, ElementsAt and ReturnOf wrap the entries into a return for a given
 * form; each case pairs a count of entries with the first one expected in the annexure. A return
 * whose entries fit is checked to write no annexure section.
 */
#include "extraction/ITRFillUnit.h"
#include "tests/support/Fills.h"

#include <gtest/gtest.h>

// The entries beyond a schedule's printed places (house properties beyond
// two or three, donees beyond three or five, activities beyond three) are
// written once more, whole, in an annexure section of their own, after all
// other sections; a return without such entries writes none.

namespace pelmora {
namespace {

using test::Element;
using test::ElementsAt;
using test::ReturnOf;
using test::RunFills;

// Property k: its address is "street k", its letable value 1000 + k.
std::string Property(int k)
{
    // Each property carries its own number, so the letable value tells properties apart, e.g.
    // property 4 has 1004.
    const std::string n = std::to_string(k);
    return Element("PropertyDetails", ElementsAt({{"AddressDetail/AddrDetail", "street " + n},
                                                  {"ifLetOut", "Y"},
                                                  {"Rentdetails/AnnualLetableValue", std::to_string(1000 + k)}}));
}

std::string HouseProperties(int count)
{
    std::string content;
    for (int k = 1; k <= count; ++k) content += Property(k);
    // The schedule's total follows the properties, as in a return.
    return Element("ScheduleHP", content + Element("TotalIncomeChargeableUnHP", "503"));
}

TEST(Annexure, HousePropertiesBeyondTheSlotsStandWholeInTheAnnexure)
{
    // From is the first property beyond the places: ITR-2 and ITR-3 print two, ITR-4 to ITR-6
    // print three.
    const struct {
        int formNo;
        int properties;
        int from; // 0: no annexure
        const char* entries;
    } cases[] = {
        {2, 2, 0, ""}, {3, 3, 3, "Property 3"}, {2, 5, 3, "Properties 3 to 5"},
        {4, 3, 0, ""}, {5, 4, 4, "Property 4"}, {6, 6, 4, "Properties 4 to 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("ITR-" + std::to_string(c.formNo) + " with " + std::to_string(c.properties) + " properties");
        const test::FillRun run =
            RunFills(ReturnOf(c.formNo, HouseProperties(c.properties)), c.formNo, 2009, {FillScheduleHP, FillAnnexureHP});
        // The section exists only when the properties outnumber the places.
        EXPECT_EQ(run.Has("ANNEXURE-HP"), c.from > 0);
        if (c.from == 0) continue;
        EXPECT_EQ(run.Value("ANNEXURE-HP", "From"), std::to_string(c.from));
        EXPECT_EQ(run.Value("ANNEXURE-HP", "To"), std::to_string(c.properties));
        EXPECT_EQ(run.Value("ANNEXURE-HP", "Entries"), c.entries);
        EXPECT_EQ(run.Value("ANNEXURE-HP", "Note"), std::string(c.entries) + ": see the annexure");
        for (int k = c.from; k <= c.properties; ++k) {
            const std::string slot = "hp_" + std::to_string(k);
            EXPECT_EQ(run.Value("ANNEXURE-HP", slot + "1"), "street " + std::to_string(k));
            EXPECT_EQ(run.Value("ANNEXURE-HP", slot + "5"), "1");
            // The schedule's totals, written over the first property beyond
            // the slots, leave it whole here.
            EXPECT_EQ(run.Value("ANNEXURE-HP", slot + "a"), std::to_string(1000 + k));
            EXPECT_EQ(run.Value("ANNEXURE-HP", slot + "i"), "Nil");
        }
        // Four heading keys (From, To, Entries, Note) and 16 per property; ITR-2 with 5 properties
        // gives 4 + 16 × 3 = 52.
        EXPECT_EQ(run.Keys("ANNEXURE-HP").size(), 4 + 16 * std::size_t(c.properties - c.from + 1));
    }
}

std::string Donee(const std::string& name, const std::string& amount)
{
    return Element("DoneeDetail", Element("DoneeName", name) + Element("DonationAmt", amount));
}

std::string DoneeWithPan(const std::string& name, const std::string& pan)
{
    // The PAN element is left out when the PAN is empty, as for donee C6.
    return Element("DoneeWithPan", Element("DoneeWithPanName", name) + Element("DonationAmt", "70") +
                                       (pan.empty() ? "" : Element("DoneePAN", pan)));
}

TEST(Annexure, DoneesBeyondTheirGroupsPlacesAreNumberedThroughTheGroups)
{
    std::string groupA, groupB, groupC;
    // Group A has five donees of 100 to 500, B three and C six, the last of C without a PAN.
    for (int n = 1; n <= 5; ++n) groupA += Donee("A" + std::to_string(n), std::to_string(100 * n));
    for (int n = 1; n <= 3; ++n) groupB += Donee("B" + std::to_string(n), "10");
    for (int n = 1; n <= 6; ++n) groupC += DoneeWithPan("C" + std::to_string(n), n == 6 ? "" : "AAATC1234F");
    const std::string schedule = Element("Schedule80G", Element("Don100Percent", groupA + Element("TotDon100Percent", "1500"))
                                                            + Element("Don50PercentNoApprReqd", groupB)
                                                            + Element("Don50PercentApprReqd", groupC));
    const test::FillRun run = RunFills(ReturnOf(5, schedule), 5, 2010, {FillSchedule80G, FillAnnexure80G});
    // Group A overflows at its fourth donee and C at its sixth, while B's three donees fit, so B
    // has neither a note nor an annexure entry; the three entries are numbered 1 to 3 across the
    // groups.
    EXPECT_EQ(run.Keys("ANNEXURE-80G"),
              (std::vector<std::string>{"From", "To", "Entries", "NoteA", "NoteC", "Group1", "Donee1", "Name1",
                                        "Amount1", "Group2", "Donee2", "Name2", "Amount2", "Group3", "Donee3",
                                        "Name3", "Amount3", "PAN3"}));
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"From", "1"}, {"To", "3"}, {"Entries", "Donees 4 to 5 of group A, 6 of group C"},
        {"NoteA", "Donees 4 to 5: see the annexure"}, {"NoteC", "Donee 6: see the annexure"},
        {"Group1", "A"}, {"Donee1", "4"}, {"Name1", "A4"}, {"Amount1", "400"},
        {"Group2", "A"}, {"Donee2", "5"}, {"Name2", "A5"}, {"Amount2", "500"},
        // A donee of group C without a PAN prints "Nil", as in its places.
        {"Group3", "C"}, {"Donee3", "6"}, {"Name3", "C6"}, {"Amount3", "70"}, {"PAN3", "Nil"},
    };
    for (const auto& c : cases) EXPECT_EQ(run.Value("ANNEXURE-80G", c.key), c.value) << c.key;

    const std::string placesOnly = Element("Schedule80G", Element("Don100Percent", Donee("A1", "1")));
    // One donee fits its places, so no annexure section is written.
    EXPECT_FALSE(RunFills(ReturnOf(4, placesOnly), 4, 2010, {FillSchedule80G, FillAnnexure80G}).Has("ANNEXURE-80G"));
}

std::string NatureOfBusiness(int businesses)
{
    std::string content;
    for (int i = 1; i <= businesses; ++i)
        content += Element("Business", Element("Code", "070" + std::to_string(i)) +
                                           Element("Trade", Element("TradeName", "Trade " + std::to_string(i))));
    return Element("PartA_GEN2", Element("NatOfBus", content));
}

TEST(Annexure, ActivitiesBeyondTheThreePlacesAndTheSectionsOrder)
{
    // Three activities fit the three places: no section.
    EXPECT_FALSE(RunFills(ReturnOf(4, NatureOfBusiness(3)), 4, 2010, {FillAnnexureNOB}).Has("ANNEXURE-NOB"));

    // The whole driver runs ITR-4 with five activities and four properties, so both annexures are
    // written.
    const test::FillRun driven =
        test::RunDriver(ReturnOf(4, NatureOfBusiness(5) + HouseProperties(4)), 4, 2010);
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"From", "4"}, {"To", "5"}, {"Entries", "Activities 4 to 5"}, {"Note", "Activities 4 to 5: see the annexure"},
        {"nob_TradeCode4", "0704"}, {"nob_TradeName4", "Trade 4"}, {"nob_Description5", "Trade 5"},
    };
    for (const auto& c : cases) EXPECT_EQ(driven.Value("ANNEXURE-NOB", c.key), c.value) << c.key;
    // The annexures follow every section the data file holds without them.
    std::vector<std::string> sections = driven.Sections();
    ASSERT_GE(sections.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(sections.end() - 3, sections.end()),
              (std::vector<std::string>{"PART-A-GEN", "ANNEXURE-NOB", "ANNEXURE-HP"}));
    // The same return whose entries fit must give the same sections without the last two, so the
    // annexures only add sections at the end.
    const test::FillRun without = test::RunDriver(ReturnOf(4, NatureOfBusiness(3) + HouseProperties(3)), 4, 2010);
    sections.resize(sections.size() - 2);
    EXPECT_EQ(without.Sections(), sections);
}

} // namespace
} // namespace pelmora
