#include "engine/export/EngineSettings.h"

#include "engine/export/OutputFiles.h"
#include "engine/export/SettingsText.h"
#include "files/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pelmora::engine::exports {

namespace {

// Settings file, group and keys.
constexpr auto MailGroup = "Mail";
constexpr auto FromKey = "From";
constexpr auto HostKey = "Host";
constexpr auto PortKey = "Port";
constexpr auto LoginKey = "Login";
constexpr auto PasswordKey = "Password";
constexpr auto RememberKey = "RememberPassword";
constexpr auto AttachmentKey = "Attachment";
constexpr auto DotMatrixGroup = "DotMatrix";
constexpr auto PrinterKey = "Printer";
constexpr auto ExportGroup = "Export";
constexpr auto FolderKey = "Folder";

// Readable and writable by its owner only, from its first byte.
constexpr mode_t SettingsFileMode = 0600;

// The settings in file. A link of that name is not followed (the settings
// are then the defaults, and saving replaces the link), and neither a file
// that cannot be read nor anything but a regular file gives any.
SettingsText ReadSettings(const QString& file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    QByteArray text;
    struct stat status{};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0) text.append(buffer, n);
    }
    ::close(fd);
    return SettingsText::Parse(text);
}

QString Name(const char* name) { return QLatin1String(name); }

} // namespace

EngineSettings::EngineSettings(QString file) : file_(std::move(file)) {}

QString EngineSettings::DefaultFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("ReportEngine.ini"));
}

MailSettings EngineSettings::Mail() const
{
    const SettingsText s = ReadSettings(file_);
    const auto value = [&](const char* key) { return s.Value(Name(MailGroup), Name(key)); };
    MailSettings mail;
    mail.account.from = value(FromKey);
    mail.account.host = value(HostKey);
    bool portRead = false;
    if (const int port = value(PortKey).toInt(&portRead); portRead) mail.account.port = port;
    mail.account.login = value(LoginKey);
    mail.account.rememberPassword = value(RememberKey) == QStringLiteral("true");
    if (mail.account.rememberPassword) mail.account.password = value(PasswordKey);
    const QString suffix = value(AttachmentKey);
    for (const FormatEntry& entry : Formats())
        if (suffix == EntryText(entry.suffix)) mail.attachment = entry.format;
    return mail;
}

QString EngineSettings::Save(const std::function<void(SettingsText&)>& write)
{
    if (!QDir().mkpath(QFileInfo(file_).absolutePath())) return WriteFailure(file_, QStringLiteral("the folder cannot be made"));
    SettingsText settings = ReadSettings(file_);
    write(settings);
    try {
        ReplaceFile(QFile::encodeName(file_).toStdString(), settings.Text().toStdString(), SettingsFileMode);
    } catch (const FileError& error) {
        return WriteFailure(file_, QString::fromStdString(error.Reason()));
    }
    return {};
}

QString EngineSettings::SaveMail(const MailSettings& mail)
{
    return Save([&](SettingsText& s) {
        const auto set = [&](const char* key, const QString& value) { s.SetValue(Name(MailGroup), Name(key), value); };
        set(FromKey, mail.account.from);
        set(HostKey, mail.account.host);
        set(PortKey, QString::number(mail.account.port));
        set(LoginKey, mail.account.login);
        set(RememberKey, mail.account.rememberPassword ? QStringLiteral("true") : QStringLiteral("false"));
        if (mail.account.rememberPassword) set(PasswordKey, mail.account.password);
        else s.Remove(Name(MailGroup), Name(PasswordKey));
        set(AttachmentKey, EntryText(EntryOf(mail.attachment).suffix));
    });
}

QString EngineSettings::DotMatrixPrinter() const
{
    return ReadSettings(file_).Value(Name(DotMatrixGroup), Name(PrinterKey));
}

QString EngineSettings::SaveDotMatrixPrinter(const QString& printer)
{
    return Save([&](SettingsText& s) { s.SetValue(Name(DotMatrixGroup), Name(PrinterKey), printer); });
}

QString EngineSettings::ExportFolder() const
{
    return ReadSettings(file_).Value(Name(ExportGroup), Name(FolderKey));
}

QString EngineSettings::SaveExportFolder(const QString& folder)
{
    return Save([&](SettingsText& s) { s.SetValue(Name(ExportGroup), Name(FolderKey), folder); });
}

} // namespace pelmora::engine::exports
