/*
 * Writes PART-A-GEN from the return's two general parts, picking the element and the key rows by
 * form number. ITR-1 keeps both parts in one return-level element, ITR-8 keeps its second part at
 * return level, and ITR-6 has a second part of its own. FillPartAGeneral drives the section: year
 * labels, then the first part (assessee, filing status, representative), the second part
 * (liability and audit, and for ITR-6 the holding status, organisations and nature of company),
 * the nature of business, and then the running totals. The totals are read from x.totals as they
 * stand when it runs. FillAnnexureNOB and FillAnnexureSubsidiaries separately write what the
 * printed places cannot hold.
 */
#include "base/Branding.h"
#include "extraction/Annexure.h"
#include "extraction/FillProcedures.h"
#include "extraction/KeyTable.h"
#include "extraction/ValueOperations.h"

#include <cctype>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// PART-A-GEN: the year labels, the assessee's identity and address, filing
// status, audit information, the ITR-6 company details, the nature of
// business, the running totals of the row tables and the closing keys.

namespace pelmora {

namespace {

// Every key of this file goes here except those of the two annexures.
constexpr const char* Section = "PART-A-GEN";

// Individuals (1 to 4) and Organisations (5, 6, 8) never overlap, so a key listed twice, such as
// pi_DOB or fs_Ward, has at most one source for any one form.
constexpr FormSet Individuals = FormSet::Range(1, 4);
constexpr FormSet Organisations{5, 6, 8};
// Forms 2 to 6 and 8: the representative-assessee questions are absent from ITR-1.
constexpr FormSet NotITR1 = FormSet::Range(2, 6) | FormSet{8};
constexpr FormSet ITR5And6{5, 6};

// Below the assessee's information element (PersonalInfo or OrgFirmInfo).
constexpr KeyRow Assessee[] = {
    {"pi_FirstName", "AssesseeName/FirstName", text, Individuals},
    {"pi_MiddleName", "AssesseeName/MiddleName", text, Individuals},
    {"pi_LastName", "AssesseeName/SurNameOrOrgName", text, Individuals},
    {"pi_Name", "AssesseeName/SurNameOrOrgName", text, Organisations},
    {"pi_PAN", "PAN", text},
    {"pi_Address1", "Address/ResidenceNo", text},
    {"pi_Address2", "Address/ResidenceName", text},
    {"pi_Address3", "Address/RoadOrStreet", text},
    {"pi_Address4", "Address/LocalityOrArea", text},
    {"pi_City", "Address/CityOrTownOrDistrict", text},
    {"pi_State", "Address/StateCode", state},
    {"pi_Pin", "Address/PinCode", text},
    {"pi_Email", "Address/EmailAddress", text},
    {"pi_Phone", "Address/Phone/PhoneNo", text},
    {"pi_DOB", "DOB", date, Individuals},
    {"pi_DOB", "DateOFFormOrIncorp", date, Organisations},
    {"pi_Status", "StatusOrCompanyType", text, Organisations},
    {"pi_Domestic", "DomesticCompFlg", flag("Y"), {6, 8}},
    {"pi_Category1", "EmployerCategory", flag("GOV"), Individuals},
    {"pi_Category2", "EmployerCategory", flag("PSU"), Individuals},
    {"pi_Category3", "EmployerCategory", flag("OTH"), Individuals},
    {"pi_Sex1", "Gender", flag("M"), Individuals},
    {"pi_Sex2", "Gender", flag("F"), Individuals},
    {"pi_Status1", "Status", flag("I"), Individuals},
    {"pi_Status2", "Status", flag("H"), Individuals},
};

// Below FilingStatus, up to the kind of return.
constexpr KeyRow FilingStatus[] = {
    {"pi_Section1", "ReturnFileSec/IncomeTaxSec", text, ITR5And6},
    {"pi_Section2", "ReturnFileSec/FBTSec", text, ITR5And6},
    {"pi_Section1", "ReturnFileSec/FBTSec", text, {8}},
    {"fs_Ward", "DesigOfficerWardorCircle", text, Individuals},
    {"fs_Ward", "DesigTaxOfficeInfo/DesigOfficerWardorCircle", text, Organisations},
    {"fs_AreaCode", "DesigTaxOfficeInfo/AreaCode", text, Organisations},
    {"fs_AOType", "DesigTaxOfficeInfo/AOType", text, Organisations},
    {"fs_RangeCode", "DesigTaxOfficeInfo/RangeCode", text, Organisations},
    {"fs_AONo", "DesigTaxOfficeInfo/AONo", text, Organisations},
    {"fs_PE1", "NRI_PE", flag("Y"), Organisations},
    {"fs_PE2", "NRI_PE", flag("N"), Organisations},
    {"fs_Section", "ReturnFileSec", text, Individuals},
    {"fs_Original", "ReturnType", flag("O")},
    {"fs_Revised", "ReturnType", flag("R")},
};

// Below FilingStatus, after the receipt of the original return.
constexpr KeyRow Representative[] = {
    {"fs_RepAssessee1", "AsseseeRepFlg", flag("Y"), NotITR1},
    {"fs_RepAssessee2", "AsseseeRepFlg", flag("N"), NotITR1},
    {"fs_RepName", "AssesseeRep/RepName", text, NotITR1},
    {"fs_RepAddress", "AssesseeRep/RepAddress", text, NotITR1},
    {"fs_RepPAN", "AssesseeRep/RepPAN", text, NotITR1},
};

// ITR-8 names its liability flags with the "ITR8FORM:" prefix, so each flag is listed twice, once
// per naming.
constexpr FormSet NotITR8 = FormSet::Range(1, 6);

// Below the level of the liability flags.
constexpr KeyRow Liability[] = {
    {"ai_44AA1", "LiableSec44AAflg", flag("Y"), NotITR8},
    {"ai_44AA1", "ITR8FORM:LiableSec44AAflg", flag("Y"), {8}},
    {"ai_44AA2", "LiableSec44AAflg", flag("N"), NotITR8},
    {"ai_44AA2", "ITR8FORM:LiableSec44AAflg", flag("N"), {8}},
    {"ai_44AB1", "LiableSec44ABflg", flag("Y"), NotITR8},
    {"ai_44AB1", "ITR8FORM:LiableSec44ABflg", flag("Y"), {8}},
    {"ai_44AB2", "LiableSec44ABflg", flag("N"), NotITR8},
    {"ai_44AB2", "ITR8FORM:LiableSec44ABflg", flag("N"), {8}},
};

// Below the level of the audit details; written only for an audited assessee.
constexpr KeyRow Auditor[] = {
    {"ai_AuditorName", "AuditorName", text},
    {"ai_MembershipNo", "AuditorMemNo", text},
    {"ai_AuditorFirmName", "AudFrmName", text},
    {"ai_AuditorPAN", "AudFrmPAN", text},
    {"ai_AuditDate", "AuditDate", date},
};

// Only ITR-5 has the partner-change question; its two rows tick one box for "Y" and the other for
// "N".
constexpr KeyRow PartnerChange[] = {
    {"ai_PartnerChange1", "PrevYrMemPartChange", flag("Y"), {5}},
    {"ai_PartnerChange2", "PrevYrMemPartChange", flag("N"), {5}},
};

// A subsidiary company (holding code "2" or "3") names its holding company.
constexpr KeyRow SubsidiaryOf[] = {
    {"hs_scom1", "HoldingStatus/HoldingCompDetail/CompDetails/CompName", text},
    {"hs_scom2", "HoldingStatus/HoldingCompDetail/CompDetails/AddressDetail/AddrDetail", text},
    {"hs_scom3", "HoldingStatus/HoldingCompDetail/CompDetails/CompPAN", text},
};

// A holding company (holding code "1" or "3") names its subsidiaries, the
// first in the place of the printed form.
constexpr KeyRow HoldingOf[] = {
    {"hs_hcom1", "HoldingStatus/SubsidiaryCompDetail/CompDetails/CompName", text},
    {"hs_hcom2", "HoldingStatus/SubsidiaryCompDetail/CompDetails/AddressDetail/AddrDetail", text},
    {"hs_hcom3", "HoldingStatus/SubsidiaryCompDetail/CompDetails/CompPAN", text},
};

// Reached only for ITR-6. Each flag becomes a pair of boxes, "a" for "Y" and "b" for "N", so an
// absent flag ticks neither.
constexpr KeyRow NatureOfCompany[] = {
    {"noc_1a", "NatureOfComp/PubSectCompUs2_36AFlg", flag("Y")},
    {"noc_1b", "NatureOfComp/PubSectCompUs2_36AFlg", flag("N")},
    {"noc_2a", "NatureOfComp/RBICompFlg", flag("Y")},
    {"noc_2b", "NatureOfComp/RBICompFlg", flag("N")},
    {"noc_3a", "NatureOfComp/CompLes40PercSharGovRBIFlg", flag("Y")},
    {"noc_3b", "NatureOfComp/CompLes40PercSharGovRBIFlg", flag("N")},
    {"noc_4a", "NatureOfComp/BankCompUs5Flg", flag("Y")},
    {"noc_4b", "NatureOfComp/BankCompUs5Flg", flag("N")},
    {"noc_5a", "NatureOfComp/SchedBankOfRBIActFlg", flag("Y")},
    {"noc_5b", "NatureOfComp/SchedBankOfRBIActFlg", flag("N")},
    {"noc_6a", "NatureOfComp/CompWithIRDARegisterFlg", flag("Y")},
    {"noc_6b", "NatureOfComp/CompWithIRDARegisterFlg", flag("N")},
    {"noc_7a", "NatureOfComp/NonBankFIICompFlg", flag("Y")},
    {"noc_7b", "NatureOfComp/NonBankFIICompFlg", flag("N")},
};

// The running totals in the order they are written, each with its key and
// the forms that print it.
struct TotalKey {
    // Index into x.totals.
    RunningTotal total;
    const char* key;
    // Forms whose printed section has this total; for any other form the key is not written.
    FormSet forms;
};

// Keys are written in this table's order, not in the enum's order.
constexpr TotalKey TotalKeys[] = {
    {RunningTotal::TDS1Income, "tds1_Tot_1", Individuals},
    {RunningTotal::TDS1Deduction, "tds1_Tot_2", Individuals},
    {RunningTotal::TDS1TaxPayable, "tds1_Tot_3", Individuals},
    {RunningTotal::TDS1TaxDeposited, "tds1_Tot_4", Individuals},
    {RunningTotal::TDS1Balance, "tds1_Tot_5", Individuals},
    {RunningTotal::TDS2AmountPaid, "tds2_Tot_1", NotITR8},
    {RunningTotal::TDS2TaxDeposited, "tds2_Tot_2", NotITR8},
    {RunningTotal::TDS2Balance, "tds2_Tot_3", NotITR8},
    {RunningTotal::ITAmount, "it_Tot_1", NotITR8},
    {RunningTotal::SITax, "si_Tot_1", FormSet::Range(2, 6)},
    {RunningTotal::IFAmount, "if_Tot_1", {3, 4}},
    {RunningTotal::IFCapital, "if_Tot_2", {3, 4}},
    {RunningTotal::BPSalary, "bp_Tot_1", {3}},
    {RunningTotal::BPInterest, "bp_Tot_2", {3}},
    {RunningTotal::BPTotal, "bp_Tot_3", {3}},
    {RunningTotal::BPExpenses, "bp_Tot_4", {3}},
    {RunningTotal::BPNetIncome, "bp_Tot_5", {3}},
    {RunningTotal::TCSReceived, "tcs_Tot_1", FormSet::Range(4, 6)},
    {RunningTotal::TCSTaxDeposited, "tcs_Tot_2", FormSet::Range(4, 6)},
    {RunningTotal::TCSBalance, "tcs_Tot_3", FormSet::Range(4, 6)},
    {RunningTotal::FBTAmount, "fbt_Tot_1", {5, 6, 8}},
    {RunningTotal::DDTPAmount, "ddtp_Tot_1", {6}},
};
// Only the count is checked against RunningTotalCount. A missing total paired with a duplicated
// one would still compile.
static_assert(std::size(TotalKeys) == RunningTotalCount, "every running total is written");

// The company name of each kind of business organisation (ITR-6).
struct OrganisationKey {
    // Compared exactly with the BusOrgType text, so case and spelling must match.
    const char* type;
    const char* key;
};

// The four ITR-6 organisation kinds; a BusOrganisation of any other type writes nothing.
constexpr OrganisationKey OrganisationKeys[] = {
    {"AMALGAMATED", "bo_1"}, {"AMALGAMATING", "bo_2"}, {"RESULTING", "bo_3"}, {"DEMERGED", "bo_4"}};

// The holding status's codes: "1" a holding company, "2" a subsidiary
// company, "3" both, "4" any other.
bool IsHolding(std::string_view code) { return code == "1" || code == "3"; }
// Code "3" passes both tests, so a company that is both writes the SubsidiaryOf keys and the
// HoldingOf keys.
bool IsSubsidiary(std::string_view code) { return code == "2" || code == "3"; }

// ITR-1 has no PartA_GEN1; its general fields sit directly in the return-level ITR1FORM:ITR1
// element.
XmlNode FirstGeneralPart(const Extraction& x)
{
    if (x.FormNo() == 1) return FindChildNode(x.ReturnNode(), "ITR1FORM:ITR1");
    return FindChildNode(x.FormNode(), "ITRForm:PartA_GEN1");
}

XmlNode SecondGeneralPart(const Extraction& x)
{
    // ITR-1 returns the same node as FirstGeneralPart, so both writers read from it.
    switch (x.FormNo()) {
    case 1: return FindChildNode(x.ReturnNode(), "ITR1FORM:ITR1");
    case 6: return FindChildNode(x.FormNode(), "ITRForm:PartA_GEN2For6");
    // ITR-8 keeps its second general part at return level, not under the form node.
    case 8: return FindChildNode(x.ReturnNode(), "ITR8FORM:ITR8");
    default: return FindChildNode(x.FormNode(), "ITRForm:PartA_GEN2");
    }
}

// "1" when the first three characters, in capitals, are the literal.
std::string ResidentialStatus(std::string status, const char* literal)
{
    // substr keeps a shorter string whole, so an empty status gives "", which matches no literal
    // and yields "0".
    status = status.substr(0, 3);
    // Only ASCII letters are folded. For example, "Resident" becomes "RES", giving "1" for RES and
    // "0" for NRI and NOR.
    for (char& c : status)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return ChooseStr(status == literal, "1", "0");
}

void WriteFirstGeneralPart(Extraction& x, XmlNode gen1)
{
    // The assessee element is chosen by form group; its rows then pick their own fields by form.
    const char* info = Individuals.Has(x.FormNo()) ? "ITRForm:PersonalInfo" : "ITRForm:OrgFirmInfo";
    WriteKeys(x, Section, FindChildNode(gen1, info), Assessee);

    const XmlNode filing = FindChildNode(gen1, "ITRForm:FilingStatus");
    WriteKeys(x, Section, filing, FilingStatus);
    // The receipt line is written only when ReturnType is exactly "R". It joins the receipt number
    // and the reordered filing date with ", ".
    const std::string returnType = ReadPath(filing, "ReturnType");
    if (returnType == "R")
        x.Write(Section, "fs_OriginalReceipt",
                ReadPath(filing, "ReceiptNo") + ", " + ReorderDate(ReadPath(filing, "OrigRetFiledDate")));
    // The status is read once and compared three times, so at most one of the three boxes gets
    // "1".
    const std::string residence = ReadPath(filing, "ResidentialStatus");
    x.Write(Section, "fs_RStatus1", ResidentialStatus(residence, "RES"));
    x.Write(Section, "fs_RStatus2", ResidentialStatus(residence, "NRI"));
    x.Write(Section, "fs_RStatus3", ResidentialStatus(residence, "NOR"));
    WriteKeys(x, Section, filing, Representative);
}

void WriteBusinessOrganisations(Extraction& x, XmlNode gen2)
{
    // Every child is scanned, not just the first, because a return may list several business
    // organisations.
    for (XmlNode child = gen2.first_child(); child; child = child.next_sibling()) {
        if (NodeName(child) != "ITRForm:BusOrganisation") continue;
        const std::string type = ReadPath(child, "BusOrgType");
        for (const OrganisationKey& o : OrganisationKeys)
            if (type == o.type) x.Write(Section, o.key, ReadPath(child, "CompName"));
    }
}

void WriteSecondGeneralPart(Extraction& x, XmlNode gen2)
{
    // The audit details live under AuditInfo; where the flags live depends on the form.
    const XmlNode auditInfo = FindChildNode(gen2, "ITRForm:AuditInfo");
    // ITR-4 keeps its liability flags inside AuditInfo; every other form has them directly under
    // the second part.
    WriteKeys(x, Section, x.FormNo() == 4 ? auditInfo : gen2, Liability);

    // The 44AB flag decides whether auditor details exist. ITR-8 names it with its namespace
    // prefix.
    const char* liability44AB = x.FormNo() == 8 ? "ITR8FORM:LiableSec44ABflg" : "LiableSec44ABflg";
    // Auditor rows are written only for "Y"; on ITR-4 to ITR-8 they are read from AuditInfo, and
    // on ITR-1 to ITR-3 straight from the second part.
    if (ReadPath(x.FormNo() == 4 ? auditInfo : gen2, liability44AB) == "Y")
        WriteKeys(x, Section, x.FormNo() >= 4 ? auditInfo : gen2, Auditor);
    // The firm's partner-change answer stands beside the audit details, never
    // inside them.
    WriteKeys(x, Section, gen2, PartnerChange);

    // Everything below is ITR-6 only.
    if (x.FormNo() != 6) return;
    const std::string holding = ReadPath(gen2, "HoldingStatus/NatOfCompFlg");
    // The holding code is written as it stands ("1" to "4"), and the same value drives the two
    // tests that follow.
    x.Write(Section, "hs_noc", holding);
    if (IsSubsidiary(holding)) WriteKeys(x, Section, gen2, SubsidiaryOf);
    if (IsHolding(holding)) WriteKeys(x, Section, gen2, HoldingOf);
    WriteBusinessOrganisations(x, gen2);
    WriteKeys(x, Section, gen2, NatureOfCompany);
}

constexpr const char* BusinessAnnexure = "ANNEXURE-NOB";
// Activities numbered above this go to ANNEXURE-NOB.
constexpr int BusinessPlaces = 3; // the printed form's activities

// The Business elements of the nature of business, in document order.
std::vector<XmlNode> Businesses(Extraction& x)
{
    // The element is picked by form directly rather than through SecondGeneralPart.
    const XmlNode gen2 =
        FindChildNode(x.FormNode(), x.FormNo() == 6 ? "ITRForm:PartA_GEN2For6" : "ITRForm:PartA_GEN2");
    return FindChildNodes(FindChildNode(gen2, "ITRForm:NatOfBus"), "ITRForm:Business");
}

// Activity i: its code, and its first trade name, which also describes it.
void WriteBusiness(Extraction& x, XmlNode business, int i)
{
    const std::string n = std::to_string(i);
    // ReadPath takes the activity's first trade name; ITR-4 names the element TradeName, and the
    // other forms TradeNameOrDescription.
    const std::string name = ReadPath(business, x.FormNo() == 4 ? "Trade/TradeName" : "Trade/TradeNameOrDescription");
    x.Write(Section, "nob_TradeCode" + n, ReadPath(business, "Code"));
    x.Write(Section, "nob_TradeName" + n, name);
    // The same name fills both the trade-name and the description places.
    x.Write(Section, "nob_Description" + n, name);
}

// An activity's trade names (a return holds up to three), in document order.
std::vector<XmlNode> TradeNames(const Extraction& x, XmlNode business)
{
    // Uses the same per-form element name as WriteBusiness, so index 0 here is the name already
    // written in the place.
    return FindChildNodes(FindChildNode(business, "ITRForm:Trade"),
                          x.FormNo() == 4 ? "ITRForm:TradeName" : "ITRForm:TradeNameOrDescription");
}

} // namespace

void FillNatureOfBusiness(Extraction& x)
{
    // Activities are numbered from 1 in document order, and every one is written, including those
    // beyond the three places.
    int i = 0;
    for (const XmlNode business : Businesses(x)) WriteBusiness(x, business, ++i);
}

// The trade names that the places do not hold, a line each with the items
// of the places: the further trade names of the three activities in the
// places, then every trade name of each activity beyond them (one line for
// an activity without). Line e: Activity<e> (its number), Code<e> and
// TradeName<e>, which also describes it.
void FillAnnexureNOB(Extraction& x)
{
    struct Line {
        int activity;
        XmlNode business;
        // A default XmlNode leaves TradeName<e> to whatever NodeText gives for no node.
        XmlNode name; // none for an activity without trade names
    };
    std::vector<Line> lines;
    EntriesThroughLists furtherNames;
    const std::vector<XmlNode> businesses = Businesses(x);
    const int count = static_cast<int>(businesses.size());
    for (int i = 1; i <= count; ++i) {
        const XmlNode business = businesses[std::size_t(i - 1)];
        const std::vector<XmlNode> names = TradeNames(x, business);
        // Each activity in the places has its first name printed, so the entries count its names
        // from the second up to names.size().
        if (i <= BusinessPlaces) furtherNames.Add(1, static_cast<int>(names.size()), "activity " + std::to_string(i));
        // An activity beyond the places with no names still gets one line, so its code appears.
        if (i > BusinessPlaces && names.empty()) lines.push_back({i, business, {}});
        // Start at 1 inside the places, since name 0 is already printed, and at 0 beyond them. For
        // example, activity 1 with two names and activity 4 with none give two lines: (1, second
        // name) and (4, none).
        for (std::size_t k = i <= BusinessPlaces ? 1 : 0; k < names.size(); ++k) lines.push_back({i, business, names[k]});
    }
    // No annexure is opened when nothing overflows.
    if (lines.empty()) return;
    std::string entries = furtherNames.Count() > 0 ? furtherNames.Named("trade name", "trade names") : "";
    // Activities from BusinessPlaces + 1 up to count are listed as one numbered range after any
    // further-name entries, separated by "; ".
    if (count > BusinessPlaces)
        entries += (entries.empty() ? "" : "; ") + NumberedEntries("activity", "activities", BusinessPlaces + 1, count);
    // Capitalises the text so it can open the note; the cast to unsigned char keeps toupper's
    // argument in its defined range.
    entries[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(entries[0])));
    WriteAnnexureRange(x, BusinessAnnexure, 1, static_cast<int>(lines.size()), entries);
    WriteAnnexureNote(x, BusinessAnnexure, "Note", entries);
    for (int e = 1; e <= static_cast<int>(lines.size()); ++e) {
        const Line& line = lines[std::size_t(e - 1)];
        const std::string no = std::to_string(e);
        // Activity<e> is the activity's own number, not the line number, so one activity can
        // appear on several lines.
        x.Write(BusinessAnnexure, "Activity" + no, std::to_string(line.activity));
        x.Write(BusinessAnnexure, "Code" + no, ReadPath(line.business, "Code"));
        x.Write(BusinessAnnexure, "TradeName" + no, NodeText(line.name));
    }
}

