/*
 * Checks FillPartAGeneral, which writes the PART-A-GEN section from a return's general parts,
 * together with the annexure procedures for subsidiaries and business activities. ReturnOfForm
 * puts the two general parts where each form keeps them, and Info picks the personal or
 * organisation element. The tests check which keys each form writes, the year labels and closing
 * keys, the running totals, filing status, audit and partner flags, and company details. They also
 * check how activities and their trade names are split between the places and the ANNEXURE-NOB
 * section, which ends the full driver's file.
 */
#include "base/Branding.h"
#include "extraction/FillProcedures.h"
#include "tests/support/Fills.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::Element;
using test::RunFills;
using Strings = std::vector<std::string>;

constexpr const char* Gen = "PART-A-GEN";

// A return of the form with its general parts where that form keeps them.
std::string ReturnOfForm(int form, const std::string& gen1, const std::string& gen2)
{
    // ITR-1 holds both parts directly in its own form element, and ITR-6 names its second part
    // PartA_GEN2For6. ITR-8 puts its second part in an ITR8FORM element outside the shared form
    // element. Every other form uses PartA_GEN1 and PartA_GEN2 side by side.
    switch (form) {
    case 1:
        return "<R><ITR1FORM:ITR1>" + gen1 + gen2 + "</ITR1FORM:ITR1></R>";
    case 6:
        return "<R><F><ITRForm:PartA_GEN1>" + gen1 + "</ITRForm:PartA_GEN1><ITRForm:PartA_GEN2For6>" + gen2 +
               "</ITRForm:PartA_GEN2For6></F></R>";
    case 8:
        return "<R><F><ITRForm:PartA_GEN1>" + gen1 + "</ITRForm:PartA_GEN1></F><ITR8FORM:ITR8>" + gen2 +
               "</ITR8FORM:ITR8></R>";
    default:
        return "<R><F><ITRForm:PartA_GEN1>" + gen1 + "</ITRForm:PartA_GEN1><ITRForm:PartA_GEN2>" + gen2 +
               "</ITRForm:PartA_GEN2></F></R>";
    }
}

// Runs FillPartAGeneral alone. The year defaults to 2009, which gives the year labels "2009-2010"
// and "2008-2009" checked below.
test::FillRun FillGeneral(const std::string& xml, int form, int year = 2009)
{
    return RunFills(xml, form, year, {FillPartAGeneral});
}

std::string Info(int form, const std::string& content)
{
    // Forms up to 4 keep the assessee under PersonalInfo and later forms under OrgFirmInfo, so
    // form 5 in AssesseeByForm reads the organisation element.
    const char* element = form <= 4 ? "ITRForm:PersonalInfo" : "ITRForm:OrgFirmInfo";
    return std::string("<") + element + ">" + content + "</" + element + ">";
}

TEST(GeneralPart, KeysWrittenByForm)
{
    const struct {
        const char* key;
        std::vector<int> forms;
    } cases[] = {
        {"FinancialYear", {4, 5, 6}},
        {"pi_FirstName", {1, 2, 3, 4}},
        {"pi_Name", {5, 6, 8}},
        {"pi_Domestic", {6, 8}},
        {"pi_Section2", {5, 6}},
        {"pi_Section1", {5, 6, 8}},
        {"fs_AreaCode", {5, 6, 8}},
        {"fs_Section", {1, 2, 3, 4}},
        {"fs_RepAssessee1", {2, 3, 4, 5, 6, 8}},
        {"ai_44AB2", {1, 2, 3, 4, 5, 6, 8}},
        {"ai_PartnerChange1", {5}},
        {"hs_noc", {6}},
        {"noc_7b", {6}},
        {"tds1_Tot_1", {1, 2, 3, 4}},
        {"it_Tot_1", {1, 2, 3, 4, 5, 6}},
        {"si_Tot_1", {2, 3, 4, 5, 6}},
        {"if_Tot_2", {3, 4}},
        {"bp_Tot_5", {3}},
        {"tcs_Tot_1", {4, 5, 6}},
        {"fbt_Tot_1", {5, 6, 8}},
        {"ddtp_Tot_1", {6}},
        {"IsVerification", {1, 2, 3, 4, 5, 6, 8}},
    };
    for (int form : {1, 2, 3, 4, 5, 6, 8}) {
        // Each form gets an empty info element and an empty FilingStatus, so a key is present only
        // because that form writes it, whatever its value.
        const test::FillRun run = FillGeneral(ReturnOfForm(form, Info(form, "") + "<ITRForm:FilingStatus/>", ""), form);
        for (const auto& c : cases) {
            // True when the form is in the case's list; for example, pi_Domestic is expected only
            // on 6 and 8.
            const bool expected = std::find(c.forms.begin(), c.forms.end(), form) != c.forms.end();
            EXPECT_EQ(run.Value(Gen, c.key) != "<absent>", expected) << c.key << " on ITR-" << form;
        }
    }
}

