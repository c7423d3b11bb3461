#include "extraction/ITRFillUnit.h"
#include "tests/core/FillFixture.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::El;
using test::Nested;
using test::RunFills;

constexpr const char* Section = "SCHEDULE-10A";

// The undertakings of one category, placed where the form's return holds them.
std::string Category(int formNo, const std::string& name, const std::vector<std::string>& items,
                     const std::string& others = "")
{
    std::string xml = others;
    for (const std::string& item : items) xml += El("DedFromUndertaking", item);
    if (formNo == 4) xml = El("Undertaking", xml);
    return El(name, El("DedUs10Detail", xml));
}

test::FillRun Fill10A(int formNo, const std::string& body) { return RunFills(formNo, 2009, body, {FillSchedule10A}); }

TEST(Schedule10A, ListsAreCappedAndSummedAndSection10AIsSummedAsAWhole)
{
    for (int formNo : {4, 5, 6}) {
        const std::string body =
            El("Schedule10A", Category(formNo, "DeductSTP", {"100", "250", "", "0", "7", "not read", "8"}) +
                                  Category(formNo, "DeductEPZ", {"11", "12", "13", "14"}) +
                                  Category(formNo, "DeductSEZ", {"40"}, El("TotDeductSEZ", "40"))) +
            El("Schedule10B", Category(formNo, "DeductEOU", {"70"}));
        const test::FillRun run = Fill10A(formNo, body);
        ASSERT_EQ(run.error, "") << "ITR-" << formNo;
        const struct {
            const char* key;
            const char* value;
        } cases[] = {
            {"10a_1A", "100"}, {"10a_1B", "250"}, {"10a_1C", "Nil"}, {"10a_1D", "Nil"}, {"10a_1E", "7"},
            {"10a_1f", "357"}, {"10a_4A", "11"},  {"10a_4C", "13"},  {"10a_4d", "36"},  {"10a_5A", "40"},
            {"10a_5B", "<absent>"}, {"10a_5d", "40"}, {"10a_2d", "<absent>"}, {"10a_6", "433"}, {"10b_1A", "70"},
            {"10b_1f", "70"},  {"10aa_1d", "<absent>"},
        };
        for (const auto& c : cases) EXPECT_EQ(run.Value(Section, c.key), c.value) << "ITR-" << formNo << " " << c.key;
        EXPECT_EQ(run.Keys(Section),
                  (std::vector<std::string>{"10a_1A", "10a_1B", "10a_1C", "10a_1D", "10a_1E", "10a_1f", "10a_4A",
                                            "10a_4B", "10a_4C", "10a_4d", "10a_5A", "10a_5d", "10a_6", "10b_1A",
                                            "10b_1f"}));
    }
}

TEST(Schedule10A, EachFormFindsItsUndertakingsAtItsOwnDepth)
{
    const std::string direct = El("DeductSEZ", El("DedUs10Detail", El("DedFromUndertaking", "500")));
    const std::string nested =
        El("DeductSEZ", El("DedUs10Detail", El("Undertaking", El("DedFromUndertaking", "500"))));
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
        {4, El("DeductSEZ", ""), "<absent>", "<absent>"},
        {5, El("DeductSEZ", El("DedUs10Detail", "")), "<absent>", "Nil"},
    };
    for (const auto& c : cases) {
        const test::FillRun run = Fill10A(c.formNo, El("Schedule10AA", c.category));
        EXPECT_EQ(run.Value(Section, "10aa_1A"), c.item) << "ITR-" << c.formNo << " " << c.category;
        EXPECT_EQ(run.Value(Section, "10aa_1d"), c.total) << "ITR-" << c.formNo << " " << c.category;
        EXPECT_EQ(run.Value(Section, "10a_6"), "<absent>");
    }
}

TEST(Schedule10A, WhatIsWrittenWithoutTheUndertakings)
{
    EXPECT_FALSE(Fill10A(5, El("Schedule80G", "")).Has(Section));
    const test::FillRun empty = Fill10A(5, El("Schedule10A", "") + El("Schedule10BA", ""));
    EXPECT_EQ(empty.Keys(Section), std::vector<std::string>{"10a_6"});
    EXPECT_EQ(empty.Value(Section, "10a_6"), "Nil");
}

