// The schedules of the heads of income (IncomeHeads.xml) and of business
// income (BusinessIncome.xml), included by test layouts as each form's
// layouts include them and prepared with the data files of the sample
// returns: every key the form writes for the schedules is bound and printed,
// apart from the empty total cells and the totals written twice; the grids
// differ by form; no text leaves its box.

#include "reports/ReportPreparation.h"
#include "tests/reports/KeyRanges.h"
#include "tests/reports/LayoutCheck.h"
#include "tests/support/Fills.h"
#include "tests/support/reports/PrintedReturns.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <set>

namespace pelmora::test {
namespace {

// The keys of a data-file section that begin with prefix.
struct KeysOf {
    std::string section;
    std::string prefix;
};

struct SampleCase {
    const char* sample;
    const char* layout;       // in tests/reports/layouts
    const char* reportLayout; // of the report whose data sets it reads
    std::vector<KeysOf> schedules;
    Keys notPrinted;          // written keys the printed form has no box for
};

const std::vector<KeysOf> LossSchedules = {{"SCHEDULE-CYLA", ""}};
const std::vector<KeysOf> BusinessSchedules = {{"SCHEDULE-BP", ""}, {"SCHEDULE-DPM", ""}, {"SCHEDULE-ESR", "esr_"}};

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
        {"ITR2-2009.xml", "incomeheads-itr2.xml", "ITR2.xml", LossSchedules, ITR2Unprinted},
        {"ITR2-2010.xml", "incomeheads-itr2.xml", "ITR2-2010.xml", LossSchedules, ITR2Unprinted},
        {"ITR3-2009.xml", "incomeheads-itr3.xml", "ITR3.xml", LossSchedules, ITR3Unprinted},
        {"ITR3-2010.xml", "incomeheads-itr3.xml", "ITR3-2010.xml", LossSchedules, ITR3Unprinted},
        {"ITR4-2008.xml", "incomeheads-itr4.xml", "ITR4-2008.xml", LossSchedules, ITR4Unprinted},
        {"ITR4-2009.xml", "incomeheads-itr4.xml", "ITR4-2009.xml", LossSchedules, ITR4Unprinted},
        // The form of 2010 has no salary row in Schedule-BFLA.
        {"ITR4-2010.xml", "incomeheads-itr4-2010.xml", "ITR4-2010.xml", LossSchedules,
         ITR4Unprinted + Lettered("bfla_1", "abcde")},
        {"ITR5-2009.xml", "incomeheads-itr5.xml", "ITR5-2009.xml", LossSchedules, ITR5Unprinted},
        {"ITR5-2010.xml", "incomeheads-itr5.xml", "ITR5-2010.xml", LossSchedules, ITR5Unprinted},
        {"ITR6-2009.xml", "incomeheads-itr5.xml", "ITR6-2009.xml", LossSchedules, ITR5Unprinted},
        {"ITR6-2010.xml", "incomeheads-itr5.xml", "ITR6-2010.xml", LossSchedules, ITR5Unprinted},
    };
}

std::vector<SampleCase> BusinessScheduleCases()
{
    return {
        {"ITR4-2008.xml", "businessincome-itr4.xml", "ITR4-2008.xml", BusinessSchedules, {}},
        {"ITR4-2009.xml", "businessincome-itr4.xml", "ITR4-2009.xml", BusinessSchedules, {}},
        {"ITR4-2010.xml", "businessincome-itr4.xml", "ITR4-2010.xml", BusinessSchedules, {}},
        {"ITR5-2009.xml", "businessincome-itr5.xml", "ITR5-2009.xml", BusinessSchedules, {}},
        {"ITR5-2010.xml", "businessincome-itr5.xml", "ITR5-2010.xml", BusinessSchedules, {}},
        {"ITR6-2009.xml", "businessincome-itr6.xml", "ITR6-2009.xml", BusinessSchedules, {}},
        {"ITR6-2010.xml", "businessincome-itr4.xml", "ITR6-2010.xml", BusinessSchedules, {}},
    };
}

const std::vector<KeysOf> CapitalGainsOf2And3 = {{"SCHEDULE-CG", "cg_"}, {"SCHEDULE-CG", "os_"}};
const std::vector<KeysOf> CapitalGainsOf4To6 = {{"SCHEDULE-ESR", "cg_"}, {"SCHEDULE-ESR", "os_"}};

