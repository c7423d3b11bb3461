// What each design page of the ITR-1 layout of 2008 and 2009 prints.

#include "tests/reports/KeyRanges.h"
#include "tests/reports/PagesPrintByForm.h"

namespace pelmora::test {

std::vector<PagePrints> ITR1PagesPrint()
{
    // Every entry covers one design page and one data set, with the fields first and the check
    // boxes second. A page that reads two data sets therefore takes two entries: Page8 prints
    // dsPartB and also the AssessmentYear of dsPartA_Gen, and each table page pairs its list data
    // set with the totals that dsPartA_Gen holds, such as tds1_Tot_1 to tds1_Tot_5 under the
    // dsSchedule_TDS1 rows of Page10. On Page2, ti_20 is listed as a field while ti_20a and ti_20b
    // are listed as check boxes, so that page must print all three.
    return {
        {"ITR1.xml", "Page1", "dsPartA_Gen",
         Keys{"AssessmentYear", "pi_FirstName", "pi_MiddleName", "pi_LastName", "pi_PAN"} + Numbered("pi_Address", 1, 4)
             + Keys{"pi_DOB", "pi_City", "pi_State", "pi_Pin", "pi_Email", "pi_Phone", "fs_Section", "fs_Ward",
                    "fs_OriginalReceipt", "Last1", "Last2", "User"},
         Keys{"pi_Sex1", "pi_Sex2"} + Numbered("pi_Category", 1, 3) + Keys{"fs_Original", "fs_Revised"}
             + Numbered("fs_RStatus", 1, 3)},
        {"ITR1.xml", "Page1", "dsPartB",
         Keys{"ti_1"} + Lettered("ti_2", "abc") + Keys{"ti_3"} + Lettered("ti_4", "abcdefghijklm")
             + Keys{"ti_5", "ti_6", "ti_7"},
         {}},
        {"ITR1.xml", "Page2", "dsPartB",
         Lettered("ti_8", "ab") + Lettered("ti_9", "abcd") + Keys{"ti_10", "ti_11", "ti_12"} + Lettered("ti_13", "abcd")
             + Keys{"ti_14"} + Lettered("ti_15", "abcd") + Keys{"ti_16", "ti_17", "ti_18", "ti_20"},
         Keys{"ti_19a", "ti_19b", "ti_20a", "ti_20b"}},
        {"ITR1.xml", "Page8", "dsPartB",
         Numbered("oi_", 1, 8) + Keys{"ei_1", "veri_signby", "veri_father", "veri_place", "veri_date"}, {}},
        {"ITR1.xml", "Page8", "dsPartA_Gen", {"AssessmentYear"}, {}},
        {"ITR1.xml", "Page10", "dsSchedule_TDS1",
         {"SrNo", "TAN", "UTN", "Name", "Income", "Deduction", "TaxPayable", "TaxDeposited", "Balance"}, {}},
        {"ITR1.xml", "Page10", "dsPartA_Gen", Numbered("tds1_Tot_", 1, 5), {}},
        {"ITR1.xml", "Page11", "dsSchedule_TDS2",
         {"SrNo", "TAN", "UTN", "Name", "AmountPaid", "Date", "TaxDeposited", "Balance"}, {}},
        {"ITR1.xml", "Page11", "dsPartA_Gen", Numbered("tds2_Tot_", 1, 3), {}},
        {"ITR1.xml", "Page9", "dsSchedule_IT", {"SrNo", "Bank", "BSRCODE", "Date", "ChallanNo", "Amount"}, {}},
        {"ITR1.xml", "Page9", "dsPartA_Gen", {"it_Tot_1"}, {}},
        {"ITR1.xml", "Page3", "dsSchedule_S",
         Keys{"emp_nm1", "emp_add1", "emp_city", "emp_state", "emp_pin", "emp_pan"} + Numbered("s", 1, 6), {}},
    };
}

} // namespace pelmora::test
