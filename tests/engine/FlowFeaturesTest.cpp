// The lists of the frame of the 2010 layouts that no writer fills, with rows
// written here (test layout flow.xml on the data sets of the ITR-4 form of
// 2010): group bands, a band that keeps its header, growing text, per-row
// styling and the house-property continuation rows; a schedule across
// sheets, a note that keeps with the band before it and a page whose sheet
// opens only when it prints (continued.xml); and the verification switch of
// the 2010 returns (verification.xml).

#include "engine/TextBox.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

namespace pelmora::test {
namespace {

using engine::PreparedReport;
using engine::PreparedText;

std::string Row(const std::string& prefix, int n, const std::string& keys)
{
    return "[" + prefix + std::to_string(n) + "]\r\nSrNo=" + std::to_string(n) + "\r\n" + keys;
}

std::string SpacerRows(int n)
{
    std::string rows;
    for (int i = 1; i <= n; ++i) rows += Row("SCHEDULE-SPI-", i, "Name=spacer " + std::to_string(i) + "\r\n");
    return rows;
}

PreparedReport Flow(const std::string& rows) { return PrepareTestLayout("flow.xml", "ITR4-2010.xml", rows); }

std::vector<const PreparedText*> TextsNamed(const engine::Sheet& sheet, const std::vector<std::string>& values)
{
    std::vector<const PreparedText*> found;
    for (const std::string& v : values) found.push_back(FindText(sheet, v));
    return found;
}

TEST(GroupBands, FrameEachRunOfRowsWithTheSameGroupName)
{
    const PreparedReport report =
        Flow(Row("PNLDTL-", 1, "GroupName=Income\r\nDescription=Sales\r\nAmount=100\r\n")
             + Row("PNLDTL-", 2, "GroupName=Income\r\nDescription=Other\r\nAmount=5\r\n")
             + Row("PNLDTL-", 3, "GroupName=Expenses\r\nDescription=Rent\r\nAmount=30\r\n"));
    ASSERT_EQ(report.sheets.size(), 1u); // page 1 printed nothing, so the header needs no new sheet
    const std::vector<std::string> expected = {
        "Schedule-PNL (In Detail)", "Income", "Description", "Amount", "Sales", "100", "Other", "5",
        "Expenses", "Description", "Amount", "Rent", "30", "Page: 1",
    };
    EXPECT_EQ(Texts(report.sheets[0]), expected);
    // The empty group footer leaves its room after each group.
    const PreparedText* lastOfIncome = FindText(report.sheets[0], "Other");
    const PreparedText* expenses = FindText(report.sheets[0], "Expenses");
    ASSERT_TRUE(lastOfIncome && expenses);
    EXPECT_NEAR(expenses->box.top() - lastOfIncome->box.bottom(), 7.67, 0.01);
}

TEST(GroupBands, AHeaderThatStartsANewSheetDoesSoOnlyWhenItPrints)
{
    EXPECT_EQ(Flow(SpacerRows(2)).sheets.size(), 1u);
    const PreparedReport report = Flow(SpacerRows(2) + Row("PNLDTL-", 1, "GroupName=G\r\nDescription=D\r\n"));
    ASSERT_EQ(report.sheets.size(), 2u);
    EXPECT_EQ(Texts(report.sheets[1]).at(0), "Schedule-PNL (In Detail)");
}

// 52 spacer rows leave room for the detail header but not for the header
// and its first row together.
TEST(KeepHeader, TheHeaderMovesToTheNextSheetWithTheFirstRow)
{
    const PreparedReport report = Flow(SpacerRows(52) + Row("DETAIL-", 1, "Description=Basic pay\r\nAmount1=1000\r\n"));
    ASSERT_EQ(report.sheets.size(), 2u);
    const std::vector<std::string> first = Texts(report.sheets[0]);
    EXPECT_EQ(first.at(first.size() - 2), "spacer 52");
    const std::vector<std::string> second = Texts(report.sheets[1]);
    ASSERT_GE(second.size(), 3u);
    EXPECT_EQ(second[0], "Schedule-S (In Detail)");
    EXPECT_EQ(second[1], "Basic pay");
    EXPECT_NEAR(FindText(report.sheets[1], "Schedule-S (In Detail)")->box.top(), 10, 0.01);
}

TEST(GrowingText, GrowsItsBandAndStretchesWhatReachesTheBandsFoot)
{
    const std::string longText =
        "Allowances to the extent chargeable to tax, including house rent, conveyance, children education, "
        "leave travel and the value of perquisites as given in the certificate of the employer";
    const PreparedReport report = Flow(Row("DETAIL-", 1, "Description=" + longText + "\r\nAmount1=1\r\n")
                                       + Row("DETAIL-", 2, "Description=Short\r\nAmount1=2\r\n"));
    const auto [grown, amount, next] = [&] {
        auto t = TextsNamed(report.sheets.at(0), {longText, "1", "Short"});
        return std::tuple(t[0], t[1], t[2]);
    }();
    ASSERT_TRUE(grown && amount && next);
    EXPECT_GT(grown->box.height(), 5.5 * 2); // at least three lines
    EXPECT_DOUBLE_EQ(amount->box.height(), grown->box.height());
    EXPECT_NEAR(next->box.top(), grown->box.bottom(), 0.01);
    EXPECT_DOUBLE_EQ(next->box.height(), 5.5);
}

struct StyledLine {
    const char* lineId;
    bool bold, italic, underline;
    QColor description;
    double leftPx;
    QColor amounts;
};

// The styles stay on the objects from row to row: "GF" keeps the colours of
// the row before it.
TEST(RowStyleHook, StylesEachSalaryDetailLineByItsLineId)
{
    const QColor blue(0, 0, 255), green(0, 128, 0), maroon(128, 0, 0), black(0, 0, 0);
    const std::vector<StyledLine> lines = {
        {"GH", true, false, true, blue, 2, black},        {"GF", true, false, false, blue, 2, black},
        {"SGF", true, false, false, green, 2, green},     {"GF", true, false, false, green, 2, green},
        {"SSGH", true, true, true, maroon, 20, black},    {"SSGF", true, false, false, green, 20, black},
        {"SGH", true, false, true, green, 2, black},       {"other", false, false, false, black, 20, black},
    };
    std::string rows;
    for (std::size_t i = 0; i < lines.size(); ++i)
        rows += Row("DETAIL-", static_cast<int>(i) + 1,
                    "Description=line " + std::to_string(i + 1) + "\r\nLineID=" + lines[i].lineId + "\r\nAmount2=a"
                        + std::to_string(i + 1) + "\r\n");
    const PreparedReport report = Flow(rows);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].lineId);
        const StyledLine& l = lines[i];
        const PreparedText* d = FindText(report.sheets.at(0), std::string("line ") + std::to_string(i + 1));
        const PreparedText* a = FindText(report.sheets.at(0), std::string("a") + std::to_string(i + 1));
        ASSERT_TRUE(d && a);
        EXPECT_EQ(d->look->style.bold, l.bold);
        EXPECT_EQ(d->look->style.italic, l.italic);
        EXPECT_EQ(d->look->style.underline, l.underline);
        EXPECT_EQ(d->look->style.color, l.description);
        EXPECT_NEAR(d->box.left(), 10 + l.leftPx / engine::PxPerMm, 0.001);
        EXPECT_EQ(a->look->style.color, l.amounts);
    }
}

