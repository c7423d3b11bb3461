/*
 * Runs FillScheduleHP over returns built from numbered PropertyDetails elements, and in one test
 * FillAnnexureHP after it, then reads the keys written to the SCHEDULE-HP and ANNEXURE-HP
 * sections. Each key is hp_ plus a slot number and a column, so every case checks which property
 * landed in which slot and column. ITR-2 and ITR-3 print two property slots and ITR-4 to ITR-6
 * print three. The totals take the slot after these, empty slots become placeholders, and
 * properties past the slots also appear whole in the annexure. Every generated value is distinct,
 * so a value read from the wrong element shows up as a mismatch.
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

// The section that every single-fill check reads; the annexure checks name their own section.
constexpr const char* Section = "SCHEDULE-HP";

// Property k: its address is "street k" and its letable value 1000 + k.
std::string Property(int k)
{
    // Property 2, for instance, gives "street 2", 1002 and local taxes 3002, so no two properties
    // share a value.
    const std::string n = std::to_string(k);
    return Element("PropertyDetails", ElementsAt({{"AddressDetail/AddrDetail", "street " + n},
                                                  {"Rentdetails/AnnualLetableValue", std::to_string(1000 + k)},
                                                  {"Rentdetails/LocalTaxes", std::to_string(3000 + k)}}));
}

// The values 501 to 503 cannot match a property's 1001 and up or 3001 and up, so a total in a
// property column is told apart at once.
const std::string Totals = ElementsAt({{"RentOfEarlierYrSec25AandAA", "501"},
                                       {"RentArearsSec25BAfter30pcDeduct", "502"},
                                       {"TotalIncomeChargeableUnHP", "503"}});

// Properties 1 to the given count come first and the totals last; a count of zero leaves a
// schedule holding only the totals.
std::string ScheduleOf(int properties)
{
    std::string content;
    for (int k = 1; k <= properties; ++k) content += Property(k);
    return Element("ScheduleHP", content + Totals);
}

test::FillRun FillHP(int formNo, int year, const std::string& content)
{
    return RunFills(ReturnOf(formNo, content), formNo, year, {FillScheduleHP});
}

// Key(3, 'a') gives "hp_3a"; the column character is appended straight after the slot number.
std::string Key(int slot, char column) { return "hp_" + std::to_string(slot) + column; }

TEST(HouseProperty, SlotsTotalsAndPlaceholdersByFormAndNumberOfProperties)
{
    const struct {
        int formNo;
        int properties;
        int slots; // printed property blocks; the totals go into the slot after them
    } cases[] = {
        {2, 0, 2}, {2, 1, 2}, {3, 2, 2}, {3, 3, 2}, {2, 5, 2},
        {4, 1, 3}, {5, 3, 3}, {6, 4, 3}, {6, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("ITR-" + std::to_string(c.formNo) + " with " + std::to_string(c.properties) + " properties");
        const auto written = FillHP(c.formNo, 2009, ScheduleOf(c.properties));
        // ITR-2 with five properties has two slots, so the totals go to slot 3 and overwrite
        // columns a to c of property 3.
        const int totalsSlot = c.slots + 1;
        // Every property keeps its address in the section, even past the printed slots; only the
        // one in the totals slot loses its own columns a and c, hence the skip.
        for (int k = 1; k <= c.properties; ++k) {
            EXPECT_EQ(written.Value(Section, Key(k, '1')), "street " + std::to_string(k));
            if (k == totalsSlot) continue;
            EXPECT_EQ(written.Value(Section, Key(k, 'a')), std::to_string(1000 + k));
            EXPECT_EQ(written.Value(Section, Key(k, 'c')), std::to_string(3000 + k));
        }
        // The totals replace columns a to c of a property in their slot.
        EXPECT_EQ(written.Value(Section, Key(totalsSlot, 'a')), "501");
        EXPECT_EQ(written.Value(Section, Key(totalsSlot, 'b')), "502");
        EXPECT_EQ(written.Value(Section, Key(totalsSlot, 'c')), "503");
        // Column d of the totals slot reads "Nil" when a property shares that slot, and is not
        // written at all when the totals stand alone.
        EXPECT_EQ(written.Value(Section, Key(totalsSlot, 'd')), c.properties > c.slots ? "Nil" : "<absent>");
        // Slots between the last property and the totals are placeholders: ITR-6 with no
        // properties fills slots 1 to 3 this way and puts the totals in slot 4.
        for (int slot = c.properties + 1; slot <= c.slots; ++slot) {
            EXPECT_EQ(written.Value(Section, Key(slot, '1')), "") << "placeholder slot " << slot;
            EXPECT_EQ(written.Value(Section, Key(slot, '5')), "0") << "placeholder slot " << slot;
            EXPECT_EQ(written.Value(Section, Key(slot, 'i')), "Nil") << "placeholder slot " << slot;
        }
        // Nothing is written past the last property or the totals slot, whichever is later: ITR-2
        // with five properties stops at slot 5, so hp_61 is absent.
        EXPECT_EQ(written.Value(Section, Key(std::max(c.properties, totalsSlot) + 1, '1')), "<absent>");
        // Each property or placeholder slot writes 16 keys, and the totals add their three only
        // when no property sits in their slot. ITR-2 with one property gives 16 × 2 + 3 = 35;
        // ITR-6 with four gives 16 × 4 = 64.
        const std::size_t propertyKeys = 16 * static_cast<std::size_t>(std::max(c.properties, c.slots));
        EXPECT_EQ(written.Keys(Section).size(), propertyKeys + (c.properties > c.slots ? 0 : 3));
    }
}

// The properties beyond the slots stand whole in an annexure section of
// their own: the totals, written over the first of them, leave them whole
// there. A return without such properties writes none.
TEST(HouseProperty, PropertiesBeyondTheSlotsStandWholeInTheAnnexure)
{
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
            RunFills(ReturnOf(c.formNo, ScheduleOf(c.properties)), c.formNo, 2009, {FillScheduleHP, FillAnnexureHP});
        // An annexure appears only when the properties reach the totals slot, so ITR-2 with two
        // properties and ITR-4 with three write none.
        EXPECT_EQ(run.Has("ANNEXURE-HP"), c.from > 0);
        if (c.from == 0) continue;
        // From is the totals slot and To the last property: ITR-6 with six properties gives 4 to 6
        // and the entry text "Properties 4 to 6".
        EXPECT_EQ(run.Value("ANNEXURE-HP", "From"), std::to_string(c.from));
        EXPECT_EQ(run.Value("ANNEXURE-HP", "To"), std::to_string(c.properties));
        EXPECT_EQ(run.Value("ANNEXURE-HP", "Entries"), c.entries);
        EXPECT_EQ(run.Value("ANNEXURE-HP", "Note"), std::string(c.entries) + ": see the annexure");
        // The first annexure property is the one whose columns a to c the totals took in the
        // schedule, yet here it keeps its own values 1000 + k and 3000 + k.
        for (int k = c.from; k <= c.properties; ++k) {
            EXPECT_EQ(run.Value("ANNEXURE-HP", Key(k, '1')), "street " + std::to_string(k));
            EXPECT_EQ(run.Value("ANNEXURE-HP", Key(k, '5')), "0");
            EXPECT_EQ(run.Value("ANNEXURE-HP", Key(k, 'a')), std::to_string(1000 + k));
            EXPECT_EQ(run.Value("ANNEXURE-HP", Key(k, 'c')), std::to_string(3000 + k));
            EXPECT_EQ(run.Value("ANNEXURE-HP", Key(k, 'i')), "Nil");
        }
        // Four header keys (From, To, Entries and Note) plus 16 per listed property: ITR-6 with
        // six properties gives 4 + 16 × 3 = 52.
        EXPECT_EQ(run.Keys("ANNEXURE-HP").size(), 4 + 16 * std::size_t(c.properties - c.from + 1));
    }
}

TEST(HouseProperty, WithoutTheScheduleEverySlotIsAPlaceholderAndNoTotalsAreWritten)
{
    // Only a ScheduleOS element is present, so the fill finds no ScheduleHP at all.
    const auto written = FillHP(2, 2010, Element("ScheduleOS", ""));
    std::vector<std::string> expected;
    // The 16 columns run 1 to 7 and then a to i, slot 1 before slot 2, and nothing follows: no
    // totals slot is written.
    for (int slot = 1; slot <= 2; ++slot)
        for (char column : std::string("1234567abcdefghi")) expected.push_back(Key(slot, column));
    EXPECT_EQ(written.Keys(Section), expected);
    // The text columns stay empty, the let-out boxes hp_15 and hp_25 read "0", and the amount
    // columns read "Nil".
    for (const char* key : {"hp_11", "hp_12", "hp_13", "hp_14", "hp_16", "hp_17", "hp_21", "hp_27"})
        EXPECT_EQ(written.Value(Section, key), "") << key;
    for (const char* key : {"hp_15", "hp_25"}) EXPECT_EQ(written.Value(Section, key), "0") << key;
    for (const char* key : {"hp_1a", "hp_1e", "hp_1i", "hp_2a", "hp_2i"})
        EXPECT_EQ(written.Value(Section, key), "Nil") << key;
}

TEST(HouseProperty, EveryColumnOfAPropertyInWriteOrder)
{
    // Each element holds a distinct value except the letable value, whose 0 checks that a zero
    // amount is written as "Nil".
    const std::string property =
        Element("PropertyDetails", ElementsAt({
                                       {"AddressDetail/AddrDetail", "12 Temple Road"},
                                       {"AddressDetail/CityOrTownOrDistrict", "SILVASSA"},
                                       {"AddressDetail/StateCode", "07"},
                                       {"AddressDetail/PinCode", "396230"},
                                       {"ifLetOut", "Y"},
                                       {"NameofTenant", "K. MEHTA"},
                                       {"PANofTenant", "AAAPM1234C"},
                                       {"Rentdetails/AnnualLetableValue", "0"},
                                       {"Rentdetails/RentNotRealized", "1200"},
                                       {"Rentdetails/LocalTaxes", "1300"},
                                       {"Rentdetails/TotalUnrealizedAndTax", "2500"},
                                       {"Rentdetails/BalanceALV", "96000"},
                                       {"Rentdetails/ThirtyPercentOfBalance", "28800"},
                                       {"Rentdetails/IntOnBorwCap", "41000"},
                                       {"Rentdetails/TotalDeduct", "69800"},
                                       {"Rentdetails/IncomeOfHP", "26200"},
                                   }));
    // A first child of another name does not take a slot.
    const auto written = FillHP(3, 2009, Element("ScheduleHP", Totals + property));
    // The let-out "Y" becomes box "1", and the state code "07" becomes the state name expected for
    // hp_13.
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"hp_11", "12 Temple Road"}, {"hp_12", "SILVASSA"}, {"hp_13", "DADRA AND NAGAR HAVELI"},
        {"hp_14", "396230"},         {"hp_15", "1"},        {"hp_16", "K. MEHTA"},
        {"hp_17", "AAAPM1234C"},     {"hp_1a", "Nil"},      {"hp_1b", "1200"},
        {"hp_1c", "1300"},           {"hp_1d", "2500"},     {"hp_1e", "96000"},
        {"hp_1f", "28800"},          {"hp_1g", "41000"},    {"hp_1h", "69800"},
        {"hp_1i", "26200"},
    };
    std::vector<std::string> firstKeys;
    for (const auto& c : cases) {
        EXPECT_EQ(written.Value(Section, c.key), c.value) << c.key;
        firstKeys.push_back(c.key);
    }
    // Only the first 16 written keys are compared, since the placeholder slot and the totals slot
    // follow them.
    auto keys = written.Keys(Section);
    keys.resize(firstKeys.size());
    EXPECT_EQ(keys, firstKeys);
}

TEST(HouseProperty, LetOutBoxAndStateName)
{
    const struct {
        const char* letOut; // nullptr: no element
        const char* stateCode;
        const char* box;
        const char* state;
    } cases[] = {
        {"Y", "19", "1", "MAHARASHTRA"}, {"N", "7", "0", ""}, {"y", "36", "0", ""},
        {" ", " 07", "0", ""},          {nullptr, nullptr, "0", ""},
    };
    // Only an exact "Y" ticks the box; "N", lowercase "y", a blank and a missing element all give
    // "0". The state name needs an exact code: "19" gives MAHARASHTRA, while "7", " 07" and "36"
    // give an empty name.
    for (const auto& c : cases) {
        test::PathTexts leaves;
        if (c.letOut) leaves.push_back({"ifLetOut", c.letOut});
        if (c.stateCode) leaves.push_back({"AddressDetail/StateCode", c.stateCode});
        // The property holds only the leaves the case supplies, so an omitted element is truly
        // absent from the return.
        const std::string property = Element("PropertyDetails", ElementsAt(leaves));
        const auto written = FillHP(4, 2010, Element("ScheduleHP", property));
        EXPECT_EQ(written.Value(Section, "hp_15"), c.box) << (c.letOut ? c.letOut : "missing");
        EXPECT_EQ(written.Value(Section, "hp_13"), c.state) << (c.stateCode ? c.stateCode : "missing");
    }
}

} // namespace
} // namespace pelmora
