// What each design page of the ITR-2 and ITR-3 layouts of 2008 and 2009
// prints. The two forms print the same pages but for the business income
// of ITR-3 (one more total-income item, the firm tables, a longer
// set-off), and they cut the capital-gains schedule at different places.

#include "tests/reports/KeyRanges.h"
#include "tests/reports/PagesPrintByForm.h"

namespace pelmora::test {
namespace {

// These are the Page1 fields that ITR2.xml and ITR3.xml both print through FirstPages. Unlike
// ITR-1, they include the representative's keys fs_RepName, fs_RepAddress and fs_RepPAN.
const Keys GeneralFields = Keys{"AssessmentYear", "User", "pi_FirstName", "pi_MiddleName", "pi_LastName", "pi_PAN"}
                           + Numbered("pi_Address", 1, 4)
                           + Keys{"pi_DOB", "pi_City", "pi_State", "pi_Pin", "pi_Email", "pi_Phone", "fs_Section",
                                  "fs_Ward", "fs_OriginalReceipt", "fs_RepName", "fs_RepAddress", "fs_RepPAN", "Last1",
                                  "Last2"};
// Each choice is a run of check boxes, one per option. For example, Numbered("pi_Category", 1, 3)
// stands for pi_Category1, pi_Category2 and pi_Category3, the same way Numbered("cfl_0", 1, 9)
// here matches Suffixed("cfl_0", "1 2 3 4 5 6 7 8 9") in the layouts of 2010.
const Keys GeneralChecks = Numbered("pi_Status", 1, 2) + Numbered("pi_Sex", 1, 2) + Numbered("pi_Category", 1, 3)
                           + Keys{"fs_Original", "fs_Revised"} + Numbered("fs_RStatus", 1, 3)
                           + Numbered("fs_RepAssessee", 1, 2);

// This is the tax part of Page2, appended after each form's own total-income keys. It includes
// tti_2, which the TaxLiability of the 2010 layouts leaves out.
const Keys TaxLiability = Lettered("tti_1", "abc") + Keys{"tti_2", "tti_3", "tti_4"} + Lettered("tti_5", "abcd")
                          + Keys{"tti_6"} + Lettered("tti_7", "abcd") + Keys{"tti_8"};
// Page3 prints taxes paid, the refund, the verification and the salary schedule together. tti_13
// appears only through its check boxes tti_13a and tti_13b, while tti_14 is both a field and the
// check boxes tti_14a and tti_14b.
const Keys TaxesPaidVerificationAndSalary = Lettered("tti_9", "abcd")
                                            + Keys{"tti_10", "tti_11", "tti_12", "tti_14", "veri_signby", "veri_father",
                                                   "veri_PAN", "veri_place", "veri_date", "emp_nm1", "emp_add1",
                                                   "emp_city", "emp_state", "emp_pin", "emp_pan"}
                                            + Numbered("s", 1, 6);

// A worked example: PropertySlot(1) gives hp_11, hp_12, hp_13, hp_14, hp_16, hp_17 and hp_1a to
// hp_1i. hp_15 is skipped because that key is printed as a check box and is listed among the
// checks instead.
Keys PropertySlot(int slot)
{
    const std::string p = "hp_" + std::to_string(slot);
    return Suffixed(p, "1 2 3 4 6 7") + Lettered(p, "abcdefghi");
}

// ITR-2 prints this run on Page4 beside house property, while ITR-3 prints it on Page5 together
// with GainsFromA6. This is why the capital gains are kept as two runs.
const Keys ShortTermGainsToA5 = Suffixed("cg_A", "1 2a 2bi 2bii 2biii 2biv 2c 2d 2e 2f 3 4 5");
const Keys GainsFromA6 = Keys{"cg_A6"}
                         + Suffixed("cg_B", "1 2a 2bi 2bii 2biii 2biv 2c 2d 2e 3a 3bi 3bii 3biii 3biv 3c 3d 3e 4 5")
                         + Keys{"cg_C"} + Lettered("cg_D1", "abcd") + Lettered("cg_D2", "abcd");
// The other-sources keys belong to the dsSchedule_CG data set on both forms: Page5 of ITR-2 and
// Page6 of ITR-3.
const Keys OtherSources = Suffixed("os_", "1a 1b 1c 1d 1e 1fi 1fii 1fiii 1g 2 3 4a 4b 4c 5");
const Keys AnnualInformation = Numbered("air_", 1, 8);

// A grid of keys: prefix + each row + each letter of cols.
Keys Grid(const std::string& prefix, int firstRow, int lastRow, const std::string& cols)
{
    // Rows run from firstRow to lastRow inclusive, so a firstRow above lastRow gives no keys.
    Keys keys;
    // A worked example: Grid("cyla_", 6, 7, "bc") gives cyla_6b, cyla_6c, cyla_7b and cyla_7c, row
    // by row.
    for (int row = firstRow; row <= lastRow; ++row) keys = keys + Lettered(prefix + std::to_string(row), cols);
    return keys;
}

// The losses carried forward: the year labels, rows 1 to 8 with the date
// of filing in column a, rows 9 to 12 from column b.
Keys LossesCarriedForward(const std::string& lossCols)
{
    // "a" is put before lossCols only for rows 1 to 8. With "bcde", this gives cfl_01 to cfl_09,
    // cfl_1a to cfl_8e (40 keys) and cfl_9b to cfl_12e (16 keys). ITR-3 passes "bcdefg" for its
    // two more loss columns.
    return Numbered("cfl_0", 1, 9) + Grid("cfl_", 1, 8, "a" + lossCols) + Grid("cfl_", 9, 12, lossCols);
}

// The pages both forms print alike: the tables of specified persons,
// special rates, tax payments and TDS, and the house-property rows.
std::vector<PagePrints> ListPages(const std::string& layout)
{
    // Both forms print these same entries, with only the layout file changed. Page12 reads
    // dsSchedule_HP1 and prints SrNo and only the first property slot, with its let-out tick
    // hp_15.
    return {
        {layout, "Page15", "dsSchedule_SPI", {"SrNo", "Name", "PAN", "Relation", "NatureOfIncome", "Amount"}, {}},
        {layout, "Page16", "dsSchedule_SI", {"SrNo", "SectionCode", "SpecialRate", "Income", "Tax"}, {}},
        {layout, "Page16", "dsPartA_Gen", {"si_Tot_1"}, {}},
        {layout, "Page9", "dsSchedule_IT", {"SrNo", "Bank", "BSRCODE", "Date", "ChallanNo", "Amount"}, {}},
        {layout, "Page9", "dsPartA_Gen", {"it_Tot_1"}, {}},
        {layout, "Page10", "dsSchedule_TDS1",
         {"SrNo", "TAN", "UTN", "Name", "Income", "Deduction", "TaxPayable", "TaxDeposited", "Balance"}, {}},
        {layout, "Page10", "dsPartA_Gen", Numbered("tds1_Tot_", 1, 5), {}},
        {layout, "Page11", "dsSchedule_TDS2", {"SrNo", "TAN", "UTN", "Name", "AmountPaid", "Date", "TaxDeposited", "Balance"},
         {}},
        {layout, "Page11", "dsPartA_Gen", Numbered("tds2_Tot_", 1, 3), {}},
        {layout, "Page12", "dsSchedule_HP1", Keys{"SrNo"} + PropertySlot(1), {"hp_15"}},
    };
}

// Pages 1 to 3: the general part, the computation of income and tax,
// taxes paid, refund, verification and salary.
std::vector<PagePrints> FirstPages(const std::string& layout, const Keys& totalIncome)
{
    // totalIncome is the one part that differs between the forms. Page3 also reads AssessmentYear
    // from dsPartA_Gen, so it takes two entries.
    return {
        {layout, "Page1", "dsPartA_Gen", GeneralFields, GeneralChecks},
        {layout, "Page2", "dsPartB", totalIncome + TaxLiability, {}},
        {layout, "Page3", "dsPartB", TaxesPaidVerificationAndSalary, Keys{"tti_13a", "tti_13b", "tti_14a", "tti_14b"}},
        {layout, "Page3", "dsPartA_Gen", {"AssessmentYear"}, {}},
    };
}

// This operator+ takes its left side by value and appends the right side to it. That lets the
// return statement at the end chain the tables without changing any of them, as Joined does in
// PagesPrintByForm.h.
std::vector<PagePrints> operator+(std::vector<PagePrints> a, const std::vector<PagePrints>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

std::vector<PagePrints> ITR2And3PagesPrint()
{
    // There are two property slots plus the totals hp_3a to hp_3c. Each slot's let-out tick, hp_15
    // and hp_25, is listed as a check box.
    const Keys houseProperty = PropertySlot(1) + PropertySlot(2) + Lettered("hp_3", "abc");
    const Keys houseChecks = {"hp_15", "hp_25"};
    // ITR-2 splits item 3 into ti_3ai to ti_3c. ITR-3 has an extra plain ti_3 for business income,
    // so its split moves to ti_4 and its numbered run ends at ti_15 rather than ti_14.
    const Keys itr2Income = Keys{"ti_1", "ti_2"} + Suffixed("ti_3", "ai aii aiii b c") + Lettered("ti_4", "abc")
                            + Numbered("ti_", 5, 14);
    const Keys itr3Income = Keys{"ti_1", "ti_2", "ti_3"} + Suffixed("ti_4", "ai aii aiii b c") + Lettered("ti_5", "abc")
                            + Numbered("ti_", 6, 15);
    const std::vector<PagePrints> itr2 = std::vector<PagePrints>{
        {"ITR2.xml", "Page4", "dsSchedule_HP", houseProperty, houseChecks},
        {"ITR2.xml", "Page4", "dsSchedule_CG", ShortTermGainsToA5, {}},
        {"ITR2.xml", "Page5", "dsSchedule_CG", GainsFromA6 + OtherSources, {}},
        {"ITR2.xml", "Page6", "dsSchedule_CYLA",
         Suffixed("cyla_", "0b 0c") + Grid("cyla_", 1, 5, "abcd") + Grid("cyla_", 6, 7, "bc") + Grid("bfla_", 1, 5, "abc")
             + Keys{"bfla_6b", "bfla_7c"} + LossesCarriedForward("bcde"),
         {}},
        // every section of the form's Chapter VI-A list and the total
        {"ITR2.xml", "Page6", "dsSchedule_VIA", Lettered("via_", "abcdefghijklmn"), {}},
        {"ITR2.xml", "Page7", "dsSchedule_VIA", Suffixed("ei_", "1 2 3 4 6 7") + AnnualInformation, {}},
    };
    // ITR-3 prints the firm tables on Page13 and Page14. Its set-off keys are wider, with columns
    // a to e and three in row 0, and they fill Page6, so its losses carried forward move to Page7
    // with Chapter VI-A.
    const std::vector<PagePrints> itr3 = std::vector<PagePrints>{
        {"ITR3.xml", "Page4", "dsSchedule_HP", houseProperty, houseChecks},
        {"ITR3.xml", "Page13", "dsSchedule_IF", {"SrNo", "FirmName", "PAN", "Percentage", "Amount", "Capital"}, {}},
        {"ITR3.xml", "Page13", "dsPartA_Gen", {"if_Tot_1", "if_Tot_2"}, {}},
        {"ITR3.xml", "Page14", "dsSchedule_BP", {"SrNo", "PAN", "Salary", "Interest", "Total", "Expenses", "NetIncome"}, {}},
        {"ITR3.xml", "Page14", "dsPartA_Gen", Numbered("bp_Tot_", 1, 5), {}},
        {"ITR3.xml", "Page5", "dsSchedule_CG", ShortTermGainsToA5 + GainsFromA6, {}},
        {"ITR3.xml", "Page6", "dsSchedule_CG", OtherSources, {}},
        {"ITR3.xml", "Page6", "dsSchedule_CYLA",
         Suffixed("cyla_", "0b 0c 0d") + Grid("cyla_", 1, 6, "abcde") + Grid("cyla_", 7, 8, "bcd")
             + Grid("bfla_", 1, 6, "abc") + Keys{"bfla_7b", "bfla_8c"},
         {}},
        {"ITR3.xml", "Page7", "dsSchedule_CYLA", LossesCarriedForward("bcdefg"), {}},
        {"ITR3.xml", "Page7", "dsSchedule_VIA", Lettered("via_", "abcdefghijklmno") + Numbered("ei_", 1, 7) + AnnualInformation,
         {}},
    };
    // The pages are ordered ITR-2 first: its first pages, then its own pages, then its list pages,
    // and after that the same three groups for ITR-3.
    return FirstPages("ITR2.xml", itr2Income) + itr2 + ListPages("ITR2.xml") + FirstPages("ITR3.xml", itr3Income) + itr3
           + ListPages("ITR3.xml");
}

} // namespace pelmora::test