TEST(GeneralPart, YearLabelsTotalsAndClosingKeysAreWrittenWithoutGeneralParts)
{
    // A form-4 return whose form element is empty, with no general parts at all.
    const test::FillRun run = FillGeneral("<R><F/></R>", 4);
    // Even with no general parts, the year labels, form 4's total keys and the User, SoftwareBy
    // and IsVerification keys are written, in exactly this order.
    EXPECT_EQ(run.Keys(Gen),
              (Strings{"AssessmentYear", "FinancialYear", "tds1_Tot_1", "tds1_Tot_2", "tds1_Tot_3", "tds1_Tot_4",
                       "tds1_Tot_5", "tds2_Tot_1", "tds2_Tot_2", "tds2_Tot_3", "it_Tot_1", "si_Tot_1", "if_Tot_1",
                       "if_Tot_2", "tcs_Tot_1", "tcs_Tot_2", "tcs_Tot_3", "User", "SoftwareBy", "IsVerification"}));
    EXPECT_EQ(run.Value(Gen, "AssessmentYear"), "2009-2010");
    EXPECT_EQ(run.Value(Gen, "FinancialYear"), "2008-2009");
    // A total that nothing was added to is written as "0".
    EXPECT_EQ(run.Value(Gen, "tds1_Tot_1"), "0");
    EXPECT_EQ(run.Value(Gen, "User"), CourtesyLine());
    EXPECT_EQ(run.Value(Gen, "SoftwareBy"), CourtesyLine());
    EXPECT_EQ(run.Value(Gen, "IsVerification"), "0");
}

TEST(GeneralPart, RunningTotalsAreWrittenAsWholeNumbers)
{
    // The lambda adds to two running totals before FillPartAGeneral reads them. -250 covers a
    // negative sum, and 3000000000 is above the range of a 32-bit signed int; both are expected
    // back unchanged as whole numbers.
    const test::FillRun run = RunFills("<R><F/></R>", 6, 2010, {[](Extraction& x) {
        x.AddTo(RunningTotal::ITAmount, "-250");
        x.AddTo(RunningTotal::DDTPAmount, "3000000000");
        FillPartAGeneral(x);
    }});
    EXPECT_EQ(run.Value(Gen, "it_Tot_1"), "-250");
    EXPECT_EQ(run.Value(Gen, "ddtp_Tot_1"), "3000000000");
    EXPECT_EQ(run.Value(Gen, "tds2_Tot_1"), "0");
}

TEST(GeneralPart, FilingStatus)
{
    const struct {
        const char* filing;
        const char* original;
        const char* revised;
        const char* receipt;
        const char* residence; // the three status flags
    } cases[] = {
        {"<ITRForm:ReturnType>O</ITRForm:ReturnType><ITRForm:ReceiptNo>77</ITRForm:ReceiptNo>", "1", "0", "<absent>",
         "000"},
        {"<ITRForm:ReturnType>R</ITRForm:ReturnType><ITRForm:ReceiptNo>77</ITRForm:ReceiptNo>"
         "<ITRForm:OrigRetFiledDate>2009-07-14</ITRForm:OrigRetFiledDate>"
         "<ITRForm:ResidentialStatus>Resident</ITRForm:ResidentialStatus>",
         "0", "1", "77, 14-07-2009", "100"},
        {"<ITRForm:ReturnType>R</ITRForm:ReturnType><ITRForm:ReceiptNo>78</ITRForm:ReceiptNo>"
         "<ITRForm:ResidentialStatus>nor</ITRForm:ResidentialStatus>",
         "0", "1", "78, --", "001"},
        {"<ITRForm:ReturnType>r</ITRForm:ReturnType><ITRForm:ResidentialStatus>NRI</ITRForm:ResidentialStatus>", "0",
         "0", "<absent>", "010"},
    };
    // "O" marks the return original and writes no receipt. "R" marks it revised and writes the
    // receipt number with the original filing date, 2009-07-14 becoming 14-07-2009 and a missing
    // date "--". A lowercase "r" marks neither. The residential status sets one of three flags:
    // Resident the first, NRI the second, "nor" the third, and none when absent.
    for (const auto& c : cases) {
        const std::string filing = "<ITRForm:FilingStatus>" + std::string(c.filing) + "</ITRForm:FilingStatus>";
        // The filing status goes in the first general part of a form-2 return.
        const test::FillRun run = FillGeneral(ReturnOfForm(2, filing, ""), 2);
        EXPECT_EQ(run.Value(Gen, "fs_Original"), c.original) << c.filing;
        EXPECT_EQ(run.Value(Gen, "fs_Revised"), c.revised) << c.filing;
        EXPECT_EQ(run.Value(Gen, "fs_OriginalReceipt"), c.receipt) << c.filing;
        EXPECT_EQ(run.Value(Gen, "fs_RStatus1") + run.Value(Gen, "fs_RStatus2") + run.Value(Gen, "fs_RStatus3"),
                  c.residence)
            << c.filing;
    }
}