TEST(HousePropertyRows, RepeatTheFirstPropertyBlockOncePerRow)
{
    EXPECT_EQ(Texts(Flow("").sheets.at(0)), std::vector<std::string>{"Page: 1"});
    const PreparedReport report = Flow(Row("SCHEDULE-HP-", 1, "hp_11=12 Lake Road\r\nhp_15=1\r\nhp_1i=5000\r\n")
                                       + Row("SCHEDULE-HP-", 2, "hp_11=3 Hill View\r\nhp_15=0\r\nhp_1i=Nil\r\n"));
    const std::string text = TextOf(report.sheets.at(0));
    for (const char* value : {"12 Lake Road", "5000", "3 Hill View", "Nil"}) EXPECT_NE(text.find(value), std::string::npos) << value;
    std::vector<bool> ticks;
    for (const engine::PreparedItem& item : report.sheets[0].items)
        if (const auto* check = std::get_if<engine::PreparedCheck>(&item)) ticks.push_back(check->checked);
    EXPECT_EQ(ticks, (std::vector<bool>{true, false}));
}

// A sheet on which a schedule goes on opens with its name: the sheet a band
// of it breaks onto, and a design page's sheet that goes on with it. A sheet
// that a heading opens, within a container, needs none.
TEST(SchedulesAcrossSheets, EverySheetOnWhichAScheduleGoesOnOpensWithItsName)
{
    const PreparedReport fits = PrepareTestLayout("continued.xml", "ITR4-2010.xml", SpacerRows(2));
    ASSERT_EQ(fits.sheets.size(), 3u);
    EXPECT_EQ(Texts(fits.sheets[0]).at(0), "Schedule-X");
    EXPECT_EQ(Texts(fits.sheets[1]), (std::vector<std::string>{"Schedule-X (continued)", "more of X"}));
    EXPECT_EQ(Texts(fits.sheets[2]), (std::vector<std::string>{"Schedule-Y", "Details of Y"}));

    const PreparedReport breaks = PrepareTestLayout("continued.xml", "ITR4-2010.xml", SpacerRows(52));
    ASSERT_EQ(breaks.sheets.size(), 4u);
    EXPECT_EQ(Texts(breaks.sheets[1]), (std::vector<std::string>{"Schedule-X (continued)", "last lines of X"}));
    const PreparedText* title = FindText(breaks.sheets[1], "Schedule-X (continued)");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->look->style.bold && title->look->frame.Any());
    EXPECT_NEAR(title->box.top(), 10, 0.01);
    EXPECT_NEAR(FindText(breaks.sheets[1], "last lines of X")->box.top(), title->box.bottom(), 0.01);
    EXPECT_EQ(Texts(breaks.sheets[2]).at(0), "Schedule-X (continued)");
}