// The subsidiary companies of a holding company beyond the one the printed
// form has a place for, with the place's items.
void FillAnnexureSubsidiaries(Extraction& x)
{
    // The printed form has one subsidiary place; companies from the second onward go here.
    constexpr const char* Annexure = "ANNEXURE-SUB";
    // Stripping this prefix from HoldingOf's sources leaves paths such as "CompDetails/CompPAN",
    // which are read below each SubsidiaryCompDetail.
    constexpr std::string_view Below = "HoldingStatus/SubsidiaryCompDetail/"; // the place's items, below each company
    const XmlNode gen2 = SecondGeneralPart(x);
    // Only holding codes "1" and "3" list subsidiaries.
    if (!IsHolding(ReadPath(gen2, "HoldingStatus/NatOfCompFlg"))) return;
    const std::vector<XmlNode> subsidiaries =
        FindChildNodes(FindChildNode(gen2, "ITRForm:HoldingStatus"), "ITRForm:SubsidiaryCompDetail");
    const int count = static_cast<int>(subsidiaries.size());
    // With one place printed, the loop covers companies 2 to count once the annexure is opened.
    if (!OpenAnnexure(x, Annexure, 1, count, "Subsidiary company", "Subsidiary companies")) return;
    for (int e = 2; e <= count; ++e)
        for (const KeyRow& row : HoldingOf)
            x.Write(Annexure, std::string(row.key) + "_" + std::to_string(e),
                    ApplyRule(row.rule, ReadPath(subsidiaries[std::size_t(e - 1)], std::string_view(row.source).substr(Below.size()))));
}