TEST(GeneralPart, AuditDetailsOnlyForAnAuditedAssessee)
{
    const std::string auditor = "<ITRForm:AuditorName>K. RAO</ITRForm:AuditorName>"
                                "<ITRForm:AuditDate>2009-09-30</ITRForm:AuditDate>";
    const struct {
        int form;
        std::string gen2;
        const char* flags; // 44AA yes/no, 44AB yes/no
        const char* auditorName;
    } cases[] = {
        {2, "<ITRForm:LiableSec44AAflg>N</ITRForm:LiableSec44AAflg><ITRForm:LiableSec44ABflg>Y</ITRForm:LiableSec44ABflg>" +
                auditor,
         "0110", "K. RAO"},
        {2, "<ITRForm:LiableSec44ABflg>y</ITRForm:LiableSec44ABflg>" + auditor, "0000", "<absent>"},
        {4, "<ITRForm:AuditInfo><ITRForm:LiableSec44ABflg>Y</ITRForm:LiableSec44ABflg>" + auditor +
                "</ITRForm:AuditInfo>",
         "0010", "K. RAO"},
        {4, "<ITRForm:LiableSec44ABflg>Y</ITRForm:LiableSec44ABflg>" + auditor, "0000", "<absent>"},
        {5, "<ITRForm:LiableSec44ABflg>Y</ITRForm:LiableSec44ABflg><ITRForm:AuditInfo>" + auditor +
                "</ITRForm:AuditInfo>",
         "0010", "K. RAO"},
        {8, "<ITR8FORM:LiableSec44AAflg>Y</ITR8FORM:LiableSec44AAflg><ITR8FORM:LiableSec44ABflg>Y</ITR8FORM:"
            "LiableSec44ABflg><ITRForm:AuditInfo>" + auditor + "</ITRForm:AuditInfo>",
         "1010", "K. RAO"},
        {1, "", "0000", "<absent>"},
    };
    // The flags are yes/no pairs, so "0110" means 44AA no and 44AB yes. ITR-2 reads the flags
    // directly in its second part, and a lowercase "y" sets nothing. ITR-4 reads them only inside
    // AuditInfo, ITR-5 reads 44AB directly and the auditor inside AuditInfo, and ITR-8 reads its
    // flags under the ITR8FORM prefix. The auditor name is expected only where 44AB reads yes.
    for (const auto& c : cases) {
        const test::FillRun run = FillGeneral(ReturnOfForm(c.form, "", c.gen2), c.form);
        EXPECT_EQ(run.Value(Gen, "ai_44AA1") + run.Value(Gen, "ai_44AA2") + run.Value(Gen, "ai_44AB1") +
                      run.Value(Gen, "ai_44AB2"),
                  c.flags)
            << "ITR-" << c.form << " " << c.gen2;
        EXPECT_EQ(run.Value(Gen, "ai_AuditorName"), c.auditorName) << "ITR-" << c.form << " " << c.gen2;
        if (std::string(c.auditorName) != "<absent>") {
            // The audit date 2009-09-30 is rewritten day first.
            EXPECT_EQ(run.Value(Gen, "ai_AuditDate"), "30-09-2009");
        }
    }
}