std::vector<SampleCase> CapitalGainsCases()
{
    return {
        {"ITR2-2009.xml", "incomeheads-cg-itr2.xml", "ITR2.xml", CapitalGainsOf2And3, {}},
        {"ITR3-2009.xml", "incomeheads-cg-itr2.xml", "ITR3.xml", CapitalGainsOf2And3, {}},
        {"ITR2-2010.xml", "incomeheads-cg-itr3-2010.xml", "ITR2-2010.xml", CapitalGainsOf2And3, {}},
        {"ITR3-2010.xml", "incomeheads-cg-itr3-2010.xml", "ITR3-2010.xml", CapitalGainsOf2And3, {}},
        {"ITR4-2008.xml", "incomeheads-cg-itr4.xml", "ITR4-2008.xml", CapitalGainsOf4To6, {}},
        {"ITR4-2009.xml", "incomeheads-cg-itr4.xml", "ITR4-2009.xml", CapitalGainsOf4To6, {}},
        {"ITR5-2009.xml", "incomeheads-cg-itr4.xml", "ITR5-2009.xml", CapitalGainsOf4To6, {}},
        {"ITR6-2009.xml", "incomeheads-cg-itr6.xml", "ITR6-2009.xml", CapitalGainsOf4To6, {}},
        {"ITR4-2010.xml", "incomeheads-cg-2010.xml", "ITR4-2010.xml", CapitalGainsOf4To6, {}},
        {"ITR5-2010.xml", "incomeheads-cg-2010.xml", "ITR5-2010.xml", CapitalGainsOf4To6, {}},
        {"ITR6-2010.xml", "incomeheads-cg-itr6-2010.xml", "ITR6-2010.xml", CapitalGainsOf4To6, {}},
    };
}