void FillPartAGeneral(Extraction& x)
{
    const int year = x.AssessYear();
    // For example, year 2008 gives "2008-2009".
    x.Write(Section, "AssessmentYear", std::to_string(year) + "-" + std::to_string(x.AssessYear() + 1));
    // Only ITR-4 to ITR-6 print the financial year, which for 2008 is "2007-2008", and the nature
    // of business.
    const bool business = FormSet::Range(4, 6).Has(x.FormNo());
    if (business) x.Write(Section, "FinancialYear", std::to_string(year - 1) + "-" + std::to_string(year));

    // Each part is skipped when its element is absent, so its keys are not written at all.
    if (const XmlNode gen1 = FirstGeneralPart(x)) WriteFirstGeneralPart(x, gen1);
    if (const XmlNode gen2 = SecondGeneralPart(x)) WriteSecondGeneralPart(x, gen2);
    if (business) FillNatureOfBusiness(x);

    // Totals are written as plain integers from x.totals, only for the forms that print them.
    for (const TotalKey& t : TotalKeys)
        if (t.forms.Has(x.FormNo())) x.Write(Section, t.key, std::to_string(x.totals[t.total]));

    x.Write(Section, "User", CourtesyLine());
    x.Write(Section, "SoftwareBy", CourtesyLine());
    // The verification box is always cleared.
    x.Write(Section, "IsVerification", "0");
}

} // namespace pelmora