TEST(GeneralPart, PartnerChangeOfAFirmIsReadBelowTheSecondGeneralPartAuditedOrNot)
{
    const std::string auditInfo = "<ITRForm:AuditInfo><ITRForm:AuditorName>K. RAO</ITRForm:AuditorName>"
                                  "</ITRForm:AuditInfo>";
    const struct {
        const char* liable44AB;
        const char* change;
        const char* boxes; // ai_PartnerChange1, ai_PartnerChange2
    } cases[] = {
        {"Y", "Y", "10"}, {"Y", "N", "01"}, {"N", "Y", "10"}, {"N", "N", "01"}, {"Y", "", "00"},
    };
    // On ITR-5, "Y" in PrevYrMemPartChange ticks the first box and "N" the second, whatever the
    // 44AB flag says.
    for (const auto& c : cases) {
        std::string gen2 = std::string("<ITRForm:LiableSec44ABflg>") + c.liable44AB + "</ITRForm:LiableSec44ABflg>" +
                           auditInfo;
        // An empty change leaves the element out altogether, and neither box is ticked ("00").
        if (*c.change) gen2 += std::string("<ITRForm:PrevYrMemPartChange>") + c.change + "</ITRForm:PrevYrMemPartChange>";
        const test::FillRun run = FillGeneral(ReturnOfForm(5, "", gen2), 5);
        EXPECT_EQ(run.Value(Gen, "ai_PartnerChange1") + run.Value(Gen, "ai_PartnerChange2"), c.boxes)
            << "44AB " << c.liable44AB << ", change " << c.change;
    }
}

// A subsidiary company (code 2) names its holding company, a holding
// company (code 1) its subsidiaries, the first in the place and the others
// on the annexure; a company that is both (3) names all of them.
TEST(GeneralPart, CompanyDetailsOfITR6)
{
    const struct {
        const char* noc;
        const char* holdingCompany; // hs_scom1
        const char* subsidiary;     // hs_hcom1
        const char* annexed;        // the second subsidiary, on the annexure
    } cases[] = {
        {"1", "<absent>", "FIRST SUBSIDIARY", "SECOND SUBSIDIARY"},
        {"2", "PARENT", "<absent>", "<absent>"},
        {"3", "PARENT", "FIRST SUBSIDIARY", "SECOND SUBSIDIARY"},
        {"4", "<absent>", "<absent>", "<absent>"},
    };
    for (const auto& c : cases) {
        // The address is the name plus " ROAD" and the PAN is fixed, so hs_scom2 and hs_scom3 can
        // be traced back to the holding company.
        auto detail = [](const char* element, const std::string& name) {
            return Element(element, Element("CompDetails", Element("CompName", name)
                                                               + Element("AddressDetail", Element("AddrDetail", name + " ROAD"))
                                                               + Element("CompPAN", "AABCP1234Q")));
        };
        const std::string gen2 =
            Element("HoldingStatus", Element("NatOfCompFlg", c.noc) + detail("HoldingCompDetail", "PARENT") +
                                         detail("SubsidiaryCompDetail", "FIRST SUBSIDIARY") +
                                         detail("SubsidiaryCompDetail", "SECOND SUBSIDIARY")) +
            "<ITRForm:BusOrganisation><ITRForm:BusOrgType>DEMERGED</ITRForm:BusOrgType><ITRForm:CompName>FIRST"
            "</ITRForm:CompName></ITRForm:BusOrganisation>"
            "<ITRForm:BusOrganisation><ITRForm:BusOrgType>RESULTING</ITRForm:BusOrgType><ITRForm:CompName>R"
            "</ITRForm:CompName></ITRForm:BusOrganisation>"
            "<ITRForm:BusOrganisation><ITRForm:BusOrgType>DEMERGED</ITRForm:BusOrgType><ITRForm:CompName>SECOND"
            "</ITRForm:CompName></ITRForm:BusOrganisation>"
            "<ITRForm:BusOrganisation><ITRForm:BusOrgType>demerged</ITRForm:BusOrgType><ITRForm:CompName>NOT"
            "</ITRForm:CompName></ITRForm:BusOrganisation>"
            "<ITRForm:NatureOfComp><ITRForm:RBICompFlg>N</ITRForm:RBICompFlg></ITRForm:NatureOfComp>";
        // Both procedures run, because the second subsidiary is written to ANNEXURE-SUB.
        const test::FillRun run =
            RunFills(ReturnOfForm(6, "", gen2), 6, 2010, {FillPartAGeneral, FillAnnexureSubsidiaries});
        EXPECT_EQ(run.Value(Gen, "hs_noc"), c.noc);
        EXPECT_EQ(run.Value(Gen, "hs_scom1"), c.holdingCompany) << c.noc;
        EXPECT_EQ(run.Value(Gen, "hs_hcom1"), c.subsidiary) << c.noc;
        EXPECT_EQ(run.Value("ANNEXURE-SUB", "hs_hcom1_2"), c.annexed) << c.noc;
        // Address and PAN are checked only where a holding company is named.
        if (std::string(c.holdingCompany) == "PARENT") {
            EXPECT_EQ(run.Value(Gen, "hs_scom2"), "PARENT ROAD");
            EXPECT_EQ(run.Value(Gen, "hs_scom3"), "AABCP1234Q");
        }
        // bo_4 expects SECOND: of the two uppercase DEMERGED entries the later one is expected,
        // and the lowercase "demerged" entry is not taken. The RESULTING company fills bo_3, and
        // bo_1 is never written.
        EXPECT_EQ(run.Value(Gen, "bo_4"), "SECOND");
        EXPECT_EQ(run.Value(Gen, "bo_3"), "R");
        EXPECT_EQ(run.Value(Gen, "bo_1"), "<absent>");
        // RBICompFlg "N" alone is expected to give noc_2a 0, noc_2b 1 and noc_1a 0.
        EXPECT_EQ(run.Value(Gen, "noc_2a") + run.Value(Gen, "noc_2b") + run.Value(Gen, "noc_1a"), "010");
    }
}