// Employers 2 to 3 on the annexure, with the note that names them, and
// property 3.
const std::string Employers = "[ANNEXURE-S]\r\nFrom=2\r\nTo=3\r\nNote=Employers 2 to 3: see the annexure\r\n"
                              "Employer2=SECOND EMPLOYER\r\nEmployer3=THIRD EMPLOYER\r\n";
const std::string Property = "[ANNEXURE-HP]\r\nFrom=3\r\nTo=3\r\nhp_31=3 ANNEXURE STREET\r\n";

// The note stands below the band before it where it fits there; where only
// that band fits, both go on to the next sheet, and no sheet holds the note
// alone.
TEST(KeepWithPrevious, TheNoteTakesTheBandBeforeItToTheNextSheetWhereItDoesNotFitBelowIt)
{
    const struct {
        int spacers;
        std::vector<std::string> endOfFirstSheet;
        std::vector<std::string> secondSheet;
    } cases[] = {
        {2, {"spacer 2", "last lines of X", "Employers 2 to 3: see the annexure"}, {"Schedule-X (continued)", "more of X"}},
        {48, {"spacer 47", "spacer 48"}, {"Schedule-X (continued)", "last lines of X", "Employers 2 to 3: see the annexure"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spacers);
        const PreparedReport report = PrepareTestLayout("continued.xml", "ITR4-2010.xml", SpacerRows(c.spacers) + Employers);
        ASSERT_GE(report.sheets.size(), 2u);
        const std::vector<std::string> first = Texts(report.sheets[0]);
        ASSERT_GE(first.size(), c.endOfFirstSheet.size());
        EXPECT_EQ(std::vector<std::string>(first.end() - c.endOfFirstSheet.size(), first.end()), c.endOfFirstSheet);
        EXPECT_EQ(Texts(report.sheets[1]), c.secondSheet);
    }
}

// A page whose sheet opens only when one of its bands prints adds no sheet
// where none does, and holds the bands that print one below the other, on
// a sheet with its footer.
TEST(SkipEmpty, APageThatPrintsNothingAddsNoSheet)
{
    EXPECT_EQ(PrepareTestLayout("continued.xml", "ITR4-2010.xml", SpacerRows(2)).sheets.size(), 3u);
    const PreparedReport report = PrepareTestLayout("continued.xml", "ITR4-2010.xml", SpacerRows(2) + Employers + Property);
    ASSERT_EQ(report.sheets.size(), 4u);
    EXPECT_EQ(Texts(report.sheets[3]), (std::vector<std::string>{"Employers", "SECOND EMPLOYER", "THIRD EMPLOYER",
                                                                  "Properties", "3 ANNEXURE STREET", "Annexures"}));
}

PreparedReport Verification(const std::string& isVerification)
{
    return PrepareTestLayout("verification.xml", "ITR1-2010.xml",
                             "[PART-A-GEN]\r\nUser=Courtesy : example.org\r\nSoftwareBy=Courtesy : example.org\r\n"
                             "IsVerification="
                                 + isVerification + "\r\n");
}

TEST(VerificationSwitch, ZeroKeepsTheInPageBlockAndLeavesNothingOfTheSeparatePage)
{
    const PreparedReport report = Verification("0");
    ASSERT_EQ(report.sheets.size(), 2u);
    EXPECT_EQ(Texts(report.sheets[0]), (std::vector<std::string>{"page one", "Courtesy : example.org"}));
    EXPECT_EQ(Texts(report.sheets[1]),
              (std::vector<std::string>{"page three", "verification in page", "Courtesy : example.org"}));
    const PreparedText* link = FindText(report.sheets[1], "Courtesy : example.org");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->look->href, QStringLiteral("https://example.org/"));
}

TEST(VerificationSwitch, OnePrintsTheSeparatePageOnASheetOfItsOwnWithItsFooter)
{
    const PreparedReport report = Verification("1");
    ASSERT_EQ(report.sheets.size(), 3u);
    EXPECT_EQ(Texts(report.sheets[1]), (std::vector<std::string>{"page three", "Courtesy : example.org"}));
    EXPECT_EQ(Texts(report.sheets[2]),
              (std::vector<std::string>{"verification on its own page", "separate footer"}));
}

TEST(VerificationSwitch, AValueThatIsNoNumberStopsThePreparation)
{
    for (const char* value : {"", "yes"}) {
        SCOPED_TRACE(value);
        EXPECT_THROW(Verification(value), engine::PreparationError);
    }
}

} // namespace
} // namespace pelmora::test
