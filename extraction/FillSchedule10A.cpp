#include "extraction/FillProcedures.h"
#include "extraction/KeyTable.h"
#include "extraction/ValueOperations.h"

#include <cstdint>
#include <span>
#include <string>

// The deduction schedules of ITR-4, ITR-5 and ITR-6, collected in SCHEDULE-10A:
// the undertakings of sections 10A, 10AA, 10B and 10BA as capped lettered
// lists with their sums, the donations of section 80G, the deductions of
// sections 80-IA, 80-IB and 80-IC, and the securities transaction tax.

namespace pelmora {

namespace {

constexpr const char* Section = "SCHEDULE-10A";

// One list of undertakings: the category below its schedule, the key prefix
// of its items (followed by the item's letter), how many items are written
// and the key of their sum.
struct UndertakingList {
    const char* category;
    const char* itemPrefix;
    int cap;
    const char* totalKey;
};

constexpr UndertakingList Section10ALists[] = {
    {"DeductSTP", "10a_1", 5, "10a_1f"},  {"DeductEHTP", "10a_2", 3, "10a_2d"}, {"DeductFTZ", "10a_3", 3, "10a_3d"},
    {"DeductEPZ", "10a_4", 3, "10a_4d"},  {"DeductSEZ", "10a_5", 3, "10a_5d"},
};
constexpr UndertakingList Section10AALists[] = {{"DeductSEZ", "10aa_1", 3, "10aa_1d"}};
constexpr UndertakingList Section10BLists[] = {{"DeductEOU", "10b_1", 5, "10b_1f"}};
constexpr UndertakingList Section10BALists[] = {{"DeductHandWoodArt", "10ba_1", 5, "10ba_1f"}};

struct UndertakingSchedule {
    const char* element;
    std::span<const UndertakingList> lists;
    const char* totalKey; // the sum of all its lists; nullptr for none
};

constexpr UndertakingSchedule UndertakingSchedules[] = {
    {"ITRForm:Schedule10A", Section10ALists, "10a_6"},
    {"ITRForm:Schedule10AA", Section10AALists, nullptr},
    {"ITRForm:Schedule10B", Section10BLists, nullptr},
    {"ITRForm:Schedule10BA", Section10BALists, nullptr},
};

// A group of donations: its element below Schedule80G, the element of each
// donee, the key prefix (followed by the donee's number and the column
// letter), the donee's columns and the element of the group's total.
struct DonationGroup {
    const char* element;
    const char* donee;
    const char* prefix;
    KeyTable columns;
    const char* totalElement;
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
    {"ITRForm:Don100Percent", "ITRForm:DoneeDetail", "80G_A", DoneeColumns, "TotDon100Percent"},
    {"ITRForm:Don50PercentNoApprReqd", "ITRForm:DoneeDetail", "80G_B", DoneeColumns, "TotDon50PercentNoApprReqd"},
    {"ITRForm:Don50PercentApprReqd", "ITRForm:DoneeWithPan", "80G_C", DoneeWithPanColumns, "TotDon50PercentApprReqd"},
};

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

// Writes the first items of a list, lettered from "A", and their sum, and adds
// them to the schedule's total. Items after the cap are neither written nor
// added.
void WriteUndertakings(Extraction& x, XmlNode items, const UndertakingList& list, std::int64_t& scheduleTotal)
{
    std::int64_t total = 0;
    int n = 0;
    for (XmlNode item = items.first_child(); item && n < list.cap; item = item.next_sibling()) {
        if (NodeName(item) != "ITRForm:DedFromUndertaking") continue;
        ++n;
        const std::string deduction = NodeText(item);
        x.Write(Section, std::string(list.itemPrefix) + static_cast<char>(64 + n), NilIfBlank(deduction));
        total = AddToTotal(total, deduction);
        scheduleTotal = AddToTotal(scheduleTotal, deduction);
    }
    x.Write(Section, list.totalKey, AmountOrNil(total));
}

} // namespace

void FillSchedule10A(Extraction& x)
{
    // ITR-4 returns hold each undertaking one level deeper.
    const char* itemsBelow = x.FormNo() == 4 ? "/DedUs10Detail/Undertaking" : "/DedUs10Detail";
    for (const UndertakingSchedule& schedule : UndertakingSchedules) {
        const XmlNode node = FindChildNode(x.FormNode(), schedule.element);
        if (!node) continue;
        std::int64_t total = 0;
        for (const UndertakingList& list : schedule.lists)
            if (const XmlNode items = FindPath(node, std::string(list.category) + itemsBelow))
                WriteUndertakings(x, items, list, total);
        if (schedule.totalKey) x.Write(Section, schedule.totalKey, AmountOrNil(total));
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