TEST(GeneralPart, NatureOfBusinessNumbersEveryBusiness)
{
    std::string businesses;
    for (int i = 1; i <= 5; ++i)
        businesses += "<ITRForm:Business><ITRForm:Code>0" + std::to_string(i) + "</ITRForm:Code><ITRForm:Trade>"
                      "<ITRForm:TradeName>Trade " + std::to_string(i) + "</ITRForm:TradeName>"
                      "<ITRForm:TradeNameOrDescription>Description " + std::to_string(i) +
                      "</ITRForm:TradeNameOrDescription></ITRForm:Trade></ITRForm:Business>";
    for (int form : {4, 5, 6}) {
        // A comment node and an empty Other element come before the businesses. The fifth business
        // still fills place 5, so neither of them is counted.
        const std::string gen2 = "<ITRForm:NatOfBus><!-- --><ITRForm:Other/>" + businesses + "</ITRForm:NatOfBus>";
        const test::FillRun run = FillGeneral(ReturnOfForm(form, "", gen2), form);
        // Form 4 takes both name and description from TradeName; forms 5 and 6 take both from
        // TradeNameOrDescription.
        const std::string name = form == 4 ? "Trade 5" : "Description 5";
        EXPECT_EQ(run.Value(Gen, "nob_TradeCode5"), "05") << form;
        EXPECT_EQ(run.Value(Gen, "nob_TradeName5"), name) << form;
        EXPECT_EQ(run.Value(Gen, "nob_Description5"), name) << form;
        EXPECT_EQ(run.Value(Gen, "nob_TradeCode6"), "<absent>") << form;
    }
    const std::string itr2Gen2 = "<ITRForm:NatOfBus>" + businesses + "</ITRForm:NatOfBus>";
    const test::FillRun itr2 = FillGeneral(ReturnOfForm(2, "", itr2Gen2), 2);
    // ITR-2 writes no nature-of-business keys even when businesses are present.
    EXPECT_EQ(itr2.Value(Gen, "nob_TradeCode1"), "<absent>");
}

