/*
 * Checks the fill procedures that write the deduction schedules (10A, 10AA, 10B, 10BA, 80G, 80I
 * and STT) and their annexures. Each test builds a return from Element, Category and Donee pieces
 * and wraps it for one form with ReturnOf. It then runs chosen fill procedures through RunFills,
 * RunFailingFills or RunDriver and compares the keys and values of the resulting run. "<absent>"
 * stands for a key that was not written, as the key lists beside it confirm.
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

// Every schedule here, 80G, 80I and STT included, is read back from this one section.
constexpr const char* Section = "SCHEDULE-10A";

// The undertakings of one category, placed where the form's return holds them.
std::string Category(int formNo, const std::string& name, const std::vector<std::string>& items,
                     const std::string& others = "")
{
    // Anything in others comes before the items, so a total element given there is not counted as
    // an undertaking; the first test's DeductSEZ writes 10a_5A but no 10a_5B.
    std::string xml = others;
    for (const std::string& item : items) xml += Element("DedFromUndertaking", item);
    // Only ITR-4 nests the items, and others with them, one level deeper:
    // name/DedUs10Detail/Undertaking/DedFromUndertaking.
    if (formNo == 4) xml = Element("Undertaking", xml);
    return Element(name, Element("DedUs10Detail", xml));
}

test::FillRun Fill10A(int formNo, const std::string& body)
{
    // Runs FillSchedule10A alone for 2009, so no annexure is made however long a list is.
    return RunFills(ReturnOf(formNo, body), formNo, 2009, {FillSchedule10A});
}

// The places hold a list's first items; its total, and 10A's as a whole,
// count every item, those beyond the places too.
TEST(Schedule10A, ListsAreCappedAndSummedAndSection10AIsSummedAsAWhole)
{
    // Worked example for STP: the five places take 100, 250, Nil for the empty item, Nil for 0,
    // and 7. 10a_1f adds all seven items: 100+250+0+0+7+1000+8 = 1365. EPZ has three places and
    // totals 50, and 10a_6 = 1365+50+40 = 1455. Schedule 10B's 70 is not in 10a_6, and a list that
    // is not given writes no total (10a_2d, 10aa_1d).
    for (int formNo : {4, 5, 6}) {
        const std::string body =
            Element("Schedule10A", Category(formNo, "DeductSTP", {"100", "250", "", "0", "7", "1000", "8"}) +
                                       Category(formNo, "DeductEPZ", {"11", "12", "13", "14"}) +
                                       Category(formNo, "DeductSEZ", {"40"}, Element("TotDeductSEZ", "40"))) +
            Element("Schedule10B", Category(formNo, "DeductEOU", {"70"}));
        const test::FillRun run = Fill10A(formNo, body);
        ASSERT_EQ(run.error, "") << "ITR-" << formNo;
        const struct {
            const char* key;
            const char* value;
        } cases[] = {
            {"10a_1A", "100"}, {"10a_1B", "250"}, {"10a_1C", "Nil"}, {"10a_1D", "Nil"}, {"10a_1E", "7"},
            {"10a_1f", "1365"}, {"10a_4A", "11"},  {"10a_4C", "13"},  {"10a_4d", "50"},
            {"10a_5A", "40"}, {"10a_5B", "<absent>"}, {"10a_5d", "40"}, {"10a_2d", "<absent>"}, {"10a_6", "1455"}, {"10b_1A", "70"},
            {"10b_1f", "70"},  {"10aa_1d", "<absent>"},
        };
        for (const auto& c : cases) EXPECT_EQ(run.Value(Section, c.key), c.value) << "ITR-" << formNo << " " << c.key;
        EXPECT_EQ(run.Keys(Section),
                  (std::vector<std::string>{"10a_1A", "10a_1B", "10a_1C", "10a_1D", "10a_1E", "10a_1f", "10a_4A",
                                            "10a_4B", "10a_4C", "10a_4d", "10a_5A", "10a_5d", "10a_6", "10b_1A",
                                            "10b_1f"}));
    }
}

// ITR-4 finds items only under Undertaking, while ITR-5 and ITR-6 find them directly under
// DedUs10Detail. A DedUs10Detail without items still writes its total as Nil, but a category
// without DedUs10Detail writes nothing. 10a_6 stays unwritten when only Schedule10AA is given.
TEST(Schedule10A, EachFormFindsItsUndertakingsAtItsOwnDepth)
{
    const std::string item = Element("DedFromUndertaking", "500");
    const std::string direct = Element("DeductSEZ", Element("DedUs10Detail", item));
    const std::string nested = Element("DeductSEZ", Element("DedUs10Detail", Element("Undertaking", item)));
    const struct {
        int formNo;
        std::string category;
        const char* item;
        const char* total;
    } cases[] = {
        {4, nested, "500", "500"},
        {4, direct, "<absent>", "<absent>"},
        {5, direct, "500", "500"},
        {6, nested, "<absent>", "Nil"},
        {4, Element("DeductSEZ", ""), "<absent>", "<absent>"},
        {5, Element("DeductSEZ", Element("DedUs10Detail", "")), "<absent>", "Nil"},
    };
    for (const auto& c : cases) {
        const test::FillRun run = Fill10A(c.formNo, Element("Schedule10AA", c.category));
        EXPECT_EQ(run.Value(Section, "10aa_1A"), c.item) << "ITR-" << c.formNo << " " << c.category;
        EXPECT_EQ(run.Value(Section, "10aa_1d"), c.total) << "ITR-" << c.formNo << " " << c.category;
        EXPECT_EQ(run.Value(Section, "10a_6"), "<absent>");
    }
}

TEST(Schedule10A, WhatIsWrittenWithoutTheUndertakings)
{
    // With none of the 10A family schedules present, the section is never created.
    EXPECT_FALSE(Fill10A(5, Element("Schedule80G", "")).Has(Section));
    // Empty schedules write no list keys, yet 10a_6 is still written as Nil.
    const test::FillRun empty = Fill10A(5, Element("Schedule10A", "") + Element("Schedule10BA", ""));
    EXPECT_EQ(empty.Keys(Section), std::vector<std::string>{"10a_6"});
    EXPECT_EQ(empty.Value(Section, "10a_6"), "Nil");
}

// In its place or beyond the places, an item that is not a whole number
// ends the run after the items before it, and the item itself in its
// place, are written; the list's total is not.
TEST(Schedule10A, AnItemThatIsNotAWholeNumberEndsTheRunAfterItIsWritten)
{
    // For "1,500", place A gets 1200 and place B is written before the run ends. For "7.5", the
    // seventh item lies beyond the five places, so only places A to E are written; items beyond
    // the places are still checked. In both cases the total 10ba_1f is not written.
    const struct {
        std::vector<std::string> items;
        const char* error;
        std::vector<std::string> written;
    } cases[] = {
        {{"1200", "1,500", "300"}, "'1,500' is not a valid integer value", {"10ba_1A", "10ba_1B"}},
        {{"1", "2", "3", "4", "5", "6", "7.5", "8"},
         "'7.5' is not a valid integer value",
         {"10ba_1A", "10ba_1B", "10ba_1C", "10ba_1D", "10ba_1E"}},
    };
    for (const auto& c : cases) {
        const std::string body = Element("Schedule10BA", Category(5, "DeductHandWoodArt", c.items));
        const test::FillRun run = test::RunFailingFills(ReturnOf(5, body), 5, 2009, {FillSchedule10A});
        EXPECT_EQ(run.error, c.error);
        EXPECT_EQ(run.Keys(Section), c.written) << c.error;
    }
}

// The undertakings beyond their list's places stand in an annexure section
// of their schedule, numbered through its lists; the places stay as they
// are, and the sums count them.
TEST(Schedule10A, UndertakingsBeyondTheirListsPlacesStandInTheAnnexureOfTheirSchedule)
{
    // STP has seven items in five places, so items 6 and 7 of item 1 overflow. EPZ has four items
    // in three places, so its item 4 overflows. These three entries are numbered From 1 To 3. The
    // empty seventh item prints Nil. The sums include the overflow: 10a_1f = 1+2+3+4+5+600+0 =
    // 615, and 10a_6 = 615 + (11+12+13) = 651. SEZ's three items fit, so there is no
    // ANNEXURE-10AA. EOU's sixth item goes to ANNEXURE-10B without an Item key and with the
    // singular "Undertaking 6".
    for (int formNo : {4, 5, 6}) {
        const std::string body =
            Element("Schedule10A", Category(formNo, "DeductSTP", {"1", "2", "3", "4", "5", "600", ""}) +
                                       Category(formNo, "DeductEPZ", {"11", "12", "13", ""})) +
            Element("Schedule10AA", Category(formNo, "DeductSEZ", {"21", "22", "23"})) +
            Element("Schedule10B", Category(formNo, "DeductEOU", {"1", "2", "3", "4", "5", "70"}));
        // The annexure procedure runs after the schedule procedure, the same order as the driver.
        const test::FillRun run = RunFills(ReturnOf(formNo, body), formNo, 2009, {FillSchedule10A, FillAnnexure10A});
        ASSERT_EQ(run.error, "") << "ITR-" << formNo;
        const struct {
            const char* section;
            const char* key;
            const char* value;
        } cases[] = {
            {"ANNEXURE-10A", "From", "1"},
            {"ANNEXURE-10A", "To", "3"},
            {"ANNEXURE-10A", "Entries", "Undertakings 6 to 7 of item 1, 4 of item 4"},
            {"ANNEXURE-10A", "Note", "Undertakings 6 to 7 of item 1, 4 of item 4: see the annexure"},
            {"ANNEXURE-10A", "Item1", "1"},
            {"ANNEXURE-10A", "Undertaking1", "6"},
            {"ANNEXURE-10A", "Amount1", "600"},
            {"ANNEXURE-10A", "Amount2", "Nil"},
            {"ANNEXURE-10A", "Item3", "4"},
            {"ANNEXURE-10A", "Undertaking3", "4"},
            {"ANNEXURE-10A", "Amount3", "Nil"},
            {"ANNEXURE-10B", "Entries", "Undertaking 6"},
            {"ANNEXURE-10B", "Note", "Undertaking 6: see the annexure"},
            {"ANNEXURE-10B", "Item1", "<absent>"},
            {"ANNEXURE-10B", "Undertaking1", "6"},
            {"ANNEXURE-10B", "Amount1", "70"},
            {"SCHEDULE-10A", "10a_1f", "615"},
            {"SCHEDULE-10A", "10a_6", "651"},
            {"SCHEDULE-10A", "10aa_1d", "66"},
            {"SCHEDULE-10A", "10b_1f", "85"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(run.Value(c.section, c.key), c.value) << "ITR-" << formNo << " " << c.section << " " << c.key;
        EXPECT_FALSE(run.Has("ANNEXURE-10AA")) << "a list that fits its places";
        EXPECT_FALSE(run.Has("ANNEXURE-10BA"));
    }
}

// The annexures of the undertakings follow every other section of the data
// file, the other annexures included.
TEST(Schedule10A, TheAnnexuresOfTheUndertakingsFollowEveryOtherSection)
{
    // 10BA holds six items in five places and 10AA four in three, so both overflow. They are given
    // in the order 10BA, then 10AA.
    const std::string overflowing =
        Element("Schedule10BA", Category(5, "DeductHandWoodArt", {"1", "2", "3", "4", "5", "6"}))
        + Element("Schedule10AA", Category(5, "DeductSEZ", {"1", "2", "3", "4"}));
    // RunDriver runs the full set of procedures for ITR-5 in 2010, not just the two tested above.
    std::vector<std::string> sections = test::RunDriver(ReturnOf(5, overflowing), 5, 2010).Sections();
    ASSERT_GE(sections.size(), 3u);
    // The annexures come last as ANNEXURE-10AA before ANNEXURE-10BA, whatever the order of the
    // schedules in the return.
    EXPECT_EQ(std::vector<std::string>(sections.end() - 2, sections.end()),
              (std::vector<std::string>{"ANNEXURE-10AA", "ANNEXURE-10BA"}));
    // Once the two annexures are dropped, the overflowing run has the same sections, in the same
    // order, as a run whose list fits.
    sections.resize(sections.size() - 2);
    const std::string fitting = Element("Schedule10BA", Category(5, "DeductHandWoodArt", {"1"}));
    EXPECT_EQ(test::RunDriver(ReturnOf(5, fitting), 5, 2010).Sections(), sections);
}

// Runs FillSchedule80G alone for ITR-4 in 2010, so every donee stays in the schedule section.
test::FillRun Fill80G(const std::string& body) { return RunFills(ReturnOf(4, body), 4, 2010, {FillSchedule80G}); }

std::string Donee(const std::string& name, const std::string& amount)
{
    return Element("DoneeDetail", Element("DoneeName", name) + Element("DonationAmt", amount));
}

TEST(Schedule80G, DoneesAreNumberedWithoutCapAndEachGroupCarriesItsTotal)
{
    // Without the annexure procedure, all four donees of group A are written. The unnamed donee
    // keeps an empty name, and its amount 0 prints Nil.
    const std::string groupA = Element("Don100Percent", Donee("PM NATIONAL RELIEF FUND", "5000") + Donee("", "0") +
                                                            Donee("NATIONAL DEFENCE FUND", "2500") +
                                                            Donee("CHIEF MINISTER RELIEF FUND", "1500") +
                                                            Element("TotDon100Percent", "9000"));
    const std::string groupC = Element(
        "Don50PercentApprReqd",
        Element("DoneeWithPan", Element("DoneeWithPanName", "SEVA TRUST") + Element("DonationAmt", "800") +
                                    Element("DoneePAN", "AAATS1234F")) +
            Element("DoneeWithPan", Element("DoneeWithPanName", "VIDYA SAMITI") + Element("DonationAmt", "600")) +
            Element("TotDon50PercentApprReqd", "1400"));
    // The empty Don50PercentNoApprReqd group writes no keys, not even 80G_B. The group totals
    // 80G_A and 80G_C come from the Tot elements.
    const test::FillRun run = Fill80G(Element("Schedule80G", groupA + Element("Don50PercentNoApprReqd", "") + groupC));
    EXPECT_EQ(run.Keys(Section),
              (std::vector<std::string>{"80G_A1a", "80G_A1b", "80G_A2a", "80G_A2b", "80G_A3a", "80G_A3b", "80G_A4a",
                                        "80G_A4b", "80G_A", "80G_C1a", "80G_C1b", "80G_C1c", "80G_C2a", "80G_C2b",
                                        "80G_C2c", "80G_C"}));
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"80G_A1a", "PM NATIONAL RELIEF FUND"}, {"80G_A1b", "5000"}, {"80G_A2a", ""}, {"80G_A2b", "Nil"},
        {"80G_A4a", "CHIEF MINISTER RELIEF FUND"}, {"80G_A", "9000"}, {"80G_C1c", "AAATS1234F"},
        {"80G_C2a", "VIDYA SAMITI"}, {"80G_C2c", "Nil"}, {"80G_C", "1400"},
    };
    for (const auto& c : cases) EXPECT_EQ(run.Value(Section, c.key), c.value) << c.key;
}

// The donees beyond their group's places (three in groups A and B, five in
// C) stand in an annexure section of their own, numbered through the
// groups, each with its group's note for the line of its total.
TEST(Schedule80G, DoneesBeyondTheirGroupsPlacesStandInTheAnnexure)
{
    // Group A has five donees for three places and group C has six for five, so donees A4, A5 and
    // C6 overflow. Group B's three donees fit, so no NoteB is written.
    std::string groupA, groupB, groupC;
    for (int n = 1; n <= 5; ++n) groupA += Donee("A" + std::to_string(n), std::to_string(100 * n));
    for (int n = 1; n <= 3; ++n) groupB += Donee("B" + std::to_string(n), "10");
    for (int n = 1; n <= 6; ++n)
        groupC += Element("DoneeWithPan", Element("DoneeWithPanName", "C" + std::to_string(n)) + Element("DonationAmt", "70")
                                              + (n == 6 ? "" : Element("DoneePAN", "AAATC1234F")));
    const std::string schedule = Element("Schedule80G", Element("Don100Percent", groupA + Element("TotDon100Percent", "1500"))
                                                            + Element("Don50PercentNoApprReqd", groupB)
                                                            + Element("Don50PercentApprReqd", groupC));
    const test::FillRun run = RunFills(ReturnOf(5, schedule), 5, 2010, {FillSchedule80G, FillAnnexure80G});
    // Only group C entries carry a PAN key, and the notes come before the entries.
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

    // A single donee fits its place, so no annexure section is made.
    const std::string placesOnly = Element("Schedule80G", Element("Don100Percent", Donee("A1", "1")));
    EXPECT_FALSE(RunFills(ReturnOf(4, placesOnly), 4, 2010, {FillSchedule80G, FillAnnexure80G}).Has("ANNEXURE-80G"));
}

TEST(Schedule80G, TheLastChildThatIsNoDoneeDecidesTheTotal)
{
    // Cases: a donee after the total still gives 700. An empty Remarks after the total gives Nil,
    // because Remarks is then the last child that is not a donee. A Summary wrapping the total
    // gives 650. A group of donees only writes no total.
    const struct {
        std::string content; // of the group
        const char* total;
    } cases[] = {
        {Element("TotDon50PercentNoApprReqd", "700") + Donee("A", "700"), "700"},
        {Element("TotDon50PercentNoApprReqd", "700") + Element("Remarks", ""), "Nil"},
        {Element("Summary", Element("TotDon50PercentNoApprReqd", "650")), "650"},
        {Donee("A", "700"), "<absent>"},
    };
    for (const auto& c : cases) {
        const std::string group = Element("Don50PercentNoApprReqd", c.content);
        EXPECT_EQ(Fill80G(Element("Schedule80G", group)).Value(Section, "80G_B"), c.total) << group;
    }
    // Don100Percent placed directly in the return, outside Schedule80G, writes nothing.
    EXPECT_FALSE(Fill80G(Element("Don100Percent", Donee("A", "1"))).Has(Section))
        << "a group outside the schedule is not read";
}

test::FillRun Fill80I(int formNo, const std::string& body)
{
    // Runs FillSchedule80I alone for 2008.
    return RunFills(ReturnOf(formNo, body), formNo, 2008, {FillSchedule80I});
}

TEST(Schedule80I, EachBlockIsWrittenOnlyWhenItsElementIsThere)
{
    // Given elements of 80-IB and 80-IC, their blocks are written in full, 14 and 12 keys, in that
    // order. Keys without an element print Nil, as 80IC_4h shows. No 80IA key is written.
    const test::FillRun some =
        Fill80I(6, ElementsAt({{"Schedule80_IB/DeductHousUs80_IB_10", "4400"},
                               {"Schedule80_IC/DeductInNorthEast/Tripura", "2700"},
                               {"Schedule80_IC/TotSchedule80_IC", "2700"}}));
    const std::vector<std::string> keys = some.Keys(Section);
    ASSERT_EQ(keys.size(), 14u + 12u);
    EXPECT_EQ(keys.front(), "80IB_a");
    EXPECT_EQ(keys[13], "80IB_n");
    EXPECT_EQ(keys.back(), "80IC_5");
    EXPECT_EQ(some.Value(Section, "80IB_i"), "4400");
    EXPECT_EQ(some.Value(Section, "80IC_4g"), "2700");
    EXPECT_EQ(some.Value(Section, "80IC_4h"), "Nil");
    EXPECT_EQ(some.Value(Section, "80IA_a"), "<absent>");

    // The 80-IA block has six keys and is written on its own for ITR-4.
    const test::FillRun ia = Fill80I(4, ElementsAt({{"Schedule80_IA/DeductProfUs80_IA_4_iv", "3900"}}));
    EXPECT_EQ(ia.Keys(Section).size(), 6u);
    EXPECT_EQ(ia.Value(Section, "80IA_d"), "3900");
}

TEST(ScheduleSTT, ITR4ReadsScheduleSTTRAndTheCompanyFormsScheduleSTTC)
{
    const struct {
        int formNo;
        const char* schedule;
        bool written;
    } cases[] = {{4, "ScheduleSTTR", true},  {4, "ScheduleSTTC", false}, {5, "ScheduleSTTC", true},
                 {6, "ScheduleSTTC", true},  {6, "ScheduleSTTR", false}, {5, "ScheduleSTTR", false}};
    // ITR-4 reads only ScheduleSTTR, and ITR-5 and ITR-6 only ScheduleSTTC. Either way the keys
    // keep the sttr_ names, and a rebate of 0 prints Nil.
    for (const auto& c : cases) {
        const test::FillRun run =
            RunFills(ReturnOf(c.formNo, ElementsAt({{std::string(c.schedule) + "/IncChrgSTT/STTSpecBus", "21500"},
                                                    {std::string(c.schedule) + "/RebateUs88E", "0"}})),
                     c.formNo, 2008, {FillScheduleSTT});
        if (!c.written) {
            EXPECT_FALSE(run.Has(Section)) << "ITR-" << c.formNo << " " << c.schedule;
            continue;
        }
        EXPECT_EQ(run.Keys(Section),
                  (std::vector<std::string>{"sttr_1i", "sttr_1ii", "sttr_1iii", "sttr_2", "sttr_3", "sttr_4"}));
        EXPECT_EQ(run.Value(Section, "sttr_1ii"), "21500");
        EXPECT_EQ(run.Value(Section, "sttr_4"), "Nil");
    }
}

} // namespace
} // namespace pelmora
