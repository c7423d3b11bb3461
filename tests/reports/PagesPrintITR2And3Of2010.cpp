// What each design page of the ITR-2 and ITR-3 layouts of 2010 prints. The
// tables and blocks inside containers are subreport pages, named here by
// the name of their subreport.

#include "tests/reports/KeyRanges.h"
#include "tests/reports/PagesPrintByForm.h"

namespace pelmora::test {

namespace {

// Every key of a grid: prefix + row + column.
Keys Grid(const std::string& prefix, int firstRow, int lastRow, const std::string& cols)
{
    // This Grid has its own anonymous namespace and does not clash with the Grid of the 2008 and
    // 2009 table. For example, Grid("cfl_", 9, 12, "bcde") gives cfl_9b to cfl_12e, which is 16
    // keys.
    Keys keys;
    for (int r = firstRow; r <= lastRow; ++r) keys = keys + Lettered(prefix + std::to_string(r), cols);
    return keys;
}

// A property slot's fields ("Tick if let out", hp_<slot>5, is a check box).
Keys PropertySlot(const std::string& slot)
{
    // Here the slot is passed as text. PropertySlot("2") gives hp_21, hp_22, hp_23, hp_24, hp_26,
    // hp_27 and hp_2a to hp_2i, leaving hp_25 to the check boxes.
    return Suffixed("hp_" + slot, "1 2 3 4 6 7") + Lettered("hp_" + slot, "abcdefghi");
}
// This is used by both forms on Page6, with hp_15 and hp_25 as check boxes and hp_3a to hp_3c as
// totals.
const Keys HouseProperty = PropertySlot("1") + PropertySlot("2") + Lettered("hp_3", "abc");
// These keys spell out the same run as ShortTermGainsToA5 of the earlier layouts: cg_A1, cg_A2a,
// cg_A2bi to cg_A2biv, cg_A2c to cg_A2f, and then cg_A3 to cg_A5.
const Keys ShortTermGains = Keys{"cg_A1", "cg_A2a"} + Suffixed("cg_A2b", "i ii iii iv") + Lettered("cg_A2", "cdef")
                            + Keys{"cg_A3", "cg_A4", "cg_A5"};
// This run starts with cg_A6 and ends with cg_C. ITR-2 prints it on Page7 with Accrual, while
// ITR-3 prints it on Page7 directly after ShortTermGains.
const Keys LongTermGains = Keys{"cg_A6", "cg_B1", "cg_B2a"} + Suffixed("cg_B2b", "i ii iii iv") + Lettered("cg_B2", "cde")
                           + Keys{"cg_B3a"} + Suffixed("cg_B3b", "i ii iii iv") + Lettered("cg_B3", "cde")
                           + Keys{"cg_B4", "cg_B5", "cg_C"};
// There are four rows, cg_D1a to cg_D4d, which is 16 keys. The 2008 and 2009 layouts list only
// rows D1 and D2.
const Keys Accrual = Grid("cg_D", 1, 4, "abcd");
const Keys OtherSources = Lettered("os_1", "abcde") + Suffixed("os_1f", "i ii iii") + Keys{"os_1g", "os_2", "os_3"}
                          + Lettered("os_4", "abc") + Keys{"os_5"};
const Keys YearsOfLosses = Suffixed("cfl_0", "1 2 3 4 5 6 7 8 9");
const Keys ReturnInformation = Numbered("air_", 1, 8);
// There is no tti_2 here, unlike the tax liability of the 2008 and 2009 layouts. It is appended to
// each form's total income on Page2.
const Keys TaxLiability = Lettered("tti_1", "abc") + Keys{"tti_3", "tti_4"} + Lettered("tti_5", "abcd") + Keys{"tti_6"}
                          + Lettered("tti_7", "abcd") + Keys{"tti_8"};
const Keys Employer = Keys{"emp_nm1", "emp_add1", "emp_city", "emp_state", "emp_pin", "emp_pan"} + Numbered("s", 1, 6);
// The signatory keys are printed both by InPageVerificationBlock, which adds veri_place, veri_date
// and the employer, and by SeparateVerificationBlock, which prints them alone.
const Keys Signatory = {"veri_signby", "veri_father", "veri_PAN"};

// The pages that ITR-2 and ITR-3 print alike.
std::vector<PagePrints> SharedPages(const std::string& layout)
{
    // These pages mix top-level pages with subreport pages named by their subreport. The dsPartB
    // keys of Page2 and the capital-gains, set-off and Chapter VI-A pages are added per form. The
    // TDS tables here list no UTN column.
    return {
        {layout, "Page1", "dsPartA_Gen",
         Keys{"AssessmentYear", "User", "pi_FirstName", "pi_MiddleName", "pi_LastName", "pi_PAN"}
             + Numbered("pi_Address", 1, 4)
             + Keys{"pi_DOB", "pi_City", "pi_State", "pi_Pin", "pi_Email", "pi_Phone", "fs_Ward", "fs_Section",
                    "fs_OriginalReceipt", "fs_RepName", "fs_RepAddress", "fs_RepPAN", "Last1", "Last2"},
         Keys{"pi_Status1", "pi_Status2", "pi_Sex1", "pi_Sex2"} + Numbered("pi_Category", 1, 3)
             + Keys{"fs_Original", "fs_Revised"} + Numbered("fs_RStatus", 1, 3)
             + Keys{"fs_RepAssessee1", "fs_RepAssessee2"}},
        {layout, "Page2", "dsPartA_Gen", {"SoftwareBy"}, {}},
        {layout, "Page3", "dsPartB", Lettered("tti_9", "abcd") + Keys{"tti_10", "tti_11", "tti_12", "tti_14"},
         {"tti_13a", "tti_13b", "tti_14a", "tti_14b"}},
        {layout, "InPageVerificationBlock", "dsPartB", Signatory + Keys{"veri_place", "veri_date"} + Employer, {}},
        {layout, "InPageVerificationBlock", "dsPartA_Gen", {"AssessmentYear"}, {}},
        {layout, "SeparateVerificationBlock", "dsPartB", Signatory, {}},
        {layout, "SeparateSalaryBlock", "dsPartB", Employer, {}},
        {layout, "Page6", "dsSchedule_HP", HouseProperty, {"hp_15", "hp_25"}},
        {layout, "SPITable", "dsSchedule_SPI", {"SrNo", "Name", "PAN", "Relation", "NatureOfIncome", "Amount"}, {}},
        {layout, "SITable", "dsSchedule_SI", {"SrNo", "SectionCode", "SpecialRate", "Income", "Tax"}, {}},
        {layout, "SITable", "dsPartA_Gen", {"si_Tot_1"}, {}},
        {layout, "TaxPaymentTable", "dsSchedule_IT", {"SrNo", "Bank", "BSRCODE", "Date", "ChallanNo", "Amount"}, {}},
        {layout, "TaxPaymentTable", "dsPartA_Gen", {"it_Tot_1"}, {}},
        {layout, "TDS1Table", "dsSchedule_TDS1",
         {"SrNo", "TAN", "Name", "Income", "Deduction", "TaxPayable", "TaxDeposited", "Balance"}, {}},
        {layout, "TDS1Table", "dsPartA_Gen", Numbered("tds1_Tot_", 1, 5), {}},
        {layout, "TDS2Table", "dsSchedule_TDS2", {"SrNo", "TAN", "Name", "AmountPaid", "Date", "TaxDeposited", "Balance"}, {}},
        {layout, "TDS2Table", "dsPartA_Gen", Numbered("tds2_Tot_", 1, 3), {}},
        {layout, "HousePropertyRowsTable", "dsSchedule_HP1", PropertySlot("1"), {"hp_15"}},
        {layout, "Page12", "dsDetail", {"Description", "Amount1", "Amount2", "Amount3", "Amount4"}, {}},
    };
}

} // namespace

std::vector<PagePrints> ITR2And3Of2010PagesPrint()
{
    // ITR-2 first: the shared entries, then its own entries. Page2 of ITR-2 ends up with two
    // entries, SoftwareBy from dsPartA_Gen in the shared list and the income and tax keys of
    // dsPartB here.
    std::vector<PagePrints> pages = SharedPages("ITR2-2010.xml");
    const std::vector<PagePrints> itr2 = {
        {"ITR2-2010.xml", "Page2", "dsPartB",
         Keys{"ti_1", "ti_2"} + Suffixed("ti_3", "ai aii aiii b c") + Lettered("ti_4", "abc") + Numbered("ti_", 5, 14)
             + TaxLiability,
         {}},
        {"ITR2-2010.xml", "Page6", "dsSchedule_CG", ShortTermGains, {}},
        {"ITR2-2010.xml", "Page7", "dsSchedule_CG", LongTermGains + Accrual, {}},
        {"ITR2-2010.xml", "Page8", "dsSchedule_CG", OtherSources, {}},
        {"ITR2-2010.xml", "Page8", "dsSchedule_CYLA",
         Keys{"cyla_0b", "cyla_0c"} + Grid("cyla_", 1, 5, "abcd") + Keys{"cyla_6b", "cyla_6c", "cyla_7b", "cyla_7c"}
             + Grid("bfla_", 1, 5, "abc") + Keys{"bfla_6b", "bfla_7c"},
         {}},
        {"ITR2-2010.xml", "Page9", "dsSchedule_CYLA", YearsOfLosses + Grid("cfl_", 1, 8, "abcde") + Grid("cfl_", 9, 12, "bcde"),
         {}},
        // Chapter VI-A: every key the extraction writes for ITR-2, the total last.
        {"ITR2-2010.xml", "Page9", "dsSchedule_VIA", Lettered("via_", "abcdefghijklmn"), {}},
        // Exempt income: item 5 shows ei_6, the total ei_7; ei_5 is not printed.
        {"ITR2-2010.xml", "Page10", "dsSchedule_VIA", Numbered("ei_", 1, 4) + Keys{"ei_6", "ei_7"} + ReturnInformation, {}},
    };
    // The ITR-2 pages are appended after its shared pages, before anything of ITR-3.
    pages.insert(pages.end(), itr2.begin(), itr2.end());

    // ITR-3 adds the firm tables as the subreports IFTable and FirmIncomeTable. It puts all
    // capital gains on Page7, and it gathers current-year set-off, brought-forward losses and
    // carried-forward losses on Page9 with seven loss columns.
    const std::vector<PagePrints> itr3 = {
        {"ITR3-2010.xml", "Page2", "dsPartB",
         Keys{"ti_1", "ti_2", "ti_3"} + Suffixed("ti_4", "ai aii aiii b c") + Lettered("ti_5", "abc")
             + Numbered("ti_", 6, 15) + TaxLiability,
         {}},
        {"ITR3-2010.xml", "IFTable", "dsSchedule_IF", {"SrNo", "FirmName", "PAN", "Percentage", "Amount", "Capital"}, {}},
        {"ITR3-2010.xml", "IFTable", "dsPartA_Gen", {"if_Tot_1", "if_Tot_2"}, {}},
        {"ITR3-2010.xml", "FirmIncomeTable", "dsSchedule_BP",
         {"SrNo", "PAN", "Salary", "Interest", "Total", "Expenses", "NetIncome"}, {}},
        {"ITR3-2010.xml", "FirmIncomeTable", "dsPartA_Gen", Numbered("bp_Tot_", 1, 5), {}},
        {"ITR3-2010.xml", "Page7", "dsSchedule_CG", ShortTermGains + LongTermGains, {}},
        {"ITR3-2010.xml", "Page8", "dsSchedule_CG", Accrual + OtherSources, {}},
        {"ITR3-2010.xml", "Page9", "dsSchedule_CYLA",
         Suffixed("cyla_0", "b c d") + Grid("cyla_", 1, 6, "abcde") + Suffixed("cyla_7", "b c d") + Suffixed("cyla_8", "b c d")
             + Grid("bfla_", 1, 6, "abc") + Keys{"bfla_7b", "bfla_8c"} + YearsOfLosses + Grid("cfl_", 1, 8, "abcdefg")
             + Grid("cfl_", 9, 12, "bcdefg"),
         {}},
        // Chapter VI-A: every key the extraction writes for ITR-3, the total last.
        {"ITR3-2010.xml", "Page10", "dsSchedule_VIA",
         Lettered("via_", "abcdefghijklmno") + Numbered("ei_", 1, 7) + ReturnInformation, {}},
    };
    // The ITR-3 shared pages are built here so that they follow all of ITR-2.
    std::vector<PagePrints> shared3 = SharedPages("ITR3-2010.xml");
    pages.insert(pages.end(), shared3.begin(), shared3.end());
    // itr3 was built earlier but is appended last, after the ITR-3 shared pages.
    pages.insert(pages.end(), itr3.begin(), itr3.end());
    return pages;
}

} // namespace pelmora::test