// An activity holds up to three trade names: its place holds the first, as
// its trade name and its description, and the annexure the others, a line
// each with the activity's number and code.
TEST(GeneralPart, NatureOfBusinessPlacesTheFirstTradeNameAndAnnexesTheOthers)
{
    const struct {
        std::vector<std::string> names;
        const char* placed;
        std::vector<std::string> annexed;
        const char* entries;
    } cases[] = {
        {{"ALPHA TEXTILES"}, "ALPHA TEXTILES", {}, "<absent>"},
        {{"ALPHA TEXTILES", "BETA YARNS", "GAMMA HANDLOOM"}, "ALPHA TEXTILES", {"BETA YARNS", "GAMMA HANDLOOM"},
         "Trade names 2 to 3 of activity 1"},
        {{"", "BETA YARNS"}, "", {"BETA YARNS"}, "Trade name 2 of activity 1"},
        {{}, "", {}, "<absent>"},
    };
    // An empty first name still holds the place and pushes BETA YARNS to the annexure, so the
    // annexure always starts at trade name 2. With no names of this form's element, the place is
    // written empty and no annexure appears. Entries reads "Trade name 2" for a single extra name
    // and "Trade names 2 to 3" for a range.
    for (int form : {4, 5, 6}) {
        const std::string leaf = form == 4 ? "TradeName" : "TradeNameOrDescription";
        for (const auto& c : cases) {
            std::string trade;
            for (const std::string& name : c.names) trade += Element(leaf, name);
            // A name of the other form's element is not this form's.
            trade += Element(form == 4 ? "TradeNameOrDescription" : "TradeName", "OTHER");
            const std::string gen2 =
                Element("NatOfBus", Element("Business", Element("Code", "0401") + Element("Trade", trade)));
            const test::FillRun run =
                RunFills(ReturnOfForm(form, "", gen2), form, 2010, {FillPartAGeneral, FillAnnexureNOB});
            SCOPED_TRACE(std::to_string(form) + " " + trade);
            EXPECT_EQ(run.Value(Gen, "nob_TradeName1"), c.placed);
            EXPECT_EQ(run.Value(Gen, "nob_Description1"), c.placed);
            EXPECT_EQ(run.Value("ANNEXURE-NOB", "Entries"), c.entries);
            // To counts the annexure lines, 2 in the three-name case, and is absent when there are
            // none.
            EXPECT_EQ(run.Value("ANNEXURE-NOB", "To"), c.annexed.empty() ? "<absent>" : std::to_string(c.annexed.size()));
            // Each annexed line repeats activity 1 and its code 0401.
            for (std::size_t e = 1; e <= c.annexed.size(); ++e) {
                const std::string n = std::to_string(e);
                EXPECT_EQ(run.Value("ANNEXURE-NOB", "Activity" + n), "1");
                EXPECT_EQ(run.Value("ANNEXURE-NOB", "Code" + n), "0401");
                EXPECT_EQ(run.Value("ANNEXURE-NOB", "TradeName" + n), c.annexed[e - 1]);
            }
        }
    }
}

