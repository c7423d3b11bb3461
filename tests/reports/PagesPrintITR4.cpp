// What each design page of the ITR-4 layouts prints: the layouts of 2008
// and 2009 (the same pages; 2009 without the rebate rows, the disallowance
// of securities transaction tax and Schedule-STTR, with the UTN columns and
// the signatory's PAN) and the layout of 2010.

#include "tests/reports/KeyRanges.h"
#include "tests/reports/PagesPrintByForm.h"
#include "tests/reports/ScheduleKeys.h"

namespace pelmora::test {

namespace {

// The keys of the schedules, in the runs the design pages break them into.

Keys PersonalInformation()
{
    // Adds the audit keys to the general keys of the other forms: ai_AuditorName, ai_MembershipNo,
    // ai_AuditorFirmName, ai_AuditorPAN and ai_AuditDate. Every layout year prints this run on
    // Page1.
    return Keys{"AssessmentYear", "User", "pi_FirstName", "pi_MiddleName", "pi_LastName", "pi_PAN"}
           + Numbered("pi_Address", 1, 4)
           + Keys{"pi_DOB", "pi_City", "pi_State", "pi_Pin", "pi_Email", "pi_Phone", "fs_Ward", "fs_Section",
                  "fs_OriginalReceipt", "fs_RepName", "fs_RepAddress", "fs_RepPAN", "Last1", "Last2"}
           + Suffixed("ai_", "AuditorName MembershipNo AuditorFirmName AuditorPAN AuditDate");
}

// Besides the status, sex, category, return-status and representative check boxes, ITR-4 prints
// the yes/no pairs ai_44AA1, ai_44AA2, ai_44AB1 and ai_44AB2 as check boxes.
Keys PersonalInformationChecks()
{
    return Keys{"pi_Status1", "pi_Status2", "pi_Sex1", "pi_Sex2"} + Numbered("pi_Category", 1, 3)
           + Keys{"fs_Original", "fs_Revised"} + Numbered("fs_RStatus", 1, 3)
           + Keys{"fs_RepAssessee1", "fs_RepAssessee2", "ai_44AA1", "ai_44AA2", "ai_44AB1", "ai_44AB2"};
}

// This run is printed on Page2 under the nature-of-business keys, and it stops at aof_2bbiii. AsOn
// is printed on both balance-sheet pages, so it is listed in both runs.
Keys BalanceSheetSources()
{
    return Keys{"AsOn", "sof_1a"} + Suffixed("sof_1b", "i ii iii iv v")
           + Suffixed("sof_", "1c 2ai 2aiia 2aiib 2aiic 2aiii 2ba 2bb 2bc 2c 3 4") + Lettered("aof_1", "abcde")
           + Suffixed("aof_2aa", "i ii iii") + Suffixed("aof_2bb", "i ii iii");
}

// This run resumes the application of funds at aof_2bbiv, where the sources page left off, and
// prints AsOn again at the head of Page3.
Keys BalanceSheetApplications()
{
    return Keys{"AsOn"} + Suffixed("aof_", "2bbiv 2c 3aii 3aaiv 3aav 3c 3ddiii 3e 5") + Lettered("aof_3ai", "abcde")
           + Lettered("aof_3aiii", "abc") + Suffixed("aof_3bb", "i ii iii iv") + Lettered("aof_3di", "abcde")
           + Lettered("aof_3dii", "abcde") + Lettered("aof_4", "abcd") + Lettered("aof_6", "abcd");
}

// Item 15 is split across two pages: pl15a to pl15e close the credits page, Page4.
Keys ProfitLossCredits()
{
    return Keys{"pl1"} + Lettered("pl2", "abcde") + Lettered("pl3", "abcdefghijk") + Numbered("pl", 4, 7)
           + Lettered("pl8", "abcdefgh") + Numbered("pl", 9, 14) + Lettered("pl15", "abcde");
}

// The rest of item 15, pl15f to pl15k, opens the debits page, Page5, followed by pl16a to pl47.
Keys ProfitLossDebits()
{
    return Lettered("pl15", "fghijk") + Lettered("pl16", "abcde") + Numbered("pl", 17, 33) + Lettered("pl34", "abcdef")
           + Numbered("pl", 35, 47);
}

// These are the profit and loss keys for a case without regular accounts: pl48 to pl50, then pl51a
// to pl51d, on Page6.
Keys ProfitLossNoAccounts() { return Numbered("pl", 48, 50) + Lettered("pl51", "abcd"); }

Keys OtherInformationFirst()
{
    // Item 6 breaks across pages: oi6a to oi6m end Page6, and oi6n to oi6p begin Page7.
    return Numbered("oi", 1, 3) + Lettered("oi4", "abcd") + Lettered("oi5", "abcdef") + Lettered("oi6", "abcdefghijklm");
}

Keys OtherInformationMiddle(bool withSecuritiesTransactionTax)
{
    // When withSecuritiesTransactionTax is false, the letters "acdefgh" drop oi8Ab alone. The 2008
    // layout passes true, while 2009 and 2010 pass false.
    return Lettered("oi6", "nop") + Lettered("oi7", "abcdefghi")
           + Lettered("oi8A", withSecuritiesTransactionTax ? "abcdefgh" : "acdefgh") + Keys{"oi8B"}
           + Lettered("oi9", "abcdef") + Lettered("oi10", "abcd");
}

Keys OtherInformationLast()
{
    // This run takes up item 10 at oi10e, after OtherInformationMiddle ended at oi10d, and runs to
    // oi15 on Page8.
    return Lettered("oi10", "efg") + Lettered("oi11", "abcdefg") + Lettered("oi12", "abcde") + Numbered("oi", 13, 15);
}

Keys QuantitativeDetails() { return Numbered("qd_", 1, 5) + Lettered("qd_6", "abcdefgh") + Lettered("qd_7", "abcdef"); }

Keys TotalIncome()
{
    // The suffixes are spelled out because item 3 splits into i to iii and item 4 into ai to c,
    // both unlike the plain run from ti_6 to ti_15.
    return Suffixed("ti_", "1 2 3i 3ii 3iii 4ai 4aii 4aiii 4b 4c 5a 5b 5c") + Numbered("ti_", 6, 15);
}

// The two flags pick the optional rows. With (true, true), used in 2008, tti_2, tti_3 and tti_4
// are all listed. With (false, true), used in 2009, tti_2 and tti_3 drop out. With (false, false),
// used in 2010, tti_4 drops out as well, leaving tti_1a to tti_1c and tti_5 to tti_8.
Keys TaxComputation(bool withRebate, bool withSurcharge)
{
    return Lettered("tti_1", "abc") + (withRebate ? Keys{"tti_2", "tti_3"} : Keys{})
           + (withSurcharge ? Keys{"tti_4"} : Keys{}) + Keys{"tti_5", "tti_6"} + Lettered("tti_7", "abcd") + Keys{"tti_8"};
}

Keys TaxesPaidAndRefund()
{
    // tti_16 is a field here, and its tti_16a and tti_16b halves are check boxes in RefundChecks,
    // so Page10 must print all three.
    return Lettered("tti_9", "abcd") + Keys{"tti_10"} + Lettered("tti_11", "abcde")
           + Keys{"tti_12", "tti_13", "tti_14", "tti_16"};
}

Keys RefundChecks() { return {"tti_15a", "tti_15b", "tti_16a", "tti_16b"}; }

// veri_PAN is not in this run. The 2009 layout and the 2010 verification block add it after
// calling this.
Keys Verification() { return {"veri_signby", "veri_father", "veri_place", "veri_date"}; }

// The same employer and salary keys appear on Page10 in 2008 and 2009, and in both the in-page and
// the separate salary block in 2010.
Keys SalarySchedule()
{
    return Keys{"emp_nm1", "emp_add1", "emp_city", "emp_state", "emp_pin", "emp_pan"} + Numbered("s", 1, 6);
}

Keys HouseProperty()
{
    // Each of slots 1 to 3 gives its keys without hp_<slot>5, since hp_15, hp_25 and hp_35 are
    // listed as check boxes. The totals hp_4a to hp_4c come last.
    Keys keys;
    for (const char* p : {"1", "2", "3"})
        keys = keys + Suffixed(std::string("hp_") + p, "1 2 3 4 6 7") + Lettered(std::string("hp_") + p, "abcdefghi");
    return keys + Lettered("hp_4", "abc");
}

Keys BusinessIncomeTo27()
{
    // The business income breaks between pages after bp_27. Items 5 and 12 are split into letters
    // and roman numerals, and the other items are plain numbers.
    return Numbered("bp_", 1, 4) + Lettered("bp_5", "abcd") + Numbered("bp_", 6, 11) + Suffixed("bp_12", "i ii iii")
           + Numbered("bp_", 13, 27);
}

Keys BusinessIncomeFrom28()
{
    // The second business page runs from bp_28 to bp_41 and ends with bp_c.
    return Keys{"bp_28"} + Lettered("bp_29", "abc") + Numbered("bp_", 30, 32)
           + Suffixed("bp_33", "i ii iii iv v vi vii viii ix x xi xii") + Keys{"bp_34"}
           + Suffixed("bp_35", "i ii iii iv v") + Numbered("bp_", 36, 41) + Keys{"bp_c"};
}

Keys CurrentYearLosses()
{
    // A worked count: 3 keys in row 0, 30 keys for rows 1 to 6 in columns a to e, and 6 for rows 7
    // and 8 in columns b to d, so 39 keys in all.
    Keys keys = Lettered("cyla_0", "bcd");
    for (int r = 1; r <= 6; ++r) keys = keys + Lettered("cyla_" + std::to_string(r), "abcde");
    return keys + Lettered("cyla_7", "bcd") + Lettered("cyla_8", "bcd");
}

Keys BroughtForwardLosses()
{
    Keys keys;
    // Row 1 is not listed; the rows start at bfla_2. Rows 2 to 6 give 25 keys, row 7 gives bfla_7b
    // to bfla_7d, and row 8 has only bfla_8d, so 29 keys in all.
    for (int r = 2; r <= 6; ++r) keys = keys + Lettered("bfla_" + std::to_string(r), "abcde");
    return keys + Lettered("bfla_7", "bcd") + Keys{"bfla_8d"};
}

Keys Section10A()
{
    // This gives 10a_1a to 10a_1f, 10a_2a to 10a_5d and 10a_6, which is 23 keys. Only 2010 uses it
    // whole; 2008 and 2009 break item 3 after 10a_3b between Page18 and Page19, so they spell out
    // the runs.
    Keys keys = Lettered("10a_1", "abcdef");
    for (int u = 2; u <= 5; ++u) keys = keys + Lettered("10a_" + std::to_string(u), "abcd");
    return keys + Keys{"10a_6"};
}

Keys Section10AAAnd10B() { return Lettered("10aa_1", "abcd") + Lettered("10b_1", "abcdef"); }

Keys Section10BA() { return Lettered("10ba_1", "abcdef"); }

Keys DonationsAAndB()
{
    // The two bare part keys come first. Each part then has rows 1 to 3 in columns a and b, such
    // as 80G_A1a to 80G_B3b, which makes 14 keys. The part name is a const char*, and adding
    // std::to_string to it builds the std::string that Lettered receives.
    Keys keys{"80G_A", "80G_B"};
    for (const char* part : {"80G_A", "80G_B"})
        for (int d = 1; d <= 3; ++d) keys = keys + Lettered(part + std::to_string(d), "ab");
    return keys;
}

Keys DonationsC()
{
    // This gives 80G_C plus 80G_C1a to 80G_C5c, three columns in each of five rows, which makes 16
    // keys.
    Keys keys{"80G_C"};
    for (int d = 1; d <= 5; ++d) keys = keys + Lettered("80G_C" + std::to_string(d), "abc");
    return keys;
}

Keys Section80IA() { return Lettered("80IA_", "abcdef"); }

Keys Section80IB() { return Lettered("80IB_", "abcdefghijklmn"); }

Keys Section80IC() { return Numbered("80IC_", 1, 3) + Lettered("80IC_4", "abcdefgh") + Keys{"80IC_5"}; }

// Every key that the ITR-4 extraction writes for Chapter VI-A, the total last.
Keys ChapterVIA() { return Lettered("via_", "abcdefghijklmnopqrs"); }

// Only the 2008 layout prints this rebate schedule, on Page21 after Chapter VI-A.
Keys SecuritiesTransactionTaxRebate() { return Suffixed("sttr_", "1i 1ii 1iii 2 3 4"); }

// The exempt-income and annual-information keys are listed under the dsSchedule_10A data set, on
// Page24 in 2008 and 2009 and on Page27 in 2010.
Keys ExemptIncomeAndAnnualInformation() { return Numbered("ei_", 1, 7) + Numbered("air_", 1, 8); }

Keys SpecifiedPersons() { return {"SrNo", "Name", "PAN", "Relation", "NatureOfIncome", "Amount"}; }
Keys PartnershipFirms() { return {"SrNo", "FirmName", "PAN", "Percentage", "Amount", "Capital"}; }
Keys TdsOnSalary(bool utn)
{
    // The UTN column is appended after Balance when utn is true, which only the 2009 layout
    // passes.
    return Keys{"SrNo", "TAN", "Name", "Income", "Deduction", "TaxPayable", "TaxDeposited", "Balance"}
           + (utn ? Keys{"UTN"} : Keys{});
}

// The layouts of 2008 and 2009: 2009 prints no rebate rows, no disallowance
// of securities transaction tax and no Schedule-STTR, and gives the TDS and
// TCS tables a UTN column and the verification the signatory's PAN.
std::vector<PagePrints> EarlierYearPages(const std::string& file, bool of2009)
{
    // of2008 is named so that each year-dependent call below reads as the year it keeps a row for.
    // Rebate rows, the oi8Ab key and the rebate schedule follow of2008, while veri_PAN and the UTN
    // columns follow of2009.
    const bool of2008 = !of2009;
    return {
        {file, "Page1", "dsPartA_Gen", PersonalInformation(), PersonalInformationChecks()},
        {file, "Page2", "dsPartA_Gen", NatureOfBusiness(), {}},
        {file, "Page2", "dsPartA_BS", BalanceSheetSources(), {}},
        {file, "Page3", "dsPartA_BS", BalanceSheetApplications(), {}},
        {file, "Page4", "dsPartA_Gen", {"FinancialYear"}, {}},
        {file, "Page4", "dsPartA_PNL", ProfitLossCredits(), {}},
        {file, "Page5", "dsPartA_PNL", ProfitLossDebits(), {}},
        {file, "Page6", "dsPartA_PNL", ProfitLossNoAccounts(), {}},
        {file, "Page6", "dsPartA_OI", OtherInformationFirst(), {}},
        {file, "Page7", "dsPartA_OI", OtherInformationMiddle(of2008), {}},
        {file, "Page8", "dsPartA_OI", OtherInformationLast(), {}},
        {file, "Page8", "dsPartA_QD", QuantitativeDetails(), {}},
        {file, "Page9", "dsPartB", TotalIncome() + TaxComputation(of2008, true), {}},
        {file, "Page10", "dsPartB",
         TaxesPaidAndRefund() + Verification() + (of2009 ? Keys{"veri_PAN"} : Keys{}) + SalarySchedule(), RefundChecks()},
        {file, "Page10", "dsPartA_Gen", {"AssessmentYear"}, {}},
        {file, "Page11", "dsSchedule_HP", HouseProperty(), {"hp_15", "hp_25", "hp_35"}},
        {file, "Page12", "dsSchedule_BP", BusinessIncomeTo27(), {}},
        {file, "Page13", "dsSchedule_BP", BusinessIncomeFrom28(), {}},
        {file, "Page14", "dsSchedule_DPM", Depreciation(), {}},
        {file, "Page15", "dsSchedule_DPM", DepreciationSummaryAndDeemedGain(), {}},
        {file, "Page15", "dsSchedule_ESR", ScientificResearch(), {}},
        {file, "Page16", "dsSchedule_ESR", CapitalGainsToB4bii(), {}},
        {file, "Page17", "dsSchedule_ESR", CapitalGainsFromB4biii(2) + OtherSources(), {}},
        {file, "Page17", "dsSchedule_CYLA", CurrentYearLosses(), {}},
        {file, "Page18", "dsSchedule_CYLA", BroughtForwardLosses() + CarriedForwardLosses(), {}},
        {file, "Page18", "dsSchedule_10A", Lettered("10a_1", "abcdef") + Lettered("10a_2", "abcd") + Lettered("10a_3", "ab"), {}},
        {file, "Page19", "dsSchedule_10A",
         Lettered("10a_3", "cd") + Lettered("10a_4", "abcd") + Lettered("10a_5", "abcd") + Keys{"10a_6"}
             + Section10AAAnd10B() + Section10BA() + DonationsAAndB(),
         {}},
        {file, "Page20", "dsSchedule_10A", DonationsC() + Section80IA() + Section80IB(), {}},
        {file, "Page21", "dsSchedule_10A",
         Section80IC() + ChapterVIA() + (of2008 ? SecuritiesTransactionTaxRebate() : Keys{}), {}},
        {file, "Page22", "dsSchedule_SPI", SpecifiedPersons(), {}},
        {file, "Page23", "dsSchedule_SI", SpecialRates(), {}},
        {file, "Page23", "dsPartA_Gen", {"si_Tot_1"}, {}},
        {file, "Page24", "dsSchedule_10A", ExemptIncomeAndAnnualInformation(), {}},
        {file, "Page25", "dsSchedule_IF", PartnershipFirms(), {}},
        {file, "Page25", "dsPartA_Gen", {"if_Tot_1", "if_Tot_2"}, {}},
        {file, "Page26", "dsSchedule_IT", TaxPayments(), {}},
        {file, "Page26", "dsPartA_Gen", {"it_Tot_1"}, {}},
        {file, "Page27", "dsSchedule_TDS1", TdsOnSalary(of2009), {}},
        {file, "Page27", "dsPartA_Gen", Numbered("tds1_Tot_", 1, 5), {}},
        {file, "Page28", "dsSchedule_TDS2", TdsOtherThanSalary(of2009), {}},
        {file, "Page28", "dsPartA_Gen", Numbered("tds2_Tot_", 1, 3), {}},
        {file, "Page29", "dsSchedule_TCS", CollectedTax(of2009), {}},
        {file, "Page29", "dsPartA_Gen", Numbered("tcs_Tot_", 1, 3), {}},
        {file, "Page30", "dsSchedule_HP1", Suffixed("hp_1", "1 2 3 4 6 7 a b c d e f g h i"), {"hp_15"}},
    };
}

// The 2010 layout has the same run of schedules, moved two pages on. Its verification and salary
// move into the InPageVerificationBlock, SeparateVerificationBlock and SeparateSalaryBlock
// subreport pages, Page6 prints FinancialYear as well, all set-off runs fill Page20, and it adds
// the dsDetail and dsSchedule_PNL1 pages at the end.
std::vector<PagePrints> PagesOf2010()
{
    const std::string file = "ITR4-2010.xml";
    return {
        {file, "Page1", "dsPartA_Gen", PersonalInformation(), PersonalInformationChecks()},
        {file, "Page2", "dsPartA_Gen", NatureOfBusiness(), {}},
        {file, "Page2", "dsPartA_BS", BalanceSheetSources(), {}},
        {file, "Page3", "dsPartA_BS", BalanceSheetApplications(), {}},
        {file, "Page4", "dsPartA_Gen", {"FinancialYear"}, {}},
        {file, "Page4", "dsPartA_PNL", ProfitLossCredits(), {}},
        {file, "Page5", "dsPartA_PNL", ProfitLossDebits(), {}},
        {file, "Page6", "dsPartA_Gen", {"FinancialYear"}, {}},
        {file, "Page6", "dsPartA_PNL", ProfitLossNoAccounts(), {}},
        {file, "Page6", "dsPartA_OI", OtherInformationFirst(), {}},
        {file, "Page7", "dsPartA_OI", OtherInformationMiddle(false), {}},
        {file, "Page8", "dsPartA_OI", OtherInformationLast(), {}},
        {file, "Page8", "dsPartA_QD", QuantitativeDetails(), {}},
        {file, "Page9", "dsPartB", TotalIncome() + TaxComputation(false, false), {}},
        {file, "Page10", "dsPartB", TaxesPaidAndRefund(), RefundChecks()},
        {file, "InPageVerificationBlock", "dsPartB", Verification() + Keys{"veri_PAN"} + SalarySchedule(), {}},
        {file, "InPageVerificationBlock", "dsPartA_Gen", {"AssessmentYear"}, {}},
        {file, "SeparateVerificationBlock", "dsPartB", {"veri_signby", "veri_father", "veri_PAN"}, {}},
        {file, "SeparateSalaryBlock", "dsPartB", SalarySchedule(), {}},
        {file, "Page13", "dsSchedule_HP", HouseProperty(), {"hp_15", "hp_25", "hp_35"}},
        {file, "Page14", "dsSchedule_BP", BusinessIncomeTo27(), {}},
        {file, "Page15", "dsSchedule_BP", BusinessIncomeFrom28(), {}},
        {file, "Page16", "dsSchedule_DPM", Depreciation(), {}},
        {file, "Page17", "dsSchedule_DPM", DepreciationSummaryAndDeemedGain(), {}},
        {file, "Page17", "dsSchedule_ESR", ScientificResearch(), {}},
        {file, "Page18", "dsSchedule_ESR", CapitalGainsToB4bii(), {}},
        {file, "Page19", "dsSchedule_ESR", CapitalGainsFromB4biii(4) + OtherSources(), {}},
        {file, "Page20", "dsSchedule_CYLA", CurrentYearLosses() + BroughtForwardLosses() + CarriedForwardLosses(), {}},
        {file, "Page21", "dsSchedule_10A", Section10A() + Section10AAAnd10B(), {}},
        {file, "Page22", "dsSchedule_10A", Section10BA() + DonationsAAndB() + DonationsC() + Section80IA(), {}},
        {file, "Page23", "dsSchedule_10A", Section80IB() + Section80IC() + ChapterVIA(), {}},
        {file, "Page24", "dsSchedule_SPI", SpecifiedPersons(), {}},
        {file, "Page25", "dsSchedule_SI", SpecialRates(), {}},
        {file, "Page25", "dsPartA_Gen", {"si_Tot_1"}, {}},
        {file, "Page26", "dsSchedule_IF", PartnershipFirms(), {}},
        {file, "Page26", "dsPartA_Gen", {"if_Tot_1", "if_Tot_2"}, {}},
        {file, "Page27", "dsSchedule_10A", ExemptIncomeAndAnnualInformation(), {}},
        {file, "Page28", "dsSchedule_IT", TaxPayments(), {}},
        {file, "Page28", "dsPartA_Gen", {"it_Tot_1"}, {}},
        {file, "Page29", "dsSchedule_TDS1", TdsOnSalary(false), {}},
        {file, "Page29", "dsPartA_Gen", Numbered("tds1_Tot_", 1, 5), {}},
        {file, "Page30", "dsSchedule_TDS2", TdsOtherThanSalary(false), {}},
        {file, "Page30", "dsPartA_Gen", Numbered("tds2_Tot_", 1, 3), {}},
        {file, "Page31", "dsSchedule_TCS", CollectedTax(false), {}},
        {file, "Page31", "dsPartA_Gen", Numbered("tcs_Tot_", 1, 3), {}},
        {file, "Page32", "dsSchedule_HP1", Suffixed("hp_1", "1 2 3 4 6 7 a b c d e f g h i"), {"hp_15"}},
        {file, "Page33", "dsDetail", {"Description", "Amount1", "Amount2", "Amount3", "Amount4"}, {}},
        {file, "Page34", "dsSchedule_PNL1", {"GroupName", "Description", "Amount"}, {}},
    };
}

} // namespace

std::vector<PagePrints> ITR4PagesPrint()
{
    // The order is 2008 first, then 2009 from the same builder, then 2010.
    std::vector<PagePrints> all = EarlierYearPages("ITR4-2008.xml", false);
    const std::vector<PagePrints> of2009 = EarlierYearPages("ITR4-2009.xml", true);
    const std::vector<PagePrints> of2010 = PagesOf2010();
    all.insert(all.end(), of2009.begin(), of2009.end());
    all.insert(all.end(), of2010.begin(), of2010.end());
    return all;
}

} // namespace pelmora::test
