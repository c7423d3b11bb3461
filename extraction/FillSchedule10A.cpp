#include "extraction/Annexure.h"
#include "extraction/FillProcedures.h"
#include "extraction/KeyTable.h"
#include "extraction/ValueOperations.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The deduction schedules of ITR-4, ITR-5 and ITR-6, collected in SCHEDULE-10A:
// the undertakings of sections 10A, 10AA, 10B and 10BA as lettered lists up
// to the form's places, with the sums of all their items, the donations of
// section 80G, the deductions of sections 80-IA, 80-IB and 80-IC, and the
// securities transaction tax.

namespace pelmora {

namespace {

constexpr const char* Section = "SCHEDULE-10A";
constexpr const char* DoneesAnnexure = "ANNEXURE-80G";

// One list of undertakings: the category below its schedule, the key prefix
// of its items (followed by the item's letter), how many items are written
// (the places of the printed form), the key of the sum of all its items and
// the list's item number on the form (nullptr where the schedule has one
// list only).
struct UndertakingList {
    const char* category;
    const char* itemPrefix;
    int cap;
    const char* totalKey;
    const char* item;
};

constexpr UndertakingList Section10ALists[] = {
    {"DeductSTP", "10a_1", 5, "10a_1f", "1"}, {"DeductEHTP", "10a_2", 3, "10a_2d", "2"},
    {"DeductFTZ", "10a_3", 3, "10a_3d", "3"}, {"DeductEPZ", "10a_4", 3, "10a_4d", "4"},
    {"DeductSEZ", "10a_5", 3, "10a_5d", "5"},
};
constexpr UndertakingList Section10AALists[] = {{"DeductSEZ", "10aa_1", 3, "10aa_1d", nullptr}};
constexpr UndertakingList Section10BLists[] = {{"DeductEOU", "10b_1", 5, "10b_1f", nullptr}};
constexpr UndertakingList Section10BALists[] = {{"DeductHandWoodArt", "10ba_1", 5, "10ba_1f", nullptr}};

struct UndertakingSchedule {
    const char* element;
    std::span<const UndertakingList> lists;
    const char* totalKey; // the sum of all its lists; nullptr for none
    const char* annexure; // the section of its undertakings beyond the places
};

constexpr UndertakingSchedule UndertakingSchedules[] = {
    {"ITRForm:Schedule10A", Section10ALists, "10a_6", "ANNEXURE-10A"},
    {"ITRForm:Schedule10AA", Section10AALists, nullptr, "ANNEXURE-10AA"},
    {"ITRForm:Schedule10B", Section10BLists, nullptr, "ANNEXURE-10B"},
    {"ITRForm:Schedule10BA", Section10BALists, nullptr, "ANNEXURE-10BA"},
};

// The element whose children are a category's undertakings: ITR-4 returns
// hold each undertaking one level deeper.
XmlNode UndertakingsOf(const Extraction& x, XmlNode schedule, const UndertakingList& list)
{
    const char* below = x.FormNo() == 4 ? "/DedUs10Detail/Undertaking" : "/DedUs10Detail";
    return FindPath(schedule, std::string(list.category) + below);
}

// A group of donations: its element below Schedule80G, the element of each
// donee, the key prefix (followed by the donee's number and the column
// letter), the donee's columns, the element of the group's total, its
// letter and the donees the printed form has places for.
struct DonationGroup {
    const char* element;
    const char* donee;
    const char* prefix;
    KeyTable columns;
    const char* totalElement;
    const char* letter;
    int places;
};

constexpr KeyRow DoneeColumns[] = {
    {"a", "DoneeName", text},
    {"b", "DonationAmt", amount},
};

// The PAN goes through the amount rule: a donee without one prints "Nil".
constexpr KeyRow DoneeWithPanColumns[] = {
    {"a", "DoneeWithPanName", text},
    {"b", "DonationAmt", amount},
    {"c", "DoneePAN", amount},
};

const DonationGroup DonationGroups[] = {
    {"ITRForm:Don100Percent", "ITRForm:DoneeDetail", "80G_A", DoneeColumns, "TotDon100Percent", "A", 3},
    {"ITRForm:Don50PercentNoApprReqd", "ITRForm:DoneeDetail", "80G_B", DoneeColumns, "TotDon50PercentNoApprReqd", "B", 3},
    {"ITRForm:Don50PercentApprReqd", "ITRForm:DoneeWithPan", "80G_C", DoneeWithPanColumns, "TotDon50PercentApprReqd", "C",
     5},
};

// The annexure's key of a donee's column, followed by the entry's number.
const char* AnnexureKeyOf(const KeyRow& column)
{
    switch (column.key[0]) {
    case 'a': return "Name";
    case 'b': return "Amount";
    default: return "PAN";
    }
}

constexpr KeyRow Section80IA[] = {
    {"80IA_a", "DeductProfUs80_IA_4_i", amount},
    {"80IA_b", "DeductProfUs80_IA_4_ii", amount},
    {"80IA_c", "DeductProfUs80_IA_4_iii", amount},
    {"80IA_d", "DeductProfUs80_IA_4_iv", amount},
    {"80IA_e", "DeductProfUs80_IA_4_v", amount},
    {"80IA_f", "TotSchedule80_IA", amount},
};

constexpr KeyRow Section80IB[] = {
    {"80IB_a", "DeductSSIUs80_IB_3", amount},
    {"80IB_b", "DeductJKLocUs80_IB_4", amount},
    {"80IB_c", "DeductBackStatesUs80_IB_4", amount},
    {"80IB_d", "DeductBackDisttUs80_IB_5", amount},
    {"80IB_e", "DeductMultiplexUs80_IB_7A", amount},
    {"80IB_f", "DeductConvCentUs80_IB_7B", amount},
    {"80IB_g", "DeductScientificResUs80_IB_8A", amount},
    {"80IB_h", "DeductMinOilUs80_IB_9", amount},
    {"80IB_i", "DeductHousUs80_IB_10", amount},
    {"80IB_j", "DeductColdChainUs80_IB_11", amount},
    {"80IB_k", "DeductFruitVegUs80_IB_11A", amount},
    {"80IB_l", "DeductFoodGrainUs80_IB_11A", amount},
    {"80IB_m", "DeductRurHospUs80_IB_11B", amount},
    {"80IB_n", "TotSchedule80_IB", amount},
};

constexpr KeyRow Section80IC[] = {
    {"80IC_1", "DeductInSikkim", amount},
    {"80IC_2", "DeductInHimachalP", amount},
    {"80IC_3", "DeductInUttaranchal", amount},
    {"80IC_4a", "DeductInNorthEast/Assam", amount},
    {"80IC_4b", "DeductInNorthEast/ArunachalPradesh", amount},
    {"80IC_4c", "DeductInNorthEast/Manipur", amount},
    {"80IC_4d", "DeductInNorthEast/Mizoram", amount},
    {"80IC_4e", "DeductInNorthEast/Meghalaya", amount},
    {"80IC_4f", "DeductInNorthEast/Nagaland", amount},
    {"80IC_4g", "DeductInNorthEast/Tripura", amount},
    {"80IC_4h", "DeductInNorthEast/TotDeductInNorthEast", amount},
    {"80IC_5", "TotSchedule80_IC", amount},
};

struct ProfitLinkedSchedule {
    const char* element;
    KeyTable keys;
};

const ProfitLinkedSchedule ProfitLinkedSchedules[] = {
    {"ITRForm:Schedule80_IA", Section80IA},
    {"ITRForm:Schedule80_IB", Section80IB},
    {"ITRForm:Schedule80_IC", Section80IC},
};

// Below ScheduleSTTR (ITR-4) or ScheduleSTTC (ITR-5, ITR-6).
constexpr KeyRow SecuritiesTransactionTax[] = {
    {"sttr_1i", "IncChrgSTT/STTNonSpecBus", amount},
    {"sttr_1ii", "IncChrgSTT/STTSpecBus", amount},
    {"sttr_1iii", "IncChrgSTT/TotChrgAmtSTT", amount},
    {"sttr_2", "TaxPaySTTAvgRate", amount},
    {"sttr_3", "STTPaid", amount},
    {"sttr_4", "RebateUs88E", amount},
};

// Writes the items of a list that the printed form has places for, lettered
// from "A", and the sum of every item, those on the annexure included, and
// adds them all to the schedule's total.
void WriteUndertakings(Extraction& x, XmlNode items, const UndertakingList& list, std::int64_t& scheduleTotal)
{
    std::int64_t total = 0;
    int n = 0;
    for (XmlNode item = items.first_child(); item; item = item.next_sibling()) {
        if (NodeName(item) != "ITRForm:DedFromUndertaking") continue;
        const std::string deduction = NodeText(item);
        if (++n <= list.cap)
            x.Write(Section, std::string(list.itemPrefix) + static_cast<char>(64 + n), NilIfBlank(deduction));
        total = AddToTotal(total, deduction);
        scheduleTotal = AddToTotal(scheduleTotal, deduction);
    }
    x.Write(Section, list.totalKey, AmountOrNil(total));
}

} // namespace

void FillSchedule10A(Extraction& x)
{
    for (const UndertakingSchedule& schedule : UndertakingSchedules) {
        const XmlNode node = FindChildNode(x.FormNode(), schedule.element);
        if (!node) continue;
        std::int64_t total = 0;
        for (const UndertakingList& list : schedule.lists)
            if (const XmlNode items = UndertakingsOf(x, node, list)) WriteUndertakings(x, items, list, total);
        if (schedule.totalKey) x.Write(Section, schedule.totalKey, AmountOrNil(total));
    }
}

// The undertakings beyond the places of their list, each schedule's in its
// own section, numbered through its lists: for entry e, Item<e> (the list's
// item number on the form, Schedule-10A alone), Undertaking<e> (its number
// in the list) and Amount<e> as the places print it; the lists' totals on
// the form count them.
void FillAnnexure10A(Extraction& x)
{
    for (const UndertakingSchedule& schedule : UndertakingSchedules) {
        const XmlNode node = FindChildNode(x.FormNode(), schedule.element);
        if (!node) continue;
        struct Beyond {
            const UndertakingList* list;
            int number;
            XmlNode item;
        };
        std::vector<Beyond> undertakings;
        EntriesThroughLists entries;
        for (const UndertakingList& list : schedule.lists) {
            int n = 0;
            for (XmlNode item = UndertakingsOf(x, node, list).first_child(); item; item = item.next_sibling())
                if (NodeName(item) == "ITRForm:DedFromUndertaking" && ++n > list.cap)
                    undertakings.push_back({&list, n, item});
            entries.Add(list.cap, n, list.item ? std::string("item ") + list.item : "");
        }
        if (entries.Count() == 0) continue;
        const std::string named = entries.Named("Undertaking", "Undertakings");
        WriteAnnexureRange(x, schedule.annexure, 1, entries.Count(), named);
        WriteAnnexureNote(x, schedule.annexure, "Note", named);
        for (int e = 1; e <= entries.Count(); ++e) {
            const Beyond& u = undertakings[std::size_t(e - 1)];
            const std::string no = std::to_string(e);
            if (u.list->item) x.Write(schedule.annexure, "Item" + no, u.list->item);
            x.Write(schedule.annexure, "Undertaking" + no, std::to_string(u.number));
            x.Write(schedule.annexure, "Amount" + no, NilIfBlank(NodeText(u.item)));
        }
    }
}

void FillSchedule80G(Extraction& x)
{
    const XmlNode schedule = FindChildNode(x.FormNode(), "ITRForm:Schedule80G");
    if (!schedule) return;
    for (const DonationGroup& group : DonationGroups) {
        const XmlNode node = FindChildNode(schedule, group.element);
        int n = 0;
        for (XmlNode child = node.first_child(); child; child = child.next_sibling()) {
            // Any child but a donee carries the group's total; the last one decides.
            if (NodeName(child) != group.donee) {
                x.Write(Section, group.prefix, ApplyRule(amount, ReadPath(child, group.totalElement)));
                continue;
            }
            const std::string donee = group.prefix + std::to_string(++n);
            for (const KeyRow& column : group.columns)
                x.Write(Section, donee + column.key, ApplyRule(column.rule, ReadPath(child, column.source)));
        }
    }
}

// The donees beyond the places of their group, numbered through the groups:
// for entry e, Group<e> (A, B or C), Donee<e> (its number in the group) and
// its columns as the places print them, Name<e>, Amount<e> and, in group C,
// PAN<e>; each group's note (NoteA ...) for the line of its total.
void FillAnnexure80G(Extraction& x)
{
    const XmlNode schedule = FindChildNode(x.FormNode(), "ITRForm:Schedule80G");
    struct Beyond {
        const DonationGroup* group;
        int number;
        XmlNode donee;
    };
    std::vector<Beyond> donees;
    EntriesThroughLists entries;
    struct Note {
        std::string key, entries;
    };
    std::vector<Note> notes;
    for (const DonationGroup& group : DonationGroups) {
        int n = 0;
        for (XmlNode child = FindChildNode(schedule, group.element).first_child(); child; child = child.next_sibling())
            if (NodeName(child) == group.donee && ++n > group.places) donees.push_back({&group, n, child});
        if (n <= group.places) continue;
        entries.Add(group.places, n, std::string("group ") + group.letter);
        notes.push_back({std::string("Note") + group.letter, NumberedEntries("Donee", "Donees", group.places + 1, n)});
    }
    if (entries.Count() == 0) return;
    WriteAnnexureRange(x, DoneesAnnexure, 1, entries.Count(), entries.Named("Donee", "Donees"));
    for (const Note& note : notes) WriteAnnexureNote(x, DoneesAnnexure, note.key, note.entries);
    for (int e = 1; e <= entries.Count(); ++e) {
        const Beyond& d = donees[std::size_t(e - 1)];
        const std::string no = std::to_string(e);
        x.Write(DoneesAnnexure, "Group" + no, d.group->letter);
        x.Write(DoneesAnnexure, "Donee" + no, std::to_string(d.number));
        for (const KeyRow& column : d.group->columns)
            x.Write(DoneesAnnexure, AnnexureKeyOf(column) + no, ApplyRule(column.rule, ReadPath(d.donee, column.source)));
    }
}

void FillSchedule80I(Extraction& x)
{
    for (const ProfitLinkedSchedule& schedule : ProfitLinkedSchedules)
        if (const XmlNode node = FindChildNode(x.FormNode(), schedule.element))
            WriteKeys(x, Section, node, schedule.keys);
}

void FillScheduleSTT(Extraction& x)
{
    const bool company = x.FormNo() == 5 || x.FormNo() == 6;
    if (const XmlNode node = FindChildNode(x.FormNode(), company ? "ITRForm:ScheduleSTTC" : "ITRForm:ScheduleSTTR"))
        WriteKeys(x, Section, node, SecuritiesTransactionTax);
}

} // namespace pelmora