// The activities beyond the three places, a line for each of their trade
// names (one for an activity without), follow the further trade names of
// the activities in the places, in an annexure section of their own after
// every other section of the data file, the general part included; a return
// without them writes none.
TEST(GeneralPart, ActivitiesBeyondTheThreePlacesStandInTheAnnexureAfterEveryOtherSection)
{
    // Activity i holds names[i - 1] trade names.
    auto businesses = [](const std::vector<int>& names) {
        std::string content;
        for (std::size_t i = 1; i <= names.size(); ++i) {
            std::string trade;
            for (int k = 1; k <= names[i - 1]; ++k)
                trade += Element("TradeName", "Trade " + std::to_string(i) + "." + std::to_string(k));
            // An activity with zero names gets no Trade element at all.
            content += Element("Business", Element("Code", "070" + std::to_string(i)) + (trade.empty() ? "" : Element("Trade", trade)));
        }
        return Element("NatOfBus", content);
    };
    // Three activities with one name each fit the three places, so no annexure section is
    // expected.
    const test::FillRun three = RunFills(ReturnOfForm(4, "", businesses({1, 1, 1})), 4, 2010, {FillPartAGeneral, FillAnnexureNOB});
    EXPECT_FALSE(three.Has("ANNEXURE-NOB"));

    const struct {
        std::vector<int> names;
        std::vector<std::pair<const char*, const char*>> keys;
    } cases[] = {
        {{1, 1, 1, 1, 1},
         {{"From", "1"}, {"To", "2"}, {"Entries", "Activities 4 to 5"}, {"Note", "Activities 4 to 5: see the annexure"},
          {"Activity1", "4"}, {"Code1", "0704"}, {"TradeName1", "Trade 4.1"}, {"Activity2", "5"}, {"TradeName2", "Trade 5.1"},
          {"Activity3", "<absent>"}}},
        {{1, 3, 2, 2, 0},
         {{"To", "6"}, {"Entries", "Trade names 2 to 3 of activity 2, 2 of activity 3; activities 4 to 5"},
          {"Note", "Trade names 2 to 3 of activity 2, 2 of activity 3; activities 4 to 5: see the annexure"},
          {"Activity1", "2"}, {"TradeName1", "Trade 2.2"}, {"TradeName2", "Trade 2.3"}, {"Activity3", "3"},
          {"Code3", "0703"}, {"TradeName3", "Trade 3.2"}, {"Activity4", "4"}, {"TradeName4", "Trade 4.1"},
          {"TradeName5", "Trade 4.2"}, {"Activity6", "5"}, {"Code6", "0705"}, {"TradeName6", ""}}},
    };
    for (const auto& c : cases) {
        // Unlike the other tests, the file comes from RunDriver, and its sections are compared as
        // a whole.
        const test::FillRun run = test::RunDriver(ReturnOfForm(4, "", businesses(c.names)), 4, 2010);
        for (const auto& [key, value] : c.keys) EXPECT_EQ(run.Value("ANNEXURE-NOB", key), value) << key;
        // Place 2 holds the first name of activity 2 however many names follow it.
        EXPECT_EQ(run.Value(Gen, "nob_TradeName2"), "Trade 2.1");
        std::vector<std::string> sections = run.Sections();
        ASSERT_GE(sections.size(), 2u);
        EXPECT_EQ(sections.back(), "ANNEXURE-NOB");
        sections.pop_back();
        // With ANNEXURE-NOB removed, the sections must match those of a three-activity return that
        // writes no annexure. The annexure thus adds one section at the end and moves no other.
        EXPECT_EQ(test::RunDriver(ReturnOfForm(4, "", businesses({1, 1, 1})), 4, 2010).Sections(), sections);
    }
}

TEST(GeneralPart, AssesseeByForm)
{
    const std::string person =
        "<ITRForm:AssesseeName><ITRForm:FirstName>ASHA</ITRForm:FirstName><ITRForm:SurNameOrOrgName>PATIL"
        "</ITRForm:SurNameOrOrgName></ITRForm:AssesseeName><ITRForm:Address><ITRForm:StateCode>09"
        "</ITRForm:StateCode><ITRForm:Phone><ITRForm:PhoneNo>2345</ITRForm:PhoneNo></ITRForm:Phone></ITRForm:Address>"
        "<ITRForm:DOB>1970-01-31</ITRForm:DOB><ITRForm:DateOFFormOrIncorp>1999-12-01</ITRForm:DateOFFormOrIncorp>"
        "<ITRForm:Gender>F</ITRForm:Gender><ITRForm:EmployerCategory>OTH</ITRForm:EmployerCategory>";
    // Form 1 reads PersonalInfo: the last name comes from SurNameOrOrgName, the middle name is
    // written empty, DOB is rewritten day first, and "F" ticks the second sex box. Form 5 reads
    // OrgFirmInfo: pi_Name comes from SurNameOrOrgName and pi_DOB from DateOFFormOrIncorp. Both
    // forms read the phone from the nested PhoneNo and write the state as a name, not the code.
    for (int form : {1, 5}) {
        const test::FillRun run = FillGeneral(ReturnOfForm(form, Info(form, person), ""), form);
        EXPECT_EQ(run.Value(Gen, "pi_State"), "DELHI");
        EXPECT_EQ(run.Value(Gen, "pi_Phone"), "2345");
        if (form == 1) {
            EXPECT_EQ(run.Value(Gen, "pi_LastName"), "PATIL");
            EXPECT_EQ(run.Value(Gen, "pi_MiddleName"), "");
            EXPECT_EQ(run.Value(Gen, "pi_DOB"), "31-01-1970");
            EXPECT_EQ(run.Value(Gen, "pi_Sex1") + run.Value(Gen, "pi_Sex2"), "01");
            EXPECT_EQ(run.Value(Gen, "pi_Category3"), "1");
        } else {
            EXPECT_EQ(run.Value(Gen, "pi_Name"), "PATIL");
            EXPECT_EQ(run.Value(Gen, "pi_DOB"), "01-12-1999");
        }
    }
}

} // namespace
} // namespace pelmora
