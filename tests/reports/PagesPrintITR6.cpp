// What each design page of the ITR-6 layouts prints: the layouts of 2008
// and 2009 (the same pages; 2009 without the rebate rows, the disallowance
// of securities transaction tax and Schedule-STTC, with the signatory's PAN,
// the UTN columns and Schedule-MAT to item 4i on the page of Chapter VI-A)
// and the layout of 2010.

#include "tests/reports/DeductionKeys.h"
#include "tests/reports/KeyRanges.h"
#include "tests/reports/PagesPrintByForm.h"
#include "tests/reports/ScheduleKeys.h"

namespace pelmora::test {

namespace {

// Builds the list of PagePrints entries that say what each design page of the ITR-6 layouts of
// 2008, 2009 and 2010 prints, as field keys and check keys per layout file, page and data set. Key
// helpers return one run of a schedule each, several of them parameterised by item range
// (BusinessIncome), by schedule prefix (DepreciationOn, Summary) or by a year flag, so one helper
// can feed pages that split the same schedule differently in each layout. AccountsPages holds the
// eight accounts pages under page names supplied by the caller; EarlierYearPages serves 2008 and
// 2009 and PagesOf2010 serves 2010. ITR6PagesPrint joins them in year order. Names such as
// GeneralChecks and Verification repeat those of the ITR-5 file but live in an anonymous
// namespace, so each file keeps its own copy without a link clash.
Keys GeneralChecks()
{
    return Keys{"pi_Domestic", "fs_Original", "fs_Revised"} + Numbered("fs_RStatus", 1, 3) + Numbered("fs_PE", 1, 2)
           + Numbered("fs_RepAssessee", 1, 2) + Numbered("ai_44AA", 1, 2) + Numbered("ai_44AB", 1, 2);
}

Keys HoldingStatus()
{
    // Holding-status and business-organisation keys, printed on Page2 of every ITR-6 layout.
    return Keys{"hs_noc"} + Numbered("hs_scom", 1, 3) + Numbered("hs_hcom", 1, 3) + Numbered("bo_", 1, 4);
}

// Columns of the key-person table; the shareholder table below differs only in Percentage taking
// the place of Designation and in its column order.
Keys KeyPersons() { return {"SrNo", "Name", "Designation", "Address", "PAN"}; }
Keys Shareholders() { return {"SrNo", "Name", "Address", "Percentage", "PAN"}; }

// Adds the letters a and b for each nature-of-company item from 1 to 7, starting from an empty
// Keys; for example n = 3 adds Lettered("noc_3", "ab"). Used as the checks of the first accounts
// page.
Keys NatureOfCompanyChecks()
{
    Keys keys;
    for (int n = 1; n <= 7; ++n) keys = keys + Lettered("noc_" + std::to_string(n), "ab");
    return keys;
}

Keys SourcesTo2biB()
{
    // Sources of funds run across two pages: up to sof_2biB here, then from sof_2biC in
    // Sources2biCToApplication3biv, so item 2bi is split between them.
    return Keys{"AsOn"} + Suffixed("sof_1a", "i ii iii iv") + Suffixed("sof_1b", "i ii iii iv v vi vii viii ix")
           + Suffixed("sof_", "1c 2ai 2aii 2aiiiA 2aiiiB 2aiiiC 2aiv 2biA 2biB");
}

Keys Sources2biCToApplication3biv()
{
    // Uses capital letters A to E and A to C for the 3a parts of the application of funds, unlike
    // the lowercase letters of the ITR-5 layout, and ends at 3biv, where Application3bvTo5 picks
    // up.
    return Suffixed("sof_", "2biC 2biiA 2biiB 2biiC 2biii 2c 3 4") + Lettered("aof_1", "abcde")
           + Suffixed("aof_2a", "i ii iii") + Suffixed("aof_2b", "i ii iii iv") + Keys{"aof_2c"}
           + Lettered("aof_3ai", "ABCDE") + Lettered("aof_3aii", "ABC") + Lettered("aof_3aiii", "ABC")
           + Suffixed("aof_3", "aiv av bi bii biii biv");
}

Keys Application3bvTo5()
{
    // The 3di and 3dii parts take letters A to H, and item 3diii is named on its own in the
    // Suffixed run.
    return Suffixed("aof_", "3bv 3c 3diii 3e 5") + Lettered("aof_3di", "ABCDEFGH") + Lettered("aof_3dii", "ABCDEFGH")
           + Lettered("aof_4", "abcd");
}

// Profit-and-loss credits up to pl3i share the third accounts page with the end of the balance
// sheet; pl3j and pl3k open Debits3jTo25 on the next page.
Keys CreditsTo3i() { return Keys{"pl1"} + Lettered("pl2", "abcde") + Lettered("pl3", "abcdefghi"); }

Keys Debits3jTo25()
{
    return Lettered("pl3", "jk") + Numbered("pl", 4, 7) + Lettered("pl8", "abcdefgh") + Numbered("pl", 9, 14)
           + Lettered("pl15", "abcdefghijkl") + Lettered("pl16", "abcde") + Numbered("pl", 17, 25);
}

// Picks up at pl26 after Debits3jTo25 ends at pl25, and ends at pl51, one item shorter than the
// ITR-5 account.
Keys Debits26To51() { return Numbered("pl", 26, 33) + Lettered("pl34", "abcdef") + Numbered("pl", 35, 49) + Lettered("pl50", "abcde") + Keys{"pl51"}; }

Keys OtherInfoTo4d() { return Numbered("oi", 1, 3) + Lettered("oi4", "abcd"); }

Keys OtherInfo5aTo8Ad(bool withSecuritiesTransactionTax)
{
    // Without securities transaction tax the letter b is dropped, so only oi8Aa, oi8Ac and oi8Ad
    // remain. The run ends at 8Ad, and OtherInfo8AeTo15 continues with the letters e to h on the
    // next page.
    return Lettered("oi5", "abcdef") + Lettered("oi6", "abcdefghijklmnop") + Lettered("oi7", "abcdefghi")
           + Lettered("oi8A", withSecuritiesTransactionTax ? "abcd" : "acd");
}

Keys OtherInfo8AeTo15()
{
    return Lettered("oi8A", "efgh") + Keys{"oi8B"} + Lettered("oi9", "abcdef") + Lettered("oi10", "abcdefg")
           + Lettered("oi11", "abcdefg") + Lettered("oi12", "abcde") + Numbered("oi", 13, 15);
}

// The quantities fit on one page here, unlike the two-page split of ITR-5.
Keys Quantities() { return Numbered("qd_", 1, 5) + Lettered("qd_6", "abcdefgh") + Lettered("qd_7", "abcdef"); }

// Stops at ti_10, and TotalIncomeFrom11AndTax continues at ti_11 on the page that follows the
// accounts.
Keys TotalIncomeTo10() { return Suffixed("ti_", "1 2i 2ii 2iii 3ai 3aii 3aiii 3b 3c 4a 4b 4c") + Numbered("ti_", 5, 10); }

// Part-B-TI from item 11 and Part-B-TTI of a company; the rebate rows are
// items of 2008 only.
Keys TotalIncomeFrom11AndTax(bool withRebate)
{
    // For 2008 the list runs tti_5, tti_6, tti_7, tti_8. For 2009 and 2010, where false is passed,
    // it goes from tti_5 straight to tti_8, so the tti numbers keep the 2008 gaps.
    return Numbered("ti_", 11, 15) + Keys{"tti_1"} + Lettered("tti_2", "abc") + Numbered("tti_", 3, 5)
           + (withRebate ? Keys{"tti_6", "tti_7"} : Keys{}) + Numbered("tti_", 8, 10) + Lettered("tti_11", "abc")
           + Keys{"tti_12"} + Lettered("tti_13", "abcd") + Keys{"tti_14"} + Lettered("tti_15", "abcde")
           + Keys{"tti_16", "tti_17"};
}

// Fringe-benefit tax of the earlier years split between Page9 (items 1 to 3) and Page10 (item 4
// onward); the 2010 layout uses neither run.
Keys FringeBenefitTaxTo3() { return Lettered("prtc_1", "abcde") + Keys{"prtc_2", "prtc_3"}; }
Keys FringeBenefitTaxFrom4() { return Suffixed("prtc_", "4 5 6a 6b 6c 7 8a 8b 8c 9 10"); }

Keys Verification(bool withPAN)
{
    // veri_PAN is added last when withPAN is true, which EarlierYearPages sets for 2009 only and
    // PagesOf2010 always sets.
    return Keys{"veri_signby", "veri_father", "veri_desig", "veri_place", "veri_date"}
           + (withPAN ? Keys{"veri_PAN"} : Keys{});
}

// House property totals, printed after the third slot on Page11 of the earlier years and on Page15
// of 2010.
Keys PropertyTotals() { return Lettered("hp_4", "abc"); }

// Covers items from through to inclusive and returns an empty Keys when from exceeds to. Items 5,
// 12, 29, 33 and 35 expand into their sub-items and every other item is a single key. A range that
// holds 33 brings in all twelve of its parts. The earlier layouts therefore call
// BusinessIncome(11, 32) and add bp_33 i to xi by hand, then open the next page with bp_33xii
// before BusinessIncome(34, 41).
Keys BusinessIncome(int from, int to)
{
    Keys keys;
    for (int n = from; n <= to; ++n) {
        const std::string item = "bp_" + std::to_string(n);
        if (n == 5) keys = keys + Lettered(item, "abcd");
        else if (n == 12) keys = keys + Suffixed(item, "i ii iii");
        else if (n == 29) keys = keys + Lettered(item, "abc");
        else if (n == 33) keys = keys + Suffixed(item, "i ii iii iv v vi vii viii ix x xi xii");
        else if (n == 35) keys = keys + Suffixed(item, "i ii iii iv v");
        else keys.push_back(item);
    }
    return keys;
}

// Rows 3 to 17 of a depreciation schedule, each with one key per block letter. The callers pass
// seven letters for dpm_ and six for doa_.
Keys DepreciationOn(const std::string& schedule, const std::string& blocks)
{
    Keys keys;
    for (int n = 3; n <= 17; ++n) keys = keys + Lettered(schedule + std::to_string(n), blocks);
    return keys;
}

// One summary shape serves both dep_ and dcg_: item 1 with letters a to h, item 2 with a to d,
// then items 3 to 6 as plain keys.
Keys Summary(const std::string& schedule)
{
    return Lettered(schedule + "1", "abcdefgh") + Lettered(schedule + "2", "abcd") + Numbered(schedule, 3, 6);
}

Keys CapitalGainsToA3e()
{
    // Capital gains split at A3e/A3f in the earlier years, across Page15 and Page16; 2010 prints
    // both runs together on Page20.
    return Lettered("cg_A1", "abcde") + Suffixed("cg_A", "2 3a 3bi 3bii 3biii 3biv 3c 3d 3e");
}
Keys CapitalGainsA3fToB4bii()
{
    return Suffixed("cg_A", "3f 4 5 6 7 8") + Lettered("cg_B1", "abcde")
           + Suffixed("cg_B", "2 3a 3bi 3bii 3biii 3biv 3c 3d 3e 4a 4bi 4bii");
}

// Schedule-MAT is split at item 4: a to d here and e to i in MAT4eTo4i. The 2009 layout prints e
// to i on Page21 with a to d, and the 2008 layout prints them on Page34 before MATFrom5a. 2010
// joins all three runs on Page27.
Keys MATTo4d() { return Numbered("mat_", 1, 3) + Lettered("mat_4", "abcd"); }
Keys MAT4eTo4i() { return Lettered("mat_4", "efghi"); }
Keys MATFrom5a() { return Lettered("mat_5", "abcdefg") + Keys{"mat_6", "mat_7"}; }
// MAT credit and dividend-distribution tax keys, on Page34 of the earlier years and alone on
// Page28 of 2010.
Keys MATCreditAndDividendTax()
{
    return Numbered("matc_", 1, 9) + Numbered("matc_ay", 1, 3) + Keys{"ddt_1", "ddt_2a", "ddt_2b", "ddt_3"}
           + Lettered("ddt_4", "abcd") + Numbered("ddt_", 5, 8);
}

// Fringe-benefit information and items 1 to 17 together on Page22 of the earlier years; items from
// 18 go to Page24.
Keys FringeBenefitsTo17() { return Suffixed("fbi_", "1 2 3a 3b 3c") + FringeBenefitItems1To17(); }

// The accounts pages, the same in every year under the names of the year.
std::vector<PagePrints> AccountsPages(const std::string& file, bool withSecuritiesTransactionTax,
                                      const std::vector<std::string>& pages)
{
    // pages is indexed 0 to 7, so the caller must pass at least eight names. The earlier years
    // pass Page27, Page33, then Page3 to Page8, and 2010 passes Page5 to Page12. The first
    // accounts page is the only one here with checks, the nature-of-company letters.
    return {
        {file, pages[0], "dsPartA_Gen", NatureOfBusiness(), NatureOfCompanyChecks()},
        {file, pages[0], "dsPartA_BS", SourcesTo2biB(), {}},
        {file, pages[1], "dsPartA_BS", Sources2biCToApplication3biv(), {}},
        {file, pages[2], "dsPartA_BS", Application3bvTo5(), {}},
        {file, pages[2], "dsPartA_Gen", {"FinancialYear"}, {}},
        {file, pages[2], "dsPartA_PNL", CreditsTo3i(), {}},
        {file, pages[3], "dsPartA_PNL", Debits3jTo25(), {}},
        {file, pages[4], "dsPartA_PNL", Debits26To51(), {}},
        {file, pages[4], "dsPartA_OI", OtherInfoTo4d(), {}},
        {file, pages[5], "dsPartA_OI", OtherInfo5aTo8Ad(withSecuritiesTransactionTax), {}},
        {file, pages[6], "dsPartA_OI", OtherInfo8AeTo15(), {}},
        {file, pages[7], "dsPartA_QD", Quantities(), {}},
        {file, pages[7], "dsPartB", TotalIncomeTo10(), {}},
    };
}

// Serves both 2008 and 2009 with the same page names; of2009 false selects 2008.
std::vector<PagePrints> EarlierYearPages(const std::string& file, bool of2009)
{
    const bool of2008 = !of2009;
    // The 2009-only rows are the signatory's PAN and MAT 4e to 4i on Page21. The 2008-only rows
    // are the tti rebate items, the 88E rebate keys, the securities transaction tax row and MAT 4e
    // to 4i on Page34. TDS and TCS take of2009, and the list is not in page-number order.
    return Joined(
        std::vector<PagePrints>{
            {file, "Page1", "dsPartA_Gen", GeneralFields() + Keys{"pi_Section2"}, GeneralChecks()},
            {file, "Page2", "dsPartA_Gen", HoldingStatus(), {}},
            {file, "Page31", "dsPartA_KeyPerson", KeyPersons(), {}},
            {file, "Page32", "dsPartA_ShareHolder", Shareholders(), {}},
            {file, "Page9", "dsPartB", TotalIncomeFrom11AndTax(of2008) + FringeBenefitTaxTo3(), {}},
            {file, "Page10", "dsPartB", FringeBenefitTaxFrom4() + Verification(of2009) + BankAccount(), BankAccountChecks()},
            {file, "Page10", "dsPartA_Gen", {"AssessmentYear"}, {}},
            {file, "Page10", "dsSchedule_HP", PropertySlots(1, 1), {"hp_15"}},
            {file, "Page11", "dsSchedule_HP", PropertySlots(2, 3) + PropertyTotals(), {"hp_25", "hp_35"}},
            {file, "Page11", "dsSchedule_BP", BusinessIncome(1, 10), {}},
            {file, "Page12", "dsSchedule_BP", BusinessIncome(11, 32) + Suffixed("bp_33", "i ii iii iv v vi vii viii ix x xi"), {}},
            {file, "Page13", "dsSchedule_BP", Keys{"bp_33xii"} + BusinessIncome(34, 41) + Keys{"bp_c"}, {}},
            {file, "Page13", "dsSchedule_DPM", DepreciationOn("dpm_", "abcdefg"), {}},
            {file, "Page14", "dsSchedule_DPM", DepreciationOn("doa_", "abcdef") + Summary("dep_"), {}},
            {file, "Page15", "dsSchedule_DPM", Summary("dcg_"), {}},
            {file, "Page15", "dsSchedule_ESR", ScientificResearch() + CapitalGainsToA3e(), {}},
            {file, "Page16", "dsSchedule_ESR", CapitalGainsA3fToB4bii() + CapitalGainsFromB4biii(2), {}},
            {file, "Page17", "dsSchedule_ESR", OtherSources(), {}},
            {file, "Page17", "dsSchedule_CYLA", OrganisationsCurrentYearLosses() + OrganisationsBroughtForwardLosses(), {}},
            {file, "Page18", "dsSchedule_CYLA", CarriedForwardLosses(), {}},
            {file, "Page18", "dsSchedule_10A", Schedule10AItems1To3bKeys() + Schedule10AItems3cTo6Keys(), {}},
            {file, "Page19", "dsSchedule_10A",
             Schedule10AAKeys() + Schedule10BKeys() + Schedule10BAKeys() + Schedule80GGroupsABKeys() + Schedule80GGroupCKeys(), {}},
            {file, "Page20", "dsSchedule_10A", Schedule80IAKeys() + Schedule80IBKeys() + Schedule80ICItems1To4gKeys(), {}},
            {file, "Page21", "dsSchedule_10A",
             Schedule80ICItems4hTo5Keys() + ChapterVIAKeys(6) + (of2008 ? RebateUnderSection88EKeys() : Keys{}) + ExemptIncomeKeys(), {}},
            {file, "Page21", "dsSchedule_MAT", MATTo4d() + (of2009 ? MAT4eTo4i() : Keys{}), {}},
            {file, "Page23", "dsSchedule_SI", SpecialRates(), {}},
            {file, "Page23", "dsPartA_Gen", {"si_Tot_1"}, {}},
            {file, "Page34", "dsSchedule_MAT", (of2008 ? MAT4eTo4i() : Keys{}) + MATFrom5a() + MATCreditAndDividendTax(), {}},
            {file, "Page22", "dsSchedule_FBI", FringeBenefitsTo17(), {}},
            {file, "Page24", "dsSchedule_FBI", FringeBenefitsFrom18(), {}},
            {file, "Page26", "dsSchedule_IT", TaxPayments(), {}},
            {file, "Page26", "dsPartA_Gen", {"it_Tot_1"}, {}},
            {file, "Page28", "dsSchedule_TDS2", TdsOtherThanSalary(of2009), {}},
            {file, "Page28", "dsPartA_Gen", Numbered("tds2_Tot_", 1, 3), {}},
            {file, "Page29", "dsSchedule_TCS", CollectedTax(of2009), {}},
            {file, "Page29", "dsPartA_Gen", Numbered("tcs_Tot_", 1, 3), {}},
            {file, "Page25", "dsSchedule_FBT", TaxPayments(), {}},
            {file, "Page25", "dsPartA_Gen", {"fbt_Tot_1"}, {}},
            {file, "Page35", "dsSchedule_DDTP", TaxPayments(), {}},
            {file, "Page35", "dsPartA_Gen", {"ddtp_Tot_1"}, {}},
            {file, "Page30", "dsSchedule_HP1", Keys{"SrNo"} + PropertySlots(1, 1), {"hp_15"}},
        },
        AccountsPages(file, of2008, {"Page27", "Page33", "Page3", "Page4", "Page5", "Page6", "Page7", "Page8"}));
}

// The 2010 layout adds pi_oName where the earlier years add pi_Section2 to the general fields, and
// drops all fringe-benefit pages. It puts the three house property slots and their totals on one
// page and splits Schedule-BP at item 27/28 rather than around item 33. Verification is placed by
// block names instead of by page.
std::vector<PagePrints> PagesOf2010()
{
    const std::string file = "ITR6-2010.xml";
    return Joined(
        std::vector<PagePrints>{
            {file, "Page1", "dsPartA_Gen", GeneralFields() + Keys{"pi_oName"}, GeneralChecks()},
            {file, "Page2", "dsPartA_Gen", HoldingStatus(), {}},
            {file, "Page3", "dsPartA_KeyPerson", KeyPersons(), {}},
            {file, "Page4", "dsPartA_ShareHolder", Shareholders(), {}},
            {file, "Page13", "dsPartB", TotalIncomeFrom11AndTax(false), {}},
            {file, "InPageVerificationBlock", "dsPartB", Verification(true), {}},
            {file, "InPageVerificationBlock", "dsPartA_Gen", {"AssessmentYear"}, {}},
            {file, "SeparateVerificationBlock", "dsPartB", {"veri_signby", "veri_father", "veri_PAN", "veri_desig"}, {}},
            {file, "Page15", "dsPartB", BankAccount(), BankAccountChecks()},
            {file, "Page15", "dsSchedule_HP", PropertySlots(1, 3) + PropertyTotals(), {"hp_15", "hp_25", "hp_35"}},
            {file, "Page16", "dsSchedule_BP", BusinessIncome(1, 27), {}},
            {file, "Page17", "dsSchedule_BP", BusinessIncome(28, 41) + Keys{"bp_c"}, {}},
            {file, "Page18", "dsSchedule_DPM", DepreciationOn("dpm_", "abcdefg") + DepreciationOn("doa_", "abcdef"), {}},
            {file, "Page19", "dsSchedule_DPM", Summary("dep_") + Summary("dcg_"), {}},
            {file, "Page19", "dsSchedule_ESR", ScientificResearch(), {}},
            {file, "Page20", "dsSchedule_ESR", CapitalGainsToA3e() + CapitalGainsA3fToB4bii(), {}},
            {file, "Page21", "dsSchedule_ESR", CapitalGainsFromB4biii(4) + OtherSources(), {}},
            {file, "Page22", "dsSchedule_CYLA", OrganisationsCurrentYearLosses() + OrganisationsBroughtForwardLosses() + CarriedForwardLosses(), {}},
            {file, "Page23", "dsSchedule_10A",
             Schedule10AItems1To3bKeys() + Schedule10AItems3cTo6Keys() + Schedule10AAKeys() + Schedule10BKeys(), {}},
            {file, "Page24", "dsSchedule_10A",
             Schedule10BAKeys() + Schedule80GGroupsABKeys() + Schedule80GGroupCKeys() + Schedule80IAKeys(), {}},
            {file, "Page25", "dsSchedule_10A",
             Schedule80IBKeys() + Schedule80ICItems1To4gKeys() + Schedule80ICItems4hTo5Keys() + ChapterVIAKeys(6), {}},
            {file, "Page26", "dsSchedule_SI", SpecialRates(), {}},
            {file, "Page26", "dsPartA_Gen", {"si_Tot_1"}, {}},
            {file, "Page27", "dsSchedule_10A", ExemptIncomeKeys(), {}},
            {file, "Page27", "dsSchedule_MAT", MATTo4d() + MAT4eTo4i() + MATFrom5a(), {}},
            {file, "Page28", "dsSchedule_MAT", MATCreditAndDividendTax(), {}},
            {file, "Page29", "dsSchedule_IT", TaxPayments(), {}},
            {file, "Page29", "dsPartA_Gen", {"it_Tot_1"}, {}},
            {file, "Page30", "dsSchedule_TDS2", TdsOtherThanSalary(false), {}},
            {file, "Page30", "dsPartA_Gen", Numbered("tds2_Tot_", 1, 3), {}},
            {file, "Page31", "dsSchedule_TCS", CollectedTax(false), {}},
            {file, "Page31", "dsPartA_Gen", Numbered("tcs_Tot_", 1, 3), {}},
            {file, "Page32", "dsSchedule_HP1", PropertySlots(1, 1), {"hp_15"}},
            {file, "Page33", "dsSchedule_DDTP", TaxPayments(), {}},
            {file, "Page33", "dsPartA_Gen", {"ddtp_Tot_1"}, {}},
            {file, "Page34", "dsSchedule_PNL1", {"GroupName", "Description", "Amount"}, {}},
        },
        AccountsPages(file, false, {"Page5", "Page6", "Page7", "Page8", "Page9", "Page10", "Page11", "Page12"}));
}

} // namespace

// Joins the layouts in the order 2008, 2009, 2010, each with its accounts pages already appended
// by its builder.
std::vector<PagePrints> ITR6PagesPrint()
{
    return Joined(Joined(EarlierYearPages("ITR6-2008.xml", false), EarlierYearPages("ITR6-2009.xml", true)),
                  PagesOf2010());
}

} // namespace pelmora::test
