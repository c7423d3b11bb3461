// What each design page of the ITR-5 layouts (2008 and 2009 alike but for
// the rebate rows, the disallowed securities transaction tax, Schedule-STTC,
// the signatory's PAN and the UTN columns; 2010 without the fringe-benefit
// part) and of the ITR-8 layout prints.

#include "tests/reports/DeductionKeys.h"
#include "tests/reports/KeyRanges.h"
#include "tests/reports/PagesPrintByForm.h"
#include "tests/reports/ScheduleKeys.h"

namespace pelmora::test {
namespace {

// Builds the list of PagePrints entries that say what each design page of the ITR-5 layouts of
// 2008, 2009 and 2010 and of the ITR-8 layout prints. Each entry pairs a layout file, a design
// page or block and a data set with the field keys it prints and a list of check keys. Small
// helpers each return one run of keys for a span of a schedule. They build it from Numbered,
// Lettered and Suffixed ranges joined with the + operator of Keys, and the page builders place
// those runs on pages. AccountsAndBusinessPages holds the pages every ITR-5 year shares, and each
// year's builder joins its own pages to it; boolean parameters add or drop the rows one year has
// and another lacks. ITR5And8PagesPrint is the only function outside the anonymous namespace and
// joins the four layouts.
Keys GeneralChecks()
{
    return Keys{"fs_Original", "fs_Revised"} + Numbered("fs_RStatus", 1, 3) + Numbered("fs_PE", 1, 2)
           + Numbered("fs_RepAssessee", 1, 2) + Numbered("ai_44AA", 1, 2) + Numbered("ai_44AB", 1, 2);
}

// Columns of the table of persons holding a share, printed on Page32 of every ITR-5 layout through
// the dsPartA_Partners data set.
Keys PersonsWithShare() { return {"SrNo", "Name", "Address", "Percentage", "PAN"}; }

Keys BalanceSheetSources()
{
    return Keys{"AsOn", "sof_1a"} + Suffixed("sof_1b", "i ii iii iv v")
           + Suffixed("sof_", "1c 2ai 2aiia 2aiib 2aiic 2aiii 2ba 2bb 2bc 2c 3 4");
}

Keys ApplicationTo3diib()
{
    // The application of funds is split between Page3 and Page4 at item 3dii. Its a and b parts
    // are named here as 3diia and 3diib, and its c to f parts come from ApplicationFrom3diic, so a
    // sub-item moved between the two pages must be taken out of one list and put into the other.
    return Lettered("aof_1", "abcde") + Suffixed("aof_2aa", "i ii iii") + Suffixed("aof_2bb", "i ii iii iv")
           + Suffixed("aof_", "2c 3aii 3aaiv 3aav 3c 3diia 3diib") + Lettered("aof_3ai", "abcde")
           + Lettered("aof_3aiii", "abc") + Suffixed("aof_3bb", "i ii iii iv") + Lettered("aof_3di", "abcde");
}

Keys ApplicationFrom3diic()
{
    return Keys{"AsOn"} + Lettered("aof_3dii", "cdef") + Suffixed("aof_", "3ddiii 3e 5") + Lettered("aof_4", "abcd")
           + Lettered("aof_6", "abcd");
}

Keys ProfitLossTo8b()
{
    // The profit-and-loss account spans three pages. This run ends at pl8b on Page4,
    // ProfitLoss8cTo34a picks up at pl8c on Page5 and ProfitLoss34bTo52 at pl34b on Page6, so
    // items 8 and 34 are each split between two helpers.
    return Keys{"pl1"} + Lettered("pl2", "abcde") + Lettered("pl3", "abcdefghijk") + Numbered("pl", 4, 7)
           + Lettered("pl8", "ab");
}

Keys ProfitLoss8cTo34a()
{
    // Ends with the single key pl34a; the b to f parts of item 34 go to the next page through
    // ProfitLoss34bTo52.
    return Lettered("pl8", "cdefgh") + Numbered("pl", 9, 14) + Lettered("pl15", "abcdefghijkl")
           + Lettered("pl16", "abcde") + Numbered("pl", 17, 33) + Keys{"pl34a"};
}

Keys ProfitLoss34bTo52() { return Lettered("pl34", "bcdef") + Numbered("pl", 35, 51) + Lettered("pl52", "abcd"); }

// Other information up to oi5e on Page6; oi5f opens the next run on Page7.
Keys OtherInformationTo5e() { return Numbered("oi", 1, 3) + Lettered("oi4", "abcd") + Lettered("oi5", "abcde"); }

Keys OtherInformation5fTo8B(bool withSecuritiesTransactionTax)
{
    // When the flag is false, the letter b is dropped from item 8A, so oi8Ab is not expected.
    // AccountsAndBusinessPages receives of2008 from EarlierYearPages and false from PagesOf2010,
    // so only the 2008 layout prints that row.
    return Keys{"oi5f"} + Lettered("oi6", "abcdefghijklmnop") + Lettered("oi7", "abcdefghi")
           + Lettered("oi8A", withSecuritiesTransactionTax ? "abcdefgh" : "acdefgh") + Keys{"oi8B"};
}

Keys OtherInformationFrom9()
{
    return Lettered("oi9", "abcdef") + Lettered("oi10", "abcdefg") + Lettered("oi11", "abcdefg")
           + Lettered("oi12", "abcde") + Numbered("oi", 13, 15);
}

// Quantitative details split between Page8 (items 1 to 3) and Page9 (item 4 onward).
Keys QuantitiesTo3() { return Numbered("qd_", 1, 3); }
Keys QuantitiesFrom4() { return Numbered("qd_", 4, 5) + Lettered("qd_6", "abcdefgh") + Lettered("qd_7", "abcdef"); }

Keys TotalIncome()
{
    // Part-B-TI of ITR-5 as one run through ti_14, printed on Page9 of every ITR-5 layout
    // alongside the end of the quantities.
    return Suffixed("ti_", "1 2i 2ii 2iii 3ai 3aii 3aiii 3b 3c 4a 4b 4c") + Numbered("ti_", 5, 14);
}

// Part-B-TTI of ITR-5; the surcharge is no item of 2010.
Keys TaxComputation(bool withRebate, bool withSurcharge)
{
    // withRebate adds tti_2 and tti_3, and withSurcharge adds tti_4. EarlierYearPages passes
    // (of2008, true), so 2008 gets all three and 2009 only tti_4. PagesOf2010 passes (false,
    // false), so its list runs straight from the tti_1 letters to tti_5.
    return Lettered("tti_1", "abc") + (withRebate ? Keys{"tti_2", "tti_3"} : Keys{})
           + (withSurcharge ? Keys{"tti_4"} : Keys{}) + Keys{"tti_5", "tti_6"} + Lettered("tti_7", "abc")
           + Keys{"tti_8"} + Lettered("tti_9", "abcd") + Keys{"tti_10"} + Lettered("tti_11", "abcde")
           + Keys{"tti_12", "tti_13"};
}

// Fringe-benefit tax split between Page10 and Page11 in the 2008 and 2009 layouts; ITR-8 puts both
// runs on its Page2, and the 2010 ITR-5 layout uses neither.
Keys FringeBenefitTaxTo7() { return Lettered("prtc_1", "abcde") + Suffixed("prtc_", "2 3 4 5 6a 6b 6c 7"); }
Keys FringeBenefitTaxFrom8() { return Lettered("prtc_8", "abc") + Keys{"prtc_9", "prtc_10"}; }

Keys Verification(bool withPAN)
{
    // veri_PAN comes last and only when withPAN is true. EarlierYearPages passes of2009, so 2008
    // omits it, while 2010 and ITR-8 pass true. The separate verification block of 2010 lists its
    // own shorter set of keys instead of calling this.
    return Keys{"veri_signby", "veri_father", "veri_desig", "veri_place", "veri_date"}
           + (withPAN ? Keys{"veri_PAN"} : Keys{});
}

Keys BusinessIncomeTo16()
{
    // Schedule-BP is split over the first three business pages: items 1 to 16 here, 17 to 38 in
    // BusinessIncome17To38 and 39 to 41 with bp_c in BusinessIncomeFrom39.
    return Numbered("bp_", 1, 4) + Lettered("bp_5", "abcd") + Numbered("bp_", 6, 11) + Suffixed("bp_12", "i ii iii")
           + Numbered("bp_", 13, 16);
}

Keys BusinessIncome17To38()
{
    return Numbered("bp_", 17, 28) + Lettered("bp_29", "abc") + Numbered("bp_", 30, 32)
           + Suffixed("bp_33", "i ii iii iv v vi vii viii ix x xi xii") + Keys{"bp_34"}
           + Suffixed("bp_35", "i ii iii iv v") + Numbered("bp_", 36, 38);
}

Keys BusinessIncomeFrom39() { return Numbered("bp_", 39, 41) + Keys{"bp_c"}; }

// Printed with fringe-benefit items 1 to 17 on Page22 of the 2008 and 2009 layouts, but alone on
// Page2 in ITR-8, where the items move to Page22 with the rest.
Keys FringeBenefitInformation() { return Suffixed("fbi_", "1 2 3a 3b 3c"); }

// The pages every ITR-5 layout prints alike: the accounts (2 to 9) and the
// business schedules from the third house property to capital gains B4bii
// (named by the year's design pages).
std::vector<PagePrints> AccountsAndBusinessPages(const std::string& file, bool withSecuritiesTransactionTax,
                                                 const std::vector<std::string>& businessPages)
{
    // businessPages is indexed 0 to 4, so the caller must pass at least five page names; the
    // callers pass Page12 to Page16 for 2008 and 2009 and Page13 to Page17 for 2010. The second
    // Page32 entry prints no field keys, only the two partner-change checks. House property slot 3
    // and its totals sit on the first business page with hp_35 as its check key, while slots 1 and
    // 2 are placed by each year's builder.
    return {
        {file, "Page2", "dsPartA_Gen", NatureOfBusiness(), {}},
        {file, "Page2", "dsPartA_BS", BalanceSheetSources(), {}},
        {file, "Page32", "dsPartA_Partners", PersonsWithShare(), {}},
        {file, "Page32", "dsPartA_Gen", {}, {"ai_PartnerChange1", "ai_PartnerChange2"}},
        {file, "Page3", "dsPartA_BS", ApplicationTo3diib(), {}},
        {file, "Page4", "dsPartA_BS", ApplicationFrom3diic(), {}},
        {file, "Page4", "dsPartA_Gen", {"FinancialYear"}, {}},
        {file, "Page4", "dsPartA_PNL", ProfitLossTo8b(), {}},
        {file, "Page5", "dsPartA_PNL", ProfitLoss8cTo34a(), {}},
        {file, "Page6", "dsPartA_PNL", ProfitLoss34bTo52(), {}},
        {file, "Page6", "dsPartA_OI", OtherInformationTo5e(), {}},
        {file, "Page7", "dsPartA_OI", OtherInformation5fTo8B(withSecuritiesTransactionTax), {}},
        {file, "Page8", "dsPartA_OI", OtherInformationFrom9(), {}},
        {file, "Page8", "dsPartA_QD", QuantitiesTo3(), {}},
        {file, "Page9", "dsPartA_QD", QuantitiesFrom4(), {}},
        {file, "Page9", "dsPartB", TotalIncome(), {}},
        {file, businessPages[0], "dsSchedule_HP", PropertySlots(3, 3) + Lettered("hp_4", "abc"), {"hp_35"}},
        {file, businessPages[0], "dsSchedule_BP", BusinessIncomeTo16(), {}},
        {file, businessPages[1], "dsSchedule_BP", BusinessIncome17To38(), {}},
        {file, businessPages[2], "dsSchedule_BP", BusinessIncomeFrom39(), {}},
        {file, businessPages[2], "dsSchedule_DPM", Depreciation(), {}},
        {file, businessPages[3], "dsSchedule_DPM", DepreciationSummaryAndDeemedGain(), {}},
        {file, businessPages[3], "dsSchedule_ESR", ScientificResearch(), {}},
        {file, businessPages[4], "dsSchedule_ESR", CapitalGainsToB4bii(), {}},
    };
}

// Serves both the 2008 and 2009 layouts, which share these page names; of2009 false selects 2008.
std::vector<PagePrints> EarlierYearPages(const std::string& file, bool of2009)
{
    // Derived once so each year-specific row reads as the year it belongs to; every flag below is
    // one of these two values.
    const bool of2008 = !of2009;
    // These entries are not in page-number order (Page23 comes before Page22, Page25 after
    // Page29). TdsOtherThanSalary and CollectedTax take of2009, and the accounts pages take of2008
    // for the securities transaction tax row.
    return Joined(std::vector<PagePrints>{
               {file, "Page1", "dsPartA_Gen", GeneralFields() + Keys{"pi_Section2"}, GeneralChecks()},
               {file, "Page10", "dsPartB", TaxComputation(of2008, true) + FringeBenefitTaxTo7(), {}},
               {file, "Page11", "dsPartB", FringeBenefitTaxFrom8() + Verification(of2009) + BankAccount(),
                BankAccountChecks()},
               {file, "Page11", "dsPartA_Gen", {"AssessmentYear"}, {}},
               {file, "Page11", "dsSchedule_HP", PropertySlots(1, 2), {"hp_15", "hp_25"}},
               {file, "Page17", "dsSchedule_ESR", CapitalGainsFromB4biii(2) + OtherSources(), {}},
               {file, "Page17", "dsSchedule_CYLA", OrganisationsCurrentYearLosses(), {}},
               {file, "Page18", "dsSchedule_CYLA", OrganisationsBroughtForwardLosses() + CarriedForwardLosses(), {}},
               {file, "Page18", "dsSchedule_10A", Schedule10AItems1To3bKeys(), {}},
               {file, "Page19", "dsSchedule_10A",
                Schedule10AItems3cTo6Keys() + Schedule10AAKeys() + Schedule10BKeys() + Schedule10BAKeys()
                    + Schedule80GGroupsABKeys(),
                {}},
               {file, "Page20", "dsSchedule_10A", Schedule80GGroupCKeys() + Schedule80IAKeys() + Schedule80IBKeys(), {}},
               {file, "Page21", "dsSchedule_10A",
                Schedule80ICItems1To4gKeys() + Schedule80ICItems4hTo5Keys() + ChapterVIAKeys(5)
                    + (of2008 ? RebateUnderSection88EKeys() : Keys{}) + ExemptIncomeKeys(),
                {}},
               {file, "Page23", "dsSchedule_SI", SpecialRates(), {}},
               {file, "Page23", "dsPartA_Gen", {"si_Tot_1"}, {}},
               {file, "Page22", "dsSchedule_FBI", FringeBenefitInformation() + FringeBenefitItems1To17(), {}},
               {file, "Page24", "dsSchedule_FBI", FringeBenefitsFrom18(), {}},
               {file, "Page26", "dsSchedule_IT", TaxPayments(), {}},
               {file, "Page26", "dsPartA_Gen", {"it_Tot_1"}, {}},
               {file, "Page28", "dsSchedule_TDS2", TdsOtherThanSalary(of2009), {}},
               {file, "Page28", "dsPartA_Gen", Numbered("tds2_Tot_", 1, 3), {}},
               {file, "Page29", "dsSchedule_TCS", CollectedTax(of2009), {}},
               {file, "Page29", "dsPartA_Gen", Numbered("tcs_Tot_", 1, 3), {}},
               {file, "Page25", "dsSchedule_FBT", TaxPayments(), {}},
               {file, "Page25", "dsPartA_Gen", {"fbt_Tot_1"}, {}},
               {file, "Page30", "dsSchedule_HP1", Keys{"SrNo"} + PropertySlots(1, 1), {"hp_15"}},
           },
           AccountsAndBusinessPages(file, of2008, {"Page12", "Page13", "Page14", "Page15", "Page16"}));
}

// The 2010 ITR-5 layout names several parts by block or table instead of by page: verification,
// special rates, tax payments, TDS, TCS and house property rows. It has no fringe-benefit pages
// and places house property slot 1 in HousePropertyStartBlock and slot 2 on Page12. All three loss
// schedules go on Page19, and the page that prints Schedule-PNL1 is not in the earlier layouts.
std::vector<PagePrints> PagesOf2010()
{
    const std::string file = "ITR5-2010.xml";
    return Joined(std::vector<PagePrints>{
               {file, "Page1", "dsPartA_Gen", GeneralFields() + Keys{"pi_Section2"}, GeneralChecks()},
               {file, "Page6", "dsPartA_Gen", {"FinancialYear"}, {}},
               {file, "Page10", "dsPartB", TaxComputation(false, false), {}},
               {file, "InPageVerificationBlock", "dsPartB", Verification(true), {}},
               {file, "InPageVerificationBlock", "dsPartA_Gen", {"AssessmentYear"}, {}},
               {file, "SeparateVerificationBlock", "dsPartB", {"veri_signby", "veri_father", "veri_PAN", "veri_desig"}, {}},
               {file, "Page12", "dsPartB", BankAccount(), BankAccountChecks()},
               {file, "HousePropertyStartBlock", "dsSchedule_HP", PropertySlots(1, 1), {"hp_15"}},
               {file, "Page12", "dsSchedule_HP", PropertySlots(2, 2), {"hp_25"}},
               {file, "Page18", "dsSchedule_ESR", CapitalGainsFromB4biii(4) + OtherSources(), {}},
               {file, "Page19", "dsSchedule_CYLA", OrganisationsCurrentYearLosses() + OrganisationsBroughtForwardLosses() + CarriedForwardLosses(), {}},
               {file, "Page20", "dsSchedule_10A",
                Schedule10AItems1To3bKeys() + Schedule10AItems3cTo6Keys() + Schedule10AAKeys() + Schedule10BKeys(), {}},
               {file, "Page21", "dsSchedule_10A",
                Schedule10BAKeys() + Schedule80GGroupsABKeys() + Schedule80GGroupCKeys() + Schedule80IAKeys(), {}},
               {file, "Page22", "dsSchedule_10A",
                Schedule80IBKeys() + Schedule80ICItems1To4gKeys() + Schedule80ICItems4hTo5Keys() + ChapterVIAKeys(5), {}},
               {file, "SITable", "dsSchedule_SI", SpecialRates(), {}},
               {file, "SITable", "dsPartA_Gen", {"si_Tot_1"}, {}},
               {file, "Page23", "dsSchedule_10A", ExemptIncomeKeys(), {}},
               {file, "TaxPaymentTable", "dsSchedule_IT", TaxPayments(), {}},
               {file, "TaxPaymentTable", "dsPartA_Gen", {"it_Tot_1"}, {}},
               {file, "TDS2Table", "dsSchedule_TDS2", TdsOtherThanSalary(false), {}},
               {file, "TDS2Table", "dsPartA_Gen", Numbered("tds2_Tot_", 1, 3), {}},
               {file, "TCSTable", "dsSchedule_TCS", CollectedTax(false), {}},
               {file, "TCSTable", "dsPartA_Gen", Numbered("tcs_Tot_", 1, 3), {}},
               {file, "HousePropertyRowsTable", "dsSchedule_HP1", PropertySlots(1, 1), {"hp_15"}},
               {file, "Page25", "dsSchedule_PNL1", {"GroupName", "Description", "Amount"}, {}},
           },
           AccountsAndBusinessPages(file, false, {"Page13", "Page14", "Page15", "Page16", "Page17"}));
}

// ITR-8 is not joined with the accounts pages, so its list ends with these four pages. Page1
// prints the general fields without pi_Section2 and adds pi_Domestic to the checks, and Part-B
// carries only fringe-benefit tax, bank account and verification.
std::vector<PagePrints> PagesOfITR8()
{
    const std::string file = "ITR8.xml";
    return {
        {file, "Page1", "dsPartA_Gen", GeneralFields(), GeneralChecks() + Keys{"pi_Domestic"}},
        {file, "Page2", "dsPartB", FringeBenefitTaxTo7() + FringeBenefitTaxFrom8() + BankAccount() + Verification(true),
         BankAccountChecks()},
        {file, "Page2", "dsPartA_Gen", {"AssessmentYear"}, {}},
        {file, "Page2", "dsSchedule_FBI", FringeBenefitInformation(), {}},
        {file, "Page22", "dsSchedule_FBI", FringeBenefitItems1To17() + FringeBenefitsFrom18(), {}},
        {file, "Page25", "dsSchedule_FBT", TaxPayments(), {}},
        {file, "Page25", "dsPartA_Gen", {"fbt_Tot_1"}, {}},
    };
}

} // namespace

// Joins the layouts in the order ITR-5 2008, 2009, 2010, then ITR-8, each with its shared pages
// already appended by its own builder.
std::vector<PagePrints> ITR5And8PagesPrint()
{
    return Joined(Joined(EarlierYearPages("ITR5-2008.xml", false), EarlierYearPages("ITR5-2009.xml", true)),
                  Joined(PagesOf2010(), PagesOfITR8()));
}

} // namespace pelmora::test
