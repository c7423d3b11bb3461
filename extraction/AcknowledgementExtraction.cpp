#include "extraction/AcknowledgementExtraction.h"

#include "base/Branding.h"
#include "extraction/KeyTable.h"
#include "extraction/ValueOperations.h"

#include <string>

// The data file of the one-page acknowledgement: who filed which return
// ("Personal"), the computation of income and tax and of fringe-benefit tax
// ("TI"), and the closing keys ("Other"). It reads the return directly, with
// paths of its own.

namespace pelmora {

namespace {

constexpr FormSet Individuals = FormSet::Range(1, 4);
constexpr FormSet Organisations{5, 6, 8};

// Below the assessee's information element; read directly below the general
// element for a form number that has none.
constexpr KeyRow Address[] = {
    {"Add1", "Address/ResidenceNo", text, AnyForm},
    {"Add2", "Address/ResidenceName", text, AnyForm},
    {"Add3", "Address/RoadOrStreet", text, AnyForm},
    {"Add4", "Address/LocalityOrArea", text, AnyForm},
    {"Pan", "PAN", text, AnyForm},
    {"City", "Address/CityOrTownOrDistrict", text, AnyForm},
    {"State", "Address/StateCode", state, AnyForm},
};

// Below the general element.
constexpr KeyRow Ward[] = {
    {"Ward", "FilingStatus/DesigOfficerWardorCircle", text, Individuals},
    {"Ward", "FilingStatus/DesigTaxOfficeInfo/DesigOfficerWardorCircle", text, Organisations},
};

struct FormSource {
    FormSet forms;
    const char* path;
};

// An amount of the computation of income and tax, by form; a form without a
// source gets "Nil".
struct ComputationAmount {
    const char* key;
    const char* itr1Of2010;  // below ITR1FORM:ITR1
    const char* itr1Earlier; // below ITR1FORM:ITR1
    FormSource others[2];    // below the form element
};

constexpr FormSet ITR2To6 = FormSet::Range(2, 6);

constexpr ComputationAmount Computation[] = {
    {"1", "ITR1_IncomeDeductions/GrossTotIncome", "IncomeDeductions/GrossTotIncome",
     {{ITR2To6, "PartB-TI/GrossTotalIncome"}}},
    {"2", "ITR1_IncomeDeductions/DeductUndChapVIA/TotalChapVIADeductions",
     "IncomeDeductions/DeductUndChapVIA/TotalChapVIADeductions", {{ITR2To6, "PartB-TI/DeductionsUnderScheduleVIA"}}},
    {"3", "ITR1_IncomeDeductions/TotalIncome", "IncomeDeductions/TotalIncome", {{ITR2To6, "PartB-TI/TotalIncome"}}},
    {"3a", nullptr, nullptr, {{ITR2To6, "PartB-TI/LossesOfCurrentYearCarriedFwd"}}},
    {"4", "ITR1_TaxComputation/NetTaxLiability", "TaxComputation/NetTaxLiability",
     {{ITR2To6, "PartB_TTI/ComputationOfTaxLiability/NetTaxLiability"}}},
    {"5", "ITR1_TaxComputation/TotalIntrstPay", "TaxComputation/IntrstPay/TotalIntrstPay",
     {{ITR2To6, "PartB_TTI/ComputationOfTaxLiability/IntrstPay/TotalIntrstPay"}}},
    {"6", "ITR1_TaxComputation/TotTaxPlusIntrstPay", "TaxComputation/TotTaxPlusIntrstPay",
     {{ITR2To6, "PartB_TTI/ComputationOfTaxLiability/AggregateTaxInterestLiability"}}},
    {"7a", "TaxPaid/TaxesPaid/AdvanceTax", "TaxPaid/TaxesPaid/AdvanceTax",
     {{ITR2To6, "PartB_TTI/TaxPaid/TaxesPaid/AdvanceTax"}}},
    {"7b", "TaxPaid/TaxesPaid/TDS", "TaxPaid/TaxesPaid/TDS", {{ITR2To6, "PartB_TTI/TaxPaid/TaxesPaid/TDS"}}},
    {"7c", nullptr, nullptr, {{{4, 5, 6}, "PartB_TTI/TaxPaid/TaxesPaid/TCS"}}},
    {"7d", "TaxPaid/TaxesPaid/SelfAssessmentTax", "TaxPaid/TaxesPaid/SelfAssessmentTax",
     {{ITR2To6, "PartB_TTI/TaxPaid/TaxesPaid/SelfAssessmentTax"}}},
    {"7e", "TaxPaid/TaxesPaid/TotalTaxesPaid", "TaxPaid/TaxesPaid/TotalTaxesPaid",
     {{ITR2To6, "PartB_TTI/TaxPaid/TaxesPaid/TotalTaxesPaid"}}},
    {"8", "TaxPaid/BalTaxPayable", "TaxPaid/BalTaxPayable", {{ITR2To6, "PartB_TTI/TaxPaid/BalTaxPayable"}}},
    {"9", "Refund/RefundDue", "Refund/RefundDue",
     {{{2, 3, 4}, "PartB_TTI/Refund/RefundDue"}, {{5, 6}, "PartB_TTI/RefundsDue"}}},
};

// Fringe-benefit tax, below PartCAnd8B of the form element (ITR-5, ITR-6,
// ITR-8); every other form writes "Nil".
constexpr KeyRow FringeBenefitTax[] = {
    {"10", "ValueOfFBT/TotValueOfFBT", amount, AnyForm},
    {"11", "TotFBTLiability", amount, AnyForm},
    {"12", "FBTInterestPayable/TotFBTInterestPayable", amount, AnyForm},
    {"13", "AggreFBTLiability", amount, AnyForm},
    {"14a", "FBTTaxesPaid/AdvanceFBT", amount, AnyForm},
    {"14b", "FBTTaxesPaid/SelfAssessmentFBT", amount, AnyForm},
    {"14c", "FBTTaxesPaid/TotalTaxesPaid", amount, AnyForm},
    {"15", "BalFBTLiability", amount, AnyForm},
    {"16", "RefundFBT", amount, AnyForm},
};

std::string ComputationText(const ComputationAmount& row, const LoadedReturn& ret)
{
    if (ret.formNo == 1) {
        const char* path = ret.assessYear == 2010 ? row.itr1Of2010 : row.itr1Earlier;
        return path ? ReadPath(FindChildNode(ret.returnNode, "ITR1FORM:ITR1"), path) : std::string{};
    }
    for (const FormSource& source : row.others)
        if (source.path && source.forms.Has(ret.formNo)) return ReadPath(ret.FormNode(), source.path);
    return {};
}

void WritePersonal(Extraction& x, XmlNode general)
{
    const int form = x.FormNo();
    const XmlNode info = Individuals.Has(form)      ? FindChildNode(general, "ITRForm:PersonalInfo")
                         : Organisations.Has(form) ? FindChildNode(general, "ITRForm:OrgFirmInfo")
                                                   : general;
    if (Individuals.Has(form))
        x.Write("Personal", "Name",
                ReadSource(info, "AssesseeName/FirstName|AssesseeName/MiddleName|AssesseeName/SurNameOrOrgName",
                           RuleKind::Joined));
    else if (Organisations.Has(form))
        x.Write("Personal", "Name", ReadPath(info, "AssesseeName/SurNameOrOrgName"));
    x.Write("Personal", "FormNo", std::to_string(form));
    x.Write("Personal", "AsstYear",
            std::to_string(x.AssessYear()) + "-" + std::to_string(x.AssessYear() + 1 - 2000));
    WriteKeys(x, "Personal", info, Address);
    WriteKeys(x, "Personal", general, Ward);
    x.Write("Personal", "User", CourtesyLine());
    if (AllForms.Has(form))
        x.Write("Personal", "FormType", ChooseStr(ReadPath(general, "FilingStatus/ReturnType") == "O", "Original", "Revised"));
    x.Write("Personal", "StatusCode", form == 1 ? "01" : "");
}

void WriteComputation(Extraction& x)
{
    for (const ComputationAmount& row : Computation) x.Write("TI", row.key, NilIfBlank(ComputationText(row, x.ret)));
    const XmlNode fbt = Organisations.Has(x.FormNo()) ? FindChildNode(x.FormNode(), "ITRForm:PartCAnd8B") : XmlNode{};
    WriteKeys(x, "TI", fbt, FringeBenefitTax);
}

} // namespace

void PrintAcknowledgement(const LoadedReturn& ret, const StoreSettings& settings)
{
    DataFileStore store(ret.assessYear == 2010 ? "ACK2010" : "ACK", ret.assessYear, settings);
    Totals unused{};
    Extraction x{store, ret, unused};
    const XmlNode general = ret.formNo == 1 ? FindChildNode(ret.returnNode, "ITR1FORM:ITR1")
                                            : FindChildNode(ret.FormNode(), "ITRForm:PartA_GEN1");
    x.Write("Personal", "FileNo", "");
    if (general) {
        WritePersonal(x, general);
        WriteComputation(x);
        x.Write("Other", "FileNo", "N");
        x.Write("Other", "Last1", "");
        x.Write("Other", "Last2", "");
    }
    store.ShowReportForm();
}

} // namespace pelmora
