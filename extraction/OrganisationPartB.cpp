/*
 * Writes the PART-B blocks shared by organisation returns from static key tables. Each table is
 * read below one child of the form node, which WriteBlock finds. WriteFirmOrCompanyPartB runs the
 * blocks in a fixed order and takes the tax-computation table from its caller, so each form
 * supplies its own. The bank-account block alone checks for its schedule first, and without it
 * falls back to clearing its flag keys.
 */
#include "extraction/OrganisationPartB.h"

namespace pelmora::organisations {

namespace {

constexpr const char* Section = "PART-B";

// Carried only by ti_15, the deemed income under section 115JB. WriteKeys skips that row whenever
// this set does not hold the return's form number.
constexpr FormSet ITR6{6};

// Below PartB-TI.
constexpr KeyRow TotalIncome[] = {
    {"ti_1", "IncomeFromHP", amount},
    {"ti_2i", "ProfBusGain/ProfGainNoSpecBus", amount},
    {"ti_2ii", "ProfBusGain/ProfGainSpecBus", amount},
    {"ti_2iii", "ProfBusGain/TotProfBusGain", amount},
    {"ti_3ai", "CapGain/ShortTerm/ShortTermUs111A", amount},
    {"ti_3aii", "CapGain/ShortTerm/ShortTermOther", amount},
    {"ti_3aiii", "CapGain/ShortTerm/TotalShortTerm", amount},
    {"ti_3b", "CapGain/LongTerm", amount},
    {"ti_3c", "CapGain/TotalCapGains", amount},
    {"ti_4a", "IncFromOS/OtherSrcThanOwnRaceHorse", amount},
    {"ti_4b", "IncFromOS/FromOwnRaceHorse", amount},
    {"ti_4c", "IncFromOS/TotIncFromOS", amount},
    {"ti_5", "TotalTI", amount},
    {"ti_6", "CurrentYearLoss", amount},
    {"ti_7", "BalanceAfterSetoffLosses", amount},
    {"ti_8", "BroughtFwdLossesSetoff", amount},
    {"ti_9", "GrossTotalIncome", amount},
    {"ti_10", "DeductionsUnderScheduleVIA", amount},
    {"ti_11", "TotalIncome", amount},
    {"ti_12", "NetAgricultureIncomeOrOtherIncomeForRate", amount},
    {"ti_13", "AggregateIncome", amount},
    {"ti_14", "LossesOfCurrentYearCarriedFwd", amount},
    {"ti_15", "DeemedTotIncSec115JB", amount, ITR6},
};

// Below PartCAnd8B.
constexpr KeyRow FringeBenefitTax[] = {
    {"prtc_1a", "ValueOfFBT/FirstQuarter", amount},
    {"prtc_1b", "ValueOfFBT/SecondQuarter", amount},
    {"prtc_1c", "ValueOfFBT/ThirdQuarter", amount},
    {"prtc_1d", "ValueOfFBT/FourthQuarter", amount},
    {"prtc_1e", "ValueOfFBT/TotValueOfFBT", amount},
    {"prtc_2", "FBTPayable", amount},
    {"prtc_3", "SurchargeOnFBT", amount},
    {"prtc_4", "EducationCess", amount},
    {"prtc_5", "TotFBTLiability", amount},
    {"prtc_6a", "FBTInterestPayable/DefaultPayUs115WJ3", amount},
    {"prtc_6b", "FBTInterestPayable/DefaultFileUs115WK", amount},
    {"prtc_6c", "FBTInterestPayable/TotFBTInterestPayable", amount},
    {"prtc_7", "AggreFBTLiability", amount},
    {"prtc_8a", "FBTTaxesPaid/AdvanceFBT", amount},
    {"prtc_8b", "FBTTaxesPaid/SelfAssessmentFBT", amount},
    {"prtc_8c", "FBTTaxesPaid/TotalTaxesPaid", amount},
    {"prtc_9", "BalFBTLiability", amount},
    {"prtc_10", "RefundFBT", amount},
};

// Below Verification.
constexpr KeyRow Verification[] = {
    {"veri_signby", "Declaration/AssesseeVerName", text},
    {"veri_father", "Declaration/FatherName", text},
    {"veri_PAN", "Declaration/AssesseeVerPAN", text},
    {"veri_desig", "Declaration/Capacity", text},
    {"veri_place", "Place", text},
    {"veri_date", "Date", date},
};

// Below ScheduleBA.
constexpr KeyRow BankAccount[] = {
    {"ba_1", "BankAccountNumber", text},
    {"ba_2a", "EcsRequired", flag("N")},
    {"ba_2b", "EcsRequired", flag("Y")},
    {"ba_3", "DepositToBankAccount/MICRCode", text},
    {"ba_3a", "DepositToBankAccount/BankAccountType", flag("SAV")},
    {"ba_3b", "DepositToBankAccount/BankAccountType", flag("CUR")},
};

void WriteBlock(Extraction& x, const char* element, KeyTable table)
{
    // There is no presence check here. A block is written even when its child is missing, because
    // WriteKeys runs every applicable row whatever node it receives.
    WriteKeys(x, Section, FindChildNode(x.FormNode(), element), table);
}

} // namespace

void WriteFirmOrCompanyPartB(Extraction& x, KeyTable taxComputation)
{
    WriteBlock(x, "ITRForm:PartB-TI", TotalIncome);
    // The caller's table is read below PartB_TTI, so every path in it must be relative to that
    // element.
    WriteBlock(x, "ITRForm:PartB_TTI", taxComputation);
    // The fringe-benefit tax was abolished from assessment year 2010.
    if (x.AssessYear() < 2010) WriteFringeBenefitTax(x);
    WriteVerification(x);
    WriteBankAccount(x);
}

void WriteFringeBenefitTax(Extraction& x) { WriteBlock(x, "ITRForm:PartCAnd8B", FringeBenefitTax); }

void WriteVerification(Extraction& x) { WriteBlock(x, "ITRForm:Verification", Verification); }

void WriteBankAccount(Extraction& x)
{
    // Unlike the other blocks, a missing schedule is detected here, so the text keys ba_1 and ba_3
    // stay unwritten in that case.
    if (const XmlNode account = FindChildNode(x.FormNode(), "ITRForm:ScheduleBA")) {
        WriteKeys(x, Section, account, BankAccount);
        return;
    }
    // The layouts draw these as check boxes, which need "1" or "0".
    for (const KeyRow& row : BankAccount)
        if (row.rule.kind == RuleKind::Flag) x.Write(Section, row.key, "0");
}

} // namespace pelmora::organisations
