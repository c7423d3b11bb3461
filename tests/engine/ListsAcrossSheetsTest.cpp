// A list that runs over the foot of a sheet, in the list tables of each
// family of layouts (the test layouts lists-across-sheets-2009.xml and
// -2010.xml include them from the layouts): for every length that puts its
// last row, its footer or a continuation row at the foot of the sheet, no
// sheet begins with the footer or with a continuation row, the footer's
// sheet holds more than the last row, and each further sheet of the list
// opens with the line that names its schedule and its column captions,
// printed as the first.

#include "engine/SheetPainter.h"
#include "reports/ReportHooks.h"
#include "reports/ReportPreparation.h"
#include "reports/ReturnReportForm.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace pelmora::test {
namespace {

struct ListTable {
    const char* name;
    const char* layout;
    const char* reportLayout; // of the report whose data sets it reads
    std::string rowPrefix;
    std::string itemKey;         // where a row prints "Row n"
    std::string continuationKey; // where a continuation row prints "Town n"; empty: the list has none
    std::string caption;         // one of its column captions
    std::string totalKey;        // a total of its footer ("PART-A-GEN"); empty: the list has no footer
    std::string continued;       // the line atop each further sheet; empty: no heading precedes the list
};

const char* const Layout2009 = "lists-across-sheets-2009.xml";
const char* const Layout2010 = "lists-across-sheets-2010.xml";

const ListTable Tables[] = {
    {"tax payments of a business return of 2009", Layout2009, "ITR5-2009.xml", "SCHEDULE-IT-", "Bank", "Bank",
     "Name of bank & Branch", "it_Tot_1", "Schedule-IT (continued)"},
    {"TDS of a business return of 2009", Layout2009, "ITR5-2009.xml", "SCHEDULE-TDS2-", "Name", "Name",
     "Name and address of the deductor", "tds2_Tot_3", "Schedule-TDS2 (continued)"},
    {"TCS of a business return of 2009", Layout2009, "ITR5-2009.xml", "SCHEDULE-TCS-", "Name", "Name",
     "Name and address of the collector", "tcs_Tot_3", "Schedule-TCS (continued)"},
    {"special rates of the frame of 2008/2009", Layout2009, "ITR5-2009.xml", "SCHEDULE-SI-", "SectionCode", "",
     "Section Code", "si_Tot_1", "Schedule-SI (continued)"},
    {"partners of a business return of 2009", Layout2009, "ITR5-2009.xml", "PART-A-PARTNERS-", "Name", "Address",
     "Name and address", "", ""},
    {"tax payments of 2010", Layout2010, "ITR4-2010.xml", "SCHEDULE-IT-", "Bank", "Bank", "Name of bank & Branch",
     "it_Tot_1", "Schedule-IT (continued)"},
    {"TDS on salary of 2010", Layout2010, "ITR4-2010.xml", "SCHEDULE-TDS1-", "Name", "Name",
     "Name and address of the employer", "tds1_Tot_5", "Schedule-TDS1 (continued)"},
    {"TCS of a business return of 2010", Layout2010, "ITR4-2010.xml", "SCHEDULE-TCS-", "Name", "Name",
     "Name and address of the collector", "tcs_Tot_3", "Schedule-TCS (continued)"},
};

const std::string Total = "987654";

// Rows 1 to n of the list, each an item ('R') or a continuation row ('c')
// as the pattern, repeated, says.
engine::PreparedReport PrintList(const ListTable& t, const std::string& pattern, int n)
{
    std::string ini = "[PART-A-GEN]\r\nai_PartnerChange1=0\r\nai_PartnerChange2=0\r\n";
    if (!t.totalKey.empty()) ini += t.totalKey + "=" + Total + "\r\n";
    for (int i = 1; i <= n; ++i) {
        const std::string no = std::to_string(i);
        ini += "[" + t.rowPrefix + no + "]\r\n";
        if (pattern[(i - 1) % pattern.size()] == 'c')
            ini += "SrNo=.\r\n" + t.continuationKey + "=Town " + no + "\r\n";
        else
            ini += "SrNo=" + no + "\r\n" + t.itemKey + "=Row " + no + "\r\n";
    }
    return PrepareTestLayout(t.layout, t.reportLayout, ini);
}

// What a sheet prints of the list, in order: 'T' the line that names its
// schedule, 'C' its caption, 'R' a row, 'c' a continuation row, 'F' the
// footer's total.
std::string Shape(const engine::Sheet& sheet, const ListTable& t)
{
    std::string shape;
    for (const std::string& text : Texts(sheet)) {
        if (!t.continued.empty() && text == t.continued) shape += 'T';
        else if (text == t.caption) shape += 'C';
        else if (text.starts_with("Row ")) shape += 'R';
        else if (text.starts_with("Town ")) shape += 'c';
        else if (text == Total) shape += 'F';
    }
    return shape;
}

// How many rows of a long list the first sheet holds.
int RowsOnFirstSheet(const ListTable& t)
{
    const engine::PreparedReport report = PrintList(t, "R", 80);
    for (const engine::Sheet& sheet : report.sheets)
        if (const std::string shape = Shape(sheet, t); shape.find('R') != std::string::npos)
            return static_cast<int>(std::count(shape.begin(), shape.end(), 'R'));
    return 0;
}

TEST(ListsAcrossSheets, NoSheetBeginsWithAFooterOrAContinuationRowAndEveryFurtherSheetRepeatsTheCaptions)
{
    for (const ListTable& t : Tables) {
        SCOPED_TRACE(t.name);
        const int rows = RowsOnFirstSheet(t);
        ASSERT_GT(rows, 10);
        int mostSheets = 0;
        std::vector<std::string> patterns = {"R"};
        if (!t.continuationKey.empty()) patterns.push_back("Rc"); // every item continued
        for (const std::string& pattern : patterns)
            for (int n = rows - 3; n <= rows + 3; ++n) {
                SCOPED_TRACE(pattern + " x " + std::to_string(n));
                const engine::PreparedReport report = PrintList(t, pattern, n);
                std::string printed;
                int sheets = 0;
                std::vector<const engine::PreparedText*> captions;
                for (const engine::Sheet& sheet : report.sheets) {
                    const std::string shape = Shape(sheet, t);
                    if (shape.empty()) continue;
                    ++sheets;
                    // The list opens each sheet with its captions, then an
                    // item; a further sheet with its schedule's name above.
                    const std::string opening = sheets > 1 && !t.continued.empty() ? "TCR" : "CR";
                    EXPECT_EQ(shape.substr(0, opening.size()), opening) << "sheet " << sheets << ": " << shape;
                    if (shape.find('F') != std::string::npos && n > 1) {
                        EXPECT_GE(std::count(shape.begin(), shape.end(), 'R'), 2) << "sheet " << sheets << ": " << shape;
                    }
                    for (char c : shape)
                        if (c != 'C' && c != 'T') printed += c;
                    for (const engine::PreparedItem& item : sheet.items)
                        if (const auto* text = std::get_if<engine::PreparedText>(&item); text && text->text.toStdString() == t.caption)
                            captions.push_back(text);
                }
                std::string expected;
                for (int i = 0; i < n; ++i) expected += pattern[i % pattern.size()];
                if (!t.totalKey.empty()) expected += 'F';
                EXPECT_EQ(printed, expected);
                mostSheets = std::max(mostSheets, sheets);
                EXPECT_EQ(captions.size(), static_cast<std::size_t>(sheets));
                for (const engine::PreparedText* caption : captions) {
                    EXPECT_EQ(caption->box.size(), captions.front()->box.size());
                    EXPECT_EQ(caption->box.left(), captions.front()->box.left());
                    EXPECT_EQ(caption->look->style.pixelSize, captions.front()->look->style.pixelSize);
                    EXPECT_EQ(caption->look->frame.Any(), captions.front()->look->frame.Any());
                }
            }
        EXPECT_EQ(mostSheets, 2); // the lengths tried run over the first sheet's foot
    }
}


// A sheet drawn at two dots a millimetre.
QImage Painted(const engine::Sheet& sheet)
{
    QImage image(420, 594, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    engine::PaintSheet(painter, sheet, 2.0);
    painter.end();
    return image;
}

// A report prepared for a sink: the sink takes each sheet as the report held
// whole has it, in order, once the sheet after it is finished (which may
// take along the sheet's last record), but a sheet that shows the number of
// sheets waits for the end, and those after it with it, and comes out
// drawing what it drew; the report then keeps the sheets' papers alone.
struct SinkCase {
    const char* layout;
    const char* reportLayout;
    const char* rowPrefix;
    const char* list;
    bool showsSheetCount;
    int rows;
};

TEST(SheetSink, TakesEachSheetAsTheWholeReportHasItOnceItsPageNumbersAreKnown)
{
    const SinkCase cases[] = {
        {"flow.xml", "ITR4-2010.xml", "SCHEDULE-SPI-", "dsSchedule_SPI", false, 150},
        // The last record opens a sheet alone and the record before it comes
        // along from the sheet before, which must not have gone yet.
        {"flow.xml", "ITR4-2010.xml", "SCHEDULE-SPI-", "dsSchedule_SPI", false, 163},
        {"arrangements.xml", "ITR1.xml", "SCHEDULE-IT-", "dsSchedule_IT", true, 150},
    };
    for (const SinkCase& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + ", " + std::to_string(c.rows) + " rows");
        std::string ini = "[PART-A-GEN]\r\nUser=Courtesy\r\npi_Sex1=1\r\n";
        for (int i = 1; i <= c.rows; ++i)
            ini += "[" + std::string(c.rowPrefix) + std::to_string(i) + "]\r\nSrNo=" + std::to_string(i) + "\r\nName=Row "
                   + std::to_string(i) + "\r\nBank=Bank " + std::to_string(i) + "\r\nAmount=" + std::to_string(i) + "\r\n";
        const engine::PreparedReport whole = PrepareTestLayout(c.layout, c.reportLayout, ini);

        TempFolder folder;
        reports::ReturnReportForm form(*ReportWithLayout(c.reportLayout), folder.Write("TEST.WIN", ini));
        form.ReadDataFile();
        engine::DataSetRegistry sets = form.DataSets();
        const engine::Report layout = reports::LoadFormLayout(
            QDir(QStringLiteral(PELMORA_TEST_LAYOUTS_DIR)).filePath(QString::fromLatin1(c.layout)));
        std::vector<engine::Sheet> taken;
        std::vector<std::int32_t> rowWhenTaken;
        const engine::PreparedReport kept =
            engine::Prepare(layout, sets, reports::ReportHooks(), std::nullopt, [&](engine::Sheet&& sheet) {
                taken.push_back(std::move(sheet));
                rowWhenTaken.push_back(form.RowNo(c.list));
            });

        ASSERT_GT(whole.sheets.size(), 2u);
        ASSERT_EQ(taken.size(), whole.sheets.size());
        ASSERT_EQ(kept.sheets.size(), whole.sheets.size());
        for (std::size_t s = 0; s < taken.size(); ++s) {
            EXPECT_EQ(Texts(taken[s]), Texts(whole.sheets[s])) << "sheet " << s + 1;
            EXPECT_EQ(taken[s].items.size(), whole.sheets[s].items.size()) << "sheet " << s + 1;
            EXPECT_TRUE(Painted(taken[s]) == Painted(whole.sheets[s])) << "sheet " << s + 1;
            EXPECT_TRUE(kept.sheets[s].items.empty());
            EXPECT_EQ(kept.sheets[s].paper, whole.sheets[s].paper);
        }
        // Handed on while the list was still being read, or all at its end.
        EXPECT_EQ(rowWhenTaken.front() == rowWhenTaken.back(), c.showsSheetCount);
    }
}

} // namespace
} // namespace pelmora::test
