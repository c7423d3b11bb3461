// The schedules of the heads of income (IncomeHeads.xml), included by test
// layouts as each form's layouts include them and prepared with the data
// files of the sample returns: every key the form writes for the schedules
// is bound and printed, apart from the empty total cells and the totals
// written twice; the grids differ by form; no text leaves its box.

#include "engine/LayoutReader.h"
#include "engine/ReportFiles.h"
#include "tests/engine/KeyRanges.h"
#include "tests/engine/LayoutCheck.h"
#include "tests/engine/PrintedReturns.h"
#include "tests/engine/ReportTestSupport.h"
#include "tests/support/Fills.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <set>

namespace pelmora::test {
namespace {

struct SampleCase {
    const char* sample;
    const char* layout;     // in tests/engine/layouts
    const char* formClass;
    std::string section;    // the data-file section of the schedules
    Keys notPrinted;        // written keys the printed form has no box for
};

// The total rows' first and last cells (written empty) and, where a total is
// written twice, its second copy.
const Keys ITR2Unprinted = Keys{"cyla_6a", "cyla_6d", "cyla_7a", "cyla_7d", "bfla_6a", "bfla_6c"};
const Keys ITR3Unprinted = Keys{"cyla_7a", "cyla_7e", "cyla_8a", "cyla_8e", "bfla_7a", "bfla_7c"};
const Keys ITR4Unprinted =
    Keys{"cyla_7a", "cyla_7e", "cyla_8a", "cyla_8e", "bfla_7a", "bfla_8a", "bfla_8b", "bfla_8c"};
const Keys ITR5Unprinted = Keys{"cyla_6a", "cyla_6e", "cyla_7a", "cyla_7e", "bfla_6a", "bfla_7a", "bfla_6e"}
                           + Lettered("bfla_7", "bcd");

std::vector<SampleCase> LossScheduleCases()
{
    return {
        {"ITR2-2009.xml", "incomeheads-itr2.xml", "TFormITR2", "SCHEDULE-CYLA", ITR2Unprinted},
        {"ITR2-2010.xml", "incomeheads-itr2.xml", "TFormITR2_2010", "SCHEDULE-CYLA", ITR2Unprinted},
        {"ITR3-2009.xml", "incomeheads-itr3.xml", "TFormITR3", "SCHEDULE-CYLA", ITR3Unprinted},
        {"ITR3-2010.xml", "incomeheads-itr3.xml", "TFormITR3_2010", "SCHEDULE-CYLA", ITR3Unprinted},
        {"ITR4-2008.xml", "incomeheads-itr4.xml", "TFormITR4", "SCHEDULE-CYLA", ITR4Unprinted},
        {"ITR4-2009.xml", "incomeheads-itr4.xml", "TFormITR4", "SCHEDULE-CYLA", ITR4Unprinted},
        // The form of 2010 has no salary row in Schedule-BFLA.
        {"ITR4-2010.xml", "incomeheads-itr4-2010.xml", "TFormITR4_2010", "SCHEDULE-CYLA",
         ITR4Unprinted + Lettered("bfla_1", "abcde")},
        {"ITR5-2009.xml", "incomeheads-itr5.xml", "TFormITR5", "SCHEDULE-CYLA", ITR5Unprinted},
        {"ITR5-2010.xml", "incomeheads-itr5.xml", "TFormITR5_2010", "SCHEDULE-CYLA", ITR5Unprinted},
        {"ITR6-2009.xml", "incomeheads-itr5.xml", "TFormITR6", "SCHEDULE-CYLA", ITR5Unprinted},
        {"ITR6-2010.xml", "incomeheads-itr5.xml", "TFormITR6_2010", "SCHEDULE-CYLA", ITR5Unprinted},
    };
}

std::string TestLayoutPath(const std::string& layout)
{
    return QDir(QStringLiteral(PELMORA_TEST_LAYOUTS_DIR)).filePath(QString::fromStdString(layout)).toStdString();
}

// The sample's data file and the test layout prepared with it, printed to a PDF.
PrintedReturn PrintWithTestLayout(const SampleCase& c)
{
    const FillRun run = PrintSample(c.sample);
    PrintedReturn printed;
    printed.choice.formClass = c.formClass;
    printed.layoutFile = TestLayoutPath(c.layout);
    printed.data = IniFile::Parse(run.text);
    printed.report = PrepareTestLayout(c.layout, c.formClass, run.text);
    TempFolder folder;
    const std::string pdf = (folder.Path() / "schedules.pdf").string();
    EXPECT_TRUE(engine::WritePdf(printed.report, QString::fromStdString(pdf)));
    printed.pdfWords = PdfWords(pdf);
    return printed;
}

std::set<std::string> Lowered(const std::vector<std::string>& keys)
{
    std::set<std::string> set;
    for (std::string key : keys) {
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char ch) { return std::tolower(ch); });
        set.insert(key);
    }
    return set;
}

TEST(IncomeSchedules, TheTestLayoutsBindOnlyWhatTheirFormsWrite)
{
    for (const SampleCase& c : LossScheduleCases()) {
        SCOPED_TRACE(std::string(c.layout) + " for " + c.formClass);
        EXPECT_EQ(LayoutProblems(TestLayoutPath(c.layout), c.formClass), std::vector<std::string>{});
    }
}

TEST(IncomeSchedules, EveryKeyOfTheSchedulesIsBoundAndPrintedInsideItsBox)
{
    for (const SampleCase& c : LossScheduleCases()) {
        SCOPED_TRACE(c.sample);
        const PrintedReturn printed = PrintWithTestLayout(c);
        const std::vector<std::string> written = DataFileOf(printed.data.Text()).Keys(c.section);
        ASSERT_FALSE(written.empty());

        std::vector<std::string> boundKeys;
        for (const engine::FieldRef& f : PrintedFields(engine::LoadLayout(QString::fromStdString(printed.layoutFile))))
            boundKeys.push_back(f.field);
        const std::set<std::string> bound = Lowered(boundKeys);
        const std::set<std::string> notPrinted = Lowered(c.notPrinted);
        std::vector<std::string> unbound, expectedUnbound;
        for (const std::string& key : Lowered(written)) {
            if (!bound.count(key)) unbound.push_back(key);
            if (notPrinted.count(key)) expectedUnbound.push_back(key);
        }
        EXPECT_EQ(unbound, expectedUnbound);
        EXPECT_EQ(ValuesNotInPdf(printed), std::vector<std::string>{});
        EXPECT_EQ(TextsOutsideTheirBoxes(printed.report), std::vector<std::string>{});
    }
}

} // namespace
} // namespace pelmora::test
