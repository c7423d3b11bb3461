// The texts of the printed forms as the returns word them, read from the
// PDFs of the samples: headings and captions; the notes under the tax
// tables, each naming the item that prints the amount it asks for; and the
// gains accrued by period, each under the period it was accrued in.

#include "tests/support/reports/PrintedReturns.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace pelmora::test {
namespace {

// Each sample printed once for all the tests of this file.
const PrintedReturn& Printed(const std::string& sample)
{
    // The map lives for the whole test run, so each sample is printed once however many tests ask
    // for it. The returned reference stays valid because std::map never moves its nodes when later
    // samples are inserted. The sample name is given without ".xml" and gets that suffix only
    // here.
    static std::map<std::string, PrintedReturn> printed;
    auto at = printed.find(sample);
    if (at == printed.end()) at = printed.emplace(sample, PrintSampleReturn(sample + ".xml")).first;
    return at->second;
}

// Samples expected to print the balance-sheet and profit-and-loss captions below, in their
// returns' wording.
const std::vector<std::string> Accounts = {"ITR4-2008", "ITR4-2009", "ITR4-2010", "ITR5-2008", "ITR5-2009",
                                           "ITR5-2010", "ITR6-2008", "ITR6-2009", "ITR6-2010"};
// The ITR-4 and ITR-5 samples expected to print both casings of "No Account Case".
const std::vector<std::string> WithoutBooks = {"ITR4-2008", "ITR4-2009", "ITR4-2010",
                                               "ITR5-2008", "ITR5-2009", "ITR5-2010"};
// The 2010 samples whose TDS tables caption their serial column "Sr. No.".
const std::vector<std::string> TDSTablesOf2010 = {"ITR1-2010", "ITR2-2010", "ITR3-2010",
                                                  "ITR4-2010", "ITR5-2010", "ITR6-2010"};

TEST(FormTexts, EachFormPrintsTheTextsOfItsReturnAsWorded)
{
    struct Row {
        std::vector<std::string> samples;
        const char* text;
    };
    // Each row pairs the samples with one text that every one of them must print.
    const std::vector<Row> rows = {
        {Accounts, "Source of funds"},
        {Accounts, "Application of funds"},
        {Accounts, "Credit to P&L Account"},
        {Accounts, "Debit to P&L Account"},
        {Accounts, "Tax provisions and appropriations"},
        {WithoutBooks, "No Account Case"},
        {WithoutBooks, "No account case"},
        {{"ITR4-2008", "ITR4-2009", "ITR4-2010"}, "Saving"},
        {{"ITR5-2010", "ITR6-2010"}, "Income Chargable to Income Tax at Special Rates IB"},
        {{"ITR6-2010"}, "Return filed u/s. (Enter Code)"},
        {TDSTablesOf2010, "Sr. No."},
        {{"ITR3-2008", "ITR3-2009", "ITR3-2010"}, "Interest on capital (iii) Total (ii + iii) (iv) Expenses (v)"},
        {{"ITR3-2008", "ITR3-2009", "ITR3-2010"}, "Total Loss (6vi of Schedule BP)"},
        {{"ITR5-2008", "ITR6-2009", "ITR8-2009"}, "Schedule-FBT Details of Payments of Fringe Benefit Tax SN Name of bank & Branch (i)"},
        {{"ITR5-2008", "ITR6-2009", "ITR8-2009", "ITR6-2010"}, "Challan Sr.No. (iv) Amount (v)"},
        {{"ITR4-2008", "ITR4-2009", "ITR4-2010"}, "Trade name of the proprietorship, if any"},
        {{"ITR5-2008", "ITR5-2009", "ITR5-2010", "ITR6-2008", "ITR6-2009", "ITR6-2010"}, "Tradename"},
    };
    // What the forms printed before they were worded as the returns are (a
    // list's serial captioned "Sl No" beside its next caption).
    const std::vector<const char*> reworded = {"Sl No TAN No.", "Sl No TDS/TCS No.", "Sl No Name of bank",
                                               "SOURCES OF FUNDS", "APPLICATION OF FUNDS",
                                               "CREDITS TO PROFIT AND LOSS ACCOUNT", "DEBITS TO PROFIT AND LOSS ACCOUNT",
                                               "TAX PROVISIONS AND APPROPRIATIONS", "Savings"};
    // A sample listed in several rows is checked against the reworded captions once per row. The
    // cache in Printed keeps that to a single print per sample.
    for (const Row& row : rows)
        for (const std::string& sample : row.samples) {
            SCOPED_TRACE(sample);
            const PrintedReturn& printed = Printed(sample);
            EXPECT_TRUE(InPdf(printed, row.text)) << row.text;
            // Every reworded caption must be absent from each sample, not only from the samples of
            // the row that replaced it.
            for (const char* old : reworded) EXPECT_FALSE(InPdf(printed, old)) << old;
        }
    // Firms and companies have no proprietorship.
    for (const char* sample : {"ITR5-2008", "ITR5-2009", "ITR5-2010", "ITR6-2008", "ITR6-2009", "ITR6-2010"})
        EXPECT_FALSE(InPdf(Printed(sample), "proprietorship")) << sample;
}

// Whether some sheet prints a line whose box number is box and whose label,
// left of it on the same line, holds label.
bool PrintsItem(const engine::PreparedReport& report, const std::string& box, const std::string& label)
{
    // The first sheet holding a match ends the search. Sheets are scanned in order.
    for (const engine::Sheet& sheet : report.sheets) {
        const std::vector<const engine::PreparedText*> texts = TextItems(sheet);
        for (const engine::PreparedText* b : texts) {
            // The box number must equal the printed text exactly. For example, "11a" does not
            // match "11".
            if (b->text.toStdString() != box) continue;
            // A label counts if its top lies within 0.05 of the box number's top and its right
            // edge is no further right than 0.05 past the box's left edge. Its text only has to
            // contain label, so a label cut short by the caller still matches.
            for (const engine::PreparedText* l : texts)
                if (std::abs(l->box.top() - b->box.top()) < 0.05 && l->box.right() <= b->box.left() + 0.05
                    && l->text.toStdString().find(label) != std::string::npos)
                    return true;
        }
    }
    // This is reached both when no text equals box and when the box is found but no matching label
    // stands to its left.
    return false;
}

TEST(FormTexts, EveryNoteUnderATaxTableNamesTheItemThatTakesItsTotal)
{
    struct Item {
        std::string box;
        const char* label;
    };
    struct Row {
        std::vector<std::string> samples;
        std::string note;
        std::vector<Item> items;
    };
    // These labels are matched as substrings of the item's text by PrintsItem.
    const char* advance = "Advance Tax (from Schedule-IT)";
    const char* selfAssessment = "Self Assessment Tax (from Schedule-IT)";
    const char* tdsOfSalaryAndOthers = "TDS (column 7 of Schedule-TDS1 and column 7 of Schedule-TDS2)";
    const char* tdsOfOthers = "TDS (column 7 of Schedule-TDS2)";
    const char* tcs = "TCS (column 7 of Schedule-TCS)";
    // it("11") gives "NOTE : Enter the totals of Advance tax and Self Assessment tax in Sr.No.11a
    // & 11d of Part-B-TTI".
    const auto it = [&](const std::string& p) {
        return "NOTE : Enter the totals of Advance tax and Self Assessment tax in Sr.No." + p + "a & " + p + "d of Part-B-TTI";
    };
    // tds("TCS", "11(c)") gives "NOTE : Please enter total of column 7 of Schedule-TCS in 11(c) of
    // Part-B-TTI".
    const auto tds = [](const char* schedule, const std::string& item) {
        return std::string("NOTE : Please enter total of column 7 of Schedule-") + schedule + " in " + item + " of Part-B-TTI";
    };
    // These four samples share the notes that name items 9(a), 9(b) and 9(c).
    const std::vector<std::string> ITR2And3Earlier = {"ITR2-2008", "ITR2-2009", "ITR3-2008", "ITR3-2009"};
    // Each row names a note and the items of Part-B-TTI, Part-C or Part-B that must print the
    // amount the note asks for. The box numbers drop the parentheses the note uses: "9(b)" is item
    // "9b".
    const std::vector<Row> rows = {
        {ITR2And3Earlier, "NOTE : Please enter the totals of Advance tax and Self Assessment tax in 9(a) and 9(c) of Part-B-TTI",
         {{"9a", advance}, {"9c", selfAssessment}}},
        {ITR2And3Earlier, tds("TDS1", "9(b)"), {{"9b", tdsOfSalaryAndOthers}}},
        {ITR2And3Earlier, tds("TDS2", "9(b)"), {{"9b", tdsOfSalaryAndOthers}}},
        {{"ITR2-2010"}, "NOTE : Enter the totals of Advance tax and Self Assessment tax in Sr.No.8(a) and 8(c) of Part-B-TTI",
         {{"8a", advance}, {"8c", selfAssessment}}},
        {{"ITR3-2010"}, "NOTE : Enter the totals of Advance tax ans Self Assessment tax in Sr.No.8a & 8c of Part-B-TTI",
         {{"8a", advance}, {"8c", selfAssessment}}},
        {{"ITR2-2010", "ITR3-2010"}, tds("TDS1", "8(b)"), {{"8b", tdsOfSalaryAndOthers}}},
        {{"ITR2-2010", "ITR3-2010"}, tds("TDS2", "8(b)"), {{"8b", tdsOfSalaryAndOthers}}},
        {{"ITR4-2008"}, it("11"), {{"11a", advance}, {"11d", selfAssessment}}},
        {{"ITR4-2008"}, tds("TDS1", "11(b)"), {{"11b", tdsOfSalaryAndOthers}}},
        {{"ITR4-2008"}, tds("TDS2", "11(b)"), {{"11b", tdsOfSalaryAndOthers}}},
        {{"ITR4-2008"}, tds("TCS", "11(c)"), {{"11c", tcs}}},
        {{"ITR4-2009"}, it("10"), {{"10a", advance}, {"10d", selfAssessment}}},
        {{"ITR4-2009"}, tds("TDS1", "10(b)"), {{"10b", tdsOfSalaryAndOthers}}},
        {{"ITR4-2009"}, tds("TDS2", "10(b)"), {{"10b", tdsOfSalaryAndOthers}}},
        {{"ITR4-2009"}, tds("TCS", "10(c)"), {{"10c", tcs}}},
        {{"ITR4-2010"}, it("8"), {{"8a", advance}, {"8d", selfAssessment}}},
        {{"ITR4-2010"}, tds("TDS1", "8(b)"), {{"8b", tdsOfSalaryAndOthers}}},
        {{"ITR4-2010"}, tds("TDS2", "8(b)"), {{"8b", tdsOfSalaryAndOthers}}},
        {{"ITR4-2010"}, tds("TCS", "8(c)"), {{"8c", tcs}}},
        {{"ITR5-2008"}, it("11"), {{"11a", advance}, {"11d", selfAssessment}}},
        {{"ITR5-2008"}, tds("TDS2", "11(b)"), {{"11b", tdsOfOthers}}},
        {{"ITR5-2008"}, tds("TCS", "11(c)"), {{"11c", tcs}}},
        {{"ITR5-2009"}, it("10"), {{"10a", advance}, {"10d", selfAssessment}}},
        {{"ITR5-2009"}, tds("TDS2", "10(b)"), {{"10b", tdsOfOthers}}},
        {{"ITR5-2009"}, tds("TCS", "10(c)"), {{"10c", tcs}}},
        {{"ITR5-2010"}, it("8"), {{"8a", advance}, {"8d", selfAssessment}}},
        {{"ITR5-2010"}, tds("TDS2", "8(b)"), {{"8b", tdsOfOthers}}},
        {{"ITR5-2010"}, tds("TCS", "8(c)"), {{"8c", tcs}}},
        {{"ITR6-2008"}, it("15"), {{"15a", advance}, {"15d", selfAssessment}}},
        {{"ITR6-2008"}, tds("TDS2", "15(b)"), {{"15b", tdsOfOthers}}},
        {{"ITR6-2008"}, tds("TCS", "15(c)"), {{"15c", tcs}}},
        {{"ITR6-2009", "ITR6-2010"}, it("13"), {{"13a", advance}, {"13d", selfAssessment}}},
        {{"ITR6-2009", "ITR6-2010"}, tds("TDS2", "13(b)"), {{"13b", tdsOfOthers}}},
        {{"ITR6-2009", "ITR6-2010"}, tds("TCS", "13(c)"), {{"13c", tcs}}},
        {{"ITR5-2008", "ITR5-2009", "ITR6-2008", "ITR6-2009"}, "NOTE : Enter the totals of v in 8a and 8b of Part-C",
         {{"8a", "Advance tax (from Schedule-FBT)"}, {"8b", "Self-assessment tax (from Schedule-FBT)"}}},
        {{"ITR8-2009"}, "NOTE : Enter the totals of v in 8a and 8b of Part-B",
         {{"8a", "Advance tax (from Schedule-FBT)"}, {"8b", "Self-assessment tax (from Schedule-FBT)"}}},
        {{"ITR6-2008", "ITR6-2009", "ITR6-2010"}, "NOTE : Enter the totals of v in 7 of Schedule-DDT",
         {{"7", "Tax and interest paid (total of v of Schedule-DDTP)"}}},
    };
    // The trace names both the sample and the note, because one sample is checked against many
    // notes.
    for (const Row& row : rows)
        for (const std::string& sample : row.samples) {
            SCOPED_TRACE(sample + ": " + row.note);
            const PrintedReturn& printed = Printed(sample);
            // Besides the note being in the PDF, each item it names must be printed with its label
            // on one line.
            EXPECT_TRUE(InPdf(printed, row.note));
            for (const Item& item : row.items)
                EXPECT_TRUE(PrintsItem(printed.report, item.box, item.label)) << item.box << " " << item.label;
        }
}

// The returns of ITR-2 to ITR-4 give the gains accrued up to 15 September and
// in the three periods after it; those of ITR-5 and ITR-6 the four periods
// from 16 June, which print after a first period (up to 15 June) that stays
// blank. Each value (columns a to d of every row) stands under its period.
TEST(FormTexts, EachAccruedGainPrintsUnderItsPeriod)
{
    struct Row {
        std::vector<std::string> samples;
        const char* section;
        // The number of rows of the table that hold values. It is used both for the keys read
        // (cg_D1 to cg_D<rows>) and for the depth of each column below its caption.
        int rows;
        // The order matters: the caption at index i is the one over column letter 'a' + i.
        std::vector<const char*> periods; // the captions over columns a to d
        // This is nullptr where every period holds a value.
        const char* blank;                // the period without a value, if any
    };
    const std::vector<const char*> earlier = {"Upto 15/9", "16/9 to 15/12", "16/12 to 15/3", "16/3 to 31/3"};
    const std::vector<const char*> earlierFromJune = {"16/6 to 15/9", "16/9 to 15/12", "16/12 to 15/3", "16/3 to 31/3"};
    const std::vector<const char*> of2010 = {"Upto 15/09", "16/09-15/12", "16/12-15/03", "16/03-31/03"};
    const std::vector<const char*> of2010FromJune = {"16/06- 15/09", "16/09- 15/12", "16/12- 15/03", "16/03- 31/03"};
    // ITR-5 and ITR-6 list the periods from June onwards, so their first caption holds no value
    // and is checked through blank instead.
    const std::vector<Row> table = {
        {{"ITR2-2008", "ITR2-2009", "ITR3-2008", "ITR3-2009"}, "SCHEDULE-CG", 2, earlier, nullptr},
        {{"ITR4-2008", "ITR4-2009"}, "SCHEDULE-ESR", 2, earlier, nullptr},
        {{"ITR5-2008", "ITR5-2009", "ITR6-2008", "ITR6-2009"}, "SCHEDULE-ESR", 2, earlierFromJune, "Upto 15/6"},
        {{"ITR2-2010", "ITR3-2010"}, "SCHEDULE-CG", 4, of2010, nullptr},
        {{"ITR4-2010"}, "SCHEDULE-ESR", 4, of2010, nullptr},
        {{"ITR5-2010", "ITR6-2010"}, "SCHEDULE-ESR", 4, of2010FromJune, "Up to 15/06"},
    };
    for (const Row& row : table)
        for (const std::string& sample : row.samples) {
            SCOPED_TRACE(sample);
            const PrintedReturn& printed = Printed(sample);
            // An index not below sheets.size() is treated here as the heading not being found.
            const std::size_t at = SheetOf(printed.report, "Information about accrual/receipt of capital gain");
            ASSERT_LT(at, printed.report.sheets.size());
            const engine::Sheet& sheet = printed.report.sheets[at];
            const std::vector<const engine::PreparedText*> texts = TextItems(sheet);
            // Texts in a column's rows: below its caption, within its width.
            const auto under = [&](const engine::PreparedText* head, const engine::PreparedText* t) {
                return t != head && t->box.top() >= head->box.bottom() - 0.05
                       && t->box.top() < head->box.bottom() + 5 * row.rows - 0.5
                       && t->box.left() >= head->box.left() - 0.05 && t->box.right() <= head->box.right() + 0.05;
            };
            for (std::size_t col = 0; col < row.periods.size(); ++col) {
                // The caption is looked up only on the sheet that holds the accrual heading.
                const engine::PreparedText* head = FindText(sheet, row.periods[col]);
                ASSERT_TRUE(head) << row.periods[col];
                for (int r = 1; r <= row.rows; ++r) {
                    // For example, r 2 and col 3 give the key "cg_D2d".
                    const std::string key = "cg_D" + std::to_string(r) + char('a' + col);
                    const std::string value = printed.data.Read(row.section, key);
                    // An empty value would leave nothing to look for under the caption, so the
                    // test stops here.
                    ASSERT_NE(value, "") << key;
                    // Any text equal to the value counts, so two cells with the same amount cannot
                    // tell which cell printed it.
                    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const engine::PreparedText* t) {
                        return t->text.toStdString() == value && under(head, t);
                    })) << key << " under " << row.periods[col];
                }
            }
            // Rows whose periods all hold values have no blank column to check.
            if (!row.blank) continue;
            const engine::PreparedText* blank = FindText(sheet, row.blank);
            ASSERT_TRUE(blank) << row.blank;
            // The blank period is checked with the same window as the others: no text of any kind
            // may stand under it.
            EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [&](const engine::PreparedText* t) { return under(blank, t); }));
        }
}

} // namespace
} // namespace pelmora::test
