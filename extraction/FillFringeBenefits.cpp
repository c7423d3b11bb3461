/*
 * Writes the fringe-benefit part of SCHEDULE-FBI from two sibling elements of the form node.
 * ScheduleFBI supplies the employee answers and counts, and ScheduleFB supplies the benefit values
 * and their totals. Each element is looked up on its own, so a return that holds only one of them
 * still gets that element's keys, and the other table writes nothing. Both tables write into one
 * section and differ only by their key prefix.
 */
#include "extraction/FillProcedures.h"
#include "extraction/KeyTable.h"

// SCHEDULE-FBI: the employees of an employer that pays fringe-benefit tax and
// the value of each kind of fringe benefit (ITR-5, ITR-6, ITR-8). The tax
// computed on them is written with PART-B, its payments as SCHEDULE-FBT rows.

namespace pelmora {

namespace {

// Both key tables write here; the "fbi_" and "fb_" prefixes keep their keys apart within the one
// section.
constexpr const char* Section = "SCHEDULE-FBI";

// Below ScheduleFBI. The two answers are printed as the return codes them and
// the employee counts as they stand, "0" included.
constexpr KeyRow Employees[] = {
    {"fbi_1", "EmployeesInOutIndiaFlg", text},
    {"fbi_2", "SeparateAcntMaintainForIndiaForeignFlg", text},
    {"fbi_3a", "TotEmpDetails/NoOfIndianEmps", text},
    {"fbi_3b", "TotEmpDetails/NoOfOutsideIndiaEmps", text},
    {"fbi_3c", "TotEmpDetails/TotNoOfEmps", text},
};

// Below ScheduleFB: for each benefit the amount or value of the expenditure
// ("a") and the value of the fringe benefit ("b"), then the totals.
constexpr KeyRow Benefits[] = {
    {"fb_1a", "FreeOrConcTktForEmpl/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_1b", "FreeOrConcTktForEmpl/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_2a", "EmplSuperAnnFund/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_2b", "EmplSuperAnnFund/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_3a", "Entertainment/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_3b", "Entertainment/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_4aa", "Hospitality/BusOthThan4bcd/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_4ab", "Hospitality/BusOthThan4bcd/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_4ba", "Hospitality/BusOfHotel/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_4bb", "Hospitality/BusOfHotel/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_4ca", "Hospitality/BusOfAircraft/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_4cb", "Hospitality/BusOfAircraft/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_4da", "Hospitality/BusOfShip/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_4db", "Hospitality/BusOfShip/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_5a", "Conference/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_5b", "Conference/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_6a", "SalesPromotion/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_6b", "SalesPromotion/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_7a", "EmployeeWelfare/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_7b", "EmployeeWelfare/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_8aa", "Conveyance/BusOthThan8bcd/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_8ab", "Conveyance/BusOthThan8bcd/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_8ba", "Conveyance/ConstructBus/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_8bb", "Conveyance/ConstructBus/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_8ca", "Conveyance/ManufactOrPharmaBus/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_8cb", "Conveyance/ManufactOrPharmaBus/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_8da", "Conveyance/ManufactOrProdCompSoftware/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_8db", "Conveyance/ManufactOrProdCompSoftware/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_9aa", "HotelBoardLodge/BusOthThan9bcde/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_9ab", "HotelBoardLodge/BusOthThan9bcde/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_9ba", "HotelBoardLodge/ManufactOrPharmaBus/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_9bb", "HotelBoardLodge/ManufactOrPharmaBus/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_9ca", "HotelBoardLodge/ManufactOrProdCompSoftware/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_9cb", "HotelBoardLodge/ManufactOrProdCompSoftware/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_9da", "HotelBoardLodge/AircraftBus/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_9db", "HotelBoardLodge/AircraftBus/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_9ea", "HotelBoardLodge/ShipBus/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_9eb", "HotelBoardLodge/ShipBus/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_10aa", "Repair/DeprNoCarryPassGoodBus/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_10ab", "Repair/DeprNoCarryPassGoodBus/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_10ba", "Repair/DeprCarryPassGoodBus/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_10bb", "Repair/DeprCarryPassGoodBus/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_11a", "MaintenAircraftDeprNoCaryPassGoodBus/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_11b", "MaintenAircraftDeprNoCaryPassGoodBus/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_12a", "TelephoneNoLeasedLines/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_12b", "TelephoneNoLeasedLines/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_13a", "MaintenAccomdateGuestHouseNoTrainPurpose/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_13b", "MaintenAccomdateGuestHouseNoTrainPurpose/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_14a", "FestivalCelebrations/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_14b", "FestivalCelebrations/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_15a", "HealthClubSimilarFacility/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_15b", "HealthClubSimilarFacility/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_16a", "OthrClubFacility/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_16b", "OthrClubFacility/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_17a", "Gifts/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_17b", "Gifts/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_18a", "Scholarships/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_18b", "Scholarships/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_19a", "TourTravelIncludForeign/SchedFBAmtFBVal/AmtOrValueOfExpenditure", amount},
    {"fb_19b", "TourTravelIncludForeign/SchedFBAmtFBVal/ValueOfFB", amount},
    {"fb_20", "ValueOfFringeBenefit", amount},
    {"fb_21", "ValueOfFBIf1OfSchFBIisNo", amount},
    {"fb_22", "ValueOfFBIf2OfSchFBIisYes", amount},
    {"fb_23", "ValueOfFBIf2OfSchFBIisNo", amount},
    {"fb_24", "TotValueOfFB", amount},
};

} // namespace

// The two look-ups do not depend on each other. A missing ScheduleFBI skips only the employee
// keys, and a missing ScheduleFB skips only the benefit keys. Nothing is written for an absent
// element, not even blanks.
void FillScheduleFBI(Extraction& x)
{
    // The employee rows use the text rule, so the answers and counts pass through as the return
    // codes them.
    if (const XmlNode employees = FindChildNode(x.FormNode(), "ITRForm:ScheduleFBI"))
        WriteKeys(x, Section, employees, Employees);
    // Benefit keys follow the printed items. A benefit with sub-kinds adds the sub-kind's letter
    // before the final "a" (expenditure) or "b" (value of the benefit); for example, "fb_4ba" is
    // the hotel-business expenditure under Hospitality. Rows 20 to 24 are single totals read
    // straight below ScheduleFB.
    if (const XmlNode benefits = FindChildNode(x.FormNode(), "ITRForm:ScheduleFB"))
        WriteKeys(x, Section, benefits, Benefits);
}

} // namespace pelmora
