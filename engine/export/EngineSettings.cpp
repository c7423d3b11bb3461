#include "engine/export/EngineSettings.h"

#include "engine/export/OutputFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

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

QString Key(const char* group, const char* key) { return QLatin1String(group) + QLatin1Char('/') + QLatin1String(key); }

QString SystemReason(int error) { return QString::fromStdString(std::generic_category().message(error)); }

// Makes file, when it is not there, an empty file readable and writable by
// its owner only, and narrows an older one to that: QSettings writes the
// file anew with the permissions of the file it replaces. Returns why it
// cannot, or an empty text.
QString OwnerOnlyFile(const QString& file)
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return WriteFailure(file, QStringLiteral("the folder cannot be made"));
    const QByteArray name = QFile::encodeName(file);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) return ::close(fd) == 0 ? QString() : WriteFailure(file, SystemReason(errno));
    if (errno != EEXIST) return WriteFailure(file, SystemReason(errno));
    struct stat status{};
    if (::stat(name.constData(), &status) != 0) return WriteFailure(file, SystemReason(errno));
    if (S_ISDIR(status.st_mode)) return WriteFailure(file, SystemReason(EISDIR));
    if ((status.st_mode & 077) != 0 && ::chmod(name.constData(), status.st_mode & 0700) != 0)
        return WriteFailure(file, SystemReason(errno));
    return {};
}

} // namespace

EngineSettings::EngineSettings(QString file) : file_(std::move(file)) {}

QString EngineSettings::DefaultFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("ReportEngine.ini"));
}

MailSettings EngineSettings::Mail() const
{
    const QSettings s(file_, QSettings::IniFormat);
    MailSettings mail;
    mail.account.from = s.value(Key(MailGroup, FromKey)).toString();
    mail.account.host = s.value(Key(MailGroup, HostKey)).toString();
    mail.account.port = s.value(Key(MailGroup, PortKey), 25).toInt();
    mail.account.login = s.value(Key(MailGroup, LoginKey)).toString();
    mail.account.rememberPassword = s.value(Key(MailGroup, RememberKey), false).toBool();
    if (mail.account.rememberPassword) mail.account.password = s.value(Key(MailGroup, PasswordKey)).toString();
    const QString suffix = s.value(Key(MailGroup, AttachmentKey)).toString();
    for (const FormatEntry& entry : Formats())
        if (suffix == EntryText(entry.suffix)) mail.attachment = entry.format;
    return mail;
}

QString EngineSettings::Save(const std::function<void(QSettings&)>& write)
{
    if (const QString failure = OwnerOnlyFile(file_); !failure.isEmpty()) return failure;
    QSettings::Status status = QSettings::NoError;
    {
        QSettings s(file_, QSettings::IniFormat);
        write(s);
        s.sync();
        status = s.status();
    }
    if (status == QSettings::AccessError) return WriteFailure(file_, QStringLiteral("the file cannot be written"));
    if (status == QSettings::FormatError) return WriteFailure(file_, QStringLiteral("the file is not a settings file"));
    return OwnerOnlyFile(file_);
}

QString EngineSettings::SaveMail(const MailSettings& mail)
{
    return Save([&](QSettings& s) {
        s.setValue(Key(MailGroup, FromKey), mail.account.from);
        s.setValue(Key(MailGroup, HostKey), mail.account.host);
        s.setValue(Key(MailGroup, PortKey), mail.account.port);
        s.setValue(Key(MailGroup, LoginKey), mail.account.login);
        s.setValue(Key(MailGroup, RememberKey), mail.account.rememberPassword);
        if (mail.account.rememberPassword) s.setValue(Key(MailGroup, PasswordKey), mail.account.password);
        else s.remove(Key(MailGroup, PasswordKey));
        s.setValue(Key(MailGroup, AttachmentKey), EntryText(EntryOf(mail.attachment).suffix));
    });
}

QString EngineSettings::DotMatrixPrinter() const
{
    return QSettings(file_, QSettings::IniFormat).value(Key(DotMatrixGroup, PrinterKey)).toString();
}

QString EngineSettings::SaveDotMatrixPrinter(const QString& printer)
{
    return Save([&](QSettings& s) { s.setValue(Key(DotMatrixGroup, PrinterKey), printer); });
}

QString EngineSettings::ExportFolder() const
{
    return QSettings(file_, QSettings::IniFormat).value(Key(ExportGroup, FolderKey)).toString();
}

QString EngineSettings::SaveExportFolder(const QString& folder)
{
    return Save([&](QSettings& s) { s.setValue(Key(ExportGroup, FolderKey), folder); });
}

} // namespace pelmora::engine::exports
