// The check program run as a user runs it, against what the file system can
// do to it: an output folder that is a file, read-only or full, outputs
// that are links, and a second run printing another return beside it.

#include "tests/support/ChildLimits.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pelmora::test {
namespace {

namespace fs = std::filesystem;

// A copy of the check program in a folder of its own, with the layouts
// beside it: its data files go there, out of the way of other tests, and an
// unprivileged run may write them.
class ProgramCopy {
public:
    ProgramCopy()
    {
        const fs::path original(PELMORA_CHECK_PROGRAM);
        std::error_code ec;
        fs::create_hard_link(original, Program(), ec); // the program finds its folder through its own path
        if (ec) fs::copy_file(original, Program());
        fs::create_directory_symlink(original.parent_path() / "layouts", folder_.Path() / "layouts");
        fs::permissions(folder_.Path(), fs::perms::all);
    }
    fs::path Program() const { return folder_.Path() / "pelmora-check"; }
    const fs::path& Folder() const { return folder_.Path(); }

private:
    TempFolder folder_;
};

struct Outcome {
    int exitCode = -1;
    std::string errors;
};

// Starts the program on a sample with --no-png; Finish waits for it.
class CheckRun {
public:
    CheckRun(const ProgramCopy& copy, const std::string& sample, const fs::path& output, ChildLimits limits = {})
    {
        process_.setChildProcessModifier([limits] { ApplyChildLimits(limits); });
        process_.start(QString::fromStdString(copy.Program().string()),
                       {QStringLiteral("--no-png"), QString::fromStdString(SamplePath(sample)),
                        QString::fromStdString(output.string())});
    }
    Outcome Finish()
    {
        if (!process_.waitForFinished(120000) || process_.exitStatus() != QProcess::NormalExit) return {};
        return {process_.exitCode(), process_.readAllStandardError().toStdString()};
    }

private:
    QProcess process_;
};

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::vector<std::string> NamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string PdfText(const fs::path& pdf)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf.string()), QStringLiteral("-")});
    reader.waitForFinished(60000);
    return reader.readAllStandardOutput().toStdString();
}

// An output that cannot be written ends the run with the reason and a
// non-zero status, and leaves nothing under the name it was to have, nor a
// temporary file.
TEST(CheckProgram, AnOutputThatCannotBeWrittenIsReportedAndLeavesNoFile)
{
    const struct {
        const char* name;
        ChildLimits limits;
        // Makes the output path; returns the error expected on standard error.
        std::function<std::string(const fs::path& output)> prepare;
        std::vector<std::string> left; // in the output folder afterwards
    } cases[] = {
        {"a file in place of the folder", {},
         [](const fs::path& output) {
             WriteText(output, "kept");
             return "Unable to make the folder " + output.string() + ": Not a directory";
         },
         {}},
        {"a read-only folder", {.unprivileged = true},
         [](const fs::path& output) {
             fs::create_directory(output);
             fs::permissions(output, fs::perms(0555));
             return "Form: Unable to write to " + (output / "ITR1.WIN").string() + ": Permission denied";
         },
         {}},
        {"a read-only program folder", {.unprivileged = true},
         [](const fs::path& output) {
             fs::create_directory(output);
             fs::permissions(output.parent_path(), fs::perms(0555));
             return "Form: Unable to write to " + (output.parent_path() / "ITR1.WIN").string() + ": Permission denied";
         },
         {}},
        {"a full disk", {.smallFiles = true},
         [](const fs::path& output) {
             fs::create_directory(output);
             return "Form: Unable to write to " + (output / "ITR1.pdf").string() + ": File too large";
         },
         {"ACK.WIN", "ITR1.WIN"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramCopy copy;
        const fs::path output = copy.Folder() / "out";
        const std::string expected = c.prepare(output);
        const Outcome run = CheckRun(copy, "ITR1-2009.xml", output, c.limits).Finish();
        fs::permissions(copy.Folder(), fs::perms::owner_all, fs::perm_options::add);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.errors.find(expected), std::string::npos) << run.errors;
        if (fs::is_directory(output)) {
            EXPECT_EQ(NamesIn(output), c.left);
        } else {
            EXPECT_EQ(ReadText(output.string()), "kept");
        }
    }
}

// Outputs that are links to other files are replaced by the outputs; the
// files they point to are never written.
TEST(CheckProgram, LinksInPlaceOfTheOutputsAreReplacedNotFollowed)
{
    ProgramCopy copy;
    const fs::path output = copy.Folder() / "out";
    fs::create_directory(output);
    for (const char* name : {"ITR1.WIN", "ITR1.pdf"}) {
        const fs::path target = copy.Folder() / (std::string("elsewhere-") + name);
        WriteText(target, "kept");
        fs::create_symlink(target, output / name);
    }
    const Outcome run = CheckRun(copy, "ITR1-2009.xml", output).Finish();
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    for (const char* name : {"ITR1.WIN", "ITR1.pdf"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(fs::is_symlink(output / name));
        EXPECT_EQ(ReadText((copy.Folder() / (std::string("elsewhere-") + name)).string()), "kept");
    }
    EXPECT_NE(ReadText((output / "ITR1.WIN").string()).find("ABCPI1234K"), std::string::npos);
}

// Two runs from one folder print two returns of the same data files
// (ITR1.WIN, ACK.WIN) side by side, again and again: each prints its own.
TEST(CheckProgram, TwoRunsFromOneFolderEachPrintTheirOwnReturn)
{
    constexpr int Rounds = 12;
    const struct {
        const char* sample;
        const char* pan;
        const char* surname;
    } returns[] = {{"ITR1-2009.xml", "ABCPI1234K", "IYENGAR"}, {"ITR1-2009-schema.xml", "ABCDE0004F", "DESAI"}};
    ProgramCopy copy;
    for (int round = 1; round <= Rounds; ++round) {
        std::vector<std::unique_ptr<CheckRun>> runs;
        for (const auto& r : returns) runs.push_back(std::make_unique<CheckRun>(copy, r.sample, copy.Folder() / r.pan));
        for (std::size_t i = 0; i < runs.size(); ++i) {
            SCOPED_TRACE("round " + std::to_string(round) + ", " + returns[i].sample);
            const Outcome run = runs[i]->Finish();
            ASSERT_EQ(run.exitCode, 0) << run.errors;
            const fs::path output = copy.Folder() / returns[i].pan;
            const auto& other = returns[1 - i];
            for (const char* dataFile : {"ITR1.WIN", "ACK.WIN"}) {
                const std::string text = ReadText((output / dataFile).string());
                EXPECT_NE(text.find(returns[i].pan), std::string::npos) << dataFile;
                EXPECT_EQ(text.find(other.pan), std::string::npos) << dataFile;
            }
            for (const char* pdf : {"ITR1.pdf", "ACK.pdf"}) {
                const std::string text = PdfText(output / pdf);
                EXPECT_NE(text.find(returns[i].surname), std::string::npos) << pdf;
                EXPECT_EQ(text.find(other.surname), std::string::npos) << pdf;
            }
        }
    }
}

} // namespace
} // namespace pelmora::test
