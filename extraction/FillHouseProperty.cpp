#include "extraction/Annexure.h"
#include "extraction/FillProcedures.h"
#include "extraction/KeyGrid.h"

#include <string>
#include <vector>

// SCHEDULE-HP: the printed schedule has a fixed number of property blocks
// (two on ITR-2 and ITR-3, three on ITR-4 to ITR-6) and a block of totals
// after them, so the properties go into numbered slots of one section
// ("hp_1a", "hp_23") rather than into row sections.

namespace pelmora {

namespace {

constexpr const char* Section = "SCHEDULE-HP";
constexpr const char* AnnexureSection = "ANNEXURE-HP";

// Below a PropertyDetails element; columns 1 to 7 describe the property,
// a to i compute its income.
constexpr GridColumn PropertyColumns[] = {
    {'1', "AddressDetail/AddrDetail", text},
    {'2', "AddressDetail/CityOrTownOrDistrict", text},
    {'3', "AddressDetail/StateCode", state},
    {'4', "AddressDetail/PinCode", text},
    {'5', "ifLetOut", flag("Y")},
    {'6', "NameofTenant", text},
    {'7', "PANofTenant", text},
    {'a', "Rentdetails/AnnualLetableValue", amount},
    {'b', "Rentdetails/RentNotRealized", amount},
    {'c', "Rentdetails/LocalTaxes", amount},
    {'d', "Rentdetails/TotalUnrealizedAndTax", amount},
    {'e', "Rentdetails/BalanceALV", amount},
    {'f', "Rentdetails/ThirtyPercentOfBalance", amount},
    {'g', "Rentdetails/IntOnBorwCap", amount},
    {'h', "Rentdetails/TotalDeduct", amount},
    {'i', "Rentdetails/IncomeOfHP", amount},
};

// Below ScheduleHP itself, in the slot after the last property block.
constexpr GridColumn TotalsColumns[] = {
    {'a', "RentOfEarlierYrSec25AandAA", amount},
    {'b', "RentArearsSec25BAfter30pcDeduct", amount},
    {'c', "TotalIncomeChargeableUnHP", amount},
};

std::string SlotKey(int slot) { return "hp_" + std::to_string(slot); }

int SlotCount(int formNo) { return FormSet::Range(4, 6).Has(formNo) ? 3 : 2; }

std::vector<XmlNode> Properties(XmlNode schedule) { return FindChildNodes(schedule, "ITRForm:PropertyDetails"); }

} // namespace

void FillScheduleHP(Extraction& x)
{
    const int slots = SlotCount(x.FormNo());
    int k = 0;
    if (const XmlNode schedule = FindChildNode(x.FormNode(), "ITRForm:ScheduleHP")) {
        // Properties beyond the printed slots are written all the same; the
        // totals then replace columns a to c of the property after the last
        // slot.
        for (const XmlNode property : Properties(schedule))
            WriteGridRow(x, Section, property, SlotKey(++k), "", PropertyColumns);
        WriteGridRow(x, Section, schedule, SlotKey(slots + 1), "", TotalsColumns);
    }
    // An empty slot is a property without elements: blank texts, a clear
    // let-out box and "Nil" amounts.
    for (int slot = k + 1; slot <= slots; ++slot)
        WriteGridRow(x, Section, XmlNode{}, SlotKey(slot), "", PropertyColumns);
}

// The properties beyond the slots, each with the keys of a slot of its own
// number: the totals, written over the first of them in SCHEDULE-HP, leave
// them whole here.
void FillAnnexureHP(Extraction& x)
{
    const int slots = SlotCount(x.FormNo());
    const std::vector<XmlNode> properties = Properties(FindChildNode(x.FormNode(), "ITRForm:ScheduleHP"));
    const int count = static_cast<int>(properties.size());
    if (!OpenAnnexure(x, AnnexureSection, slots, count, "Property", "Properties")) return;
    for (int k = slots + 1; k <= count; ++k)
        WriteGridRow(x, AnnexureSection, properties[std::size_t(k - 1)], SlotKey(k), "", PropertyColumns);
}

} // namespace pelmora
