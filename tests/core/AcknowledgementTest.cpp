/*
 * Builds small returns as XML strings and runs each through RunAcknowledgement with a form number
 * and a year, then reads back named values of the Personal, TI and Other sections of the data
 * file, their key order, and the layout that is shown. Person and Firm give the name and PAN of an
 * individual or an organisation, Filing gives the ward and the kind of return, and OtherForm joins
 * them with a computation for ITR-2 to ITR-8. The tables of cases show, form by form and year by
 * year, which element each value is read from and where "Nil" stands instead.
 */
#include "tests/support/Fills.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::RunAcknowledgement;
using Strings = std::vector<std::string>;

// An individual's first name and surname; the expected name "ANIL  MEHTA" shows them joined with
// two spaces.
const char* Person = "<ITRForm:PersonalInfo><ITRForm:AssesseeName><ITRForm:FirstName>ANIL</ITRForm:FirstName>"
                     "<ITRForm:SurNameOrOrgName>MEHTA</ITRForm:SurNameOrOrgName></ITRForm:AssesseeName>"
                     "<ITRForm:PAN>AAAPM1111A</ITRForm:PAN></ITRForm:PersonalInfo>";
// An organisation has only a surname-or-organisation name, which is printed as it stands.
const char* Firm = "<ITRForm:OrgFirmInfo><ITRForm:AssesseeName><ITRForm:SurNameOrOrgName>MEHTA AND SONS"
                   "</ITRForm:SurNameOrOrgName></ITRForm:AssesseeName><ITRForm:PAN>AAAFM2222B</ITRForm:PAN>"
                   "</ITRForm:OrgFirmInfo>";

std::string Filing(const char* type, bool organisation)
{
    // For an organisation the ward sits inside a DesigTaxOfficeInfo element; for an individual it
    // is a direct child of the filing status.
    const std::string ward = organisation ? "<ITRForm:DesigTaxOfficeInfo><ITRForm:DesigOfficerWardorCircle>CIRCLE 4"
                                            "</ITRForm:DesigOfficerWardorCircle></ITRForm:DesigTaxOfficeInfo>"
                                          : "<ITRForm:DesigOfficerWardorCircle>WARD 7</ITRForm:DesigOfficerWardorCircle>";
    return "<ITRForm:FilingStatus>" + ward + "<ITRForm:ReturnType>" + type + "</ITRForm:ReturnType></ITRForm:FilingStatus>";
}

// A return of ITR-2 to ITR-8 whose computation carries a TCS, both kinds of refund and fringe benefits.
std::string OtherForm(int form, const char* type)
{
    // Forms 5 and above take the firm and its nested ward, so ITR-5 expects "MEHTA AND SONS" and
    // "CIRCLE 4".
    const bool organisation = form >= 5;
    // Each amount is distinct (900, 33, 44, 55, 66), so an expected value names the element it
    // came from: a refund of 44 is RefundDue inside Refund, 55 is RefundsDue.
    return "<R><F><ITRForm:PartA_GEN1>" + std::string(organisation ? Firm : Person) + Filing(type, organisation) +
           "</ITRForm:PartA_GEN1><ITRForm:PartB-TI><ITRForm:GrossTotalIncome>900</ITRForm:GrossTotalIncome>"
           "<ITRForm:LossesOfCurrentYearCarriedFwd> 0 </ITRForm:LossesOfCurrentYearCarriedFwd></ITRForm:PartB-TI>"
           "<ITRForm:PartB_TTI><ITRForm:TaxPaid><ITRForm:TaxesPaid><ITRForm:TCS>33</ITRForm:TCS></ITRForm:TaxesPaid>"
           "</ITRForm:TaxPaid><ITRForm:Refund><ITRForm:RefundDue>44</ITRForm:RefundDue></ITRForm:Refund>"
           "<ITRForm:RefundsDue>55</ITRForm:RefundsDue></ITRForm:PartB_TTI>"
           "<ITRForm:PartCAnd8B><ITRForm:TotFBTLiability>66</ITRForm:TotFBTLiability>"
           "<ITRForm:FBTTaxesPaid><ITRForm:SelfAssessmentFBT>0.00</ITRForm:SelfAssessmentFBT></ITRForm:FBTTaxesPaid>"
           "</ITRForm:PartCAnd8B></F></R>";
}

