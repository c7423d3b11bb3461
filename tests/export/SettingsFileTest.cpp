// The settings file may hold a mail password: it is its owner's alone from
// its first byte, and a file that cannot be written says so.

#include "engine/export/EngineSettings.h"
#include "tests/export/ExportTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace pelmora::test {
namespace {

using namespace engine::exports;

mode_t ModeOf(const std::filesystem::path& file)
{
    struct stat status{};
    return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST(EngineSettings, TheFileIsReadableByItsOwnerOnly)
{
    const struct {
        mode_t umask;
        bool olderFile; // of mode 0644, as a careless editor leaves it
    } cases[] = {{0, false}, {0, true}, {022, false}, {022, true}};
    const MailSettings mail{{QStringLiteral("filer@example.org"), QStringLiteral("smtp.example.org"), 587,
                             QStringLiteral("filer"), QStringLiteral("Secret-Word-42"), true},
                            Format::Pdf};
    for (const auto& c : cases) {
        SCOPED_TRACE("umask " + std::to_string(c.umask) + (c.olderFile ? ", an older file" : ""));
        TempFolder folder;
        // The folder of the file is made as well.
        const std::filesystem::path file = folder.Path() / "Pelmora" / "ReportEngine.ini";
        if (c.olderFile) {
            std::filesystem::create_directory(file.parent_path());
            folder.Write("Pelmora/ReportEngine.ini", "[DotMatrix]\nPrinter=Epson\n");
            std::filesystem::permissions(file, std::filesystem::perms(0644));
        }
        const mode_t saved = ::umask(c.umask);
        EngineSettings settings(QString::fromStdString(file.string()));
        const QString mailSaved = settings.SaveMail(mail);
        const mode_t afterMail = ModeOf(file);
        const QString printerSaved = settings.SaveDotMatrixPrinter(QStringLiteral("Epson-LX-300"));
        ::umask(saved);
        EXPECT_EQ(mailSaved, QString());
        EXPECT_EQ(printerSaved, QString());
        EXPECT_EQ(afterMail, 0600u);
        EXPECT_EQ(ModeOf(file), 0600u);
        EXPECT_EQ(EngineSettings(QString::fromStdString(file.string())).Mail().account.password, mail.account.password);
        // Nothing else is left beside it (no temporary or lock file).
        EXPECT_EQ(FilesIn(folder).size(), 1u);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    }
}

TEST(EngineSettings, AFileThatCannotBeWrittenIsNamedWithTheReason)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "ReportEngine.ini");
    const QString file = PathIn(folder, "ReportEngine.ini");
    EXPECT_EQ(EngineSettings(file).SaveDotMatrixPrinter(QStringLiteral("Epson-LX-300")),
              QStringLiteral("Unable to write to %1: Is a directory").arg(file));
    EXPECT_EQ(ModeOf(folder.Path() / "ReportEngine.ini") & 0777, 0755u) << "a folder of that name is left as it was";
}

} // namespace
} // namespace pelmora::test
