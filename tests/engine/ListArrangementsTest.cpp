// What the layouts require of the engine, shown with the test layout
// arrangements.xml on the data sets of the ITR-1 form: single records, bands
// without data set, lists in the three arrangements, flowing onto further
// sheets and the page numbers.

#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelmora::test {
namespace {

using engine::PreparedCheck;
using engine::PreparedReport;

const std::string General = "[PART-A-GEN]\r\nUser=Courtesy : example.org\r\nAsOn=2009\r\npi_PAN=ABCDE1234F\r\n"
                            "pi_Sex1=1\r\nit_Tot_1=300\r\ntds1_Tot_1=77\r\ntds2_Tot_3=55\r\n"
                            "[PART-B]\r\nveri_place=Pune\r\n";

PreparedReport Prepare(const std::string& rows) { return PrepareTestLayout("arrangements.xml", "ITR1.xml", General + rows); }

// The printed texts of every sheet, each on a line of its own, after a line break.
std::string AllText(const PreparedReport& report)
{
    std::string all = "\n";
    for (const engine::Sheet& sheet : report.sheets) all += TextOf(sheet);
    return all;
}

// How many lines of text (as AllText gives it) are equal to line.
std::size_t LinesEqualTo(const std::string& text, const std::string& line)
{
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find("\n" + line + "\n", at)) != std::string::npos; ++at) ++n;
    return n;
}

// The lines between two marker lines (exclusive).
std::vector<std::string> Between(const std::string& text, const std::string& from, const std::string& to)
{
    std::vector<std::string> lines;
    std::size_t at = text.find("\n" + from + "\n");
    if (at == std::string::npos) return lines;
    at += from.size() + 2;
    for (std::size_t eol; (eol = text.find('\n', at)) != std::string::npos; at = eol + 1) {
        const std::string line = text.substr(at, eol - at);
        if (line == to) break;
        lines.push_back(line);
    }
    return lines;
}

TEST(SingleRecords, PrintOnceWithTheirFieldsExpressionsAndCheckBoxes)
{
    const PreparedReport report = Prepare("");
    const std::vector<std::string> texts = Texts(report.sheets.at(0));
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "ARRANGEMENTS"); // the title band comes first
    const std::string all = AllText(report);
    EXPECT_EQ(LinesEqualTo(all, "[For Individuals] as on 2009 of the year"), 1u);
    EXPECT_EQ(LinesEqualTo(all, "ABCDE1234F"), 1u);
    const auto check = std::find_if(report.sheets[0].items.begin(), report.sheets[0].items.end(),
                                    [](const auto& i) { return std::holds_alternative<PreparedCheck>(i); });
    ASSERT_NE(check, report.sheets[0].items.end());
    EXPECT_TRUE(std::get<PreparedCheck>(*check).checked);
}

TEST(BandsWithoutDataSet, PrintTheirRowCountOfEmptyRecords)
{
    const std::string all = AllText(Prepare(""));
    EXPECT_EQ(LinesEqualTo(all, "empty record"), 2u);
    EXPECT_EQ(LinesEqualTo(all, "never printed"), 0u);
}

struct ListCase {
    const char* name;
    std::string rows;
    std::vector<std::string> printed; // the table's lines from its heading's captions to the end
};