std::vector<SampleCase> AllCases()
{
    std::vector<SampleCase> cases = LossScheduleCases();
    for (SampleCase& c : BusinessScheduleCases()) cases.push_back(std::move(c));
    for (SampleCase& c : CapitalGainsCases()) cases.push_back(std::move(c));
    return cases;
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
    printed.choice.entry = ReportWithLayout(c.reportLayout);
    printed.layoutFile = TestLayoutPath(c.layout);
    printed.data = IniFile::Parse(run.text);
    printed.report = PrepareTestLayout(c.layout, c.reportLayout, run.text);
    TempFolder folder;
    const std::string pdf = (folder.Path() / "schedules.pdf").string();
    EXPECT_TRUE(WritePdf(printed.report, QString::fromStdString(pdf)));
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

// "band: object" for each box, rectangle or line of a band that reaches
// past the band's height or the 190 mm between the page margins, or that
// ends less than a millimetre short of the right margin, where the
// schedule's own rule stands (two rules side by side).
std::vector<std::string> ObjectsOutsideTheirBands(const engine::Report& report)
{
    std::vector<std::string> outside;
    constexpr double slack = 0.01;
    for (const auto& page : report.pages)
        for (const engine::DataBand& band : page->dataBands)
            for (const engine::LayoutObject& o : band.objects) {
                QRectF box;
                std::string what;
                if (const auto* t = std::get_if<engine::TextObject>(&o)) {
                    box = t->box;
                    what = t->field ? t->field->field : t->text;
                } else if (const auto* r = std::get_if<engine::RectObject>(&o)) {
                    box = r->box;
                    what = "a rectangle";
                } else if (const auto* l = std::get_if<engine::LineObject>(&o)) {
                    box = QRectF(l->from, l->to).normalized();
                    what = "a line";
                } else {
                    continue;
                }
                if (box.left() < -slack || box.top() < -slack || box.right() > 190 + slack
                    || box.bottom() > band.height + slack || (box.right() > 189 && box.right() < 190 - slack))
                    outside.push_back(band.name + ": " + what);
            }
    return outside;
}

TEST(IncomeSchedules, TheTestLayoutsBindOnlyWhatTheirFormsWrite)
{
    for (const SampleCase& c : AllCases()) {
        SCOPED_TRACE(std::string(c.layout) + " for " + c.reportLayout);
        EXPECT_EQ(LayoutProblems(TestLayoutPath(c.layout), c.reportLayout), std::vector<std::string>{});
        EXPECT_EQ(ObjectsOutsideTheirBands(reports::LoadFormLayout(QString::fromStdString(TestLayoutPath(c.layout)))),
                  std::vector<std::string>{});
    }
}

TEST(IncomeSchedules, EveryKeyOfTheSchedulesIsBoundAndPrintedInsideItsBox)
{
    for (const SampleCase& c : AllCases()) {
        SCOPED_TRACE(std::string(c.sample) + " on " + c.layout);
        const PrintedReturn printed = PrintWithTestLayout(c);
        const DataFile data = DataFileOf(printed.data.Text());
        std::vector<std::string> written;
        for (const KeysOf& schedule : c.schedules) {
            std::size_t before = written.size();
            for (const std::string& key : data.Keys(schedule.section))
                if (key.starts_with(schedule.prefix)) written.push_back(key);
            EXPECT_GT(written.size(), before) << schedule.section << " " << schedule.prefix;
        }

        std::vector<std::string> boundKeys;
        for (const engine::FieldRef& f : PrintedFields(reports::LoadFormLayout(QString::fromStdString(printed.layoutFile))))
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
        // Each design page of the test layout holds what the form prints on one sheet.
        EXPECT_EQ(printed.report.sheets.size(),
                  reports::LoadFormLayout(QString::fromStdString(printed.layoutFile)).pages.size());
        EXPECT_EQ(TextsOutsideTheirBoxes(printed.report), std::vector<std::string>{});
    }
}

// The accrual table of the ITR-6 layout of 2010 has a period before the
// four that the return gives: each value stands under its own period.
TEST(IncomeSchedules, TheITR6AccrualOf2010PrintsEachPeriodUnderItsHead)
{
    const engine::PreparedReport report = PrepareTestLayout(
        "incomeheads-cg-itr6-2010.xml", "ITR6-2010.xml", "[SCHEDULE-ESR]\ncg_D1a=111\ncg_D4d=444\n");
    ASSERT_EQ(report.sheets.size(), 2u);
    const engine::Sheet& sheet = report.sheets[1];
    const engine::PreparedText* first = FindText(sheet, "111");
    const engine::PreparedText* last = FindText(sheet, "444");
    const engine::PreparedText* firstHead = FindText(sheet, "16/06- 15/09");
    const engine::PreparedText* lastHead = FindText(sheet, "16/03- 31/03");
    ASSERT_TRUE(first && last && firstHead && lastHead && FindText(sheet, "Up to 15/06"));
    EXPECT_DOUBLE_EQ(first->box.left(), firstHead->box.left());
    EXPECT_DOUBLE_EQ(last->box.left(), lastHead->box.left());
}

// Where the forms' grids differ: the columns of the losses carried forward
// and the caption of the business loss that ITR-3 sets off.
TEST(IncomeSchedules, TheLossGridsPrintTheColumnsOfTheirForm)
{
    struct Case {
        const char* layout;
        const char* reportLayout;
        bool speculativeLoss;     // CFL's column of the loss from speculative business
        bool businessLoss;        // CFL's column of the other business loss
        bool firmsCaption;        // "Total Loss (6vi of Schedule BP)" over CYLA's business loss
    };
    for (const Case& c : {Case{"incomeheads-itr2.xml", "ITR2.xml", false, false, false},
                          Case{"incomeheads-itr3.xml", "ITR3.xml", false, true, true},
                          Case{"incomeheads-itr4.xml", "ITR4-2009.xml", true, true, false},
                          Case{"incomeheads-itr5.xml", "ITR5-2009.xml", true, true, false}}) {
        SCOPED_TRACE(c.layout);
        const std::vector<std::string> texts = AllTexts(PrepareTestLayout(c.layout, c.reportLayout, ""));
        auto has = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
        EXPECT_EQ(has("Loss from speculative business"), c.speculativeLoss);
        EXPECT_EQ(has("Loss from business other than loss from speculative business"), c.businessLoss);
        EXPECT_EQ(has("Total Loss (6vi of Schedule BP)"), c.firmsCaption);
        EXPECT_TRUE(has("Other sources loss (from owning race horses)"));
    }
}

} // namespace
} // namespace pelmora::test