TEST(Acknowledgement, ComputationAndPersonByForm)
{
    // One row per form, with the values that form reads; "Nil" marks an element the form leaves
    // unread, such as the TCS before ITR-4 and on ITR-8.
    const struct {
        int form;
        const char* name;
        const char* ward;
        const char* taxCollected; // "7c"
        const char* refund;       // "9"
        const char* fbt;          // "11" and "14b"
    } cases[] = {
        {2, "ANIL  MEHTA", "WARD 7", "Nil", "44", "Nil/Nil"},
        {3, "ANIL  MEHTA", "WARD 7", "Nil", "44", "Nil/Nil"},
        {4, "ANIL  MEHTA", "WARD 7", "33", "44", "Nil/Nil"},
        {5, "MEHTA AND SONS", "CIRCLE 4", "33", "55", "66/0.00"},
        {6, "MEHTA AND SONS", "CIRCLE 4", "33", "55", "66/0.00"},
        {8, "MEHTA AND SONS", "CIRCLE 4", "Nil", "Nil", "66/0.00"},
    };
    for (const auto& c : cases) {
        // Every case is an original return, of type "O", for 2009.
        const test::FillRun run = RunAcknowledgement(OtherForm(c.form, "O"), c.form, 2009);
        SCOPED_TRACE("ITR-" + std::to_string(c.form));
        EXPECT_EQ(run.Value("Personal", "Name"), c.name);
        EXPECT_EQ(run.Value("Personal", "Ward"), c.ward);
        EXPECT_EQ(run.Value("Personal", "FormNo"), std::to_string(c.form));
        EXPECT_EQ(run.Value("Personal", "StatusCode"), "");
        EXPECT_EQ(run.Value("Personal", "FormType"), "Original");
        EXPECT_EQ(run.Value("TI", "1"), c.form == 8 ? "Nil" : "900");
        EXPECT_EQ(run.Value("TI", "3a"), "Nil");
        EXPECT_EQ(run.Value("TI", "7c"), c.taxCollected);
        EXPECT_EQ(run.Value("TI", "9"), c.refund);
        EXPECT_EQ(run.Value("TI", "11") + "/" + run.Value("TI", "14b"), c.fbt);
        // All 23 keys of TI are written in this order for every form, even those whose value is
        // "Nil".
        EXPECT_EQ(run.Keys("TI"), (Strings{"1", "2", "3", "3a", "4", "5", "6", "7a", "7b", "7c", "7d", "7e",
                                           "8", "9", "10", "11", "12", "13", "14a", "14b", "14c", "15", "16"}));
    }
}

TEST(Acknowledgement, YearLabelsLayoutAndKindOfReturn)
{
    // 2008 and 2009 share one layout; 2010 has its own.
    const struct {
        int year;
        const char* asstYear;
        const char* layoutFile;
    } years[] = {{2008, "2008-9", "Acknowledgement.xml"},
                 {2009, "2009-10", "Acknowledgement.xml"},
                 {2010, "2010-11", "Acknowledgement-2010.xml"}};
    for (const auto& y : years) {
        // A return of type "R" is shown as Revised in each year.
        const test::FillRun run = RunAcknowledgement(OtherForm(2, "R"), 2, y.year);
        EXPECT_EQ(run.Value("Personal", "AsstYear"), y.asstYear);
        // Exactly one report, the acknowledgement, is shown.
        ASSERT_EQ(run.shown.size(), 1u);
        EXPECT_EQ(run.shown[0].entry->layoutFile, y.layoutFile);
        EXPECT_EQ(run.Value("Personal", "FormType"), "Revised");
    }
    // Only "O" gives Original: lower-case "o", an empty type and "X" all give Revised.
    for (const char* type : {"o", "", "X"})
        EXPECT_EQ(RunAcknowledgement(OtherForm(3, type), 3, 2009).Value("Personal", "FormType"), "Revised") << type;
}

