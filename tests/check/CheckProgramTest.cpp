// The check program: its sheet pictures, grey ones in 8 bits with the same
// pixels, and the program run on a sample with --no-png and on a return in
// the scripts of India, which it prints without Qt's font warnings.

#include "engine/ReportFiles.h"
#include "files/AtomicFile.h"
#include "tests/check/SheetPngs.h"
#include "tests/engine/ReportTestSupport.h"
#include "tests/support/IndianScripts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>

#include <filesystem>

namespace pelmora::test {
namespace {

TEST(GreyPicture, KeepsTheGreysAndRefusesAColour)
{
    QImage sheet(40, 30, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    sheet.setPixel(3, 4, qRgb(0, 0, 0));
    sheet.setPixel(39, 29, qRgb(128, 128, 128));
    const QImage grey = check::GreyPicture(sheet);
    ASSERT_FALSE(grey.isNull());
    EXPECT_EQ(grey.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(grey.convertToFormat(QImage::Format_RGB32), sheet);

    sheet.setPixel(20, 20, qRgb(0, 0, 255)); // a link's blue
    EXPECT_TRUE(check::GreyPicture(sheet).isNull());
}

TEST(WriteSheetPngs, EverySheetInOrderWithThePixelsOfItsDrawing)
{
    TempFolder folder;
    const engine::PreparedReport report =
        PrepareTestLayout("arrangements.xml", "TFormITR1", "[PART-A-GEN]\r\nUser=Courtesy\r\npi_Sex1=1\r\n[PART-B]\r\nveri_place=Pune\r\n");
    ASSERT_EQ(report.sheets.size(), 2u);
    const QStringList files = check::WriteSheetPngs(report, QString::fromStdString(folder.Path().string()), "ITR", 100);
    ASSERT_EQ(files.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(files[i].endsWith(QStringLiteral("/ITR-%1.png").arg(i + 1)));
        const QImage written(files[i]);
        EXPECT_EQ(written.format(), QImage::Format_Grayscale8);
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), engine::SheetImage(report.sheets[std::size_t(i)], 100));
    }
    try {
        check::WriteSheetPngs(report, QStringLiteral("/nonexistent/folder"), "x", 50);
        ADD_FAILURE() << "written to a folder that is not there";
    } catch (const FileError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("Unable to write to /nonexistent/folder/x-")) << error.what();
        EXPECT_EQ(error.Reason(), "No such folder");
    }
}

TEST(CheckProgram, NoPngWritesTheDataFilesAndPdfsOnly)
{
    TempFolder folder;
    QProcess program;
    program.start(QStringLiteral(PELMORA_CHECK_PROGRAM),
                  {QStringLiteral("--no-png"), QString::fromStdString(SamplePath("ITR1-2009.xml")),
                   QString::fromStdString(folder.Path().string())});
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ACK.WIN", "ACK.pdf", "ITR1.WIN", "ITR1.pdf"}));
}

// Qt warns "OpenType support missing" for each face it tries on an Indian
// script; the program's error output stays free of it.
TEST(CheckProgram, AReturnInTheScriptsOfIndiaLeavesNoFontWarnings)
{
    TempFolder folder;
    QProcess program;
    program.start(QStringLiteral(PELMORA_CHECK_PROGRAM),
                  {QStringLiteral("--no-png"), QString::fromStdString(folder.Write("return.xml", ReturnInIndianScripts())),
                   QString::fromStdString(folder.Path().string())});
    ASSERT_TRUE(program.waitForFinished(120000));
    const std::string errors = program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitCode(), 0) << errors;
    EXPECT_EQ(errors.find("OpenType"), std::string::npos) << errors;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "ITR4.pdf"));
}

} // namespace
} // namespace pelmora::test
