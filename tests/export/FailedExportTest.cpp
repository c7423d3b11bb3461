// An export that fails says why and leaves nothing half-written: no file
// under the chosen name, an older file of that name as it was, and no
// temporary file behind.

#include "engine/export/ExportError.h"
#include "engine/export/ExportFormats.h"
#include "engine/export/Plugin.h"
#include "tests/export/ExportTestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>

#include <filesystem>

namespace pelmora::test {
namespace {

using namespace engine::exports;

std::string FailureOf(const std::function<void()>& run)
{
    try {
        run();
    } catch (const ExportError& error) {
        return error.what();
    }
    return "no error";
}

TEST(FailedExport, AFolderThatCannotBeWrittenIsNamedWithTheReason)
{
    // A folder that is not there, and one that takes no files (sysfs, even
    // for root).
    const std::pair<const char*, const char*> folders[] = {{"/nonexistent/folder", "No such folder"},
                                                           {"/sys", "Permission denied"}};
    for (const auto& [folder, reason] : folders)
        for (const FormatEntry& entry : Formats()) {
            SCOPED_TRACE(std::string(entry.caption) + " in " + folder);
            const std::string failure = FailureOf([&] {
                ExportReport(TwoSheetReport(), entry.format,
                             QString::fromLatin1(folder) + QStringLiteral("/report.") + QString::fromUtf8(entry.suffix));
            });
            // A picture per sheet names the file of the first sheet.
            EXPECT_TRUE(failure.starts_with("Unable to write to " + std::string(folder) + "/report")) << failure;
            EXPECT_TRUE(failure.ends_with("." + std::string(entry.suffix) + ": " + reason)) << failure;
        }
}

TEST(FailedExport, AnExportStoppedHalfWayLeavesTheOlderFileAsItWas)
{
    for (const FormatEntry& entry : Formats()) {
        SCOPED_TRACE(entry.caption);
        TempFolder folder;
        const std::string name = "report." + std::string(entry.suffix);
        folder.Write(name, "older export");
        const std::string failure = FailureOf([&] {
            ExportReport(TwoSheetReport(), entry.format, PathIn(folder, name), {}, [](std::size_t done, std::size_t) {
                if (done == 1) throw ExportError(QStringLiteral("the disk is full"));
            });
        });
        EXPECT_EQ(failure, "the disk is full");
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{name});
        EXPECT_EQ(ReadText((folder.Path() / name).string()), "older export");
    }
}

// A disk that fills up half-way, or a folder that takes no new file: the
// export says so and leaves no file, neither under the chosen name nor
// under a temporary one. Each export runs in a process of its own, under a
// file-size limit or as an unprivileged user.
TEST(FailedExport, AFullDiskOrAReadOnlyFolderLeavesNoFile)
{
    const struct {
        const char* limit;
        std::filesystem::perms folderMode;
        const char* reason;
    } cases[] = {
        {"small-files", std::filesystem::perms(0755), "File too large"},
        {"unprivileged", std::filesystem::perms(0555), "Permission denied"},
    };
    for (const auto& c : cases)
        for (const FormatEntry& entry : Formats()) {
            SCOPED_TRACE(std::string(entry.caption) + ", " + c.limit);
            TempFolder folder;
            std::filesystem::permissions(folder.Path(), c.folderMode);
            const std::string suffix(entry.suffix);
            QProcess child;
            child.start(QStringLiteral(PELMORA_EXPORT_CHILD),
                        {QString::fromStdString(suffix), PathIn(folder, "report." + suffix), QString::fromLatin1(c.limit)});
            ASSERT_TRUE(child.waitForFinished(120000));
            ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
            const std::string outcome = child.readAllStandardOutput().toStdString();
            // A picture per sheet names the file of the first sheet.
            EXPECT_TRUE(outcome.starts_with("Unable to write to " + folder.Path().string() + "/report")) << outcome;
            EXPECT_TRUE(outcome.ends_with(std::string(": ") + c.reason)) << outcome;
            EXPECT_EQ(FilesIn(folder), std::vector<std::string>{});
        }
}

// SIGTERM while the files of an export are written: the program ends as
// the signal ends it, and takes its temporary files with it.
TEST(FailedExport, AnExportEndedBySigtermLeavesNoTemporaryFile)
{
    for (const char* suffix : {"tif", "gif"}) { // one file; a file per sheet
        SCOPED_TRACE(suffix);
        TempFolder folder;
        QProcess child;
        child.start(QStringLiteral(PELMORA_EXPORT_CHILD), {QString::fromLatin1(suffix), PathIn(folder, "report")});
        ASSERT_TRUE(child.waitForStarted());
        while (FilesIn(folder).empty() && child.state() == QProcess::Running) QThread::msleep(2);
        ASSERT_EQ(child.state(), QProcess::Running) << "the export ended before a file was begun";
        child.terminate();
        ASSERT_TRUE(child.waitForFinished(60000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "the export was finished before the signal";
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{});
    }
}

TEST(FailedExport, ANameThatCannotBeTakenLeavesNoTemporaryFile)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "report.pdf");
    EXPECT_EQ(FailureOf([&] { ExportReport(TwoSheetReport(), Format::Pdf, PathIn(folder, "report.pdf")); }),
              "Unable to write to " + (folder.Path() / "report.pdf").string() + ": Is a directory");
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"report.pdf"});
}


// The exports that load a library through its plugin load each once; a
// plugin that is not there ends the export with its name.
TEST(FailedExport, APluginThatIsMissingIsNamed)
{
    EXPECT_EQ(PluginTable("tiff"), PluginTable("tiff"));
    try {
        PluginTable("missing");
        FAIL() << "no error";
    } catch (const ExportError& error) {
        EXPECT_NE(std::string(error.what()).find("libpelmora_missing.so"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace pelmora::test