TEST(Schedule10A, AnItemThatIsNotAWholeNumberEndsTheRunAfterItIsWritten)
{
    const test::FillRun run =
        Fill10A(5, El("Schedule10BA", Category(5, "DeductHandWoodArt", {"1200", "1,500", "300"})));
    EXPECT_EQ(run.error, "'1,500' is not a valid integer value");
    EXPECT_EQ(run.Value(Section, "10ba_1B"), "1,500");
    EXPECT_EQ(run.Value(Section, "10ba_1C"), "<absent>");
    EXPECT_EQ(run.Value(Section, "10ba_1f"), "<absent>");
}

test::FillRun Fill80G(const std::string& groups) { return RunFills(4, 2010, El("Schedule80G", groups), {FillSchedule80G}); }

std::string Donee(const std::string& name, const std::string& amount)
{
    return El("DoneeDetail", El("DoneeName", name) + El("DonationAmt", amount));
}

TEST(Schedule80G, DoneesAreNumberedWithoutCapAndEachGroupCarriesItsTotal)
{
    const std::string groupA = El("Don100Percent", Donee("PM NATIONAL RELIEF FUND", "5000") + Donee("", "0") +
                                                       Donee("NATIONAL DEFENCE FUND", "2500") +
                                                       Donee("CHIEF MINISTER RELIEF FUND", "1500") +
                                                       El("TotDon100Percent", "9000"));
    const std::string groupC = El(
        "Don50PercentApprReqd",
        El("DoneeWithPan", El("DoneeWithPanName", "SEVA TRUST") + El("DonationAmt", "800") +
                               El("DoneePAN", "AAATS1234F")) +
            El("DoneeWithPan", El("DoneeWithPanName", "VIDYA SAMITI") + El("DonationAmt", "600")) +
            El("TotDon50PercentApprReqd", "1400"));
    const test::FillRun run = Fill80G(groupA + El("Don50PercentNoApprReqd", "") + groupC);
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

TEST(Schedule80G, TheLastChildThatIsNoDoneeDecidesTheTotal)
{
    const struct {
        std::string group;
        const char* total;
    } cases[] = {
        {El("Don50PercentNoApprReqd", El("TotDon50PercentNoApprReqd", "700") + Donee("A", "700")), "700"},
        {El("Don50PercentNoApprReqd", El("TotDon50PercentNoApprReqd", "700") + El("Remarks", "")), "Nil"},
        {El("Don50PercentNoApprReqd", El("Summary", El("TotDon50PercentNoApprReqd", "650"))), "650"},
        {El("Don50PercentNoApprReqd", Donee("A", "700")), "<absent>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Fill80G(c.group).Value(Section, "80G_B"), c.total) << c.group;
    EXPECT_FALSE(RunFills(4, 2010, El("Don100Percent", Donee("A", "1")), {FillSchedule80G}).Has(Section))
        << "a group outside the schedule is not read";
}

TEST(Schedule80I, EachBlockIsWrittenOnlyWhenItsElementIsThere)
{
    const test::FillRun some =
        RunFills(6, 2008,
                 Nested({{"Schedule80_IB/DeductHousUs80_IB_10", "4400"},
                         {"Schedule80_IC/DeductInNorthEast/Tripura", "2700"},
                         {"Schedule80_IC/TotSchedule80_IC", "2700"}}),
                 {FillSchedule80I});
    const std::vector<std::string> keys = some.Keys(Section);
    ASSERT_EQ(keys.size(), 14u + 12u);
    EXPECT_EQ(keys.front(), "80IB_a");
    EXPECT_EQ(keys[13], "80IB_n");
    EXPECT_EQ(keys.back(), "80IC_5");
    EXPECT_EQ(some.Value(Section, "80IB_i"), "4400");
    EXPECT_EQ(some.Value(Section, "80IC_4g"), "2700");
    EXPECT_EQ(some.Value(Section, "80IC_4h"), "Nil");
    EXPECT_EQ(some.Value(Section, "80IA_a"), "<absent>");

    const test::FillRun ia = RunFills(4, 2008, Nested({{"Schedule80_IA/DeductProfUs80_IA_4_iv", "3900"}}),
                                      {FillSchedule80I});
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
    for (const auto& c : cases) {
        const test::FillRun run =
            RunFills(c.formNo, 2008,
                     Nested({{std::string(c.schedule) + "/IncChrgSTT/STTSpecBus", "21500"},
                             {std::string(c.schedule) + "/RebateUs88E", "0"}}),
                     {FillScheduleSTT});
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