TEST(Acknowledgement, ITR1ReadsItsComputationByYear)
{
    // The return carries both the older elements (100 and 7) and the ITR1_ ones (200 and 8), so
    // the year alone picks the pair that is read.
    const std::string itr1 =
        "<R><ITR1FORM:ITR1>" + std::string(Person) +
        "<ITRForm:IncomeDeductions><ITRForm:GrossTotIncome>100</ITRForm:GrossTotIncome></ITRForm:IncomeDeductions>"
        "<ITRForm:ITR1_IncomeDeductions><ITRForm:GrossTotIncome>200</ITRForm:GrossTotIncome>"
        "</ITRForm:ITR1_IncomeDeductions><ITRForm:TaxComputation><ITRForm:IntrstPay><ITRForm:TotalIntrstPay>7"
        "</ITRForm:TotalIntrstPay></ITRForm:IntrstPay></ITRForm:TaxComputation><ITRForm:ITR1_TaxComputation>"
        "<ITRForm:TotalIntrstPay>8</ITRForm:TotalIntrstPay></ITRForm:ITR1_TaxComputation></ITR1FORM:ITR1></R>";
    const test::FillRun earlier = RunAcknowledgement(itr1, 1, 2009);
    const test::FillRun of2010 = RunAcknowledgement(itr1, 1, 2010);
    EXPECT_EQ(earlier.Value("TI", "1") + "," + earlier.Value("TI", "5"), "100,7");
    EXPECT_EQ(of2010.Value("TI", "1") + "," + of2010.Value("TI", "5"), "200,8");
    EXPECT_EQ(earlier.Value("Personal", "StatusCode"), "01");
    // Without any filing status the return is taken as Revised.
    EXPECT_EQ(earlier.Value("Personal", "FormType"), "Revised") << "no filing status at all";
}

TEST(Acknowledgement, WithoutTheGeneralElementOnlyTheEmptyFileNumber)
{
    // Without the general element only the Personal section with an empty FileNo is written, its
    // lines ending in CRLF.
    const test::FillRun run = RunAcknowledgement("<R><F><ITRForm:PartB-TI/></F></R>", 4, 2009);
    EXPECT_EQ(run.text, "[Personal]\r\nFileNo=\r\n");
    EXPECT_EQ(run.shown.size(), 1u) << "the acknowledgement is shown all the same";
}

TEST(Acknowledgement, AnUnrecognisedFormReadsTheAddressBelowTheGeneralElement)
{
    // The PAN written directly below the general element comes before the one inside PersonalInfo;
    // the expected "DIRECT" shows that the direct one is read.
    const std::string general = "<ITRForm:PartA_GEN1><ITRForm:PAN>DIRECT</ITRForm:PAN>" + std::string(Person) +
                                "</ITRForm:PartA_GEN1>";
    const test::FillRun run = RunAcknowledgement("<R><F>" + general + "</F></R>", 0, 2009);
    EXPECT_EQ(run.Keys("Personal"),
              (Strings{"FileNo", "FormNo", "AsstYear", "Add1", "Add2", "Add3", "Add4", "Pan", "City", "State", "User",
                       "StatusCode"}));
    EXPECT_EQ(run.Value("Personal", "Pan"), "DIRECT");
    EXPECT_EQ(run.Value("TI", "16"), "Nil");
    EXPECT_EQ(run.Value("Other", "FileNo"), "N");
}

} // namespace
} // namespace pelmora
