// The settings file may hold a mail password: it is its owner's alone from
// its first byte, and a file that cannot be written says so.

#include "engine/export/EngineSettings.h"
#include "tests/export/ExportTestSupport.h"

#include <gtest/gtest.h>

#include <QSettings>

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

// A link planted in the settings file's place: saving replaces the link with
// a file of its own and leaves what it pointed to as it was; what it points
// to is not read as settings either.
TEST(EngineSettings, ALinkOfThatNameIsReplacedNeverFollowed)
{
    const std::string planted = "[Mail]\nHost=planted.example.org\n[DotMatrix]\nPrinter=Planted\n";
    const MailSettings mail{{QStringLiteral("filer@example.org"), QStringLiteral("smtp.example.org"), 587,
                             QStringLiteral("filer"), QStringLiteral("Secret-Word-42"), true},
                            Format::Pdf};
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "a link to no file" : "a link to another file");
        TempFolder folder;
        const std::filesystem::path target = folder.Path() / "target";
        const std::filesystem::path file = folder.Path() / "ReportEngine.ini";
        if (!dangling) {
            folder.Write("target", planted);
            std::filesystem::permissions(target, std::filesystem::perms(0644));
        }
        std::filesystem::create_symlink(target, file);
        EngineSettings settings(QString::fromStdString(file.string()));
        EXPECT_EQ(settings.Mail().account.host, QString());

        EXPECT_EQ(settings.SaveMail(mail), QString());
        EXPECT_FALSE(std::filesystem::is_symlink(file));
        EXPECT_EQ(ModeOf(file), 0600u);
        EXPECT_EQ(settings.Mail().account.password, mail.account.password);
        EXPECT_EQ(settings.DotMatrixPrinter(), QString());
        if (dangling) {
            EXPECT_FALSE(std::filesystem::exists(target));
            EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"ReportEngine.ini"});
        } else {
            EXPECT_EQ(ReadText(target.string()), planted);
            EXPECT_EQ(ModeOf(target), 0644u);
            EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"ReportEngine.ini", "target"}));
        }
    }
}

// The file is in the INI form QSettings reads and writes: a file written by
// either reads alike through the other, whatever a value holds.
TEST(EngineSettings, AValueReadsAsQSettingsWritesAndReadsIt)
{
    const QString values[] = {
        QStringLiteral("Epson-LX-300"),
        QStringLiteral("Epson LX-300+ #2"),
        QStringLiteral("a,b;c=d"),
        QStringLiteral("\"quoted\" and back\\slash \\x41"),
        QStringLiteral(" blanks at both ends "),
        QStringLiteral("line\nbreak\r\ttab \x01" "a \x1b[31m"),
        QStringLiteral("@at the start"),
        QStringLiteral("Caf\u00e9 \u20ac \U0001F600"),
        QStringLiteral("true"),
        QString(),
    };
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        TempFolder folder;
        const QString ours = PathIn(folder, "ours.ini"), theirs = PathIn(folder, "theirs.ini");
        ASSERT_EQ(EngineSettings(ours).SaveDotMatrixPrinter(value), QString());
        EXPECT_EQ(QSettings(ours, QSettings::IniFormat).value(QStringLiteral("DotMatrix/Printer")).toString(), value);
        QSettings(theirs, QSettings::IniFormat).setValue(QStringLiteral("DotMatrix/Printer"), value);
        EXPECT_EQ(EngineSettings(theirs).DotMatrixPrinter(), value);
        EXPECT_EQ(ReadText(ours.toStdString()), ReadText(theirs.toStdString()));
    }
}

} // namespace
} // namespace pelmora::test
