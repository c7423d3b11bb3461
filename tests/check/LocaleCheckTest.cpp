// The check program runs every sample return the same under a locale that
// writes numbers with a decimal comma as under the C locale: the same
// messages and exit status, the same data files, the same PDFs.

#include "tests/support/CommaLocale.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace pelmora::test {
namespace {

namespace fs = std::filesystem;

// A copy of the check program in a folder of its own, so that its data
// files are its own; its layouts are those beside the program.
struct ProgramCopy {
    TempFolder folder;
    fs::path program = folder.Path() / "pelmora-check";

    ProgramCopy()
    {
        const fs::path original = PELMORA_CHECK_PROGRAM;
        fs::copy_file(original, program);
        fs::create_directory_symlink(original.parent_path() / "layouts", folder.Path() / "layouts");
    }
};

struct ProgramRun {
    int exitCode = -1;
    std::string output; // standard output and error, the output folder written OUT
    std::map<std::string, std::string> files;
};

std::string Replaced(std::string text, const std::string& what, const std::string& with)
{
    for (std::size_t at; (at = text.find(what)) != std::string::npos;) text.replace(at, what.size(), with);
    return text;
}

// A file's bytes; a PDF's without the time it was made.
std::string Content(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string content = bytes.str();
    if (const std::size_t at = content.find("/CreationDate (D:"); at != std::string::npos)
        content.replace(at + 17, 14, 14, '0');
    return content;
}

ProgramRun Finished(QProcess& process, const fs::path& output)
{
    ProgramRun run;
    EXPECT_TRUE(process.waitForFinished(120000));
    run.exitCode = process.exitCode();
    run.output = Replaced(process.readAllStandardOutput().toStdString() + process.readAllStandardError().toStdString(),
                          output.string(), "OUT");
    if (fs::exists(output))
        for (const fs::directory_entry& entry : fs::directory_iterator(output))
            run.files[entry.path().filename().string()] = Content(entry.path());
    return run;
}

void Start(QProcess& process, const ProgramCopy& copy, const std::string& locale, const fs::path& sample,
           const fs::path& output)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QString::fromStdString(locale));
    // The PDF writer walks hash tables: one seed gives both runs one order.
    environment.insert(QStringLiteral("QT_HASH_SEED"), QStringLiteral("0"));
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(copy.program.string()),
                  {QStringLiteral("--no-png"), QString::fromStdString(sample.string()),
                   QString::fromStdString(output.string())});
}

TEST(CheckProgram, EverySampleRunsUnderACommaDecimalLocaleAsUnderC)
{
    const std::string comma = CommaDecimalLocale();
    ASSERT_NE(comma, "") << "no locale with a decimal comma: install the package locales";
    const ProgramCopy classicProgram, localProgram;
    int printed = 0;
    for (const fs::directory_entry& sample : fs::directory_iterator(PELMORA_SAMPLES_DIR)) {
        if (sample.path().extension() != ".xml") continue;
        SCOPED_TRACE(sample.path().filename().string());
        const fs::path classicOutput = classicProgram.folder.Path() / "out" / sample.path().stem();
        const fs::path localOutput = localProgram.folder.Path() / "out" / sample.path().stem();
        QProcess classic, local;
        Start(classic, classicProgram, "C", sample.path(), classicOutput);
        Start(local, localProgram, comma, sample.path(), localOutput);
        const ProgramRun expected = Finished(classic, classicOutput);
        const ProgramRun run = Finished(local, localOutput);
        EXPECT_EQ(run.exitCode, expected.exitCode);
        EXPECT_EQ(run.output, expected.output);
        ASSERT_EQ(run.files.size(), expected.files.size());
        for (const auto& [name, content] : expected.files) EXPECT_TRUE(run.files.at(name) == content) << name;
        printed += expected.exitCode == 0;
    }
    EXPECT_GE(printed, 20) << "samples printed whole";
}

} // namespace
} // namespace pelmora::test