// A list band directly on its page: rows 1 to n print, n + 1 being the first
// row without a serial number; the header and footer only with rows.
TEST(ListOnPage, PrintsItsRowsUntilTheFirstMissingSerialNumber)
{
    const std::vector<ListCase> cases = {
        {"no rows", "", {}},
        {"blank serial number", "[SCHEDULE-IT-1]\r\nSrNo= \r\nBank=Hidden\r\n", {}},
        {"placeholder row", "[SCHEDULE-IT-1]\r\nSrNo=.\r\n", {"."}},
        {"one row", "[SCHEDULE-IT-1]\r\nSrNo=1\r\nBank=SBI\r\nBsrCode=0510\r\nAmount=250\r\n", {"1", "SBI", "0510", "250"}},
        {"rows with a continuation",
         "[SCHEDULE-IT-1]\r\nSrNo=1\r\nBank=SBI\r\nAmount=100\r\n"
         "[SCHEDULE-IT-2]\r\nSrNo=.\r\nBank=Fort branch\r\n"
         "[SCHEDULE-IT-3]\r\nSrNo=3\r\nBank=HDFC\r\nAmount=200\r\n",
         {"1", "SBI", "100", ".", "Fort branch", "3", "HDFC", "200"}},
        {"a gap ends the list",
         "[SCHEDULE-IT-1]\r\nSrNo=1\r\nBank=SBI\r\n[SCHEDULE-IT-2]\r\nSrNo=2\r\nBank=PNB\r\n"
         "[SCHEDULE-IT-4]\r\nSrNo=4\r\nBank=Unseen\r\n",
         {"1", "SBI", "2", "PNB"}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string all = AllText(Prepare(c.rows));
        const bool rows = !c.printed.empty();
        EXPECT_EQ(LinesEqualTo(all, "IT table"), rows ? 1u : 0u);
        EXPECT_EQ(LinesEqualTo(all, "300") > 0, rows); // the footer's total
        std::vector<std::string> body = Between(all, "04", "300");
        if (rows) {
            EXPECT_EQ(body, c.printed);
        }
        EXPECT_EQ(all.find("Unseen"), std::string::npos);
        EXPECT_EQ(all.find("Hidden"), std::string::npos);
    }
}

// The third arrangement: a container bound to the list itself prints its
// table once when row 1 exists.
TEST(ContainerOfItsOwnList, PrintsTheTableOnceWhenRowOneExists)
{
    const std::vector<ListCase> cases = {
        {"no rows", "", {}},
        {"placeholder row", "[SCHEDULE-TDS1-1]\r\nSrNo=.\r\n", {"."}},
        {"several rows",
         "[SCHEDULE-TDS1-1]\r\nSrNo=1\r\nName=Acme\r\nIncome=10\r\n[SCHEDULE-TDS1-2]\r\nSrNo=.\r\nName=Pune\r\n"
         "[SCHEDULE-TDS1-3]\r\nSrNo=3\r\nName=Zeta\r\nIncome=20\r\n",
         {"1", "Acme", "10", ".", "Pune", "3", "Zeta", "20"}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string all = AllText(Prepare(c.rows));
        EXPECT_EQ(LinesEqualTo(all, "TDS1 table"), c.printed.empty() ? 0u : 1u);
        EXPECT_EQ(LinesEqualTo(all, "77"), c.printed.empty() ? 0u : 1u);
        if (!c.printed.empty()) {
            EXPECT_EQ(Between(all, "Income", "77"), c.printed);
        }
    }
}

TEST(ContainerOfItsOwnList, StopsWithAnErrorWhereAGapWouldRepeatItForEver)
{
    try {
        Prepare("[SCHEDULE-TDS1-1]\r\nSrNo=1\r\nName=Acme\r\n[SCHEDULE-TDS1-3]\r\nSrNo=3\r\nName=Zeta\r\n");
        FAIL() << "a gap below a container of its own list must stop the preparation";
    } catch (const engine::PreparationError& error) {
        EXPECT_NE(std::string(error.what()).find("does not end"), std::string::npos) << error.what();
    }
}

TEST(SingleRecords, ABandAskingForEveryRecordOfOneStopsWithAnError)
{
    try {
        PrepareTestLayout("endless.xml", "ITR1.xml", General);
        FAIL() << "a single record never ends: printing all of its records must stop the preparation";
    } catch (const engine::PreparationError& error) {
        EXPECT_NE(std::string(error.what()).find("EveryGeneralRecord prints every record of dsPartA_Gen"), std::string::npos)
            << error.what();
    }
}

// However long a list, it prints to its last row: 20,001 rows in a container
// of their own list, more than one return's ten thousand tax payments with
// their continuation rows.
TEST(ContainerOfItsOwnList, PrintsALongListToItsLastRow)
{
    const int rows = 20001;
    std::string ini;
    for (int i = 1; i <= rows; ++i)
        ini += "[SCHEDULE-TDS1-" + std::to_string(i) + "]\r\nSrNo=" + std::to_string(i) + "\r\n";
    const std::string all = AllText(Prepare(ini));
    EXPECT_EQ(LinesEqualTo(all, "TDS1 table"), 1u);
    EXPECT_EQ(LinesEqualTo(all, "20001"), 1u);
    EXPECT_LT(all.find("\n20000\n"), all.find("\n20001\n"));
}

// The second arrangement: one container printed once, each list inside with
// its own rows, one after the other.
TEST(ContainerOfSeveralLists, PrintsEachListWithItsRows)
{
    const std::string both = AllText(Prepare("[SCHEDULE-TDS2-1]\r\nSrNo=1\r\nName=Bank A\r\nBalance=5\r\n"
                                                     "[SCHEDULE-S-1]\r\nSrNo=1\r\nemp_nm1=Employer A\r\n"));
    EXPECT_EQ(LinesEqualTo(both, "TDS2 table"), 1u);
    EXPECT_EQ(LinesEqualTo(both, "S table"), 1u);
    EXPECT_LT(both.find("Bank A"), both.find("S table"));
    EXPECT_LT(both.find("S table"), both.find("Employer A"));
    EXPECT_LT(both.find("Employer A"), both.find("closing line"));

    const std::string one = AllText(Prepare("[SCHEDULE-TDS2-1]\r\nSrNo=1\r\nName=Bank A\r\n"));
    EXPECT_EQ(LinesEqualTo(one, "TDS2 table"), 1u);
    EXPECT_EQ(LinesEqualTo(one, "S table"), 0u);
}

std::string ManyPayments(int n)
{
    std::string rows;
    for (int i = 1; i <= n; ++i)
        rows += "[SCHEDULE-IT-" + std::to_string(i) + "]\r\nSrNo=" + std::to_string(i) + "\r\nBank=Bank " + std::to_string(i) + "\r\n";
    return rows;
}

// A band that does not fit goes to a new sheet; every sheet gets its page
// footer; "[PAGE#] of [TOTALPAGES#]" counts the sheets of the whole report.
TEST(Flow, BandsThatDoNotFitGoToANewSheetWithTheFooterOnEverySheet)
{
    const PreparedReport report = Prepare(ManyPayments(60));
    ASSERT_EQ(report.sheets.size(), 3u);
    const std::string first = TextOf(report.sheets[0]);
    const std::string second = std::string("\n") + TextOf(report.sheets[1]);
    EXPECT_NE(first.find("Bank 1\n"), std::string::npos);
    EXPECT_NE(first.find("1 of 3\n"), std::string::npos);
    EXPECT_NE(first.find("Courtesy : example.org\n"), std::string::npos);
    EXPECT_NE(second.find("\nBank 60\n"), std::string::npos);
    EXPECT_NE(second.find("\n2 of 3\n"), std::string::npos);
    // The footer stands at the foot of the sheet, below the last row.
    const engine::PreparedText* footer = FindText(report.sheets[1], "2 of 3");
    ASSERT_NE(footer, nullptr);
    EXPECT_NEAR(footer->box.bottom(), 297 - 10, 0.01);
    for (const engine::PreparedItem& item : report.sheets[1].items)
        if (const auto* t = std::get_if<engine::PreparedText>(&item); t && t != footer && t->text != "Courtesy : example.org") {
            EXPECT_LE(t->box.bottom(), footer->box.top() + 0.01) << t->text.toStdString();
        }
    // Page 2 prints on the previous sheet; page 3 starts its own, which has
    // no footer and, beginning with no heading, names the schedule it
    // continues.
    EXPECT_NE(second.find("\nclosing line\n"), std::string::npos);
    EXPECT_EQ(Texts(report.sheets[2]), (std::vector<std::string>{"IT table (continued)", "Pune"}));
}

TEST(Flow, PageSetupReplacesPaperAndMarginsOfEveryPage)
{
    engine::PageSetup setup{{297, 210}, {20, 20, 20, 20}};
    const PreparedReport report = PrepareTestLayout("arrangements.xml", "ITR1.xml", General + ManyPayments(60), setup);
    ASSERT_GE(report.sheets.size(), 4u); // a landscape sheet holds fewer rows
    EXPECT_EQ(report.sheets[0].paper, QSizeF(297, 210));
    const engine::PreparedText* title = FindText(report.sheets[0], "ARRANGEMENTS");
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->box.left(), 20);
    EXPECT_DOUBLE_EQ(title->box.top(), 20);
}

struct CheckCase {
    const char* value; // nullptr: the key is absent
    bool ticked;
    bool error;
};

TEST(CheckBoxes, ConvertNumbersAndWordsAndStopOnAnythingElse)
{
    const std::vector<CheckCase> cases = {
        {"1", true, false},     {"0", false, false},   {"2.5", true, false}, {"-0", false, false},
        {"True", true, false},  {"false", false, false}, {"", false, true},  {"Yes", false, true},
        {nullptr, false, true},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "absent");
        std::string ini = "[PART-A-GEN]\r\nUser=x\r\n";
        if (c.value) ini += std::string("pi_Sex1=") + c.value + "\r\n";
        try {
            const PreparedReport report = PrepareTestLayout("arrangements.xml", "ITR1.xml", ini);
            EXPECT_FALSE(c.error);
            for (const engine::PreparedItem& item : report.sheets[0].items)
                if (const auto* check = std::get_if<PreparedCheck>(&item)) {
                    EXPECT_EQ(check->checked, c.ticked);
                }
        } catch (const engine::PreparationError& error) {
            EXPECT_TRUE(c.error) << error.what();
            const QString box = engine::ReportErrorText(error);
            EXPECT_TRUE(box.startsWith(QStringLiteral("The following error(s) have occured:\n")));
            EXPECT_TRUE(box.contains(QStringLiteral("dsPartA_Gen.\"pi_Sex1\""))) << box.toStdString();
        }
    }
}

} // namespace
} // namespace pelmora::test
