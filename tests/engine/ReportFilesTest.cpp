// Prepared sheets written as PDF and PNG through the one painter.

#include "engine/ReportFiles.h"
#include "engine/TextSetting.h"
#include "engine/Units.h"
#include "files/AtomicFile.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>

namespace pelmora::test {
namespace {

engine::PreparedReport TwoSheets()
{
    std::string ini = "[PART-A-GEN]\r\nUser=Courtesy : example.org\r\nAsOn=2009\r\npi_Sex1=1\r\nit_Tot_1=300\r\n"
                      "[PART-B]\r\nveri_place=Pune\r\n";
    return PrepareTestLayout("arrangements.xml", "ITR1.xml", ini);
}

TEST(ReportFiles, APdfHasOnePageOfTextPerSheet)
{
    TempFolder folder;
    const std::string pdf = (folder.Path() / "report.pdf").string();
    const engine::PreparedReport report = TwoSheets();
    ASSERT_EQ(report.sheets.size(), 2u);
    ASSERT_TRUE(WritePdf(report, QString::fromStdString(pdf)));
    const std::string text = PdfText(pdf);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2); // pdftotext ends every page with a form feed
    for (const char* expected : {"ARRANGEMENTS", "[For Individuals] as on 2009 of the year", "1 of 2", "Pune"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_LT(text.find("1 of 2"), text.find('\f'));
    EXPECT_GT(text.find("Pune"), text.find('\f'));
}

TEST(ReportFiles, ALinkIsALinkInThePdf)
{
    TempFolder folder;
    const std::string pdf = (folder.Path() / "link.pdf").string();
    const engine::PreparedReport report = PrepareTestLayout(
        "verification.xml", "ITR1-2010.xml", "[PART-A-GEN]\r\nSoftwareBy=Courtesy : example.org\r\nIsVerification=0\r\n");
    ASSERT_TRUE(WritePdf(report, QString::fromStdString(pdf)));
    EXPECT_NE(ReadText(pdf).find("/URI (https://example.org/)"), std::string::npos);
    EXPECT_NE(PdfText(pdf).find("Courtesy : example.org"), std::string::npos);
}

TEST(ReportFiles, PngsAreTheSheetsInOrderWithThePixelsOfTheirDrawing)
{
    TempFolder folder;
    const engine::PreparedReport report = TwoSheets();
    // The base name is taken as it stands, a "%1" in it too.
    const QStringList files = engine::WritePngs(report, QString::fromStdString(folder.Path().string()), "ITR %1", 100);
    ASSERT_EQ(files.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(files[i].endsWith("/ITR %1-" + QString::number(i + 1) + ".png")) << files[i].toStdString();
        const QImage written(files[i]);
        EXPECT_EQ(written.size(), QSize(827, 1169)); // A4 at 100 dots per inch
        EXPECT_EQ(written.format(), QImage::Format_Grayscale8); // the sheets have no colour
        EXPECT_EQ(written.dotsPerMeterX(), 3937); // 100 dots per inch
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), engine::SheetImage(report.sheets[std::size_t(i)], 100));
    }
    // The ticked check box of the first sheet is drawn where it stands.
    const QImage first(files[0]);
    for (const engine::PreparedItem& item : report.sheets[0].items)
        if (const auto* check = std::get_if<engine::PreparedCheck>(&item)) {
            const QRectF box = check->box;
            const double dots = 100 / engine::MmPerInch;
            int dark = 0;
            for (double x = box.left(); x < box.right(); x += 0.2)
                for (double y = box.top(); y < box.bottom(); y += 0.2)
                    if (qGray(first.pixel(int(x * dots), int(y * dots))) < 100) ++dark;
            EXPECT_GT(dark, 30);
        }
    EXPECT_EQ(first.pixel(5, 5), qRgb(255, 255, 255));
}

TEST(ReportFiles, ASheetInColourIsAPngInColourWithThePixelsOfItsDrawing)
{
    engine::TextLook look;
    look.style.color = QColor(200, 30, 30);
    engine::PreparedText red;
    red.box = QRectF(20, 20, 80, 10);
    red.text = QStringLiteral("In red");
    red.look = engine::KeptLook(look);
    engine::SetInBox(red);
    engine::PreparedReport report;
    report.sheets.push_back(engine::Sheet{{210, 297}, {red}});

    TempFolder folder;
    const QStringList files = engine::WritePngs(report, QString::fromStdString(folder.Path().string()), "red", 50);
    ASSERT_EQ(files.size(), 1);
    const QImage written(files[0]);
    EXPECT_NE(written.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), engine::SheetImage(report.sheets[0], 50));
}

TEST(ReportFiles, APictureIsGreyOnlyWhenEveryPixelIs)
{
    // 40 pixels a row: two runs of sixteen and eight after them.
    QImage sheet(40, 30, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    sheet.setPixel(3, 4, qRgb(0, 0, 0));
    sheet.setPixel(39, 29, qRgb(128, 128, 128));
    const QImage grey = engine::GreyPicture(sheet);
    ASSERT_FALSE(grey.isNull());
    EXPECT_EQ(grey.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(grey.convertToFormat(QImage::Format_RGB32), sheet);

    const struct {
        int x, y;
        QRgb colour;
    } colours[] = {
        {20, 20, qRgb(0, 0, 255)},     // a link's blue, in a run
        {35, 29, qRgb(0, 0, 255)},     // after the runs, in the last row
        {0, 0, qRgb(200, 200, 201)},   // the blue alone a step off
        {15, 7, qRgb(201, 200, 200)},  // the red alone
        {31, 12, qRgb(200, 201, 200)}, // the green alone
    };
    for (const auto& c : colours) {
        QImage coloured = sheet;
        coloured.setPixel(c.x, c.y, c.colour);
        EXPECT_TRUE(engine::GreyPicture(coloured).isNull()) << c.x << "," << c.y;
    }
}

TEST(ReportFiles, AFolderThatCannotBeWrittenGivesNoFiles)
{
    try {
        engine::WritePngs(TwoSheets(), QStringLiteral("/nonexistent/folder"), "x", 50);
        ADD_FAILURE() << "written to a folder that is not there";
    } catch (const FileError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("Unable to write to /nonexistent/folder/x-")) << error.what();
        EXPECT_EQ(error.Reason(), "No such folder");
    }
    EXPECT_FALSE(WritePdf(TwoSheets(), QStringLiteral("/nonexistent/folder/x.pdf")));
}

} // namespace
} // namespace pelmora::test
