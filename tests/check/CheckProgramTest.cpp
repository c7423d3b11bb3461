// The check program run on a sample with --no-png and on a return in the
// scripts of India, which it prints without Qt's font warnings.

#include "tests/support/IndianScripts.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <filesystem>

namespace pelmora::test {
namespace {

TEST(CheckProgram, NoPngWritesTheDataFilesAndPdfsOnlyAndNamesTheLayoutOfEachReport)
{
    TempFolder folder;
    QProcess program;
    program.start(QStringLiteral(PELMORA_CHECK_PROGRAM),
                  {QStringLiteral("--no-png"), QString::fromStdString(SamplePath("ITR1-2009.xml")),
                   QString::fromStdString(folder.Path().string())});
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const auto in = [&](const char* name) { return (folder.Path() / name).string(); };
    EXPECT_EQ(program.readAllStandardOutput().toStdString(), in("ITR1.WIN") + "\tITR1.xml\n" + in("ITR1.pdf") + "\n"
                                                                  + in("ACK.WIN") + "\tAcknowledgement.xml\n"
                                                                  + in("ACK.pdf") + "\n");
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

// A refusal that quotes the file shows its control characters escaped, so
// that they cannot move the terminal's cursor or colour its text.
TEST(CheckProgram, ControlCharactersInAMessageAreShownEscaped)
{
    TempFolder folder;
    QProcess program;
    program.start(QStringLiteral(PELMORA_CHECK_PROGRAM),
                  {QStringLiteral("--no-png"), QString::fromStdString(folder.Write("return.xml", "<R>\x01\x1b[31m</R>")),
                   QString::fromStdString(folder.Path().string())});
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitCode(), 1);
    const std::string errors = program.readAllStandardError().toStdString();
    EXPECT_NE(errors.find("Browse: Character XML does not allow\nLine: 1\n<R>\\x01\\x1b[31m</R>\n"), std::string::npos)
        << errors;
    EXPECT_EQ(errors.find_first_of("\x01\x1b"), std::string::npos) << errors;
}

} // namespace
} // namespace pelmora::test
