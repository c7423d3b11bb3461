/*
 * Writes the profit and loss account of a return into the PART-A-PNL section. FillPartAProfitLoss
 * looks up a Layout by form number and finds that layout's account element below the form element.
 * It then writes three key tables into the one section. The credit rows are read from the account,
 * the debit rows from the form's debit parent below it, and the form's own closing rows from the
 * account again. Only the Layout and the form-restricted debit rows differ from form to form.
 */
#include "extraction/FillProcedures.h"
#include "extraction/KeyTable.h"

// PART-A-PNL: the profit and loss account of ITR-4, ITR-5 and ITR-6. The
// credit side is the same on the three forms and the debit lines 6 to 43 are
// the same lines below a different parent; the provisions and appropriations
// after line 43 are numbered and nested differently on each form.

namespace pelmora {

namespace {

// Credits, Debits and the chosen closing table all write into this one section, so their keys must
// not collide: pl1 to pl5, pl6 to pl43, then pl44 onward.
constexpr const char* Section = "PART-A-PNL";

// Form set of the pl15k row that reads the employee-compensation total on ITR-4.
constexpr FormSet ITR4{4};
// Form set of the FBTPay row for pl15k and of the pl15l total. It shares no number with ITR4, so
// at most one of the two pl15k rows names any given form.
constexpr FormSet ITR5And6{5, 6};

// Below the profit and loss element.
constexpr KeyRow Credits[] = {
    {"pl1", "CreditsToPL/BusinessReceipts", amount},
    {"pl2a", "CreditsToPL/ExciseCustomsVAT/UnionExciseDuty", amount},
    {"pl2b", "CreditsToPL/ExciseCustomsVAT/ServiceTax", amount},
    {"pl2c", "CreditsToPL/ExciseCustomsVAT/VATorSaleTax", amount},
    {"pl2d", "CreditsToPL/ExciseCustomsVAT/OthDutyTaxCess", amount},
    {"pl2e", "CreditsToPL/ExciseCustomsVAT/TotExciseCustomsVAT", amount},
    {"pl3a", "CreditsToPL/OthIncome/RentInc", amount},
    {"pl3b", "CreditsToPL/OthIncome/Comissions", amount},
    {"pl3c", "CreditsToPL/OthIncome/Dividends", amount},
    {"pl3d", "CreditsToPL/OthIncome/InterestInc", amount},
    {"pl3e", "CreditsToPL/OthIncome/ProfitOnSaleFixedAsset", amount},
    {"pl3f", "CreditsToPL/OthIncome/ProfitOnInvChrSTT", amount},
    {"pl3g", "CreditsToPL/OthIncome/ProfitOnOthInv", amount},
    {"pl3h", "CreditsToPL/OthIncome/ProfitOnCurrFluct", amount},
    {"pl3i", "CreditsToPL/OthIncome/ProfitOnAgriIncome", amount},
    {"pl3j", "CreditsToPL/OthIncome/MiscOthIncome", amount},
    {"pl3k", "CreditsToPL/OthIncome/TotOthIncome", amount},
    {"pl4", "CreditsToPL/ClosingStock", amount},
    {"pl5", "CreditsToPL/TotCreditsToPL", amount},
};

// Below the form's debit parent. Line 15k is the employee-compensation total
// on ITR-4 and the fringe-benefit tax on ITR-5 and ITR-6, whose total is 15l.
constexpr KeyRow Debits[] = {
    {"pl6", "OpeningStock", amount},
    {"pl7", "Purchases", amount},
    {"pl8a", "DutyTaxPay/ExciseCustomsVAT/CustomDuty", amount},
    {"pl8b", "DutyTaxPay/ExciseCustomsVAT/CounterVailDuty", amount},
    {"pl8c", "DutyTaxPay/ExciseCustomsVAT/SplAddDuty", amount},
    {"pl8d", "DutyTaxPay/ExciseCustomsVAT/UnionExciseDuty", amount},
    {"pl8e", "DutyTaxPay/ExciseCustomsVAT/ServiceTax", amount},
    {"pl8f", "DutyTaxPay/ExciseCustomsVAT/VATorSaleTax", amount},
    {"pl8g", "DutyTaxPay/ExciseCustomsVAT/OthDutyTaxCess", amount},
    {"pl8h", "DutyTaxPay/ExciseCustomsVAT/TotExciseCustomsVAT", amount},
    {"pl9", "Freight", amount},
    {"pl10", "ConsumptionOfStores", amount},
    {"pl11", "PowerFuel", amount},
    {"pl12", "RentExpdr", amount},
    {"pl13", "RepairsBldg", amount},
    {"pl14", "RepairMach", amount},
    {"pl15a", "EmployeeComp/SalsWages", amount},
    {"pl15b", "EmployeeComp/Bonus", amount},
    {"pl15c", "EmployeeComp/MedExpReimb", amount},
    {"pl15d", "EmployeeComp/LeaveEncash", amount},
    {"pl15e", "EmployeeComp/LeaveTravelBenft", amount},
    {"pl15f", "EmployeeComp/ContToSuperAnnFund", amount},
    {"pl15g", "EmployeeComp/ContToPF", amount},
    {"pl15h", "EmployeeComp/ContToGratFund", amount},
    {"pl15i", "EmployeeComp/ContToOthFund", amount},
    {"pl15j", "EmployeeComp/OthEmpBenftExpdr", amount},
    {"pl15k", "EmployeeComp/TotEmployeeComp", amount, ITR4},
    {"pl15k", "EmployeeComp/FBTPay", amount, ITR5And6},
    {"pl15l", "EmployeeComp/TotEmployeeComp", amount, ITR5And6},
    {"pl16a", "Insurances/MedInsur", amount},
    {"pl16b", "Insurances/LifeInsur", amount},
    {"pl16c", "Insurances/KeyManInsur", amount},
    {"pl16d", "Insurances/OthInsur", amount},
    {"pl16e", "Insurances/TotInsurances", amount},
    {"pl17", "StaffWelfareExp", amount},
    {"pl18", "Entertainment", amount},
    {"pl19", "Hospitality", amount},
    {"pl20", "Conference", amount},
    {"pl21", "SalePromoExp", amount},
    {"pl22", "Advertisement", amount},
    {"pl23", "CommissionExpdr", amount},
    {"pl24", "HotelBoardLodge", amount},
    {"pl25", "TravelExp", amount},
    {"pl26", "ConveyanceExp", amount},
    {"pl27", "TelephoneExp", amount},
    {"pl28", "GuestHouseExp", amount},
    {"pl29", "ClubExp", amount},
    {"pl30", "FestivalCelebExp", amount},
    {"pl31", "Scholarship", amount},
    {"pl32", "Gift", amount},
    {"pl33", "Donation", amount},
    {"pl34a", "RatesTaxesPays/ExciseCustomsVAT/UnionExciseDuty", amount},
    {"pl34b", "RatesTaxesPays/ExciseCustomsVAT/ServiceTax", amount},
    {"pl34c", "RatesTaxesPays/ExciseCustomsVAT/VATorSaleTax", amount},
    {"pl34d", "RatesTaxesPays/ExciseCustomsVAT/OthDutyTaxCess", amount},
    {"pl34e", "RatesTaxesPays/ExciseCustomsVAT/Cess", amount},
    {"pl34f", "RatesTaxesPays/ExciseCustomsVAT/TotExciseCustomsVAT", amount},
    {"pl35", "AuditFee", amount},
    {"pl36", "OtherExpenses", amount},
    {"pl37", "BadDebt", amount},
    {"pl38", "ProvForBadDoubtDebt", amount},
    {"pl39", "OthProvisionsExpdr", amount},
    {"pl40", "PBIDTA", amount},
    {"pl41", "InterestExpdr", amount},
    {"pl42", "DepreciationAmort", amount},
    {"pl43", "PBT", amount},
};

// ITR-4, below the profit and loss element: the tax provisions stand beside
// the debits, not inside them.
constexpr KeyRow ProprietorClosing[] = {
    {"pl44", "TaxProvAppr/ProvForCurrTax", amount},
    {"pl45", "TaxProvAppr/ProvDefTax", amount},
    {"pl46", "TaxProvAppr/ProfitAfterTax", amount},
    {"pl47", "TaxProvAppr/BalBFPrevYr", amount},
    {"pl48", "TaxProvAppr/AmtAvlAppr", amount},
    {"pl49", "TaxProvAppr/TrfToReserves", amount},
    {"pl50", "TaxProvAppr/ProprietorAccBalTrf", amount},
    {"pl51a", "NoBooksOfAccPL/GrossReceipt", amount},
    {"pl51b", "NoBooksOfAccPL/GrossProfit", amount},
    {"pl51c", "NoBooksOfAccPL/Expenses", amount},
    {"pl51d", "NoBooksOfAccPL/NetProfit", amount},
};

// ITR-5: the provisions lie inside the debits and carry a fringe-benefit-tax
// line, so every later line is one number higher than on ITR-4.
constexpr KeyRow FirmClosing[] = {
    {"pl44", "DebitsToPL/TaxProvAppr/ProvForCurrTax", amount},
    {"pl45", "DebitsToPL/TaxProvAppr/ProvFBT", amount},
    {"pl46", "DebitsToPL/TaxProvAppr/ProvDefTax", amount},
    {"pl47", "DebitsToPL/TaxProvAppr/ProfitAfterTax", amount},
    {"pl48", "DebitsToPL/TaxProvAppr/BalBFPrevYr", amount},
    {"pl49", "DebitsToPL/TaxProvAppr/AmtAvlAppr", amount},
    {"pl50", "DebitsToPL/TaxProvAppr/TrfToReserves", amount},
    {"pl51", "DebitsToPL/TaxProvAppr/PartnerAccBalTrf", amount},
    {"pl52a", "NoBooksOfAccPL/GrossReceipt", amount},
    {"pl52b", "NoBooksOfAccPL/GrossProfit", amount},
    {"pl52c", "NoBooksOfAccPL/Expenses", amount},
    {"pl52d", "NoBooksOfAccPL/NetProfit", amount},
};

// ITR-6: line 50 is split into the appropriations; there are no no-books lines.
constexpr KeyRow CompanyClosing[] = {
    {"pl44", "DebitsToPLFor6/TaxProvApprFor6/ProvForCurrTax", amount},
    {"pl45", "DebitsToPLFor6/TaxProvApprFor6/ProvFBT", amount},
    {"pl46", "DebitsToPLFor6/TaxProvApprFor6/ProvDefTax", amount},
    {"pl47", "DebitsToPLFor6/TaxProvApprFor6/ProfitAfterTax", amount},
    {"pl48", "DebitsToPLFor6/TaxProvApprFor6/BalBFPrevYr", amount},
    {"pl49", "DebitsToPLFor6/TaxProvApprFor6/AmtAvlAppr", amount},
    {"pl50a", "DebitsToPLFor6/TaxProvApprFor6/Appropriations/TrfToReserves", amount},
    {"pl50b", "DebitsToPLFor6/TaxProvApprFor6/Appropriations/ProposedDividend", amount},
    {"pl50c", "DebitsToPLFor6/TaxProvApprFor6/Appropriations/TaxOnDividend", amount},
    {"pl50d", "DebitsToPLFor6/TaxProvApprFor6/Appropriations/AnyOtherAppr", amount},
    {"pl50e", "DebitsToPLFor6/TaxProvApprFor6/Appropriations/TotAppropriations", amount},
    {"pl51", "DebitsToPLFor6/TaxProvApprFor6/BalToBalSheet", amount},
};

// Everything that differs between the three forms' accounts apart from the form-restricted debit
// rows.
struct Layout {
    const char* account;     // the profit and loss element below the form element
    const char* debitParent; // below the account
    // Its paths are relative to the account, not to the debit parent. So on ITR-5 the provisions
    // are reached as DebitsToPL/TaxProvAppr, a sibling of the DebitPlAcnt that holds the debits.
    KeyTable closing;
};

// On ITR-4 the debits sit directly in DebitsToPL, and TaxProvAppr is a separate child of the
// account.
const Layout Proprietor{"ITRForm:PARTA_PL", "DebitsToPL", ProprietorClosing};
// Shares the account element with ITR-4. The debits lie one level deeper, in DebitPlAcnt, which
// leaves room for the provisions inside DebitsToPL.
const Layout Firm{"ITRForm:PARTA_PL", "DebitsToPL/DebitPlAcnt", FirmClosing};
// ITR-6 has its own account and debit element names, each ending in For6.
const Layout Company{"ITRForm:PARTA_PLFor6", "DebitsToPLFor6/DebitPlAcnt", CompanyClosing};

// Maps a form number to its static Layout, so the returned pointer never dangles. Any number other
// than 4, 5 or 6 gives nullptr.
const Layout* LayoutOf(int formNo)
{
    switch (formNo) {
    case 4: return &Proprietor;
    case 5: return &Firm;
    case 6: return &Company;
    default: return nullptr;
    }
}

} // namespace

// Writes the credits, debits and closing lines of the form's account in line order.
void FillPartAProfitLoss(Extraction& x)
{
    const Layout* layout = LayoutOf(x.FormNo());
    // Forms without a layout, such as ITR-1 or ITR-8, get no profit and loss keys.
    if (!layout) return;
    const XmlNode account = FindChildNode(x.FormNode(), layout->account);
    // A return of a covered form whose account element is absent also writes no key.
    if (!account) return;
    WriteKeys(x, Section, account, Credits);
    // The debit paths are relative to the layout's parent. For example, on ITR-5 pl6 reads
    // DebitsToPL/DebitPlAcnt/OpeningStock below the account, and on ITR-4 it reads
    // DebitsToPL/OpeningStock.
    WriteKeys(x, Section, FindPath(account, layout->debitParent), Debits);
    // The account is passed again, not the debit parent, because the closing paths carry their own
    // parents. For example, ITR-6 pl44 reads DebitsToPLFor6/TaxProvApprFor6/ProvForCurrTax, and
    // ITR-4 pl51a reads NoBooksOfAccPL/GrossReceipt.
    WriteKeys(x, Section, account, layout->closing);
}

} // namespace pelmora
